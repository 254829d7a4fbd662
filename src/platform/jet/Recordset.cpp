/*
 * Loads a whole query result into memory and offers DAO-style navigation and editing over it.
 * load() runs the statement, names and types each field, and reads every row; a hidden
 * "__jet_rowid" column, when a base table is set, gives each row the rowid used to write it back.
 * Field objects reach their values through the recordset by index. Changes go through AddNew or
 * Edit, then field assignments into a buffer, then Update, which writes with INSERT or UPDATE text
 * cached per set of touched fields and makes the row show the stored values. Delete only marks
 * rows, so row indexes and bookmarks keep pointing at the same rows.
 */
#include "jet/Recordset.h"

#include "jet/Database.h"
#include "jet/JetError.h"
#include "jet/StmtHandle.h"
#include "jet/ValueCodec.h"

#include <QRegularExpression>
#include <sqlite3.h>

namespace jet
{

using basic::Variant;

namespace
{

// Quotes an identifier for SQLite by doubling any inner quote: a"b becomes "a""b".
QString q(const QString& name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QLatin1String("\"\""))
        + QLatin1Char('"');
}

// Types an expression column from a value it returned; Variant types not listed here, strings
// among them, count as dbText.
int typeOfValue(const Variant& v)
{
    switch (v.type()) {
    case Variant::Type::Boolean:
        return dbBoolean;
    case Variant::Type::Byte:
        return dbByte;
    case Variant::Type::Integer:
        return dbInteger;
    case Variant::Type::Long:
        return dbLong;
    case Variant::Type::Single:
        return dbSingle;
    case Variant::Type::Double:
        return dbDouble;
    case Variant::Type::Currency:
        return dbCurrency;
    case Variant::Type::Date:
        return dbDate;
    default:
        return dbText;
    }
}

} // namespace

// ---------------------------------------------------------------- Field

QString Field::Name() const
{
    // Each Field holds only its recordset and index; definitions come from m_defs, and values from
    // the edit buffer or the current row.
    return m_rs->m_defs.at(m_index).name;
}
int Field::Type() const
{
    return m_rs->m_defs.at(m_index).type;
}
int Field::Size() const
{
    return m_rs->m_defs.at(m_index).size;
}
bool Field::Required() const
{
    return m_rs->m_defs.at(m_index).required;
}
bool Field::AllowZeroLength() const
{
    return m_rs->m_defs.at(m_index).allowZeroLength;
}
Variant Field::Value() const
{
    return m_rs->fieldValue(m_index);
}
void Field::setValue(const Variant& v)
{
    m_rs->setFieldValue(m_index, v);
}

// ---------------------------------------------------------------- Recordset

Recordset::Recordset(Database& db, int type)
    : m_db(&db)
    , m_type(type)
{
}

Recordset::~Recordset() = default;

void Recordset::load(bool schemaChecked)
{
    m_rows.clear();
    m_defs.clear();
    m_sourceNames.clear();
    m_fields.clear();
    m_rowidColumn = -1;
    m_writeSql.clear();
    m_lastWrite = nullptr;
    m_asWrittenVersion = -2;
    // A caller that has already run checkDefCache can pass true to skip it.
    if (!schemaChecked)
        m_db->checkDefCache();
    StmtHandle h(*m_db, m_sql);
    h.bind(m_params);
    sqlite3_stmt* s = h.get();
    const int n = sqlite3_column_count(s);
    QList<int> types; // Jet type per SQLite column; 0 = decide from the values
    QStringList origins; // source table per field ("" for expressions)
    // Unnamed expressions are numbered in column order: Expr1000, Expr1001, and so on.
    int exprNo = 1000;
    static const QRegularExpression plainName(QStringLiteral("^[\\w$ ]+$"));
    Database::SourceDefs fuente(*m_db);
    for (int i = 0; i < n; ++i) {
        const QString name = QString::fromUtf8(sqlite3_column_name(s, i));
        // The rowid column is only taken when there is a base table; it gets a -1 in types and no
        // field, so types is indexed by SQLite column while m_defs and row values are indexed by
        // field.
        if (!m_baseTable.isEmpty() && name == QLatin1String("__jet_rowid")) {
            m_rowidColumn = i;
            types << -1;
            continue;
        }
        FieldDef def;
        def.name = name;
        def.type = 0;
        def.size = 0;
        def.allowZeroLength = true;
        QString source;
        const FieldDef* o = fuente.origin(s, i);
        if (o) {
            def.type = o->type;
            def.size = o->size;
            def.required = o->required;
            def.allowZeroLength = o->allowZeroLength;
            // Only columns of the base table get a source name; the rest stay empty, and
            // setFieldValue refuses them with 3164.
            if (fuente.table()->name.compare(m_baseTable, Qt::CaseInsensitive) == 0)
                source = o->name;
        } else if (!plainName.match(name).hasMatch()) {
            def.name = QStringLiteral("Expr%1").arg(exprNo++); // the engine's name for an unnamed expression
        }
        types << def.type;
        origins << (o ? fuente.table()->name : QString());
        m_defs << def;
        m_sourceNames << source;
    }
    // Two columns of one name (SELECT * over two tables) are told apart as "alias.column".
    QList<bool> duplicate(m_defs.size(), false);
    // Every pair is compared with sameFieldName. Example: SELECT * over Orders o and Customers c,
    // both with ID, gives "o.ID" and "c.ID"; expression columns are never qualified.
    for (int f = 0; f < m_defs.size(); ++f)
        for (int g = 0; g < m_defs.size(); ++g)
            if (g != f && sameFieldName(m_defs[g].name, m_defs[f].name))
                duplicate[f] = true;
    for (int f = 0; f < m_defs.size(); ++f) {
        if (!duplicate.at(f) || origins.at(f).isEmpty())
            continue;
        QString alias = origins.at(f);
        // Takes the alias from the (table, name) pairs of the FROM, falling back to the table's
        // own name.
        for (const auto& t : m_fromTables)
            if (t.first.compare(origins.at(f), Qt::CaseInsensitive) == 0) {
                alias = t.second;
                break;
            }
        m_defs[f].name = alias + QLatin1Char('.') + m_defs[f].name;
    }
    while (h.step()) {
        Row row;
        row.values.reserve(m_defs.size());
        for (int i = 0; i < n; ++i) {
            if (i == m_rowidColumn)
                row.rowid = sqlite3_column_int64(s, i);
            else
                row.values << codec::column(s, i, types.at(i));
        }
        m_rows.push_back(std::move(row));
    }
    // Fields still of type 0 take the type of their first non-null value in any row; with no rows
    // or only nulls they become dbText of size 255.
    for (int f = 0; f < m_defs.size(); ++f) {
        if (m_defs[f].type != 0)
            continue;
        m_defs[f].type = dbText;
        for (const Row& r : m_rows) {
            if (!r.values.at(f).isNull()) {
                m_defs[f].type = typeOfValue(r.values.at(f));
                break;
            }
        }
        if (m_defs[f].type == dbText)
            m_defs[f].size = 255;
    }
    // Without a rowid column the set is read-only: the empty base table makes checkUpdatable throw
    // errReadOnly.
    if (m_rowidColumn < 0)
        m_baseTable.clear();
    m_fields.reserve(m_defs.size());
    for (int f = 0; f < m_defs.size(); ++f)
        m_fields.push_back(Field(this, f));
    // m_live counts rows not marked deleted; positions -1 and m_rows.size() stand for BOF and EOF.
    m_live = int(m_rows.size());
    // With no rows nextLive returns 0, which equals the size, hence the reset to -1 below.
    m_pos = nextLive(-1, 1);
    if (m_pos >= int(m_rows.size()))
        m_pos = -1; // empty: BOF and EOF
    m_editMode = dbEditNone;
}

void Recordset::checkOpen() const
{
    if (!m_open)
        throw JetError(3420, QStringLiteral("Object invalid or no longer set."), true);
}

void Recordset::checkUpdatable() const
{
    checkOpen();
    if (m_baseTable.isEmpty())
        throw JetError(errReadOnly);
}

Field& Recordset::Fields(int index)
{
    checkOpen();
    if (index < 0 || index >= int(m_fields.size()))
        throw JetError(errItemNotFound);
    return m_fields[index];
}

int Recordset::indexOf(const QString& name) const
{
    for (int i = 0; i < m_defs.size(); ++i)
        if (m_defs[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    // A qualified name ("t.col") also finds the plain column.
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    // Splits at the last dot, so "x.Total" falls back to "Total" and "a.b.c" tries "c".
    return dot >= 0 ? indexOf(name.mid(dot + 1)) : -1;
}

Field& Recordset::Fields(const QString& name)
{
    checkOpen();
    const int i = indexOf(name);
    if (i < 0)
        throw JetError(errItemNotFound);
    return m_fields[i];
}

// Steps from `from` past rows marked deleted; the result can be -1 or m_rows.size(), which callers
// read as BOF or EOF.
int Recordset::nextLive(int from, int step) const
{
    int i = from + step;
    while (i >= 0 && i < int(m_rows.size()) && m_rows[i].deleted)
        i += step;
    return i;
}

int Recordset::RecordCount() const
{
    checkOpen();
    return m_live;
}

bool Recordset::IsEOF() const
{
    checkOpen();
    return RecordCount() == 0 || m_pos >= int(m_rows.size());
}

bool Recordset::IsBOF() const
{
    checkOpen();
    return RecordCount() == 0 || m_pos < 0;
}

const Recordset::Row& Recordset::currentRow() const
{
    checkOpen();
    // Both ends, an empty set and a deleted current row all raise errors, so callers get a live
    // row or an exception.
    if (m_pos < 0 || m_pos >= int(m_rows.size()) || RecordCount() == 0)
        throw JetError(errNoCurrentRecord);
    if (m_rows[m_pos].deleted)
        throw JetError(errRecordDeleted);
    return m_rows[m_pos];
}

void Recordset::MoveFirst()
{
    checkOpen();
    if (RecordCount() == 0)
        throw JetError(errNoCurrentRecord);
    // Moving drops any pending AddNew or Edit buffer without writing it.
    CancelUpdate();
    m_pos = nextLive(-1, 1);
}

void Recordset::MoveLast()
{
    checkOpen();
    if (RecordCount() == 0)
        throw JetError(errNoCurrentRecord);
    CancelUpdate();
    // Starting at the size makes nextLive land on the last live row.
    m_pos = nextLive(int(m_rows.size()), -1);
}

void Recordset::MoveNext()
{
    if (IsEOF())
        throw JetError(errNoCurrentRecord);
    CancelUpdate();
    m_pos = nextLive(m_pos, 1);
}

void Recordset::MovePrevious()
{
    if (IsBOF())
        throw JetError(errNoCurrentRecord);
    CancelUpdate();
    m_pos = nextLive(m_pos, -1);
}

void Recordset::Move(int rows)
{
    checkOpen();
    if (rows == 0)
        return;
    if (IsEOF() && rows > 0)
        throw JetError(errNoCurrentRecord);
    if (IsBOF() && rows < 0)
        throw JetError(errNoCurrentRecord);
    CancelUpdate();
    const int step = rows > 0 ? 1 : -1;
    // Counts live rows only and stops at the first end reached. Example: three live rows at
    // position 1, Move(5) stops at 3, which is EOF.
    for (int k = 0; k < std::abs(rows); ++k) {
        m_pos = nextLive(m_pos, step);
        if (m_pos < 0 || m_pos >= int(m_rows.size()))
            break;
    }
    m_pos = qBound(-1, m_pos, int(m_rows.size()));
}

int Recordset::AbsolutePosition() const
{
    checkOpen();
    if (m_pos < 0 || m_pos >= int(m_rows.size()) || m_rows[m_pos].deleted)
        return -1;
    if (m_live == int(m_rows.size()))
        return m_pos; // nothing deleted: positions are indexes
    // Counts the live rows before m_pos. Example: rows 0 to 3 with row 1 deleted and m_pos 3 give
    // position 2.
    int n = 0;
    for (int i = 0; i < m_pos; ++i)
        n += m_rows[i].deleted ? 0 : 1;
    return n;
}

void Recordset::setAbsolutePosition(int position)
{
    checkOpen();
    // Positions are 0-based among live rows.
    if (position < 0 || position >= RecordCount())
        throw JetError(errInvalidArgument);
    CancelUpdate();
    if (m_live == int(m_rows.size())) {
        m_pos = position;
        return;
    }
    int i = nextLive(-1, 1);
    for (int k = 0; k < position; ++k)
        i = nextLive(i, 1);
    m_pos = i;
}

Recordset::Bookmark Recordset::bookmark() const
{
    // Called for its checks: a bookmark needs a current, undeleted row; the bookmark is that row's
    // index in m_rows.
    currentRow();
    return m_pos;
}

void Recordset::setBookmark(Bookmark b)
{
    checkOpen();
    if (b < 0 || b >= int(m_rows.size()))
        throw JetError(3159, QStringLiteral("Not a valid bookmark."), true);
    if (m_rows[b].deleted)
        throw JetError(errRecordDeleted);
    CancelUpdate();
    m_pos = b;
}

const QList<Variant>& Recordset::Values() const
{
    checkOpen();
    // While editing, values come from the buffer, so unsaved assignments show.
    if (m_editMode != dbEditNone)
        return m_buffer;
    return currentRow().values;
}

Variant Recordset::fieldValue(int index) const
{
    if (m_editMode != dbEditNone)
        return m_buffer.at(index);
    return currentRow().values.at(index);
}

void Recordset::setFieldValue(int index, const Variant& v)
{
    checkOpen();
    if (m_editMode == dbEditNone)
        throw JetError(errUpdateWithoutEdit);
    if (m_sourceNames.at(index).isEmpty())
        throw JetError(3164, QStringLiteral("Field cannot be updated."), true);
    // codec::forField converts the value to the field's definition; the touched flag decides which
    // columns Update writes.
    m_buffer[index] = codec::forField(v, m_defs.at(index));
    m_touched[index] = true;
}

void Recordset::AddNew()
{
    checkUpdatable();
    m_buffer.clear();
    m_buffer.reserve(m_defs.size()); // the last Update took the buffer with it
    for (int i = 0; i < m_defs.size(); ++i)
        m_buffer << Variant::null();
    m_touched = QList<bool>(m_defs.size(), false);
    m_editMode = dbEditAdd;
}

void Recordset::Edit()
{
    checkUpdatable();
    // Edit needs a current row; currentRow throws otherwise.
    m_buffer = currentRow().values;
    m_touched = QList<bool>(m_defs.size(), false);
    m_editMode = dbEditInProgress;
}

void Recordset::CancelUpdate()
{
    m_editMode = dbEditNone;
    m_buffer.clear();
    m_touched.clear();
}

// Reads the row back from its table, so the set shows what was stored (ISO dates,
// -1 for Yes, text of numbers written to text columns).
void Recordset::refreshRow(Row& row)
{
    // Only base-table columns are read back; expression values stay as loaded.
    QStringList cols;
    QList<int> at;
    for (int i = 0; i < m_defs.size(); ++i) {
        if (!m_sourceNames.at(i).isEmpty()) {
            cols << q(m_sourceNames.at(i));
            at << i;
        }
    }
    if (cols.isEmpty())
        return;
    StmtHandle h(*m_db,
        QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?")
            .arg(cols.join(QStringLiteral(", ")), q(m_baseTable)));
    h.bind({ Variant(double(row.rowid)) });
    // If the row is no longer found, the values stay as written.
    if (!h.step())
        return;
    for (int k = 0; k < at.size(); ++k)
        row.values[at[k]] = codec::column(h.get(), k, m_defs.at(at[k]).type);
}

const QString& Recordset::writeSql()
{
    // A loop of AddNew/Update touches the same fields row after row: the last text serves.
    if (m_lastWrite && m_lastWriteMode == m_editMode && m_lastWriteTouched == m_touched)
        return *m_lastWrite;
    // Key is 'a' or 'e' then one digit per field. Example: an Edit touching fields 0 and 2 of
    // three gives "e101".
    QByteArray key(1, m_editMode == dbEditAdd ? 'a' : 'e');
    for (bool t : std::as_const(m_touched))
        key += t ? '1' : '0';
    auto it = m_writeSql.constFind(key);
    if (it == m_writeSql.cend())
        it = m_writeSql.insert(key, writeSqlText());
    m_lastWrite = &*it;
    m_lastWriteMode = m_editMode;
    m_lastWriteTouched = m_touched;
    return *it;
}

QString Recordset::writeSqlText() const
{
    QStringList cols;
    for (int i = 0; i < m_defs.size(); ++i)
        if (m_touched.at(i))
            cols << q(m_sourceNames.at(i));
    QString sql;
    if (m_editMode == dbEditAdd) {
        // An AddNew that sets no field inserts a row of defaults.
        sql = cols.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(q(m_baseTable))
                             : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                   .arg(q(m_baseTable), cols.join(QStringLiteral(", ")),
                                       QStringList(cols.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
    } else {
        // Columns joined by " = ?, " plus the trailing " = ?" give, for A and B: SET "A" = ?, "B"
        // = ? WHERE rowid = ?; Update binds the rowid last.
        sql = QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?")
                  .arg(q(m_baseTable), cols.join(QStringLiteral(" = ?, ")));
    }
    return sql;
}

bool Recordset::settleRow(Row& row)
{
    // The storesAsWritten answer is asked again only when the database's definition version
    // changes.
    if (m_asWrittenVersion != m_db->m_defsVersion) {
        m_asWritten = m_db->storesAsWritten(m_baseTable);
        m_asWrittenVersion = m_db->m_defsVersion;
    }
    // False sends the caller to refreshRow, as does a value for which codec::stored has no stored
    // form.
    if (!m_asWritten)
        return false;
    for (int i = 0; i < m_defs.size(); ++i) {
        if (!m_touched.at(i))
            continue;
        const Variant& written = row.values.at(i);
        const int type = m_defs.at(i).type;
        // Null, and text in a text column, are stored as they are.
        if (written.isNull() || (written.isString() && (type == dbText || type == dbMemo)))
            continue;
        auto v = codec::stored(written, type);
        if (!v)
            return false;
        row.values[i] = std::move(*v);
    }
    return true;
}

// The set shows what was stored (ISO dates, -1 for Yes, text of numbers written to text
// columns): told from the values written on our own tables, read back from others.
void Recordset::Update()
{
    checkOpen();
    if (m_editMode == dbEditNone)
        throw JetError(errUpdateWithoutEdit);
    QList<Variant> values;
    values.reserve(m_defs.size() + 1);
    for (int i = 0; i < m_defs.size(); ++i)
        if (m_touched.at(i))
            values << m_buffer.at(i);
    if (m_editMode == dbEditAdd) {
        {
            // The inner block finishes the statement before the new row is settled or read back;
            // the rowid comes from the connection.
            StmtHandle h(*m_db, writeSql(), errSyntaxInsert);
            h.bind(values);
            while (h.step()) { }
        }
        // The new row is appended at the end without moving to it; a set that was at EOF is kept
        // at EOF by moving m_pos past the new row.
        const bool wasEof = m_pos >= int(m_rows.size());
        Row row;
        row.rowid = sqlite3_last_insert_rowid(m_db->handle());
        row.values = std::move(m_buffer); // the buffer goes with the update
        if (!settleRow(row))
            refreshRow(row);
        m_rows.push_back(std::move(row));
        ++m_live;
        m_lastModified = int(m_rows.size()) - 1;
        if (wasEof)
            m_pos = int(m_rows.size()); // still past the end, as before AddNew
    } else {
        Row& row = m_rows[m_pos];
        // An Edit that touched no field writes nothing, but still counts as the last modified row.
        if (!values.isEmpty()) {
            values << Variant(double(row.rowid));
            StmtHandle h(*m_db, writeSql(), errSyntaxUpdate);
            h.bind(values);
            while (h.step()) { }
            row.values = std::move(m_buffer);
            if (!settleRow(row))
                refreshRow(row);
        }
        m_lastModified = m_pos;
    }
    CancelUpdate();
}

void Recordset::Delete()
{
    checkUpdatable();
    // currentRow is const; the row lives in m_rows, which this method may change.
    Row& row = const_cast<Row&>(currentRow());
    {
        StmtHandle h(*m_db, QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(q(m_baseTable)));
        h.bind({ Variant(double(row.rowid)) });
        while (h.step()) { }
    }
    // The row stays in m_rows, so m_pos still points at it: reading it now raises errRecordDeleted
    // until the caller moves.
    row.deleted = true;
    --m_live;
    CancelUpdate();
}

void Recordset::Requery()
{
    checkOpen();
    const QString base = m_baseTable;
    // Reruns the same SQL and parameters, dropping deletion marks, the edit buffer and the
    // position.
    load();
    if (m_rowidColumn >= 0)
        m_baseTable = base;
}

void Recordset::Close()
{
    m_rows.clear();
    m_live = 0;
    // After this every call that checks openness throws 3420.
    m_open = false;
    m_editMode = dbEditNone;
}

} // namespace jet
