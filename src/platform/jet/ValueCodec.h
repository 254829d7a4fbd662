#pragma once

#include "basic/Variant.h"
#include "jet/TableDef.h"

#include <QDateTime>
#include <QString>
#include <optional>

struct sqlite3_stmt;
struct sqlite3_value;
struct sqlite3_context;

namespace jet
{

// Conversions between Variants and SQLite values. Dates travel as ISO text
// ("YYYY-MM-DD", or "YYYY-MM-DD HH:MM:SS" when the time is not midnight), Yes/No as -1/0,
// Currency as a real.
namespace codec
{

QString isoText(const QDateTime& d);
std::optional<QDateTime> parseIso(const QString& text);
// ISO date text in its stored form ("T" to a blank, a midnight time dropped), without
// making a local time; nullopt when the text is not an ISO date.
std::optional<QString> normalIso(const QString& text);

void bind(sqlite3_stmt* stmt, int index, const basic::Variant& v);
// The same, with the text's bytes kept in `keep` and handed to SQLite without a copy: keep
// must outlive the statement's next reset (or the rebinding of the parameter).
void bind(sqlite3_stmt* stmt, int index, const basic::Variant& v, QByteArray& keep);
// jetType 0: an expression column (integer -> Long or Double, real -> Double, ISO text -> Date).
basic::Variant column(sqlite3_stmt* stmt, int col, int jetType);
// A SQL function's argument as a column of the given Jet type gives it (see column).
basic::Variant value(sqlite3_value* v, int jetType);
// Arguments of SQL functions; ISO date text becomes a Date when isoAsDate.
basic::Variant argument(sqlite3_value* v, bool isoAsDate);
void result(sqlite3_context* ctx, const basic::Variant& v);

// A value as a record-set field of the given definition takes it (DAO's assignment):
// 3421 when it cannot be converted, 3163 when a text is longer than the field.
basic::Variant forField(const basic::Variant& v, const FieldDef& f);

// What a column of our own tables (declared INTEGER, REAL or TEXT after its Jet type, see
// Schema) gives back when read after a value of forField was written to it; nullopt when
// that cannot be told without reading it.
std::optional<basic::Variant> stored(const basic::Variant& v, int jetType);

} // namespace codec
} // namespace jet
