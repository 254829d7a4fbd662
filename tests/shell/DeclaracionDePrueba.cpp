/*
 * Helpers for shell tests that write one minimal row into each named table of a jet database for a
 * given RUC and period, and count such rows back. GrabarFilas reads each table's definition and
 * fills TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO and ESTADO with fixed or given values. It gives
 * every other required or primary-key column a plain value of its type and leaves the rest out.
 * ContarFilas counts with the same fixed document type and form.
 */
#include "DeclaracionDePrueba.h"

#include "platform/basic/Variant.h"
#include "platform/jet/Database.h"
#include "platform/jet/TableDef.h"

#include <QDate>
#include <gtest/gtest.h>

namespace shelltest
{

namespace
{

// Gives a value of the field's own type so the insert accepts it: true, 1 as byte or integer, a
// fixed date, "1" for text and memo, and the number 1 for any other type.
basic::Variant valorSimple(const jet::FieldDef& f)
{
    switch (f.type) {
    case jet::dbBoolean:
        return basic::Variant(true);
    case jet::dbByte:
        return basic::Variant::fromByte(1);
    case jet::dbInteger:
        return basic::Variant::fromInteger(1);
    case jet::dbDate:
        return basic::Variant::fromDate(QDate(2015, 1, 1));
    case jet::dbText:
    case jet::dbMemo:
        return basic::Variant(QStringLiteral("1"));
    default:
        return basic::Variant(1);
    }
}

} // namespace

void GrabarFilas(jet::Database& db, const QStringList& tablas, const QString& ruc, const QString& periodo)
{
    for (const QString& tabla : tablas) {
        const jet::TableDef def = db.GetTableDef(tabla);
        QStringList columnas, marcas;
        QList<basic::Variant> valores;
        for (int i = 0; i < def.FieldCount(); ++i) {
            const jet::FieldDef& f = def.Fields(i);
            // Names are compared upper-cased, so the known columns match in any letter case.
            const QString n = f.name.toUpper();
            basic::Variant v;
            if (n == QLatin1String("TIP_DOC_D"))
                v = basic::Variant::fromByte(6);
            else if (n == QLatin1String("DOC_ID_D"))
                v = ruc;
            else if (n == QLatin1String("PERIODO"))
                v = periodo;
            else if (n == QLatin1String("FORMULARIO"))
                v = QStringLiteral("0947");
            else if (n == QLatin1String("ESTADO"))
                v = QStringLiteral("1");
            else if (f.required || def.primaryKey.contains(f.name, Qt::CaseInsensitive))
                v = valorSimple(f);
            else
                continue;
            // Only columns that were given a value reach here; the continue above keeps optional
            // columns out of the INSERT.
            columnas << f.name;
            marcas << QStringLiteral("?");
            valores << v;
        }
        // The table and column names go into the text directly, while values are bound through one
        // ? each, in column order.
        db.Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                       .arg(tabla, columnas.join(u','), marcas.join(u',')),
            valores);
    }
}

int ContarFilas(jet::Database& db, const QString& tabla, const QString& ruc, const QString& periodo)
{
    // Filters on the same TIP_DOC_D 6 and FORMULARIO '0947' that GrabarFilas writes, so its rows
    // are counted; the lookup's value is read with toLong.
    return db
        .Lookup(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE TIP_DOC_D=6 AND DOC_ID_D=? AND PERIODO=? AND "
                               "FORMULARIO='0947'")
                    .arg(tabla),
            { ruc, periodo })
        .toLong();
}

} // namespace shelltest
