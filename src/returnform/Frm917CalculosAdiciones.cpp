// Stand-ins of additions, deductions and loss compensation from the stored assistant boxes: the change chains already call them in their places; each leaves
// its boxes as they are until it is built.
#include "returnform/Frm917.h"

namespace returnform
{

void Frm917::Calcular103105(const QString&) { }
void Frm917::Calcular108(const QString&) { }

} // namespace returnform
