// The income-statement chain, typed from the top: each result pair and the copy of the result
// before tax into boxes 100 and 101.
#include "CalculosFixture.h"

#include <vector>

namespace
{

struct Estado {
    const char* nombre;
    std::vector<std::pair<int, const char*>> tecleo; // in order
    std::vector<std::pair<int, const char*>> esperado;
};

void PrintTo(const Estado& e, std::ostream* os)
{
    *os << e.nombre;
}

class EstadoResultados : public CalculosTest, public ::testing::WithParamInterface<Estado>
{
};

const Estado kEstados[] = {
    // Negative net sales show "0"; the rest of the chain sees nothing to carry.
    { "ventas_negativas", { { 461, "1,000" }, { 462, "1,200" } },
        { { 463, "0" }, { 466, "0" }, { 467, "(0)" }, { 492, "0" }, { 493, "(0)" } } },
    // Emptied inputs still give "0" and (0) down to the end, and into the tax base.
    { "todo_vacio", { { 461, "5" }, { 461, "" } },
        { { 463, "0" }, { 466, "0" }, { 467, "(0)" }, { 470, "0" }, { 471, "(0)" }, { 484, "0" },
            { 485, "(0)" }, { 487, "0" }, { 489, "(0)" }, { 492, "0" }, { 493, "(0)" }, { 100, "0" },
            { 101, "(0)" } } },
    // A gross loss reads back without its sign in the next step.
    { "perdida_bruta", { { 463, "500" }, { 464, "800" } },
        { { 466, "0" }, { 467, "(300)" }, { 470, "0" }, { 471, "(300)" }, { 484, "0" }, { 485, "(300)" } } },
    { "perdida_bruta_y_gastos", { { 463, "500" }, { 464, "800" }, { 468, "(100)" }, { 469, "50" } },
        { { 470, "0" }, { 471, "(450)" } } },
    // Every section with its sign: 10,000 - 4,000 = 6,000 gross; - 500 - 700 = 4,800 operating;
    // - 300 + 100 + 200 + 50 + 1,000 - 800 - 150 + 25 = 4,925 before participations;
    // - 425 = 4,500 before tax; - 1,200 = 3,300.
    { "todas_las_secciones",
        { { 461, "10,500" }, { 462, "(500)" }, { 464, "4,000" }, { 468, "500" }, { 469, "(700)" },
            { 472, "300" }, { 473, "-100" }, { 475, "200" }, { 476, "(50)" }, { 477, "1,000" },
            { 478, "(800)" }, { 480, "150" }, { 481, "25" }, { 486, "425" }, { 490, "(1,200)" } },
        { { 463, "10,000" }, { 466, "6,000" }, { 467, "(0)" }, { 470, "4,800" }, { 471, "(0)" },
            { 484, "4,925" }, { 485, "(0)" }, { 487, "4,500" }, { 489, "(0)" }, { 100, "4,500" },
            { 101, "(0)" }, { 492, "3,300" }, { 493, "(0)" } } },
    // REI negative subtracts.
    { "rei_negativo", { { 461, "1,000" }, { 483, "(50)" } }, { { 484, "950" }, { 487, "950" } } },
    // A loss before tax of 2,000 reaches boxes 100 and 101.
    { "perdida_antes_del_impuesto", { { 468, "2,000" } },
        { { 470, "0" }, { 471, "(2,000)" }, { 487, "0" }, { 489, "(2,000)" }, { 100, "0" },
            { 101, "(2,000)" }, { 492, "0" }, { 493, "(2,000)" } } },
    { "utilidad_antes_del_impuesto", { { 461, "2,000" } },
        { { 487, "2,000" }, { 489, "(0)" }, { 100, "2,000" }, { 101, "(0)" } } },
    // Income tax of the statement against the result before tax.
    { "impuesto_menor", { { 461, "2,000" }, { 490, "600" } }, { { 492, "1,400" }, { 493, "(0)" } } },
    { "impuesto_mayor", { { 461, "2,000" }, { 490, "2,500" } }, { { 492, "0" }, { 493, "(500)" } } },
    // A result of exactly zero looks the same under both tests.
    { "resultado_cero", { { 461, "2,000" }, { 490, "2,000" } }, { { 492, "0" }, { 493, "(0)" } } },
    { "participaciones_igual", { { 461, "700" }, { 486, "700" } },
        { { 484, "700" }, { 487, "0" }, { 489, "(0)" }, { 100, "0" }, { 101, "(0)" } } },
};

} // namespace

TEST_P(EstadoResultados, CadenaHastaElResultado)
{
    const Estado& e = GetParam();
    for (auto [n, texto] : e.tecleo)
        teclear(n, QString::fromLatin1(texto));
    for (auto [n, texto] : e.esperado)
        EXPECT_EQ(caja(n).toStdString(), texto) << "box " << n;
}

INSTANTIATE_TEST_SUITE_P(Estados, EstadoResultados, ::testing::ValuesIn(kEstados),
    [](const auto& info) { return std::string(info.param.nombre); });

// The result reaches the tax base: a loss opens box 120, a later profit closes it.
TEST_F(CalculosTest, ResultadoLlegaALaBaseImponible)
{
    f->SSTab2->setTabVisible(4, false);
    teclear(464, QStringLiteral("3,000"));
    EXPECT_EQ(caja(101), "(3,000)");
    EXPECT_EQ(caja(107), "(3,000)");
    EXPECT_TRUE(abierta(120));

    teclear(461, QStringLiteral("13,000"));
    EXPECT_EQ(caja(100), "10,000");
    EXPECT_EQ(caja(101), "(0)");
    EXPECT_EQ(caja(106), "10,000");
    EXPECT_EQ(caja(110), "10,000");
    EXPECT_EQ(caja(113), "2,800");
    EXPECT_TRUE(cerradaVacia(120));
}
