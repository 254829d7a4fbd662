// What a test leaves behind fails that test, named, and is put back before the next one: the
// disabled tests below each leave one thing, and run in a process of their own (this program
// again), whose last test finds everything as the program started. The program's end fails the
// test that reaches it instead of ending the test program.
#include "basic/DateTime.h"
#include "jet/Database.h"
#include "shared/AbrirDetalle.h"
#include "shared/core/Globals.h"
#include "win/MsgBox.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace
{

// Each disabled test below leaves exactly one thing behind; they run only in the child process
// that Guardias starts.
TEST(GuardiasDejadas, DISABLED_UnDialogoRegistrado)
{
    shared::RegistrarAbridorDetalle(
        QStringLiteral("frmFantasma"), [](const shared::ArgumentosDetalle&) { return basic::Variant(); });
}

TEST(GuardiasDejadas, DISABLED_LaCarpetaActual)
{
    QDir::setCurrent(QDir::rootPath());
}

TEST(GuardiasDejadas, DISABLED_UnaVariableDeEntorno)
{
    qputenv("DEC_GUARDIA_DEJADA", "1");
}

TEST(GuardiasDejadas, DISABLED_ElRelojFijo)
{
    basic::Clock::setFixed(QDateTime(QDate(2015, 6, 15), QTime(10, 0)));
}

TEST(GuardiasDejadas, DISABLED_OtroPresentadorDeMensajes)
{
    win::setMessagePresenter(std::make_shared<win::RecordingMessagePresenter>());
}

TEST(GuardiasDejadas, DISABLED_UnaVentanaAbierta)
{
    auto* ventana = new QWidget;
    ventana->setWindowTitle(QStringLiteral("Ventana olvidada"));
    ventana->show();
}

TEST(GuardiasDejadas, DISABLED_LaBaseAbierta)
{
    // Static, so the folder outlives the test and the database stays open on an existing file.
    static QTemporaryDir dir;
    shared::UsarBaseDatos(jet::Database::open(dir.filePath(QStringLiteral("dejada.db")), { .create = true }));
}

TEST(GuardiasDejadas, DISABLED_UnBotonDelRatonRetenido)
{
    QWidget ventana;
    ventana.show();
    // The press has no matching release, so QTest still counts the button as held after the window
    // is destroyed.
    QTest::mousePress(&ventana, Qt::LeftButton);
}

// Runs after the others, in the same process.
TEST(GuardiasDejadas, DISABLED_ZNadaQuedaDeLasAnteriores)
{
    // Each check matches one thing a previous disabled test left, now expected back in its
    // starting state.
    EXPECT_FALSE(shared::DetalleRegistrado(QStringLiteral("frmFantasma")));
    EXPECT_NE(QDir::currentPath(), QDir::rootPath());
    EXPECT_FALSE(qEnvironmentVariableIsSet("DEC_GUARDIA_DEJADA"));
    // Within 60 seconds of the real time means the clock is no longer fixed.
    EXPECT_LT(qAbs(basic::Clock::now().secsTo(QDateTime::currentDateTime())), 60);
    EXPECT_EQ(dynamic_cast<win::RecordingMessagePresenter*>(win::messagePresenter().get()), nullptr);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible()) << w->windowTitle().toStdString();
    EXPECT_FALSE(shared::HayBaseDatos());
    EXPECT_EQ(QTestPrivate::qtestMouseButtons, Qt::NoButton);
}

TEST(Guardias, EachThingATestLeavesFailsThatTestAndIsPutBack)
{
    QProcess hijo;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    // Shard, shuffle and repeat settings are removed so the child runs every GuardiasDejadas test
    // once, in one process, in definition order, with the Z test last.
    for (const char* v : { "GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_SHUFFLE", "GTEST_REPEAT" })
        entorno.remove(QString::fromLatin1(v));
    hijo.setProcessEnvironment(entorno);
    hijo.setProcessChannelMode(QProcess::MergedChannels);
    hijo.start(QCoreApplication::applicationFilePath(),
        { QStringLiteral("--gtest_filter=GuardiasDejadas.*"),
            QStringLiteral("--gtest_also_run_disabled_tests"), QStringLiteral("--gtest_shuffle=0") });
    // Waits at most 120000 ms, two minutes, for the child.
    ASSERT_TRUE(hijo.waitForFinished(120000));
    const QString salida = QString::fromUtf8(hijo.readAll());
    // Exit code 1 because the eight tests that leave something behind fail.
    EXPECT_EQ(hijo.exitCode(), 1);
    struct Caso {
        const char* prueba;
        QString dejado;
    };
    // Each expected text pairs the common "the test left behind " with what that test left.
    const Caso casos[] = {
        { "UnDialogoRegistrado", QStringLiteral("the test left behind the dialogs frmFantasma registered") },
        { "LaCarpetaActual",
            QStringLiteral("the test left behind the current folder changed to ") + QDir::rootPath() },
        { "UnaVariableDeEntorno",
            QStringLiteral("the test left behind the environment variables DEC_GUARDIA_DEJADA changed") },
        { "ElRelojFijo", QStringLiteral("the test left behind the clock fixed at 2015-06-15T10:00:00") },
        { "OtroPresentadorDeMensajes",
            QStringLiteral("the test left behind another message presenter installed") },
        { "UnaVentanaAbierta",
            QStringLiteral("the test left behind the windows QWidget \"Ventana olvidada\" open") },
        { "LaBaseAbierta", QStringLiteral("the test left behind the program's database open") },
        { "UnBotonDelRatonRetenido",
            QStringLiteral("the test left behind a mouse button held down (a press or double click without its "
                           "release)") },
    };
    for (const Caso& c : casos) {
        EXPECT_TRUE(salida.contains(c.dejado)) << c.prueba;
        // The failure must be reported under the very test that left the thing behind.
        EXPECT_TRUE(salida.contains(QStringLiteral("[  FAILED  ] GuardiasDejadas.DISABLED_") + c.prueba))
            << c.prueba;
    }
    EXPECT_TRUE(
        salida.contains(QStringLiteral("[       OK ] GuardiasDejadas.DISABLED_ZNadaQuedaDeLasAnteriores")))
        << salida.toStdString();
}

TEST(Guardias, TheProgramsEndFailsTheTestThatReachesIt)
{
    // Inside a test, TerminarPrograma(3) records one nonfatal failure carrying its status instead
    // of ending the process; the macro checks for exactly that failure.
    EXPECT_NONFATAL_FAILURE(shared::TerminarPrograma(3), "the program would end here with status 3");
}

} // namespace
