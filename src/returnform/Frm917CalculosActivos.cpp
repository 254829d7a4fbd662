// Stand-ins of the fixed-asset movement totals: the change chains already call them in their places; each leaves
// its boxes as they are until it is built.
#include "returnform/Frm917.h"

namespace returnform
{

void Frm917::Calcular317417(const QString&) { }
void Frm917::Calcular328428(const QString&) { }

} // namespace returnform
