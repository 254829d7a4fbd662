// Stand-ins of the totals of the monthly assistants: the change chains already call them in their places; each leaves
// its boxes as they are until it is built.
#include "returnform/Frm917.h"

namespace returnform
{

void Frm917::Calcular126(int16_t) { }
void Frm917::Calcular128(int16_t) { }
void Frm917::Calcular130(int16_t) { }
void Frm917::Calcular131(int16_t) { }

} // namespace returnform
