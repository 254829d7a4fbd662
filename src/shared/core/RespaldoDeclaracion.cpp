/*
 * Keeps snapshots of stored rows in a process-wide list so they can be written back later.
 * RespaldarFilas reads every column of the rows a condition selects into one Respaldo, and skips
 * it when the same table, condition and values are already kept. DeshacerRespaldos replays the
 * list newest first inside one transaction: it deletes what each condition matches now and
 * reinserts the kept rows. OlvidarRespaldos only drops the list.
 */
#include "shared/core/RespaldoDeclaracion.h"

#include "jet/Database.h"
#include "jet/Field.h"
#include "jet/Recordset.h"
#include "jet/Transaction.h"
#include "shared/core/Globals.h"

#include <vector>

namespace shared
{

namespace
{

// One kept set holds the query that chose the rows, the column names in read order, and each row's
// values in that same order.
struct Respaldo {
    QString tabla;
    QString condicion;
    QList<basic::Variant> parametros;
    QStringList columnas;
    QList<QList<basic::Variant>> filas;
};

std::vector<Respaldo>& respaldos()
{
    static std::vector<Respaldo> r;
    return r;
}

bool MismoValor(const QList<basic::Variant>& a, const QList<basic::Variant>& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i)
        if (a[i].isNull() || b[i].isNull() ? a[i].isNull() != b[i].isNull() : a[i].text() != b[i].text())
            return false;
    return true;
}

QString Corchetes(const QString& nombre)
{
    // Brackets let column names with blanks or reserved words stand in the INSERT column list.
    return QLatin1Char('[') + nombre + QLatin1Char(']');
}

} // namespace

void RespaldarFilas(const QString& tabla, const QString& condicion, const QList<basic::Variant>& parametros)
{
    for (const Respaldo& r : respaldos())
        if (r.tabla.compare(tabla, Qt::CaseInsensitive) == 0 && r.condicion == condicion
            && MismoValor(r.parametros, parametros))
            return;
    Respaldo r { tabla, condicion, parametros, {}, {} };
    auto rs
        = db().OpenRecordset(QStringLiteral("SELECT * FROM ") + tabla + QStringLiteral(" WHERE ") + condicion,
            jet::dbOpenSnapshot, parametros);
    for (int i = 0; i < rs->FieldCount(); ++i)
        r.columnas << rs->Fields(i).Name();
    while (!rs->IsEOF()) {
        QList<basic::Variant> fila;
        for (int i = 0; i < rs->FieldCount(); ++i)
            fila << rs->Fields(i).Value();
        r.filas << fila;
        rs->MoveNext();
    }
    rs->Close();
    respaldos().push_back(std::move(r));
}

void DeshacerRespaldos()
{
    jet::Database& base = db();
    jet::Transaction tx(base);
    for (auto it = respaldos().rbegin(); it != respaldos().rend(); ++it) {
        base.Execute(QStringLiteral("DELETE FROM ") + it->tabla + QStringLiteral(" WHERE ") + it->condicion,
            it->parametros);
        // An empty set still deletes: rows the condition selects now did not exist when the set
        // was kept, so none are reinserted.
        if (it->filas.isEmpty())
            continue;
        QStringList cols, marcas;
        for (const QString& c : it->columnas) {
            cols << Corchetes(c);
            marcas << QStringLiteral("?");
        }
        const QString sql = QStringLiteral("INSERT INTO ") + it->tabla + QStringLiteral(" (")
            + cols.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (")
            + marcas.join(QStringLiteral(", ")) + QLatin1Char(')');
        for (const auto& fila : it->filas)
            base.Execute(sql, fila);
    }
    tx.commit();
    // The list is cleared only after the commit, so a statement that throws leaves every set in
    // place for another attempt.
    respaldos().clear();
}

void OlvidarRespaldos()
{
    respaldos().clear();
}

bool HayRespaldos()
{
    return !respaldos().empty();
}

} // namespace shared
