#pragma once

#include <QString>

namespace assistants
{

// What the box assistants write for the open return outside the working tables: their
// detail boxes as DET rows, and the bare header row that marks a return no save has
// completed. Both work on shared::db() with bound values and let a database failure
// reach the caller; callers that write several rows wrap them in one transaction.

// Stores detail box `casilla` (three digits, e.g. "520") with the amount `valor` for the
// return of `ruc` and `periodo` (form gsFormulario): an empty, blank or "________" amount
// writes nothing; otherwise the box's one DET row is added or rewritten in place with
// I_VALOR in plain digits ("1,234" and "1234" store "1234"), idcasilla "05" for box 180
// and "01" for any other, and its row control code (n = 6).
void GrabaCasillaAsistente(
    const QString& casilla, const QString& valor, const QString& ruc, const QString& periodo);

// Makes sure the return of `sRuc` (trimmed; period gsPeriodo, form gsFormulario) has a
// header row: when it has none, adds the bare header (the key and cNumero "0") and
// returns true. An existing header, saved or bare, is never touched: a saved header
// marked "0" would be deleted with the whole return by the window's exit without saving.
bool AsegurarCabecera(const QString& sRuc);

} // namespace assistants
