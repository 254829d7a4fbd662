/*
 * Tests the window placement and status-bar helpers from shared/Ventanas and the Enter-as-Tab
 * helper. Positions and sizes are in twips and ui::px converts them to pixels, so checks on placed
 * windows compare against twips(px(x)) to allow for that round trip. EstablecerVentanaPrincipal
 * sets the main window and status bar that later calls use, and the tests that set it clear it
 * again with null arguments.
 */
#include "shared/Ventanas.h"
#include "platform/controls/BarradeEstadoQAF.h"
#include "platform/ui/Form.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TextBox.h"
#include "shared/EnviarTab.h"

#include <QApplication>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace shared;

namespace
{

TEST(VentanasTest, CentredPositionRoundsOnlyTheLeftDown)
{
    struct Caso {
        int anchoMarco, altoMarco, ancho, alto;
        double left, top;
    };
    // Left is (frame − window) / 2 rounded down and top stays exact: (9720 − 4001) / 2 = 2859.5
    // gives left 2859 and top 2159.5.
    const Caso casos[] = {
        { 9720, 7320, 4001, 3001, 2859, 2159.5 }, { 9720, 7320, 9720, 7320, 0, 0 },
        { 1000, 1000, 1005, 1005, -3, -2.5 }, // a window larger than the frame: -2.5 becomes -3
    };
    for (const Caso& c : casos) {
        const PosicionTwips p = PosicionCentrada(c.anchoMarco, c.altoMarco, c.ancho, c.alto);
        EXPECT_EQ(p.left, c.left);
        EXPECT_EQ(p.top, c.top);
    }
}

TEST(VentanasTest, PlacementUsesTheMainWindowSizeAndRestoresTheWindowState)
{
    ui::Form principal;
    principal.resize(ui::px(9720), ui::px(7320));
    EstablecerVentanaPrincipal(&principal, nullptr);

    ui::Form dialogo;
    dialogo.resize(ui::px(4050), ui::px(3000));
    // Centred in the main window: (9720 − 4050) / 2 = 2835 and (7320 − 3000) / 2 = 2160.
    CentrarForm(dialogo);
    EXPECT_EQ(dialogo.Left(), 2835);
    EXPECT_EQ(dialogo.Top(), 2160);

    dialogo.setWindowState(Qt::WindowMaximized);
    // The checks below read left 80, height 8205 and width 10230, and the maximised state is
    // dropped.
    UbicarForm(dialogo, 80, 80, 8205, 10230);
    EXPECT_EQ(dialogo.windowState(), Qt::WindowNoState);
    EXPECT_EQ(dialogo.Left(), ui::twips(ui::px(80)));
    EXPECT_EQ(dialogo.Width(), ui::twips(ui::px(10230)));
    EXPECT_EQ(dialogo.Height(), ui::twips(ui::px(8205)));

    EstablecerVentanaPrincipal(nullptr, nullptr);
    dialogo.Move(150, 150);
    CentrarForm(dialogo);
    EXPECT_EQ(dialogo.Left(), 150) << "without a main window nothing moves";
}

TEST(VentanasTest, StatusBarKeepsWhatWasLastWritten)
{
    ui::Form principal;
    auto* barra = new controls::BarradeEstadoQAF(&principal);
    EstablecerVentanaPrincipal(&principal, barra);
    // Reset to 0 so the call's setting it to 1 for a document number can be seen.
    barra->setEsruc(0);
    BarraEstado("20100047218", "EMPRESA SA", "2015", "0947");
    EXPECT_EQ(barra->esruc(), 1);
    EXPECT_EQ(barra->numdoc(), "20100047218");
    EXPECT_EQ(barra->razonsocial(), "EMPRESA SA");
    BarraEstado("", "", "2015", "0947");
    // An empty number and name still write the RUC label and an empty panel.
    EXPECT_EQ(barra->panelTexts(), (QStringList { "RUC: ", "", "Periodo: 2015", "Formulario: 0947" }));
    EstablecerVentanaPrincipal(nullptr, nullptr);
    BarraEstado("1", "2", "3", "4"); // no bar: nothing to write, no failure
}

TEST(VentanasTest, EnterAsTabMovesTheFocusInsideTheSameWindowOnlyForTab)
{
    ui::Form form;
    auto* layout = new QVBoxLayout(&form);
    auto* primero = new ui::TextBox(&form);
    auto* segundo = new ui::TextBox(&form);
    layout->addWidget(primero);
    layout->addWidget(segundo);
    form.Show();
    form.activateWindow();
    // The form must be active, and events processed, before focus can be set and checked.
    QApplication::setActiveWindow(&form);
    ui::DoEvents();
    primero->setFocus(Qt::TabFocusReason);
    ui::DoEvents();
    ASSERT_EQ(QApplication::focusWidget(), primero);

    // Only the exact string "TAB" moves the focus; these spellings leave it on the first box.
    for (const char* otra : { "tab", "", "Tab" }) {
        EnviarTab(otra, primero);
        ui::DoEvents();
        EXPECT_EQ(QApplication::focusWidget(), primero) << otra;
    }
    EnviarTab("TAB", primero);
    ui::DoEvents();
    EXPECT_EQ(QApplication::focusWidget(), segundo);
    form.Unload();
}

} // namespace
