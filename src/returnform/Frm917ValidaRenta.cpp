// Validation sections: income tax, debt and payment, complementary information and ITF. Until its
// checks are built a section records nothing.
#include "returnform/Frm917.h"

namespace returnform
{

// 9. Income tax, debt and payment, complementary information, ITF and the amounts paid
// against the tax debts (boxes 180 and 181), interleaved in their order.
bool Frm917::ValidaRentaDeudaITF(const QString&)
{
    return false;
}

} // namespace returnform
