// Whole roads of the calculation engine: net sales typed into box 461 run down the income
// statement into the tax base, the tax of box 113, the debt (146) and the coefficient (686, 610).
// Every figure below is worked out by hand: sales 500,000 less a cost of 400,000 leave a profit
// of 100,000 before tax, which reaches box 100 and the taxable income of box 110.
#include "CalculosFixture.h"

#include "platform/jet/Database.h"

#include <chrono>
#include <functional>
#include <vector>

using returnform::Frm917;
namespace estado = returnform::estado;

namespace
{

enum class Estado113 { Calculada, Tecleada, SinCambio };

// The test's view of the window, for the option setters of the table rows.
class Camino : public CalculosTest
{
public:
    Frm917& ventana() { return *f; }
    void opcion(const char* arreglo, int indice) { marcar(arreglo, indice); }
    void conBeneficio(const QString& codigo) { beneficio(codigo); }

protected:
    // The income statement with its cost already typed; the road starts with the sales.
    void prepararEstado()
    {
        marcar("OptRectifica", 0);
        teclear(464, QStringLiteral("400,000"));
    }
    void venderQuinientosMil() { teclear(461, QStringLiteral("500,000")); }
    // A monthly ITAN payment row, so that box 131 rebuilt from the working table agrees with
    // what the test types into it.
    void pagoItan(const QString& monto)
    {
        shared::db().Execute(
            QStringLiteral("INSERT INTO TMPACTA (per_pag, tipo_asist, saluti) VALUES (?, '9', ?)"),
            { QStringLiteral("201503"), monto });
    }
};

using Preparar = std::function<void(Camino&, Frm917&)>;

void amazonia(Frm917& f, bool visible)
{
    f.SSTab2->setTabVisible(4, visible);
}

// --- The income-tax rate table: one row per test of the rate rules.

struct Regimen {
    const char* nombre;
    Preparar preparar;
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

class CaminoRegimen : public Camino, public ::testing::WithParamInterface<Regimen>
{
};

const Regimen kRegimenes[] = {
    // 1: exonerated. No benefit and no zone: the percentage is "0" as well. The answer resets the
    // agreement question, which empties box 113; computed again as "0" it runs the debt chain,
    // so box 146 shows "0".
    { "exonerado", [](Camino& t, Frm917&) { t.opcion("OptTipoCont", 1); }, "0", "0", Estado113::Calculada,
        "0", "0", "0" },
    // 2: unaffected. The coefficient is 0 over sales of 500,000; 1.5 is the minimum.
    { "inafecto", [](Camino& t, Frm917&) { t.opcion("OptInafectacion", 1); }, "28", "0", Estado113::Calculada,
        "", "0.0000", "1.5" },
    // 3, 4, 5: the user types the tax; the road stops at box 113. The agreement and the
    // non-domiciled answers empty it (the agreement also sets box 610 to "0"); "Otros" keeps
    // the load's "0".
    { "convenio", [](Camino& t, Frm917&) { t.opcion("OptConvEstab", 1); }, "28", "", Estado113::Tecleada,
        "0", "0", "0" },
    // On a sent return the agreement leaves box 113 as the load left it; not domiciled opens it.
    { "convenio_enviada",
        [](Camino& t, Frm917& f) {
            f.bHistorico = true;
            t.opcion("OptConvEstab", 1);
        },
        "28", "", Estado113::SinCambio, "0", "0", "0" },
    { "no_domiciliado_enviada",
        [](Camino& t, Frm917& f) {
            f.bHistorico = true;
            t.opcion("OptDomiciliado", 0);
        },
        "28", "", Estado113::Tecleada, "0", "0", "1.5" },
    { "beneficio_otros",
        [](Camino& t, Frm917& f) {
            t.opcion("OptBeneficiosTrib", 1);
            t.conBeneficio(QStringLiteral("9"));
            f.txtValor(201).setEnabled(true);
        },
        "28", "0", Estado113::Tecleada, "", "0.0000", "1.5" },
    { "no_domiciliado", [](Camino& t, Frm917&) { t.opcion("OptDomiciliado", 0); }, "28", "",
        Estado113::Tecleada, "0", "0", "1.5" },
    // 6, 7: agrarian 15 % (minimum 0.8), frontier 10 % (minimum 0.5).
    { "agrario",
        [](Camino& t, Frm917&) {
            t.opcion("OptBeneficiosTrib", 1);
            t.conBeneficio(QStringLiteral("1"));
        },
        "15", "15,000", Estado113::Calculada, "15,000", "0.0300", "3.00" },
    { "frontera",
        [](Camino& t, Frm917&) {
            t.opcion("OptBeneficiosTrib", 1);
            t.conBeneficio(QStringLiteral("3"));
        },
        "10", "10,000", Estado113::Calculada, "10,000", "0.0200", "2.00" },
    // 8: Amazon tab hidden: 28 %, box 113 as it was.
    { "general", [](Camino&, Frm917& f) { amazonia(f, false); }, "28", "28,000", Estado113::SinCambio,
        "28,000", "0.0560", "5.60" },
    // 9: both Amazon questions No.
    { "amazonia_no",
        [](Camino& t, Frm917& f) {
            amazonia(f, true);
            t.opcion("OptUbicAmazonia", 0);
            t.opcion("OptLeyAmazonia", 0);
        },
        "28", "28,000", Estado113::Calculada, "28,000", "0.0560", "5.60" },
    // 10: the Amazon regime by fiscal domicile and zone.
    { "amazonia_zona1",
        [](Camino& t, Frm917& f) {
            amazonia(f, true);
            t.opcion("OptLeyAmazonia", 1);
            t.opcion("OptDomFiscal", 1);
            t.opcion("OptZona", 0);
        },
        "10", "10,000", Estado113::Calculada, "10,000", "0.0200", "2.00" },
    { "amazonia_zona2",
        [](Camino& t, Frm917& f) {
            amazonia(f, true);
            t.opcion("OptUbicAmazonia", 1);
            t.opcion("OptDomFiscal", 1);
            t.opcion("OptZona", 1);
        },
        "5", "5,000", Estado113::Calculada, "5,000", "0.0100", "1.00" },
    { "amazonia_sin_zona",
        [](Camino& t, Frm917& f) {
            amazonia(f, true);
            t.opcion("OptLeyAmazonia", 1);
            t.opcion("OptDomFiscal", 1);
        },
        "28", "28,000", Estado113::SinCambio, "28,000", "0.0560", "5.60" },
    { "amazonia_fuera",
        [](Camino& t, Frm917& f) {
            amazonia(f, true);
            t.opcion("OptUbicAmazonia", 1);
            t.opcion("OptDomFiscal", 0);
        },
        "28", "28,000", Estado113::Calculada, "28,000", "0.0560", "5.60" },
    { "amazonia_sin_domicilio",
        [](Camino& t, Frm917& f) {
            amazonia(f, true);
            t.opcion("OptLeyAmazonia", 1);
        },
        "28", "28,000", Estado113::SinCambio, "28,000", "0.0560", "5.60" },
    // 11: Amazon tab shown, no Amazon answer yet.
    { "amazonia_sin_respuesta", [](Camino&, Frm917& f) { amazonia(f, true); }, "28", "28,000",
        Estado113::SinCambio, "28,000", "0.0560", "5.60" },
};

} // namespace

TEST_P(CaminoRegimen, VentasHastaImpuestoDeudaYCoeficiente)
{
    const Regimen& r = GetParam();
    prepararEstado();
    r.preparar(*this, *f);
    ui::TextBox& c113 = f->txtValor(113);
    const bool habilitada = c113.Enabled();
    const bool bloqueada = c113.Locked();

    venderQuinientosMil();

    // The statement and the tax base are the same for every regime.
    const std::pair<int, const char*> estado[] = { { 463, "500,000" }, { 466, "100,000" }, { 467, "(0)" },
        { 470, "100,000" }, { 471, "(0)" }, { 484, "100,000" }, { 485, "(0)" }, { 487, "100,000" },
        { 489, "(0)" }, { 492, "100,000" }, { 493, "(0)" }, { 100, "100,000" }, { 101, "(0)" },
        { 106, "100,000" }, { 107, "(0)" }, { 110, "100,000" } };
    for (auto [n, texto] : estado)
        EXPECT_EQ(caja(n), texto) << "box " << n;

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

    // Where the user types the tax, the typed figure runs the debt at once and the coefficient
    // when the user leaves the box: 14,000 over sales of 500,000 is 0.028.
    if (r.estado == Estado113::Tecleada) {
        teclear(113, QStringLiteral("14,000"));
        EXPECT_EQ(caja(146), "14,000");
        c113.LostFocus();
        EXPECT_EQ(caja(686), "0.0280");
        EXPECT_EQ(caja(610), "2.80");
    }
}

INSTANTIATE_TEST_SUITE_P(TablaDeTasas, CaminoRegimen, ::testing::ValuesIn(kRegimenes),
    [](const auto& info) { return std::string(info.param.nombre); });

// --- The coefficient and its minimum percentage: net sales of 100,000 and a cost that leaves
// the profit whose 28 % gives the tax. The benefit answer stays "No" (28 %), so only the combo's
// code and the zone choose the minimum. A coefficient equal to the minimum is not above it.

namespace
{

struct Coeficiente {
    const char* nombre;
    const char* costo;
    const char* beneficio; // combo code, "" for none
    int zona; // OptZona index, -1 for none
    const char* c113;
    const char* c686;
    const char* c610;
};

void PrintTo(const Coeficiente& c, std::ostream* os)
{
    *os << c.nombre;
}

class CaminoCoeficiente : public Camino, public ::testing::WithParamInterface<Coeficiente>
{
};

const Coeficiente kCoeficientes[] = {
    // profit 5,358: tax 1,500.24
    { "general_igual", "94,642", "", -1, "1,500", "0.0150", "1.5" },
    // profit 5,354: tax 1,499.12; 0.01499 shows as 0.0150, still not above
    { "general_redondeo", "94,646", "", -1, "1,499", "0.0150", "1.5" },
    // profit 5,393: tax 1,510.04
    { "general_sobre", "94,607", "", -1, "1,510", "0.0151", "1.51" },
    { "general_bajo", "99,000", "", -1, "280", "0.0028", "1.5" },
    // profit 2,857: tax 799.96
    { "agrario_igual", "97,143", "1", -1, "800", "0.0080", "0.8" },
    // profit 3,214: tax 899.92
    { "agrario_sobre", "96,786", "1", -1, "900", "0.0090", "0.90" },
    // profit 1,786: tax 500.08
    { "frontera_igual", "98,214", "3", -1, "500", "0.0050", "0.5" },
    // profit 2,143: tax 600.04
    { "frontera_sobre", "97,857", "3", -1, "600", "0.0060", "0.60" },
    { "zona1_igual", "98,214", "", 0, "500", "0.0050", "0.5" },
    { "zona1_sobre", "97,857", "", 0, "600", "0.0060", "0.60" },
    // profit 1,071: tax 299.88
    { "zona2_igual", "98,929", "", 1, "300", "0.0030", "0.3" },
    // profit 1,429: tax 400.12
    { "zona2_sobre", "98,571", "", 1, "400", "0.0040", "0.40" },
    // The benefit row comes before the zone row.
    { "agrario_en_zona2", "98,571", "1", 1, "400", "0.0040", "0.8" },
};

} // namespace

TEST_P(CaminoCoeficiente, PorcentajeConSuMinimo)
{
    const Coeficiente& c = GetParam();
    f->SSTab2->setTabVisible(4, false);
    if (*c.beneficio)
        beneficio(QString::fromLatin1(c.beneficio));
    if (c.zona >= 0)
        marcar("OptZona", c.zona);
    teclear(464, QString::fromLatin1(c.costo));
    teclear(461, QStringLiteral("100,000"));
    EXPECT_EQ(caja(113), c.c113);
    EXPECT_EQ(caja(686), c.c686);
    EXPECT_EQ(caja(610), c.c610);
}

INSTANTIATE_TEST_SUITE_P(Minimos, CaminoCoeficiente, ::testing::ValuesIn(kCoeficientes),
    [](const auto& info) { return std::string(info.param.nombre); });

// A loss year ends with the loss-year percentage, whatever the coefficient: "0.0" for a taxpayer
// whose stored answers (809 or 810 with 860) make it an Amazon one, "1.5" otherwise.
TEST_F(Camino, PerdidaEnElEstadoDeResultados)
{
    struct Caso {
        int ubicacion; // answer box set to "1", 0 for none
        const char* domicilio; // stored answer 860
        const char* c610;
    };
    const Caso casos[] = { { 0, "", "1.5" }, { 810, "1", "0.0" }, { 809, "1", "0.0" }, { 809, "0", "1.5" } };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ubicacion);
        f->sRespuesta.clear();
        if (c.ubicacion)
            f->sRespuesta[c.ubicacion] = QStringLiteral("1");
        f->sRespuesta[860] = QString::fromLatin1(c.domicilio);
        f->SSTab2->setTabVisible(4, false);
        teclear(461, QString());
        teclear(464, QStringLiteral("600,000"));
        venderQuinientosMil();
        EXPECT_EQ(caja(487), "0");
        EXPECT_EQ(caja(489), "(100,000)");
        EXPECT_EQ(caja(100), "0");
        EXPECT_EQ(caja(101), "(100,000)");
        EXPECT_EQ(caja(107), "(100,000)");
        EXPECT_EQ(caja(110), "0");
        EXPECT_EQ(caja(113), "0");
        EXPECT_EQ(caja(686), "0.0000");
        EXPECT_EQ(caja(610).toStdString(), c.c610);
        EXPECT_TRUE(abierta(120));
    }
}

// --- The debt: the credit boxes typed first, then the sales (28 % of 100,000 = 28,000), then
// the refund choice of box 137. Boxes 126, 128, 130 and 131 are rebuilt from the working monthly
// rows, so the credits used here are the typed ones (123, 127, 129) and box 131 is backed by a
// row of its own.

namespace
{

struct Celda {
    const char* nombre;
    Preparar preparar;
    std::vector<std::pair<int, const char*>> antes; // boxes typed before the sales
    const char* itan; // ITAN monthly payment, "" for none (box 131 typed to match)
    std::vector<std::pair<int, const char*>> despues; // boxes typed after the sales
    const char* eleccion; // box 137 typed last, nullptr for no choice
    const char* c504;
    const char* c506;
    const char* c138;
    const char* c139;
    const char* c505;
    const char* c146;
    int abre137; // 1 open, 0 closed and empty, -1 as the user left it
    bool abre141;
    bool abre145;
};

void PrintTo(const Celda& c, std::ostream* os)
{
    *os << c.nombre;
}

class CaminoDeuda : public Camino, public ::testing::WithParamInterface<Celda>
{
};

const Preparar kOrdinario = [](Camino&, Frm917& f) { amazonia(f, false); };
const Preparar kConvenio = [](Camino& t, Frm917&) { t.opcion("OptConvEstab", 1); };
const Preparar kHidrocarburos = [](Camino& t, Frm917& f) {
    amazonia(f, false);
    t.opcion("OptHidrocarburos", 1);
    f.txtTotalHidrocar->setText(QStringLiteral("20,000"));
};
const Preparar kInafecto = [](Camino& t, Frm917&) { t.opcion("OptInafectacion", 1); };

const Celda kCeldas[] = {
    // Ordinary: 28,000 - 1,000 = 27,000; less 3,000 = 24,000 payable.
    { "ordinario_pagar", kOrdinario, { { 123, "(1,000)" }, { 127, "(3,000)" } }, "", {}, nullptr, "27,000",
        "24,000", "0", "24,000", "24,000", "24,000", 0, true, true },
    // Interest of 200 adds, earlier payments of 4,000 subtract (boxes open once there is a debt).
    { "ordinario_pagar_ajustes", kOrdinario, { { 123, "(1,000)" }, { 127, "(3,000)" } }, "",
        { { 145, "200" }, { 144, "(4,000)" } }, nullptr, "27,000", "24,000", "0", "24,000", "24,000",
        "20,200", 0, true, true },
    // The update of the balance (142) adds to the debt.
    { "ordinario_actualizacion", kOrdinario, { { 142, "300" } }, "", {}, nullptr, "28,000", "28,000", "0",
        "28,000", "28,300", "28,300", 0, true, true },
    // Box 506 = 28,000 - 30,000 = (2,000); with ITAN 500 the balance in favour is 2,500.
    { "favor_506_negativo_sin_eleccion", kOrdinario, { { 127, "(30,000)" } }, "500", {}, nullptr, "28,000",
        "(2,000)", "(2,500)", "0", "0", "0", 1, false, false },
    { "favor_506_negativo_devolucion", kOrdinario, { { 127, "(30,000)" } }, "500", {}, "1", "28,000",
        "(2,000)", "(2,500)", "0", "0", "0", 1, false, false },
    { "favor_506_negativo_aplicacion", kOrdinario, { { 127, "(30,000)" } }, "500", {}, "2", "28,000",
        "(2,000)", "(2,000)", "0", "0", "0", 1, false, false },
    { "favor_506_negativo_otra", kOrdinario, { { 127, "(30,000)" } }, "500", {}, "3", "28,000", "(2,000)",
        "(2,500)", "0", "0", "0", 1, false, false },
    // Box 506 = 300, ITAN 1,000: 700 in favour; a refund gives 1,000 - 300, an application (0).
    { "favor_506_positivo_sin_eleccion", kOrdinario, { { 127, "(27,700)" } }, "1000", {}, nullptr, "28,000",
        "300", "(700)", "0", "0", "0", 1, false, false },
    { "favor_506_positivo_devolucion", kOrdinario, { { 127, "(27,700)" } }, "1000", {}, "1", "28,000", "300",
        "(700)", "0", "0", "0", 1, false, false },
    { "favor_506_positivo_aplicacion", kOrdinario, { { 127, "(27,700)" } }, "1000", {}, "2", "28,000", "300",
        "(0)", "0", "0", "0", 1, false, false },
    // Nothing owed and nothing in favour: 138 and 139 both "0", box 137 stays closed.
    { "ordinario_cero", kOrdinario, { { 127, "(28,000)" } }, "", {}, nullptr, "28,000", "0", "0", "0", "0",
        "0", 0, false, false },
    // Hydrocarbons: box 504 comes from the contracts' tax (20,000), not from box 113.
    { "hidrocarburos_pagar", kHidrocarburos, { { 123, "(1,000)" } }, "", {}, nullptr, "19,000", "19,000", "0",
        "19,000", "19,000", "19,000", 0, true, true },
    { "hidrocarburos_favor", kHidrocarburos, { { 127, "(25,000)" } }, "", {}, nullptr, "20,000", "(5,000)",
        "(5,000)", "0", "0", "0", 1, true, false },
    // Stability agreement: the user types the tax; box 137 decides box 138 without being opened.
    { "convenio_pagar", kConvenio, { { 127, "(3,000)" } }, "", { { 113, "28,000" } }, nullptr, "28,000",
        "25,000", "0", "25,000", "25,000", "25,000", -1, true, true },
    { "convenio_favor_negativo_devolucion", kConvenio, { { 127, "(30,000)" } }, "500",
        { { 137, "1" }, { 113, "28,000" } }, nullptr, "28,000", "(2,000)", "(2,500)", "0", "0", "0", -1,
        false, false },
    { "convenio_favor_negativo_aplicacion", kConvenio, { { 127, "(30,000)" } }, "500",
        { { 137, "2" }, { 113, "28,000" } }, nullptr, "28,000", "(2,000)", "(2,000)", "0", "0", "0", -1,
        false, false },
    { "convenio_favor_sin_eleccion", kConvenio, { { 127, "(30,000)" } }, "500", { { 113, "28,000" } },
        nullptr, "28,000", "(2,000)", "(2,500)", "0", "0", "0", -1, false, false },
    // With box 506 positive a refund adds the ITAN payments to it, an application copies it.
    { "convenio_favor_positivo_devolucion", kConvenio, { { 127, "(27,700)" } }, "1000",
        { { 137, "1" }, { 113, "28,000" } }, nullptr, "28,000", "300", "(1,300)", "0", "0", "0", -1, false,
        false },
    { "convenio_favor_positivo_aplicacion", kConvenio, { { 127, "(27,700)" } }, "1000",
        { { 137, "2" }, { 113, "28,000" } }, nullptr, "28,000", "300", "300", "0", "0", "0", -1, false,
        false },
    // Unaffected: no balances; the debt is the update of box 142 alone. The tax stays at the
    // load's "0", so box 504 is never computed; the credit box typed computes box 506.
    { "inafecto", kInafecto, { { 142, "700" }, { 129, "0" } }, "", {}, nullptr, "", "0", "", "", "700", "700",
        -1, false, false },
};

} // namespace

TEST_P(CaminoDeuda, CeldasDeLaDeudaYDeLaDevolucion)
{
    const Celda& c = GetParam();
    prepararEstado();
    c.preparar(*this, *f);
    for (auto [n, texto] : c.antes)
        teclear(n, QString::fromLatin1(texto));
    if (*c.itan) {
        pagoItan(QString::fromLatin1(c.itan));
        teclear(131, QStringLiteral("(") + QString::fromLatin1(c.itan) + QStringLiteral(")"));
    }
    venderQuinientosMil();
    for (auto [n, texto] : c.despues)
        teclear(n, QString::fromLatin1(texto));
    if (c.eleccion)
        teclear(137, QString::fromLatin1(c.eleccion));

    const auto revisar = [&](const char* cuando) {
        EXPECT_EQ(caja(504), c.c504) << cuando;
        EXPECT_EQ(caja(506), c.c506) << cuando;
        EXPECT_EQ(caja(138), c.c138) << cuando;
        EXPECT_EQ(caja(139), c.c139) << cuando;
        EXPECT_EQ(caja(505), c.c505) << cuando;
        EXPECT_EQ(caja(146), c.c146) << cuando;
        if (c.abre137 == 1)
            EXPECT_TRUE(abierta(137)) << cuando;
        else if (c.abre137 == 0)
            EXPECT_TRUE(cerradaVacia(137)) << cuando;
        EXPECT_EQ(abierta(141), c.abre141) << cuando;
        if (!c.abre141)
            EXPECT_TRUE(cerradaVacia(141)) << cuando;
        EXPECT_EQ(abierta(145), c.abre145) << cuando;
        if (!c.abre145)
            EXPECT_TRUE(cerradaVacia(145)) << cuando;
    };
    revisar("after the road");

    // A later credit change reruns the balance with the choice already in box 137: same figures.
    teclear(129, QStringLiteral("0"));
    revisar("after box 129");
}

INSTANTIATE_TEST_SUITE_P(Celdas, CaminoDeuda, ::testing::ValuesIn(kCeldas),
    [](const auto& info) { return std::string(info.param.nombre); });

// A chain whose writes reach texts the boxes already hold stops: retyping every amount of the
// road, and a statement that produces the same figures from other inputs, leave nothing running.
TEST_F(Camino, CadenaQueReescribeLoMismoSeDetiene)
{
    Vigia vigia(std::chrono::seconds(30));
    prepararEstado();
    venderQuinientosMil();
    ASSERT_EQ(caja(146), "28,000");

    f->AlgunCambio = false;
    teclear(461, QStringLiteral("500,000"));
    teclear(464, QStringLiteral("400,000"));
    EXPECT_FALSE(f->AlgunCambio);

    // Other figures with the same profit settle on the same texts.
    teclear(461, QStringLiteral("600,000"));
    teclear(464, QStringLiteral("500,000"));
    EXPECT_EQ(caja(466), "100,000");
    EXPECT_EQ(caja(100), "100,000");
    EXPECT_EQ(caja(146), "28,000");

    // The exclusive pair empties its partner, which re-enters the same chain once.
    mensajes.answer(win::vbYes);
    teclear(481, QStringLiteral("50"));
    teclear(483, QStringLiteral("50"));
    EXPECT_EQ(caja(481), "");
    EXPECT_EQ(caja(484), "99,950");
    EXPECT_EQ(caja(100), "99,950");
}
