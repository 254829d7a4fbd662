// Stand-ins of the balance-sheet totals: the change chains already call them in their places; each leaves
// its boxes as they are until it is built.
#include "returnform/Frm917.h"

namespace returnform
{

void Frm917::Calcular330() { }
void Frm917::Calcular342() { }
void Frm917::Calcular356() { }
void Frm917::Calcular358() { }
void Frm917::Calcular390() { }
void Frm917::Calcular412() { }
void Frm917::Calcular425() { }
void Frm917::Calcular426() { }

} // namespace returnform
