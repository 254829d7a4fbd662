/*
 * Rewrites a database file through a bare SQLite connection into the schema of earlier versions,
 * and runs checks and statements on it without the program's functions. DarEsquemaAnterior reads
 * the date and Yes/No columns from __jet_columns. It then rewrites each table's date rules in
 * sqlite_master with writable_schema on and bumps the schema version. On a second connection it
 * drops and recreates the two triggers of each table that has dates. q, conReglaAnterior and
 * disparadoresAnteriores only build SQL text; Conexion turns every failure into
 * std::runtime_error.
 */
#include "support/EsquemaAnterior.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <sqlite3.h>
#include <stdexcept>

namespace test
{
namespace
{

class Conexion
{
public:
    // Opens read-write without create, so a missing file throws instead of making an empty
    // database.
    explicit Conexion(const QString& ruta)
    {
        if (sqlite3_open_v2(ruta.toUtf8().constData(), &m_h, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            throw std::runtime_error("cannot open " + ruta.toStdString());
    }
    ~Conexion() { sqlite3_close(m_h); }
    sqlite3* h() const { return m_h; }

    void ejecutar(const QString& sql)
    {
        char* error = nullptr;
        if (sqlite3_exec(m_h, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
            const std::string texto = error ? error : "?";
            sqlite3_free(error);
            throw std::runtime_error(texto + " in " + sql.toStdString());
        }
    }

    // Every row as texts; a failure of the statement as its message in the one row.
    QList<QStringList> filas(const QString& sql, bool fallaComoFila = false)
    {
        sqlite3_stmt* s = nullptr;
        QList<QStringList> out;
        // A statement that fails to prepare skips the loop and is reported below, since rc is then
        // not SQLITE_DONE.
        int rc = sqlite3_prepare_v2(m_h, sql.toUtf8().constData(), -1, &s, nullptr);
        while (rc == SQLITE_OK || rc == SQLITE_ROW) {
            if ((rc = sqlite3_step(s)) != SQLITE_ROW)
                break;
            QStringList fila;
            for (int i = 0; i < sqlite3_column_count(s); ++i)
                fila << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, i)));
            out << fila;
        }
        const QString error = QString::fromUtf8(sqlite3_errmsg(m_h));
        sqlite3_finalize(s);
        if (rc != SQLITE_DONE) {
            if (!fallaComoFila)
                throw std::runtime_error(error.toStdString() + " in " + sql.toStdString());
            // Rows already read are dropped, and the one row holds only the message.
            out = { { QStringLiteral("error: ") + error } };
        }
        return out;
    }

private:
    sqlite3* m_h = nullptr;
};

// Quotes an identifier in double quotes, doubling any inside: a"b becomes "a""b".
QString q(const QString& nombre)
{
    return QLatin1Char('"') + QString(nombre).replace(QLatin1Char('"'), QLatin1String("\"\""))
        + QLatin1Char('"');
}

// The table's text with the rule of date column `campo` as earlier versions wrote it.
QString conReglaAnterior(const QString& sql, const QString& campo)
{
    // The rule is found by its constraint name, the quoted prefix followed by the field.
    const QString inicio
        = QStringLiteral("CONSTRAINT %1 CHECK (").arg(q(QStringLiteral("jet:3464:") + campo));
    const qsizetype en = sql.indexOf(inicio);
    if (en < 0)
        throw std::runtime_error("no date rule for " + campo.toStdString());
    const qsizetype abre = en + inicio.size();
    qsizetype cierra = abre;
    // Starts at depth 1 for the parenthesis that ends inicio, and cierra stops one past the
    // matching ")". For "x(y)) …" it ends just after the second ")", so mid(cierra - 1) keeps that
    // ")".
    for (int nivel = 1; nivel > 0; ++cierra) {
        if (cierra >= sql.size())
            throw std::runtime_error("unbalanced rule of " + campo.toStdString());
        if (sql[cierra] == QLatin1Char('('))
            ++nivel;
        else if (sql[cierra] == QLatin1Char(')'))
            --nivel;
    }
    // Only the body between the rule's parentheses is replaced, with the null-or-jet_isodate test.
    return sql.left(abre) + QStringLiteral("%1 IS NULL OR jet_isodate(%1) IS NOT NULL").arg(q(campo))
        + sql.mid(cierra - 1);
}

// The two triggers of a table as earlier versions made them: dates to ISO text through
// jet_isodate, Yes/No values to -1/0.
QStringList disparadoresAnteriores(const QString& tabla, const QStringList& fechas, const QStringList& siNo)
{
    const QString d = QStringLiteral("[0-9][0-9]");
    const QString dia = d + d + u'-' + d + u'-' + d;
    const QString diaHora = dia + u' ' + d + u':' + d + u':' + d;
    QStringList sets, cambiado, columnas, guardado;
    for (const QString& f : fechas) {
        const QString c = q(f), n = QStringLiteral("NEW.") + q(f);
        const QString norma = QStringLiteral("jet_isodate(%1)").arg(c);
        // The trigger skips a new value already in normal form: NULL, a plain date such as
        // 2015-03-31, or a date whose time is not midnight. A value such as 2015-03-31 00:00:00 is
        // rewritten.
        guardado << QStringLiteral(
            "(%1 IS NULL OR %1 GLOB '%2' OR (%1 GLOB '%3' AND substr(%1, 12) <> '00:00:00'))")
                        .arg(n, dia, diaHora);
        sets << c + QStringLiteral(" = ") + norma;
        cambiado << c + QStringLiteral(" IS NOT ") + norma;
        columnas << c;
    }
    for (const QString& b : siNo) {
        const QString c = q(b), n = QStringLiteral("NEW.") + q(b);
        // Any nonzero Yes/No value becomes -1, so 5 is stored as -1, while NULL stays NULL.
        const QString norma
            = QStringLiteral("(CASE WHEN %1 IS NULL THEN NULL WHEN %1 <> 0 THEN -1 ELSE 0 END)").arg(c);
        guardado << QStringLiteral("(%1 IS NULL OR %1 IN (0, -1))").arg(n);
        sets << c + QStringLiteral(" = ") + norma;
        cambiado << c + QStringLiteral(" IS NOT ") + norma;
        columnas << c;
    }
    const QString t = q(tabla);
    // The UPDATE touches the row only when some column differs from its normal form; IS NOT also
    // compares NULLs.
    const QString cuerpo
        = QStringLiteral("WHEN NOT (%1) BEGIN UPDATE %2 SET %3 WHERE rowid = NEW.rowid AND (%4); END")
              .arg(guardado.join(QStringLiteral(" AND ")), t, sets.join(QStringLiteral(", ")),
                  cambiado.join(QStringLiteral(" OR ")));
    // Both triggers share one body; the update trigger fires only on updates of the date and
    // Yes/No columns.
    return { QStringLiteral("CREATE TRIGGER %1 AFTER INSERT ON %2 %3")
                 .arg(q(QStringLiteral("__jet_i_") + tabla), t, cuerpo),
        QStringLiteral("CREATE TRIGGER %1 AFTER UPDATE OF %2 ON %3 %4")
            .arg(q(QStringLiteral("__jet_u_") + tabla), columnas.join(QStringLiteral(", ")), t, cuerpo) };
}

} // namespace

void DarEsquemaAnterior(const QString& rutaBase)
{
    QHash<QString, QStringList> fechas, siNo;
    QStringList orden;
    {
        Conexion c(rutaBase);
        // Rows of type 8 go to fechas and the others (type 1) to siNo, grouped by table.
        for (const QStringList& f :
            c.filas(QStringLiteral("SELECT m.name, j.name, j.type FROM __jet_columns j JOIN sqlite_master m "
                                   "ON m.type = 'table' AND m.name = j.tbl COLLATE NOCASE WHERE j.type IN "
                                   "(1, 8) ORDER BY m.rowid, j.pos"))) {
            (f.at(2) == QLatin1String("8") ? fechas : siNo)[f.at(0)] << f.at(1);
            // orden keeps the tables in sqlite_master order, since iterating a QHash follows no
            // order.
            if (!orden.contains(f.at(0)))
                orden << f.at(0);
        }
        // The rules are part of each table's text: written in place, as no statement can change them.
        c.ejecutar(QStringLiteral("BEGIN"));
        c.ejecutar(QStringLiteral("PRAGMA writable_schema = ON"));
        for (auto it = fechas.cbegin(); it != fechas.cend(); ++it) {
            // An absent table gives an empty text, as value() falls back to an empty value.
            QString sql
                = c.filas(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = %1")
                              .arg(QLatin1Char('\'') + it.key() + QLatin1Char('\'')))
                      .value(0)
                      .value(0);
            for (const QString& campo : it.value())
                sql = conReglaAnterior(sql, campo);
            // Single quotes in the table text are doubled so it fits in the literal.
            c.ejecutar(
                QStringLiteral("UPDATE sqlite_master SET sql = '%1' WHERE type = 'table' AND name = '%2'")
                    .arg(QString(sql).replace(QLatin1Char('\''), QLatin1String("''")), it.key()));
        }
        // Raising the schema version makes connections reread the edited schema.
        const int version = c.filas(QStringLiteral("PRAGMA schema_version")).value(0).value(0).toInt();
        c.ejecutar(QStringLiteral("PRAGMA schema_version = %1").arg(version + 1));
        c.ejecutar(QStringLiteral("PRAGMA writable_schema = OFF"));
        c.ejecutar(QStringLiteral("COMMIT"));
    }
    // A new connection, opened after the first has closed, reads the rewritten tables before the
    // triggers are made.
    Conexion c(rutaBase);
    c.ejecutar(QStringLiteral("BEGIN"));
    for (const QString& tabla : orden) {
        // Tables with only Yes/No columns keep their triggers untouched.
        if (!fechas.contains(tabla))
            continue;
        // Any existing triggers are dropped before the new ones are created under the same names.
        c.ejecutar(QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(q(QStringLiteral("__jet_i_") + tabla)));
        c.ejecutar(QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(q(QStringLiteral("__jet_u_") + tabla)));
        for (const QString& t : disparadoresAnteriores(tabla, fechas.value(tabla), siNo.value(tabla)))
            c.ejecutar(t);
    }
    c.ejecutar(QStringLiteral("COMMIT"));
}

QString IntegridadSinFunciones(const QString& rutaBase)
{
    Conexion c(rutaBase);
    QStringList lineas;
    // Each row's fields are joined by "|" and rows by newlines; a failure comes back as one
    // "error: " line.
    for (const QStringList& f : c.filas(QStringLiteral("PRAGMA integrity_check"), true))
        lineas << f.join(QLatin1Char('|'));
    return lineas.join(QLatin1Char('\n'));
}

void EjecutarSinReglas(const QString& rutaBase, const QString& sql)
{
    Conexion c(rutaBase);
    // jet_isodate gives back its argument, so in the earlier triggers each date equals its normal
    // form and their UPDATE changes nothing.
    sqlite3_create_function_v2(
        c.h(), "jet_isodate", 1, SQLITE_UTF8, nullptr,
        [](sqlite3_context* ctx, int, sqlite3_value** v) { sqlite3_result_value(ctx, v[0]); }, nullptr,
        nullptr, nullptr);
    // CHECK rules are ignored on this connection only.
    c.ejecutar(QStringLiteral("PRAGMA ignore_check_constraints = ON"));
    c.ejecutar(sql);
}

} // namespace test
