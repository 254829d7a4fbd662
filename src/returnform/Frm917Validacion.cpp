// Stand-in of the whole-return validation until it is built: every return passes.
#include "returnform/Frm917.h"

namespace returnform
{

bool Frm917::ValidaDeclaracion(const QString&) { return true; }
bool Frm917::DatoMal(const QString& sTipo) { return sTipo == QLatin1String("2"); }
void Frm917::Mens_OrdenPago() { }

} // namespace returnform
