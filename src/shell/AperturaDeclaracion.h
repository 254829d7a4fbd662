#pragma once

#include "platform/basic/Variant.h"

#include <QList>
#include <QString>
#include <cstdint>

namespace shell
{

// How the shell opens the return window: action 0 a new return, 1 a stored return with
// (RUC, name, false). Returns when the window has closed; a failure reaches the caller.
// Every opening in the shell goes through here, so the window's opener is named once.
void AbrirVentanaDeclaracion(int16_t iAccion, const QList<basic::Variant>& aDatos = {});

} // namespace shell
