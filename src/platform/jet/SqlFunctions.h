#pragma once

#include "basic/Variant.h"

#include <QList>
#include <QString>
#include <functional>

struct sqlite3;

namespace jet
{

// Registers on a connection the functions that translated Jet SQL calls (jet_val,
// jet_mid, jet_format, jet_like, jet_cat, ...), each with the runtime library's semantics;
// jet_todate, which the database layer puts around every value written to a date column
// (a date in any accepted form to its stored ISO text, anything else unchanged);
// jet_toyesno, put around every value written to a Yes/No column (a number to -1 or 0,
// anything else unchanged); and
// jet_isodate, which the rules of files made by earlier versions call until decsetup
// rebuilds their tables. The schema itself calls none of them.
void registerSqlFunctions(sqlite3* db);

// A function of the caller's own, called in SQL as name(types, v1, ..., vk): `types` is a text
// of the Jet types of v1..vk separated by commas, and each value reaches `fn` as a record-set
// field of that type reads it from a column. Its errors raise as the built-in functions' do.
using RowFunction = std::function<basic::Variant(const QList<basic::Variant>&)>;
void registerRowFunction(sqlite3* db, const char* name, RowFunction fn);

// Jet's Like: * any run, ? one character, # one digit, [abc] [a-z] [!abc]; no case.
bool jetLike(const QString& value, const QString& pattern);

} // namespace jet
