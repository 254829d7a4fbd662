#pragma once

#include "basic/Variant.h"

#include <QList>
#include <QString>
#include <cstdint>

namespace jet {
class Recordset;
}

namespace shared {

// The row control code cNumero: six digits computed from a row's fields in their
// physical order. The first n fields are summed as numbers (a field whose text is not a
// number adds 0); the fields after them, except the last (cNumero itself), are folded
// character by character (position within the field x Windows-1252 code). Each sum is
// rounded half away from zero, its sign dropped, and its last three digits kept.
// Products are computed in wide arithmetic, so long texts with high codes never fail.

// The text a field's value takes in the code: numbers in the general number text
// (15 significant digits, 7 for Single), dates as yyyymmdd, texts trimmed, anything
// else (Null, Empty, yes/no) empty.
QString TextoCampoCNumero(const basic::Variant& valor);

// The code over a row given as its field values in physical order, the last being
// the cNumero column.
QString CalcularCNumero(const QList<basic::Variant>& campos, int16_t n);

// The code over the current row of a record set opened on all columns of one table
// ("SELECT * FROM " + table). Reads only; a record set not on a row throws (3021).
QString CalcularCNumero(jet::Recordset& fila, int16_t n);

} // namespace shared
