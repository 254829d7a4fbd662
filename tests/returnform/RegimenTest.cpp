// The regime questions of the identification tab: tax benefits, stability agreement, the two
// Amazon questions and the zone. Each answer opens, closes and empties what depends on it, and
// box 113 follows the answer when the income statement is already typed.
#include "AbrirDeclaracionPrueba.h"
#include "CalculosFixture.h"

#include "shared/SharedState.h"

#include <QSignalBlocker>
#include <functional>
#include <ostream>

using returnform::Frm917;
namespace estado = returnform::estado;

namespace
{

class OpcionesRegimen : public CalculosTest
{
public:
    void si(const char* arreglo) { marcar(arreglo, 1); }
    void no(const char* arreglo) { marcar(arreglo, 0); }
    void conBeneficio(const QString& codigo) { beneficio(codigo); }
    Frm917& ventana() { return *f; }

protected:
    // Sales of 500,000 and a taxable income of 100,000: box 113 is 28,000 in the general regime.
    void renta()
    {
        teclear(463, QStringLiteral("500000"));
        teclear(100, QStringLiteral("100000"));
        ASSERT_EQ(caja(110), "100,000");
        ASSERT_EQ(caja(113), "28,000");
    }
    bool habilitadas(const char* arreglo) const
    {
        bool todas = true;
        for (auto& [i, o] : f->opcion(QString::fromLatin1(arreglo)))
            todas = todas && o->Enabled();
        return todas;
    }
    bool deshabilitadas(const char* arreglo) const
    {
        bool ninguna = true;
        for (auto& [i, o] : f->opcion(QString::fromLatin1(arreglo)))
            ninguna = ninguna && !o->Enabled();
        return ninguna;
    }
    bool pestana(ui::TabStrip* t, int i) const { return t->TabVisible(i) && t->TabEnabled(i); }
    bool oculta(ui::TabStrip* t, int i) const { return !t->TabVisible(i) && !t->TabEnabled(i); }
};

// --- Tax benefits.

TEST_F(OpcionesRegimen, BeneficioSiAbreElRubroYNoLoVaciaYCierra)
{
    renta();
    si("OptBeneficiosTrib");
    EXPECT_TRUE(f->Label1(9).Enabled());
    EXPECT_TRUE(f->cboBeneficiosTrib->Enabled());
    EXPECT_EQ(Frm917::ColorFondo(*f->cboBeneficiosTrib), QColor(Qt::white));
    beneficio(QStringLiteral("1"));
    EXPECT_TRUE(oculta(f->SSTab2, 4));
    EXPECT_EQ(caja(113), "15,000");

    f->AlgunCambio = false;
    no("OptBeneficiosTrib");
    EXPECT_EQ(f->cboBeneficiosTrib->ListIndex(), -1);
    EXPECT_FALSE(f->cboBeneficiosTrib->Enabled());
    EXPECT_EQ(Frm917::ColorFondo(*f->cboBeneficiosTrib), Frm917::ColorBoton());
    EXPECT_FALSE(f->Label1(9).Enabled());
    EXPECT_TRUE(cerradaVacia(201));
    EXPECT_TRUE(pestana(f->SSTab2, 4)) << "domiciled, no exoneration, unaffected income or agreement";
    EXPECT_EQ(caja(113), "28,000");
    EXPECT_TRUE(f->AlgunCambio);
}

// "Si" with a benefit already chosen (as the load replays it): the agrarian benefit hides the
// Amazon tab, any other shows it.
TEST_F(OpcionesRegimen, BeneficioSiConRubroElegido)
{
    for (auto [codigo, visible] : { std::pair { "1", false }, { "3", true }, { "9", true } }) {
        SCOPED_TRACE(codigo);
        beneficio(QString::fromLatin1(codigo));
        f->SSTab2->setTabVisible(4, !visible);
        f->SSTab2->setTabEnabled(4, !visible);
        f->OptBeneficiosTrib_Click(1);
        EXPECT_EQ(f->SSTab2->TabVisible(4), visible);
        EXPECT_EQ(f->SSTab2->TabEnabled(4), visible);
    }
}

// "No" offers the Amazon tab again only in the plain regime; otherwise the tab stays hidden.
TEST_F(OpcionesRegimen, BeneficioNoMuestraLaPestanaSoloEnElRegimenComun)
{
    struct Caso {
        const char* nombre;
        const char* arreglo;
        int indice;
        bool muestra;
    };
    const Caso casos[] = {
        { "comun", "OptTipoCont", 0, true },
        { "no_domiciliado", "OptDomiciliado", 0, false },
        { "exonerado", "OptTipoCont", 1, false },
        { "inafecto", "OptInafectacion", 1, false },
        { "convenio", "OptConvEstab", 1, false },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        fijar(c.arreglo, c.indice);
        f->SSTab2->setTabVisible(4, false);
        f->SSTab2->setTabEnabled(4, false);
        f->OptBeneficiosTrib_Click(0);
        EXPECT_EQ(pestana(f->SSTab2, 4), c.muestra);
    }
}

// --- Stability agreement.

TEST_F(OpcionesRegimen, ConvenioSiDejaElImpuestoAlUsuarioYCierraLoQueNoAplica)
{
    renta();
    si("OptBeneficiosTrib");
    beneficio(QStringLiteral("3"));
    f->AlgunCambio = false;

    si("OptConvEstab");
    EXPECT_EQ(f->sRespuesta.value(804), "1");
    EXPECT_EQ(caja(113), "") << "the taxpayer types the tax";
    EXPECT_TRUE(abierta(113));
    EXPECT_FALSE(f->txtValor(113).Locked());
    EXPECT_EQ(caja(610), "0");
    EXPECT_TRUE(abierta(224));
    for (int l : { 46, 30, 31 })
        EXPECT_TRUE(f->Label1(l).Enabled()) << l;
    EXPECT_TRUE(f->frame(QStringLiteral("Frame16")).Enabled());
    EXPECT_TRUE(f->frame(QStringLiteral("Frame32")).Enabled());
    EXPECT_TRUE(habilitadas("OptContMonExt"));
    // Hydrocarbon contracts may go with an agreement; mining may not.
    EXPECT_TRUE(habilitadas("OptHidrocarburos"));
    EXPECT_EQ(marcada("OptHidrocarburos"), -1);
    EXPECT_TRUE(deshabilitadas("OptMineria"));
    EXPECT_FALSE(f->SSTab3->TabVisible(4));
    EXPECT_FALSE(f->SSTab3->TabVisible(5));
    EXPECT_TRUE(pestana(f->SSTab2, 3));
    EXPECT_TRUE(oculta(f->SSTab2, 4));
    // The benefits question is reset: unanswered, locked, its benefit cleared.
    EXPECT_EQ(marcada("OptBeneficiosTrib"), -1);
    EXPECT_TRUE(deshabilitadas("OptBeneficiosTrib"));
    EXPECT_EQ(f->cboBeneficiosTrib->ListIndex(), -1);
    EXPECT_TRUE(f->AlgunCambio);

    // The tax typed by the user runs the debt.
    teclear(113, QStringLiteral("14,000"));
    EXPECT_EQ(caja(146), "14,000");

    teclear(224, QStringLiteral("12345678"));
    fijar("OptContMonExt", 1);
    fijar("OptDecPagMonExt", 2);
    no("OptConvEstab");
    EXPECT_EQ(f->sRespuesta.value(804), "0");
    EXPECT_TRUE(cerradaVacia(224));
    EXPECT_FALSE(f->Label1(46).Enabled());
    EXPECT_FALSE(f->frame(QStringLiteral("Frame16")).Enabled());
    EXPECT_FALSE(f->frame(QStringLiteral("Frame32")).Enabled());
    for (const char* a : { "OptContMonExt", "OptDecPagMonExt", "OptHidrocarburos", "OptMineria" })
        EXPECT_EQ(marcada(a), -1) << a;
    // Mining's "No" reopens the hydrocarbons question after the agreement closed it; both sit on
    // the mining sub-tab, which the "No" hides.
    for (const char* a : { "OptContMonExt", "OptDecPagMonExt", "OptMineria" })
        EXPECT_TRUE(deshabilitadas(a)) << a;
    EXPECT_TRUE(oculta(f->SSTab2, 3));
    EXPECT_TRUE(pestana(f->SSTab2, 4));
    // A domiciled taxpayer may answer the benefits question again.
    EXPECT_TRUE(habilitadas("OptBeneficiosTrib"));
    EXPECT_EQ(marcada("OptBeneficiosTrib"), -1);
    EXPECT_TRUE(f->cboBeneficiosTrib->Enabled());
    EXPECT_TRUE(abierta(201));
    EXPECT_EQ(caja(113), "28,000") << "the general rate again";
    EXPECT_EQ(caja(610), "5.60");
}

// --- The Amazon questions: what each answer opens, closes and empties.

struct Amazonia {
    int ley, ubic, domFiscal, zona; // selected option, -1 none
    bool leyAbierta, ubicAbierta, domFiscalAbierta, zonasAbiertas, botonZona, regimen;
    QString oficina, activos, ubigeo;
    bool operator==(const Amazonia&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Amazonia& a)
{
    return os << "ley " << a.ley << " ubic " << a.ubic << " domFiscal " << a.domFiscal << " zona " << a.zona
              << " | open: ley " << a.leyAbierta << " ubic " << a.ubicAbierta << " domFiscal "
              << a.domFiscalAbierta << " zonas " << a.zonasAbiertas << " boton " << a.botonZona << " regimen "
              << a.regimen << " | oficina '" << a.oficina.toStdString() << "' activos '"
              << a.activos.toStdString() << "' ubigeo '" << a.ubigeo.toStdString() << "'";
}

class PreguntasAmazonia : public OpcionesRegimen
{
protected:
    Amazonia estadoAmazonia() const
    {
        return { marcada("OptLeyAmazonia"), marcada("OptUbicAmazonia"), marcada("OptDomFiscal"),
            marcada("OptZona"), habilitadas("OptLeyAmazonia"), habilitadas("OptUbicAmazonia"),
            habilitadas("OptDomFiscal"), habilitadas("OptZona"), f->CmdZona1->Enabled(),
            f->frame(QStringLiteral("Frame20")).Enabled() && f->TxtOfReg->Enabled()
                && f->TxtActFijAmazonia->Enabled(),
            f->TxtOfReg->Text(), f->TxtActFijAmazonia->Text(), f->TxtUbigeo->Text() };
    }
    // Registry and fixed-asset data and a geographic code, as the user left them.
    void datos()
    {
        f->TxtOfReg->setText(QStringLiteral("Iquitos"));
        f->TxtActFijAmazonia->setText(QStringLiteral("700"));
        shared::gsCodUbigeo = QStringLiteral("160101");
        f->TxtUbigeo->setText(shared::gsCodUbigeo);
    }
};

TEST_F(PreguntasAmazonia, CadaRespuestaAbreCierraYVacia)
{
    const QString ofi = QStringLiteral("Iquitos"), act = QStringLiteral("700"),
                  ubi = QStringLiteral("160101");
    using Pasos = std::function<void(OpcionesRegimen&)>;
    struct Caso {
        const char* nombre;
        Pasos pasos;
        Amazonia espera;
    };
    // A new return starts with both questions "No" and the regime closed.
    EXPECT_EQ(
        estadoAmazonia(), (Amazonia { 0, 0, -1, -1, true, true, false, false, false, false, "", "", "" }));
    const Caso casos[] = {
        // "Si" opens the regime keeping its data, asks the fiscal domicile again, and drops the code.
        { "ley_si", [](OpcionesRegimen& t) { t.si("OptLeyAmazonia"); },
            { 1, -1, -1, -1, true, false, true, false, false, true, ofi, act, "" } },
        { "ubic_si", [](OpcionesRegimen& t) { t.si("OptUbicAmazonia"); },
            { -1, 1, -1, -1, false, true, true, false, false, true, ofi, act, "" } },
        // "No" to the Amazon law closes the regime and empties its data.
        { "ley_si_no",
            [](OpcionesRegimen& t) {
                t.si("OptLeyAmazonia");
                t.si("OptDomFiscal");
                t.no("OptLeyAmazonia");
            },
            { 0, -1, -1, -1, true, true, false, false, false, false, "", "", "" } },
        // "No" to the commerce question leaves the regime and its data as they are.
        { "ubic_si_no",
            [](OpcionesRegimen& t) {
                t.si("OptUbicAmazonia");
                t.si("OptDomFiscal");
                t.no("OptUbicAmazonia");
            },
            { -1, 0, 1, -1, true, true, true, true, false, true, ofi, act, "" } },
        // With the border-zone benefit, "No" to the Amazon law forces the commerce question "No".
        { "ley_no_frontera",
            [](OpcionesRegimen& t) {
                t.si("OptBeneficiosTrib");
                t.conBeneficio(QStringLiteral("3"));
                t.si("OptLeyAmazonia");
                t.no("OptLeyAmazonia");
            },
            { 0, 0, -1, -1, true, false, false, false, false, false, "", "", "" } },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        datos();
        c.pasos(*this);
        EXPECT_EQ(estadoAmazonia(), c.espera);
        if (!c.espera.regimen)
            for (ui::TextBox* t :
                { f->TxtOfReg, f->TxtFicha, f->TxtFolio, f->TxtAsiento, f->TxtActFijAmazonia })
                EXPECT_EQ(Frm917::ColorFondo(*t), Frm917::ColorBoton()) << t->objectName().toStdString();
    }
}

// With the income statement typed, the tax follows the Amazon answers.
TEST_F(PreguntasAmazonia, ElImpuestoSigueALasRespuestas)
{
    using Pasos = std::function<void(OpcionesRegimen&)>;
    struct Caso {
        const char* nombre;
        Pasos pasos;
        const char* tasa;
        const char* c113;
        const char* c610;
    };
    const auto zona = [](const char* pregunta, int z) {
        return [=](OpcionesRegimen& t) {
            t.si(pregunta);
            t.si("OptDomFiscal");
            t.ventana().opcion(QStringLiteral("OptZona"))(z).setValue(true);
        };
    };
    const Caso casos[] = {
        { "ley_zona1", zona("OptLeyAmazonia", 0), "10", "10,000", "2.00" },
        { "ubic_zona2", zona("OptUbicAmazonia", 1), "5", "5,000", "1.00" },
        { "sin_zona",
            [](OpcionesRegimen& t) {
                t.si("OptLeyAmazonia");
                t.si("OptDomFiscal");
            },
            "28", "28,000", "5.60" },
        { "domicilio_fuera",
            [](OpcionesRegimen& t) {
                t.si("OptLeyAmazonia");
                t.no("OptDomFiscal");
            },
            "28", "28,000", "5.60" },
        { "zona2_y_ley_no",
            [zona](OpcionesRegimen& t) {
                zona("OptLeyAmazonia", 1)(t);
                t.no("OptLeyAmazonia");
            },
            "28", "28,000", "5.60" },
        // The border-zone benefit takes Zona 2 away: 10 %.
        { "zona2_y_frontera",
            [zona](OpcionesRegimen& t) {
                zona("OptLeyAmazonia", 1)(t);
                t.si("OptBeneficiosTrib");
                t.conBeneficio(QStringLiteral("3"));
            },
            "10", "10,000", "2.00" },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        renta();
        c.pasos(*this);
        EXPECT_EQ(estado::gsTasaRenta, c.tasa);
        EXPECT_EQ(caja(113), c.c113);
        EXPECT_EQ(caja(610), c.c610);
    }
}

// A code chosen for one zone is dropped when the zone changes and kept when the same zone is
// chosen again.
TEST_F(PreguntasAmazonia, CambiarDeZonaOlvidaElUbigeo)
{
    si("OptLeyAmazonia");
    si("OptDomFiscal");
    EXPECT_FALSE(f->CmdZona1->Enabled());
    f->AlgunCambio = false;
    marcar("OptZona", 0);
    EXPECT_TRUE(f->CmdZona1->Enabled());
    EXPECT_EQ(f->sRespuesta.value(811), "0");
    EXPECT_TRUE(f->AlgunCambio) << "the zone is a stored answer";
    // The dialog's choice, as the window's activation writes it back.
    shared::gsCodUbigeo = QStringLiteral("160101");
    f->TxtUbigeo->setText(shared::gsCodUbigeo);

    marcar("OptZona", 1);
    EXPECT_EQ(f->TxtUbigeo->Text(), "");
    EXPECT_EQ(shared::gsCodUbigeo, "");
    EXPECT_EQ(f->sRespuesta.value(811), "1");

    f->TxtUbigeo->setText(QStringLiteral("160114"));
    EXPECT_EQ(shared::gsCodUbigeo, "160114");
    desmarcar("OptZona");
    marcar("OptZona", 1);
    EXPECT_EQ(f->TxtUbigeo->Text(), "160114");
    EXPECT_EQ(shared::gsCodUbigeo, "160114");
}

// Each answer keeps its stored value under its answer box, where the tax computation and the
// load read it.
TEST_F(OpcionesRegimen, CadaRespuestaQuedaEnSuCasilla)
{
    const struct {
        const char* arreglo;
        int indice;
        int casilla;
    } casos[] = {
        { "OptConvEstab", 1, 804 },
        { "OptConvEstab", 0, 804 },
        { "OptRectifica", 1, 805 },
        { "OptRectifica", 0, 805 },
        { "OptDomiciliado", 0, 807 },
        { "OptDomiciliado", 1, 807 },
        { "OptUbicAmazonia", 1, 809 },
        { "OptUbicAmazonia", 0, 809 },
        { "OptLeyAmazonia", 1, 810 },
        { "OptDomFiscal", 1, 860 },
        { "OptZona", 1, 811 },
        { "OptZona", 0, 811 },
        { "OptDomFiscal", 0, 860 },
        { "OptLeyAmazonia", 0, 810 },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.arreglo) + " " + std::to_string(c.indice));
        marcar(c.arreglo, c.indice);
        EXPECT_EQ(f->sRespuesta.value(c.casilla), QString::number(c.indice));
    }
}

// --- The load replays the stored answers without emptying what it loaded.

class RegimenGuardado : public ConBaseCompartida
{
protected:
    static void det(int casilla, const QString& valor)
    {
        shared::db().Execute(
            QStringLiteral("INSERT INTO DET (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, CASILLA, "
                           "I_VALOR) VALUES (6, ?, '2015', '0947', ?, ?)"),
            { kRucPrueba, QString::number(casilla), valor });
    }
    support::ScriptedMessages mensajes;
};

TEST_F(RegimenGuardado, LaCargaConservaUbigeoRegistroEImpuesto)
{
    for (auto [casilla, valor] : { std::pair { 810, "1" }, { 860, "1" }, { 811, "1" }, { 812, "160701" },
             { 280, "Iquitos" }, { 223, "700" }, { 804, "1" }, { 224, "12345678" }, { 113, "5000" } })
        det(casilla, QString::fromLatin1(valor));
    auto f = AbrirDeclaracionPrueba(1, kRucPrueba);
    EXPECT_TRUE(f->opcion(QStringLiteral("OptLeyAmazonia"))(1).Value());
    EXPECT_TRUE(f->opcion(QStringLiteral("OptDomFiscal"))(1).Value());
    EXPECT_TRUE(f->opcion(QStringLiteral("OptZona"))(1).Value());
    EXPECT_TRUE(f->CmdZona1->Enabled());
    EXPECT_EQ(f->TxtUbigeo->Text(), "160701");
    EXPECT_EQ(shared::gsCodUbigeo, "160701");
    EXPECT_EQ(f->TxtOfReg->Text(), "Iquitos");
    EXPECT_TRUE(f->TxtOfReg->Enabled());
    EXPECT_EQ(f->TxtActFijAmazonia->Text(), "700");
    EXPECT_TRUE(f->opcion(QStringLiteral("OptConvEstab"))(1).Value());
    EXPECT_FALSE(f->txtValor(224).Text().isEmpty());
    EXPECT_TRUE(f->txtValor(224).Enabled());
    EXPECT_EQ(f->txtValor(113).Text(), "5,000");
    EXPECT_FALSE(f->AlgunCambio);
    EXPECT_EQ(mensajes.count(), 0u);
}

} // namespace
