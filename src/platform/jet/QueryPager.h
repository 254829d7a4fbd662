#pragma once

#include "basic/Variant.h"
#include "jet/TableDef.h"

#include <QList>
#include <QString>

namespace jet
{

class Database;

// Read access by position to the rows of a Jet SELECT (or a whole table by its bare name)
// without reading them all: for grids over large tables. count() runs "SELECT count(*)" over
// the query; fetch() reads a window with LIMIT/OFFSET (the query's ORDER BY decides the order;
// give one for a stable order).
class QueryPager
{
public:
    QueryPager(Database& db, const QString& jetSql, const QList<basic::Variant>& params = {});

    int count();
    QList<FieldDef> fields(); // name and Jet type of each column
    QList<QList<basic::Variant>> fetch(int offset, int limit);

private:
    Database& m_db;
    QString m_sql;
    QList<basic::Variant> m_params;
    QList<FieldDef> m_fields;
    bool m_haveFields = false;
};

} // namespace jet
