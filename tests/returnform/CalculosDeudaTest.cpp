// Credits, balance and debt (boxes 504 to 146) driven by typing the tax and the credit boxes.
#include "CalculosFixture.h"

#include "platform/controls/FormaDePagoQAF.h"

using returnform::Frm917;

// Fixture for the debt tests, built on CalculosTest, which opens a new return.
class DeudaTest : public CalculosTest
{
protected:
    void SetUp() override
    {
        CalculosTest::SetUp();
        // Selects option 0 of OptRectifica before every test; RectificacionSoloDelItf switches it
        // to option 1.
        marcar("OptRectifica", 0);
    }
};

TEST_F(DeudaTest, ImpuestoAPagarConCreditos)
{
    teclear(113, QStringLiteral("10,000"));
    teclear(123, QStringLiteral("(1,000)"));
    // asistente stores the amount as a kind-4 TMPACTA row before writing the text, because box 128
    // is rebuilt from those rows. 506 is 504 less 128: 9,000 - 3,000 = 6,000.
    asistente(128, QStringLiteral("(3,000)"));
    EXPECT_EQ(caja(504), "9,000");
    EXPECT_EQ(caja(506), "6,000");
    EXPECT_EQ(caja(139), "6,000");
    EXPECT_EQ(caja(138), "0");
    EXPECT_EQ(caja(505), "6,000");
    EXPECT_EQ(caja(146), "6,000");
    // abierta means enabled with a white background; cerradaVacia means disabled, empty and
    // button-coloured.
    EXPECT_TRUE(abierta(141));
    EXPECT_TRUE(abierta(145));
    EXPECT_TRUE(cerradaVacia(137));

    // Interest adds, earlier payments subtract; a negative balance shows "0".
    teclear(145, QStringLiteral("200"));
    EXPECT_EQ(caja(146), "6,200");
    // 6,200 - 7,000 = -800, which shows as "0".
    teclear(144, QStringLiteral("(7,000)"));
    EXPECT_EQ(caja(146), "0");
}

TEST_F(DeudaTest, CasillaSubtotalNuncaNegativaYVacia)
{
    teclear(113, QStringLiteral("1,000"));
    teclear(123, QStringLiteral("(1,500)"));
    EXPECT_EQ(caja(504), "0");

    // Every input of box 504 empty: 504 is emptied, 506 still shows "0".
    teclear(123, QString());
    teclear(113, QString());
    EXPECT_EQ(caja(504), "");
    EXPECT_EQ(caja(506), "0");
}

// Balance in favour: box 138 by the refund choice of box 137 and the sign of box 506.
TEST_F(DeudaTest, SaldoAFavorSegunDevolucionOAplicacion)
{
    struct Caso {
        const char* c113;
        const char* c128;
        const char* c131;
        const char* antes;
        const char* devolucion;
        const char* aplicacion;
    };
    const Caso casos[] = {
        { "1,000", "(3,000)", "(500)", "(2,500)", "(2,500)", "(2,000)" },
        { "300", "", "(1,000)", "(700)", "(700)", "(0)" },
    };
    for (const Caso& c : casos) {
        // Empties the refund choice left by the previous case, so box 138 is checked before any
        // choice is made.
        teclear(137, QString());
        teclear(113, QString::fromLatin1(c.c113));
        // The second case passes an empty 128, which deletes the first case's rows instead of
        // summing them.
        asistente(128, QString::fromLatin1(c.c128));
        asistente(131, QString::fromLatin1(c.c131));
        EXPECT_EQ(caja(138), c.antes) << c.c113;
        EXPECT_EQ(caja(139), "0");
        EXPECT_EQ(caja(505), "0");
        EXPECT_TRUE(abierta(137));
        EXPECT_TRUE(cerradaVacia(141));
        EXPECT_TRUE(cerradaVacia(145));
        // Choice 1 keeps the balance. In these cases choice 2 shows the balance less box 131,
        // floored at (0): 2,500 - 500 = 2,000, while 700 - 1,000 gives (0).
        teclear(137, QStringLiteral("1"));
        EXPECT_EQ(caja(138), c.devolucion) << c.c113;
        teclear(137, QStringLiteral("2"));
        EXPECT_EQ(caja(138), c.aplicacion) << c.c113;
    }
}

TEST_F(DeudaTest, RectificacionSoloDelItfNoAbreCasillas)
{
    marcar("OptRectifica", 1);
    f->ChkRenta->setValue(ui::vbUnchecked);
    // Closes the boxes beforehand, so the test shows that the debt chain leaves them closed rather
    // than reopening them.
    for (int n : { 137, 141, 145 })
        f->txtValor(n).setEnabled(false);
    f->txtValor(144).setEnabled(false);
    teclear(113, QStringLiteral("5,000"));
    EXPECT_EQ(caja(139), "5,000");
    EXPECT_FALSE(f->txtValor(141).Enabled());
    EXPECT_FALSE(f->txtValor(145).Enabled());
    EXPECT_FALSE(f->txtValor(144).Enabled());

    // A zero tax still leaves box 137 closed.
    teclear(113, QStringLiteral("0"));
    EXPECT_FALSE(f->txtValor(137).Enabled());
}

TEST_F(DeudaTest, MineriaEHidrocarburos)
{
    marcar("OptMineria", 1);
    f->txtTotalImpuestoRenta->setText(QString()); // the opening shows "0"; no total at all here
    teclear(123, QStringLiteral("(100)"));
    teclear(113, QStringLiteral("9,000"));
    EXPECT_EQ(caja(504), "") << "an empty mining total empties box 504";

    // Balance in favour: 141 opens, 145 closes and empties.
    teclear(145, QStringLiteral("50"));
    // Under this option, 504 works from the total and not from 113's 9,000: 500 - 100 = 400, then
    // 400 - 2,000 = (1,600).
    f->txtTotalImpuestoRenta->setText(QStringLiteral("500"));
    asistente(128, QStringLiteral("(2,000)"));
    EXPECT_EQ(caja(504), "400");
    EXPECT_EQ(caja(506), "(1,600)");
    EXPECT_EQ(caja(138), "(1,600)");
    EXPECT_EQ(caja(139), "0");
    EXPECT_TRUE(abierta(141));
    EXPECT_TRUE(cerradaVacia(145));
}

TEST_F(DeudaTest, InafectoSinSaldos)
{
    marcar("OptInafectacion", 1);
    teclear(142, QStringLiteral("700"));
    teclear(113, QStringLiteral("4,000"));
    EXPECT_EQ(caja(138), "");
    EXPECT_EQ(caja(139), "");
    // 505 shows only box 142's 700; 113's 4,000 does not reach it.
    EXPECT_EQ(caja(505), "700");
    EXPECT_TRUE(cerradaVacia(141));
    EXPECT_TRUE(cerradaVacia(144));
    EXPECT_TRUE(cerradaVacia(145));
}

TEST_F(DeudaTest, ImportePagadoAlControlDePago)
{
    teclear(180, QStringLiteral("1,200"));
    EXPECT_EQ(f->SaldoDeudaTrib(), "1,200");
    EXPECT_EQ(f->FormaDePagoQAF1->importe(), "1,200");
    EXPECT_EQ(f->FormaDePagoQAF1->formapago(), "X");

    // Both payment boxes at "0" give "E". An amount gave "X", and both empty give an empty amount.
    teclear(180, QStringLiteral("0"));
    teclear(181, QStringLiteral("0"));
    EXPECT_EQ(f->FormaDePagoQAF1->formapago(), "E");
    EXPECT_EQ(f->FormaDePagoQAF1->importe(), "0");

    teclear(180, QString());
    teclear(181, QString());
    EXPECT_EQ(f->FormaDePagoQAF1->importe(), "");
    EXPECT_EQ(f->SaldoDeudaTrib(), "");
}
