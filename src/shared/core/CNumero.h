#pragma once

#include "basic/Variant.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace jet {
class Database;
class Recordset;
struct TableDef;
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

// The SQL expression that gives, in a statement on `db`, the code of a row of the table `def`
// whose fields take the SQL expressions `campos` (one per field of `def`, in its physical
// order, "NULL" for cNumero itself): each is read as a field of its type reads it, so the code
// is the one CalcularCNumero gives over the row stored.
QString ExpresionCNumero(jet::Database& db, const jet::TableDef& def, int16_t n, const QStringList& campos);

} // namespace shared
