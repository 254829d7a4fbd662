#pragma once

#include "basic/Variant.h"
#include "jet/Field.h"
#include "jet/JetTypes.h"
#include "jet/TableDef.h"

#include <QHash>
#include <QList>
#include <QString>
#include <memory>
#include <vector>

namespace jet
{

class Database;

// A record set as DAO gave it: fields by position and by name (case-insensitive), moves,
// EOF/BOF, AddNew/Edit/Update/Delete.
//
// The rows are read when the record set is opened, so the set is stable while the caller
// changes the tables it came from (as a DAO snapshot; a dynaset here has the same
// membership, and its own AddNew/Edit/Delete show in it). RecordCount() is therefore the
// full count from the start (DAO guaranteed that only after MoveLast; code that does
// MoveLast first gets the same number). For a grid over a large table use QueryPager,
// which fetches rows by position instead.
//
// Updatable (dynaset or table type): a query over one table without DISTINCT, GROUP BY,
// UNION or aggregates. Updates write through to that table by its row id, so the field
// rules and keys of the table apply (JetError 3022, 3163, 3314, 3315 ... from Update()).
// Other record sets raise 3027 on AddNew/Edit/Delete.
//
// The Database must outlive its record sets.
class Recordset
{
public:
    enum EditMode { dbEditNone = 0, dbEditInProgress = 1, dbEditAdd = 2 };
    using Bookmark = int;

    ~Recordset();
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    int Type() const { return m_type; }
    bool Updatable() const { return !m_baseTable.isEmpty(); }

    int FieldCount() const { return int(m_fields.size()); }
    Field& operator[](int index) { return Fields(index); }
    Field& operator()(const QString& name) { return Fields(name); }
    Field& Fields(int index); // 3265 when out of range
    Field& Fields(const QString& name); // 3265 when absent
    int indexOf(const QString& name) const; // -1 when absent
    // Every field's value at once, as Fields(i).Value() gives each (the edit buffer while
    // AddNew/Edit is in progress); valid until the record set moves or changes.
    const QList<basic::Variant>& Values() const;

    // EOF and BOF as DAO: both true on an empty set. (EOF is a C macro, hence the names.)
    bool IsEOF() const;
    bool IsBOF() const;
    void MoveFirst();
    void MoveLast();
    void MoveNext(); // 3021 when already at EOF
    void MovePrevious(); // 3021 when already at BOF
    void Move(int rows); // relative to the current record; clamps to BOF/EOF like DAO

    int RecordCount() const; // rows of the set, without the ones deleted through it
    // 0-based position of the current record; -1 at BOF/EOF or on an empty set.
    int AbsolutePosition() const;
    void setAbsolutePosition(int position); // 3001 when out of range

    // Bookmarks stay valid for the life of the record set.
    Bookmark bookmark() const; // 3021 without a current record
    void setBookmark(Bookmark b);
    Bookmark LastModified() const { return m_lastModified; }

    void AddNew(); // all fields Null in the buffer
    void Edit(); // 3021 without a current record
    void Update(); // writes the buffer; on failure the buffer is kept and the error thrown
    void CancelUpdate();
    void Delete(); // the current record becomes deleted: move off it before reading
    EditMode editMode() const { return m_editMode; }

    // Runs the query again; the position goes to the first row.
    void Requery();
    void Close();
    bool isOpen() const { return m_open; }

private:
    friend class Database;
    friend class Field;
    struct Row {
        QList<basic::Variant> values;
        qint64 rowid = 0;
        bool deleted = false;
    };

    Recordset(Database& db, int type);
    void load(bool schemaChecked = false);
    const QString& writeSql(); // the INSERT or UPDATE of the fields touched in the buffer
    QString writeSqlText() const;
    bool settleRow(Row& row); // the row's written values (the buffer's) as stored; false: read it back
    const Row& currentRow() const;
    void checkOpen() const;
    void checkUpdatable() const;
    int nextLive(int from, int step) const;
    basic::Variant fieldValue(int index) const;
    void setFieldValue(int index, const basic::Variant& v);
    void refreshRow(Row& row);

    Database* m_db;
    int m_type;
    bool m_open = true;
    QString m_sql; // SQLite text of the query (with the row id column when updatable)
    QList<basic::Variant> m_params;
    QString m_baseTable; // table that updates go to; empty when read-only
    QString m_baseAlias;
    QList<QPair<QString, QString>> m_fromTables; // table and the name it goes by in the query
    int m_rowidColumn = -1;
    QList<FieldDef> m_defs; // one a visible field
    QStringList m_sourceNames; // column of the base table behind each field ("" for expressions)
    std::vector<Field> m_fields;
    std::vector<Row> m_rows;
    int m_pos = -1; // index into m_rows; -1 BOF, m_rows.size() EOF
    int m_live = 0; // rows not deleted
    EditMode m_editMode = dbEditNone;
    QList<basic::Variant> m_buffer;
    QList<bool> m_touched;
    Bookmark m_lastModified = -1;
    QHash<QByteArray, QString> m_writeSql; // by edit mode and touched fields
    const QString* m_lastWrite = nullptr; // the last of them, for the same mode and fields
    EditMode m_lastWriteMode = dbEditNone;
    QList<bool> m_lastWriteTouched;
    bool m_asWritten = false; // Database::storesAsWritten of the base table, for the schema
    qint64 m_asWrittenVersion = -2; // version it was told for
};

} // namespace jet
