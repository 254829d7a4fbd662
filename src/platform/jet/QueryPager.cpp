/*
 * Gives paged read access to a Jet SELECT by wrapping its SQLite translation as a subquery. The
 * constructor translates once and keeps the parameters. count(), fields() and fetch() each prepare
 * a fresh statement over "(m_sql)" and bind the same parameters, with fetch() adding its limit and
 * offset after them. fields() caches its answer on first use, and fetch() relies on those Jet
 * types to convert every column it reads.
 */
#include "jet/QueryPager.h"

#include "jet/Database.h"
#include "jet/JetError.h"
#include "jet/StmtHandle.h"
#include "jet/ValueCodec.h"

#include <optional>
#include <sqlite3.h>

namespace jet
{

using basic::Variant;

QueryPager::QueryPager(Database& db, const QString& jetSql, const QList<Variant>& params)
    : m_db(db)
    , m_params(params)
{
    m_sql = db.translatedSelect(jetSql).sql;
}

int QueryPager::count()
{
    StmtHandle h(m_db, QStringLiteral("SELECT count(*) FROM (%1)").arg(m_sql));
    h.bind(m_params);
    // A query with no row to step gives a count of 0.
    return h.step() ? sqlite3_column_int(h.get(), 0) : 0;
}

QList<FieldDef> QueryPager::fields()
{
    if (!m_haveFields) {
        // Types from the source columns, or for expressions from a first row (read only then:
        // an ordered query sorts all its rows to give the first).
        m_db.checkDefCache();
        StmtHandle h(m_db, QStringLiteral("SELECT * FROM (%1) LIMIT 1").arg(m_sql));
        h.bind(m_params);
        // Stays empty until an expression column needs a row; the first such column steps once and
        // every later one reuses that answer, so the query is stepped at most once here.
        std::optional<bool> row;
        const int n = sqlite3_column_count(h.get());
        Database::SourceDefs fuente(m_db);
        for (int i = 0; i < n; ++i) {
            FieldDef f;
            const QString name = QString::fromUtf8(sqlite3_column_name(h.get(), i));
            f.name = name;
            f.size = 0;
            // A column that traces back to a table column takes that column's whole definition,
            // but keeps the name the query gives it, such as its alias.
            if (const FieldDef* o = fuente.origin(h.get(), i)) {
                f = *o;
                f.name = name;
            } else {
                if (!row)
                    row = h.step();
                // With no row the type stays as FieldDef leaves it; a NULL first value falls
                // through to dbText.
                if (*row) {
                    const int t = sqlite3_column_type(h.get(), i);
                    // The storage class of the first row decides: SQLITE_INTEGER gives dbLong,
                    // SQLITE_FLOAT gives dbDouble, and text, blob or NULL give dbText.
                    f.type = t == SQLITE_INTEGER ? dbLong : t == SQLITE_FLOAT ? dbDouble : dbText;
                }
            }
            m_fields << f;
        }
        m_haveFields = true;
    }
    return m_fields;
}

QList<QList<Variant>> QueryPager::fetch(int offset, int limit)
{
    const QList<FieldDef> defs = fields();
    StmtHandle h(m_db, QStringLiteral("SELECT * FROM (%1) LIMIT ? OFFSET ?").arg(m_sql));
    QList<Variant> params = m_params;
    // The query's own placeholders come first in the text, so LIMIT and OFFSET must be bound after
    // them; fetch(100, 50), for example, reads rows 101 to 150 of the query's order.
    params << Variant(limit) << Variant(offset);
    h.bind(params);
    QList<QList<Variant>> rows;
    while (h.step()) {
        QList<Variant> row;
        for (int i = 0; i < defs.size(); ++i)
            row << codec::column(h.get(), i, defs.at(i).type);
        rows << row;
    }
    return rows;
}

} // namespace jet
