// Validation sections: identification: reorganisation, ITAN, domicile and the Amazon regime. Until its
// checks are built a section records nothing.
#include "returnform/Frm917.h"

namespace returnform
{

// 5. Identification, reorganisation of companies and the ITAN (income not unaffected).
bool Frm917::ValidaReorganizacionItan(const QString&)
{
    return false;
}

// 6. Identification: domicile condition and the Amazon regime (gates its own checks).
bool Frm917::ValidaDomicilioAmazonia(const QString&)
{
    return false;
}

} // namespace returnform
