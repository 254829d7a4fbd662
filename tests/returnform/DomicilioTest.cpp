// The domicile answer, the Amazon fiscal domicile with its zone and geographic-code dialog, and
// the accountant's professional-body zone.
#include "CalculosFixture.h"

#include "platform/controls/UbigeoQAF.h"
#include "platform/ui/CommandButton.h"
#include "shared/SharedState.h"
#include "shared/frmUbigeo.h"
#include "support/ScriptedModal.h"

#include <QSignalBlocker>
#include <QTest>

using returnform::Frm917;

namespace
{

// Each test gets the window CalculosTest builds. renta gives it an income whose tax the domicile
// answers change, and habilitadas checks a whole option array at once.
class Domicilio : public CalculosTest
{
protected:
    // Types sales in box 463 and taxable income in box 100, so box 113 shows the general-regime
    // tax.
    void renta()
    {
        teclear(463, QStringLiteral("500000"));
        teclear(100, QStringLiteral("100000"));
        // 28,000 is the rate of 28 applied to the 100,000 typed in box 100.
        ASSERT_EQ(caja(113), "28,000");
    }
    bool habilitadas(const char* arreglo, bool si) const
    {
        // True only when every option of the array has Enabled equal to si, so an array with no
        // options also gives true.
        bool todas = true;
        for (auto& [i, o] : f->opcion(QString::fromLatin1(arreglo)))
            todas = todas && o->Enabled() == si;
        return todas;
    }
};

TEST_F(Domicilio, NoDomiciliadoDejaElRegimenSinResponder)
{
    renta();
    marcar("OptBeneficiosTrib", 1);
    beneficio(QStringLiteral("3"));
    fijar("OptContMonExt", 0);
    marcar("OptReorganizacion", 0);

    // Index 0 is "No domiciliado": it stores "0" as answer 807 and clears and locks the regime
    // answers given just above.
    marcar("OptDomiciliado", 0);
    EXPECT_EQ(f->sRespuesta.value(807), "0");
    for (const char* a : { "OptTipoCont", "OptConvEstab", "OptBeneficiosTrib", "OptReorganizacion" }) {
        EXPECT_EQ(marcada(a), -1) << a;
        EXPECT_TRUE(habilitadas(a, false)) << a;
    }
    EXPECT_EQ(marcada("OptContMonExt"), -1);
    EXPECT_EQ(f->cboBeneficiosTrib->ListIndex(), -1);
    for (const char* m : { "Frame12", "Frame14", "Frame15", "Frame40" })
        EXPECT_FALSE(f->frame(QString::fromLatin1(m)).Enabled()) << m;
    for (int l : { 4, 6, 7 })
        EXPECT_FALSE(f->Label1(l).Enabled()) << l;
    // The unaffected-income question keeps its answer, locked.
    EXPECT_EQ(marcada("OptInafectacion"), 0);
    EXPECT_TRUE(habilitadas("OptInafectacion", false));
    EXPECT_FALSE(f->SSTab2->TabVisible(4));
    EXPECT_FALSE(f->SSTab2->TabEnabled(4));
    // The user types the tax of a non-domiciled taxpayer.
    EXPECT_EQ(caja(113), "");
    EXPECT_TRUE(abierta(113));
    EXPECT_FALSE(f->txtValor(113).Locked());
}

// "Domiciliado" reopens the regime questions; the Amazon tab comes back when exoneration,
// unaffected income and benefits all show "No" (the agreement is not part of the test).
TEST_F(Domicilio, DomiciliadoReabreElRegimen)
{
    // respuestas are the answers given while not domiciled, pestana says whether Amazon sub-tab 4
    // ends up shown and enabled, and c113 is the expected tax.
    struct Caso {
        const char* nombre;
        std::vector<std::pair<const char*, int>> respuestas;
        bool pestana;
        const char* c113;
    };
    const Caso casos[] = {
        { "sin_respuesta", {}, false, "28,000" },
        { "todo_no", { { "OptTipoCont", 0 }, { "OptBeneficiosTrib", 0 } }, true, "28,000" },
        { "beneficio_si", { { "OptTipoCont", 0 }, { "OptBeneficiosTrib", 1 } }, false, "28,000" },
        { "con_convenio", { { "OptTipoCont", 0 }, { "OptBeneficiosTrib", 0 }, { "OptConvEstab", 1 } }, true,
            "" },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // TearDown then SetUp rebuilds the window, so one case's answers and tab state never reach
        // the next.
        TearDown();
        SetUp();
        renta();
        marcar("OptDomiciliado", 0);
        for (auto [a, i] : c.respuestas)
            fijar(a, i);
        // Cleared here so the check below proves the domicile click alone marks the return as
        // changed.
        f->AlgunCambio = false;

        marcar("OptDomiciliado", 1);
        EXPECT_EQ(f->sRespuesta.value(807), "1");
        for (const char* a :
            { "OptTipoCont", "OptConvEstab", "OptBeneficiosTrib", "OptInafectacion", "OptReorganizacion" })
            EXPECT_TRUE(habilitadas(a, true)) << a;
        for (const char* m : { "Frame12", "Frame14", "Frame15", "Frame40" })
            EXPECT_TRUE(f->frame(QString::fromLatin1(m)).Enabled()) << m;
        for (int l : { 4, 6, 7 })
            EXPECT_TRUE(f->Label1(l).Enabled()) << l;
        // The tab counts as back only when it is both visible and enabled.
        EXPECT_EQ(f->SSTab2->TabVisible(4) && f->SSTab2->TabEnabled(4), c.pestana);
        // In con_convenio, box 113 ends empty because under the agreement the user types the tax.
        EXPECT_EQ(caja(113), c.c113);
        EXPECT_TRUE(f->AlgunCambio) << "the domicile is a stored answer";
    }
}

TEST_F(Domicilio, DomicilioFiscalAbreLaZonaYNoVaciaLosDatos)
{
    renta();
    marcar("OptLeyAmazonia", 1);
    f->TxtOfReg->setText(QStringLiteral("Iquitos"));
    f->TxtFicha->setText(QStringLiteral("12"));
    f->TxtActFijAmazonia->setText(QStringLiteral("700"));
    // The code is set both in the shared global and in the box, so the test can see that "Si"
    // keeps both and "No" clears both.
    shared::gsCodUbigeo = QStringLiteral("160101");
    f->TxtUbigeo->setText(shared::gsCodUbigeo);

    marcar("OptDomFiscal", 1);
    EXPECT_EQ(f->sRespuesta.value(860), "1");
    EXPECT_EQ(marcada("OptZona"), -1);
    EXPECT_TRUE(habilitadas("OptZona", true));
    EXPECT_FALSE(f->CmdZona1->Enabled()) << "the zone is chosen first";
    for (const char* m : { "Frame22", "Frame23" })
        EXPECT_TRUE(f->frame(QString::fromLatin1(m)).Enabled()) << m;
    for (int l : { 13, 14, 18, 19, 20, 22, 23, 24 })
        EXPECT_TRUE(f->Label1(l).Enabled()) << l;
    for (ui::TextBox* t : { f->TxtOfReg, f->TxtFicha, f->TxtFolio, f->TxtAsiento, f->TxtActFijAmazonia }) {
        EXPECT_TRUE(t->Enabled());
        EXPECT_EQ(Frm917::ColorFondo(*t), QColor(Qt::white));
    }
    EXPECT_EQ(f->TxtOfReg->Text(), "Iquitos");
    EXPECT_EQ(f->TxtUbigeo->Text(), "160101");

    marcar("OptZona", 0);
    EXPECT_TRUE(f->CmdZona1->Enabled());
    // Choosing the first zone drops the tax from 28,000 to 10,000, that is, 10 on the 100,000 of
    // income.
    EXPECT_EQ(caja(113), "10,000");

    f->AlgunCambio = false;
    marcar("OptDomFiscal", 0);
    EXPECT_EQ(f->sRespuesta.value(860), "0");
    EXPECT_EQ(shared::gsCodUbigeo, "");
    EXPECT_EQ(f->TxtUbigeo->Text(), "");
    EXPECT_EQ(marcada("OptZona"), -1);
    EXPECT_TRUE(habilitadas("OptZona", false));
    EXPECT_FALSE(f->CmdZona1->Enabled());
    for (ui::TextBox* t : { f->TxtOfReg, f->TxtFicha, f->TxtFolio, f->TxtAsiento, f->TxtActFijAmazonia }) {
        EXPECT_FALSE(t->Enabled());
        EXPECT_EQ(t->Text(), "");
        // Closed fields take the button colour, while the open ones above were white.
        EXPECT_EQ(Frm917::ColorFondo(*t), Frm917::ColorBoton());
    }
    EXPECT_FALSE(f->Label1(13).Enabled());
    EXPECT_EQ(caja(113), "28,000");
    EXPECT_TRUE(f->AlgunCambio);
}

TEST_F(Domicilio, ZonaDelColegioEnLaCasilla209)
{
    auto& c = *f->CmbZona;
    int i = 0;
    // Looks for the first item ending in "16". The assert stops the test if no such item exists,
    // before it is selected.
    while (i < c.ListCount() && !c.List(i).endsWith(QStringLiteral("16")))
        ++i;
    ASSERT_LT(i, c.ListCount());
    f->AlgunCambio = false;
    c.setListIndex(i);
    // Selecting the item writes its code to box 209 and counts as a change.
    EXPECT_EQ(caja(209), "16");
    EXPECT_TRUE(f->AlgunCambio);
}

// --- With the window shown: the geographic-code dialog and Enter in the zone combo.

class ZonaVentana : public VentanaActivaTest
{
protected:
    // The order matters: zone options are only enabled once the fiscal domicile is "Si", which
    // itself follows the Amazon answer.
    void zona(int z)
    {
        marcar("OptLeyAmazonia", 1);
        marcar("OptDomFiscal", 1);
        marcar("OptZona", z);
    }
    // Picks department, province and district by code, as a user would in the lists.
    static void elegirUbigeo(controls::UbigeoQAF& u, const QString& codigo)
    {
        // The department is the first two digits, the province the first four and the district all
        // six. Each is looked up in its own code list, and a code that is not found gives index
        // -1.
        u.cboDepartamento().setListIndex(int(u.codigosDepartamento().indexOf(codigo.left(2))));
        u.cboProvincia().setListIndex(int(u.codigosProvincia().indexOf(codigo.left(4))));
        u.cboDistrito().setListIndex(int(u.codigosDistrito().indexOf(codigo)));
    }
    // Holds the script for the next modal window, which runs when a click opens that window.
    support::ScriptedModal modal;
};

TEST_F(ZonaVentana, UbigeoDeLaZonaElegidaVuelveAlCuadro)
{
    zona(1);
    ASSERT_TRUE(f->CmdZona1->Enabled());
    // The callback runs while the dialog is open. cmdAccion(0) accepts and cmdAccion(1) cancels,
    // as the second dialog shows.
    modal.expectWindow<shared::frmUbigeo>([](shared::frmUbigeo& d) {
        // Zone index 1 appears as "Zona 2", and the dialog limits the choice to that Amazon
        // region.
        EXPECT_EQ(d.Caption(), "Ubigeo Zona 2");
        EXPECT_EQ(d.UbigeoQAF1->regionamazonia(), "0100000000");
        EXPECT_EQ(d.UbigeoQAF1->selamazonia(), "A");
        EXPECT_EQ(d.UbigeoQAF1->codigoubigeo(), "");
        elegirUbigeo(*d.UbigeoQAF1, QStringLiteral("160114"));
        d.cmdAccion(0).click();
    });
    f->CmdZona1->click();
    // Accepting leaves gbUbigeoDetalle false and copies the chosen code to the global and the box.
    EXPECT_FALSE(shared::gbUbigeoDetalle);
    EXPECT_EQ(shared::gsCodUbigeo, "160114");
    EXPECT_EQ(f->TxtUbigeo->Text(), "160114");

    // Opened again it shows the code; Cancelar keeps it.
    modal.expectWindow<shared::frmUbigeo>([](shared::frmUbigeo& d) {
        EXPECT_EQ(d.UbigeoQAF1->codigoubigeo(), "160114");
        d.cmdAccion(1).click();
    });
    f->CmdZona1->click();
    EXPECT_EQ(f->TxtUbigeo->Text(), "160114");
}

TEST_F(ZonaVentana, SinZonaElDialogoNoLimitaNada)
{
    zona(0);
    // With no zone marked, CmdZona1 is disabled, so the handler is called directly rather than by
    // a click.
    desmarcar("OptZona");
    modal.expectWindow<shared::frmUbigeo>([](shared::frmUbigeo& d) {
        EXPECT_EQ(d.Caption(), "Ubigeo Zona ");
        EXPECT_EQ(d.UbigeoQAF1->regionamazonia(), "");
        d.cmdAccion(1).click();
    });
    f->CmdZona1_Click();
    EXPECT_EQ(shared::gsZonaUbigeo, "");
}

TEST_F(ZonaVentana, EnterEnLaZonaDelColegioPasaAlSiguienteCampo)
{
    // Leaving the identification tab checks its answers.
    completarIdentificacion();
    ui::ComboBox& c = *f->CmbZona;
    enfocar(c);
    ASSERT_TRUE(c.hasFocus());
    const int antes = c.ListIndex();
    // Return in the zone combo only moves focus on; the selection must stay as it was.
    QTest::keyClick(&c, Qt::Key_Return);
    ui::DoEvents();
    EXPECT_FALSE(c.hasFocus());
    EXPECT_EQ(c.ListIndex(), antes);
}

} // namespace
