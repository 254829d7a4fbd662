// The other identification and complementary answers (trial balance, foreign currency, transfer
// pricing, construction method, accountant's service, derivatives loss), the unsaved-changes mark
// of every answer, and the identification check asking only for questions a user can answer.
#include "AbrirDeclaracionPrueba.h"
#include "CalculosFixture.h"

#include <QTest>
#include <gtest/gtest.h>

#include <functional>

using returnform::Frm917;

namespace
{

// Adds option-array lookups and a validation helper to CalculosTest. The tests give answers
// through marcar and read the window back through f.
class Respuestas : public CalculosTest
{
protected:
    // Looks up the option array of f by name, converting the Latin-1 literal to the QString that
    // f->opcion takes.
    ui::ControlArray<ui::OptionButton>& op(const char* arreglo) const
    {
        return f->opcion(QString::fromLatin1(arreglo));
    }
    // Walks the array's index/option pairs in iteration order and returns the first index whose
    // Value() is set, or -1 when none is. For example, it returns 1 after marcar("Optmetodo", 1)
    // and -1 after a double click clears the method.
    int marcada(const char* arreglo) const
    {
        for (auto& [i, o] : op(arreglo))
            if (o->Value())
                return i;
        return -1;
    }
    // Whether a question's frame and options can be answered, and which option is selected.
    void esperaPrecios(bool abiertas, const std::string& caso)
    {
        // Both frames must match abiertas; the streamed case and frame names tell the failing
        // iteration apart.
        for (const char* marco : { "Frame36", "Frame46" })
            EXPECT_EQ(f->frame(QString::fromLatin1(marco)).Enabled(), abiertas) << caso << " " << marco;
        // Options 0 to 2 of both arrays must share the frames' state, and neither array may keep a
        // selection, whether the questions are open or closed.
        for (const char* a : { "optPTDesJurInf", "optPTEstudioTec" }) {
            for (int i : { 0, 1, 2 })
                EXPECT_EQ(op(a)(i).Enabled(), abiertas) << caso << " " << a << i;
            EXPECT_EQ(marcada(a), -1) << caso << " " << a;
        }
    }
    // Clears mensajes first so that last() is the message raised by this ValidaContForm1 call; a
    // failing check is relied on to have posted one. Returns an empty string when the
    // identification passes.
    QString validar()
    {
        mensajes.clear();
        return f->ValidaContForm1() ? QString() : mensajes.last().text;
    }
};

// Answering OptActEco with 1 shows tab 3 of SSTab3 and stores "1" under key 821 of sRespuesta.
// Answering 0 hides the tab again and stores "0", so the stored answer follows each change rather
// than only the first.
TEST_F(Respuestas, BalanceDeComprobacionMuestraSuPestana)
{
    marcar("OptActEco", 1);
    EXPECT_TRUE(f->SSTab3->TabVisible(3));
    EXPECT_EQ(f->sRespuesta.value(821), QStringLiteral("1"));
    marcar("OptActEco", 0);
    EXPECT_FALSE(f->SSTab3->TabVisible(3));
    EXPECT_EQ(f->sRespuesta.value(821), QStringLiteral("0"));
}

TEST_F(Respuestas, MonedaExtranjeraAbreLaMonedaDeLaDeclaracion)
{
    // Before any answer, options 1 and 2 of the currency question are disabled.
    for (int i : { 1, 2 })
        EXPECT_FALSE(op("OptDecPagMonExt")(i).Enabled()) << i;
    // The currency questions open under a stability agreement.
    marcar("OptConvEstab", 1);
    marcar("OptContMonExt", 1);
    for (int i : { 1, 2 })
        EXPECT_TRUE(op("OptDecPagMonExt")(i).isEnabled()) << i;
    // A currency chosen while the question is open is dropped once foreign-currency accounting
    // goes back to 0, so no option stays selected.
    marcar("OptDecPagMonExt", 2);
    marcar("OptContMonExt", 0);
    EXPECT_EQ(marcada("OptDecPagMonExt"), -1);
    for (int i : { 1, 2 })
        EXPECT_FALSE(op("OptDecPagMonExt")(i).Enabled()) << i;
}

TEST_F(Respuestas, PreciosDeTransferencia)
{
    struct Caso {
        const char* nombre;
        std::initializer_list<std::pair<const char*, int>> respuestas;
        bool abiertas;
    };
    // Only related-party transactions 1 together with no-low-tax-country 0 open the questions. The
    // two reversed-order cases show that the final pair decides, not which answer came first.
    const Caso casos[] = {
        { "vinculadas si, paises no", { { "OptPTransfRealizo", 1 }, { "OptPTransaccPaisesNBI", 0 } }, true },
        { "paises no, luego vinculadas si", { { "OptPTransaccPaisesNBI", 0 }, { "OptPTransfRealizo", 1 } },
            true },
        { "vinculadas si, paises si", { { "OptPTransfRealizo", 1 }, { "OptPTransaccPaisesNBI", 1 } }, false },
        { "vinculadas no, paises no", { { "OptPTransfRealizo", 0 }, { "OptPTransaccPaisesNBI", 0 } }, false },
        { "vinculadas no, paises si", { { "OptPTransfRealizo", 0 }, { "OptPTransaccPaisesNBI", 1 } }, false },
        { "paises si, luego vinculadas si", { { "OptPTransaccPaisesNBI", 1 }, { "OptPTransfRealizo", 1 } },
            false },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Tearing down and setting up again gives each case a fresh window, so answers never carry
        // over from one case to the next; the last fresh window is then reused below.
        TearDown();
        SetUp();
        for (auto [a, i] : c.respuestas)
            marcar(a, i);
        esperaPrecios(c.abiertas, c.nombre);
    }
    // Answered, then closed and reopened: the questions come back unanswered.
    marcar("OptPTransfRealizo", 1);
    marcar("OptPTransaccPaisesNBI", 0);
    // Answers picked while the questions are open; switching OptPTransaccPaisesNBI to 1 must clear
    // them, and switching back must not restore them.
    marcar("optPTDesJurInf", 1);
    marcar("optPTEstudioTec", 2);
    marcar("OptPTransaccPaisesNBI", 1);
    esperaPrecios(false, "cerradas");
    marcar("OptPTransaccPaisesNBI", 0);
    esperaPrecios(true, "reabiertas");
}

TEST_F(Respuestas, MetodoDeLaConstructora)
{
    // Option 0 fills lblmetodoA with its explanation and empties lblmetodob; option 1 below does
    // the reverse.
    marcar("Optmetodo", 0);
    EXPECT_TRUE(
        f->lblmetodoA->Caption().startsWith(QStringLiteral("Asignar a cada ejercicio gravable la renta bruta "
                                                           "que resulte de aplicar")));
    EXPECT_EQ(f->lblmetodob->Caption(), QString());
    marcar("Optmetodo", 1);
    EXPECT_TRUE(
        f->lblmetodob->Caption().endsWith(QStringLiteral("los costos correspondientes a tales trabajos")));
    EXPECT_EQ(f->lblmetodoA->Caption(), QString());
    // Kept so the double click can be shown to leave the caption unchanged.
    const QString explicacion = f->lblmetodob->Caption();
    // A double click leaves no method chosen and the explanation in place.
    ASSERT_TRUE(op("Optmetodo")(1).DblClick);
    op("Optmetodo")(1).DblClick();
    EXPECT_EQ(marcada("Optmetodo"), -1);
    EXPECT_EQ(f->lblmetodob->Caption(), explicacion);
}

TEST_F(Respuestas, ServicioDelContadorYPerdidaPorDerivados)
{
    ui::Frame& servicio = f->frame(QStringLiteral("Frame_Servicio"));
    // optServicio 2 shows and enables Frame_Servicio; 1 both hides and disables it.
    marcar("optServicio", 2);
    EXPECT_TRUE(servicio.Enabled());
    EXPECT_FALSE(servicio.isHidden());
    marcar("optServicio", 1);
    EXPECT_FALSE(servicio.Enabled());
    EXPECT_TRUE(servicio.isHidden());

    ui::Frame& sistema = f->frame(QStringLiteral("fraArrPer"));
    // fraArrPer starts disabled and opens only with optIns 1; closing it again clears the
    // optSistema answer given while it was open.
    EXPECT_FALSE(sistema.Enabled());
    marcar("optIns", 1);
    EXPECT_TRUE(sistema.Enabled());
    marcar("optSistema", 1);
    marcar("optIns", 0);
    EXPECT_EQ(marcada("optSistema"), -1);
    EXPECT_FALSE(sistema.Enabled());
}

// Every answer of these questions given outside the load asks the return to be saved.
TEST_F(Respuestas, CadaRespuestaMarcaLaDeclaracionCambiada)
{
    // Answers are replayed in order so that each dependent one is given while its question is
    // open: OptItanAnexo after OptItan 1, OptDecPagMonExt after OptContMonExt 1, optSistema after
    // optIns 1.
    const std::pair<const char*, int> respuestas[] = { { "OptItan", 1 }, { "OptItanAnexo", 1 },
        { "OptItan", 0 }, { "OptITF", 1 }, { "OptITF", 0 }, { "OptDonaciones", 1 }, { "OptDonaciones", 0 },
        { "OptReorganizacion", 1 }, { "OptReorganizacion", 0 }, { "OptActEco", 1 }, { "OptActEco", 0 },
        { "OptContMonExt", 1 }, { "OptDecPagMonExt", 2 }, { "OptContMonExt", 0 }, { "OptPTransfRealizo", 1 },
        { "OptPTransaccPaisesNBI", 0 }, { "Optmetodo", 0 }, { "optServicio", 2 }, { "optCategoria", 1 },
        { "optIns", 1 }, { "optSistema", 0 }, { "optIns", 0 } };
    for (auto [a, i] : respuestas) {
        // Resetting the mark before each answer makes every check credit that single answer, not
        // an earlier one.
        f->AlgunCambio = false;
        marcar(a, i);
        EXPECT_TRUE(f->AlgunCambio) << a << " " << i;
    }
    // The two ITAN payment check boxes must set the mark too.
    for (int i : { 0, 1 }) {
        f->AlgunCambio = false;
        f->chkItanPagos(i).setValue(ui::vbChecked);
        EXPECT_TRUE(f->AlgunCambio) << "chkItanPagos " << i;
    }
}

TEST_F(Respuestas, UnaDeclaracionReabiertaNoQuedaCambiada)
{
    // Stores box values for RUC kRucPrueba, period 2015, form 0947, so that opening the return
    // loads answers. Among them is box 821, the trial-balance answer.
    for (auto [n, v] : { std::pair { 824, "1" }, { 825, "1" }, { 828, "1" }, { 878, "1" }, { 819, "1" },
             { 823, "1" }, { 821, "1" }, { 813, "1" }, { 816, "2" }, { 293, "B" }, { 215, "0" }, { 661, "1" },
             { 662, "A" } })
        shared::db().Execute(
            QStringLiteral("INSERT INTO DET (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, CASILLA, "
                           "I_VALOR) VALUES (6, ?, '2015', '0947', ?, ?)"),
            { kRucPrueba, QString::number(n), QString::fromLatin1(v) });
    // Opens the stored return in a second window g. Loading must not count as a change, yet the
    // dependent tab, option, frames, label and tab 6 of SSTab1 must still follow the loaded
    // answers.
    auto g = AbrirDeclaracionPrueba(1, kRucPrueba);
    EXPECT_FALSE(g->AlgunCambio);
    EXPECT_TRUE(g->SSTab3->TabVisible(3));
    EXPECT_TRUE(g->opcion("OptDecPagMonExt")(2).Value());
    EXPECT_TRUE(g->frame(QStringLiteral("Frame_Servicio")).Enabled());
    EXPECT_TRUE(g->frame(QStringLiteral("fraArrPer")).Enabled());
    EXPECT_TRUE(g->lblmetodob->Caption().startsWith(QStringLiteral("Asignar")));
    EXPECT_TRUE(g->SSTab1->TabEnabled(6));
}

// The identification check asks only for answers that a user can give: the ITAN annex once the
// ITAN return is "Si", the currency once foreign-currency accounting is "Si", and never the ITF
// question while a rectification outside the ITF locks it.
TEST_F(Respuestas, LaPestanaPideSoloPreguntasAbiertas)
{
    // With the identification filled in, the baseline validates cleanly, so each later step shows
    // only the demand it adds.
    completarIdentificacion();
    ASSERT_EQ(validar(), QString());

    // OptItan 1 opens the annex question, and validation now names it; answering it moves the
    // demand on to the payment check boxes.
    marcar("OptItan", 1);
    EXPECT_EQ(validar(),
        QString::fromUtf8("Indicar si presentó Anexo aprobado por el Reg. del Impuesto Temporal a los "
                          "Activos Netos - ITAN ( D.S.N° 025-2005 EF)."));
    EXPECT_TRUE(op("OptItanAnexo")(0).isEnabled());
    marcar("OptItanAnexo", 1);
    EXPECT_EQ(validar(),
        QStringLiteral("Registre como son utilizados los pagos por concepto de Impuesto Temporal a "
                       "los Activos Netos - ITAN."));
    EXPECT_TRUE(f->chkItanPagos(0).isEnabled());
    f->chkItanPagos(0).setValue(ui::vbChecked);
    EXPECT_EQ(validar(), QString());
    // Setting OptItan back to 0 drops both follow-up demands, although the annex and payments stay
    // answered.
    marcar("OptItan", 0);
    EXPECT_EQ(validar(), QString());

    // The stability agreement, box 224 and the hydrocarbons answer are filled so that the only new
    // demand after OptContMonExt 1 is the currency question.
    marcar("OptConvEstab", 1);
    teclear(224, QStringLiteral("12345678"));
    marcar("OptHidrocarburos", 0);
    marcar("OptContMonExt", 1);
    EXPECT_EQ(validar(),
        QString::fromUtf8("Indique si está autorizado a presentar sus Declaraciones de Tributos en "
                          "Moneda Extranjera."));
    EXPECT_TRUE(op("OptDecPagMonExt")(1).isEnabled());
    marcar("OptContMonExt", 0);
    EXPECT_EQ(validar(), QString());

    // With the ITF question unanswered, a rectification of ChkRenta locks it and validation
    // passes. Checking ChkITF then makes the question required again.
    desmarcar("OptITF");
    marcar("OptRectifica", 1);
    f->ChkRenta->setValue(ui::vbChecked);
    ASSERT_FALSE(f->OptITF(0).Enabled());
    EXPECT_EQ(validar(), QString());
    f->ChkITF->setValue(ui::vbChecked);
    EXPECT_TRUE(validar().startsWith(QStringLiteral("Debe contestar si ha efectuado el pago")));
}

// The construction method as a user double-clicks it in the shown window.
class RespuestasVentana : public VentanaActivaTest
{
};

TEST_F(RespuestasVentana, DobleClicEnElMetodoLoDesmarca)
{
    // VentanaActivaTest shows the window, so real mouse events reach the option.
    completarIdentificacion();
    mensajes.clear();
    // Tabs 5 and 11 bring the method options on screen; the assert confirms that switching tabs
    // raised no message.
    f->SSTab1->setTab(5);
    f->SSTab4->setTab(11);
    ui::DoEvents();
    ASSERT_EQ(mensajes.count(), 0u);
    ui::OptionButton& a = f->opcion(QStringLiteral("Optmetodo"))(0);
    ASSERT_TRUE(a.isVisible());
    // A real click must select option 0 before the double click, which is followed by a release as
    // a user's would be.
    QTest::mouseClick(&a, Qt::LeftButton);
    ASSERT_TRUE(a.Value());
    QTest::mouseDClick(&a, Qt::LeftButton);
    QTest::mouseRelease(&a, Qt::LeftButton);
    ui::DoEvents();
    // After the events neither option is selected, while lblmetodoA keeps its explanation.
    EXPECT_FALSE(a.Value());
    EXPECT_FALSE(f->opcion(QStringLiteral("Optmetodo"))(1).Value());
    EXPECT_FALSE(f->lblmetodoA->Caption().isEmpty());
}

} // namespace
