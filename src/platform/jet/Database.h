#pragma once

#include "basic/Variant.h"
#include "jet/JetSql.h"
#include "jet/JetTypes.h"
#include "jet/Recordset.h"
#include "jet/SqlFunctions.h"
#include "jet/TableDef.h"

#include <QHash>
#include <QSet>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace jet
{

struct OpenOptions {
    bool create = false; // make the file when missing (else a missing file is 3024)
    bool readOnly = false;
    // A lock not obtained within it is 3051 when opening, 3218 for a change (or BeginTrans).
    int busyTimeoutMs = 5000;
};

// The one owner of a SQLite connection, with the behaviour the programs expect of the Jet
// engine through DAO:
// - Jet SQL runs as written: every statement goes through the translator (JetSql.h);
//   DDL (CREATE TABLE with Jet type words, ALTER TABLE ADD/DROP CONSTRAINT, DROP TABLE)
//   keeps the Jet type, size, Required and AllowZeroLength of each column in the
//   metadata table __jet_columns.
// - Field rules are enforced by the table itself (CHECK constraints named after the Jet
//   error number, generated from the metadata), so plain INSERT/UPDATE, INSERT ... SELECT
//   and record-set updates all refuse a bad row with the engine's number.
// - Text compares and keys without regard to case: every column is COLLATE NOCASE and
//   the translator writes comparisons with that collation (ASCII letters only, as SQLite's
//   NOCASE; Like folds every letter).
// - Dates are stored as ISO text ("YYYY-MM-DD" or "YYYY-MM-DD HH:MM:SS", a day at midnight as
//   the day alone) and Yes/No values as -1/0. This layer writes every value in that form
//   (Execute's INSERT and UPDATE, INSERT ... SELECT and SELECT ... INTO copies, record sets),
//   so its connection runs no triggers (a TEMP trigger still runs): the triggers in the file
//   bring other tools' writes to the same forms. A trigger another tool adds to the file does
//   not run for this connection's writes either. Rules and triggers call no function of the
//   program, so any SQLite tool can check and write the file.
// - Values from outside go in as bound parameters (?), never as SQL text.
// Errors are thrown as JetError.
class Database
{
public:
    // Opens a database file shared, in WAL mode, with a busy timeout.
    // 3024 when the file is missing (and !options.create), 3051 when it is locked past the
    // timeout, 3343 when it is not a database, 3026 when the disk is full.
    static std::unique_ptr<Database> open(const QString& path, OpenOptions options = {});
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    QString Name() const { return m_path; }
    void Close();

    // Runs an action or DDL statement. Options as DAO:
    // - dbInconsistent (16) without dbFailOnError: rows that break a field rule or a key are
    //   skipped, the others kept, nothing raised (RecordsAffected tells how many were done).
    // - otherwise a row that breaks a rule fails the whole statement (nothing is changed)
    //   with the engine's number. (DAO without dbFailOnError skipped such rows silently
    //   whatever the options; here only dbInconsistent does, so no failure passes unseen.)
    // A failure of the statement itself (syntax, missing table/field, lock) always raises.
    void Execute(const QString& jetSql, int options = 0);
    void Execute(const QString& jetSql, const QList<basic::Variant>& params, int options = 0);
    // So that Execute(sql, {value}) binds the value instead of taking it for the options.
    void Execute(const QString& jetSql, std::initializer_list<basic::Variant> params, int options = 0)
    {
        Execute(jetSql, QList<basic::Variant>(params), options);
    }
    int RecordsAffected() const { return m_recordsAffected; }
    // Rows inserted, changed or deleted through this connection since it opened: two readings
    // that differ tell that something was written in between.
    long long TotalChanges() const;

    // A bare table name opens the whole table. dbOpenTable and dbOpenDynaset are updatable
    // when the query allows it (see Recordset); dbOpenSnapshot and dbOpenForwardOnly never.
    std::unique_ptr<Recordset> OpenRecordset(
        const QString& jetSql, int type = dbOpenDynaset, const QList<basic::Variant>& params = {});
    // The tables a Jet SELECT (or a bare table name) reads. The statement is prepared, so its
    // errors (syntax, a missing table or field) are thrown here as OpenRecordset throws them.
    QStringList TablesRead(const QString& jetSql);
    // A read put off until its rows are wanted: `read` runs before any statement that changes
    // one of `tables`, rolls back or changes the schema, and before the database closes, so it
    // sees the rows as they are now. The owner that wants them sooner cancels it and reads
    // itself; one owner has one deferred read at a time. `read` must not throw.
    void DeferRead(const void* owner, const QStringList& tables, std::function<void()> read);
    void CancelDeferredRead(const void* owner);

    // First column of the first row, or Null when there is no row (a convenience for counts
    // and look-ups).
    basic::Variant Lookup(const QString& jetSql, const QList<basic::Variant>& params = {});

    // Transactions nest: the outermost BeginTrans takes the write lock (BEGIN IMMEDIATE),
    // inner levels are savepoints. Prefer the RAII guard jet::Transaction.
    void BeginTrans();
    // An outermost transaction for work the program rebuilds anyway (working copies): its
    // commit does not wait for the disk (synchronous NORMAL). The database stays whole after a
    // power cut; such a cut may take back this transaction alone. The setting is put back when
    // the transaction ends, or at the next BeginTrans if it could not be then. Inside a
    // transaction it is a plain BeginTrans.
    void BeginRebuildableTrans();
    void CommitTrans();
    void Rollback();
    int TransactionDepth() const { return m_depth; }
    // The connection's synchronous level now (0 OFF, 1 NORMAL, 2 FULL, 3 EXTRA).
    int Synchronous();

    // Schema. Table names are matched without regard to case; internal tables are hidden.
    QStringList TableNames(); // in creation order
    bool TableExists(const QString& name);
    TableDef GetTableDef(const QString& name); // 3265 when absent; read once per schema version
    QList<TableDef> TableDefs();
    void CreateTable(const TableDef& def); // 3010 when it exists
    void DropTable(const QString& name); // 3376 when absent
    void AddPrimaryKey(const QString& table, const QString& name, const QStringList& columns);
    void DropConstraint(const QString& table, const QString& name); // 3371 when absent
    // Changes Required/AllowZeroLength. SQLite cannot alter a column, so the table is
    // rebuilt with its rows and column order; when a row breaks a new rule, the change
    // fails with that rule's number and the table is left as it was.
    void SetFieldRules(const QString& table, const QList<FieldRuleChange>& changes);

    // Tables whose rules or triggers are those of an earlier version (they may call one of the
    // program's SQL functions, or refuse a date form the rules now take), and their rebuilding
    // from their definitions in one transaction, all or nothing (the number rebuilt). See Schema.
    QStringList TablesOfEarlierRules();
    int RebuildTablesOfEarlierRules();

    // Raw SQLite, for the few places that need it (no translation, no Jet rules): values are
    // stored as they are bound or written, as no trigger runs on this connection.
    void ExecuteRaw(const QString& sqliteSql, const QList<basic::Variant>& params = {});
    QList<QList<basic::Variant>> QueryRaw(const QString& sqliteSql, const QList<basic::Variant>& params = {});
    // The SQLite expression that gives `valueSql` in the stored form of a column of Jet type
    // `jetType`, as this layer writes every value (a date as ISO text, Yes/No as -1/0; other
    // types as they are): for a raw statement that writes to a table of ours.
    static QString StoredValueSql(int jetType, const QString& valueSql);
    sqlite3* handle() const { return m_db; }

    // Makes a row function (see SqlFunctions.h) callable on this connection; a name already
    // registered here keeps its first function.
    void RegisterRowFunction(const char* name, RowFunction fn);

    // The SQLite text the translator makes of a Jet statement (diagnostics and tests).
    static QString Translate(const QString& jetSql);

private:
    friend class Recordset;
    friend class QueryPager;
    friend class Schema;
    friend class StmtHandle;

    Database(sqlite3* db, const QString& path);
    // Prepared statements are cached by their SQLite text; a statement already lent to a
    // handle (re-entrant use) gets a fresh uncached one.
    sqlite3_stmt* acquire(const QString& sqliteSql, int syntaxError, bool& cached);
    void release(sqlite3_stmt* stmt, bool cached);
    void clearStatementCache();
    const JetStatement& translated(const QString& jetSql);
    // A SELECT or a bare table name (the whole table); 3129 for any other statement.
    const JetStatement& translatedSelect(const QString& jetSql);
    // Table definitions by physical name, valid while the schema version stays the same:
    // checkDefCache() drops them when it changed, once per query that needs them.
    void checkDefCache();
    const TableDef* cachedDef(const QString& table);
    // Where a result's columns come from, column by column: consecutive columns of one table
    // look it up once, and a column is looked for at its own position in it first.
    class SourceDefs
    {
    public:
        explicit SourceDefs(Database& db)
            : m_db(db)
        {
        }
        // The table field result column `column` of `stmt` is read from, or nullptr for an
        // expression; table() is then its table.
        const FieldDef* origin(sqlite3_stmt* stmt, int column);
        const TableDef* table() const { return m_def; }

    private:
        Database& m_db;
        QByteArray m_table;
        const TableDef* m_def = nullptr;
    };
    // The physical name of a table (empty when absent), cached like the definitions.
    QString cachedPhysicalName(const QString& table);
    // True when the table is one of ours as Schema makes it (each column declared after its
    // Jet type, no defaults, no row id alias, no triggers but the date and Yes/No ones), so
    // that what a row stores follows from the values written (codec::stored).
    bool storesAsWritten(const QString& physicalTable);
    QString withStoredForms(const JetStatement& st);
    void bringToStoredForms(const QString& table);
    void runAction(const JetStatement& st, const QList<basic::Variant>& params, int options);
    void runStatement(const JetStatement& st, const QList<basic::Variant>& params, int options);
    void runDdl(const JetStatement& st);
    void runSelectInto(const JetStatement& st, const QList<basic::Variant>& params);
    // What a prepared statement reads and changes, as the engine reported it while preparing.
    struct Effects {
        QStringList reads;
        QStringList writes;
        bool changesAll = false; // a rollback or a schema change
    };
    static int authorize(void* self, int action, const char* a1, const char* a2, const char* db, const char* by);
    void runDeferredBefore(sqlite3_stmt* stmt);
    void runDeferred(const QStringList* writes); // nullptr: every deferred read
    struct Deferred {
        const void* owner;
        QStringList tables;
        std::function<void()> read;
    };

    sqlite3* m_db = nullptr;
    QString m_path;
    int m_recordsAffected = 0;
    int m_depth = 0;
    QHash<QString, sqlite3_stmt*> m_cache;
    QSet<sqlite3_stmt*> m_lent; // cached statements now in a StmtHandle
    QSet<sqlite3_stmt*> m_evicted; // lent ones dropped from the cache, finalized when given back
    QHash<QString, std::shared_ptr<JetStatement>> m_translations;
    QHash<QString, TableDef> m_defs;
    QHash<QString, QString> m_physicalNames;
    QHash<QString, bool> m_asWritten;
    QHash<QString, QString> m_storedSql; // action statements with their date and Yes/No values wrapped
    qint64 m_defsVersion = -1;
    int m_syncToRestore = -1; // the synchronous level a rebuildable transaction put aside
    void restoreSync();
    void setSynchronous(int level);
    void beginImmediate();
    QSet<QByteArray> m_rowFunctions;
    QHash<sqlite3_stmt*, Effects> m_effects;
    Effects* m_preparing = nullptr;
    std::vector<Deferred> m_deferred;
};

} // namespace jet
