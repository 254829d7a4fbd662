#include "EntornoShell.h"
#include "support/ScriptedModal.h"
#include "support/Usuario.h"

#include "shared/Abridores.h"
#include "shell/Dialog_Inicial.h"
#include "shell/EstadoMenu.h"
#include "shell/FrmContAbrir.h"
#include "shell/MDIFrm.h"

#include <QAction>
#include <QScreen>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

namespace
{

using namespace shelltest;

class Dialog_InicialTest : public EntornoShell
{
protected:
    void SetUp() override
    {
        EntornoShell::SetUp();
        shared::CerrarBaseDatos(); // the main window opens it itself
        w = std::make_unique<shell::MDIFrm>();
        w->FinPrograma = [] {};
        w->Show();
        w->move(300, 150); // where the hint, wider than it, can be centred on it
    }
    void TearDown() override
    {
        w.reset();
        EntornoShell::TearDown();
    }
    // The hint's caption, text and help context, then "Aceptar".
    std::function<void(shell::Dialog_Inicial&)> leerYAceptar()
    {
        return [this](shell::Dialog_Inicial& d) {
            titulos << d.Caption();
            textos << d.Label1->Caption();
            EXPECT_EQ(d.HelpContextID, 1022);
            QTest::mouseClick(d.OKButton, Qt::LeftButton);
        };
    }

    std::unique_ptr<shell::MDIFrm> w;
    QStringList titulos, textos;
};

TEST_F(Dialog_InicialTest, NuevaMuestraLaSugerenciaYLuegoLaDeclaracion)
{
    support::ScriptedModal modales;
    modales.expectWindow<shell::Dialog_Inicial>(leerYAceptar());
    // The return window's opener records the call: it must come after the hint closed.
    QList<int> aperturas;
    shared::EstablecerAbridorDeclaracion([&](int16_t accion, const QList<basic::Variant>&) {
        EXPECT_EQ(modales.remaining(), 0u);
        EXPECT_EQ(shell::giOpcionMenu, 0);
        aperturas << accion;
    });
    shell::giOpcionMenu = 5;
    w->accion(QStringLiteral("mnuNueva"))->trigger();
    shared::EstablecerAbridorDeclaracion(nullptr);
    EXPECT_EQ(aperturas, QList<int> { 0 });
    EXPECT_EQ(titulos, QStringList { w->Caption() });
    EXPECT_EQ(titulos[0],
        QString::fromUtf8(" 947 Declaración Pago Anual Impuesto a la Renta 2015 3ra. Categoría e ITF - v 1.0"));
    EXPECT_EQ(textos,
        QStringList { QString::fromUtf8("Para  un  adecuado  registro  de   su  información,  le  sugerimos "
                                        "revisar previamente las ayudas del QAF, presionando la tecla F1.") });
}

TEST_F(Dialog_InicialTest, ModificarYLosBotonesDeLaBarraTambien)
{
    support::ScriptedModal modales;
    auto lista = [](shell::FrmContAbrir& l) { l.CmdOpciones(1).setValue(true); };
    modales.expectWindow<shell::Dialog_Inicial>(leerYAceptar());
    modales.expectWindow<shell::FrmContAbrir>(lista);
    w->accion(QStringLiteral("mnuModificar"))->trigger();
    EXPECT_EQ(shell::giOpcionMenu, 1);

    // Toolbar button 2 stands for "&Modificar".
    modales.expectWindow<shell::Dialog_Inicial>(leerYAceptar());
    modales.expectWindow<shell::FrmContAbrir>(lista);
    w->tlbMenu->actions().at(1)->trigger();
    EXPECT_EQ(modales.remaining(), 0u);
    EXPECT_EQ(titulos.size(), 2);

    // "&Eliminar" goes straight to the list.
    modales.expectWindow<shell::FrmContAbrir>(lista);
    w->accion(QStringLiteral("mnuEliminar"))->trigger();
    EXPECT_EQ(titulos.size(), 2);
}

std::string Texto(QRect r)
{
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x"
        + std::to_string(r.height());
}

// Opens the hint by "Nueva" (the return window's opener does nothing) and runs `script` on it.
void AbrirSugerencia(shell::MDIFrm& w, std::function<void(shell::Dialog_Inicial&)> script)
{
    support::ScriptedModal modales;
    modales.expectWindow<shell::Dialog_Inicial>(std::move(script));
    int aperturas = 0;
    shared::EstablecerAbridorDeclaracion([&](int16_t, const QList<basic::Variant>&) { ++aperturas; });
    w.accion(QStringLiteral("mnuNueva"))->trigger();
    shared::EstablecerAbridorDeclaracion(nullptr);
    EXPECT_EQ(modales.remaining(), 0u);
    EXPECT_EQ(aperturas, 1) << "the hint did not let the command go on";
}

// The hint opens centred on the main window to the pixel (Qt's own centring of a dialog, by the
// client areas and rounding half widths down, puts it a pixel off), and whole on the screen
// where the main window is too near an edge for that.
TEST_F(Dialog_InicialTest, SeAbreCentradaSobreLaVentanaPrincipal)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const struct {
        QRect principal; // the main window's client area
        bool centrada; // far enough from the edges for the hint to be centred
    } casos[] = {
        { QRect(300, 150, 400, 300), true },
        { QRect(200, 100, 900, 600), true },
        { QRect(0, 0, 400, 300), false },
        { QRect(960, 460, 400, 300), false },
    };
    test::Usuario u;
    for (const auto& c : casos) {
        w->setGeometry(c.principal);
        const QRect principal = w->frameGeometry();
        SCOPED_TRACE("main window at " + Texto(principal));
        AbrirSugerencia(*w, [&](shell::Dialog_Inicial& d) {
            const QRect caja = d.frameGeometry();
            EXPECT_TRUE(area.contains(caja)) << "the hint at " << Texto(caja) << " reaches off the screen";
            if (c.centrada)
                EXPECT_EQ(caja.center(), principal.center()) << "the hint at " << Texto(caja);
            else
                EXPECT_TRUE(caja.contains(principal.center())) << "the hint at " << Texto(caja);
            u.clic(d.OKButton);
        });
    }
}

// Escape answers the hint as its one button does.
TEST_F(Dialog_InicialTest, EscapeLaCierra)
{
    test::Usuario u;
    AbrirSugerencia(*w, [&](shell::Dialog_Inicial& d) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        u.tecla(Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible()) << "Escape left the hint open";
        if (d.isVisible())
            u.clic(d.OKButton);
    });
}

} // namespace
