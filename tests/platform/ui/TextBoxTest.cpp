#include "KitFormTest.h"

#include <QApplication>
#include <QClipboard>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

using namespace ui;

namespace
{

class TextBoxTest : public KitFormTest
{
protected:
    void focus(QWidget* w)
    {
        w->setFocus(Qt::TabFocusReason);
        DoEvents();
    }
};

TEST_F(TextBoxTest, ChangeRunsOnRealChangesOnly)
{
    TextBox& box = form.txtValor(103);
    struct Case {
        const char* what;
        std::function<void()> act;
        QStringList events;
        QString text;
    };
    const QStringList change { "txtValor(103).Change" };
    const std::vector<Case> cases = {
        { "code writes a new text", [&] { box.setText("100"); }, change, "100" },
        { "code writes the same text", [&] { box.setText("100"); }, {}, "100" },
        { "typing a digit", [&] { QTest::keyClick(&box, Qt::Key_5); }, change, "1005" },
        { "Backspace", [&] { QTest::keyClick(&box, Qt::Key_Backspace); }, change, "100" },
        { "code empties it", [&] { box.setText(""); }, change, "" },
        { "code empties it again", [&] { box.setText(""); }, {}, "" },
    };
    focus(&box);
    box.setCursorPosition(0);
    form.takeLog();
    for (const Case& c : cases) {
        if (c.text.size() && box.hasFocus())
            box.end(false);
        c.act();
        QStringList got = form.takeLog().filter(".Change");
        EXPECT_EQ(got, c.events) << c.what;
        EXPECT_EQ(box.Text(), c.text) << c.what;
    }
}

TEST_F(TextBoxTest, MaxLengthLimitsTypingButNotCode)
{
    TextBox& box = form.txtValor(105);
    box.setMaxLength(3);
    box.setText("123456");
    EXPECT_EQ(box.Text(), "123456");

    box.setText("12");
    focus(&box);
    box.end(false);
    QTest::keyClicks(&box, "345");
    EXPECT_EQ(box.Text(), "123");
    // With a selection the typed key replaces it, so it fits.
    box.selectAll();
    QTest::keyClick(&box, Qt::Key_9);
    EXPECT_EQ(box.Text(), "9");
}

TEST_F(TextBoxTest, KeyPressDropsAndReplacesKeysBeforeInsertion)
{
    TextBox& box = *form.txtNombre;
    QList<int> seen;
    box.KeyPress = [&](int& key) {
        seen << key;
        if (key >= 'a' && key <= 'z')
            key -= 32; // to upper case
        else if (key == '-' || key == 'X')
            key = 0;
        else if (key == 'n' - 32 + 1) // "O" becomes "Ñ" (209)
            key = 209;
    };
    focus(&box);
    QTest::keyClicks(&box, "ab-X1O");
    EXPECT_EQ(box.Text(), QStringLiteral("AB1Ñ"));
    EXPECT_EQ(seen, (QList<int> { 'a', 'b', '-', 'X', '1', 'O' }));

    // Ctrl+V reaches KeyPress as 22: a filter that refuses it refuses the paste.
    QApplication::clipboard()->setText("xyz");
    box.KeyPress = [&](int& key) { key = (key >= '0' && key <= '9') || key == 8 ? key : 0; };
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.Text(), QStringLiteral("AB1Ñ"));
    box.KeyPress = nullptr;
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.Text(), QStringLiteral("AB1Ñxyz"));
    box.setText(QStringLiteral("AB1Ñ"));

    // Backspace reaches KeyPress as 8 and can be refused there.
    box.KeyPress = [&](int& key) {
        seen << key;
        key = key == 8 ? 0 : key;
    };
    seen.clear();
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(seen, QList<int> { 8 });
    EXPECT_EQ(box.Text(), QStringLiteral("AB1Ñ"));
}

TEST_F(TextBoxTest, OnlyCharacterKeysReachKeyPress)
{
    // A digit filter, as the amount boxes have: every key it sees that is not a digit or
    // Backspace is dropped. Keys that are not characters must never reach it, whatever text the
    // desktop gives them (X11 sends Delete with 0x7F).
    TextBox& box = form.txtValor(105);
    QList<int> seen;
    box.KeyPress = [&](int& key) {
        seen << key;
        if (!((key >= '0' && key <= '9') || key == 8))
            key = 0;
    };
    struct Caso {
        const char* que;
        Qt::Key tecla;
        QString texto;
        Qt::KeyboardModifiers mods;
        QString queda;
    };
    const Caso casos[] = {
        { "Delete as X11 sends it", Qt::Key_Delete, QStringLiteral("\x7f"), {}, QStringLiteral("2345") },
        { "Delete without text", Qt::Key_Delete, QString(), {}, QStringLiteral("345") },
        { "End", Qt::Key_End, QString(), {}, QStringLiteral("345") },
        { "Backspace", Qt::Key_Backspace, QStringLiteral("\b"), {}, QStringLiteral("34") },
        { "Home", Qt::Key_Home, QString(), {}, QStringLiteral("34") },
        { "Right", Qt::Key_Right, QString(), {}, QStringLiteral("34") },
        { "Delete after Right", Qt::Key_Delete, QStringLiteral("\x7f"), {}, QStringLiteral("3") },
        { "F2", Qt::Key_F2, QString(), {}, QStringLiteral("3") },
        { "Tab", Qt::Key_Tab, QStringLiteral("\t"), {}, QStringLiteral("3") },
    };
    box.setText(QStringLiteral("12345"));
    focus(&box);
    box.setCursorPosition(0);
    for (const Caso& c : casos) {
        if (c.tecla == Qt::Key_Tab)
            focus(&box);
        QTest::sendKeyEvent(QTest::Click, &box, c.tecla, c.texto, c.mods);
        EXPECT_EQ(box.Text(), c.queda) << c.que;
    }
    EXPECT_EQ(seen, QList<int> { 8 }) << "only Backspace is a character key here";
    // What the keys did: Delete took "1" and then "2", End moved to the end, Backspace took
    // "5", Home and Right moved to after "3", Delete took "4".
}

TEST_F(TextBoxTest, KeyDownCarriesKeyCodeAndShiftState)
{
    TextBox& box = form.txtValor(103);
    focus(&box);
    form.takeLog();
    QTest::keyClick(&box, Qt::Key_Insert, Qt::ShiftModifier);
    QTest::keyClick(&box, Qt::Key_F2, Qt::ControlModifier | Qt::AltModifier);
    QTest::keyClick(&box, Qt::Key_A);
    QTest::keyClick(&box, Qt::Key_Menu);
    // The modifier keys raise their own KeyDown first.
    EXPECT_EQ(form.takeLog().filter("KeyDown"),
        (QStringList { "txtValor(103).KeyDown(16,1)", "txtValor(103).KeyDown(45,1)",
            "txtValor(103).KeyDown(17,2)", "txtValor(103).KeyDown(18,6)", "txtValor(103).KeyDown(113,6)",
            "txtValor(103).KeyDown(65,0)", "txtValor(103).KeyDown(93,0)" }));
}

TEST_F(TextBoxTest, LockedBoxTakesFocusAndKeysButKeepsItsText)
{
    TextBox& box = form.txtValor(113);
    box.setText("500");
    box.setLocked(true);
    int presses = 0;
    box.KeyPress = [&](int&) { ++presses; };
    focus(&box);
    EXPECT_TRUE(box.hasFocus());
    QTest::keyClicks(&box, "12");
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(presses, 3);
    EXPECT_EQ(box.Text(), "500");
    box.setText("600"); // code still writes a locked box
    EXPECT_EQ(box.Text(), "600");
}

TEST_F(TextBoxTest, FocusEventsInOrderAndLostFocusOnDisable)
{
    TextBox& a = form.txtValor(103);
    TextBox& b = form.txtValor(105);
    focus(form.txtNombre);
    form.takeLog();
    focus(&a);
    focus(&b);
    EXPECT_EQ(form.takeLog().filter("Focus"),
        (QStringList { "txtValor(103).GotFocus", "txtValor(103).LostFocus", "txtValor(105).GotFocus" }));

    b.setEnabled(false);
    DoEvents();
    EXPECT_TRUE(form.takeLog().contains("txtValor(105).LostFocus"));
    EXPECT_FALSE(b.hasFocus());
}

// A box whose GotFocus writes its editing form ("(1,234)" becomes "1234") and whose KeyPress
// takes digits only, as the amount boxes do: entered by the keyboard, typing replaces the value
// it shows; a click places the caret; Ctrl+A selects all whatever the filter.
TEST_F(TextBoxTest, KeyboardEntrySelectsTheEditedTextAndAClickPlacesTheCaret)
{
    TextBox& box = form.txtValor(105);
    box.GotFocus
        = [&] { box.setText(QString(box.Text()).remove(QRegularExpression(QStringLiteral("[^0-9]")))); };
    box.KeyPress = [](int& k) {
        if (!((k >= '0' && k <= '9') || k == 8))
            k = 0;
    };
    form.cmdAceptar->setDefault(false);
    form.txtValor(103).KeyPress = [&](int& k) {
        if (k == 13)
            SendTab(&form.txtValor(103));
    };
    struct Caso {
        const char* entrada;
        TextBox* desde;
        Qt::Key tecla;
    };
    const Caso casos[] = {
        { "Tab", &form.txtValor(103), Qt::Key_Tab },
        { "Shift+Tab", &form.txtValor(113), Qt::Key_Backtab },
        { "Enter's move", &form.txtValor(103), Qt::Key_Return },
    };
    const auto escribirVeinte = [&](const char* entrada) {
        DoEvents();
        EXPECT_TRUE(box.hasFocus()) << entrada;
        QTest::keyClicks(&box, QStringLiteral("20"));
        return box.Text();
    };
    for (const Caso& c : casos) {
        box.setText(QStringLiteral("(1,234)"));
        focus(c.desde);
        QTest::keyClick(c.desde, c.tecla);
        EXPECT_EQ(escribirVeinte(c.entrada), QStringLiteral("20")) << c.entrada;
    }
    // A click after the last digit puts the caret there, on the text GotFocus wrote.
    focus(form.txtNombre);
    box.setText(QStringLiteral("(1,234)"));
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(box.width() - 4, box.height() / 2));
    EXPECT_EQ(escribirVeinte("click"), QStringLiteral("123420"));
    // Focus given by code (a refused check sending the user back) selects nothing.
    focus(form.txtNombre);
    box.SetFocus();
    EXPECT_FALSE(box.hasSelectedText());
    // Ctrl+A then a digit: the digit replaces the whole text.
    box.setText(QStringLiteral("1234"));
    box.setCursorPosition(0);
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&box, Qt::Key_5);
    EXPECT_EQ(box.Text(), QStringLiteral("5"));
}

// A click into an amount box (right-aligned, as the program's amount boxes are) whose whole text
// is a zero, "0" or a zero a format shows ("0.00"), selects that zero, so typing replaces it;
// focused already or not, and also when GotFocus writes the zero. A click into any other text
// places the caret where it lands, and so does a click into a left-aligned box holding "0".
TEST_F(TextBoxTest, AClickIntoAnAmountBoxShowingOnlyAZeroSelectsTheZero)
{
    TextBox& monto = form.txtValor(105);
    TextBox& texto = *form.txtNombre;
    struct Caso {
        const char* muestra;
        TextBox* caja;
        bool enfocada; // the box has the focus before the click
        const char* queda; // after the click and "7000"
    };
    const Caso casos[] = {
        { "0", &monto, false, "7000" },
        { "0", &monto, true, "7000" },
        { "0.00", &monto, false, "7000" },
        { "000", &monto, false, "7000" },
        { " 0 ", &monto, false, "7000" },
        { "10", &monto, false, "700010" },
        { "0.50", &monto, false, "70000.50" },
        { "(0)", &monto, false, "7000(0)" },
        { "0", &texto, false, "70000" },
    };
    for (const Caso& c : casos) {
        focus(c.enfocada ? c.caja : &form.txtValor(103));
        c.caja->setText(QString::fromLatin1(c.muestra));
        // A click at the box's left edge: before the text of a right-aligned box.
        QTest::mouseClick(c.caja, Qt::LeftButton, {}, QPoint(3, c.caja->height() / 2));
        QTest::keyClicks(c.caja, QStringLiteral("7000"));
        EXPECT_EQ(c.caja->Text(), QString::fromLatin1(c.queda))
            << c.muestra << (c.enfocada ? " (focused)" : "") << " in " << c.caja->objectName().toStdString();
    }
    // GotFocus writes the box's editing form, a zero: the click selects that zero.
    monto.GotFocus = [&] { monto.setText(QStringLiteral("0")); };
    focus(&form.txtValor(103));
    monto.setText(QStringLiteral("(0)"));
    QTest::mouseClick(&monto, Qt::LeftButton, {}, QPoint(3, monto.height() / 2));
    QTest::keyClicks(&monto, QStringLiteral("7000"));
    EXPECT_EQ(monto.Text(), QStringLiteral("7000"));
}

TEST_F(TextBoxTest, SelectionPropertiesWork)
{
    TextBox& box = *form.txtNombre;
    box.setText("EMPRESA SAC");
    box.setSelStart(8);
    box.setSelLength(3);
    EXPECT_EQ(box.SelText(), "SAC");
    EXPECT_EQ(box.SelStart(), 8);
    EXPECT_EQ(box.SelLength(), 3);
    box.setSelLength(99); // past the end: up to the end
    EXPECT_EQ(box.SelLength(), 3);
}

TEST_F(TextBoxTest, PasteGuardBlocksEveryRouteAndLeavesClipboard)
{
    TextBox& guarded = form.txtValor(103);
    TextBox& open = *form.txtNombre;
    guarded.setPasteGuard(true);
    QApplication::clipboard()->setText("999");

    struct Route {
        const char* what;
        std::function<void(QWidget*)> paste;
    };
    const std::vector<Route> routes = {
        { "Shift+Insert", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Insert, Qt::ShiftModifier); } },
        { "Ctrl+V", [](QWidget* w) { QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier); } },
    };
    for (const Route& r : routes) {
        guarded.setText("1");
        focus(&guarded);
        guarded.end(false);
        r.paste(&guarded);
        EXPECT_EQ(guarded.Text(), "1") << r.what;
        EXPECT_EQ(QApplication::clipboard()->text(), "999") << r.what;

        open.setText("");
        focus(&open);
        r.paste(&open);
        EXPECT_EQ(open.Text(), "999") << r.what << " (an unguarded box pastes)";
    }

    // The right button still reaches MouseDown, but the box offers no context menu.
    int button = 0;
    guarded.MouseDown = [&](int b, int, int, int) { button = b; };
    QTest::mouseClick(&guarded, Qt::RightButton);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(5, 5));
    QApplication::sendEvent(&guarded, &menu);
    EXPECT_EQ(button, vbRightButton);
    EXPECT_TRUE(QApplication::activePopupWidget() == nullptr);
    EXPECT_EQ(QApplication::clipboard()->text(), "999");
}

TEST_F(TextBoxTest, EnterAsTabMovesInsideTheWindowAfterTheKey)
{
    auto& first = form.txtValor(103);
    form.cmdAceptar->setDefault(false); // Enter reaches the box only without a default button
    first.KeyPress = [&](int& key) {
        if (key == 13)
            SendTab(&first);
    };
    focus(&first);
    QTest::keyClick(&first, Qt::Key_Return);
    EXPECT_TRUE(first.hasFocus()) << "the move waits for the key event to end";
    DoEvents();
    EXPECT_TRUE(form.txtValor(105).hasFocus());

    // Disabled and hidden controls are skipped.
    form.txtValor(113).setEnabled(false);
    form.txtNombre->hide();
    SendTab(&form.txtValor(105));
    DoEvents();
    EXPECT_TRUE(form.OptRectifica(0).hasFocus());
}

TEST_F(TextBoxTest, EnterClicksDefaultButtonAndEscapeTheCancelButton)
{
    auto& box = form.txtValor(113);
    int presses = 0;
    box.KeyPress = [&](int&) { ++presses; };
    box.setText("1500");
    focus(&box);
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(presses, 0) << "the default button takes Enter";
    EXPECT_TRUE(form.takeLog().contains("cmdAceptar.Click"));
    EXPECT_EQ(form.sTotal, "1500");

    form.Show();
    focus(&box);
    QTest::keyClick(&box, Qt::Key_Escape);
    EXPECT_TRUE(form.takeLog().contains("cmdCancelar.Click"));
    EXPECT_FALSE(form.Loaded());
}

TEST_F(TextBoxTest, EnterWithoutDefaultButtonClicksNothingAndAFocusedButtonTakesIt)
{
    // A window shown without a Default button: Enter in a box reaches the box only, even on a
    // fresh show (a dialog would otherwise promote its first button).
    form.Unload();
    form.cmdAceptar->setDefault(false);
    form.Show();
    QApplication::setActiveWindow(&form);
    form.takeLog();
    auto& box = form.txtValor(113);
    int keys = 0;
    box.KeyPress = [&](int& key) { keys += key == 13; };
    focus(&box);
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(keys, 1);
    EXPECT_TRUE(form.takeLog().filter(".Click").isEmpty());

    // A focused button takes Enter itself, whichever button is the default.
    form.cmdAceptar->setDefault(true);
    focus(form.cmdCancelar);
    QTest::keyClick(form.cmdCancelar, Qt::Key_Return);
    const QStringList log = form.takeLog();
    EXPECT_TRUE(log.contains("cmdCancelar.Click"));
    EXPECT_FALSE(log.contains("cmdAceptar.Click"));
}

} // namespace

#include "platform/ui/TextArea.h"

namespace
{

TEST(TextAreaTest, KeepsCrLfLinesAndRaisesChangeOnRealChanges)
{
    ui::Form form;
    ui::TextArea area(&form);
    int changes = 0;
    area.Change = [&] { ++changes; };
    area.setText("linea 1\r\nlinea 2");
    area.setText("linea 1\r\nlinea 2");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(area.Text(), "linea 1\r\nlinea 2");
    EXPECT_EQ(area.document()->blockCount(), 2);
}

} // namespace

namespace
{

TEST_F(TextBoxTest, MouseEventsCarryButtonShiftAndTwips)
{
    TextBox& box = form.txtValor(105);
    QStringList got;
    box.MouseDown = [&](int b, int s, int x, int y) {
        got << QStringLiteral("down %1 %2 %3 %4").arg(b).arg(s).arg(x).arg(y);
    };
    box.MouseMove
        = [&](int b, int, int x, int y) { got << QStringLiteral("move %1 %2 %3").arg(b).arg(x).arg(y); };
    box.DblClick = [&] { got << "dblclick"; };
    // The pointer starts elsewhere: a move to where it already stands (left by an earlier test,
    // or an earlier run of this one) is no move.
    QTest::mouseMove(&box, QPoint(1, 1));
    QTest::mousePress(&box, Qt::LeftButton, {}, QPoint(10, 5));
    QTest::mouseRelease(&box, Qt::LeftButton, {}, QPoint(10, 5));
    QTest::mouseClick(&box, Qt::RightButton, Qt::ShiftModifier, QPoint(2, 3));
    QTest::mouseMove(&box, QPoint(20, 6));
    QTest::mouseDClick(&box, Qt::LeftButton, {}, QPoint(4, 4));
    QTest::mouseRelease(&box, Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_TRUE(got.contains("down 1 0 150 75"));
    EXPECT_TRUE(got.contains("down 2 1 30 45"));
    EXPECT_TRUE(got.contains("move 0 300 90"));
    EXPECT_TRUE(got.contains("dblclick"));
}

} // namespace
