/*
 * Exercises the payment control. Writes made by code to formapago, codbanco, numcheque and importe
 * read back exactly as written. They set the option buttons and enable or disable the bank and
 * cheque fields, and they leave the Change count at zero. User clicks and typing do raise Change.
 * Switching to cash clears the bank and cheque number. The Control helper builds a shown control
 * with a fixed bank list and counts every Change call.
 */
#include "platform/controls/FormaDePagoQAF.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TextBox.h"

#include <QTest>
#include <gtest/gtest.h>

namespace
{

// Three banks in combo order, so code "53" sits at index 1 and "54" at index 2; the ListIndex
// checks rest on this order.
QList<controls::Banco> bancos()
{
    return { { "09", "SCOTIABANK PERU" }, { "53", "HSBC BANK PERU S.A." }, { "54", "BANCO FALABELLA PERU" } };
}

struct Control {
    controls::FormaDePagoQAF c;
    int cambios = 0;
    Control()
    {
        c.setBancos(bancos());
        // Counting each Change call lets a test tell writes made by code (the count stays 0) from
        // user actions.
        c.Change = [this] { ++cambios; };
        c.show();
    }
};

TEST(FormaDePagoQAFTest, WritesByCodeReadBackAsWrittenAndShowTheirChoice)
{
    struct Caso {
        const char* formapago;
        bool efectivo;
        bool cheque;
    };
    // The lower-case "c" case shows the match is case-sensitive: it selects neither option, like
    // "X" or "".
    for (const Caso& k : { Caso { "C", false, true }, Caso { "E", true, false }, Caso { "X", false, false },
             Caso { "", false, false }, Caso { "c", false, false } }) {
        Control t;
        // Writing "C" first puts the control in cheque state, so each case shows the next write
        // taking the buttons and the enables out of it. For example, "X" leaves both options off
        // and the bank and cheque fields disabled.
        t.c.setFormapago("C");
        t.c.setFormapago(k.formapago);
        EXPECT_EQ(t.c.formapago(), k.formapago);
        EXPECT_EQ(t.c.optEfectivo().Value(), k.efectivo) << k.formapago;
        EXPECT_EQ(t.c.optCheque().Value(), k.cheque) << k.formapago;
        EXPECT_EQ(t.c.cboBanco().Enabled(), k.cheque) << "bank only for a cheque: " << k.formapago;
        EXPECT_EQ(t.c.txtNumCheque().Enabled(), k.cheque);
        EXPECT_EQ(t.cambios, 0) << "writes by code are not the user's changes";
    }

    Control t;
    t.c.setCodbanco("53");
    EXPECT_EQ(t.c.codbanco(), "53");
    // "53" is the second bank in the list, hence index 1.
    EXPECT_EQ(t.c.cboBanco().ListIndex(), 1);
    // Codes no bank has: none chosen, the text kept as written (the stored " " of a cash
    // header, the "XX" of no bank).
    for (const char* sinBanco : { "XX", " ", "", "77" }) {
        t.c.setCodbanco(sinBanco);
        EXPECT_EQ(t.c.codbanco(), sinBanco);
        EXPECT_EQ(t.c.cboBanco().ListIndex(), -1) << sinBanco;
    }
    // importe is kept as the text written, thousands comma included, and its box stays locked
    // against typing.
    t.c.setNumcheque("00012345");
    t.c.setImporte("1,750");
    EXPECT_EQ(t.c.numcheque(), "00012345");
    EXPECT_EQ(t.c.importe(), "1,750");
    EXPECT_TRUE(t.c.txtImporte().Locked());
    EXPECT_EQ(t.cambios, 0);

    // A bank list given after the code still shows the code's bank.
    controls::FormaDePagoQAF tarde;
    tarde.setCodbanco("54");
    tarde.setBancos(bancos());
    EXPECT_EQ(tarde.cboBanco().ListIndex(), 2);
    // Each combo entry reads as the code, " - " and the name.
    EXPECT_EQ(tarde.cboBanco().List(2), "54 - BANCO FALABELLA PERU");
}

TEST(FormaDePagoQAFTest, TheUserPaysByChequeAndSwitchesBackToCash)
{
    Control t;
    // "X" starts the test with neither option chosen.
    t.c.setFormapago("X");

    QTest::mouseClick(&t.c.optCheque(), Qt::LeftButton);
    EXPECT_EQ(t.c.formapago(), "C");
    EXPECT_TRUE(t.c.cboBanco().Enabled());
    t.c.cboBanco().setListIndex(0);
    EXPECT_EQ(t.c.codbanco(), "09");
    t.c.txtNumCheque().setFocus();
    // Focus is set first so the key clicks reach the box; the letter and the dash are dropped,
    // leaving "1234".
    QTest::keyClicks(&t.c.txtNumCheque(), "12a-34");
    EXPECT_EQ(t.c.numcheque(), "1234") << "digits only";
    // Only a lower bound is checked: the click, the bank pick and the typing each raise at least
    // one change, and the typing may raise more.
    EXPECT_GE(t.cambios, 3);

    const int antes = t.cambios;
    QTest::mouseClick(&t.c.optEfectivo(), Qt::LeftButton);
    EXPECT_EQ(t.c.formapago(), "E");
    EXPECT_EQ(t.c.codbanco(), "") << "cash carries no bank";
    EXPECT_EQ(t.c.numcheque(), "") << "nor a cheque number";
    EXPECT_FALSE(t.c.cboBanco().Enabled());
    EXPECT_FALSE(t.c.txtNumCheque().Enabled());
    EXPECT_EQ(t.cambios, antes + 1) << "one change for the switch";

    QTest::mouseClick(&t.c.optCheque(), Qt::LeftButton);
    EXPECT_EQ(t.c.formapago(), "C");
    // Coming back to cheque does not restore the bank that the switch to cash cleared.
    EXPECT_EQ(t.c.cboBanco().ListIndex(), -1);
}

} // namespace
