#pragma once

// What a benchmark's limit writes to: plain SQLite tables (each column declared with its
// SQLite type and NOCASE, the same primary key; no rules, no triggers) on a plain connection
// to the workspace's file (no function of the program, SQLite's own settings), so that a cost
// the program's schema or layer adds to a row shows in the ratio.
#include "jet/TableDef.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <sqlite3.h>

class ConexionPlana
{
public:
    explicit ConexionPlana(const QString& ruta)
    {
        if (sqlite3_open_v2(QFile::encodeName(ruta).constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr)
            != SQLITE_OK)
            qFatal("%s: %s", qPrintable(ruta), sqlite3_errmsg(m_db));
        sqlite3_busy_timeout(m_db, 5000);
    }
    ~ConexionPlana() { sqlite3_close(m_db); }
    ConexionPlana(const ConexionPlana&) = delete;
    ConexionPlana& operator=(const ConexionPlana&) = delete;

    sqlite3* get() const { return m_db; }

    // Runs one statement; `parametro`, when given, is bound as ?1.
    void ejecutar(const QByteArray& sql, const QByteArray& parametro = {}) const
    {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.constData(), int(sql.size()), &s, nullptr) != SQLITE_OK)
            qFatal("%s: %s", sql.constData(), sqlite3_errmsg(m_db));
        if (!parametro.isNull())
            sqlite3_bind_text(s, 1, parametro.constData(), int(parametro.size()), SQLITE_STATIC);
        int rc;
        while ((rc = sqlite3_step(s)) == SQLITE_ROW) { }
        sqlite3_finalize(s);
        if (rc != SQLITE_DONE)
            qFatal("%s: %s", sql.constData(), sqlite3_errmsg(m_db));
    }

    // Makes `nombre` anew as a plain table with the columns and key of `def`.
    void crearPlana(const QString& nombre, const jet::TableDef& def) const
    {
        const auto q = [](const QString& n) { return QLatin1Char('"') + n + QLatin1Char('"'); };
        QStringList partes;
        for (const jet::FieldDef& f : def.fields) {
            const bool entero = f.type == jet::dbByte || f.type == jet::dbInteger || f.type == jet::dbLong
                || f.type == jet::dbBoolean;
            const bool real = f.type == jet::dbSingle || f.type == jet::dbDouble || f.type == jet::dbCurrency;
            partes << q(f.name)
                    + (entero      ? QStringLiteral(" INTEGER")
                            : real ? QStringLiteral(" REAL")
                                   : QStringLiteral(" TEXT"))
                    + QStringLiteral(" COLLATE NOCASE");
        }
        if (!def.primaryKey.isEmpty()) {
            QStringList clave;
            for (const QString& k : def.primaryKey)
                clave << q(k);
            partes << QStringLiteral("PRIMARY KEY (%1)").arg(clave.join(QStringLiteral(", ")));
        }
        ejecutar("DROP TABLE IF EXISTS " + q(nombre).toUtf8());
        ejecutar(QStringLiteral("CREATE TABLE %1 (%2)")
                     .arg(q(nombre), partes.join(QStringLiteral(", ")))
                     .toUtf8());
    }

private:
    sqlite3* m_db = nullptr;
};
