// The tabs of the return window: help topics, the chart lock, the identification check on
// leaving the identification tab, the recomputations on the focus of the outer tab set, the
// statement frames of the chart, the debt-tab boxes and the trial-balance reload.
#include "CalculosFixture.h"

#include "platform/ui/DataControl.h"

#include <QAbstractButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace
{

using returnform::Frm917;

const QString kEEFF = QString::fromUtf8(
    "La información de los EEFF deben ser formulados de acuerdo a las Normas y Principios contables los ajustes "
    "para determinar la base tributaria deben ser consignados en las Casilla de Adiciones y Deducciones");
const QString kInflacion = QString::fromUtf8("Debe ingresar la información ajustada por inflación");

class Pestanas : public CalculosTest
{
protected:
    void SetUp() override
    {
        CalculosTest::SetUp();
        completarIdentificacion();
        mensajes.clear();
    }
    // Chart plan 1 or 2 chosen, and the chart left open again as a new return's load leaves it.
    void plan(int n)
    {
        marcar("OptPlan", n);
        f->frame(QStringLiteral("FraPlan")).setEnabled(true);
        f->OptPlan(1).setEnabled(true);
        f->OptPlan(2).setEnabled(true);
    }
    bool planBloqueado() const
    {
        return !f->frame(QStringLiteral("FraPlan")).Enabled() && !f->OptPlan(1).Enabled()
            && !f->OptPlan(2).Enabled();
    }

public:
    using CalculosTest::asistente;
    using CalculosTest::marcar;
    using CalculosTest::teclear;
};

TEST_F(Pestanas, TemaDeAyudaDeCadaPestanaAlElegirla)
{
    struct Caso {
        ui::TabStrip* Frm917::*tabs;
        int plan;
        std::vector<int> ayudas; // by tab, from tab 1 on (tab 0 comes back last)
        int ayuda0;
    };
    const std::vector<Caso> casos = {
        { &Frm917::SSTab1, 2, { 1054, 1069, 1051, 1053, 1071, 1070 }, 1065 },
        { &Frm917::SSTab2, 2, { 3002, 1066, 1067, 1064, 1068, 1071 }, 1065 },
        { &Frm917::SSTab3, 1, { 1040, 1056, 1055, 1039, 1067 }, 1035 },
        { &Frm917::SSTab3, 2, { 1047, 1056, 1055, 1039, 1067 }, 1001 },
        { &Frm917::SSTab4, 2,
            { 1052, 1076, 1060, 1062, 1072, 1050, 1074, 1075, 1077, 3000, 3001, 3004, 3003 }, 1073 },
    };
    for (const Caso& c : casos) {
        plan(c.plan);
        ui::TabStrip& t = *(f.get()->*c.tabs);
        SCOPED_TRACE(t.objectName().toStdString() + " plan " + std::to_string(c.plan));
        for (size_t i = 0; i < c.ayudas.size(); ++i) {
            SCOPED_TRACE(i + 1);
            t.setTab(int(i + 1));
            EXPECT_EQ(f->HelpContextID, c.ayudas[i]);
        }
        t.setTab(0);
        EXPECT_EQ(f->HelpContextID, c.ayuda0);
    }
    // Tab 14 of SSTab4 has no topic of its own.
    f->SSTab4->setTab(14);
    EXPECT_EQ(f->HelpContextID, 1073);
    for (int tab : { 1, 0 }) {
        f->SSTab6->setTab(tab);
        EXPECT_EQ(f->HelpContextID, 1074);
        f->SSTab7->setTab(tab);
        EXPECT_EQ(f->HelpContextID, 1075);
    }
}

TEST_F(Pestanas, EstadosFinancierosAvisaCadaVez)
{
    for (int vez = 0; vez < 2; ++vez) {
        mensajes.clear();
        f->SSTab1->setTab(1);
        ASSERT_EQ(mensajes.count(), 1u);
        EXPECT_EQ(mensajes.last().text, kEEFF);
        EXPECT_EQ(mensajes.last().icon, win::vbExclamation);
        EXPECT_EQ(mensajes.last().title, f->Caption());
        f->SSTab1->setTab(0);
    }
}

// The check runs when the user leaves the identification tab; a failure brings tab 0 back.
TEST_F(Pestanas, SalirDeIdentificacionComprueba)
{
    f->TxtTelefono->setText(QStringLiteral("123"));
    f->SSTab1->setTab(3);
    EXPECT_EQ(f->SSTab1->Tab(), 0);
    EXPECT_EQ(f->HelpContextID, 1065);
    ASSERT_EQ(mensajes.count(), 1u);
    EXPECT_EQ(mensajes.last().text, QString::fromUtf8("Ingrese su número de teléfono o un número de referencia."));
}

TEST_F(Pestanas, SubpestanaSinContribuyenteVuelveAlPrincipio)
{
    f->CmbRuc->setListIndex(-1);
    f->SSTab2->setTab(3);
    EXPECT_EQ(f->SSTab2->Tab(), 0);
    EXPECT_EQ(f->SSTab1->Tab(), 0);
    EXPECT_EQ(f->HelpContextID, 1065);
    ASSERT_EQ(mensajes.count(), 1u);
    EXPECT_EQ(mensajes.last().text, QStringLiteral("Debe seleccionar un Contribuyente."));
    EXPECT_EQ(mensajes.last().icon, win::vbCritical);

    // A stored return never asks for it.
    mensajes.clear();
    f->iAccion = 1;
    f->SSTab2->setTab(3);
    EXPECT_EQ(f->SSTab2->Tab(), 3);
    EXPECT_EQ(mensajes.count(), 0u);
}

TEST_F(Pestanas, ElPlanSeBloqueaAlDejarLaPrimeraPestana)
{
    // Moving inside the first tabs, or to the first tab, leaves it open.
    plan(2);
    f->SSTab2->setTab(0);
    f->SSTab2_GotFocus();
    EXPECT_FALSE(planBloqueado());

    const std::vector<std::pair<const char*, std::function<void(Frm917&)>>> salidas = {
        { "SSTab2 click", [](Frm917& v) { v.SSTab2->setTab(2); } },
        { "SSTab2 focus", [](Frm917& v) {
             v.SSTab2->setTab(5);
             v.SSTab2_GotFocus();
         } },
        { "SSTab1 click", [](Frm917& v) { v.SSTab1->setTab(2); } },
        { "SSTab1 focus", [](Frm917& v) {
             v.SSTab1->setTab(3);
             v.SSTab1_GotFocus();
         } },
    };
    for (const auto& [que, salir] : salidas) {
        SCOPED_TRACE(que);
        f->SSTab1->setTab(0);
        f->SSTab2->setTab(0);
        plan(2);
        salir(*f);
        EXPECT_TRUE(planBloqueado());
    }

    // A stored return keeps its chart choice as it is.
    f->SSTab1->setTab(0);
    f->SSTab2->setTab(0);
    plan(2);
    f->iAccion = 1;
    f->SSTab2->setTab(2);
    f->SSTab1->setTab(2);
    EXPECT_FALSE(planBloqueado());
}

// The first focus of the outer tabs after the load skips the recomputation of box 126 (the
// income-tax payments of TMPACTA); every later focus does it.
TEST_F(Pestanas, PrimerFocoNoRecalculaLa126)
{
    shared::db().Execute(QStringLiteral(
        "INSERT INTO TMPACTA (per_pag, tipo_asist, saluti) VALUES ('201503', '7', '500')"));
    const QString antes = caja(126);
    f->SSTab1_GotFocus();
    EXPECT_EQ(caja(126), antes);
    EXPECT_EQ(f->HelpContextID, 1063);
    f->SSTab1_GotFocus();
    EXPECT_NE(caja(126), antes);
    EXPECT_TRUE(caja(126).contains(QStringLiteral("500"))) << caja(126).toStdString();
    EXPECT_EQ(ui::MousePointer(), ui::vbDefault);
}

TEST_F(Pestanas, EstadosFinancierosDelPlanYBalanceRecargado)
{
    for (int n : { 1, 2 }) {
        SCOPED_TRACE(n);
        plan(n);
        f->SSTab1->setTab(1);
        f->SSTab1_GotFocus();
        const bool uno = n == 1;
        EXPECT_EQ(f->frame1(1).Visible(), uno);
        EXPECT_EQ(f->frame1(6).Visible(), uno);
        EXPECT_EQ(f->frame1(9).Visible(), !uno);
        EXPECT_EQ(f->frame1(5).Visible(), !uno);
        EXPECT_TRUE(f->frame1(7).Visible());
        EXPECT_EQ(f->HelpContextID, 1052);
        f->SSTab1->setTab(0);
        f->SSTab1_GotFocus();
        EXPECT_EQ(f->frame1(1).Visible(), uno);
        EXPECT_EQ(f->frame1(9).Visible(), !uno);
    }

    // The trial balance is read again from its working table.
    auto& balance = *f->lista(QStringLiteral("grdBalanceAPP")).dta;
    shared::db().Execute(QStringLiteral("DELETE FROM TMPF947BALANCE"));
    f->SSTab1->setTab(1);
    f->SSTab1_GotFocus();
    EXPECT_EQ(balance.RecordSource, QStringLiteral("SELECT * FROM TMPF947BALANCE "));
    EXPECT_EQ(balance.Recordset().RecordCount(), 0);
}

TEST_F(Pestanas, AvisoDeInflacionConConvenioSinMonedaExtranjera)
{
    marcar("OptConvEstab", 1);
    marcar("OptContMonExt", 0);
    for (int vez = 0; vez < 2; ++vez) {
        mensajes.clear();
        f->SSTab3_GotFocus();
        ASSERT_EQ(mensajes.count(), 1u);
        EXPECT_EQ(mensajes.last().text, kInflacion);
        EXPECT_EQ(mensajes.last().icon, win::vbExclamation);
    }
    mensajes.clear();
    marcar("OptContMonExt", 1);
    f->SSTab3_GotFocus();
    EXPECT_EQ(mensajes.count(), 0u);

    marcar("OptContMonExt", 0);
    f->bHistorico = true;
    f->SSTab3_GotFocus();
    EXPECT_EQ(mensajes.count(), 0u);
}

TEST_F(Pestanas, NoDomiciliadosHaceNuevoElBotonPorDefecto)
{
    auto& nuevo = f->comandos(QStringLiteral("grdGastos"))(0);
    f->SSTab4->setTab(3);
    EXPECT_TRUE(nuevo.Default());
    EXPECT_EQ(f->HelpContextID, 1060);
    f->SSTab4->setTab(2);
    EXPECT_FALSE(nuevo.Default());
    f->SSTab4->setTab(3);
    f->SSTab1_GotFocus();
    EXPECT_FALSE(nuevo.Default());
}

// The debt tab: which of boxes 137, 141 and 145 stay open, by the case of the return.
TEST_F(Pestanas, DeterminacionDeLaDeuda)
{
    struct Caso {
        const char* que;
        std::function<void(Pestanas&)> preparar;
        bool abierta137, abierta141, abierta145;
    };
    using P = Pestanas;
    const std::vector<Caso> casos = {
        { "tax to pay", [](P& t) { t.teclear(113, "10,000"); }, false, true, true },
        { "balance in favour", [](P& t) {
             t.teclear(113, "1,000");
             t.asistente(128, "(3,000)");
         },
            true, false, false },
        { "nothing either way, hydrocarbons", [](P& t) {
             t.marcar("OptHidrocarburos", 1);
             t.teclear(113, "0");
         },
            false, true, false },
        { "mining, nothing in favour", [](P& t) {
             t.marcar("OptMineria", 1);
             t.teclear(113, "10,000");
         },
            false, true, false },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        TearDown();
        SetUp();
        c.preparar(*this);
        f->txtValor(145).setEnabled(true);
        f->txtValor(145).setText(QStringLiteral("50"));
        f->SSTab1->setTab(4);
        ASSERT_EQ(f->SSTab1->Tab(), 4);
        f->SSTab1_GotFocus();
        EXPECT_EQ(abierta(137), c.abierta137);
        EXPECT_EQ(abierta(141), c.abierta141);
        EXPECT_EQ(abierta(145), c.abierta145);
        if (!c.abierta137)
            EXPECT_TRUE(cerradaVacia(137));
        if (!c.abierta145)
            EXPECT_TRUE(cerradaVacia(145));
        EXPECT_EQ(f->HelpContextID, 1053);
    }
}

// A rectification that does not cover the income tax empties the debt boxes, and box 137
// keeps whatever state it had. (Boxes 138, 139, 505 and 146 are emptied too, and then computed
// again by the change chains of the payment boxes emptied after them.)
TEST_F(Pestanas, RectificacionSinRentaVaciaLaDeuda)
{
    marcar("OptMineria", 1);
    teclear(113, "1,000");
    asistente(128, "(3,000)");
    marcar("OptRectifica", 1);
    f->ChkRenta->setValue(ui::vbUnchecked);
    f->txtValor(137).setEnabled(false);
    for (int n : { 137, 141, 142, 144, 145, 180 }) {
        f->txtValor(n).setEnabled(true);
        f->txtValor(n).setText(QStringLiteral("1"));
    }
    f->txtValor(137).setEnabled(false);
    f->SSTab1->setTab(4);
    f->SSTab1_GotFocus();
    for (int n : { 137, 141, 142, 144, 145, 180 })
        EXPECT_EQ(caja(n), QString()) << n;
    EXPECT_FALSE(f->txtValor(137).Enabled());

    // Covering the income tax again, the boxes are left to the computations.
    f->ChkRenta->setValue(ui::vbChecked);
    f->txtValor(144).setText(QStringLiteral("(5)"));
    f->SSTab1_GotFocus();
    EXPECT_EQ(caja(144), QStringLiteral("(5)"));
}

// With the window shown, a click on a tab's header runs its Click and then its GotFocus: the
// focus goes to the first box of the tab; a failed check keeps the focus on its field.
class PestanasVentana : public VentanaActivaTest
{
protected:
    void SetUp() override
    {
        VentanaActivaTest::SetUp();
        completarIdentificacion();
        mensajes.clear();
    }
    void clic(ui::TabStrip* t, int tab)
    {
        QTest::mouseClick(t->tabButton(tab), Qt::LeftButton);
        ui::DoEvents();
    }
};

TEST_F(PestanasVentana, ClicEnLaPestanaLlevaElFocoASuPrimeraCasilla)
{
    clic(f->SSTab1, 2);
    EXPECT_EQ(f->SSTab1->Tab(), 2);
    EXPECT_TRUE(f->txtValor(103).hasFocus());
    EXPECT_EQ(f->HelpContextID, 1069);

    // The statements of chart 2, and the asset sub-tab's first box.
    clic(f->SSTab1, 1);
    EXPECT_EQ(f->SSTab1->Tab(), 1);
    EXPECT_TRUE(f->txtValor(359).hasFocus());
    EXPECT_EQ(f->HelpContextID, 1001);

    // The debt tab with a tax to pay: box 137 is closed, the focus goes to 141.
    teclear(113, QStringLiteral("10,000"));
    clic(f->SSTab1, 4);
    EXPECT_TRUE(f->txtValor(141).hasFocus());

    clic(f->SSTab1, 0);
    f->TxtTelefono->setText(QStringLiteral("123"));
    clic(f->SSTab1, 2);
    EXPECT_EQ(f->SSTab1->Tab(), 0);
    EXPECT_TRUE(f->TxtTelefono->hasFocus());
}

} // namespace
