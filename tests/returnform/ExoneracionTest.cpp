// The total-exoneration and unaffected-income answers: what each answer closes, what the
// "No" reopens, the Amazon sub-tab, the tax of box 113 once amounts are typed, and the
// rectification scope that replays the unaffected answer.
#include "CalculosFixture.h"

#include <gtest/gtest.h>

using returnform::Frm917;
namespace estado = returnform::estado;

namespace
{

class Exoneracion : public CalculosTest
{
protected:
    // Taxable income of 100,000 with sales for the coefficient; general regime: 28,000.
    void conRenta()
    {
        teclear(463, QStringLiteral("500000"));
        teclear(100, QStringLiteral("100000"));
        ASSERT_EQ(caja(110), "100,000");
    }
    // The index of the selected option, -1 when none is.
    bool habilitada(const char* arreglo) const
    {
        auto& a = f->opcion(QString::fromLatin1(arreglo));
        return a(0).Enabled() && a(1).Enabled();
    }
    bool deshabilitada(const char* arreglo) const
    {
        auto& a = f->opcion(QString::fromLatin1(arreglo));
        return !a(0).Enabled() && !a(1).Enabled();
    }
    bool marco(const char* nombre) const { return f->frame(QString::fromLatin1(nombre)).Enabled(); }
    // Every regime question of the exoneration sub-tab answered "Si".
    void todoSi()
    {
        for (const char* p :
            { "OptDonaciones", "OptConvEstab", "OptBeneficiosTrib", "OptReorganizacion", "OptITF" })
            marcar(p, 1);
    }
};

// The tax follows the answer when the income was typed first.
TEST_F(Exoneracion, ElImpuestoSigueLaRespuestaConLaRentaYaTecleada)
{
    struct Caso {
        const char* nombre;
        const char* pregunta;
        const char* tasaSi;
        const char* c686Si;
        const char* c610Si;
    };
    for (const Caso& c : { Caso { "exonerado", "OptTipoCont", "0", "0", "0" },
             Caso { "inafecto", "OptInafectacion", "28", "0.0000", "1.5" } }) {
        SCOPED_TRACE(c.nombre);
        f->SSTab2->setTabVisible(4, false);
        conRenta();
        ASSERT_EQ(caja(113), "28,000");
        f->AlgunCambio = false;

        marcar(c.pregunta, 1);
        EXPECT_EQ(caja(113), "0");
        EXPECT_EQ(estado::gsTasaRenta, c.tasaSi);
        EXPECT_TRUE(f->txtValor(113).Locked());
        EXPECT_EQ(Frm917::ColorFondo(f->txtValor(113)), Frm917::ColorBoton());
        EXPECT_EQ(caja(686), c.c686Si);
        EXPECT_EQ(caja(610), c.c610Si);
        EXPECT_TRUE(f->AlgunCambio);

        marcar(c.pregunta, 0);
        EXPECT_EQ(caja(113), "28,000");
        EXPECT_EQ(estado::gsTasaRenta, "28");
        EXPECT_EQ(caja(686), "0.0560");
        EXPECT_EQ(caja(610), "5.60");
    }
}

// Under a stability agreement the user types the tax; a "No" run outside the load empties it.
TEST_F(Exoneracion, ConConvenioElNoVaciaElImpuestoTecleado)
{
    using Handler = void (Frm917::*)(int);
    for (Handler h : { &Frm917::OptTipoCont_Click, &Frm917::OptInafectacion_Click }) {
        marcar("OptConvEstab", 1);
        f->sRespuesta[804] = QStringLiteral("1");
        teclear(113, QStringLiteral("5,000"));
        ((*f).*h)(0);
        EXPECT_EQ(caja(113), "");
        EXPECT_TRUE(f->txtValor(113).Enabled());
        EXPECT_FALSE(f->txtValor(113).Locked());
    }
    // Without an agreement the computed tax stays.
    f->sRespuesta[804] = QStringLiteral("0");
    desmarcar("OptConvEstab");
    f->SSTab2->setTabVisible(4, false);
    conRenta();
    f->OptTipoCont_Click(0);
    EXPECT_EQ(caja(113), "28,000");
}

TEST_F(Exoneracion, ExoneradoCierraLasOtrasPreguntasYElNoLasReabre)
{
    completarIdentificacion();
    todoSi();
    f->frame(QStringLiteral("FrameArrastre2005")).show();
    teclear(610, QStringLiteral("1.5"));

    marcar("OptTipoCont", 1);
    EXPECT_EQ(f->sRespuesta.value(803), "1");
    for (const char* p : { "OptInafectacion", "OptDonaciones", "OptConvEstab", "OptBeneficiosTrib" }) {
        EXPECT_EQ(marcada(p), -1) << p;
        EXPECT_TRUE(deshabilitada(p)) << p;
    }
    EXPECT_FALSE(marco("Frame14"));
    EXPECT_FALSE(marco("Frame15"));
    EXPECT_FALSE(f->frame(QStringLiteral("FrameArrastre2005")).Visible());
    EXPECT_FALSE(f->SSTab2->TabVisible(4));
    EXPECT_FALSE(f->SSTab2->TabEnabled(4));
    EXPECT_TRUE(f->cboBaseLegalExonera->Enabled());
    EXPECT_EQ(Frm917::ColorFondo(*f->cboBaseLegalExonera), QColor(Qt::white));
    EXPECT_TRUE(f->Label1(28).Enabled());
    EXPECT_EQ(caja(610), "0");

    f->cboBaseLegalExonera->setListIndex(1);
    marcar("OptTipoCont", 0);
    EXPECT_EQ(f->sRespuesta.value(803), "0");
    for (const char* p : { "OptInafectacion", "OptDonaciones", "OptConvEstab", "OptBeneficiosTrib" })
        EXPECT_TRUE(habilitada(p)) << p;
    EXPECT_EQ(marcada("OptConvEstab"), -1);
    EXPECT_TRUE(marco("Frame14"));
    EXPECT_TRUE(marco("Frame15"));
    EXPECT_FALSE(f->cboBaseLegalExonera->Enabled());
    EXPECT_EQ(f->cboBaseLegalExonera->ListIndex(), -1);
    EXPECT_EQ(Frm917::ColorFondo(*f->cboBaseLegalExonera), Frm917::ColorBoton());
    EXPECT_FALSE(f->Label1(28).Enabled());
    EXPECT_FALSE(f->Label1(15).Enabled());
}

TEST_F(Exoneracion, InafectoCierraTributoCreditosYDeudaYElNoLosReabre)
{
    completarIdentificacion();
    todoSi();
    for (int n : { 144, 180 })
        teclear(n, QStringLiteral("700"));

    marcar("OptInafectacion", 1);
    EXPECT_EQ(f->sRespuesta.value(217), "1");
    for (const char* p : { "OptTipoCont", "OptDonaciones", "OptConvEstab", "OptBeneficiosTrib" }) {
        EXPECT_EQ(marcada(p), -1) << p;
        EXPECT_TRUE(deshabilitada(p)) << p;
    }
    EXPECT_EQ(marcada("OptReorganizacion"), 0);
    EXPECT_EQ(marcada("OptITF"), 0);
    EXPECT_TRUE(deshabilitada("OptITF"));
    for (const char* m : { "Frame12", "Frame14", "Frame15" })
        EXPECT_FALSE(marco(m)) << m;
    EXPECT_TRUE(cerradaVacia(144));
    // The emptied boxes run their chains, which may put back a computed zero.
    for (int n : { 137, 138, 139, 505, 146, 180 })
        EXPECT_TRUE(caja(n).isEmpty() || caja(n) == "0") << n << " " << caja(n).toStdString();
    EXPECT_EQ(caja(180), "");
    for (int t : { 2, 3, 4 })
        EXPECT_FALSE(f->SSTab1->TabEnabled(t)) << t;
    EXPECT_FALSE(f->SSTab2->TabEnabled(5));
    EXPECT_FALSE(f->SSTab2->TabEnabled(4));
    EXPECT_FALSE(f->SSTab2->TabVisible(4));
    for (int t : { 1, 2, 3, 4, 7, 8, 9 })
        EXPECT_FALSE(f->SSTab4->TabEnabled(t)) << t;
    EXPECT_EQ(caja(113), "0");
    EXPECT_TRUE(f->cboBaseLegalInafecta->Enabled());
    EXPECT_TRUE(f->Label1(33).Enabled());

    teclear(222, QStringLiteral("ley"));
    marcar("OptInafectacion", 0);
    EXPECT_EQ(f->sRespuesta.value(217), "0");
    for (const char* p : { "OptTipoCont", "OptDonaciones", "OptConvEstab", "OptBeneficiosTrib", "OptITF" })
        EXPECT_TRUE(habilitada(p)) << p;
    EXPECT_EQ(marcada("OptConvEstab"), -1);
    for (const char* m : { "Frame12", "Frame14", "Frame15" })
        EXPECT_TRUE(marco(m)) << m;
    EXPECT_TRUE(abierta(144));
    EXPECT_TRUE(cerradaVacia(222));
    for (int t : { 2, 3, 4 })
        EXPECT_TRUE(f->SSTab1->TabEnabled(t)) << t;
    EXPECT_TRUE(f->SSTab2->TabEnabled(5));
    for (int t : { 1, 2, 3, 4, 7, 8, 9 })
        EXPECT_TRUE(f->SSTab4->TabEnabled(t)) << t;
    EXPECT_FALSE(f->cboBaseLegalInafecta->Enabled());
    EXPECT_EQ(f->cboBaseLegalInafecta->ListIndex(), -1);
    EXPECT_FALSE(f->Label1(33).Enabled());
}

// A "No" shows the Amazon sub-tab only for a domiciled taxpayer whose other three regime
// questions all answer "No"; otherwise the tab keeps its state.
TEST_F(Exoneracion, PestanaAmazoniaSoloConTodoNo)
{
    struct Caso {
        const char* nombre;
        const char* pregunta; // changed from the all-"No" state
        int indice; // -1: unanswered
        bool visible;
    };
    const Caso casos[] = {
        { "todo_no", nullptr, 0, true }, { "no_domiciliado", "OptDomiciliado", 0, false },
        { "beneficio_sin_responder", "OptBeneficiosTrib", -1, false },
        { "convenio_si", "OptConvEstab", 1, false },
        { "otra_si", "", 1, false }, // inafectación for the exoneration, and the reverse
    };
    using Handler = void (Frm917::*)(int);
    const std::pair<Handler, const char*> handlers[] = { { &Frm917::OptTipoCont_Click, "OptInafectacion" },
        { &Frm917::OptInafectacion_Click, "OptTipoCont" } };
    for (auto [h, otra] : handlers) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(otra) + " " + c.nombre);
            // The exoneration and unaffected "No" clear the agreement: they go first.
            for (const char* p : { "OptTipoCont", "OptInafectacion", "OptConvEstab", "OptBeneficiosTrib" })
                marcar(p, 0);
            marcar("OptDomiciliado", 1);
            if (c.pregunta) {
                const char* p = *c.pregunta ? c.pregunta : otra;
                if (c.indice < 0)
                    desmarcar(p);
                else
                    marcar(p, c.indice);
            }
            f->SSTab2->setTabVisible(4, false);
            f->SSTab2->setTabEnabled(4, false);
            ((*f).*h)(0);
            EXPECT_EQ(f->SSTab2->TabVisible(4), c.visible);
            EXPECT_EQ(f->SSTab2->TabEnabled(4), c.visible);
        }
    }
}

// Ticking the income-tax part of a rectification again keeps an unaffected taxpayer's tax,
// credit and debt tabs closed.
TEST_F(Exoneracion, RectificacionRepiteLaInafectacion)
{
    marcar("OptRectifica", 1);
    f->ChkRenta->setValue(ui::vbChecked);
    f->ChkITF->setValue(ui::vbChecked);
    marcar("OptInafectacion", 1);
    teclear(144, QStringLiteral("50"));

    f->ChkRenta->setValue(ui::vbUnchecked);
    f->ChkRenta->setValue(ui::vbChecked);
    for (int t : { 2, 3, 4 })
        EXPECT_FALSE(f->SSTab1->TabEnabled(t)) << t;
    EXPECT_FALSE(f->SSTab2->TabEnabled(5));
    EXPECT_FALSE(f->SSTab2->TabEnabled(4));
    EXPECT_TRUE(cerradaVacia(144));
    // The question itself stays reachable, answered "Si".
    EXPECT_TRUE(f->SSTab1->TabEnabled(1));
    EXPECT_TRUE(f->SSTab2->TabEnabled(2));
    EXPECT_TRUE(f->opcion(QStringLiteral("OptInafectacion"))(1).Value());
    EXPECT_EQ(caja(113), "0");
}

} // namespace
