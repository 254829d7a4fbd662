/*
 * Tests the main window MDIFrm: its startup, menus, toolbar, status bar, help, version page,
 * configuration errors and exit. SetUp closes the shared database because the window's load opens
 * it, and swaps in a URL opener that records each URL and reports success, putting the previous
 * opener back in TearDown. abrir builds and shows a window whose FinPrograma handler counts calls
 * in fines. ScriptedMessages records the message boxes and ScriptedModal scripts the modal windows
 * a command opens, in the order they were added.
 */
#include "EntornoShell.h"
#include "platform/win/ProfileString.h"
#include "support/ScriptedMessages.h"
#include "support/ScriptedModal.h"

#include "platform/controls/BarradeEstadoQAF.h"
#include "platform/ui/Screen.h"
#include "shared/Abridores.h"
#include "shared/Ventanas.h"
#include "shell/Ayuda.h"
#include "shell/Dialog_Inicial.h"
#include "shell/EstadoMenu.h"
#include "shell/FrmContAbrir.h"
#include "shell/FrmContAbrirEnv.h"
#include "shell/MDIFrm.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

namespace
{

using namespace shelltest;

class MDIFrmTest : public EntornoShell
{
protected:
    void SetUp() override
    {
        EntornoShell::SetUp();
        shared::CerrarBaseDatos(); // the window's load opens it itself
        // The previous opener is kept so that TearDown can put it back; otherwise later tests
        // would call a lambda holding this destroyed fixture.
        m_previo = shell::EstablecerAbridorUrl([this](const QUrl& u) {
            urls << u;
            return true;
        });
    }
    void TearDown() override
    {
        shell::EstablecerAbridorUrl(m_previo);
        EntornoShell::TearDown();
    }

    std::unique_ptr<shell::MDIFrm> abrir()
    {
        auto w = std::make_unique<shell::MDIFrm>();
        // The handler is set before Show, so an end requested while the window loads is counted.
        w->FinPrograma = [this] { ++fines; };
        w->Show();
        return w;
    }

    support::ScriptedMessages cajas;
    QList<QUrl> urls;
    int fines = 0;

private:
    shell::AbridorUrl m_previo;
};

TEST_F(MDIFrmTest, LaCargaTerminaElArranque)
{
    auto w = abrir();
    // Load alone must set the caption, open the database, set the version globals, fill the status
    // bar with period and form but no document number, and point help at the form's file under
    // SysPath.
    EXPECT_EQ(w->Caption(),
        QString::fromUtf8(
            " 947 Declaración Pago Anual Impuesto a la Renta 2015 3ra. Categoría e ITF - v 1.0"));
    EXPECT_TRUE(shared::HayBaseDatos());
    EXPECT_EQ(shell::gsVersion, QStringLiteral("1.0"));
    EXPECT_EQ(shell::gsFechaVersion, QStringLiteral("31/03/2016"));
    EXPECT_EQ(w->BarradeEstadoQAF1->periodo_ejercicio(), QStringLiteral("2015"));
    EXPECT_EQ(w->BarradeEstadoQAF1->formulario(), QStringLiteral("0947"));
    EXPECT_EQ(w->BarradeEstadoQAF1->numdoc(), QString());
    EXPECT_EQ(shell::ArchivoAyuda(), shared::gsSysPath + QStringLiteral("0947/Qz947.hlp"));
    // The width is as Width() reports it, not in pixels from width().
    EXPECT_EQ(w->Width(), 9720);
    EXPECT_EQ(cajas.count(), 0u);
}

TEST_F(MDIFrmTest, MenusEnOrden)
{
    auto w = abrir();
    // name, caption, enabled ("-" a separator); a submenu's items follow it, indented.
    const QStringList esperado = {
        "mnuDeclara|&Declaraciones|1",
        "  mnuNueva|&Nueva|1",
        "  mnuModificar|&Modificar|1",
        "  mnuEliminar|&Eliminar|1",
        "  rayita1|-|1",
        "  mnuImprimir|&Imprimir|1",
        "  rayita|-|1",
        "  mnuSalir|&Salir|1",
        "mnuDeclarEnv|Declaraciones &Enviadas|1",
        QString::fromUtf8("  mnuRegistrar|&Registrar número de orden|1"),
        "  mnuEliminar1|&Eliminar|1",
        "  Raya1|-|1",
        QString::fromUtf8("  Recuperar|&Recuperar Declaración|1"),
        "  Raya2|-|1",
        "  mnuImprimir1|&Imprimir|1",
        "mnuConsultas|&Consultas|1",
        "  mnuDocIdent|&Bancos|1",
        "  mnupais|&Paises|1",
        "  mnuUIT|&UIT|1",
        "mnuayuda|&Ayuda|1",
        "  mnuContenido|&Contenido|1",
        "  rayita2|-|1",
        "  mnuAcercade|Acerca &de QAF|1",
        QString::fromUtf8("Verificar|&Verificar Versión|1"),
    };
    // One line per action: "mnuNueva" under "&Declaraciones" becomes "  mnuNueva|&Nueva|1"; a
    // separator shows "-" instead of its text.
    auto linea = [](QAction* a, const QString& sangria) {
        return sangria + a->objectName() + u'|' + (a->isSeparator() ? QStringLiteral("-") : a->text()) + u'|'
            + (a->isEnabled() ? u'1' : u'0');
    };
    QStringList real;
    // Only one level of submenus is walked; "Verificar" has no menu and stands alone.
    for (QAction* a : w->menuBar()->actions()) {
        real << linea(a, QString());
        if (a->menu())
            for (QAction* b : a->menu()->actions())
                real << linea(b, QStringLiteral("  "));
    }
    EXPECT_EQ(real, esperado);
}

TEST_F(MDIFrmTest, PaginaDeVersion)
{
    struct Caso {
        bool conFila;
        const char* f;
    };
    for (const Caso c : { Caso { true, "31032016" }, Caso { false, "01012015" } }) {
        // In the second pass the '856' rows are deleted through a separate connection before the
        // window is built, so the window's load reads the edited table and the page's f value
        // changes.
        if (!c.conFila) {
            auto base = ws.openDb();
            base->Execute(QStringLiteral("DELETE * FROM PARAM WHERE Numero='856'"));
        }
        urls.clear();
        auto w = abrir();
        w->accion(QStringLiteral("Verificar"))->trigger();
        ASSERT_EQ(urls.size(), 1);
        EXPECT_EQ(urls[0].toString(),
            shell::MDIFrm::kServidorDescargas
                + QStringLiteral("/qaf/qafdown/vudodoraredodi/vudodoraredodi.htm?p=0947&v=1.0&f=")
                + QLatin1String(c.f) + QStringLiteral("#p947"));
        w->FinPrograma = nullptr;
    }
}

TEST_F(MDIFrmTest, ListasDeDeclaracionesYModoDelMenu)
{
    auto w = abrir();
    support::ScriptedModal modales;
    QStringList titulos;
    auto cerrar = [&](shell::FrmContAbrir& f) {
        titulos << f.Caption();
        f.CmdOpciones(1).setValue(true);
    };
    // An unused mode is preset so the test can tell whether a command sets giOpcionMenu or leaves
    // it.
    shell::giOpcionMenu = 7;
    modales.expectWindow<shell::FrmContAbrir>(cerrar);
    w->accion(QStringLiteral("mnuEliminar"))->trigger();
    EXPECT_EQ(shell::giOpcionMenu, 7); // deleting a stored return leaves the mode
    // "&Modificar" first shows the hint and only then the list, so two scripts are queued in that
    // order.
    modales.expectWindow<shell::Dialog_Inicial>([](shell::Dialog_Inicial& d) { d.OKButton->setValue(true); });
    modales.expectWindow<shell::FrmContAbrir>(cerrar);
    w->accion(QStringLiteral("mnuModificar"))->trigger();
    EXPECT_EQ(shell::giOpcionMenu, 1);
    EXPECT_EQ(titulos, (QStringList { "Eliminar Declaraciones", "Modificar Declaraciones" }));
}

TEST_F(MDIFrmTest, ListaDeEnviadasSegunElComando)
{
    auto w = abrir();
    support::ScriptedModal modales;
    struct Visto {
        QString titulo;
        int16_t opcion;
        bool recuperar;
        QString nombre; // the status bar's name while the list is open
    };
    QList<Visto> vistos;
    bool abierta = false;
    // No list may call the return window's opener, whatever button is pressed.
    shared::EstablecerAbridorDeclaracion([&](int16_t, const QList<basic::Variant>&) { abierta = true; });
    // No send yet: the grid is disabled and every action does nothing.
    auto cerrar = [&](shell::FrmContAbrirEnv& f) {
        vistos.append({ f.Caption(), shell::giOpcionMenu, shared::gbRecuperar, w->BarradeEstadoQAF1->razonsocial() });
        EXPECT_FALSE(f.grdContrib->isEnabled());
        // Buttons 0 and 2 are pressed first and button 1 last, since it closes the list and ends
        // ShowModal.
        f.CmdOpciones(0).setValue(true);
        f.CmdOpciones(2).setValue(true);
        f.CmdOpciones(1).setValue(true);
    };
    const std::pair<const char*, const char*> comandos[] = { { "mnuEliminar1", "Eliminar Declaraciones Enviadas" },
        { "mnuRegistrar", "Registrar número de orden" }, { "Recuperar", "Recuperar Declaraciones Enviadas" } };
    for (const auto& [item, titulo] : comandos) {
        // The status bar is refilled before each command, so the name seen inside the list is what
        // that command left.
        shared::BarraEstado(kRucMinera, QStringLiteral("Minera"), QStringLiteral("2015"), QStringLiteral("0947"));
        modales.expectWindow<shell::FrmContAbrirEnv>(cerrar);
        w->accion(QString::fromLatin1(item))->trigger();
    }
    // The toolbar's "Num. Orden" (button 7) is the register command.
    modales.expectWindow<shell::FrmContAbrirEnv>(cerrar);
    w->tlbMenu->actions().at(6)->trigger();
    shared::EstablecerAbridorDeclaracion(nullptr);

    ASSERT_EQ(vistos.size(), 4);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(vistos[i].titulo, QString::fromUtf8(comandos[i].second));
    EXPECT_EQ(vistos[3].titulo, QString::fromUtf8("Registrar número de orden"));
    // Deleting sent returns runs in mode 3, registering and recovering in mode 1; only recovery
    // sets gbRecuperar, and it is false again once the list closes.
    EXPECT_EQ(vistos[0].opcion, 3);
    EXPECT_EQ(vistos[1].opcion, 1);
    EXPECT_EQ(vistos[2].opcion, 1);
    EXPECT_TRUE(vistos[2].recuperar);
    EXPECT_FALSE(vistos[0].recuperar || vistos[1].recuperar);
    EXPECT_FALSE(shared::gbRecuperar);
    // Recovery alone keeps the taxpayer's name on the status bar.
    EXPECT_EQ(vistos[0].nombre, QString());
    EXPECT_EQ(vistos[2].nombre, QStringLiteral("Minera"));
    EXPECT_FALSE(abierta);
    EXPECT_EQ(cajas.count(), 0u);
}

TEST_F(MDIFrmTest, PasarElPunteroBorraElNombreYDejaElRuc)
{
    auto w = abrir();
    shared::BarraEstado(kRucMinera, QStringLiteral("Minera"), QStringLiteral("2015"), QStringLiteral("0947"));
    QMouseEvent mov(
        QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // The event goes straight to Picture2, so no real pointer is needed.
    QApplication::sendEvent(w->Picture2, &mov);
    EXPECT_EQ(w->BarradeEstadoQAF1->razonsocial(), QString());
    EXPECT_EQ(w->BarradeEstadoQAF1->numdoc(), kRucMinera);
}

TEST_F(MDIFrmTest, SobreLaBarraSoloAlgunosBotonesConservanElNombre)
{
    auto w = abrir();
    const QList<QAction*> botones = w->tlbMenu->actions();
    ASSERT_EQ(botones.size(), 10);
    // Buttons 1-4, 6 and 8 keep the name; 5, 7, 9 and 10 clear it.
    const bool conserva[10] = { true, true, true, true, false, true, false, true, false, false };
    for (int i = 0; i < 10; ++i) {
        shared::BarraEstado(
            kRucMinera, QStringLiteral("Minera"), QStringLiteral("2015"), QStringLiteral("0947"));
        QWidget* boton = w->tlbMenu->widgetForAction(botones[i]);
        ASSERT_NE(boton, nullptr);
        // The event is sent at the button's centre, in local and global coordinates, as a real
        // move over it would be.
        const QPointF centro(boton->width() / 2.0, boton->height() / 2.0);
        QMouseEvent mov(QEvent::MouseMove, centro, boton->mapToGlobal(centro), Qt::NoButton, Qt::NoButton,
            Qt::NoModifier);
        QApplication::sendEvent(boton, &mov);
        EXPECT_EQ(w->BarradeEstadoQAF1->razonsocial().isEmpty(), !conserva[i]) << "button " << i + 1;
    }
}

TEST_F(MDIFrmTest, AyudaConYSinArchivo)
{
    auto w = abrir();
    w->accion(QStringLiteral("mnuContenido"))->trigger();
    // Without the help file one box names it and no URL is opened.
    ASSERT_EQ(cajas.count(), 1u);
    EXPECT_TRUE(cajas.last().text.contains(QStringLiteral("Qz947.hlp")));
    EXPECT_TRUE(urls.isEmpty());

    QDir().mkpath(shared::gsSysPath + QStringLiteral("0947"));
    QFile ayuda(shared::gsSysPath + QStringLiteral("0947/QZ947.HLP")); // found in any case
    ASSERT_TRUE(ayuda.open(QIODevice::WriteOnly));
    ayuda.close();
    w->accion(QStringLiteral("mnuContenido"))->trigger();
    // Help from the menu opens the local file with no fragment, while a help context becomes the
    // fragment, as "1039" here.
    shell::MostrarAyuda(1039);
    ASSERT_EQ(urls.size(), 2);
    EXPECT_TRUE(urls[0].isLocalFile());
    EXPECT_EQ(urls[0].fragment(), QString());
    EXPECT_EQ(urls[1].fragment(), QStringLiteral("1039"));
    // No further box appears once the file exists.
    EXPECT_EQ(cajas.count(), 1u);
}

TEST_F(MDIFrmTest, UnNombreLargoNoEnsanchaLaVentana)
{
    auto w = abrir();
    // Pending events are processed before and after the change so the widths compared are those
    // after layout.
    ui::DoEvents();
    const int ancho = w->width();
    // A 200-character name must be stored whole on the status bar without widening the window.
    shared::BarraEstado(kRucMinera, QString(200, u'M'), shared::gsPeriodo, shared::gsFormulario);
    ui::DoEvents();
    EXPECT_EQ(w->width(), ancho);
    EXPECT_EQ(w->BarradeEstadoQAF1->razonsocial(), QString(200, u'M'));
}

TEST_F(MDIFrmTest, F1SobreElAvisoDeAyudaNoAbreOtro)
{
    auto w = abrir();
    shell::InstalarAyudaF1(qApp);
    // While the missing-file box is up, F1 again (the box has the keyboard) shows no second one.
    cajas.answerWith([&](const support::ShownBox&) {
        QTest::keyClick(w.get(), Qt::Key_F1);
        return int(win::vbOK);
    });
    QTest::keyClick(w.get(), Qt::Key_F1);
    ASSERT_EQ(cajas.count(), 1u);
    EXPECT_TRUE(cajas.last().text.contains(QStringLiteral("Qz947.hlp")));
    // Once it is closed, F1 shows it again.
    QTest::keyClick(w.get(), Qt::Key_F1);
    // The second box proves the guard only holds while a box is shown.
    EXPECT_EQ(cajas.count(), 2u);
}

TEST_F(MDIFrmTest, SinConfiguracionUsableLoDiceYTermina)
{
    // Each broken setting is named; the program ends with status 1 before it writes QZ000.INI
    // or opens a database.
    struct Caso {
        const char* que;
        std::function<void()> romper;
        QString dice;
    };
    const auto clave = [&](const char* k, const QString& v) {
        // Keys are written into the [Options] section of the workspace's INI file.
        win::WritePrivateProfileString(QStringLiteral("Options"), QString::fromLatin1(k), v, ws.iniPath());
    };
    const std::vector<Caso> casos = {
        { "no QZ000.INI", [&] { QFile::remove(ws.iniPath()); },
            QStringLiteral("No se encuentra el archivo de configuración QZ000.INI en la carpeta ")
                + ws.windowsDir() },
        { "no SysPath", [&] { clave("SysPath", QString()); },
            QStringLiteral("(clave SysPath de la sección [Options])") },
        { "SysPath missing", [&] { clave("SysPath", ws.root() + QStringLiteral("/no-existe/")); },
            QStringLiteral("No existe la carpeta del sistema ") + ws.root() + QStringLiteral("/no-existe/") },
        { "no DBName", [&] { clave("DBName", QString()); }, QStringLiteral("(claves DBPath y DBName") },
    };
    // The INI is backed up once so each case starts from the same good file with only one setting
    // broken.
    QFile::copy(ws.iniPath(), ws.root() + QStringLiteral("/QZ000.bak"));
    for (const Caso& c : casos) {
        // QFile::copy does not overwrite an existing file, so the broken INI is removed before the
        // backup is copied back.
        QFile::remove(ws.iniPath());
        QFile::copy(ws.root() + QStringLiteral("/QZ000.bak"), ws.iniPath());
        c.romper();
        // The file is read before the window loads, with "(none)" standing for a missing file, so
        // the check after load proves it was neither written nor created.
        const QByteArray antes = [&] {
            QFile f(ws.iniPath());
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
        }();
        cajas.clear();
        finPrograma = -1;
        auto w = abrir();
        ASSERT_EQ(cajas.count(), 1u) << c.que;
        // Some messages start with the expected text and others only contain it, as the key names
        // shown in parentheses.
        EXPECT_TRUE(cajas.last().text.startsWith(c.dice) || cajas.last().text.contains(c.dice))
            << c.que << ": " << cajas.last().text.toStdString();
        EXPECT_EQ(cajas.last().title, QString::fromUtf8("Error de Conección")) << c.que;
        EXPECT_EQ(cajas.last().icon, win::vbCritical) << c.que;
        // Each case must end with status 1 and no database open, the end being recorded by the
        // fixture instead of leaving the test.
        EXPECT_EQ(finPrograma, 1) << c.que;
        EXPECT_FALSE(shared::HayBaseDatos()) << c.que;
        QFile f(ws.iniPath());
        EXPECT_EQ(f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)"), antes) << c.que;
    }
}

TEST_F(MDIFrmTest, F1MuestraLaAyudaDeLaVentana)
{
    auto w = abrir();
    QDir().mkpath(shared::gsSysPath + QStringLiteral("0947"));
    QFile ayuda(shared::gsSysPath + QStringLiteral("0947/Qz947.hlp"));
    ASSERT_TRUE(ayuda.open(QIODevice::WriteOnly));
    ayuda.close();
    shell::InstalarAyudaF1(qApp);
    shell::FrmContAbrir lista;
    lista.Show();
    // F1 pressed on the list's grid opens help at that list window's own context.
    QTest::keyClick(lista.grdContrib, Qt::Key_F1);
    ASSERT_EQ(urls.size(), 1);
    EXPECT_EQ(urls[0].fragment(), QStringLiteral("1039"));
}

TEST_F(MDIFrmTest, SalirCierraTodo)
{
    auto w = abrir();
    shell::FrmContAbrir otra; // a window still loaded when the program ends
    otra.Show();
    ASSERT_TRUE(otra.Loaded());
    // "&Salir" must unload the main window and any other loaded window, close the database and end
    // the program once.
    w->accion(QStringLiteral("mnuSalir"))->trigger();
    EXPECT_FALSE(w->Loaded());
    EXPECT_FALSE(otra.Loaded());
    EXPECT_FALSE(shared::HayBaseDatos());
    EXPECT_EQ(fines, 1);
}

} // namespace
