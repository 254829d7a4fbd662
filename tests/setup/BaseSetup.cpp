/*
 * Builds the starting database for the setup tests and turns any database into text, so tests can
 * compare schemas and contents with plain string equality. The BaseSetup constructor installs a
 * message recorder, creates QZ000.DB in a temporary folder with the host tables, and wraps it in a
 * SetupDb. EsquemaTabla renders one table and is the building block that both Esquema and Volcado
 * call.
 */
#include "BaseSetup.h"

#include "TablasHost.h"
#include "setup/FamiliasAnexos.h"

#include "jet/TableDef.h"

#include <algorithm>

namespace setuptest
{

// The initialiser list makes the recorder and installs it before the body runs, so any box shown
// while the host tables or the SetupDb are made is recorded.
BaseSetup::BaseSetup()
    : m_cajas(std::make_shared<win::RecordingMessagePresenter>())
    , m_alcance(m_cajas)
{
    m_db = jet::Database::open(m_dir.path() + QStringLiteral("/QZ000.DB"), { .create = true });
    hostsim::CrearTablasHost(*m_db);
    m_s = std::make_unique<setup::SetupDb>(*m_db, sysPath());
}

namespace
{

// Text fields carry their size, as text(20). Any other type prints as "type" followed by its
// number, so a difference in type still shows up in a comparison.
QString Tipo(const jet::FieldDef& f)
{
    switch (f.type) {
    case jet::dbByte:
        return QStringLiteral("byte");
    case jet::dbInteger:
        return QStringLiteral("short");
    case jet::dbLong:
        return QStringLiteral("long");
    case jet::dbDouble:
        return QStringLiteral("double");
    case jet::dbDate:
        return QStringLiteral("date");
    case jet::dbText:
        return QStringLiteral("text(%1)").arg(f.size);
    default:
        return QStringLiteral("type%1").arg(f.type);
    }
}

} // namespace

QString EsquemaTabla(jet::Database& db, const QString& tabla)
{
    // An absent table yields one marker line instead of an error, so schemas of databases that
    // lack some tables can still be compared.
    if (!db.TableExists(tabla))
        return tabla + QStringLiteral(" (missing)\n");
    const jet::TableDef t = db.GetTableDef(tabla);
    QString out = t.name;
    if (t.hasPrimaryKey())
        out += QStringLiteral("  %1(%2)").arg(t.primaryKeyName, t.primaryKey.join(QStringLiteral(", ")));
    out += QLatin1Char('\n');
    for (const jet::FieldDef& f : t.fields) {
        out += QStringLiteral("  ") + f.name + QLatin1Char(' ') + Tipo(f);
        // "vacio" is written only for text fields; the zero-length flag is ignored on other types.
        if (f.allowZeroLength && f.type == jet::dbText)
            out += QStringLiteral(" vacio");
        if (f.required)
            out += QStringLiteral(" requerido");
        out += QLatin1Char('\n');
    }
    return out;
}

QString Esquema(jet::Database& db, const QStringList& tablas)
{
    QString out;
    for (const QString& t : tablas)
        out += EsquemaTabla(db, t);
    return out;
}

QString Volcado(jet::Database& db)
{
    // Table names and each table's rows are sorted, so the text does not depend on creation or
    // insertion order. Null prints as <null>, which sets it apart from an empty string, and a
    // table with no rows still ends with one newline.
    QStringList nombres = db.TableNames();
    std::sort(nombres.begin(), nombres.end());
    QString out;
    for (const QString& n : nombres) {
        out += EsquemaTabla(db, n);
        QStringList filas;
        for (const auto& fila : db.QueryRaw(QStringLiteral("SELECT * FROM \"%1\"").arg(n))) {
            QStringList v;
            for (const basic::Variant& c : fila)
                v << (c.isNull() ? QStringLiteral("<null>") : c.text());
            filas << v.join(QLatin1Char('|'));
        }
        std::sort(filas.begin(), filas.end());
        out += filas.join(QLatin1Char('\n')) + QLatin1Char('\n');
    }
    return out;
}

QStringList TablasDelSetup()
{
    QStringList out;
    for (const setup::TablaDef& t : setup::FamiliasAnexos::tablas())
        out << t.nombre;
    return out;
}

} // namespace setuptest
