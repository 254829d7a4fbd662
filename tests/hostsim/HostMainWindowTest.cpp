#include "HostMainWindow.h"
#include "SalidaProgramas.h"
#include "jet/Database.h"
#include "platform/ui/MessageBoxPresenter.h"
#include "support/Guardias.h"
#include "support/ScriptedMessages.h"
#include "support/Usuario.h"
#include "support/VariableDeEntorno.h"
#include "support/Workspace.h"
#include "win/HostWindow.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace hostsim;

namespace {

QTreeWidgetItem* buscar(QTreeWidget* arbol, const QString& prefijo)
{
    for (int i = 0; i < arbol->topLevelItemCount(); ++i)
        for (int j = 0; j < arbol->topLevelItem(i)->childCount(); ++j)
            if (arbol->topLevelItem(i)->child(j)->text(0).startsWith(prefijo))
                return arbol->topLevelItem(i)->child(j);
    return nullptr;
}

} // namespace

class VentanaHost : public test::WorkspaceTest {
protected:
    void SetUp() override
    {
        ws.openDb()->Execute("INSERT INTO CAB (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, estado, cNumero) "
                             "VALUES (6, '20100047218', '2015', '0947', 0, '123456')");
    }

    // A summary started from the shown window `w` by the user, held at its first trace line: the
    // trace file is a pipe that no one reads until the test opens it (trazaRetenida()).
    void resumirRetenido(HostMainWindow& w, test::Usuario& u)
    {
        ASSERT_EQ(::mkfifo(trazaRetenida().constData(), 0600), 0);
        w.show();
        auto* arbol = w.findChild<QTreeWidget*>();
        u.clicEn(arbol->viewport(), arbol->visualItemRect(buscar(arbol, "Grabada")).center());
        u.boton(&w, "Generar y resumir (decsummary)");
        ASSERT_NE(w.procesoActual(), nullptr) << w.textoBitacora().toStdString();
    }
    QByteArray trazaRetenida() const { return QFile::encodeName(ws.sysPath() + "Trace.txt"); }

private:
    // A name of this process's own, so that neither a stand-in the developer has open nor a test
    // running in parallel interferes; and where the programs of this build are.
    const support::VariableDeEntorno m_prefijo { "DEC_HOST_WINDOW_PREFIX",
        "hostsim-test-" + QByteArray::number(QCoreApplication::applicationPid()) + "-" };
    const support::VariableDeEntorno m_binarios { "DEC_BINARY_DIR", QByteArray(DEC_BINARY_DIR) };
};

TEST_F(VentanaHost, IsAnnouncedAsZelmoraAndListsTaxpayersWithTheirReturns)
{
    {
        HostMainWindow w(ws.root());
        EXPECT_EQ(w.windowTitle(), "Zelmora");
        EXPECT_TRUE(win::cWindows().ExisteVentana("Zelmora"));
        auto* arbol = w.findChild<QTreeWidget*>();
        ASSERT_NE(arbol, nullptr);
        EXPECT_EQ(arbol->topLevelItemCount(), 6);
        ASSERT_NE(buscar(arbol, "Grabada 2015 / 0947"), nullptr);
        EXPECT_EQ(buscar(arbol, "Grabada 2015 / 0947")->text(1), "válida, cNumero 123456");
    }
    EXPECT_FALSE(win::cWindows().ExisteVentana("Zelmora"));
}

// A second window opened while the first is announced says it is not, and announces itself (and
// says so) once the first closes.
TEST_F(VentanaHost, ASecondWindowAnnouncesItselfOnceTheFirstCloses)
{
    auto primera = std::make_unique<HostMainWindow>(ws.root());
    HostMainWindow segunda(ws.root());
    EXPECT_TRUE(
        segunda.textoBitacora().contains("No se pudo anunciar la ventana \"Zelmora\": otro programa ya "
                                         "anuncia esta ventana; se anunciará cuando termine"))
        << segunda.textoBitacora().toStdString();
    primera.reset();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return segunda.textoBitacora().contains("La ventana \"Zelmora\" se anuncia desde ahora."); },
        10000))
        << segunda.textoBitacora().toStdString();
    EXPECT_TRUE(win::cWindows().ExisteVentana("Zelmora"));
}

// A runtime folder longer than a socket's address holds (a long XDG_RUNTIME_DIR): the window is
// announced all the same, and decform started from it finds it: it takes its lock, which it does
// only once it has found the window.
TEST_F(VentanaHost, InALongRuntimeFolderDecformFindsTheWindow)
{
    ASSERT_FALSE(RutaPrograma("decform").isEmpty()) << "decform is not built: the test needs it";
    const QString larga = ws.root() + u'/' + QString(120, u'r');
    ASSERT_TRUE(QDir().mkpath(larga));
    QFile::setPermissions(larga, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const support::VariableDeEntorno runtime("XDG_RUNTIME_DIR", QFile::encodeName(larga));
    HostMainWindow w(ws.root());
    EXPECT_FALSE(w.textoBitacora().contains("No se pudo anunciar")) << w.textoBitacora().toStdString();
    ASSERT_TRUE(w.abrirDecform());
    const QByteArray pid = QByteArray::number(w.procesoActual()->processId()) + '\n';
    const auto bloqueo = [&] {
        QFile f(larga + "/decform.lock");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return bloqueo() == pid; }, 30000))
        << bloqueo().toStdString() << w.textoBitacora().toStdString();
}

TEST_F(VentanaHost, GenerateCopiesTheReturnAndStartsTheSummaryProgramInTheWorkspace)
{
    ASSERT_FALSE(RutaPrograma("decsummary").isEmpty()) << "decsummary is not built: the test needs it";
    HostMainWindow w(ws.root());
    auto* arbol = w.findChild<QTreeWidget*>();
    arbol->setCurrentItem(buscar(arbol, "Grabada"));
    ASSERT_TRUE(w.generarYResumir()) << w.textoBitacora().toStdString();
    ASSERT_NE(w.procesoActual(), nullptr);
    EXPECT_EQ(w.procesoActual()->processEnvironment().value("WINDIR"), ws.windowsDir());
    QSignalSpy fin(w.procesoActual(), &QProcess::finished);
    ASSERT_TRUE(fin.wait(30000));
    EXPECT_TRUE(w.textoBitacora().contains("decsummary terminó con estado")) << w.textoBitacora().toStdString();
    EXPECT_EQ(ws.openDb()->Lookup("SELECT CORREL FROM HCAB WHERE DOC_ID_D='20100047218'").text(), "001");
    EXPECT_NE(buscar(arbol, "Enviada 2015 / 0947 #001"), nullptr);
}

// A summary under way is not cut off by closing the window: the window stays and says to wait,
// and closes once the run has ended. The run is held at its first trace line: the trace file is a
// pipe that no one reads until the test lets it go.
TEST_F(VentanaHost, WhileASummaryRunsTheWindowStaysAndClosesAfterIt)
{
    support::ScriptedMessages cajas;
    test::Usuario u;
    HostMainWindow w(ws.root());
    ASSERT_NO_FATAL_FAILURE(resumirRetenido(w, u));
    const QByteArray traza = trazaRetenida();

    u.cerrar(&w);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(cajas.texts(),
        std::vector<QString> { QString::fromUtf8(
            "decsummary está en curso. Espere a que termine antes de cerrar esta ventana.") });
    ASSERT_NE(w.procesoActual(), nullptr);
    EXPECT_NE(w.procesoActual()->state(), QProcess::NotRunning);

    const int lectura = ::open(traza.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(lectura, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w.procesoActual(); }, 30000));
    ::close(lectura);
    EXPECT_TRUE(w.textoBitacora().contains("decsummary terminó con estado 0")) << w.textoBitacora().toStdString();
    u.cerrar(&w);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(cajas.count(), 1u);
}

// The box that refuses to close the window while a summary runs goes when the summary ends, instead
// of going on to say it is under way; the window closes on the next close. The box is the
// program's own, shown over the window; the summary is let go while the box is up.
TEST_F(VentanaHost, TheRefusalBoxGoesWhenTheProgramEnds)
{
    const win::ScopedMessagePresenter presentador(std::make_shared<ui::MessageBoxPresenter>());
    const support::DialogosQtEsperados cajaEsperada;
    test::Usuario u;
    HostMainWindow w(ws.root());
    ASSERT_NO_FATAL_FAILURE(resumirRetenido(w, u));
    const QByteArray traza = trazaRetenida();

    // Once the box is up, the summary's trace is read, so that the summary ends; a box still up a
    // while after that (or after a minute) is closed here and fails the test.
    QPointer<QMessageBox> caja;
    QString texto;
    int lectura = -1;
    bool quedo = false;
    QTimer plazo;
    plazo.setSingleShot(true);
    QObject::connect(&plazo, &QTimer::timeout, [&] {
        if (caja && caja->isVisible()) {
            quedo = true;
            caja->reject();
        }
    });
    QTimer mirar;
    QObject::connect(&mirar, &QTimer::timeout, [&] {
        auto* modal = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!caja && modal && modal->isVisible()) {
            caja = modal;
            texto = modal->text();
            lectura = ::open(traza.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        } else if (caja && !w.procesoActual() && plazo.remainingTime() > 5000) {
            plazo.start(5000);
        }
    });
    mirar.start(20);
    plazo.start(60000);
    u.cerrar(&w); // returns once the box has gone
    mirar.stop();
    if (lectura >= 0)
        ::close(lectura);

    EXPECT_EQ(texto, QString::fromUtf8("decsummary está en curso. Espere a que termine antes de cerrar esta ventana."));
    EXPECT_FALSE(quedo) << "the box stayed after the summary ended";
    EXPECT_EQ(w.procesoActual(), nullptr);
    EXPECT_TRUE(w.textoBitacora().contains("decsummary terminó con estado 0")) << w.textoBitacora().toStdString();
    EXPECT_TRUE(w.isVisible());
    u.cerrar(&w);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(VentanaHost, CommandsThatNeedAStoredReturnRefuseWithoutOne)
{
    HostMainWindow w(ws.root());
    EXPECT_FALSE(w.generarYResumir());
    EXPECT_FALSE(w.verificar());
    EXPECT_EQ(ws.openDb()->Lookup("SELECT COUNT(*) FROM HCAB").toLong(), 0);
    for (auto* b : w.findChildren<QPushButton*>())
        if (b->text().startsWith("Generar") || b->text().startsWith("Verificar"))
            EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
}

TEST_F(VentanaHost, AFailedCheckIsLoggedWithItsStatusAndMessagesApartFromPlatformNotices)
{
    ASSERT_FALSE(RutaPrograma("deccheck").isEmpty()) << "deccheck is not built: the test needs it";
    ws.openDb()->Execute("DROP TABLE DET"); // the check cannot run
    // Without XDG_RUNTIME_DIR Qt says which folder it took instead: one under TMPDIR, here this
    // workspace's, not one that other tests share.
    const support::VariableDeEntorno runtime("XDG_RUNTIME_DIR", std::nullopt);
    const support::VariableDeEntorno tmp("TMPDIR", ws.root().toLocal8Bit());
    HostMainWindow w(ws.root());
    auto* arbol = w.findChild<QTreeWidget*>();
    arbol->setCurrentItem(buscar(arbol, "Grabada"));
    ASSERT_TRUE(w.verificar());
    QSignalSpy fin(w.procesoActual(), &QProcess::finished);
    ASSERT_TRUE(fin.wait(30000));
    const QString log = w.textoBitacora();
    EXPECT_TRUE(log.contains("deccheck terminó con estado 1")) << log.toStdString();
    EXPECT_TRUE(log.contains(QRegularExpression(
        "veredicto: revisión incompleta, \\d+ líneas en " + QRegularExpression::escape(ws.tmpDir()))))
        << log.toStdString();
    const qsizetype errores = log.indexOf("errores:");
    const qsizetype avisos = log.indexOf("avisos de la plataforma");
    ASSERT_GE(errores, 0) << log.toStdString();
    ASSERT_GE(avisos, errores) << log.toStdString();
    EXPECT_TRUE(log.mid(errores, avisos - errores).contains("No se pudo completar la revisión"))
        << log.toStdString();
    EXPECT_FALSE(log.mid(errores, avisos - errores).contains("QStandardPaths")) << log.toStdString();
    EXPECT_TRUE(log.mid(avisos).contains("QStandardPaths")) << log.toStdString();
}

// Verificar, clicked, logs what the check found: no inconsistency, then how many
// and where their list is.
TEST_F(VentanaHost, VerifyLogsTheVerdictOfTheCheck)
{
    ASSERT_FALSE(RutaPrograma("deccheck").isEmpty()) << "deccheck is not built: the test needs it";
    HostMainWindow w(ws.root());
    w.show();
    auto* arbol = w.findChild<QTreeWidget*>();
    QPushButton* boton = nullptr;
    for (auto* b : w.findChildren<QPushButton*>())
        if (b->text() == "Verificar (deccheck)")
            boton = b;
    ASSERT_NE(boton, nullptr);
    const auto verificar = [&] {
        QTest::mouseClick(
            arbol->viewport(), Qt::LeftButton, {}, arbol->visualItemRect(buscar(arbol, "Grabada")).center());
        QTest::mouseClick(boton, Qt::LeftButton);
        EXPECT_NE(w.procesoActual(), nullptr);
        if (!w.procesoActual())
            return QString();
        QSignalSpy fin(w.procesoActual(), &QProcess::finished);
        EXPECT_TRUE(fin.wait(30000));
        const QString log = w.textoBitacora();
        return log.mid(log.lastIndexOf("deccheck terminó"));
    };
    const QString consistente = verificar();
    EXPECT_TRUE(consistente.contains("deccheck terminó con estado 0\n")
        && consistente.contains("veredicto: sin inconsistencias"))
        << consistente.toStdString();
    // The list read again after the check keeps the return chosen, so it can be checked again.
    ASSERT_NE(arbol->currentItem(), nullptr);
    EXPECT_TRUE(arbol->currentItem()->text(0).startsWith("Grabada"))
        << arbol->currentItem()->text(0).toStdString();
    EXPECT_TRUE(boton->isEnabled()) << boton->toolTip().toStdString();

    ws.openDb()->Execute(
        "INSERT INTO DET (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, CASILLA, I_VALOR, idcasilla, "
        "cNumero) VALUES (6, '20100047218', '2015', '0947', '877', '2', '01', '000000')");
    const QString lista = ws.tmpDir() + "062010004721809472015001.ERR";
    const QString inconsistente = verificar();
    EXPECT_TRUE(inconsistente.contains("veredicto: 1 inconsistencia, detalle en " + lista))
        << inconsistente.toStdString();
}

TEST_F(VentanaHost, DisabledButtonsSayWhy)
{
    HostMainWindow w(ws.root());
    for (auto* b : w.findChildren<QPushButton*>())
        if (!b->isEnabled())
            EXPECT_FALSE(b->toolTip().isEmpty()) << b->text().toStdString();
    for (auto* b : w.findChildren<QPushButton*>())
        if (b->text().startsWith("Verificar"))
            EXPECT_EQ(b->toolTip(), "Elija una declaración grabada en la lista.");
}

TEST(SalidaProgramas, PlatformNoticesAreToldApartFromTheProgramsMessages)
{
    const SalidaDeError s
        = SepararSalidaDeError("QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-u'\n"
                               "qt.qpa.xcb: could not connect to display\n"
                               "Error en la información a enviar: No se pudo completar la revisión.\n"
                               "  Revisar el archivo /x/TMP/a.ERR\n\n");
    EXPECT_EQ(s.avisos.size(), 2);
    EXPECT_EQ(s.mensajes,
        QStringList({ "Error en la información a enviar: No se pudo completar la revisión.",
            "Revisar el archivo /x/TMP/a.ERR" }));
    EXPECT_EQ(TextoEstado("0"), "válida");
    EXPECT_EQ(TextoEstado("9"), "con inconsistencias");
    EXPECT_EQ(TextoEstado("3"), "estado 3");
}

// The file viewer reads the host's files as Windows-1252 and the files written for the user (the
// trial balance's error file and listing) as the UTF-8 they are.
TEST_F(VentanaHost, TheFileViewerShowsEachFileInItsEncoding)
{
    const struct {
        QString ruta;
        QByteArray bytes;
    } archivos[] = {
        { ws.rptDir() + "0947201000472182015.Err",
            "CONTRIBUYENTE:  20100047218 - Compa\xC3\xB1\xC3\xAD"
            "a Minera Se\xC3\xB1or\r\n" },
        { ws.rptDir() + "00000009.PRN",
            "CONTRIBUYENTE:  20100047218 - Compa\xF1\xED"
            "a Minera Se\xF1or\r\n" },
    };
    for (const auto& a : archivos) {
        QFile f(a.ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(a.bytes);
    }
    HostMainWindow w(ws.root());
    auto* lista = w.findChild<QListWidget*>();
    ASSERT_NE(lista, nullptr);
    for (const auto& a : archivos) {
        SCOPED_TRACE(a.ruta.toStdString());
        const auto items = lista->findItems(a.ruta.section('/', -1), Qt::MatchContains);
        ASSERT_EQ(items.size(), 1);
        lista->setCurrentItem(items.first());
        emit lista->itemDoubleClicked(items.first());
        const auto dialogos = w.findChildren<QDialog*>();
        ASSERT_FALSE(dialogos.isEmpty());
        auto* vista = dialogos.last()->findChild<QPlainTextEdit*>();
        ASSERT_NE(vista, nullptr);
        EXPECT_EQ(
            vista->toPlainText(), QString::fromUtf8("CONTRIBUYENTE:  20100047218 - Compañía Minera Señor\n"));
        delete dialogos.last();
    }
}
