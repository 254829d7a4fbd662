// Validation sections: trial balance, loss compensation and financial statements. Until its checks are
// built a section records nothing.
#include "returnform/Frm917.h"

namespace returnform
{

// 7. Trial balance; loss compensation (gates its own checks).
bool Frm917::ValidaBalancePerdidas(const QString&)
{
    return false;
}

// 8. Financial statements (gates its own checks).
bool Frm917::ValidaEstadosFinancieros(const QString&)
{
    return false;
}

} // namespace returnform
