// Stand-ins of the income-statement chain: the change chains already call them in their places; each leaves
// its boxes as they are until it is built.
#include "returnform/Frm917.h"

namespace returnform
{

void Frm917::Calcular463() { }
void Frm917::Calcular466y467() { }
void Frm917::Calcular470y471() { }
void Frm917::Calcular484y485() { }
void Frm917::Calcular487y489() { }
void Frm917::Calcular492y493() { }

} // namespace returnform
