/*
 * Tests for the ui kit's choice controls (option arrays, check boxes, combo boxes, control arrays,
 * the masked date box, tab sets and labels), checked both as code sets them and as a user drives
 * them with mouse and keys. Most tests use a shown KitTestForm whose handlers write lines such as
 * "cboBanco.Click(1)" to a log. Each step acts, then drains the log with takeLog and compares the
 * lines that name the control under test. The cases in each table run in order and share the
 * control's state, so each expects what the cases before it left behind.
 */
#include "KitTestForm.h"
#include "support/Usuario.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

using namespace ui;

namespace
{

class ChoiceControlsTest : public ::testing::Test
{
protected:
    // Showing the form and running DoEvents raises events of its own, and takeLog discards them so
    // each test's first case sees only the events it caused.
    void SetUp() override
    {
        form.Show();
        DoEvents();
        form.takeLog();
    }
    // Unloading after every test keeps one test's form from carrying into the next.
    void TearDown() override { form.Unload(); }
    KitTestForm form;
};

TEST_F(ChoiceControlsTest, OptionArrayClicksOnSelectionOnlyAndAllowsNone)
{
    auto& yes = form.OptRectifica(0);
    auto& no = form.OptRectifica(1);
    struct Case {
        const char* what;
        std::function<void()> act;
        QStringList events;
        bool yes, no;
    };
    // The "again" cases expect no event because the value does not change, and deselecting by code
    // leaves neither option selected; in an option array, then, "none" is a state code can reach.
    const std::vector<Case> cases = {
        { "starts with none selected", [] {}, {}, false, false },
        { "user clicks No", [&] { clickIndicator(&no); }, { "OptRectifica(1).Click" }, false, true },
        { "user clicks No again", [&] { clickIndicator(&no); }, {}, false, true },
        { "code selects Yes", [&] { yes.setValue(true); }, { "OptRectifica(0).Click" }, true, false },
        { "code selects Yes again", [&] { yes.setValue(true); }, {}, true, false },
        { "code deselects Yes: none", [&] { yes.setValue(false); }, {}, false, false },
        { "space key on No",
            [&] {
                no.setFocus();
                QTest::keyClick(&no, Qt::Key_Space);
            },
            { "OptRectifica(1).Click" }, false, true },
    };
    // Draining the log after each act keeps a case from seeing events left over from the case
    // before it.
    for (const Case& c : cases) {
        c.act();
        EXPECT_EQ(form.takeLog().filter("OptRectifica"), c.events) << c.what;
        EXPECT_EQ(yes.Value(), c.yes) << c.what;
        EXPECT_EQ(no.Value(), c.no) << c.what;
    }
}

TEST_F(ChoiceControlsTest, OptionClickSeesTheOtherAlreadyDeselected)
{
    bool otherWasOn = true;
    // The handler records, at Click time, whether the other option is still on; selecting 1 after
    // 0 must clear 0 before raising 1's Click, so the flag ends false.
    form.OptRectifica.on(&OptionButton::Click, [&](int i) { otherWasOn = form.OptRectifica(1 - i).Value(); });
    form.OptRectifica(0).setValue(true);
    form.OptRectifica(1).setValue(true);
    EXPECT_FALSE(otherWasOn);
}

// A user's double click is press, release, press, release: the last release must not select
// again the option that its DblClick handler deselected.
TEST_F(ChoiceControlsTest, OptionDeselectedByItsDoubleClickStaysDeselected)
{
    auto& yes = form.OptRectifica(0);
    int dobles = 0;
    // The handler deselects its own option, so a release that selected it again would leave Value
    // true and log a second Click.
    yes.DblClick = [&] {
        ++dobles;
        yes.setValue(false);
    };
    test::Usuario usuario;
    ASSERT_TRUE(usuario.dobleClic(&yes));
    EXPECT_EQ(dobles, 1);
    EXPECT_FALSE(yes.Value());
    // Only the first press and release of the double click raise a Click.
    EXPECT_EQ(form.takeLog().filter("OptRectifica"), QStringList { "OptRectifica(0).Click" });
}

TEST_F(ChoiceControlsTest, CheckBoxClicksOnEveryChangeOfValue)
{
    auto& chk = *form.chkAnexos;
    struct Case {
        const char* what;
        std::function<void()> act;
        QStringList events;
        int value;
    };
    // Click carries the new value: 0 unchecked, 1 checked, 2 grey; a user click on grey goes to 0,
    // not to 1.
    const std::vector<Case> cases = {
        { "code checks", [&] { chk.setValue(1); }, { "chkAnexos.Click(1)" }, 1 },
        { "code checks again", [&] { chk.setValue(1); }, {}, 1 },
        { "code greys", [&] { chk.setValue(2); }, { "chkAnexos.Click(2)" }, 2 },
        { "user click on grey", [&] { clickIndicator(&chk); }, { "chkAnexos.Click(0)" }, 0 },
        { "user click", [&] { clickIndicator(&chk); }, { "chkAnexos.Click(1)" }, 1 },
        { "user click again", [&] { clickIndicator(&chk); }, { "chkAnexos.Click(0)" }, 0 },
    };
    for (const Case& c : cases) {
        c.act();
        EXPECT_EQ(form.takeLog().filter("chkAnexos"), c.events) << c.what;
        EXPECT_EQ(chk.Value(), c.value) << c.what;
    }
    // Values run only from 0 to 2.
    EXPECT_THROW(chk.setValue(3), basic::RuntimeError);
}

TEST_F(ChoiceControlsTest, ComboListIndexAndClickRules)
{
    auto& cbo = *form.cboBanco;
    cbo.AddItem("BANCO DE CREDITO");
    cbo.setItemData(cbo.NewIndex(), 2);
    cbo.AddItem("INTERBANK");
    cbo.setItemData(cbo.NewIndex(), 3);
    // AddItem alone leaves ListIndex at -1 and raises no Click, so filling a list never runs
    // selection handlers.
    EXPECT_EQ(cbo.ListIndex(), -1) << "adding items selects nothing";
    EXPECT_EQ(cbo.Text(), "");
    EXPECT_TRUE(form.takeLog().isEmpty());

    struct Case {
        const char* what;
        std::function<void()> act;
        QStringList events;
        int index;
    };
    // Inserting BBVA at 0 moves the selected INTERBANK from index 1 to 2 with no Click, and Key
    // Down from index 0 raises Click(1).
    const std::vector<Case> cases = {
        { "code selects 1", [&] { cbo.setListIndex(1); }, { "cboBanco.Click(1)" }, 1 },
        { "code selects 1 again", [&] { cbo.setListIndex(1); }, {}, 1 },
        { "item added before the selection", [&] { cbo.AddItem("BBVA", 0); }, {}, 2 },
        { "Text selects an item", [&] { cbo.setText("BBVA"); }, { "cboBanco.Click(0)" }, 0 },
        { "user picks with the keyboard",
            [&] {
                cbo.setFocus();
                QTest::keyClick(&cbo, Qt::Key_Down);
            },
            { "cboBanco.Click(1)" }, 1 },
        { "code clears the selection", [&] { cbo.setListIndex(-1); }, { "cboBanco.Click(-1)" }, -1 },
        { "Clear raises nothing",
            [&] {
                // The Click raised by selecting 0 is drained here so that the case checks only
                // what Clear raises.
                cbo.setListIndex(0);
                form.takeLog();
                cbo.Clear();
            },
            {}, -1 },
    };
    for (const Case& c : cases) {
        c.act();
        EXPECT_EQ(form.takeLog().filter("cboBanco"), c.events) << c.what;
        EXPECT_EQ(cbo.ListIndex(), c.index) << c.what;
    }
    // In this list-style combo, Text must name an item, and with three items index 5 is out of
    // range.
    EXPECT_THROW(cbo.setText("NO EXISTE"), basic::RuntimeError);
    EXPECT_THROW(cbo.setListIndex(5), basic::RuntimeError);
}

TEST_F(ChoiceControlsTest, ComboItemDataSortedAndEditable)
{
    ComboBox sorted(&form);
    sorted.setSorted(true);
    // Sorting ignores case here: "chile" lands at 2, between "Bolivia" and "peru", and each item's
    // data moves with it, so "peru" keeps 4, its length.
    for (const char* t : { "peru", "Argentina", "chile", "Bolivia" }) {
        sorted.AddItem(t);
        sorted.setItemData(sorted.NewIndex(), int(strlen(t)));
    }
    EXPECT_EQ(sorted.List(0), "Argentina");
    EXPECT_EQ(sorted.List(1), "Bolivia");
    EXPECT_EQ(sorted.List(3), "peru");
    EXPECT_EQ(sorted.ItemData(3), 4);
    // A list index past the end reads as an empty string, not as an error.
    EXPECT_EQ(sorted.List(9), "");

    // In a dropdown combo free text is allowed; it selects nothing and raises no Click, while
    // setListIndex(0) copies the item into Text and raises the one Click.
    ComboBox editable(&form, vbComboDropdown);
    int clicks = 0;
    editable.Click = [&] { ++clicks; };
    editable.AddItem("01");
    editable.setText("free text");
    EXPECT_EQ(editable.Text(), "free text");
    EXPECT_EQ(editable.ListIndex(), -1);
    editable.setListIndex(0);
    EXPECT_EQ(editable.Text(), "01");
    EXPECT_EQ(clicks, 1);

    editable.setDropDownWidth(400);
    EXPECT_EQ(editable.DropDownWidth(), 400);
}

TEST_F(ChoiceControlsTest, OwnEnabledAndVisibleInsideDisabledOrHiddenFrame)
{
    auto& box = form.txtValor(103);
    struct Case {
        const char* what;
        std::function<void()> act;
        bool enabled, visible, effectiveEnabled, effectiveVisible;
    };
    // Enabled and Visible report the control's own setting, while isEnabled and isVisible also
    // depend on the frame; e.g. with the frame disabled the box keeps Enabled true but isEnabled
    // is false.
    const std::vector<Case> cases = {
        { "all on", [] {}, true, true, true, true },
        { "frame disabled", [&] { form.fraBoxes->setEnabled(false); }, true, true, false, true },
        { "frame hidden", [&] { form.fraBoxes->setVisible(false); }, true, true, false, false },
        { "box hidden inside hidden frame", [&] { box.setVisible(false); }, true, false, false, false },
        { "frame shown again",
            [&] {
                form.fraBoxes->setVisible(true);
                form.fraBoxes->setEnabled(true);
            },
            true, false, true, false },
        { "box disabled and shown",
            [&] {
                box.setEnabled(false);
                box.setVisible(true);
            },
            false, true, false, true },
    };
    for (const Case& c : cases) {
        c.act();
        EXPECT_EQ(box.Enabled(), c.enabled) << c.what;
        EXPECT_EQ(box.Visible(), c.visible) << c.what;
        EXPECT_EQ(box.isEnabled(), c.effectiveEnabled) << c.what;
        EXPECT_EQ(box.isVisible(), c.effectiveVisible) << c.what;
    }
    // A control of a window never shown still reads as visible.
    KitTestForm hidden;
    // A form that was never shown still reports its controls' own Visible setting.
    EXPECT_TRUE(hidden.txtValor(105).Visible());
}

TEST_F(ChoiceControlsTest, ControlArrayIsSparseAndBindsLateElements)
{
    // The array holds 3 elements with bounds 103 and 113, so its indexes leave gaps and Count
    // differs from UBound - LBound + 1.
    EXPECT_EQ(form.txtValor.Count(), 3);
    EXPECT_EQ(form.txtValor.LBound(), 103);
    EXPECT_EQ(form.txtValor.UBound(), 113);
    EXPECT_FALSE(form.txtValor.exists(104));
    try {
        form.txtValor(104);
        FAIL() << "no error for a missing element";
    } catch (const basic::RuntimeError& e) {
        // Error 340 is raised when an index has no element.
        EXPECT_EQ(e.number(), 340);
    }
    auto* late = new TextBox(form.fraBoxes);
    // An element added after the form is built gets the index it was added under and logs its
    // events under it.
    form.txtValor.add(880, late);
    EXPECT_EQ(late->Index(), 880);
    late->setText("7");
    EXPECT_EQ(form.takeLog(), QStringList { "txtValor(880).Change" });
}

TEST_F(ChoiceControlsTest, MaskedDateTextIsTheLiteralMaskText)
{
    auto& mke = *form.mkeFecha;
    // An empty date box shows its mask with underscores; ClipText drops the slashes and the
    // underscores.
    EXPECT_EQ(mke.Text(), "__/__/____");
    mke.setText("15/06/2015");
    EXPECT_EQ(mke.Text(), "15/06/2015");
    EXPECT_EQ(mke.ClipText(), "15062015");
    EXPECT_EQ(form.takeLog(), QStringList { "mkeFecha.Change(15/06/2015)" });
    mke.setText("15/06/2015");
    // Setting the same text again raises no Change.
    EXPECT_TRUE(form.takeLog().isEmpty());
    mke.setText("__/__/____");
    EXPECT_EQ(mke.Text(), "__/__/____");
    // Text in any other layout than the mask's is refused.
    EXPECT_THROW(mke.setText("2015-06-15"), basic::RuntimeError);

    mke.setFocus(Qt::TabFocusReason);
    // Draining here drops the focus events so the final count covers only the typing.
    form.takeLog();
    QTest::keyClicks(&mke, "0107");
    EXPECT_EQ(mke.Text(), "01/07/____");
    EXPECT_FALSE(mke.Text().isEmpty());
    QTest::keyClicks(&mke, "2015");
    EXPECT_EQ(mke.Text(), "01/07/2015");
    // Eight keys typed leave eight lines in the log.
    EXPECT_EQ(form.takeLog().size(), 8);
}

// A click anywhere into an empty date box starts the typing at its first place; into a half-typed
// one, the caret goes where the click lands.
TEST_F(ChoiceControlsTest, AClickIntoAnEmptyDateBoxTypesFromItsStart)
{
    auto& mke = *form.mkeFecha;
    const QPoint medio(mke.width() / 2, mke.height() / 2);
    // The click lands mid-box, yet typing fills from the first digit, as the full date checked
    // next shows.
    QTest::mouseClick(&mke, Qt::LeftButton, {}, medio);
    QTest::keyClicks(&mke, "15032014");
    EXPECT_EQ(mke.Text(), "15/03/2014");

    mke.setText("15/__/____");
    QTest::mouseClick(&mke, Qt::LeftButton, {}, QPoint(mke.width() - 3, mke.height() / 2));
    // With part of the date typed, a click near the right edge puts the caret past the first two
    // digits.
    EXPECT_GT(mke.cursorPosition(), 2);
    form.takeLog();
}

TEST_F(ChoiceControlsTest, TabStripRowsHidingAndClickWithPreviousTab)
{
    auto& tab = *form.SSTab1;
    EXPECT_EQ(tab.Tabs(), 15);
    EXPECT_EQ(tab.Tab(), 0);
    // Rows of five: the sixth tab starts the second row.
    EXPECT_GT(tab.tabButton(5)->y(), tab.tabButton(4)->y());
    EXPECT_EQ(tab.tabButton(5)->x(), tab.tabButton(0)->x());

    // Click carries the tab that was current before the change: Click(0) on going to 3, nothing on
    // setting 3 again, Click(3) on going to 7.
    tab.setTab(3);
    tab.setTab(3);
    QTest::mouseClick(tab.tabButton(7), Qt::LeftButton);
    // The header click also takes the focus from the box that had it.
    EXPECT_EQ(
        form.takeLog(), (QStringList { "SSTab1.Click(0)", "SSTab1.Click(3)", "txtValor(103).LostFocus" }));
    EXPECT_EQ(tab.Tab(), 7);
    EXPECT_TRUE(tab.page(7)->isVisible());

    tab.setTabEnabled(2, false);
    QTest::mouseClick(tab.tabButton(2), Qt::LeftButton);
    // A click on a disabled tab leaves the current tab where it was.
    EXPECT_EQ(tab.Tab(), 7) << "a disabled tab cannot be clicked";
    tab.setTabVisible(1, false);
    EXPECT_FALSE(tab.tabButton(1)->isVisible());
    EXPECT_FALSE(tab.TabVisible(1));
    // With tab 1 hidden, tab 2 moves to sit right after tab 0.
    EXPECT_EQ(tab.tabButton(2)->x(), tab.tabButton(0)->x() + tab.tabButton(0)->width())
        << "the visible tabs close up";
    // The 15 tabs are numbered 0 to 14.
    EXPECT_THROW(tab.setTab(15), basic::RuntimeError);
}

} // namespace

namespace
{

TEST(LabelTest, CaptionsShowTheirAccessKeys)
{
    // A single & marks the access key and is not shown; && shows one &. Caption always returns the
    // text exactly as it was set.
    const std::vector<std::pair<QString, QString>> cases = {
        { "&Nombre", "Nombre" },
        { "Gastos && Costos", "Gastos & Costos" },
        { "Razón Social :", "Razón Social :" },
        { "<b>1</b>", "<b>1</b>" },
    };
    ui::Label label;
    for (const auto& [caption, shown] : cases) {
        label.setCaption(caption);
        EXPECT_EQ(label.text(), shown) << caption.toStdString();
        EXPECT_EQ(label.Caption(), caption);
    }
    // With mnemonics off, the & is shown as typed.
    label.setUseMnemonic(false);
    EXPECT_EQ(label.text(), "<b>1</b>");
    label.setCaption("A&B");
    EXPECT_EQ(label.text(), "A&B");
}

} // namespace

namespace
{

// A tab set's GotFocus runs when the focus comes to it, not when its window is active again
// after a message box: a message shown from GotFocus must not come back each time it is closed.
TEST(TabStripFocusTest, GotFocusOnArrivalNotOnReturningToTheWindow)
{
    // Built with no parent and 2 tabs, so the tab set stands alone and the test sends it focus
    // events directly.
    ui::TabStrip tabs(nullptr, 2);
    int veces = 0;
    tabs.GotFocus = [&] { ++veces; };
    // Counts add up over the three reasons: a window becoming active adds none, while a mouse or
    // Tab arrival each adds one, giving 0, 1, 2.
    for (const auto& [razon, esperadas] : { std::pair { Qt::ActiveWindowFocusReason, 0 },
             std::pair { Qt::MouseFocusReason, 1 }, std::pair { Qt::TabFocusReason, 2 } }) {
        QFocusEvent llega(QEvent::FocusIn, razon);
        QApplication::sendEvent(&tabs, &llega);
        EXPECT_EQ(veces, esperadas) << razon;
    }
}

} // namespace

// A list opened near the screen's right edge, or wider than the screen, stays on the screen.
TEST(ComboPopupTest, TheOpenListStaysOnTheScreen)
{
    // availableGeometry leaves out the areas the system reserves, so the list must fit the part
    // windows can use.
    const QRect pantalla = QApplication::primaryScreen()->availableGeometry();
    for (int largo : { 60, 400 }) {
        QWidget ventana;
        // The window ends 10 pixels short of the screen's right edge, so a list wider than the
        // 230-pixel combo would run off the screen unless it is moved.
        ventana.setGeometry(pantalla.right() - 260, 100, 250, 80);
        ui::ComboBox combo(&ventana);
        combo.setGeometry(10, 10, 230, 24);
        combo.AddItem(QString(largo, QLatin1Char('X')) + QStringLiteral(" fin"));
        ventana.show();
        static_cast<QComboBox&>(combo).showPopup();
        // The popup's frame geometry takes in the whole list window with its border, so any part
        // off the screen fails the check.
        const QRect lista = combo.view()->window()->frameGeometry();
        EXPECT_TRUE(pantalla.contains(lista)) << largo << ": " << lista.x() << "+" << lista.width();
        combo.hidePopup();
    }
}
