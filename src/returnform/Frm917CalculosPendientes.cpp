// Stand-ins of the box calculations that later steps build: monthly assistant totals (126,
// 128, 130, 131), additions, deductions and loss compensation (103, 105, 108), the ITF boxes
// (157 to 165), the balance-sheet totals, the income-statement chain and the exclusive pairs.
// The change chains already call them in their places; each leaves its boxes as they are.
#include "returnform/Frm917.h"

namespace returnform
{

void Frm917::Calcular103105(const QString&) { }
void Frm917::Calcular108(const QString&) { }
void Frm917::Calcular126(int16_t) { }
void Frm917::Calcular128(int16_t) { }
void Frm917::Calcular130(int16_t) { }
void Frm917::Calcular131(int16_t) { }
void Frm917::Calcular157() { }
void Frm917::Calcular158() { }
void Frm917::Calcular159() { }
void Frm917::Calcular160() { }
void Frm917::Calcular161() { }
void Frm917::Calcular165() { }
void Frm917::Calcular317417(const QString&) { }
void Frm917::Calcular328428(const QString&) { }
void Frm917::Calcular330() { }
void Frm917::Calcular342() { }
void Frm917::Calcular356() { }
void Frm917::Calcular358() { }
void Frm917::Calcular390() { }
void Frm917::Calcular412() { }
void Frm917::Calcular425() { }
void Frm917::Calcular426() { }
void Frm917::Calcular463() { }
void Frm917::Calcular466y467() { }
void Frm917::Calcular470y471() { }
void Frm917::Calcular484y485() { }
void Frm917::Calcular487y489() { }
void Frm917::Calcular492y493() { }
void Frm917::pTemCasillas(int16_t, int16_t) { }

} // namespace returnform
