// Stand-ins of the financial-transactions tax boxes and the enabling of the payment boxes: the change chains already call them in their places; each leaves
// its boxes as they are until it is built.
#include "returnform/Frm917.h"

namespace returnform
{

void Frm917::Calcular157() { }
void Frm917::Calcular158() { }
void Frm917::Calcular159() { }
void Frm917::Calcular160() { }
void Frm917::Calcular161() { }
void Frm917::Calcular165() { }

} // namespace returnform
