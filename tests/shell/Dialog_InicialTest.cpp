#include "EntornoShell.h"
#include "support/ScriptedModal.h"

#include "shared/Abridores.h"
#include "shell/Dialog_Inicial.h"
#include "shell/EstadoMenu.h"
#include "shell/FrmContAbrir.h"
#include "shell/MDIFrm.h"

#include <QAction>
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
            // Centred on the main window, at the size it shows with.
            const QRect caja = d.frameGeometry(), principal = w->frameGeometry();
            EXPECT_LE((caja.center() - principal.center()).manhattanLength(), 2)
                << caja.x() << "," << caja.y() << " " << caja.width() << "x" << caja.height() << " over "
                << principal.x() << "," << principal.y() << " " << principal.width() << "x" << principal.height();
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

} // namespace
