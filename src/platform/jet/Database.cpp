#include "jet/Database.h"

#include "jet/JetError.h"
#include "jet/Schema.h"
#include "jet/SqlFunctions.h"
#include "jet/SqliteError.h"
#include "jet/StmtHandle.h"
#include "jet/ValueCodec.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QtGlobal>
#include <algorithm>
#include <sqlite3.h>

namespace jet
{

using basic::Variant;

// ---------------------------------------------------------------- StmtHandle

StmtHandle::StmtHandle(Database& db, const QString& sqliteSql, int syntaxError)
    : m_db(db)
    , m_syntaxError(syntaxError)
{
    m_stmt = db.acquire(sqliteSql, syntaxError, m_cached);
}

StmtHandle::~StmtHandle()
{
    m_db.release(m_stmt, m_cached);
}

void StmtHandle::bind(const QList<Variant>& params)
{
    const int wanted = sqlite3_bind_parameter_count(m_stmt);
    if (params.size() < wanted)
        throw JetError(errTooFewParameters, QStringList { QString::number(wanted - params.size()) });
    if (params.size() > wanted)
        throw JetError(errInvalidArgument);
    m_texts.resize(size_t(params.size()));
    for (int i = 0; i < params.size(); ++i)
        codec::bind(m_stmt, i + 1, params.at(i), m_texts[size_t(i)]);
}

bool StmtHandle::step()
{
    if (!m_db.m_deferred.empty() && !sqlite3_stmt_busy(m_stmt))
        m_db.runDeferredBefore(m_stmt);
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    const int ext = sqlite3_extended_errcode(m_db.m_db);
    // A change that waited in vain for another program's write lock: the engine's "currently
    // locked", not the failed opening of 3051.
    if (((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED) && !sqlite3_stmt_readonly(m_stmt))
        throw JetError(errCurrentlyLocked);
    raiseSqlite(m_db.m_db, ext ? ext : rc, m_syntaxError, m_db.m_path);
}

// ---------------------------------------------------------------- open / close

namespace
{

// The wait for another connection's lock. DEC_LOCK_WAIT_MS, when set, bounds it: the test
// programs set it so that a test that meets a lock on purpose does not wait seconds for it.
int EsperaBloqueo(int ms)
{
    bool hay = false;
    const int tope = qEnvironmentVariableIntValue("DEC_LOCK_WAIT_MS", &hay);
    return hay && tope >= 0 ? std::min(ms, tope) : ms;
}

} // namespace

Database::Database(sqlite3* db, const QString& path)
    : m_db(db)
    , m_path(path)
{
}

std::unique_ptr<Database> Database::open(const QString& path, OpenOptions options)
{
    if (!options.create && !QFileInfo::exists(path))
        throw JetError(errFileNotFound, QStringList { path });
    // SQLite would take an empty file for a new database and write one into it: a database
    // that must exist and is empty is damaged, and is left as it is.
    if (!options.create && QFileInfo(path).isFile() && QFileInfo(path).size() == 0)
        throw JetError(errUnrecognizedFormat, QStringList { path });
    sqlite3* raw = nullptr;
    int flags = options.readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    if (options.create && !options.readOnly)
        flags |= SQLITE_OPEN_CREATE;
    const QByteArray file = QFile::encodeName(path);
    const int rc = sqlite3_open_v2(file.constData(), &raw, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const int ext = raw ? sqlite3_extended_errcode(raw) : rc;
        sqlite3_close_v2(raw);
        if ((ext & 0xff) == SQLITE_CANTOPEN)
            throw JetError(errFileNotFound, QStringList { path });
        raiseSqlite(nullptr, ext, errSyntaxInExpression, path);
    }
    sqlite3_extended_result_codes(raw, 1);
    // The triggers in the file bring other tools' writes to the stored forms; this layer
    // writes them so itself (withStoredForms, the codec), and a trigger program run for
    // every row would cost each write for nothing.
    int triggers = 1;
    sqlite3_db_config(raw, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, &triggers);
    sqlite3_busy_timeout(raw, EsperaBloqueo(options.busyTimeoutMs));
    registerSqlFunctions(raw);
    std::unique_ptr<Database> db(new Database(raw, path));
    sqlite3_set_authorizer(raw, &Database::authorize, db.get());
    try {
        // Reading the schema proves it is a database and that no one holds it exclusively.
        db->QueryRaw(QStringLiteral("SELECT count(*) FROM sqlite_master"));
        if (!options.readOnly) {
            const Variant mode = db->QueryRaw(QStringLiteral("PRAGMA journal_mode")).value(0).value(0);
            if (mode.isString() && mode.rawString().compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0)
                db->QueryRaw(QStringLiteral("PRAGMA journal_mode=WAL"));
            const auto have = db->QueryRaw(QStringLiteral(
                "SELECT count(*) FROM sqlite_master WHERE name IN ('__jet_tables','__jet_columns')"));
            if (have.value(0).value(0).rawInt() < 2)
                Schema::ensureMetadata(*db);
        }
    } catch (const JetError& e) {
        // Whatever the opening waited for in vain, reading or writing, the file is held by another.
        if (e.number() == errLocked || e.number() == errCurrentlyLocked)
            throw JetError(errLocked, QStringList { path });
        if (e.number() == errUnrecognizedFormat)
            throw JetError(e.number(), QStringList { path });
        throw;
    }
    return db;
}

Database::~Database()
{
    Close();
}

void Database::Close()
{
    if (!m_db)
        return;
    runDeferred(nullptr);
    clearStatementCache();
    if (m_depth > 0 && !sqlite3_get_autocommit(m_db))
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    m_depth = 0;
    sqlite3_close_v2(m_db);
    m_db = nullptr;
}

// ---------------------------------------------------------------- statements

sqlite3_stmt* Database::acquire(const QString& sqliteSql, int syntaxError, bool& cached)
{
    if (!m_db)
        throw JetError(3420, QStringLiteral("Object invalid or no longer set."), true);
    auto it = m_cache.find(sqliteSql);
    if (it != m_cache.end() && !m_lent.contains(it.value())) {
        cached = true;
        m_lent.insert(it.value());
        return it.value();
    }
    const QByteArray u = sqliteSql.toUtf8();
    sqlite3_stmt* stmt = nullptr;
    const bool keep = it == m_cache.end();
    Effects effects;
    m_preparing = &effects;
    const int rc = sqlite3_prepare_v3(
        m_db, u.constData(), int(u.size()), keep ? SQLITE_PREPARE_PERSISTENT : 0, &stmt, nullptr);
    m_preparing = nullptr;
    if (rc != SQLITE_OK) {
        sqlite3_finalize(stmt);
        raiseSqlite(m_db, sqlite3_extended_errcode(m_db), syntaxError, m_path);
    }
    if (stmt)
        m_effects.insert(stmt, std::move(effects));
    if (keep) {
        if (m_cache.size() > 256)
            clearStatementCache();
        m_cache.insert(sqliteSql, stmt);
        m_lent.insert(stmt);
    }
    cached = keep;
    return stmt;
}

void Database::release(sqlite3_stmt* stmt, bool cached)
{
    if (!stmt)
        return;
    if (cached) {
        m_lent.remove(stmt);
        if (!m_evicted.remove(stmt)) {
            sqlite3_reset(stmt);
            sqlite3_clear_bindings(stmt);
            return;
        }
    }
    m_effects.remove(stmt);
    sqlite3_finalize(stmt);
}

// A statement in use (lent to a StmtHandle) leaves the cache but lives until it is given back.
void Database::clearStatementCache()
{
    for (sqlite3_stmt* s : std::as_const(m_cache)) {
        if (m_lent.contains(s)) {
            m_evicted.insert(s);
            continue;
        }
        m_effects.remove(s);
        sqlite3_finalize(s);
    }
    m_cache.clear();
}

// ---------------------------------------------------------------- deferred reads

// Called by the engine for each thing a statement being prepared would do; everything is
// allowed, and what reads or changes tables is noted for the deferred reads.
int Database::authorize(void* self, int action, const char* a1, const char*, const char*, const char*)
{
    Effects* e = static_cast<Database*>(self)->m_preparing;
    if (!e)
        return SQLITE_OK; // a statement prepared again after a schema change keeps its effects
    const auto note = [](QStringList& list, const char* table) {
        const QString name = QString::fromUtf8(table ? table : "");
        if (!list.contains(name, Qt::CaseInsensitive))
            list << name;
    };
    switch (action) {
    case SQLITE_READ:
        note(e->reads, a1);
        break;
    case SQLITE_INSERT:
    case SQLITE_UPDATE:
    case SQLITE_DELETE:
        note(e->writes, a1);
        break;
    case SQLITE_TRANSACTION:
    case SQLITE_SAVEPOINT:
        if (a1 && qstricmp(a1, "ROLLBACK") == 0)
            e->changesAll = true;
        break;
    case SQLITE_SELECT:
    case SQLITE_FUNCTION:
    case SQLITE_PRAGMA:
    case SQLITE_RECURSIVE:
        break;
    default: // schema changes, attaching
        e->changesAll = true;
        break;
    }
    return SQLITE_OK;
}

QStringList Database::TablesRead(const QString& jetSql)
{
    const JetStatement& st = translatedSelect(jetSql);
    StmtHandle h(*this, st.sql);
    return m_effects.value(h.get()).reads;
}

void Database::DeferRead(const void* owner, const QStringList& tables, std::function<void()> read)
{
    CancelDeferredRead(owner);
    m_deferred.push_back({ owner, tables, std::move(read) });
}

void Database::CancelDeferredRead(const void* owner)
{
    std::erase_if(m_deferred, [owner](const Deferred& d) { return d.owner == owner; });
}

void Database::runDeferredBefore(sqlite3_stmt* stmt)
{
    const auto it = m_effects.constFind(stmt);
    if (it == m_effects.cend()) {
        if (!sqlite3_stmt_readonly(stmt))
            runDeferred(nullptr); // effects unknown: whatever it changes is read first
        return;
    }
    // A copy: the reads prepare statements of their own, which moves the table of effects.
    const QStringList writes = it->writes;
    if (it->changesAll)
        runDeferred(nullptr);
    else if (!writes.isEmpty())
        runDeferred(&writes);
}

void Database::runDeferred(const QStringList* writes)
{
    const auto touched = [writes](const Deferred& d) {
        if (!writes)
            return true;
        for (const QString& t : d.tables)
            if (writes->contains(t, Qt::CaseInsensitive))
                return true;
        return false;
    };
    // Each read is taken off the list before it runs; running one may defer or cancel others.
    for (auto it = std::find_if(m_deferred.begin(), m_deferred.end(), touched); it != m_deferred.end();
         it = std::find_if(m_deferred.begin(), m_deferred.end(), touched)) {
        const std::function<void()> read = std::move(it->read);
        m_deferred.erase(it);
        read();
    }
}

const JetStatement& Database::translated(const QString& jetSql)
{
    auto it = m_translations.find(jetSql);
    if (it == m_translations.end()) {
        if (m_translations.size() > 1024)
            m_translations.clear();
        it = m_translations.insert(jetSql, std::make_shared<JetStatement>(JetSql::translate(jetSql)));
    }
    return *it.value();
}

const JetStatement& Database::translatedSelect(const QString& jetSql)
{
    static const QRegularExpression bareName(QStringLiteral("^\\s*(\\[[^\\]]+\\]|[\\w$]+)\\s*$"));
    const JetStatement& st = translated(
        bareName.match(jetSql).hasMatch() ? QStringLiteral("SELECT * FROM ") + jetSql.trimmed() : jetSql);
    if (st.kind != JetStatement::Kind::Select)
        throw JetError(errInvalidSql);
    return st;
}

QString Database::Translate(const QString& jetSql)
{
    return JetSql::translate(jetSql).sql;
}

void Database::checkDefCache()
{
    qint64 version = 0;
    {
        StmtHandle h(*this, QStringLiteral("PRAGMA schema_version"));
        if (h.step())
            version = sqlite3_column_int64(h.get(), 0);
    }
    if (version != m_defsVersion) {
        m_defs.clear();
        m_physicalNames.clear();
        m_asWritten.clear();
        m_storedSql.clear();
        m_defsVersion = version;
    }
}

const TableDef* Database::cachedDef(const QString& table)
{
    const QString key = table.toLower();
    auto it = m_defs.find(key);
    if (it == m_defs.end()) {
        TableDef def;
        if (!Schema::read(*this, table, def))
            return nullptr;
        it = m_defs.insert(key, def);
    }
    return &it.value();
}

const FieldDef* Database::SourceDefs::origin(sqlite3_stmt* stmt, int column)
{
    const char* table = sqlite3_column_table_name(stmt, column);
    const char* field = sqlite3_column_origin_name(stmt, column);
    if (!table || !field)
        return nullptr;
    // A definition found stays where it is until another table is looked up.
    if (!m_def || m_table != table) {
        m_table = table;
        m_def = m_db.cachedDef(QString::fromUtf8(table));
    }
    const int at = m_def ? m_def->indexOf(QString::fromUtf8(field), column) : -1;
    return at >= 0 ? &m_def->fields.at(at) : nullptr;
}

QString Database::cachedPhysicalName(const QString& table)
{
    const QString key = table.toLower();
    auto it = m_physicalNames.constFind(key);
    if (it == m_physicalNames.cend())
        it = m_physicalNames.insert(key, Schema::physicalName(*this, table));
    return *it;
}

bool Database::storesAsWritten(const QString& physicalTable)
{
    const QString key = physicalTable.toLower();
    auto it = m_asWritten.constFind(key);
    if (it != m_asWritten.cend())
        return *it;
    bool ok = false;
    if (const TableDef* def = cachedDef(physicalTable)) {
        ok = true;
        int keys = 0;
        bool integerKey = false;
        const auto columns = QueryRaw(
            QStringLiteral("SELECT name, type, dflt_value, pk, hidden FROM pragma_table_xinfo(?)"), { def->name });
        for (const auto& c : columns) {
            const int at = def->indexOf(c.at(0).rawString());
            const QString declared = c.at(1).isNull() ? QString() : c.at(1).rawString().toUpper();
            const int type = at >= 0 ? def->fields.at(at).type : 0;
            const QString expected = (type == dbByte || type == dbInteger || type == dbLong || type == dbBoolean)
                ? QStringLiteral("INTEGER")
                : (type == dbSingle || type == dbDouble || type == dbCurrency) ? QStringLiteral("REAL")
                                                                               : QStringLiteral("TEXT");
            ok = ok && at >= 0 && declared == expected && c.at(2).isNull() && c.at(4).rawInt() == 0;
            if (c.at(3).rawInt() > 0) {
                ++keys;
                integerKey = declared == QLatin1String("INTEGER");
            }
        }
        ok = ok && !(keys == 1 && integerKey);
        const auto triggers = QueryRaw(
            QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'trigger' AND tbl_name = ? COLLATE NOCASE"),
            { def->name });
        for (const auto& t : triggers) {
            const QString name = t.at(0).rawString();
            ok = ok
                && (name.compare(QLatin1String("__jet_i_") + def->name, Qt::CaseInsensitive) == 0
                    || name.compare(QLatin1String("__jet_u_") + def->name, Qt::CaseInsensitive) == 0);
        }
    }
    m_asWritten.insert(key, ok);
    return ok;
}

void Database::Execute(const QString& jetSql, int options)
{
    Execute(jetSql, {}, options);
}

void Database::Execute(const QString& jetSql, const QList<Variant>& params, int options)
{
    m_recordsAffected = 0;
    const JetStatement& st = translated(jetSql);
    if (st.isDdl()) {
        runDdl(st);
        return;
    }
    switch (st.kind) {
    case JetStatement::Kind::Select:
        throw JetError(3065, QStringLiteral("Cannot execute a select query."), true);
    case JetStatement::Kind::SelectInto:
        runSelectInto(st, params);
        return;
    default:
        runAction(st, params, options);
    }
}

// The rules of a date column take only the stored form of a date (Schema), so every value an
// INSERT or UPDATE writes to one goes through jet_todate: the forms the program accepts (a
// Date, dd/mm/yyyy or ISO text, a serial number) are stored as ISO text, and anything else
// reaches the rule as it is and is refused with 3464. A copy from a date column passes through
// at the cost of a look at its text. Every value written to a Yes/No column goes through
// jet_toyesno, which stores a number as -1 or 0. The connection runs no triggers, so these are
// what brings the program's own writes to the stored forms. Made once per statement and
// schema version.
QString Database::withStoredForms(const JetStatement& st)
{
    if (st.valueSlots.isEmpty())
        return st.sql;
    checkDefCache();
    const auto known = m_storedSql.constFind(st.sql);
    if (known != m_storedSql.cend())
        return *known;
    QString sql = st.sql;
    if (const TableDef* def = cachedDef(st.table)) {
        // From the last slot back, so that the earlier ones keep their places.
        for (qsizetype i = st.valueSlots.size() - 1; i >= 0; --i) {
            const ValueSlot& v = st.valueSlots.at(i);
            const int at = v.column.isEmpty() ? v.position : def->indexOf(v.column);
            if (at < 0 || at >= def->fields.size())
                continue;
            const int type = def->fields.at(at).type;
            if (type == dbDate || type == dbBoolean)
                sql.replace(v.start, v.length, StoredValueSql(type, sql.mid(v.start, v.length)));
        }
    }
    if (m_storedSql.size() > 1024)
        m_storedSql.clear();
    m_storedSql.insert(st.sql, sql);
    return sql;
}

QString Database::StoredValueSql(int jetType, const QString& valueSql)
{
    if (jetType == dbDate)
        return QStringLiteral("jet_todate(") + valueSql + QLatin1Char(')');
    if (jetType == dbBoolean)
        return QStringLiteral("jet_toyesno(") + valueSql + QLatin1Char(')');
    return valueSql;
}

// The values of a copy's "*" reach no slot: the rows it wrote are brought to the stored forms
// by one UPDATE of the table, in the statement's own transaction. The statement's count of
// rows stays what it was.
void Database::bringToStoredForms(const QString& table)
{
    checkDefCache();
    if (const TableDef* def = cachedDef(table)) {
        const QString sql = Schema::storedFormSql(*def);
        const int affected = m_recordsAffected;
        if (!sql.isEmpty())
            ExecuteRaw(sql);
        m_recordsAffected = affected;
    }
}

void Database::runAction(const JetStatement& st, const QList<Variant>& params, int options)
{
    if (st.valuesBeyondSlots) {
        BeginTrans();
        try {
            runStatement(st, params, options);
            bringToStoredForms(st.table);
            CommitTrans();
        } catch (...) {
            Rollback();
            throw;
        }
        return;
    }
    runStatement(st, params, options);
}

void Database::runStatement(const JetStatement& st, const QList<Variant>& params, int options)
{
    QString sql = withStoredForms(st);
    // Jet skipped the rows that broke a rule and kept the others: SQLite's OR IGNORE does
    // the same for keys and for the rule constraints of our tables.
    const bool skipBadRows = (options & dbInconsistent) && !(options & dbFailOnError);
    if (skipBadRows && st.kind == JetStatement::Kind::Insert)
        sql = QStringLiteral("INSERT OR IGNORE") + sql.mid(6);
    else if (skipBadRows && st.kind == JetStatement::Kind::Update)
        sql = QStringLiteral("UPDATE OR IGNORE") + sql.mid(6);
    const int syntax = st.kind == JetStatement::Kind::Insert ? errSyntaxInsert
        : st.kind == JetStatement::Kind::Update              ? errSyntaxUpdate
                                                             : errSyntaxInExpression;
    StmtHandle h(*this, sql, syntax);
    h.bind(params);
    while (h.step()) { }
    m_recordsAffected = sqlite3_changes(m_db);
}

void Database::runDdl(const JetStatement& st)
{
    switch (st.kind) {
    case JetStatement::Kind::CreateTable:
        CreateTable(st.definition);
        break;
    case JetStatement::Kind::DropTable:
        DropTable(st.table);
        break;
    case JetStatement::Kind::AddPrimaryKey:
        AddPrimaryKey(st.table, st.constraintName, st.columns);
        break;
    case JetStatement::Kind::DropConstraint:
        DropConstraint(st.table, st.constraintName);
        break;
    case JetStatement::Kind::AddColumn: {
        TableDef def;
        if (!Schema::read(*this, st.table, def))
            throw JetError(errNoTableOrConstraint);
        const FieldDef& f = st.definition.fields.at(0);
        if (def.indexOf(f.name) >= 0)
            throw JetError(errFieldExists, QStringList { f.name, def.name });
        TableDef next = def;
        next.fields << f;
        Schema::rebuild(*this, def, next);
        break;
    }
    default:
        break;
    }
}

// SELECT ... INTO t: a new table with the columns of the query, each keeping the Jet type
// and size of the column it comes from (expressions become Double or Text(255)).
void Database::runSelectInto(const JetStatement& st, const QList<Variant>& params)
{
    if (!Schema::physicalName(*this, st.table).isEmpty())
        throw JetError(errTableExists, QStringList { st.table });
    TableDef def;
    def.name = st.table;
    checkDefCache();
    {
        StmtHandle h(*this, st.sql);
        h.bind(params);
        const bool haveRow = h.step();
        const int n = sqlite3_column_count(h.get());
        SourceDefs fuente(*this);
        for (int i = 0; i < n; ++i) {
            FieldDef f;
            f.name = QString::fromUtf8(sqlite3_column_name(h.get(), i));
            f.allowZeroLength = true;
            if (const FieldDef* o = fuente.origin(h.get(), i)) {
                f.type = o->type;
                f.size = o->size;
            } else if (haveRow
                && (sqlite3_column_type(h.get(), i) == SQLITE_INTEGER
                    || sqlite3_column_type(h.get(), i) == SQLITE_FLOAT)) {
                f.type = dbDouble;
                f.size = 0;
            }
            def.fields << f;
        }
    }
    BeginTrans();
    try {
        CreateTable(def);
        QStringList cols;
        for (const FieldDef& f : def.fields)
            cols << QStringLiteral("\"%1\"").arg(
                QString(f.name).replace(QLatin1Char('"'), QLatin1String("\"\"")));
        StmtHandle h(*this,
            QStringLiteral("INSERT INTO \"%1\" (%2) %3")
                .arg(def.name, cols.join(QStringLiteral(", ")), st.sql));
        h.bind(params);
        while (h.step()) { }
        m_recordsAffected = sqlite3_changes(m_db);
        // Dates and Yes/No values come as their source stored them, which need not be the form
        // (a table of another tool).
        bringToStoredForms(def.name);
        CommitTrans();
    } catch (...) {
        Rollback();
        throw;
    }
}

std::unique_ptr<Recordset> Database::OpenRecordset(
    const QString& jetSql, int type, const QList<Variant>& params)
{
    std::unique_ptr<Recordset> rs(new Recordset(*this, type));
    const JetStatement& st = translatedSelect(jetSql);
    rs->m_params = params;
    rs->m_sql = st.sql;
    rs->m_fromTables = st.fromTables;
    const bool wantUpdates = type == dbOpenDynaset || type == dbOpenTable;
    if (wantUpdates && !st.baseTable.isEmpty() && st.selectListEnd >= 0) {
        const QString alias = QString(st.baseAlias).replace(QLatin1Char('"'), QLatin1String("\"\""));
        rs->m_sql = st.sql.left(st.selectListEnd)
            + QStringLiteral(", \"%1\".rowid AS __jet_rowid ").arg(alias) + st.sql.mid(st.selectListEnd);
        checkDefCache();
        rs->m_baseTable = cachedPhysicalName(st.baseTable);
        rs->load(true);
    } else {
        rs->load();
    }
    return rs;
}

Variant Database::Lookup(const QString& jetSql, const QList<Variant>& params)
{
    auto rs = OpenRecordset(jetSql, dbOpenSnapshot, params);
    if (rs->IsEOF() || rs->FieldCount() == 0)
        return Variant::null();
    return rs->Fields(0).Value();
}

// ---------------------------------------------------------------- transactions

void Database::BeginTrans()
{
    if (m_depth > 0 && sqlite3_get_autocommit(m_db))
        m_depth = 0; // SQLite ended the transaction itself (after a fatal error)
    if (m_depth == 0)
        restoreSync();
    if (m_depth == 0)
        beginImmediate();
    else
        ExecuteRaw(QStringLiteral("SAVEPOINT jet_sp%1").arg(m_depth));
    ++m_depth;
}

// BEGIN IMMEDIATE takes the write lock; SQLite counts it among the statements that write
// nothing, so its wait in vain is made the lock error of a change here.
void Database::beginImmediate()
{
    try {
        ExecuteRaw(QStringLiteral("BEGIN IMMEDIATE"));
    } catch (const JetError& e) {
        if (e.number() == errLocked)
            throw JetError(errCurrentlyLocked);
        throw;
    }
}

void Database::CommitTrans()
{
    if (m_depth == 0)
        throw JetError(3034,
            QStringLiteral(
                "You tried to commit or rollback a transaction without first beginning a transaction."),
            true);
    if (m_depth == 1)
        ExecuteRaw(QStringLiteral("COMMIT"));
    else
        ExecuteRaw(QStringLiteral("RELEASE jet_sp%1").arg(m_depth - 1));
    --m_depth;
    if (m_depth == 0)
        restoreSync();
}

void Database::BeginRebuildableTrans()
{
    if (m_depth > 0 && !sqlite3_get_autocommit(m_db)) {
        BeginTrans();
        return;
    }
    restoreSync();
    const int antes = Synchronous();
    setSynchronous(1); // NORMAL
    try {
        BeginTrans();
    } catch (...) {
        setSynchronous(antes);
        throw;
    }
    m_syncToRestore = antes;
}

// The level only changes outside a transaction; one still open (a failed commit) keeps the
// level put aside for the next BeginTrans.
void Database::restoreSync()
{
    if (m_syncToRestore < 0 || !sqlite3_get_autocommit(m_db))
        return;
    try {
        setSynchronous(m_syncToRestore);
        m_syncToRestore = -1;
    } catch (const JetError&) {
        // Tried again at the next BeginTrans; the transaction's own outcome stands.
    }
}

// SQLite reads and sets this level while it prepares the pragma, so a prepared statement
// kept in the cache would answer and set the level of its first run: these are prepared anew.
int Database::Synchronous()
{
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(m_db, "PRAGMA synchronous", -1, &s, nullptr) != SQLITE_OK) {
        sqlite3_finalize(s);
        raiseSqlite(m_db, sqlite3_extended_errcode(m_db), errSyntaxInExpression, m_path);
    }
    const int level = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : -1;
    sqlite3_finalize(s);
    return level;
}

void Database::setSynchronous(int level)
{
    const QByteArray sql = "PRAGMA synchronous = " + QByteArray::number(level);
    if (sqlite3_exec(m_db, sql.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        raiseSqlite(m_db, sqlite3_extended_errcode(m_db), errSyntaxInExpression, m_path);
}

void Database::Rollback()
{
    if (m_depth == 0)
        throw JetError(3034,
            QStringLiteral(
                "You tried to commit or rollback a transaction without first beginning a transaction."),
            true);
    --m_depth;
    clearStatementCache();
    if (sqlite3_get_autocommit(m_db)) {
        m_depth = 0;
        restoreSync();
        return;
    }
    if (m_depth == 0) {
        ExecuteRaw(QStringLiteral("ROLLBACK"));
        restoreSync();
    } else {
        ExecuteRaw(QStringLiteral("ROLLBACK TO jet_sp%1").arg(m_depth));
        ExecuteRaw(QStringLiteral("RELEASE jet_sp%1").arg(m_depth));
    }
}

// ---------------------------------------------------------------- schema

QStringList Database::TableNames()
{
    return Schema::tableNames(*this);
}

bool Database::TableExists(const QString& name)
{
    checkDefCache();
    return !cachedPhysicalName(name).isEmpty();
}

TableDef Database::GetTableDef(const QString& name)
{
    checkDefCache();
    const TableDef* def = cachedDef(name);
    if (!def)
        throw JetError(errItemNotFound);
    return *def;
}

void Database::RegisterRowFunction(const char* name, RowFunction fn)
{
    if (m_rowFunctions.contains(QByteArray(name)))
        return;
    registerRowFunction(m_db, name, std::move(fn));
    m_rowFunctions.insert(QByteArray(name));
}

QList<TableDef> Database::TableDefs()
{
    QList<TableDef> all;
    for (const QString& n : TableNames())
        all << GetTableDef(n);
    return all;
}

void Database::CreateTable(const TableDef& def)
{
    Schema::create(*this, def);
}

void Database::DropTable(const QString& name)
{
    Schema::drop(*this, name);
}

void Database::AddPrimaryKey(const QString& table, const QString& name, const QStringList& columns)
{
    TableDef def;
    if (!Schema::read(*this, table, def))
        throw JetError(errNoTableOrConstraint);
    if (def.hasPrimaryKey())
        throw JetError(errPrimaryKeyExists);
    TableDef next = def;
    for (const QString& c : columns) {
        const int i = def.indexOf(c);
        if (i < 0)
            throw JetError(3070, QStringList { c });
        next.primaryKey << def.fields.at(i).name;
    }
    next.primaryKeyName = name;
    Schema::rebuild(*this, def, next);
}

void Database::DropConstraint(const QString& table, const QString& name)
{
    TableDef def;
    if (!Schema::read(*this, table, def) || !def.hasPrimaryKey()
        || def.primaryKeyName.compare(name, Qt::CaseInsensitive) != 0)
        throw JetError(errNoTableOrConstraint);
    TableDef next = def;
    next.primaryKey.clear();
    next.primaryKeyName.clear();
    Schema::rebuild(*this, def, next);
}

void Database::SetFieldRules(const QString& table, const QList<FieldRuleChange>& changes)
{
    TableDef def;
    if (!Schema::read(*this, table, def))
        throw JetError(errItemNotFound);
    TableDef next = def;
    for (const FieldRuleChange& c : changes) {
        const int i = def.indexOf(c.field);
        if (i < 0)
            throw JetError(errItemNotFound);
        FieldDef& f = next.fields[i];
        if (c.required)
            f.required = *c.required;
        if (c.allowZeroLength && (f.type == dbText || f.type == dbMemo))
            f.allowZeroLength = *c.allowZeroLength;
    }
    bool same = true;
    for (int i = 0; i < def.fields.size(); ++i)
        same = same && def.fields[i].required == next.fields[i].required
            && def.fields[i].allowZeroLength == next.fields[i].allowZeroLength;
    if (!same)
        Schema::rebuild(*this, def, next);
}

QStringList Database::TablesOfEarlierRules()
{
    return Schema::tablesOfEarlierRules(*this);
}

int Database::RebuildTablesOfEarlierRules()
{
    return Schema::rebuildTablesOfEarlierRules(*this);
}

// ---------------------------------------------------------------- raw SQLite

void Database::ExecuteRaw(const QString& sqliteSql, const QList<Variant>& params)
{
    StmtHandle h(*this, sqliteSql);
    h.bind(params);
    while (h.step()) { }
    m_recordsAffected = sqlite3_changes(m_db);
}

QList<QList<Variant>> Database::QueryRaw(const QString& sqliteSql, const QList<Variant>& params)
{
    StmtHandle h(*this, sqliteSql);
    h.bind(params);
    QList<QList<Variant>> rows;
    const int n = sqlite3_column_count(h.get());
    while (h.step()) {
        QList<Variant> row;
        row.reserve(n);
        for (int i = 0; i < n; ++i)
            row << codec::column(h.get(), i, -1);
        rows << row;
    }
    return rows;
}

long long Database::TotalChanges() const
{
    return m_db ? sqlite3_total_changes64(m_db) : 0;
}

} // namespace jet
