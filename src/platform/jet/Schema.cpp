#include "jet/Schema.h"

#include "jet/Database.h"
#include "jet/JetError.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace jet
{

namespace
{

QString q(const QString& name)
{
    QString e = name;
    e.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + e + QLatin1Char('"');
}

QString check(int number, const QString& field, const QString& condition)
{
    return QStringLiteral(" CONSTRAINT %1 CHECK (%2)")
        .arg(q(QStringLiteral("jet:%1:%2").arg(number).arg(field)), condition);
}

bool isInternal(const QString& name)
{
    return name.startsWith(QLatin1String("__jet"), Qt::CaseInsensitive)
        || name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive);
}

// A date column takes a real day, "YYYY-MM-DD", or a day and a time, "YYYY-MM-DD HH:MM:SS",
// checked with SQLite's own functions so that any SQLite tool can check and write the file.
// The date functions only see text of that shape (they would read 'now' as today's date, which
// a rule may not do); the "+0 days" makes them work the day out, so that a day past the
// month's end (2015-02-30) comes back as another. A day at midnight is stored as the day alone
// (see triggerSql), the form the program writes and compares.
QString storedDate(const QString& c)
{
    static const QString d = QStringLiteral("[0-9][0-9]");
    static const QString day = d + d + QLatin1Char('-') + d + QLatin1Char('-') + d;
    static const QString dayTime = day + QLatin1Char(' ') + d + QLatin1Char(':') + d + QLatin1Char(':') + d;
    return QStringLiteral(
        "%1 IS NULL OR CASE WHEN %1 GLOB '%2' THEN date(%1, '+0 days') IS %1 WHEN %1 GLOB '%3' "
        "THEN datetime(%1, '+0 days') IS %1 ELSE 0 END")
        .arg(c, day, dayTime);
}

// Every column, numbers included, carries COLLATE NOCASE: comparisons are written with
// that collation (see JetSql), and an index serves a comparison only when they agree.
QString columnSql(const FieldDef& f, bool inKey)
{
    const QString c = q(f.name);
    const QString numeric = QStringLiteral("%1 IS NULL OR typeof(%1) IN ('integer','real')").arg(c);
    QString s = c;
    auto range = [&](qint64 lo, qint64 hi) {
        s += check(errTypeMismatch, f.name, numeric);
        s += check(errNumericOverflow, f.name,
            QStringLiteral("%1 IS NULL OR %1 BETWEEN %2 AND %3").arg(c).arg(lo).arg(hi));
    };
    switch (f.type) {
    case dbByte:
        s += QStringLiteral(" INTEGER COLLATE NOCASE");
        range(0, 255);
        break;
    case dbInteger:
        s += QStringLiteral(" INTEGER COLLATE NOCASE");
        range(-32768, 32767);
        break;
    case dbLong:
        s += QStringLiteral(" INTEGER COLLATE NOCASE");
        range(-2147483648LL, 2147483647LL);
        break;
    case dbBoolean:
        s += QStringLiteral(" INTEGER COLLATE NOCASE");
        s += check(errTypeMismatch, f.name, numeric);
        break;
    case dbSingle:
    case dbDouble:
    case dbCurrency:
        s += QStringLiteral(" REAL COLLATE NOCASE");
        s += check(errTypeMismatch, f.name, numeric);
        break;
    case dbDate:
        s += QStringLiteral(" TEXT COLLATE NOCASE");
        s += check(errTypeMismatch, f.name, storedDate(c));
        break;
    case dbMemo:
    case dbText:
    default:
        s += QStringLiteral(" TEXT COLLATE NOCASE");
        if (f.type == dbText)
            s += check(errFieldTooSmall, f.name,
                QStringLiteral("%1 IS NULL OR length(%1) <= %2").arg(c).arg(f.size));
        if (!f.allowZeroLength)
            s += check(errZeroLength, f.name, QStringLiteral("%1 IS NULL OR %1 <> ''").arg(c));
        break;
    }
    if (f.required)
        s += check(errRequired, f.name, QStringLiteral("%1 IS NOT NULL").arg(c));
    if (inKey)
        s += check(errNullInKey, f.name, QStringLiteral("%1 IS NOT NULL").arg(c));
    return s;
}

FieldDef inferField(const QString& name, const QString& decl, bool notNull)
{
    FieldDef f;
    f.name = name;
    f.required = notNull;
    f.allowZeroLength = true;
    const QString d = decl.toUpper();
    static const QRegularExpression sizeRe(QStringLiteral("\\((\\d+)\\)"));
    f.size = 0;
    if (d.contains(QLatin1String("INT")))
        f.type = dbLong;
    else if (d.contains(QLatin1String("DATE")) || d.contains(QLatin1String("TIME")))
        f.type = dbDate;
    else if (d.contains(QLatin1String("BOOL")) || d.contains(QLatin1String("BIT")))
        f.type = dbBoolean;
    else if (d.contains(QLatin1String("REAL")) || d.contains(QLatin1String("FLOA"))
        || d.contains(QLatin1String("DOUB")) || d.contains(QLatin1String("NUM")))
        f.type = dbDouble;
    else {
        f.type = dbText;
        const auto m = sizeRe.match(d);
        f.size = m.hasMatch() ? m.captured(1).toInt() : 255;
        if (d.contains(QLatin1String("CLOB")) || d.contains(QLatin1String("MEMO"))) {
            f.type = dbMemo;
            f.size = 0;
        }
    }
    return f;
}

} // namespace

void Schema::ensureMetadata(Database& db)
{
    db.ExecuteRaw(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS __jet_tables (name TEXT PRIMARY KEY COLLATE NOCASE, pk_name TEXT)"));
    db.ExecuteRaw(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS __jet_columns (tbl TEXT COLLATE NOCASE, pos INTEGER, name TEXT, "
        "type INTEGER, size INTEGER, required INTEGER, allow_zero INTEGER, PRIMARY KEY (tbl, pos))"));
}

QStringList Schema::tableNames(Database& db)
{
    QStringList names;
    const auto rows
        = db.QueryRaw(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' ORDER BY rowid"));
    for (const auto& r : rows) {
        const QString n = r.at(0).rawString();
        if (!isInternal(n))
            names << n;
    }
    return names;
}

QString Schema::physicalName(Database& db, const QString& name)
{
    if (name.isEmpty() || isInternal(name))
        return QString();
    const auto rows = db.QueryRaw(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name = ? COLLATE NOCASE"),
        { name });
    return rows.isEmpty() ? QString() : rows.at(0).at(0).rawString();
}

bool Schema::read(Database& db, const QString& name, TableDef& out)
{
    const QString physical = physicalName(db, name);
    if (physical.isEmpty())
        return false;
    out = TableDef();
    out.name = physical;
    // SQLite's own list gives the order and the key; the metadata gives the Jet side.
    const auto info = db.QueryRaw(
        QStringLiteral("SELECT name, type, \"notnull\", pk FROM pragma_table_info(?)"), { physical });
    const auto meta = db.QueryRaw(
        QStringLiteral(
            "SELECT name, type, size, required, allow_zero FROM __jet_columns WHERE tbl = ? ORDER BY pos"),
        { physical });
    QList<QPair<int, QString>> key;
    for (int i = 0; i < info.size(); ++i) {
        const auto& r = info.at(i);
        const QString col = r.at(0).rawString();
        FieldDef f
            = inferField(col, r.at(1).isNull() ? QString() : r.at(1).rawString(), r.at(2).rawInt() != 0);
        for (const auto& m : meta) {
            if (m.at(0).rawString().compare(col, Qt::CaseInsensitive) == 0) {
                f.type = int(m.at(1).rawInt());
                f.size = int(m.at(2).rawInt());
                f.required = m.at(3).rawInt() != 0;
                f.allowZeroLength = m.at(4).rawInt() != 0;
                break;
            }
        }
        out.fields << f;
        if (r.at(3).rawInt() > 0)
            key << qMakePair(int(r.at(3).rawInt()), col);
    }
    std::sort(key.begin(), key.end());
    for (const auto& k : key)
        out.primaryKey << k.second;
    if (!out.primaryKey.isEmpty()) {
        const auto t
            = db.QueryRaw(QStringLiteral("SELECT pk_name FROM __jet_tables WHERE name = ?"), { physical });
        out.primaryKeyName = !t.isEmpty() && !t.at(0).at(0).isNull() && !t.at(0).at(0).rawString().isEmpty()
            ? t.at(0).at(0).rawString()
            : QStringLiteral("PrimaryKey");
    }
    return true;
}

QString Schema::createSql(const TableDef& def, const QString& physical)
{
    QStringList parts;
    for (const FieldDef& f : def.fields) {
        bool inKey = false;
        for (const QString& k : def.primaryKey)
            inKey = inKey || k.compare(f.name, Qt::CaseInsensitive) == 0;
        parts << columnSql(f, inKey);
    }
    if (!def.primaryKey.isEmpty()) {
        QStringList cols;
        for (const QString& k : def.primaryKey)
            cols << q(k);
        parts << QStringLiteral("PRIMARY KEY (%1)").arg(cols.join(QStringLiteral(", ")));
    }
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(q(physical), parts.join(QStringLiteral(", ")));
}

namespace
{

// The Yes/No and date columns of a table, each with the assignment that brings it to its
// stored form (Yes/No as -1/0, a date at midnight as the day alone) and the test that a value
// is already in it, the column named with `prefix` ("NEW." in a trigger).
struct StoredForms {
    QStringList sets, changed, cols, stored;
};

StoredForms storedForms(const TableDef& def, const QString& prefix)
{
    StoredForms out;
    for (const FieldDef& f : def.fields) {
        if (f.type != dbBoolean && f.type != dbDate)
            continue;
        const QString c = q(f.name);
        const QString n = prefix + c;
        const QString norm = f.type == dbBoolean
            ? QStringLiteral("(CASE WHEN %1 IS NULL THEN NULL WHEN %1 <> 0 THEN -1 ELSE 0 END)").arg(c)
            : QStringLiteral("(CASE WHEN substr(%1, 11) = ' 00:00:00' THEN substr(%1, 1, 10) ELSE %1 END)")
                  .arg(c);
        out.stored << (f.type == dbBoolean
                ? QStringLiteral("(%1 IS NULL OR %1 IN (0, -1))").arg(n)
                : QStringLiteral("(%1 IS NULL OR substr(%1, 11) <> ' 00:00:00')").arg(n));
        out.sets << QStringLiteral("%1 = %2").arg(c, norm);
        out.changed << QStringLiteral("%1 IS NOT %2").arg(c, norm);
        out.cols << c;
    }
    return out;
}

} // namespace

// Yes/No values are stored as -1/0, and a date at midnight ("YYYY-MM-DD 00:00:00", as another
// SQLite tool may write it) as the day alone, after each insert and update by another tool.
// The program's own connections run no triggers: the database layer writes every value in its
// stored form (see Database).
QStringList Schema::triggerSql(const TableDef& def)
{
    const StoredForms f = storedForms(def, QStringLiteral("NEW."));
    if (f.sets.isEmpty())
        return {};
    const QString t = q(def.name);
    const QString body
        = QStringLiteral("WHEN NOT (%1) BEGIN UPDATE %2 SET %3 WHERE rowid = NEW.rowid AND (%4); END")
              .arg(f.stored.join(QStringLiteral(" AND ")), t, f.sets.join(QStringLiteral(", ")),
                  f.changed.join(QStringLiteral(" OR ")));
    return { QStringLiteral("CREATE TRIGGER %1 AFTER INSERT ON %2 %3")
                 .arg(q(QStringLiteral("__jet_i_") + def.name), t, body),
        QStringLiteral("CREATE TRIGGER %1 AFTER UPDATE OF %2 ON %3 %4")
            .arg(q(QStringLiteral("__jet_u_") + def.name), f.cols.join(QStringLiteral(", ")), t, body) };
}

QString Schema::storedFormSql(const TableDef& def)
{
    const StoredForms f = storedForms(def, QString());
    if (f.sets.isEmpty())
        return {};
    return QStringLiteral("UPDATE %1 SET %2 WHERE NOT (%3)")
        .arg(q(def.name), f.sets.join(QStringLiteral(", ")), f.stored.join(QStringLiteral(" AND ")));
}

namespace
{

void writeMetadata(Database& db, const TableDef& def)
{
    db.ExecuteRaw(QStringLiteral("DELETE FROM __jet_columns WHERE tbl = ?"), { def.name });
    db.ExecuteRaw(QStringLiteral("INSERT OR REPLACE INTO __jet_tables (name, pk_name) VALUES (?, ?)"),
        { def.name, def.primaryKey.isEmpty() ? basic::Variant::null() : basic::Variant(def.primaryKeyName) });
    for (int i = 0; i < def.fields.size(); ++i) {
        const FieldDef& f = def.fields.at(i);
        db.ExecuteRaw(
            QStringLiteral("INSERT INTO __jet_columns (tbl, pos, name, type, size, required, allow_zero) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?)"),
            { def.name, i, f.name, f.type, f.size, f.required ? 1 : 0, f.allowZeroLength ? 1 : 0 });
    }
}

} // namespace

void Schema::create(Database& db, const TableDef& def)
{
    if (!physicalName(db, def.name).isEmpty())
        throw JetError(errTableExists, QStringList { def.name });
    for (int i = 0; i < def.fields.size(); ++i)
        for (int j = 0; j < i; ++j)
            if (def.fields[i].name.compare(def.fields[j].name, Qt::CaseInsensitive) == 0)
                throw JetError(errFieldExists, QStringList { def.fields[i].name, def.name });
    for (const QString& k : def.primaryKey)
        if (def.indexOf(k) < 0)
            throw JetError(errSyntaxCreateTable);
    db.BeginTrans();
    try {
        db.ExecuteRaw(createSql(def, def.name));
        for (const QString& t : triggerSql(def))
            db.ExecuteRaw(t);
        writeMetadata(db, def);
        db.CommitTrans();
    } catch (...) {
        db.Rollback();
        throw;
    }
}

void Schema::drop(Database& db, const QString& name)
{
    const QString physical = physicalName(db, name);
    if (physical.isEmpty())
        throw JetError(errTableMissing, QStringList { name });
    db.BeginTrans();
    try {
        db.clearStatementCache();
        db.ExecuteRaw(QStringLiteral("DROP TABLE %1").arg(q(physical)));
        db.ExecuteRaw(QStringLiteral("DELETE FROM __jet_columns WHERE tbl = ?"), { physical });
        db.ExecuteRaw(QStringLiteral("DELETE FROM __jet_tables WHERE name = ?"), { physical });
        db.CommitTrans();
    } catch (...) {
        db.Rollback();
        throw;
    }
}

// The rows wait in a TEMP table while the table is made anew under its own name: renaming a
// table would make SQLite read the whole schema again (every table and trigger), once for each
// table rebuilt.
void Schema::rebuild(Database& db, const TableDef& oldDef, const TableDef& newDef)
{
    const QString temp = QStringLiteral("temp.") + q(QStringLiteral("__jet_rebuild"));
    // A date or Yes/No of a file made by an earlier version may be in another accepted form:
    // it is copied in its stored form (the connection runs no triggers).
    QStringList common, values;
    for (const FieldDef& f : newDef.fields) {
        if (oldDef.indexOf(f.name) < 0)
            continue;
        common << q(f.name);
        values << Database::StoredValueSql(f.type, q(f.name)) + QStringLiteral(" AS ") + q(f.name);
    }
    const QString columns = common.join(QStringLiteral(", "));
    db.BeginTrans();
    try {
        db.clearStatementCache();
        db.ExecuteRaw(QStringLiteral("DROP TABLE IF EXISTS %1").arg(temp));
        if (!common.isEmpty())
            db.ExecuteRaw(QStringLiteral("CREATE TABLE %1 AS SELECT %2 FROM %3")
                              .arg(temp, values.join(QStringLiteral(", ")), q(oldDef.name)));
        db.ExecuteRaw(QStringLiteral("DROP TABLE %1").arg(q(oldDef.name)));
        db.ExecuteRaw(createSql(newDef, newDef.name));
        if (!common.isEmpty()) {
            db.ExecuteRaw(
                QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3").arg(q(newDef.name), columns, temp));
            db.ExecuteRaw(QStringLiteral("DROP TABLE %1").arg(temp));
        }
        for (const QString& t : triggerSql(newDef))
            db.ExecuteRaw(t);
        writeMetadata(db, newDef);
        db.CommitTrans();
    } catch (...) {
        db.Rollback();
        throw;
    }
}

// Our tables (those with a definition in __jet_columns) whose CREATE statement or triggers are
// not the ones this version makes from their definition: files made by earlier versions, whose
// rules may call the program's own SQL functions or refuse a form a rule now takes. Tables of
// other tools are left alone.
QStringList Schema::tablesOfEarlierRules(Database& db)
{
    QStringList tables;
    const auto defined = db.QueryRaw(QStringLiteral(
        "SELECT m.name, m.sql FROM sqlite_master m WHERE m.type = 'table' AND EXISTS (SELECT 1 FROM "
        "__jet_columns j WHERE j.tbl = m.name COLLATE NOCASE) ORDER BY m.rowid"));
    for (const auto& t : defined) {
        const QString table = t.at(0).rawString();
        if (isInternal(table))
            continue;
        TableDef def;
        if (!read(db, table, def))
            continue;
        QStringList triggers;
        for (const auto& r :
            db.QueryRaw(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'trigger' "
                                       "AND tbl_name = ? COLLATE NOCASE AND name LIKE '\\_\\_jet%' "
                                       "ESCAPE '\\' ORDER BY name"),
                { table }))
            triggers << r.at(0).rawString();
        QStringList expected = triggerSql(def);
        std::sort(expected.begin(), expected.end());
        std::sort(triggers.begin(), triggers.end());
        // Names are compared without case: a key may spell its columns otherwise than the table.
        const auto same
            = [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; };
        bool current = same(t.at(1).rawString(), createSql(def, table)) && triggers.size() == expected.size();
        for (qsizetype i = 0; current && i < triggers.size(); ++i)
            current = same(triggers.at(i), expected.at(i));
        if (!current)
            tables << table;
    }
    return tables;
}

int Schema::rebuildTablesOfEarlierRules(Database& db)
{
    db.BeginTrans();
    try {
        const QStringList tables = tablesOfEarlierRules(db);
        for (const QString& t : tables) {
            TableDef def;
            if (!read(db, t, def))
                throw JetError(errTableMissing, QStringList { t });
            rebuild(db, def, def);
        }
        db.CommitTrans();
        return int(tables.size());
    } catch (...) {
        db.Rollback();
        throw;
    }
}

} // namespace jet
