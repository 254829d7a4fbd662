// Validation sections: identification: general data, rectification, regime answers, mining and
// hydrocarbons. Until its checks are built a section records nothing.
#include "returnform/Frm917.h"

namespace returnform
{

// 1. Identification, general data: telephone and e-mail.
bool Frm917::ValidaTelefonoCorreo(const QString&)
{
    return false;
}

// 2. Identification, rectification: the concept rectified (only for a rectification).
bool Frm917::ValidaRectificacion(const QString&)
{
    return false;
}

// 3. Identification: trial-balance obligation, collaboration contracts, exoneration,
// non-taxable status, donations, stability agreement, foreign currency, tax benefits.
bool Frm917::ValidaIdentificacion(const QString&)
{
    return false;
}

// 4. Identification, mining and hydrocarbons (under a stability agreement).
bool Frm917::ValidaMineriaHidrocarburos(const QString&)
{
    return false;
}

} // namespace returnform
