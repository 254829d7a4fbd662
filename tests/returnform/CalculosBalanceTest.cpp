// Balance-sheet totals of both charts of accounts, typed box by box through the change chains.
// The fixed-asset boxes (317, 328, 380 to 383) are left out: their own assistant rows rebuild them.
#include "CalculosFixture.h"

#include <vector>

namespace
{

// One balance case: the OptPlan index, the boxes typed in order, and the text each expected box
// must show.
struct Total {
    const char* nombre;
    int plan; // OptPlan index
    std::vector<std::pair<int, const char*>> tecleo; // in order
    std::vector<std::pair<int, const char*>> esperado;
};

// Lets googletest print a failing case by its name.
void PrintTo(const Total& t, std::ostream* os)
{
    *os << t.nombre;
}

class TotalBalance : public CalculosTest, public ::testing::WithParamInterface<Total>
{
};

// activo1_completo: 10 through 120 add to 780, plus 1,000, less the 300 of 326, plus 200 and 400,
// which is 2,080. pasivo1: 300+1,200 = 1,500, and 356 shows 0 with no equity typed.
// patrimonio1_perdidas: 100−900 = −800, and 358 = 300−800 = −500 in parentheses.
// patrimonio1_completo: 1,000+10+…+60+500+700 = 2,410. activo2_completo: 1 through 18 give 171,
// plus 22+23+24+25, which is 265. pasivo2_completo: 1 through 11 give 66. patrimonio2_positivos:
// 400+500+600 = 1,500.
const Total kTotales[] = {
    // Assets: contra accounts subtract whatever their sign; a + box keeps its own sign.
    { "activo1_contra_entre_parentesis", 1, { { 300, "1,000" }, { 303, "(200)" } }, { { 330, "800" } } },
    { "activo1_contra_con_menos", 1, { { 300, "1,000" }, { 303, "-200" } }, { { 330, "800" } } },
    { "activo1_contra_sin_signo", 1, { { 300, "1,000" }, { 303, "200" } }, { { 330, "800" } } },
    { "activo1_negativo", 1, { { 301, "-500" } }, { { 330, "(500)" } } },
    { "activo1_completo", 1,
        { { 302, "10" }, { 304, "20" }, { 305, "30" }, { 306, "40" }, { 307, "50" }, { 308, "60" },
            { 310, "70" }, { 311, "80" }, { 313, "90" }, { 314, "100" }, { 315, "110" }, { 316, "120" },
            { 325, "1,000" }, { 326, "(300)" }, { 327, "200" }, { 329, "400" } },
        { { 330, "2,080" } } },
    { "activo1_cero", 1, { { 300, "0" } }, { { 330, "0" } } },
    // Liabilities add with their sign and show a minus sign when negative; 358 reads it so.
    { "pasivo1", 1, { { 331, "300" }, { 341, "1,200" } },
        { { 342, "1,500" }, { 356, "0" }, { 358, "1,500" } } },
    { "pasivo1_negativo", 1, { { 331, "-1000" }, { 332, "200" } }, { { 342, "-800" }, { 358, "(800)" } } },
    // Equity where the losses exceed the rest.
    { "patrimonio1_perdidas", 1, { { 331, "300" }, { 344, "100" }, { 355, "900" } },
        { { 356, "(800)" }, { 358, "(500)" } } },
    { "patrimonio1_completo", 1,
        { { 344, "1,000" }, { 345, "10" }, { 346, "20" }, { 347, "30" }, { 348, "40" }, { 349, "50" },
            { 350, "60" }, { 352, "500" }, { 354, "700" } },
        { { 356, "2,410" }, { 358, "2,410" } } },
    { "patrimonio1_negativos", 1, { { 344, "1,000" }, { 353, "(300)" } },
        { { 356, "700" }, { 358, "700" } } },
    // PCGE: 10,000 - 1,000 - 2,000 - 100 - 50 = 6,850.
    { "activo2", 2,
        { { 359, "10,000" }, { 367, "1,000" }, { 376, "-2,000" }, { 386, "(100)" }, { 387, "50" } },
        { { 367, "(1,000)" }, { 390, "6,850" } } },
    { "activo2_completo", 2,
        { { 360, "1" }, { 361, "2" }, { 362, "3" }, { 363, "4" }, { 364, "5" }, { 365, "6" }, { 366, "7" },
            { 368, "8" }, { 369, "9" }, { 370, "10" }, { 371, "11" }, { 372, "12" }, { 373, "13" },
            { 374, "14" }, { 375, "15" }, { 377, "16" }, { 378, "17" }, { 379, "18" }, { 384, "22" },
            { 385, "23" }, { 388, "24" }, { 389, "25" } },
        { { 390, "265" } } },
    { "pasivo2_negativo", 2, { { 401, "5,000" }, { 411, "-6,000" } },
        { { 412, "-1,000" }, { 426, "(1,000)" } } },
    { "pasivo2_completo", 2,
        { { 401, "1" }, { 402, "2" }, { 403, "3" }, { 404, "4" }, { 405, "5" }, { 406, "6" }, { 407, "7" },
            { 408, "8" }, { 409, "9" }, { 410, "10" }, { 411, "11" } },
        { { 412, "66" }, { 425, "0" }, { 426, "66" } } },
    // 3,000 + 10 - 500 + 20 + 30 + 40 - 200 - 100 = 2,300; with liabilities of -1,000, 1,300.
    { "patrimonio2", 2,
        { { 401, "5,000" }, { 411, "-6,000" }, { 414, "3,000" }, { 415, "10" }, { 417, "(500)" },
            { 418, "20" }, { 419, "30" }, { 420, "40" }, { 422, "200" }, { 424, "100" } },
        { { 425, "2,300" }, { 426, "1,300" } } },
    { "patrimonio2_positivos", 2, { { 416, "400" }, { 421, "500" }, { 423, "600" } },
        { { 425, "1,500" }, { 426, "1,500" } } },
};

} // namespace

TEST_P(TotalBalance, SumaConSusSignos)
{
    const Total& t = GetParam();
    // The chart goes first, since only the chart in use recomputes its totals.
    marcar("OptPlan", t.plan);
    // Each typing runs its own change chain, so the list order is the order the totals are rebuilt
    // in.
    for (auto [n, texto] : t.tecleo)
        teclear(n, QString::fromLatin1(texto));
    for (auto [n, texto] : t.esperado)
        EXPECT_EQ(caja(n).toStdString(), texto) << "box " << n;
}

// Test names come from nombre, so every name must be unique and made only of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Totales, TotalBalance, ::testing::ValuesIn(kTotales),
    [](const auto& info) { return std::string(info.param.nombre); });

// Assets and liabilities whose inputs are all empty are emptied; equity has no such test.
TEST_F(CalculosTest, TotalesVaciosYCero)
{
    marcar("OptPlan", 1);
    teclear(300, QStringLiteral("5"));
    teclear(331, QStringLiteral("7"));
    EXPECT_EQ(caja(330), "5");
    EXPECT_EQ(caja(342), "7");
    // Emptying the only inputs empties assets and liabilities, while equity and the overall total
    // fall to "0".
    teclear(300, QString());
    teclear(331, QString());
    EXPECT_EQ(caja(330), "");
    EXPECT_EQ(caja(342), "");
    EXPECT_EQ(caja(356), "0");
    EXPECT_EQ(caja(358), "0");

    marcar("OptPlan", 2);
    teclear(359, QStringLiteral("5"));
    teclear(401, QStringLiteral("7"));
    teclear(359, QString());
    teclear(401, QString());
    EXPECT_EQ(caja(390), "");
    EXPECT_EQ(caja(412), "");
    EXPECT_EQ(caja(425), "0");
    EXPECT_EQ(caja(426), "0");
}

// An equity box recomputes 356 and 358 only; a liabilities box recomputes 342 first.
TEST_F(CalculosTest, PatrimonioNoRecalculaElPasivo)
{
    marcar("OptPlan", 1);
    // Written straight into the box, without a change chain, so the equity typing below must keep
    // this 999 and give 999+1,000 = 1,999.
    f->txtValor(342).setText(QStringLiteral("999"));
    teclear(344, QStringLiteral("1,000"));
    EXPECT_EQ(caja(342), "999");
    EXPECT_EQ(caja(358), "1,999");
    // A liabilities box rebuilds 342 from 331 alone, which drops the 999, and then 358 = 10+1,000.
    teclear(331, QStringLiteral("10"));
    EXPECT_EQ(caja(342), "10");
    EXPECT_EQ(caja(358), "1,010");

    marcar("OptPlan", 2);
    // Liabilities of −5 stay as they are, and 426 = −5+100 = 95.
    f->txtValor(412).setText(QStringLiteral("-5"));
    teclear(414, QStringLiteral("100"));
    EXPECT_EQ(caja(412), "-5");
    EXPECT_EQ(caja(426), "95");
}

// Only the chart of accounts in use recomputes its totals; the other keeps what it showed.
TEST_F(CalculosTest, SoloElPlanElegidoRecalcula)
{
    // With no chart chosen, typing any box leaves every total empty.
    desmarcar("OptPlan");
    for (int n : { 300, 331, 344, 359, 401, 414 })
        teclear(n, QStringLiteral("100"));
    for (int n : { 330, 342, 356, 358, 390, 412, 425, 426 })
        EXPECT_EQ(caja(n), "") << "box " << n;

    marcar("OptPlan", 2);
    teclear(301, QStringLiteral("50"));
    teclear(332, QStringLiteral("50"));
    teclear(345, QStringLiteral("50"));
    // Boxes of the other chart rebuild nothing.
    EXPECT_EQ(caja(330), "");
    EXPECT_EQ(caja(342), "");
    EXPECT_EQ(caja(356), "");
    teclear(360, QStringLiteral("50"));
    // 100 typed into 359 while no chart was chosen still counts once chart 2 recomputes: 100+50 =
    // 150.
    EXPECT_EQ(caja(390), "150");

    marcar("OptPlan", 1);
    teclear(361, QStringLiteral("50"));
    // Back on chart 1, the chart 2 box leaves 390 alone, and 330 takes the 100 of 300 and the 50
    // of 301 and 302, which is 200.
    EXPECT_EQ(caja(390), "150");
    teclear(302, QStringLiteral("50"));
    EXPECT_EQ(caja(330), "200");
}
