// The host's window closed while the decform it started holds a changed return: the window
// stays, says to close decform first, and decform keeps the change on screen; decform closed by
// its own close box asks about the change and saves it, and then the host's window closes.
//
// The decform started is this test program again (RegistrarHijo), running decform's start and
// main window with a user script: it opens the stored return, changes a box, and then does what
// the test tells it through files in a folder of the test's.
//
// The stand-in started from a terminal and ended there (a hangup when the terminal closes, or
// Ctrl+C): the decform it started runs on with its change, writes to its output that no one
// reads any more, and asks about the change and saves it when it is closed. The stand-in is then
// this test program too, run as a program of its own in a process group of its own, as a shell
// runs a command.
#include "IdentificacionRoad.h"

#include "Decform.h"
#include "HostMainWindow.h"
#include "platform/basic/Conversions.h"
#include "platform/jet/Database.h"
#include "shell/FrmContAbrir.h"
#include "support/Guardias.h"
#include "support/VariableDeEntorno.h"

#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace roads
{
namespace
{

constexpr char kVariableDecform[] = "DEC_PRUEBA_DECFORM";
constexpr char kVariableIntegrador[] = "DEC_PRUEBA_INTEGRADOR";
constexpr int kCasilla = 464;
const QString kPregunta = QString::fromUtf8("¿La declaración ha sido modificada, desea guardar los cambios?");

// What the test and its decform say to each other: a file of the folder written whole (renamed
// into place) and taken by the one who reads it.
class Canal
{
public:
    explicit Canal(QString carpeta)
        : m_carpeta(std::move(carpeta))
    {
    }
    void enviar(const char* nombre, const QByteArray& texto) const
    {
        QSaveFile f(ruta(nombre));
        if (!f.open(QIODevice::WriteOnly) || f.write(texto) != texto.size() || !f.commit())
            ADD_FAILURE() << "could not write " << ruta(nombre).toStdString();
    }
    // The text of `nombre` once it comes (within `ms`), taken; empty when it does not come.
    QByteArray recibir(const char* nombre, int ms) const
    {
        QByteArray texto;
        (void)QTest::qWaitFor(
            [&] {
                QFile f(ruta(nombre));
                if (!f.open(QIODevice::ReadOnly))
                    return false;
                texto = f.readAll();
                f.remove();
                return true;
            },
            ms);
        return texto;
    }

private:
    QString ruta(const char* nombre) const { return m_carpeta + u'/' + QString::fromLatin1(nombre); }

    QString m_carpeta;
};

shell::MDIFrm* ventanaPrincipal()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = dynamic_cast<shell::MDIFrm*>(w); m && m->isVisible())
            return m;
    return nullptr;
}

// More than a pipe holds, to the output and through Qt's messages to the error output.
void EscribirEnLaSalida()
{
    const QByteArray linea(200, 'x');
    for (int i = 0; i < 500; ++i) {
        std::fputs(linea.constData(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
        qWarning("%s", linea.constData());
    }
}

// decform with a user: it says its process number; Modificar opens the stored return and types
// over the box; then, told "informar", it says whether the return window is shown, the box's text
// and whether the return holds changes; told "escribir", it writes to its outputs and says
// "escrito"; told "cerrar" (or told nothing for a minute), it closes the return window by its
// close box, answers Sí to the question, and leaves by Salir. The messages shown are said last.
int DecformConUsuario()
{
    const Canal canal(qEnvironmentVariable(kVariableDecform));
    canal.enviar("pid", QByteArray::number(QCoreApplication::applicationPid()));
    support::ScriptedMessages cajas;
    support::ScriptedModal modales;
    test::Usuario u;
    modales.expectWindow<shell::Dialog_Inicial>([&](shell::Dialog_Inicial& d) { u.clic(d.OKButton); });
    modales.expectWindow<shell::FrmContAbrir>([&](shell::FrmContAbrir& l) {
        u.clic(&l.CmdOpciones(0));
        u.clic(&l.CmdOpciones(1));
    });
    modales.expectWindow<Frm917>([&](Frm917& f) {
        // The questions of the identification answered, which the stored return leaves open.
        for (const char* o : { "OptRectifica", "OptITF", "OptActEco", "OptTipoCont", "OptInafectacion",
                 "OptConvEstab", "OptBeneficiosTrib", "OptDonaciones", "OptReorganizacion", "OptItan",
                 "OptLeyAmazonia", "OptUbicAmazonia" }) {
            QWidget* opcion = &f.opcion(QString::fromLatin1(o))(0);
            u.mostrar(opcion);
            u.clic(opcion);
        }
        ui::TextBox& caja = f.txtValor(kCasilla);
        u.mostrar(&caja);
        u.reemplazar(&caja, QStringLiteral("250000"));
        u.tecla(Qt::Key_Tab);
        canal.enviar("estado", "cambiada");
        for (QByteArray orden; (orden = canal.recibir("orden", 60000)) == "informar" || orden == "escribir";) {
            if (orden == "escribir")
                EscribirEnLaSalida();
            canal.enviar("estado",
                orden == "escribir"
                    ? QByteArray("escrito")
                    : QStringLiteral("%1|%2|%3").arg(f.isVisible()).arg(caja.Text()).arg(f.AlgunCambio).toUtf8());
        }
        cajas.answer(win::vbYes);
        u.cerrar(&f);
    });
    QTimer::singleShot(0, [&] {
        shell::MDIFrm* principal = ventanaPrincipal();
        if (!principal) {
            ADD_FAILURE() << "decform's main window is not shown";
            QCoreApplication::exit(3);
            return;
        }
        u.menu(principal, QStringLiteral("mnuModificar"));
        u.menu(principal, QStringLiteral("mnuSalir"));
    });
    const int estado = apps::EjecutarDecform(*qApp);
    QStringList mensajes;
    for (const QString& t : cajas.texts())
        mensajes << t;
    canal.enviar("mensajes", mensajes.join(u'\n').toUtf8());
    return ::testing::UnitTest::GetInstance()->Failed() ? 2 : estado;
}

// The stand-in with a user: its window on the workspace named in kVariableIntegrador, where it
// clicks "Abrir decform"; then it runs until it is ended.
int IntegradorConUsuario()
{
    const QString workspace = qEnvironmentVariable(kVariableIntegrador);
    qunsetenv(kVariableIntegrador); // the program it starts is decform
    test::Usuario u;
    hostsim::HostMainWindow w(workspace);
    w.show();
    if (!u.boton(&w, QStringLiteral("Abrir decform")) || !w.procesoActual())
        return 3;
    return QCoreApplication::exec();
}

// The stand-in first: the decform it starts has the variable of decform from the test as well.
const bool registrado = [] {
    support::RegistrarHijo(kVariableIntegrador, IntegradorConUsuario);
    support::RegistrarHijo(kVariableDecform, DecformConUsuario);
    return true;
}();

class CerrarIntegrador : public test::WorkspaceTest
{
protected:
    void SetUp() override
    {
        auto db = ws.openDb();
        db->Execute(QStringLiteral("INSERT INTO CAB (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, estado, cNumero) "
                                   "VALUES (6, ?, '2015', '0947', 0, '123456')"),
            { kRuc });
        db->Execute(QStringLiteral("INSERT INTO DET (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, CASILLA, I_VALOR, "
                                   "idcasilla, cNumero) VALUES (6, ?, '2015', '0947', '464', -100000, '01', '111111')"),
            { kRuc });
        ASSERT_TRUE(QFile::link(QCoreApplication::applicationFilePath(), m_programas.filePath("decform")));
    }

    QString casillaGrabada() const
    {
        return basic::CStr(ws.openDb()->Lookup(
            QStringLiteral("SELECT I_VALOR FROM DET WHERE DOC_ID_D=? AND CASILLA=?"), { kRuc, QString::number(kCasilla) }));
    }

    QTemporaryDir m_programas; // "decform" here is this program
    QTemporaryDir m_carpetaCanal;
    Canal canal { m_carpetaCanal.path() };

private:
    const support::VariableDeEntorno m_ruta { "PATH", QFile::encodeName(m_programas.path()) + ':' + qgetenv("PATH") };
    const support::VariableDeEntorno m_hijo { kVariableDecform, QFile::encodeName(m_carpetaCanal.path()) };
    // A window name of this process's own, so that no other stand-in is found.
    const support::VariableDeEntorno m_prefijo { "DEC_HOST_WINDOW_PREFIX",
        "cerrar-integrador-" + QByteArray::number(QCoreApplication::applicationPid()) + "-" };
};

TEST_F(CerrarIntegrador, TheWindowStaysWhileDecformHoldsAChangeWhichDecformSavesWhenItIsClosed)
{
    support::ScriptedMessages cajas;
    test::Usuario u;
    hostsim::HostMainWindow w(ws.root());
    w.show();
    u.boton(&w, QStringLiteral("Abrir decform"));
    ASSERT_EQ(canal.recibir("estado", 60000), "cambiada") << w.textoBitacora().toStdString();

    u.cerrar(&w);
    EXPECT_TRUE(w.isVisible()) << "the host's window closed under a running decform";
    ASSERT_EQ(cajas.count(), 1u);
    EXPECT_EQ(cajas.texts()[0],
        QString::fromUtf8("decform sigue abierto. Ciérrelo antes de cerrar esta ventana; si la declaración tiene "
                          "cambios sin grabar, decform le preguntará si desea guardarlos."));
    ASSERT_NE(w.procesoActual(), nullptr);
    EXPECT_EQ(w.procesoActual()->state(), QProcess::Running);
    canal.enviar("orden", "informar");
    EXPECT_EQ(canal.recibir("estado", 30000), "1|(250,000)|1") << "the change is still on screen";
    EXPECT_EQ(casillaGrabada(), QStringLiteral("-100000"));

    canal.enviar("orden", "cerrar");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.procesoActual(); }, 60000)) << w.textoBitacora().toStdString();
    EXPECT_TRUE(w.textoBitacora().contains(QStringLiteral("decform terminó con estado 0"))) << w.textoBitacora().toStdString();
    EXPECT_TRUE(QString::fromUtf8(canal.recibir("mensajes", 5000)).split(u'\n').contains(kPregunta));
    EXPECT_EQ(casillaGrabada(), QStringLiteral("-250000")) << "saved through decform's question";

    u.cerrar(&w);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(cajas.count(), 1u);
}

// The stand-in run from a terminal, where it is ended: a process of its own in a process group of
// its own, as a shell runs a command. The decform it starts outlives it; this process takes it
// as its child then, to learn how it ends.
class IntegradorEnTerminal : public CerrarIntegrador
{
protected:
    void SetUp() override
    {
        CerrarIntegrador::SetUp();
        ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert(QString::fromLatin1(kVariableIntegrador), ws.root());
        m_integrador.setProcessEnvironment(entorno);
        m_integrador.setProcessChannelMode(QProcess::ForwardedChannels);
        // A hangup and an interrupt end it, as they end a command a shell runs in the foreground,
        // even when this test runs with them ignored (under nohup, or in the background).
        m_integrador.setChildProcessModifier([] {
            ::setpgid(0, 0);
            std::signal(SIGHUP, SIG_DFL);
            std::signal(SIGINT, SIG_DFL);
        });
        m_integrador.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--gtest_filter=-*") });
        ASSERT_TRUE(m_integrador.waitForStarted(15000));
        m_decform = canal.recibir("pid", 60000).toInt();
        ASSERT_GT(m_decform, 0) << "the stand-in did not start decform";
    }

    void TearDown() override
    {
        m_integrador.kill();
        m_integrador.waitForFinished(15000);
        if (m_decform > 0 && !m_terminado) {
            ::kill(m_decform, SIGKILL);
            ::waitpid(m_decform, nullptr, 0);
        }
        ::prctl(PR_SET_CHILD_SUBREAPER, 0);
    }

    // A terminal's hangup, then its Ctrl+C, to the stand-in's process group.
    void cerrarTerminal()
    {
        ASSERT_EQ(::kill(-pid_t(m_integrador.processId()), SIGHUP), 0);
        ::kill(-pid_t(m_integrador.processId()), SIGINT); // the group may be gone already
    }

    // How decform ended ("" while it runs); within `ms` when it is to end.
    std::string finDeDecform(int ms = 0)
    {
        if (!m_terminado)
            (void)QTest::qWaitFor([&] { return (m_terminado = ::waitpid(m_decform, &m_estado, WNOHANG) == m_decform); }, ms);
        if (!m_terminado)
            return {};
        return WIFSIGNALED(m_estado) ? "killed by signal " + std::to_string(WTERMSIG(m_estado))
                                     : "exit status " + std::to_string(WEXITSTATUS(m_estado));
    }

    QProcess m_integrador;
    pid_t m_decform = 0;
    bool m_terminado = false;
    int m_estado = 0;
};

TEST_F(IntegradorEnTerminal, DecformOutlivesTheTerminalWritesToItsOutputAndSavesItsChangeWhenClosed)
{
    ASSERT_EQ(canal.recibir("estado", 60000), "cambiada");
    cerrarTerminal();
    ASSERT_TRUE(m_integrador.waitForFinished(15000)) << "the stand-in outlived its terminal";
    EXPECT_EQ(m_integrador.exitStatus(), QProcess::CrashExit);
    ASSERT_EQ(finDeDecform(500), "") << "decform ended with the stand-in's terminal";

    canal.enviar("orden", "escribir");
    EXPECT_EQ(canal.recibir("estado", 30000), "escrito");
    ASSERT_EQ(finDeDecform(), "") << "decform ended writing to an output no one reads";
    canal.enviar("orden", "informar");
    EXPECT_EQ(canal.recibir("estado", 30000), "1|(250,000)|1") << "the change is still on screen";
    EXPECT_EQ(casillaGrabada(), QStringLiteral("-100000"));

    canal.enviar("orden", "cerrar");
    EXPECT_EQ(finDeDecform(60000), "exit status 0");
    EXPECT_TRUE(QString::fromUtf8(canal.recibir("mensajes", 5000)).split(u'\n').contains(kPregunta));
    EXPECT_EQ(casillaGrabada(), QStringLiteral("-250000")) << "saved through decform's question";
}

} // namespace
} // namespace roads
