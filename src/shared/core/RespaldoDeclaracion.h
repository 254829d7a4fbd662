#pragma once

#include "basic/Variant.h"

#include <QList>
#include <QString>

namespace shared
{

// What the box assistants change in the stored tables of the open return (box rows of DET,
// the class rows of the fixed-asset tables) belongs to the return only once the return is
// saved. Before an assistant rewrites such rows it keeps them as they stand with
// RespaldarFilas; the return window's exit without saving puts every kept set back
// (DeshacerRespaldos), and its save, once committed, forgets them (OlvidarRespaldos).

// Keeps the rows of `tabla` (a stored table) that `condicion` (a Jet WHERE condition with
// "?" markers, bound to `parametros`) selects, unless the same table and condition with the
// same values are already kept since the last save: the first picture is the one the stored
// return had. A failing read reaches the caller.
void RespaldarFilas(const QString& tabla, const QString& condicion, const QList<basic::Variant>& parametros);

// Puts back every kept set, the most recent first (so overlapping sets end as the earliest
// picture had them): the rows the condition selects now are deleted and the kept rows
// inserted again. Then nothing is kept. Runs in one transaction; a failure rolls back,
// keeps the sets and reaches the caller.
void DeshacerRespaldos();

// Forgets every kept set: what the assistants wrote is now part of the saved return.
void OlvidarRespaldos();

bool HayRespaldos();

} // namespace shared
