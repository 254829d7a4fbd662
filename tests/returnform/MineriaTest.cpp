// The mining and hydrocarbons answers (mutually exclusive; each "Si" closes the tax-benefit
// question and the income-tax tab) and the three loss carry-forward choices.
#include "AbrirDeclaracionPrueba.h"
#include "CalculosFixture.h"

#include <gtest/gtest.h>

using returnform::Frm917;
namespace estado = returnform::estado;

namespace
{

class Mineria : public CalculosTest
{
protected:
    void TearDown() override
    {
        estado::gbReinversion = false;
        CalculosTest::TearDown();
    }
    // What the stability agreement leaves: both annex questions open and unanswered.
    void preguntasAbiertas()
    {
        for (const char* p : { "OptMineria", "OptHidrocarburos" }) {
            desmarcar(p);
            for (auto& [i, o] : f->opcion(QString::fromLatin1(p)))
                o->setEnabled(true);
        }
    }
    bool deshabilitada(const char* arreglo) const
    {
        auto& a = f->opcion(QString::fromLatin1(arreglo));
        return !a(0).Enabled() && !a(1).Enabled();
    }
};

struct Anexo {
    const char* nombre;
    const char* propia;
    const char* otra;
    std::vector<int> cajas, cajasOtra;
    std::vector<int> etiquetas; // Label1 of the own boxes
    int preguntaOtra; // Label1 of the other question
    int pestana, pestanaOtra; // SSTab3
    bool reabreCreditos; // its "No" enables SSTab1 tab 3 too
};

const Anexo kAnexos[] = {
    { "mineria", "OptMineria", "OptHidrocarburos", { 228, 238 }, { 275, 276, 277 }, { 43 }, 41, 4, 5, true },
    { "hidrocarburos", "OptHidrocarburos", "OptMineria", { 275, 276, 277 }, { 228, 238 }, { 42, 40, 38 }, 44,
        5, 4, false },
};

TEST_F(Mineria, SiAbreSuAnexoYCierraElOtroLosBeneficiosYLaRenta)
{
    for (const Anexo& a : kAnexos) {
        SCOPED_TRACE(a.nombre);
        preguntasAbiertas();
        marcar("OptBeneficiosTrib", 1);
        beneficio(QStringLiteral("9"));
        f->txtValor(201).setEnabled(true);
        teclear(201, QStringLiteral("otro beneficio"));
        for (int n : a.cajasOtra)
            teclear(n, QStringLiteral("3"));
        teclear(142, QStringLiteral("300"));
        f->SSTab3->setTabVisible(a.pestanaOtra, true);
        f->AlgunCambio = false;

        marcar(a.propia, 1);
        for (int n : a.cajas)
            EXPECT_TRUE(abierta(n)) << n;
        for (int e : a.etiquetas)
            EXPECT_TRUE(f->Label1(e).Enabled()) << e;
        EXPECT_EQ(f->Label11->Enabled(), a.cajas.front() == 228);
        // The other annex: unanswered, closed, its boxes emptied.
        EXPECT_EQ(marcada(a.otra), -1);
        EXPECT_TRUE(deshabilitada(a.otra));
        EXPECT_FALSE(f->Label1(a.preguntaOtra).Enabled());
        for (int n : a.cajasOtra)
            EXPECT_TRUE(cerradaVacia(n)) << n;
        EXPECT_TRUE(f->SSTab3->TabVisible(a.pestana));
        EXPECT_FALSE(f->SSTab3->TabVisible(a.pestanaOtra));
        // The tax-benefit question: unanswered and closed, its combo and box 201 emptied.
        EXPECT_EQ(marcada("OptBeneficiosTrib"), -1);
        EXPECT_TRUE(deshabilitada("OptBeneficiosTrib"));
        EXPECT_EQ(f->cboBeneficiosTrib->ListIndex(), -1);
        EXPECT_FALSE(f->cboBeneficiosTrib->Enabled());
        EXPECT_EQ(Frm917::ColorFondo(*f->cboBeneficiosTrib), Frm917::ColorBoton());
        EXPECT_FALSE(f->Label1(9).Enabled());
        EXPECT_TRUE(cerradaVacia(201));
        EXPECT_FALSE(f->SSTab1->TabEnabled(2));
        EXPECT_TRUE(cerradaVacia(142));
        EXPECT_TRUE(f->AlgunCambio);
    }
}

TEST_F(Mineria, NoReabreLaRentaYSoloMineriaLosCreditos)
{
    for (const Anexo& a : kAnexos) {
        SCOPED_TRACE(a.nombre);
        preguntasAbiertas();
        marcar(a.propia, 1);
        for (int n : a.cajas)
            teclear(n, QStringLiteral("2"));
        f->SSTab1->setTabEnabled(3, false);

        marcar(a.propia, 0);
        for (int n : a.cajas)
            EXPECT_TRUE(cerradaVacia(n)) << n;
        for (int e : a.etiquetas)
            EXPECT_FALSE(f->Label1(e).Enabled()) << e;
        EXPECT_FALSE(f->SSTab3->TabVisible(a.pestana));
        EXPECT_TRUE(f->SSTab1->TabEnabled(2));
        EXPECT_EQ(f->SSTab1->TabEnabled(3), a.reabreCreditos);
        // The other question is open again, still unanswered.
        EXPECT_FALSE(deshabilitada(a.otra));
        EXPECT_EQ(marcada(a.otra), -1);
        EXPECT_TRUE(f->Label1(a.preguntaOtra).Enabled());
    }
}

// With reinvestment amounts in an annex, box 142 keeps its value.
TEST_F(Mineria, ReinversionDejaLaCasilla142)
{
    for (const Anexo& a : kAnexos) {
        SCOPED_TRACE(a.nombre);
        preguntasAbiertas();
        estado::gbReinversion = true;
        f->txtValor(142).setEnabled(true);
        teclear(142, QStringLiteral("300"));
        marcar(a.propia, 1);
        EXPECT_EQ(caja(142), "300");
        EXPECT_TRUE(f->txtValor(142).Enabled());
    }
}

TEST_F(Mineria, SistemaDeArrastre)
{
    struct Caso {
        const char* arreglo;
        int indice;
        int caja; // answer kept
        const char* mensaje; // "" none
    };
    const Caso casos[] = {
        { "OptArrastre2005", 1, 880, "Usted está optando por el sistema de arrastre B" },
        { "OptArrastre2005", 0, 880, "Usted está optando por el sistema de arrastre A" },
        { "optArrastreMin", 1, 444, "" },
        { "optArrastreMin", 0, 444, "" },
        { "optArrastreHid", 1, 444, "" },
        { "optArrastreHid", 0, 444, "" },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.arreglo) + " " + std::to_string(c.indice));
        mensajes.clear();
        f->AlgunCambio = false;
        marcar(c.arreglo, c.indice);
        EXPECT_EQ(f->sRespuesta.value(c.caja), QString::number(c.indice));
        EXPECT_TRUE(f->AlgunCambio);
        if (!*c.mensaje) {
            EXPECT_EQ(mensajes.count(), 0u);
            continue;
        }
        ASSERT_EQ(mensajes.count(), 1u);
        EXPECT_EQ(mensajes.last().text, QString::fromUtf8(c.mensaje));
        EXPECT_EQ(mensajes.last().icon, win::vbInformation);
        EXPECT_EQ(mensajes.last().title, f->Caption());
    }
    // With its own button "A" hidden the choice is kept without a message.
    mensajes.clear();
    f->opcion(QStringLiteral("OptArrastre2005"))(0).hide();
    marcar("OptArrastre2005", 1);
    EXPECT_EQ(f->sRespuesta.value(880), "1");
    EXPECT_EQ(mensajes.count(), 0u);
}

// The opening replays a stored mining answer: its tab and carry-forward choice are shown, the
// hydrocarbons question is closed, and opening is not a change.
TEST_F(Mineria, LaAperturaRepiteLaRespuestaGuardada)
{
    guardada(822, QStringLiteral("1"));
    guardada(444, QStringLiteral("1"));
    auto g = AbrirDeclaracionPrueba(1, kRucPrueba);
    EXPECT_TRUE(g->opcion(QStringLiteral("OptMineria"))(1).Value());
    EXPECT_TRUE(g->SSTab3->TabVisible(4));
    EXPECT_FALSE(g->SSTab3->TabVisible(5));
    EXPECT_FALSE(g->SSTab1->TabEnabled(2));
    EXPECT_TRUE(g->frame(QStringLiteral("FraArrastreMineria")).Visible());
    EXPECT_TRUE(g->opcion(QStringLiteral("optArrastreMin"))(1).Value());
    EXPECT_EQ(g->sRespuesta.value(444), "1");
    auto& h = g->opcion(QStringLiteral("OptHidrocarburos"));
    EXPECT_FALSE(h(0).Value() || h(1).Value());
    EXPECT_FALSE(h(0).Enabled() || h(1).Enabled());
    EXPECT_FALSE(g->AlgunCambio);
}

} // namespace
