/*
 * Passes the shell's return-window openings straight on to shared::AbrirDeclaracion, with the
 * action and data unchanged.
 */
#include "shell/AperturaDeclaracion.h"

#include "shared/Abridores.h"

namespace shell
{

void AbrirVentanaDeclaracion(int16_t iAccion, const QList<basic::Variant>& aDatos)
{
    shared::AbrirDeclaracion(iAccion, aDatos);
}

} // namespace shell
