#pragma once

#include <QString>

struct sqlite3;

namespace jet
{

// Registers on a connection the functions that translated Jet SQL calls (jet_val,
// jet_mid, jet_format, jet_like, jet_cat, ...), each with the runtime library's semantics,
// and jet_isodate, which the date rules and triggers of every table use.
void registerSqlFunctions(sqlite3* db);

// Jet's Like: * any run, ? one character, # one digit, [abc] [a-z] [!abc]; no case.
bool jetLike(const QString& value, const QString& pattern);

} // namespace jet
