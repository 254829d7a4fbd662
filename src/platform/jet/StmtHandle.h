#pragma once

#include "basic/Variant.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <vector>

struct sqlite3_stmt;

namespace jet
{

class Database;

// A prepared statement borrowed from the database's cache for one run: binds the
// parameters (3061 when fewer than the ?s), steps with the engine's errors, and gives the
// statement back reset on destruction.
class StmtHandle
{
public:
    StmtHandle(Database& db, const QString& sqliteSql, int syntaxError = 3075);
    ~StmtHandle();
    StmtHandle(const StmtHandle&) = delete;
    StmtHandle& operator=(const StmtHandle&) = delete;

    sqlite3_stmt* get() const { return m_stmt; }
    void bind(const QList<basic::Variant>& params);
    bool step(); // true: a row is ready; false: done

private:
    Database& m_db;
    sqlite3_stmt* m_stmt = nullptr;
    bool m_cached = false;
    int m_syntaxError;
    std::vector<QByteArray> m_texts; // bytes of the bound texts, until the statement is reset
};

} // namespace jet
