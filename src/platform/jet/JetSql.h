#pragma once

#include "jet/TableDef.h"

#include <QPair>
#include <QString>
#include <QStringList>

namespace jet
{

// A Jet SQL statement read by the translator: its kind, the SQLite text for queries and
// action statements, and the parsed definition for DDL.
// Where a value written to a column stands in an INSERT or UPDATE's SQLite text: the column
// by name, or by its position in the table when the INSERT names no columns.
struct ValueSlot {
    int start = 0;
    int length = 0;
    QString column;
    int position = -1;
};

struct JetStatement {
    enum class Kind {
        Select,
        Insert,
        Update,
        Delete,
        SelectInto,
        CreateTable,
        AddPrimaryKey,
        DropConstraint,
        DropTable,
        AddColumn
    };
    Kind kind = Kind::Select;
    QString sql; // SQLite text (queries and action statements; SELECT of SELECT INTO)
    QString table; // target table of INSERT/UPDATE/DELETE/DDL, SELECT INTO's new table
    // Updatable SELECT: one table in FROM, no DISTINCT/GROUP BY/UNION/aggregates.
    QString baseTable;
    QString baseAlias; // alias or table name to qualify the row id with
    int selectListEnd = -1; // offset in sql where the select list ends (before FROM)
    // Tables of the top-level FROM with the name they go by (alias, or the table's own).
    QList<QPair<QString, QString>> fromTables;
    // INSERT (VALUES, or the select lists of its SELECT) and UPDATE's SET: the values written.
    QList<ValueSlot> valueSlots;
    // An INSERT whose select list has a "*": the values it stands for are in no slot.
    bool valuesBeyondSlots = false;
    // DDL
    TableDef definition; // CREATE TABLE; ADD COLUMN (one field)
    QString constraintName; // ADD/DROP CONSTRAINT
    QStringList columns; // ADD CONSTRAINT ... PRIMARY KEY (columns)

    bool isQuery() const { return kind == Kind::Select; }
    bool isDdl() const { return kind >= Kind::CreateTable; }
};

// Translates Jet SQL as the programs write it into SQLite:
// - DELETE * FROM / DELETE t.* FROM; SELECT TOP n (LIMIT n); SELECT ... INTO t;
//   DISTINCTROW; "double-quoted" and 'single-quoted' strings; #m/d/yyyy# dates (ISO text);
//   [bracketed names]; True/False (-1/0);
// - a & b (Null counts as ""; numbers and dates as their text); Like with * ? # [..] [!..];
//   comparisons without regard to case; "/" as real division, "\" and Mod;
// - functions: Val Mid Left Right Len Trim LTrim RTrim UCase LCase Format Chr Asc Abs Int
//   Fix CStr CDbl CInt CLng CCur CDate Str InStr Space Replace IsNumeric IsDate Year Month
//   Day Date Now DateSerial Round Sgn, IIf, IsNull, Nz; aggregates pass through;
// - DDL with Jet type words (BYTE, SHORT/SMALLINT, INTEGER/LONG = 32 bit, SINGLE, DOUBLE,
//   CURRENCY, DATE/DATETIME, TEXT(n)/VARCHAR(n)/CHAR(n), MEMO, YESNO/BIT), NOT NULL,
//   CONSTRAINT name PRIMARY KEY inline or at the end; ALTER TABLE ADD/DROP CONSTRAINT,
//   ALTER TABLE ADD [COLUMN]; DROP TABLE.
// A statement it cannot read raises JetError with the engine's syntax-error number.
class JetSql
{
public:
    static JetStatement translate(const QString& jetSql);
    // Jet type word (with its size, 0 when none was written) to a field definition.
    static bool typeFromWord(const QString& word, int size, FieldDef& out);
};

} // namespace jet
