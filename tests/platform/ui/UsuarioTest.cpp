// The user driver of tests/support: it refuses what a user could not reach and works the
// rest with real key and mouse events.
#include "KitFormTest.h"

#include "support/ScriptedModal.h"
#include "support/Usuario.h"

#include <QApplication>
#include <QScrollArea>
#include <QVBoxLayout>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace ui;

namespace
{

// The fixture supplies `form` from KitFormTest, and `u` drives it with real key and mouse events.
class UsuarioTest : public KitFormTest
{
protected:
    // `test::Usuario::inalcanzable` is static. It returns an empty QString when the widget is
    // reachable, and otherwise a reason that names the widget by its objectName.
    test::Usuario u;
};

TEST_F(UsuarioTest, RefusesWhatAUserCannotReach)
{
    // The label takes the geometry of txtValor(113) and stays hidden. Only the "covered" case
    // shows it and raises it above the box.
    auto* tapa = new Label(form.fraBoxes);
    tapa->setObjectName(QStringLiteral("lblTapa"));
    tapa->setCaption(QStringLiteral("tapa"));
    tapa->setGeometry(form.txtValor(113).geometry());
    tapa->hide();
    // Each case pairs a setup that makes `objetivo` unreachable with a phrase that the refusal
    // must contain.
    struct Caso {
        const char* que;
        std::function<void()> preparar;
        QWidget* objetivo;
        const char* porque;
    };
    const std::vector<Caso> casos = {
        { "hidden", [&] { form.txtNombre->hide(); }, form.txtNombre, "is hidden" },
        { "inside a hidden frame", [&] { form.fraBoxes->hide(); }, &form.txtValor(105), "inside the hidden" },
        { "disabled", [&] { form.chkAnexos->setEnabled(false); }, form.chkAnexos, "is disabled" },
        { "inside a disabled frame", [&] { form.fraRectifica->setEnabled(false); }, &form.OptRectifica(1),
            "inside the disabled" },
        { "covered",
            [&] {
                tapa->show();
                tapa->raise();
            },
            &form.txtValor(113), "covered by lblTapa" },
        { "zero size", [&] { form.cmdAceptar->resize(0, 20); }, form.cmdAceptar, "has no size" },
        { "outside its container", [&] { form.txtValor(103).move(5000, 0); }, &form.txtValor(103),
            "outside the visible part" },
        { "window not shown", [&] { form.hide(); }, form.cmdCancelar, "not shown" },
    };
    // All cases share one form, so every loop undoes each case's change before the next setup. A
    // leftover hidden frame or disabled control would otherwise break the "reachable before"
    // check.
    for (const Caso& c : casos) {
        form.Unload();
        form.txtNombre->show();
        form.fraBoxes->show();
        form.chkAnexos->setEnabled(true);
        form.fraRectifica->setEnabled(true);
        tapa->hide();
        // Moving it back restores the size that the "zero size" case took away.
        form.cmdAceptar->Move(6000, 5900, 1300, 420);
        // Moving it back brings the box back from its move to x = 5000.
        form.txtValor(103).Move(1650, 300, 2300, 330);
        form.Show();
        // The check that the target is reachable before `preparar` proves that the later refusal
        // comes from that setup alone.
        EXPECT_EQ(test::Usuario::inalcanzable(c.objetivo), QString()) << c.que << ": reachable before";
        c.preparar();
        const QString porque = test::Usuario::inalcanzable(c.objetivo);
        EXPECT_TRUE(porque.contains(QLatin1String(c.porque))) << c.que << ": " << porque.toStdString();
        EXPECT_TRUE(porque.contains(c.objetivo->objectName())) << c.que << ": names the widget";
    }

    // The action itself fails the test and does nothing.
    form.Show();
    form.chkAnexos->setEnabled(false);
    // The refused click shows up as a nonfatal gtest failure that names the widget. The unchanged
    // value shows that no click got through.
    EXPECT_NONFATAL_FAILURE(u.clic(form.chkAnexos), "chkAnexos");
    EXPECT_EQ(form.chkAnexos->Value(), vbUnchecked);
}

TEST_F(UsuarioTest, RefusesABoxScrolledOutOfView)
{
    // The viewport is 200×120 over content 600 high. `arriba` at y = 10 is in view, and `abajo` at
    // y = 500 lies below the visible part until it is scrolled to.
    Form ventana;
    ventana.resize(200, 120);
    auto* area = new QScrollArea(&ventana);
    area->setGeometry(0, 0, 200, 120);
    auto* contenido = new QWidget;
    contenido->resize(180, 600);
    auto* arriba = new TextBox(contenido);
    arriba->setObjectName(QStringLiteral("txtArriba"));
    arriba->setGeometry(10, 10, 100, 24);
    auto* abajo = new TextBox(contenido);
    abajo->setObjectName(QStringLiteral("txtAbajo"));
    abajo->setGeometry(10, 500, 100, 24);
    area->setWidget(contenido);
    ventana.Show();
    EXPECT_EQ(test::Usuario::inalcanzable(arriba), QString());
    EXPECT_TRUE(test::Usuario::inalcanzable(abajo).contains(QLatin1String("outside the visible part")));
    area->ensureWidgetVisible(abajo);
    EXPECT_EQ(test::Usuario::inalcanzable(abajo), QString());
    ventana.Unload();
}

TEST_F(UsuarioTest, ClicksTypesAndPicksLikeAUser)
{
    // Typing goes through the box's own key handling.
    QList<int> teclas;
    // The handler records each key code that reaches the box's own KeyPress.
    form.txtValor(103).KeyPress = [&](int& k) { teclas << k; };
    ASSERT_TRUE(u.escribir(&form.txtValor(103), QStringLiteral("12a")));
    EXPECT_EQ(form.txtValor(103).Text(), QStringLiteral("12a"));
    EXPECT_EQ(teclas, (QList<int> { '1', '2', 'a' }));
    // `reemplazar` discards "12a" and leaves "7".
    ASSERT_TRUE(u.reemplazar(&form.txtValor(103), QStringLiteral("7")));
    EXPECT_EQ(form.txtValor(103).Text(), QStringLiteral("7"));
    // With the focus still in the box, Home followed by Delete erases its only character. Delete
    // reaches no KeyPress, so '7' stays the last code recorded.
    u.tecla(Qt::Key_Home);
    u.tecla(Qt::Key_Delete);
    EXPECT_EQ(form.txtValor(103).Text(), QString());
    EXPECT_EQ(teclas.last(), '7') << "Delete is not a character key";

    u.clic(&form.OptRectifica(1));
    EXPECT_TRUE(form.OptRectifica(1).Value());
    u.clic(form.chkAnexos);
    EXPECT_EQ(form.chkAnexos->Value(), vbChecked);

    u.pestana(*form.SSTab1, QStringLiteral("Anexo 7"));
    // Tab() is zero-based here, so "Anexo 7" is tab 6.
    EXPECT_EQ(form.SSTab1->Tab(), 6);
    EXPECT_NONFATAL_FAILURE(u.pestana(*form.SSTab1, QStringLiteral("Anexo 99")), "no tab");

    form.cboBanco->AddItem(QStringLiteral("01 Banco Uno"));
    form.cboBanco->AddItem(QStringLiteral("02 Banco Dos"));
    form.cboBanco->AddItem(QStringLiteral("03 Banco Tres"));
    // Emptying the log first means the count below covers only the two `elegir` calls, one Click
    // each.
    form.takeLog();
    ASSERT_TRUE(u.elegir(form.cboBanco, QStringLiteral("03 Banco Tres")));
    EXPECT_EQ(form.cboBanco->ListIndex(), 2);
    // With the third argument true, the text "01" selects "01 Banco Uno", which is index 0.
    ASSERT_TRUE(u.elegir(form.cboBanco, QStringLiteral("01"), true));
    EXPECT_EQ(form.cboBanco->ListIndex(), 0);
    EXPECT_EQ(form.takeLog().filter("cboBanco.Click").size(), 2);

    form.txtNombre->DblClick = [&] { form.log << QStringLiteral("txtNombre.DblClick"); };
    u.dobleClic(form.txtNombre);
    EXPECT_TRUE(form.takeLog().contains("txtNombre.DblClick"));

    // Escape reaches the window's Cancel button from a box.
    u.clic(form.txtNombre);
    // Escape from a text box clicks cmdCancelar, and that click leaves the form unloaded.
    u.tecla(Qt::Key_Escape);
    EXPECT_TRUE(form.takeLog().contains("cmdCancelar.Click"));
    EXPECT_FALSE(form.Loaded());
}

TEST_F(UsuarioTest, WorksAModalDialogFromItsScriptAndNotTheWindowUnderIt)
{
    KitTestForm dialogo;
    dialogo.setCaption(QStringLiteral("Dialogo"));
    support::ScriptedModal modales;
    // The script runs while the dialog is modal. At that point the main window's button must be
    // refused as lying under it, and the dialog is then filled in and accepted through its own
    // controls.
    modales.expect([&](Form&) {
        EXPECT_TRUE(
            test::Usuario::inalcanzable(form.cmdAceptar).contains(QLatin1String("under the modal window")));
        u.escribir(dialogo.txtNombre, QStringLiteral("Ana"));
        u.boton(&dialogo, QStringLiteral("Aceptar"));
    });
    // ShowModal runs inside the click, so `u.clic` returns only after the script has run.
    // `remaining() == 0` confirms that the script was used.
    form.cmdAceptar->Click = [&] { ShowModal(dialogo, &form); };
    u.clic(form.cmdAceptar);
    EXPECT_EQ(modales.remaining(), 0u);
    EXPECT_EQ(dialogo.txtNombre->Text(), QStringLiteral("Ana"));
    EXPECT_TRUE(dialogo.takeLog().contains("cmdAceptar.Click"));
}

TEST(UsuarioTeclas, CarryTheTextAnX11KeyEventCarries)
{
    EXPECT_EQ(test::Usuario::textoDeTecla(Qt::Key_Delete), QStringLiteral("\x7f"));
    EXPECT_EQ(test::Usuario::textoDeTecla(Qt::Key_Backspace), QStringLiteral("\b"));
    EXPECT_EQ(test::Usuario::textoDeTecla(Qt::Key_Return), QStringLiteral("\r"));
    EXPECT_EQ(test::Usuario::textoDeTecla(Qt::Key_Escape), QStringLiteral("\x1b"));
    EXPECT_EQ(test::Usuario::textoDeTecla(Qt::Key_V, Qt::ControlModifier), QStringLiteral("\x16"));
    // Function keys and arrows carry no text.
    EXPECT_EQ(test::Usuario::textoDeTecla(Qt::Key_F1), QString());
    EXPECT_EQ(test::Usuario::textoDeTecla(Qt::Key_Left), QString());
}

} // namespace

namespace
{

// A click on a tab's header gives the tab set the focus after its Click, unless the Click sent
// the user back to another tab.
TEST_F(UsuarioTest, ClickOnATabHeaderGivesTheTabSetTheFocus)
{
    auto& tabs = *form.SSTab1;
    int focos = 0;
    tabs.GotFocus = [&] { ++focos; };
    // Clicking the box first moves the focus off the tab set, so the focus and GotFocus that
    // follow come from the header click.
    u.clic(form.txtNombre);
    ASSERT_TRUE(u.pestana(tabs, QStringLiteral("Anexo 3")));
    EXPECT_TRUE(tabs.hasFocus());
    EXPECT_EQ(focos, 1);

    u.clic(form.txtNombre);
    // A check that refuses the tab brings the previous one back (whose own Click does nothing).
    bool devolviendo = false;
    // Click receives the tab that was current before. Setting it back fires Click again, and
    // `devolviendo` makes that nested call return at once instead of recursing.
    tabs.Click = [&](int anterior) {
        if (devolviendo)
            return;
        devolviendo = true;
        tabs.setTab(anterior);
        devolviendo = false;
    };
    ASSERT_TRUE(u.pestana(tabs, QStringLiteral("Anexo 5")));
    // The refused "Anexo 5" leaves tab 2, "Anexo 3". The focus stays in txtNombre and GotFocus is
    // not raised again.
    EXPECT_EQ(tabs.Tab(), 2);
    EXPECT_FALSE(tabs.hasFocus());
    EXPECT_EQ(focos, 1);
}

} // namespace
