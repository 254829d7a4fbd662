// Exclusive box pairs (the question, both answers, which pairs ask under which chart of
// accounts) and the emptying of a list of boxes.
#include "CalculosFixture.h"

#include <QApplication>

using returnform::Frm917;

namespace
{

QString Pregunta(int casilla, int pareja)
{
    return QStringLiteral("Las casillas %1 y %2 son excluyentes.\n").arg(casilla).arg(pareja)
        + QString::fromUtf8("¿Desea registrar información en la casilla %1?.").arg(casilla);
}

struct Pareja {
    int plan;
    int casilla;
    int pareja;
    int total; // the total recomputed after the answer
};

class Pares : public CalculosTest
{
protected:
    void SetUp() override
    {
        CalculosTest::SetUp();
        f->show();
        f->activateWindow();
        QApplication::processEvents();
    }
    bool conFoco(int n) const { return QApplication::focusWidget() == &f->txtValor(n); }
};

} // namespace

// Every pair in both directions: the question's text, title, buttons and icon, then "Yes" keeps
// the changed box and empties the partner, "No" empties the changed box and keeps the partner.
TEST_F(Pares, PreguntaYRespuestasDeCadaPareja)
{
    const Pareja parejas[] = {
        { 1, 352, 353, 356 },
        { 1, 353, 352, 356 },
        { 1, 354, 355, 356 },
        { 1, 355, 354, 356 },
        { 2, 416, 417, 425 },
        { 2, 417, 416, 425 },
        { 2, 421, 422, 425 },
        { 2, 422, 421, 425 },
        { 2, 423, 424, 425 },
        { 2, 424, 423, 425 },
        { 1, 481, 483, 484 },
        { 2, 483, 481, 484 },
    };
    for (const Pareja& p : parejas) {
        SCOPED_TRACE(p.casilla);
        marcar("OptPlan", p.plan);
        teclear(p.pareja, QStringLiteral("300"));
        mensajes.clear();

        // "Yes": the new amount stays, the partner is emptied and the total follows.
        mensajes.answer(win::vbYes);
        teclear(p.casilla, QStringLiteral("200"));
        ASSERT_EQ(mensajes.count(), 1u);
        const auto& b = mensajes.last();
        EXPECT_EQ(b.text, Pregunta(p.casilla, p.pareja));
        EXPECT_EQ(b.title, f->Caption());
        EXPECT_EQ(b.buttons, int(win::vbYesNo));
        EXPECT_EQ(b.icon, int(win::vbQuestion));
        EXPECT_EQ(b.defaultAnswer, int(win::vbYes));
        EXPECT_EQ(caja(p.casilla), "200");
        EXPECT_EQ(caja(p.pareja), "");
        EXPECT_TRUE(conFoco(p.casilla));

        // "No": what was typed goes, the partner keeps its amount.
        mensajes.answer(win::vbNo);
        teclear(p.pareja, QStringLiteral("(300)"));
        ASSERT_EQ(mensajes.count(), 2u);
        EXPECT_EQ(mensajes.last().text, Pregunta(p.pareja, p.casilla));
        EXPECT_EQ(caja(p.pareja), "");
        EXPECT_EQ(caja(p.casilla), "200");
        EXPECT_TRUE(conFoco(p.casilla));

        teclear(p.casilla, QString());
        EXPECT_EQ(mensajes.count(), 2u);
    }
}

// Nothing is asked while either box reads zero; a zero typed beside an amount is allowed.
TEST_F(Pares, SinMontoNoPregunta)
{
    marcar("OptPlan", 1);
    teclear(354, QStringLiteral("1,000"));
    teclear(355, QStringLiteral("0"));
    teclear(355, QStringLiteral("(0)"));
    EXPECT_EQ(mensajes.count(), 0u);
    EXPECT_EQ(caja(354), "1,000");
    EXPECT_EQ(caja(356), "1,000");

    // The first non-zero digit asks at once; "No" leaves the equity as it was.
    mensajes.answer(win::vbNo);
    teclear(355, QStringLiteral("5"));
    EXPECT_EQ(mensajes.count(), 1u);
    EXPECT_EQ(caja(355), "");
    EXPECT_EQ(caja(356), "1,000");

    // "Yes" keeps the loss: the equity turns negative.
    mensajes.answer(win::vbYes);
    teclear(355, QStringLiteral("5"));
    EXPECT_EQ(caja(354), "");
    EXPECT_EQ(caja(356), "(5)");
}

// The balance-sheet pairs ask only under their own chart of accounts; the REI pair always.
TEST_F(Pares, SoloBajoSuPlan)
{
    marcar("OptPlan", 2);
    teclear(352, QStringLiteral("100"));
    teclear(353, QStringLiteral("100"));
    EXPECT_EQ(mensajes.count(), 0u);

    marcar("OptPlan", 1);
    teclear(421, QStringLiteral("100"));
    teclear(422, QStringLiteral("100"));
    EXPECT_EQ(mensajes.count(), 0u);

    desmarcar("OptPlan");
    teclear(481, QStringLiteral("(50)"));
    mensajes.answer(win::vbYes);
    teclear(483, QStringLiteral("50"));
    EXPECT_EQ(mensajes.count(), 1u);
    EXPECT_EQ(caja(481), "");
}

// The REI pair moves the result before participations by its amount either way.
TEST_F(Pares, ReiSumaOResta)
{
    teclear(461, QStringLiteral("1,000"));
    teclear(481, QStringLiteral("50"));
    EXPECT_EQ(caja(484), "1,050");
    mensajes.answer(win::vbYes);
    teclear(483, QStringLiteral("50"));
    EXPECT_EQ(caja(481), "");
    EXPECT_EQ(caja(484), "950");
    EXPECT_EQ(caja(100), "950");
}

// Only the first `cuenta` boxes of the list are emptied, and each emptying runs its chain.
TEST_F(CalculosTest, LimpiarCasillasHastaLaCuenta)
{
    desmarcar("OptPlan");
    for (int n : { 300, 301, 302 })
        teclear(n, QStringLiteral("7"));
    f->LimpiarCasillas(2, { 300, 301, 302 });
    EXPECT_EQ(caja(300), "");
    EXPECT_EQ(caja(301), "");
    EXPECT_EQ(caja(302), "7");

    f->LimpiarCasillas(0, { 302 });
    f->LimpiarCasillas(-1, { 302 });
    EXPECT_EQ(caja(302), "7");
    f->LimpiarCasillas(5, { 302, 0 });
    EXPECT_EQ(caja(302), "");

    teclear(461, QStringLiteral("900"));
    teclear(490, QStringLiteral("100"));
    EXPECT_EQ(caja(492), "800");
    f->LimpiarCasillas(2, { 461, 490, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 });
    EXPECT_EQ(caja(463), "0");
    EXPECT_EQ(caja(492), "0");
    EXPECT_EQ(caja(100), "0");
}
