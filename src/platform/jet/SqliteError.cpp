#include "jet/SqliteError.h"

#include "basic/MotivoDelSistema.h"
#include "basic/RuntimeError.h"
#include "jet/JetError.h"

#include <QRegularExpression>
#include <cerrno>
#include <sqlite3.h>

namespace jet
{

namespace
{

// The system's error number behind an I/O failure, 0 when there is none: the one the engine
// kept, or, for a write (the engine keeps none when a commit fails), the last one the system
// set, which is the write's: the engine returns as soon as it fails.
int errorDelSistema(sqlite3* db, int rc, int ultimo)
{
    if ((rc & 0xff) != SQLITE_IOERR)
        return 0;
    if (const int guardado = db ? sqlite3_system_errno(db) : 0; guardado != 0)
        return guardado;
    switch (rc) {
    case SQLITE_IOERR_WRITE:
    case SQLITE_IOERR_FSYNC:
    case SQLITE_IOERR_DIR_FSYNC:
    case SQLITE_IOERR_TRUNCATE:
        return ultimo;
    default:
        return 0;
    }
}

} // namespace

void raiseSqlite(sqlite3* db, int rc, int syntaxError, const QString& path)
{
    const int sistema = errorDelSistema(db, rc, errno);
    const int primary = rc & 0xff;
    const QString msg = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
    const auto archivo
        = [&] { return path.isEmpty() && db ? QString::fromUtf8(sqlite3_db_filename(db, "main")) : path; };
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
        throw JetError(errLocked, QStringList { archivo() });
    // A file that is not a database, or one whose pages or schema are damaged.
    if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT
        || msg.startsWith(QLatin1String("malformed database schema")))
        throw JetError(errUnrecognizedFormat, QStringList { archivo() });
    if (primary == SQLITE_READONLY)
        throw JetError(errReadOnly);
    // A full disk shows as SQLITE_FULL when a page is written, and as an I/O error when the
    // shared-memory file of the journal cannot grow (the first read after opening).
    if (primary == SQLITE_FULL || sistema == ENOSPC || sistema == EDQUOT)
        throw JetError(errDiskFull);
    // Any other failure of the disk or of the system (a file at its size limit, a disk that
    // cannot read or write): the system's reason, in the words the messages use.
    if (sistema != 0) {
        const bool lectura = rc == SQLITE_IOERR_READ || rc == SQLITE_IOERR_SHORT_READ;
        throw JetError(3000,
            (lectura ? QStringLiteral("No se pudo leer la base de datos %1: %2")
                     : QStringLiteral("No se pudo escribir en la base de datos %1: %2"))
                .arg(archivo(), basic::MotivoDelSistema(sistema)),
            true);
    }
    static const QRegularExpression runtime(QStringLiteral("jetrt:(\\d+)"));
    const auto rt = runtime.match(msg);
    if (rt.hasMatch()) {
        const int n = rt.captured(1).toInt();
        throw JetError(n, basic::RuntimeError::standardText(n), true);
    }
    static const QRegularExpression rule(QStringLiteral("jet:(\\d+):([^\\s]*)"));
    const auto m = rule.match(msg);
    if (m.hasMatch())
        throw JetError(m.captured(1).toInt(), QStringList { m.captured(2) });
    if (primary == SQLITE_CONSTRAINT) {
        if (rc == SQLITE_CONSTRAINT_NOTNULL)
            throw JetError(errRequired, QStringList { msg.section(QLatin1Char(':'), 1).trimmed() });
        throw JetError(errDuplicateKey);
    }
    auto after = [&](const QString& prefix) { return msg.mid(prefix.size()).trimmed(); };
    if (msg.startsWith(QLatin1String("no such table:")))
        throw JetError(errNoSuchInputTable,
            QStringList { after(QStringLiteral("no such table:")).section(QLatin1Char('.'), -1) });
    // Jet took an unknown name for a parameter it was not given; the text names the column, so
    // that a column missing from the file can be told from a missing value.
    if (msg.startsWith(QLatin1String("no such column:")))
        throw JetError(errTooFewParameters,
            JetError::standardText(errTooFewParameters).replace(QLatin1Char('|'), QLatin1Char('1'))
                + QStringLiteral(" Unknown field '%1'.").arg(after(QStringLiteral("no such column:"))),
            true);
    // An INSERT naming a column the table does not have (dropped by another tool, say).
    static const QRegularExpression destino(QStringLiteral("^table \\S+ has no column named (\\S+)$"));
    if (const auto d = destino.match(msg); d.hasMatch())
        throw JetError(3127, QStringList { d.captured(1) });
    if (msg.startsWith(QLatin1String("no such function:")))
        throw JetError(errUndefinedFunction, QStringList { after(QStringLiteral("no such function:")) });
    if (msg.contains(QLatin1String("values were supplied")) || msg.contains(QLatin1String("values for")))
        throw JetError(
            3346, QStringLiteral("Number of query values and destination fields are not the same."), true);
    if (msg.contains(QLatin1String("syntax error")) || msg.contains(QLatin1String("incomplete input")))
        throw JetError(syntaxError, QStringList { msg });
    if (msg.startsWith(QLatin1String("misuse of aggregate")) || msg.contains(QLatin1String("aggregate")))
        throw JetError(3122,
            QStringLiteral("You tried to execute a query that does not include the specified expression as "
                           "part of an aggregate function."),
            true);
    throw JetError(3000, QStringLiteral("Reserved error (3000); %1").arg(msg), true);
}

} // namespace jet
