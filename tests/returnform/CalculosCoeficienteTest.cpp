// Coefficient (686) and percentage (610) reached through the tax of box 113, and chains that
// must settle.
#include "CalculosFixture.h"

#include <chrono>

using returnform::Frm917;

namespace
{

struct Coeficiente {
    const char* nombre;
    const char* c100; // 28 % of it gives the tax of box 113
    const char* c113;
    const char* beneficio; // combo code, "" for none
    int zona; // OptZona index, -1 for none
    const char* c686;
    const char* c610;
};

const Coeficiente kCoeficientes[] = {
    { "en_el_minimo", "5358", "1,500", "", -1, "0.0150", "1.5" },
    { "sobre_el_minimo", "10000", "2,800", "", -1, "0.0280", "2.80" },
    { "agrario_bajo", "2143", "600", "1", -1, "0.0060", "0.8" },
    { "agrario_sobre", "3214", "900", "1", -1, "0.0090", "0.90" },
    { "frontera_bajo", "1429", "400", "3", -1, "0.0040", "0.5" },
    { "zona1_bajo", "714", "200", "", 0, "0.0020", "0.5" },
    { "zona2_bajo", "714", "200", "", 1, "0.0020", "0.3" },
    { "zona2_sobre", "1786", "500", "", 1, "0.0050", "0.50" },
};

void PrintTo(const Coeficiente& c, std::ostream* os)
{
    *os << c.nombre;
}

class CoeficienteTest : public CalculosTest, public ::testing::WithParamInterface<Coeficiente>
{
};

} // namespace

// Net sales 100,000; the benefit answer stays "No", so the rate is 28 % and only the combo's
// code and the zone decide the minimum.
TEST_P(CoeficienteTest, PorcentajeConSuMinimo)
{
    const Coeficiente& c = GetParam();
    f->SSTab2->setTabVisible(4, false);
    if (*c.beneficio)
        beneficio(QString::fromLatin1(c.beneficio));
    if (c.zona >= 0)
        marcar("OptZona", c.zona);
    teclear(463, QStringLiteral("100000"));
    teclear(100, QString::fromLatin1(c.c100));
    EXPECT_EQ(caja(113), c.c113);
    EXPECT_EQ(caja(686), c.c686);
    EXPECT_EQ(caja(610), c.c610);
}

INSTANTIATE_TEST_SUITE_P(Minimos, CoeficienteTest, ::testing::ValuesIn(kCoeficientes),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(CalculosTest, ExoneradoSinCoeficiente)
{
    marcar("OptTipoCont", 1);
    teclear(463, QStringLiteral("100000"));
    teclear(100, QStringLiteral("50000"));
    EXPECT_EQ(caja(113), "0");
    EXPECT_EQ(caja(686), "0");
    EXPECT_EQ(caja(610), "0");

    beneficio(QStringLiteral("1"));
    teclear(100, QStringLiteral("60000"));
    EXPECT_EQ(caja(610), "0.8");
}

// The divisor: box 481 counts without its sign; box 477 counts only through its taxable
// detail 432, but its text alone keeps box 686 from being emptied.
TEST_F(CalculosTest, DivisorDelCoeficiente)
{
    f->SSTab2->setTabVisible(4, false);
    teclear(481, QStringLiteral("(50,000)"));
    teclear(463, QStringLiteral("50000"));
    teclear(100, QStringLiteral("5358"));
    EXPECT_EQ(caja(686), "0.0150");

    f->gaDetalle1(477, 432) = QStringLiteral("100,000");
    teclear(100, QStringLiteral("10000"));
    EXPECT_EQ(caja(686), "0.0140");

    // A tax typed by the user with every input of the coefficient empty empties 686 and 610.
    for (int n : { 463, 481, 100 })
        teclear(n, QString());
    f->gaDetalle1(477, 432).clear();
    teclear(113, QString());
    f->PasoCoeficiente113();
    EXPECT_EQ(caja(686), "");
    EXPECT_EQ(caja(610), "");
    teclear(477, QStringLiteral("5000"));
    f->PasoCoeficiente113();
    EXPECT_EQ(caja(686), "0");
    EXPECT_EQ(caja(610), "1.5");
}

// Box 303 shows its amount in parentheses: the rewrite re-enters the chain once, finds the
// same text and stops.
TEST_F(CalculosTest, CadenaQueReescribeLoMismoTermina)
{
    Vigia vigia(std::chrono::seconds(20));
    marcar("OptPlan", 1);
    teclear(303, QStringLiteral("1500"));
    EXPECT_EQ(caja(303), "(1,500)");
    teclear(303, QStringLiteral("0"));
    EXPECT_EQ(caja(303), "0");

    // Under the other chart of accounts the same box recomputes nothing.
    marcar("OptPlan", 2);
    teclear(303, QStringLiteral("700"));
    EXPECT_EQ(caja(303), "700");

    // The whole debt road settles and a repeated text runs nothing.
    teclear(100, QStringLiteral("100000"));
    const QString antes = caja(146);
    f->AlgunCambio = false;
    teclear(100, QStringLiteral("100000"));
    EXPECT_FALSE(f->AlgunCambio);
    EXPECT_EQ(caja(146), antes);
}
