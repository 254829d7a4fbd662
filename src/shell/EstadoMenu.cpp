/*
 * Defines the shared menu state and version strings, starting at zero, false and empty.
 */
#include "shell/EstadoMenu.h"

namespace shell
{

int16_t giOpcionMenu = 0;
bool gbImpEnviadas = false;
QString gsVersion;
QString gsFechaVersion;

} // namespace shell
