/*
 * Tests the settings and database procedures of shared/core with several fixtures. EntornoGuardado
 * saves and restores the current folder, WINDIR, the end handler and the message presenter, and it
 * records exit statuses in finales instead of ending the process. LeerIniTest builds a private
 * WINDIR and writes QZ000.INI keys through clave, and WorkspaceBaseTest reads a full
 * test::Workspace. EjecutarSQLTest uses BaseDePrueba's database and records message boxes.
 * AbrirBaseDatos relies on the globals that LeerIni fills, so tests call LeerIni first.
 */
#include "BaseDePrueba.h"

#include "basic/RuntimeError.h"
#include "jet/Database.h"
#include "jet/Recordset.h"
#include "shared/core/BaseDatos.h"
#include "shared/core/Catalogo.h"
#include "shared/core/Combos.h"
#include "shared/core/Globals.h"
#include "support/Workspace.h"
#include "win/MsgBox.h"
#include "win/ProfileString.h"

#include <QDir>

using namespace shared;

namespace {

// Restores what the settings procedures change in the process: the current folder, WINDIR,
// the end handler and the open database.
class EntornoGuardado : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_cwd = QDir::currentPath();
        m_windir = qgetenv("WINDIR");
        m_hadWindir = qEnvironmentVariableIsSet("WINDIR");
        // Records the status instead of ending the process; TearDown puts back a handler that
        // calls std::exit.
        EstablecerFinPrograma([this](int estado) { finales << estado; });
        // setMessagePresenter returns the previous presenter, kept so TearDown can restore it.
        m_presentador = win::setMessagePresenter(mensajes);
    }
    void TearDown() override
    {
        // Closed first so no test leaves an open database for the next.
        CerrarBaseDatos();
        win::setMessagePresenter(m_presentador);
        EstablecerFinPrograma([](int estado) { std::exit(estado); });
        QDir::setCurrent(m_cwd);
        // If WINDIR was absent it is unset again, not left with an empty value.
        if (m_hadWindir)
            qputenv("WINDIR", m_windir);
        else
            qunsetenv("WINDIR");
    }

    std::shared_ptr<win::RecordingMessagePresenter> mensajes = std::make_shared<win::RecordingMessagePresenter>();
    QList<int> finales;

private:
    std::shared_ptr<win::MessagePresenter> m_presentador;
    QString m_cwd;
    QByteArray m_windir;
    bool m_hadWindir = false;
};

class LeerIniTest : public EntornoGuardado {
protected:
    void SetUp() override
    {
        EntornoGuardado::SetUp();
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkpath("win");
        QDir(dir.path()).mkpath("SYS");
        // WINDIR points at the temporary win folder, so the QZ000.INI that clave writes and
        // LeerIni reads stays in this test's folder.
        qputenv("WINDIR", dir.filePath("win").toLocal8Bit());
    }
    void clave(const QString& k, const QString& v) { win::WritePrivateProfileString("Options", k, v, "QZ000.INI"); }

    QTemporaryDir dir;
};

TEST_F(LeerIniTest, ReadsTrimmedValuesAndJoinsPathsPlainly)
{
    const QString sys = dir.filePath("SYS");
    // Padding on SysPath and DBName is trimmed; DBPath keeps its trailing slash, which gives sys +
    // "/QZ000.DB".
    clave("SysPath", "  " + sys + "  ");
    clave("DBPath", sys + "/");
    clave("DBName", " QZ000.DB ");
    // 300 characters are cut to 254.
    clave("SysUser", QString(300, 'U'));
    LeerIni();
    // No separator is added: a SysPath without its trailing "/" runs the names together.
    EXPECT_EQ(gsSysPath, sys);
    EXPECT_EQ(gsRutaTmp, sys + "TMP/");
    EXPECT_EQ(gsRutaRpt, sys + "RPT");
    EXPECT_EQ(gsBaseDatos, sys + "/QZ000.DB");
    EXPECT_EQ(gsUsuario, QString(254, 'U'));
    // LeerIni also makes SysPath the current folder.
    EXPECT_EQ(QDir::currentPath(), QDir(sys).canonicalPath());
}

TEST_F(LeerIniTest, AMissingFileGivesEmptySettings)
{
    gsUsuario = "ANTES";
    LeerIni();
    EXPECT_EQ(gsSysPath, "");
    EXPECT_EQ(gsBaseDatos, "");
    EXPECT_EQ(gsUsuario, "");
    // With every value empty the report folder is just "RPT", and the user set before is cleared.
    EXPECT_EQ(gsRutaRpt, "RPT");
}

TEST_F(LeerIniTest, ASysPathThatIsNoFolderIsPassedOn)
{
    clave("SysPath", dir.filePath("NOEXISTE/"));
    try {
        LeerIni();
        FAIL() << "no error";
    } catch (const basic::RuntimeError& e) {
        // The error comes after gsSysPath has already been stored.
        EXPECT_EQ(e.number(), 76);
    }
    EXPECT_EQ(gsSysPath, dir.filePath("NOEXISTE/"));
}

TEST_F(LeerIniTest, AFailedOpenShowsTheConnectionErrorAndEndsTheProgram)
{
    clave("SysPath", dir.filePath("SYS") + "/");
    clave("DBPath", dir.filePath("SYS") + "/");
    clave("DBName", "NOHAY.DB");
    LeerIni();
    EXPECT_FALSE(AbrirBaseDatos());
    // The end handler ran once, with status 1, after the one connection message.
    EXPECT_EQ(finales, QList<int>({1}));
    ASSERT_EQ(mensajes->shown.size(), 1);
    const auto& m = mensajes->shown.first();
    EXPECT_EQ(m.title, QString::fromUtf8("Error de Conección"));
    EXPECT_EQ(m.buttons, win::vbOKOnly);
    EXPECT_TRUE(m.prompt.endsWith("\n 3024")) << m.prompt.toStdString();
    EXPECT_FALSE(HayBaseDatos());
    // SystemDB is written before the open is tried.
    EXPECT_EQ(win::GetPrivateProfileString("Options", "SystemDB", "", "QZ000.INI"),
              dir.filePath("SYS") + "/QZ000.MDW");
}

TEST_F(LeerIniTest, ADatabaseHeldExclusivelyIsReportedAsLocked)
{
    const QString sys = dir.filePath("SYS") + "/";
    jet::OpenOptions crear;
    crear.create = true;
    // A second connection in exclusive locking mode keeps its lock once it writes, so
    // AbrirBaseDatos finds the file locked.
    auto otro = jet::Database::open(sys + "QZ000.DB", crear);
    otro->ExecuteRaw("PRAGMA locking_mode=EXCLUSIVE");
    otro->ExecuteRaw("CREATE TABLE bloqueo (x INTEGER)");
    otro->ExecuteRaw("INSERT INTO bloqueo VALUES (1)");
    clave("SysPath", sys);
    clave("DBPath", sys);
    clave("DBName", "QZ000.DB");
    LeerIni();
    EXPECT_FALSE(AbrirBaseDatos());
    ASSERT_EQ(mensajes->shown.size(), 1);
    EXPECT_EQ(mensajes->shown.first().prompt, " 3051- Base esta bloqueda");
    EXPECT_EQ(finales, QList<int>({1}));
}

// The real workspace: QZ000.INI, the database and the host's seed rows.
class WorkspaceBaseTest : public EntornoGuardado {
protected:
    void SetUp() override
    {
        EntornoGuardado::SetUp();
        ws = std::make_unique<test::Workspace>();
        LeerIni();
        ASSERT_TRUE(AbrirBaseDatos());
        gsPeriodo = "2015";
        gsFormulario = "0947";
    }
    void TearDown() override
    {
        // The base TearDown closes the database before the workspace and its files go away.
        EntornoGuardado::TearDown();
        ws.reset();
    }
    std::unique_ptr<test::Workspace> ws;
};

TEST_F(WorkspaceBaseTest, OpensTheWorkspaceDatabase)
{
    EXPECT_EQ(gsSysPath, ws->sysPath());
    EXPECT_EQ(gsBaseDatos, ws->dbPath());
    EXPECT_EQ(gsUsuario, "CONTADOR");
    EXPECT_TRUE(finales.isEmpty());
    EXPECT_TRUE(mensajes->shown.isEmpty());
    EXPECT_EQ(win::GetPrivateProfileString("Options", "SystemDB", "", "QZ000.INI"), ws->sysPath() + "QZ000.MDW");
    // The workspace user CONTADOR and an empty user both give "1"; ADMIN gives "0".
    EXPECT_EQ(TipoUsuario(), "1");
    gsUsuario = "ADMIN";
    EXPECT_EQ(TipoUsuario(), "0");
    gsUsuario = "";
    EXPECT_EQ(TipoUsuario(), "1");
}

TEST_F(WorkspaceBaseTest, TheTaxpayerListFollowsTheUserType)
{
    auto contar = [](const Consulta& c) {
        // Runs the query with its bound parameters and counts the rows, checking that each
        // document number has 11 characters once trimmed.
        auto rs = db().OpenRecordset(c.sql, jet::dbOpenSnapshot, c.parametros);
        int n = 0;
        for (; !rs->IsEOF(); rs->MoveNext()) {
            EXPECT_EQ(rs->Fields("Doc_id_d").Value().text().trimmed().size(), 11);
            ++n;
        }
        return n;
    };
    const int propios = contar(ConsultaContribuyentes(gsFormulario));
    gsUsuario = "ADMIN";
    const int todos = contar(ConsultaContribuyentes(gsFormulario));
    EXPECT_GT(propios, 0);
    EXPECT_GT(todos, propios);
    // A name with a quote and an OR clause finds no taxpayer, so the user is compared as a value.
    gsUsuario = "x' OR tipo='0";
    EXPECT_EQ(contar(ConsultaContribuyentes(gsFormulario)), 0);
}

TEST_F(WorkspaceBaseTest, DocumentTypeComboOnTheLoadedCatalogue)
{
    const QStringList items = ItemsComboTipoDoc(89, false);
    ASSERT_FALSE(items.isEmpty());
    QString ruc;
    QString ordenPrevio;
    for (const auto& item : items) {
        EXPECT_EQ(item.size(), 73) << item.toStdString();
        EXPECT_NE(item.left(2), "02");
        EXPECT_NE(item.left(2), "03");
        // The code without leading zeros, "06" → "6", is the key for catalogue 044.
        const QString codigo = QString::number(item.left(2).toInt());
        const QString f = FuncionParam("044", codigo, 130, 1);
        EXPECT_EQ(f.mid(88, 1), "1") << item.toStdString();
        // Offsets 55–56 of each item's catalogue entry never decrease, so items come in that
        // order.
        EXPECT_GE(f.mid(55, 2), ordenPrevio);
        ordenPrevio = f.mid(55, 2);
        if (item.startsWith("06"))
            ruc = item;
    }
    ASSERT_FALSE(ruc.isEmpty());
    EXPECT_EQ(ruc.mid(67, 2), "11");
    EXPECT_EQ(ruc.mid(70, 1), "5");
    EXPECT_EQ(ruc.mid(72, 1), "1");
    EXPECT_EQ(ruc.mid(7, 60).trimmed(), "REG. UNICO DE CONTRIBUYENTES");
}

class EjecutarSQLTest : public BaseDePrueba {
protected:
    void SetUp() override
    {
        BaseDePrueba::SetUp();
        m_presentador = win::setMessagePresenter(mensajes);
    }
    void TearDown() override
    {
        win::setMessagePresenter(m_presentador);
        BaseDePrueba::TearDown();
    }
    // Counts rows, with the table name spliced into the SQL.
    int filas(const QString& tabla) { return db().Lookup("SELECT count(*) FROM " + tabla).toLong(); }

    std::shared_ptr<win::RecordingMessagePresenter> mensajes = std::make_shared<win::RecordingMessagePresenter>();

private:
    std::shared_ptr<win::MessagePresenter> m_presentador;
};

TEST_F(EjecutarSQLTest, AFailedStatementIsShownAndReported)
{
    EXPECT_FALSE(EjecutarSQL("DELETE * FROM NOEXISTE"));
    ASSERT_EQ(mensajes->shown.size(), 1);
    const auto& m = mensajes->shown.first();
    EXPECT_EQ(m.title, "Error al Ejecutar Sentencia SQL");
    EXPECT_EQ(m.icon(), win::vbCritical);
    EXPECT_EQ(m.buttonSet(), win::vbOKOnly);
    // The prompt opens with the error number on its own line.
    EXPECT_TRUE(m.prompt.startsWith(QString::fromUtf8("Error Número : 3078\n"))) << m.prompt.toStdString();
}

TEST_F(EjecutarSQLTest, RowsThatBreakARuleAreSkippedSilently)
{
    insertar("DET", {6, "20100066603", "2015", "0947", "100", "1", "01", "000000"});
    // Every row violates the key: nothing is inserted and nothing is shown.
    EXPECT_TRUE(EjecutarSQL("INSERT INTO DET SELECT * FROM DET"));
    EXPECT_EQ(filas("DET"), 1);
    EXPECT_TRUE(mensajes->shown.isEmpty());
    // Values are bound, so a quote in a value is stored as it is.
    EXPECT_TRUE(EjecutarSQL("UPDATE DET SET I_VALOR=? WHERE CASILLA=?", {"O'Brien", "100"}));
    EXPECT_EQ(db().Lookup("SELECT I_VALOR FROM DET").text(), "O'Brien");
}

TEST_F(EjecutarSQLTest, BorrarDeclaracionTabla)
{
    auto fila = [this](const QString& tabla, const QString& ruc, const QString& periodo, int tipo = 6) {
        insertar(tabla, {tipo, ruc, periodo, "0947", "10", "000000"});
    };
    fila("F947BALANCE", "20100066603", "2015");
    fila("F947BALANCE", "20100066603", "2014");
    fila("F947BALANCE", "20001000030", "2015");
    fila("F947BALANCE", "20100066603", "2015", 1);
    BorrarDeclaracionTabla("F947BALANCE", "20100066603", "2015", "0947");
    EXPECT_EQ(filas("F947BALANCE"), 3); // only the return's row with TIP_DOC_D 6

    fila("TMPF947BALANCE", "20100066603", "2015");
    fila("TMPF947BALANCE", "20001000030", "2014");
    BorrarDeclaracionTabla("tmpf947balance", "X", "X", "X"); // a working table loses every row
    EXPECT_EQ(filas("TMPF947BALANCE"), 0);

    for (const char* correl : {"001", "002"})
        insertar("HF947BALANCE", {6, "20100066603", "2015", "0947", correl, "10", "000000"});
    BorrarDeclaracionTabla("HF947BALANCE", "20100066603", "2015", "0947");
    EXPECT_EQ(filas("HF947BALANCE"), 0); // every correlative

    // A quote in the document number deletes nothing, and the three rows stay.
    BorrarDeclaracionTabla("F947BALANCE", "20100066603' OR '1'='1", "2014", "0947");
    EXPECT_EQ(filas("F947BALANCE"), 3);
    // A table name carrying more SQL throws instead of running.
    EXPECT_ANY_THROW(BorrarDeclaracionTabla("F947BALANCE WHERE 1=1; DELETE * FROM DET", "", "", ""));
    EXPECT_TRUE(mensajes->shown.isEmpty());
}

TEST_F(EjecutarSQLTest, ErrorTextsAndEnterAsTab)
{
    insertar("ERROR", {"0039", "Debe seleccionar un ubigeo."});
    insertar("ERROR", {"0008", "Falta el nombre."});
    // The number is looked up with leading zeros: 39 finds "0039"; 40 has no row and gives "".
    EXPECT_EQ(ObtenerError(39), "Debe seleccionar un ubigeo.");
    EXPECT_EQ(ObtenerError(8), "Falta el nombre.");
    EXPECT_EQ(ObtenerError(40), "");
    EXPECT_TRUE(EsEnviarTab("TAB"));
    EXPECT_FALSE(EsEnviarTab("tab"));
    EXPECT_FALSE(EsEnviarTab(""));
}

} // namespace
