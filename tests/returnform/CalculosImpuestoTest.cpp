// One amount typed into the income statement's result box reaches the tax, the debt and the
// coefficient boxes through the change chains, for each row of the income-tax rate table.
#include "CalculosFixture.h"

#include <functional>

using returnform::Frm917;
namespace estado = returnform::estado;

namespace
{

enum class Estado113 { Calculada, Tecleada, SinCambio };

struct Regimen {
    const char* nombre;
    std::function<void(CalculosTest&, Frm917&)> preparar;
    const char* tasa;
    const char* c113;
    Estado113 estado;
    const char* c146;
    const char* c686;
    const char* c610;
};

void PrintTo(const Regimen& r, std::ostream* os)
{
    *os << r.nombre;
}

class RegimenTest : public CalculosTest, public ::testing::WithParamInterface<Regimen>
{
};

void amazonia(Frm917& f, bool visible)
{
    f.SSTab2->setTabVisible(4, visible);
}

const Regimen kRegimenes[] = {
    { "general", [](CalculosTest&, Frm917& f) { amazonia(f, false); }, "28", "28,000", Estado113::SinCambio,
        "28,000", "0.0560", "5.60" },
    // The exoneration resets the agreement question, which empties box 113; the tax computed
    // again as "0" runs the debt chain, so box 146 shows "0".
    { "exonerado", [](CalculosTest& t, Frm917&) { t.marcarPublico("OptTipoCont", 1); }, "0", "0",
        Estado113::Calculada, "0", "0", "0" },
    { "inafecto", [](CalculosTest& t, Frm917&) { t.marcarPublico("OptInafectacion", 1); }, "28", "0",
        Estado113::Calculada, "", "0.0000", "1.5" },
    // Where the user types the tax: the agreement answer empties box 113 and sets box 610 to
    // "0"; with "Otros" box 113 keeps the load's "0" and the debt chain does not run.
    { "convenio", [](CalculosTest& t, Frm917&) { t.marcarPublico("OptConvEstab", 1); }, "28", "",
        Estado113::Tecleada, "0", "0", "0" },
    { "beneficio_otros",
        [](CalculosTest& t, Frm917& f) {
            t.marcarPublico("OptBeneficiosTrib", 1);
            t.beneficioPublico(QStringLiteral("9"));
            f.txtValor(201).setEnabled(true);
        },
        "28", "0", Estado113::Tecleada, "", "0.0000", "1.5" },
    // Not domiciled: the answer empties box 113 for the user to type.
    { "no_domiciliado", [](CalculosTest& t, Frm917&) { t.marcarPublico("OptDomiciliado", 0); }, "28", "",
        Estado113::Tecleada, "0", "0", "1.5" },
    { "agrario",
        [](CalculosTest& t, Frm917&) {
            t.marcarPublico("OptBeneficiosTrib", 1);
            t.beneficioPublico(QStringLiteral("1"));
        },
        "15", "15,000", Estado113::Calculada, "15,000", "0.0300", "3.00" },
    { "frontera",
        [](CalculosTest& t, Frm917&) {
            t.marcarPublico("OptBeneficiosTrib", 1);
            t.beneficioPublico(QStringLiteral("3"));
        },
        "10", "10,000", Estado113::Calculada, "10,000", "0.0200", "2.00" },
    { "amazonia_no",
        [](CalculosTest& t, Frm917& f) {
            amazonia(f, true);
            t.marcarPublico("OptUbicAmazonia", 0);
            t.marcarPublico("OptLeyAmazonia", 0);
        },
        "28", "28,000", Estado113::Calculada, "28,000", "0.0560", "5.60" },
    { "amazonia_zona1",
        [](CalculosTest& t, Frm917& f) {
            amazonia(f, true);
            t.marcarPublico("OptLeyAmazonia", 1);
            t.marcarPublico("OptDomFiscal", 1);
            t.marcarPublico("OptZona", 0);
        },
        "10", "10,000", Estado113::Calculada, "10,000", "0.0200", "2.00" },
    { "amazonia_zona2",
        [](CalculosTest& t, Frm917& f) {
            amazonia(f, true);
            t.marcarPublico("OptUbicAmazonia", 1);
            t.marcarPublico("OptDomFiscal", 1);
            t.marcarPublico("OptZona", 1);
        },
        "5", "5,000", Estado113::Calculada, "5,000", "0.0100", "1.00" },
    { "amazonia_sin_zona",
        [](CalculosTest& t, Frm917& f) {
            amazonia(f, true);
            t.marcarPublico("OptLeyAmazonia", 1);
            t.marcarPublico("OptDomFiscal", 1);
        },
        "28", "28,000", Estado113::SinCambio, "28,000", "0.0560", "5.60" },
    { "amazonia_fuera",
        [](CalculosTest& t, Frm917& f) {
            amazonia(f, true);
            t.marcarPublico("OptLeyAmazonia", 1);
            t.marcarPublico("OptDomFiscal", 0);
        },
        "28", "28,000", Estado113::Calculada, "28,000", "0.0560", "5.60" },
};

} // namespace

TEST_P(RegimenTest, UnMontoLlegaAlImpuestoLaDeudaYElCoeficiente)
{
    const Regimen& r = GetParam();
    f->opcion(QStringLiteral("OptRectifica"))(0).setValue(true);
    r.preparar(*this, *f);
    ui::TextBox& c113 = f->txtValor(113);
    const bool habilitada = c113.Enabled();
    const bool bloqueada = c113.Locked();

    teclear(463, QStringLiteral("500000"));
    teclear(100, QStringLiteral("100000"));

    EXPECT_EQ(caja(106), "100,000");
    EXPECT_EQ(caja(107), "(0)");
    EXPECT_EQ(caja(110), "100,000");
    EXPECT_EQ(estado::gsTasaRenta, r.tasa);
    EXPECT_EQ(caja(113), r.c113);
    switch (r.estado) {
    case Estado113::Calculada:
        EXPECT_TRUE(c113.Enabled());
        EXPECT_TRUE(c113.Locked());
        EXPECT_EQ(Frm917::ColorFondo(c113), Frm917::ColorBoton());
        break;
    case Estado113::Tecleada:
        EXPECT_TRUE(c113.Enabled());
        EXPECT_FALSE(c113.Locked());
        EXPECT_EQ(Frm917::ColorFondo(c113), QColor(Qt::white));
        break;
    case Estado113::SinCambio:
        EXPECT_EQ(c113.Enabled(), habilitada);
        EXPECT_EQ(c113.Locked(), bloqueada);
        break;
    }
    EXPECT_EQ(caja(146), r.c146);
    EXPECT_EQ(caja(686), r.c686);
    EXPECT_EQ(caja(610), r.c610);
    EXPECT_TRUE(f->AlgunCambio);
}

INSTANTIATE_TEST_SUITE_P(TablaDeTasas, RegimenTest, ::testing::ValuesIn(kRegimenes),
    [](const auto& info) { return std::string(info.param.nombre); });

// A loss year: box 120 opens, the tax is 0 and box 610 takes the loss-year percentage.
TEST_F(CalculosTest, EjercicioConPerdidaAbreLaCasilla120)
{
    f->SSTab2->setTabVisible(4, false);
    teclear(120, QStringLiteral("999"));
    teclear(101, QStringLiteral("(3,000)"));
    asistente(103, QStringLiteral("500"));
    EXPECT_EQ(caja(106), "0");
    EXPECT_EQ(caja(107), "(2,500)");
    EXPECT_TRUE(abierta(120));
    EXPECT_FALSE(f->txtValor(120).Locked());
    EXPECT_EQ(caja(120), "999");
    EXPECT_EQ(caja(110), "0");
    EXPECT_EQ(caja(113), "0");
    EXPECT_EQ(caja(610), "1.5");

    // Income again: box 120 is emptied and closed.
    teclear(100, QStringLiteral("5000"));
    EXPECT_EQ(caja(106), "2,500");
    EXPECT_EQ(caja(107), "(0)");
    EXPECT_TRUE(cerradaVacia(120));
    EXPECT_TRUE(f->txtValor(120).Locked());

    // Every input emptied: 106 and 107 go blank, box 120 keeps its state.
    for (int n : { 100, 101 })
        teclear(n, QString());
    asistente(103, QString());
    EXPECT_EQ(caja(106), "");
    EXPECT_EQ(caja(107), "");
    EXPECT_FALSE(f->txtValor(120).Enabled());
}

// Boxes 110 and 111 from the net income, the compensation and the earlier losses' balance.
TEST_F(CalculosTest, RentaImponibleYSaldoDePerdidas)
{
    struct Caso {
        const char* c106;
        const char* c107;
        const char* c120;
        const char* c108;
        const char* c110;
        const char* c111;
    };
    const Caso casos[] = {
        { "10,000", "(0)", "", "(4,000)", "6,000", "(1,000)" },
        { "3,000", "(0)", "", "(3,000)", "0", "(2,000)" },
        { "0", "(1,000)", "300", "", "0", "(5,700)" },
        { "1,000", "(0)", "", "(4,000)", "0", "(4,000)" },
    };
    guardada(881, QStringLiteral("5000"));
    for (const Caso& c : casos) {
        teclear(120, QString::fromLatin1(c.c120));
        asistente(108, QString::fromLatin1(c.c108));
        teclear(107, QString::fromLatin1(c.c107));
        teclear(106, QString::fromLatin1(c.c106));
        EXPECT_EQ(caja(110), c.c110) << c.c106 << " " << c.c108;
        EXPECT_EQ(caja(111), c.c111) << c.c106 << " " << c.c108;
    }
    // Without compensation rows box 108 still shows (0), so box 110 keeps a figure.
    asistente(108, QString());
    for (int n : { 106, 107 })
        teclear(n, QString());
    EXPECT_EQ(caja(108), "(0)");
    EXPECT_EQ(caja(110), "0");
    EXPECT_EQ(caja(111), "");
    EXPECT_EQ(estado::gsTasaRenta, "28");
}
