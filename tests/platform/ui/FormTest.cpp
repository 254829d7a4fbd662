/*
 * Tests the ui::Form lifecycle under a scripted modal runner, plus title-bar flags, twips
 * placement, the hourglass cursor and window sizing. Each support::ScriptedModal script is queued
 * with expectWindow or expect and runs in order, one per window that ShowModal opens. ShowModal
 * returns only after that window unloads. KitTestForm appends each of its own events to
 * `lifecycle`, so the tests compare the whole sequence of events. The sizing tests show plain
 * ui::Form windows and check their frames against the caption and the available screen geometry.
 */
#include "KitTestForm.h"
#include "support/Pantalla.h"
#include "support/ScriptedModal.h"

#include "platform/ui/ModalRunner.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace ui;

namespace
{

TEST(FormTest, LifecycleOfAModalWindowAndItsResultAfterClosing)
{
    // The script runs while the window is open. Its click on OK copies box 113 into sTotal and
    // unloads the form, and that unload lets ShowModal return.
    support::ScriptedModal modal;
    modal.expectWindow<KitTestForm>([](KitTestForm& f) {
        QTest::keyClicks(&f.txtValor(113), "2500");
        QTest::mouseClick(f.cmdAceptar, Qt::LeftButton);
    });
    KitTestForm form;
    ShowModal(form);
    // The mode is 1 when Unload is called from code, as the OK button does here, and 0 when the
    // window is closed as if by its title bar; the next test shows both.
    EXPECT_EQ(form.lifecycle, (QStringList { "Load", "Activate", "QueryUnload(1)", "Unload" }));
    EXPECT_FALSE(form.Loaded());
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.sTotal, "2500") << "members stay readable after the window closed";
    EXPECT_EQ(form.txtValor(113).Text(), "2500");
}

TEST(FormTest, QueryUnloadCancelsClosingByTitleBarAndByCode)
{
    support::ScriptedModal modal;
    modal.expectWindow<KitTestForm>([](KitTestForm& f) {
        // With cancelQueryUnload at 1, Form_QueryUnload hands back cancel = 1, so both ways of
        // closing are refused and Unload reports false.
        f.cancelQueryUnload = 1;
        f.close(); // the title bar's close button
        EXPECT_TRUE(f.isVisible());
        EXPECT_FALSE(f.Unload());
        EXPECT_TRUE(f.isVisible());
        f.cancelQueryUnload = 0;
        f.close();
    });
    KitTestForm form;
    ShowModal(form);
    // Traced: close gives QueryUnload(0), refused; Unload gives QueryUnload(1), refused; close
    // gives QueryUnload(0), accepted; then Unload. Activate appears only once.
    EXPECT_EQ(form.lifecycle,
        (QStringList { "Load", "Activate", "QueryUnload(0)", "QueryUnload(1)", "QueryUnload(0)", "Unload" }));
}

TEST(FormTest, WithoutControlBoxTheTitleBarHasNoButtons)
{
    // The window managers drop the close button only for a customized title bar that asks
    // for none of the buttons.
    constexpr Qt::WindowFlags kBotones = Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
        | Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint;
    KitTestForm form;
    EXPECT_TRUE(form.ControlBox());
    form.setControlBox(false);
    EXPECT_FALSE(form.ControlBox());
    // After setControlBox(false), none of the kBotones bits remain, while the customize and title
    // hints stay on. The window type is still Dialog.
    EXPECT_EQ(form.windowFlags() & kBotones, Qt::WindowFlags());
    EXPECT_TRUE(form.windowFlags().testFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint));
    EXPECT_EQ(form.windowType(), Qt::Dialog);
    form.setControlBox(true);
    // Turning the box back on restores only the system menu and close button, not min/max or help.
    EXPECT_EQ(form.windowFlags() & kBotones, Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
}

TEST(FormTest, UnloadInsideLoadShowsNothing)
{
    // Calling Unload inside Form_Load ends the call before Activate, and no window is ever opened.
    support::ScriptedModal modal; // no script: opening a window would fail the test
    KitTestForm form;
    form.unloadInLoad = true;
    ShowModal(form);
    EXPECT_FALSE(form.Loaded());
    EXPECT_EQ(form.lifecycle, (QStringList { "Load", "QueryUnload(1)", "Unload" }));
    EXPECT_TRUE(modal.opened().empty());
}

TEST(FormTest, UnloadInsideActivateEndsTheModalCall)
{
    support::ScriptedModal modal;
    modal.expect([](ui::Form&) { ADD_FAILURE() << "the window closed itself: nothing to work"; });
    KitTestForm form;
    form.unloadInActivate = true;
    ShowModal(form); // returns instead of waiting on a hidden window
    EXPECT_FALSE(form.Loaded());
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.lifecycle, (QStringList { "Load", "Activate", "QueryUnload(1)", "Unload" }));
    // Pending events are run while `modal` and its failing script are still alive.
    DoEvents();
}

TEST(FormTest, NestedModalWindowsAndOwnerActivation)
{
    support::ScriptedModal modal;
    KitTestForm outer;
    KitTestForm inner;
    inner.setCaption("Detalle");
    // The outer window opens the inner one when Enter is typed in box 103.
    outer.cmdAceptar->setDefault(false);
    outer.txtValor(103).KeyPress = [&](int& key) {
        if (key != 13)
            return;
        // Code 13 is Enter; zeroing it consumes the keystroke after the inner window has been
        // handled.
        key = 0;
        // The nested call takes the second queued script, returns once the inner form unloads, and
        // then reads the inner form's sTotal.
        ShowModal(inner);
        outer.txtValor(103).setText(inner.sTotal);
    };
    modal.expectWindow<KitTestForm>([&](KitTestForm& f) {
        EXPECT_EQ(&f, &outer);
        f.txtValor(103).setFocus();
        QTest::keyClick(&f.txtValor(103), Qt::Key_Return);
        EXPECT_EQ(f.txtValor(103).Text(), "780");
        // Escape clicks cmdCancelar, the cancel button, which unloads the outer form and gives the
        // single QueryUnload(1).
        QTest::keyClick(&f, Qt::Key_Escape);
    });
    modal.expectWindow<KitTestForm>([&](KitTestForm& f) {
        EXPECT_EQ(f.Caption(), "Detalle");
        EXPECT_EQ(CurrentModalForm(), &f);
        QTest::keyClicks(&f.txtValor(113), "780");
        QTest::keyClick(&f.txtValor(113), Qt::Key_Return); // the default button
    });
    ShowModal(outer);
    EXPECT_EQ(modal.opened().size(), 2u);
    EXPECT_EQ(outer.lifecycle, (QStringList { "Load", "Activate", "Activate", "QueryUnload(1)", "Unload" }))
        << "the owner is activated again when the inner window closes";
    EXPECT_EQ(inner.sTotal, "780");
}

TEST(FormTest, PlacementInTwipsAndHourglass)
{
    KitTestForm form;
    // At 15 twips per pixel: 1500 gives x 100, 3000 gives y 200, and 9000 × 6000 gives 600 × 400
    // px. Width() reports twips again, 9000. Box 105's Left, 1650, is the value the constructor
    // set inside its frame.
    form.Move(1500, 3000, 9000, 6000);
    EXPECT_EQ(form.x(), 100);
    EXPECT_EQ(form.y(), 200);
    EXPECT_EQ(form.size(), QSize(600, 400));
    EXPECT_EQ(form.Width(), 9000);
    EXPECT_EQ(form.txtValor(105).Left(), 1650);

    setMousePointer(vbHourglass);
    // Calls do not stack: after two hourglass calls, one vbDefault clears the override cursor.
    setMousePointer(vbHourglass);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    setMousePointer(vbDefault);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(MousePointer(), vbDefault);
}

} // namespace

TEST(FormTest, AWindowIsAtLeastAsWideAsItsCaptionBesideTheTitleBarButtons)
{
    ui::Form estrecha;
    estrecha.setWindowModality(Qt::ApplicationModal); // as the modal runner shows a dialog
    estrecha.setCaption(QStringLiteral("Exceso de remuneraciones al Directorio "));
    // At 120 px wide the long caption cannot fit; showing the window must widen it until
    // TituloCortado returns an empty list.
    estrecha.resize(120, 80);
    estrecha.Show();
    EXPECT_EQ(test::TituloCortado(estrecha), QStringList())
        << "a title bar's bold caption beside its buttons";
    estrecha.Unload();

    ui::Form ancha;
    ancha.setWindowModality(Qt::ApplicationModal);
    ancha.setCaption(QStringLiteral("Corta"));
    ancha.resize(500, 80);
    ancha.Show();
    EXPECT_EQ(ancha.width(), 500) << "a window already wide enough keeps its size";
    ancha.Unload();

    // A window whose layout fixes its size to what it shows: narrower parts shown by a choice
    // leave it as wide as its caption.
    ui::Form fija;
    fija.setWindowModality(Qt::ApplicationModal);
    fija.setCaption(QStringLiteral("Registro Empresa Reorganizada"));
    auto* columna = new QVBoxLayout(&fija);
    // With SetFixedSize the layout sets the form's size from its visible labels. Swapping the
    // label shown changes that size, and the caption must still fit afterwards.
    columna->setSizeConstraint(QLayout::SetFixedSize);
    auto* razon = new QLabel(QStringLiteral("Razón social"), &fija);
    columna->addWidget(razon);
    auto* nombres = new QLabel(QStringLiteral("Nombres"), &fija);
    nombres->hide();
    columna->addWidget(nombres);
    fija.Show();
    EXPECT_EQ(test::TituloCortado(fija), QStringList());
    razon->hide();
    nombres->show();
    DoEvents();
    EXPECT_EQ(test::TituloCortado(fija), QStringList()) << "after a choice showed other parts";
    fija.Unload();
}

// A laid-out dialog whose choice shows a tall part grows, moving up when it would pass the bottom
// of the screen, and takes its own height back when the part is hidden again. Whatever changes
// its size, by code or by its layout, and wherever it opens, its frame stays on the screen.
TEST(FormTest, AGrowingWindowStaysOnTheScreenAndAShorterOneTakesItsHeightBack)
{
    ui::Form f;
    f.setWindowModality(Qt::ApplicationModal);
    f.setCaption(QStringLiteral("Registro"));
    auto* raiz = new QVBoxLayout(&f);
    raiz->addWidget(new QLabel(QStringLiteral("Tipo de bien"), &f));
    auto* direccion = new QWidget(&f);
    // The hidden 620 px part makes the form well over 620 px tall once it is shown.
    direccion->setFixedHeight(620);
    direccion->hide();
    raiz->addWidget(direccion);
    auto* aceptar = new QPushButton(QStringLiteral("Aceptar"), &f);
    raiz->addWidget(aceptar);
    f.Show();
    f.move(300, 300);
    DoEvents();
    const QRect pantalla = f.screen()->availableGeometry();
    // The height before the tall part is shown, which must come back once it is hidden.
    const int propia = f.height();
    const auto enPantalla = [&](const char* paso) {
        // Both the frame and the OK button, in global coordinates, must lie inside the screen's
        // available area.
        EXPECT_TRUE(pantalla.contains(f.frameGeometry()))
            << paso << ": frame at " << f.frameGeometry().x() << "," << f.frameGeometry().y() << " "
            << f.frameGeometry().width() << "x" << f.frameGeometry().height();
        EXPECT_TRUE(pantalla.contains(QRect(aceptar->mapToGlobal(QPoint(0, 0)), aceptar->size()))) << paso;
    };

    direccion->show();
    f.AjustarAlContenido();
    EXPECT_GT(f.height(), 620);
    enPantalla("the tall part shown");
    direccion->hide();
    f.AjustarAlContenido();
    EXPECT_EQ(f.height(), propia) << "its own height back";
    enPantalla("the tall part hidden");

    // Moving back to 300,300 before each change makes the form start low again, so the next growth
    // has to keep it on screen.
    f.move(300, 300);
    direccion->show();
    DoEvents(); // grown by its layout alone
    enPantalla("grown by its layout");
    f.move(300, 300);
    f.setHeight(ui::twips(700));
    DoEvents(); // once the layouts have settled
    enPantalla("a height set by code");
    f.Unload();

    ui::Form ancha;
    ancha.setWindowModality(Qt::ApplicationModal);
    // A window as wide as the available area, placed 2 px to the right, would stick out on the
    // right unless showing it moves or narrows it.
    ancha.setGeometry(2, 100, pantalla.width(), 300);
    ancha.Show();
    DoEvents();
    EXPECT_TRUE(pantalla.contains(ancha.frameGeometry()))
        << "opened as wide as the screen at x 2: frame at " << ancha.frameGeometry().x() << " "
        << ancha.frameGeometry().width() << " px wide";
    ancha.Unload();
}
