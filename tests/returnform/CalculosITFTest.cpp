// The ITF boxes (155 to 165) driven by typing the payments, and the switching of the payment
// boxes of both taxes.
#include "CalculosFixture.h"

using returnform::Frm917;

namespace
{

struct CasoItf {
    const char* c155;
    const char* c156;
    const char* c157;
    const char* c158;
    const char* c159;
    const char* c160;
    const char* c161;
    const char* c165;
};

const CasoItf kCasosItf[] = {
    { "1,000,000", "700,000", "300,000", "150,000", "150,000", "15", "15", "15" },
    // Paid more in cash than in all: no excess.
    { "1,000", "2,000", "0", "150", "0", "0", "0", "0" },
    // Without a total, 157 is 0 - 500 and 158 stays empty.
    { "", "500", "0", "", "0", "0", "0", "0" },
    // 15 % of 1,010 is 151.5, shown 152; 159 works from the shown figures: 1,010 - 152.
    { "1,010", "", "1,010", "152", "858", "0", "0", "0" },
    { "200,000,000", "100,000,000", "100,000,000", "30,000,000", "70,000,000", "7,000", "7,000", "7,000" },
};

} // namespace

TEST_F(CalculosTest, ItfDesdeLosPagosDelEjercicio)
{
    for (const CasoItf& c : kCasosItf) {
        for (int n : { 155, 156 })
            teclear(n, QString());
        teclear(155, QString::fromLatin1(c.c155));
        teclear(156, QString::fromLatin1(c.c156));
        const std::pair<int, const char*> esperado[] = { { 157, c.c157 }, { 158, c.c158 }, { 159, c.c159 },
            { 160, c.c160 }, { 161, c.c161 }, { 565, c.c161 }, { 165, c.c165 } };
        for (auto [n, texto] : esperado)
            EXPECT_EQ(caja(n), texto) << "box " << n << " for " << c.c155 << " / " << c.c156;
    }
}

// 0.005 % doubled: a base of 4,999 gives 0.4999, shown 0; 10,000 gives 1; 15,000 gives 1.5, 2.
TEST_F(CalculosTest, ItfAPagarSobreLaBase)
{
    const std::pair<const char*, const char*> casos[]
        = { { "4,999", "0" }, { "10,000", "1" }, { "15,000", "2" }, { "", "" } };
    for (auto [base, itf] : casos) {
        teclear(159, QString::fromLatin1(base));
        EXPECT_EQ(caja(160), itf) << base;
        EXPECT_EQ(caja(161), itf) << base;
        EXPECT_EQ(caja(565), itf) << base;
    }
}

// Balance of the ITF debt: 565 with its sign, the credits and payments without theirs,
// interest added; never below 0; empty only when its four inputs are.
TEST_F(CalculosTest, SaldoDeLaDeudaItf)
{
    struct Caso {
        const char* c565;
        const char* c143;
        const char* c163;
        const char* c164;
        const char* c165;
    };
    const Caso casos[] = {
        { "100", "30", "20", "5", "55" },
        { "100", "(30)", "(20)", "5", "55" },
        { "10", "", "20", "", "0" },
        { "", "", "", "7", "7" },
        { "1,500", "", "", "", "1,500" },
        { "", "", "", "", "" },
    };
    for (const Caso& c : casos) {
        teclear(565, QString::fromLatin1(c.c565));
        teclear(143, QString::fromLatin1(c.c143));
        teclear(163, QString::fromLatin1(c.c163));
        teclear(164, QString::fromLatin1(c.c164));
        EXPECT_EQ(caja(165), c.c165) << c.c565 << " " << c.c143 << " " << c.c163 << " " << c.c164;
    }
}

// Clearing the payments clears the tax and with it the total ITF debt of box 565: the balance
// of box 165 keeps only what is typed beside it.
TEST_F(CalculosTest, SinPagosNoQuedaDeudaItf)
{
    teclear(155, QStringLiteral("1,000,000"));
    teclear(156, QStringLiteral("700,000"));
    teclear(164, QStringLiteral("3"));
    ASSERT_EQ(caja(165), "18");
    teclear(155, QString());
    teclear(156, QString());
    for (int n : { 157, 158, 159, 160, 161, 565 })
        EXPECT_EQ(caja(n), "") << "box " << n;
    EXPECT_EQ(caja(165), "3");
    teclear(164, QString());
    EXPECT_EQ(caja(165), "");
}

TEST_F(CalculosTest, CasillasDePagoDelItf)
{
    for (int n : { 143, 163, 164 })
        teclear(n, QStringLiteral("10"));
    teclear(565, QStringLiteral("100"));
    f->HabilitaPagoITF(0);
    EXPECT_FALSE(f->txtValor(161).Enabled());
    EXPECT_EQ(Frm917::ColorFondo(f->txtValor(161)), Frm917::ColorBoton());
    EXPECT_EQ(caja(565), "");
    EXPECT_EQ(caja(181), "0");
    for (int n : { 143, 163, 164, 181 }) {
        EXPECT_FALSE(f->txtValor(n).Enabled()) << n;
        EXPECT_EQ(Frm917::ColorFondo(f->txtValor(n)), Frm917::ColorBoton()) << n;
    }
    EXPECT_EQ(caja(163), "10") << "closing keeps the texts";

    f->HabilitaPagoITF(-1);
    for (int n : { 143, 163, 164, 181 })
        EXPECT_TRUE(abierta(n)) << n;
    EXPECT_FALSE(f->txtValor(161).Enabled());
    EXPECT_EQ(caja(565), "");
    EXPECT_EQ(caja(181), "0");
}

TEST_F(CalculosTest, CasillasDePagoDeRenta)
{
    marcar("OptRectifica", 0);
    teclear(113, QStringLiteral("10,000"));
    teclear(141, QStringLiteral("5"));
    teclear(144, QStringLiteral("(100)"));
    teclear(145, QStringLiteral("7"));
    ASSERT_EQ(caja(505), "10,000");
    QHash<int, QString> antes;
    for (int n : { 137, 138, 139, 141, 144, 145 })
        antes[n] = caja(n);

    f->HabilitaPagoRenta(0);
    for (int n : { 137, 138, 139, 141, 144, 145, 180 }) {
        EXPECT_FALSE(f->txtValor(n).Enabled()) << n;
        EXPECT_EQ(Frm917::ColorFondo(f->txtValor(n)), Frm917::ColorBoton()) << n;
    }
    for (auto [n, texto] : antes.asKeyValueRange())
        EXPECT_EQ(caja(n), texto) << "closing keeps the text of box " << n;
    EXPECT_EQ(caja(505), "");
    EXPECT_EQ(caja(180), "0");

    f->HabilitaPagoRenta(-1);
    for (int n : { 141, 144, 145, 180 })
        EXPECT_TRUE(abierta(n)) << n;
    for (int n : { 137, 138, 139 })
        EXPECT_FALSE(f->txtValor(n).Enabled()) << n;
}
