#pragma once

#include <QString>

struct sqlite3;

namespace jet
{

// Turns a SQLite failure into the engine's error: locks 3051 (StmtHandle makes a write that
// waited in vain 3218), a full disk 3026, keys 3022, the field-rule
// CHECK constraints "jet:<number>:<field>" their number, unknown table 3078, unknown
// name 3061 (naming it), unknown function 3085, syntax errors the statement's own syntax number;
// an I/O failure with a system reason (a file at its size limit, a failing disk) is 3000 naming
// the database and that reason in Spanish (basic::MotivoDelSistema).
[[noreturn]] void raiseSqlite(sqlite3* db, int rc, int syntaxError = 3075, const QString& path = QString());

} // namespace jet
