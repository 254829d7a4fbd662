// Start of decsetup: reading SysPath, opening the database with its failure messages, the
// statement runner's error policy and the table-existence test.
#include "BaseSetup.h"

#include "setup/ConectarBaseDatos.h"
#include "support/Workspace.h"

#include "jet/JetError.h"
#include "win/ProfileString.h"

#include <QFileInfo>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace setuptest;

namespace
{

// Writes one key under the Options section of QZ000.INI; an ASSERT_TRUE failing inside this void
// helper leaves only the helper, so the calling test carries on.
void EscribirOpcion(const QString& clave, const QString& valor)
{
    ASSERT_TRUE(
        win::WritePrivateProfileString(QStringLiteral("Options"), clave, valor, QStringLiteral("QZ000.INI")));
}

} // namespace

// Traced per case: one trailing slash or none is kept, "//" reads as "/", "///" reads as "//", so
// exactly one slash is dropped when two or more end the value, and a value of blanks reads as
// empty.
TEST(RunSetup, SysPathIsReadWithOneTrailingSlashAtMost)
{
    test::Workspace ws;
    const struct {
        const char* escrito;
        const char* leido;
    } casos[] = {
        { "/datos/qaf/", "/datos/qaf/" },
        { "/datos/qaf//", "/datos/qaf/" },
        { "/datos/qaf///", "/datos/qaf//" },
        { "/datos/qaf", "/datos/qaf" },
        { "   ", "" },
    };
    for (const auto& c : casos) {
        EscribirOpcion(QStringLiteral("SysPath"), QString::fromLatin1(c.escrito));
        EXPECT_EQ(setup::LeerSysPath(), QString::fromLatin1(c.leido)) << c.escrito;
    }
}

TEST(RunSetup, BlankSysPathAsksForTheInstallationAndTouchesNothing)
{
    test::Workspace ws;
    // Dropping the table first means its absence at the end shows RunSetup built nothing after
    // refusing.
    ws.openDb()->DropTable(QStringLiteral("TMPF947GASINV"));
    EscribirOpcion(QStringLiteral("SysPath"), QStringLiteral("   "));

    CajasGrabadas cajas;
    // A nonzero result with exactly one information box is how a blank SysPath is reported.
    EXPECT_NE(setup::RunSetup(), 0);
    ASSERT_EQ(cajas.cajas().size(), 1);
    EXPECT_EQ(cajas.cajas()[0].prompt, QStringLiteral("Debe instalar primero el QAF "));
    EXPECT_EQ(cajas.cajas()[0].title, QStringLiteral("Mensaje"));
    EXPECT_EQ(cajas.cajas()[0].icon(), win::vbInformation);
    EXPECT_FALSE(ws.openDb()->TableExists(QStringLiteral("TMPF947GASINV")));
}

// The expected prompt is the engine's description for the full path (sysPath plus DBName), then a
// newline and " 3024"; the file must still be absent afterwards, so a failed open does not create
// it.
TEST(RunSetup, MissingDatabaseShowsTheEngineTextAndNumberAndCreatesNoFile)
{
    test::Workspace ws;
    EscribirOpcion(QStringLiteral("DBName"), QStringLiteral("NOEXISTE.DB"));

    CajasGrabadas cajas;
    EXPECT_NE(setup::RunSetup(), 0);
    const QString ruta = ws.sysPath() + QStringLiteral("NOEXISTE.DB");
    ASSERT_EQ(cajas.cajas().size(), 1);
    EXPECT_EQ(cajas.cajas()[0].prompt,
        jet::JetError(jet::errFileNotFound, QStringList { ruta }).description() + QStringLiteral("\n 3024"));
    EXPECT_EQ(cajas.cajas()[0].title, QStringLiteral("Error de Conección"));
    EXPECT_EQ(cajas.cajas()[0].buttons, int(win::vbOKOnly));
    EXPECT_FALSE(QFileInfo::exists(ruta));
}

TEST(RunSetup, LockedDatabaseGivesTheLockedMessage)
{
    test::Workspace ws;
    sqlite3* otro = nullptr;
    ASSERT_EQ(sqlite3_open(ws.dbPath().toUtf8().constData(), &otro), SQLITE_OK);
    // BEGIN EXCLUSIVE takes the write lock at once and the transaction is left open, so the file
    // stays locked by otro until it is closed.
    ASSERT_EQ(sqlite3_exec(otro, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; DELETE FROM TMPACTA;",
                  nullptr, nullptr, nullptr),
        SQLITE_OK);

    CajasGrabadas cajas;
    EXPECT_EQ(setup::ConectarBaseDatos(ws.sysPath(), 100), nullptr);
    // Closed before the assertions so that a failing ASSERT cannot leave the lock held for later
    // tests.
    sqlite3_close(otro);
    ASSERT_EQ(cajas.cajas().size(), 1);
    EXPECT_EQ(cajas.cajas()[0].prompt, QStringLiteral(" 3051- Base de datos esta bloqueda"));
    EXPECT_EQ(cajas.cajas()[0].title, QStringLiteral("Error de Conección"));
    EXPECT_EQ(cajas.cajas()[0].buttons, int(win::vbOKOnly));
}

TEST(RunSetup, EjecutarDDLPassesOverWhatARunLeftInPlaceAndShowsTheRest)
{
    BaseSetup b;
    // T1 and its key PK_T1 exist before the cases, so the first two cases hit objects already in
    // place.
    b.s().EjecutarDDL(QStringLiteral("CREATE TABLE T1 (a text(5), CONSTRAINT PK_T1 PRIMARY KEY (a))"));
    const struct {
        const char* sql;
        int mostrado; // 0: passed over
    } casos[] = {
        { "CREATE TABLE T1 (a text(5))", 0 }, // 3010 table exists
        { "ALTER TABLE T1 ADD CONSTRAINT PK_T2 PRIMARY KEY (a)", 0 }, // 3283 key exists
        { "ALTER TABLE T1 DROP Constraint PrimaryKey", 3371 }, // no such constraint
        { "CREATE TABLE T2 (a nonsense(5))", 3292 }, // bad field definition
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sql);
        // Boxes are counted before each statement: a passed-over error adds none, any other adds
        // exactly one.
        const int antes = int(b.cajas().size());
        b.s().EjecutarDDL(QString::fromLatin1(c.sql));
        if (c.mostrado == 0) {
            EXPECT_EQ(b.cajas().size(), antes);
            continue;
        }
        ASSERT_EQ(b.cajas().size(), antes + 1);
        const win::MessageRequest& caja = b.cajas().last();
        EXPECT_TRUE(caja.prompt.startsWith(QStringLiteral("Error Número : %1\n").arg(c.mostrado)))
            << caja.prompt.toStdString();
        EXPECT_EQ(caja.title, QStringLiteral("Error al Ejecutar Sentencia SQL"));
        EXPECT_EQ(caja.icon(), win::vbCritical);
    }
    // Only the two shown failures are counted; the two passed over are not.
    EXPECT_EQ(b.s().fallosMostrados(), 2);
    // The runner goes on: the next statement runs.
    b.s().EjecutarDDL(QStringLiteral("INSERT INTO T1 (a) VALUES (?)"), { QStringLiteral("x") });
    EXPECT_EQ(b.db().Lookup(QStringLiteral("SELECT count(*) FROM T1")).toLong(), 1);
}

// The table is created in lower case, yet only "F947BALANCE" is found, so the argument is matched
// against the upper-cased stored name and a lower-case argument never matches.
TEST(RunSetup, ExisteTablaComparesTheUpperCasedStoredName)
{
    BaseSetup b;
    b.db().Execute(QStringLiteral("CREATE TABLE f947balance (codigo text(6))"));
    EXPECT_TRUE(b.s().ExisteTabla(QStringLiteral("F947BALANCE")));
    EXPECT_FALSE(b.s().ExisteTabla(QStringLiteral("f947balance")));
    EXPECT_FALSE(b.s().ExisteTabla(QStringLiteral("F947VEHIC")));
}
