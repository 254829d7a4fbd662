// The identification and option states of the opening: stored answers replayed into their
// questions (a table of cases), the plan and the trial balance rebuilt over its chart, the
// rectification scope and the new-return set-up.
#include "AbrirDeclaracionPrueba.h"
#include "returnform/EstadoDeclaracion.h"
#include "returnform/Frm917.h"

#include "platform/basic/Conversions.h"
#include "platform/jet/Database.h"
#include "shared/core/Globals.h"
#include "support/ConBaseCompartida.h"
#include "support/ScriptedMessages.h"

#include <gtest/gtest.h>

using basic::Variant;
using returnform::Frm917;

namespace
{

// The taxpayer whose boxes and balance rows every test stores and opens.
const QString kRuc = QStringLiteral("20100047218");

// Each test stores answers as DET or HDET boxes and balance rows, opens the return, and reads the
// selected options, box texts and working tables.
class AperturaOpciones : public ConBaseCompartida
{
protected:
    static jet::Database& db() { return shared::db(); }
    // Without a correlative the box goes to DET; with one it goes to HDET with CORREL, as a box of
    // that sent copy.
    static void det(int casilla, const QString& valor, const QString& correl = {})
    {
        if (correl.isEmpty())
            db().Execute(QStringLiteral("INSERT INTO DET (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, CASILLA, I_VALOR) "
                                        "VALUES (6, ?, '2015', '0947', ?, ?)"),
                { kRuc, QString::number(casilla), valor });
        else
            db().Execute(QStringLiteral("INSERT INTO HDET (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, CORREL, CASILLA, "
                                        "I_VALOR) VALUES (6, ?, '2015', '0947', ?, ?, ?)"),
                { kRuc, correl, QString::number(casilla), valor });
    }
    // a and p fill both the balance columns and the result columns; tests that need different
    // results overwrite them with an UPDATE afterwards.
    static void balance(const char* codigo, Variant a, Variant p, const QString& correl = {})
    {
        const QString tabla = correl.isEmpty() ? QStringLiteral("F947BALANCE") : QStringLiteral("HF947BALANCE");
        // Six bound values match the six "?" marks; document type, period and form are literal in
        // marcas.
        QList<Variant> v { kRuc, QString::fromLatin1(codigo), a, p, a, p };
        QString columnas = QStringLiteral("TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, codigo, cuenta_bal_a, "
                                          "cuenta_bal_p, result_nat_p, result_nat_g");
        QString marcas = QStringLiteral("6, ?, '2015', '0947', ?, ?, ?, ?, ?");
        // CORREL is appended last to both the column list and the values, so their positions still
        // match.
        if (!correl.isEmpty()) {
            columnas += QStringLiteral(", CORREL");
            marcas += QStringLiteral(", ?");
            v << correl;
        }
        db().Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabla, columnas, marcas), v);
    }
    static QString valor(const QString& sql)
    {
        const Variant v = db().Lookup(sql);
        // A null comes back as "<null>", so a missing value is never confused with an empty one.
        return v.isNull() ? QStringLiteral("<null>") : basic::CStr(v);
    }
    std::unique_ptr<Frm917> abrir(int16_t accion = 1, bool historico = false, const QString& correl = {})
    {
        return AbrirDeclaracionPrueba(accion, kRuc, historico, correl);
    }
    // The index of the selected option of an array, -1 when none is.
    static int marcada(Frm917& f, const char* arreglo)
    {
        // The array is walked as index and option pairs, and the first selected option wins.
        for (auto& [i, o] : f.opcion(QString::fromLatin1(arreglo)))
            if (o->Value())
                return i;
        return -1;
    }

    void TearDown() override
    {
        // Tests preset gsPlan and the opening rewrites it, so it is cleared to keep one test's
        // plan out of the next.
        returnform::estado::gsPlan.clear();
        ConBaseCompartida::TearDown();
    }

    support::ScriptedMessages mensajes;
};

TEST_F(AperturaOpciones, RespuestasGuardadasEnSusPreguntas)
{
    // nombre labels the case in failure output; respuestas are box numbers with their stored text;
    // esperadas pair an option array with the index expected to be selected, or -1 for none.
    struct Caso {
        const char* nombre;
        std::initializer_list<std::pair<int, const char*>> respuestas;
        std::initializer_list<std::pair<const char*, int>> esperadas;
    };
    const Caso casos[] = {
        // Not domiciled: the exoneration and agreement questions are left unanswered.
        { "regimen", { { 803, "0" }, { 804, "0" }, { 813, "1" }, { 816, "2" }, { 807, "0" } },
            { { "OptTipoCont", -1 }, { "OptConvEstab", -1 }, { "OptContMonExt", 1 }, { "OptDecPagMonExt", 2 },
                { "OptDomiciliado", 0 } } },
        { "domiciliado", { { 803, "0" }, { 804, "0" }, { 807, "1" } },
            { { "OptTipoCont", 0 }, { "OptConvEstab", 0 }, { "OptDomiciliado", 1 } } },
        // Answers are trimmed; an unknown answer leaves the question as designed.
        { "recortes", { { 816, " 1 " }, { 880, "1" }, { 803, "x" }, { 805, "" } },
            { { "OptDecPagMonExt", 1 }, { "OptArrastre2005", 1 }, { "OptTipoCont", 0 }, { "OptRectifica", 0 } } },
        // Box 444 is the carry-forward of whichever annex is "Si" at that point.
        { "mineria", { { 822, "1" }, { 444, "1" } },
            { { "OptMineria", 1 }, { "optArrastreMin", 1 }, { "optArrastreHid", -1 } } },
        { "hidrocarburos", { { 820, "1" }, { 444, "0" } },
            { { "OptHidrocarburos", 1 }, { "optArrastreHid", 0 }, { "optArrastreMin", -1 } } },
        { "sin_anexo", { { 444, "1" } }, { { "optArrastreMin", -1 }, { "optArrastreHid", -1 } } },
        { "complementaria",
            { { 215, "0" }, { 289, "2" }, { 662, "B" }, { 293, "A" }, { 292, "0" }, { 661, "1" }, { 830, "1" } },
            { { "optServicio", 2 }, { "optCategoria", 2 }, { "optSistema", 1 }, { "Optmetodo", 0 },
                { "OptColab", 0 }, { "optIns", 1 }, { "optDesuso", 1 } } },
        { "listas",
            { { 895, "1" }, { 874, "1" }, { 873, "0" }, { 875, "1" }, { 827, "0" }, { 218, "1" }, { 219, "0" },
                { 829, "1" }, { 780, "0" } },
            { { "optAutos", 1 }, { "OptMermas", 1 }, { "OptDesmedros", 0 }, { "OptRegalias", 1 },
                { "OptPerdidaExtraord", 0 }, { "OptOperFinAdmin", 1 }, { "OptOperAdminFin", 0 },
                { "OptAlquileres", 1 }, { "Opttecno", 0 } } },
        // "Si" to the commerce question leaves the Amazon-law question unanswered.
        { "amazonia", { { 811, "1" }, { 860, "1" }, { 810, "0" }, { 809, "1" }, { 821, "1" }, { 824, "1" } },
            { { "OptZona", 1 }, { "OptDomFiscal", 1 }, { "OptLeyAmazonia", -1 }, { "OptUbicAmazonia", 1 },
                { "OptActEco", 1 }, { "OptItan", 1 } } },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The previous case's boxes are removed, so each opening sees only its own answers.
        db().Execute(QStringLiteral("DELETE FROM DET"));
        for (const auto& [caja, v] : c.respuestas)
            det(caja, QString::fromUtf8(v));
        // A fresh window per case keeps one case's selections from carrying into the next.
        auto f = abrir();
        for (const auto& [arreglo, indice] : c.esperadas)
            EXPECT_EQ(marcada(*f, arreglo), indice) << arreglo;
    }
}

TEST_F(AperturaOpciones, DependientesQueLaCargaPoneElMismo)
{
    det(811, QStringLiteral("0"));
    det(826, QStringLiteral("1"));
    det(828, QStringLiteral("0"));
    det(876, QStringLiteral("500"));
    det(209, QStringLiteral("15"));
    det(805, QStringLiteral("0")); // no rectification and no benefit answer: its label is greyed
    auto f = abrir();
    EXPECT_FALSE(f->Label1(9).Enabled());
    EXPECT_TRUE(f->CmdZona1->Enabled());
    // The two ITAN payment checks are loaded set and clear respectively.
    EXPECT_EQ(f->chkItanPagos(0).Value(), 1);
    EXPECT_EQ(f->chkItanPagos(1).Value(), 0);
    // No vehicle answer switches the vehicle list off, emptying its boxes.
    EXPECT_FALSE(f->comandos(QStringLiteral("grdVehiculos"))(0).Enabled());
    EXPECT_FALSE(f->grid(QStringLiteral("grdVehiculos")).isEnabled());
    // Box 876 is stored with 500 but is shown empty and closed.
    EXPECT_EQ(f->txtValor(876).Text(), QString());
    EXPECT_FALSE(f->txtValor(876).Enabled());
    // The zone combo takes the item whose code ends as box 209.
    ASSERT_GE(f->CmbZona->ListIndex(), 0);
    EXPECT_TRUE(f->CmbZona->List(f->CmbZona->ListIndex()).endsWith(QStringLiteral("15")));
    EXPECT_FALSE(f->frame(QStringLiteral("Frame_Servicio")).isVisibleTo(f.get()));
    EXPECT_FALSE(f->frame(QStringLiteral("FraPlan")).Enabled());
    // The window's help context is set during loading.
    EXPECT_EQ(f->HelpContextID, 1063);
    EXPECT_FALSE(f->AlgunCambio);
}

TEST_F(AperturaOpciones, NombreVacioCargaLaDeclaracionIgual)
{
    // An empty name raises no change of the name box: the stored boxes are loaded all the same.
    det(100, QStringLiteral("1500"));
    det(803, QStringLiteral("1"));
    // Built by hand so sRazon stays empty, which the helper always fills for accion 1.
    auto f = std::make_unique<Frm917>();
    f->iAccion = 1;
    f->sRuc = kRuc;
    f->Load();
    // The stored 1500 is shown with a thousands separator.
    EXPECT_EQ(f->txtValor(100).Text(), QStringLiteral("1,500"));
    EXPECT_EQ(marcada(*f, "OptTipoCont"), 1);
}

TEST_F(AperturaOpciones, RectificacionDeUnaSolaParte)
{
    // Only the ITF part: the income-tax boxes are emptied; the ITF boxes keep their values.
    det(871, QStringLiteral("01"));
    det(878, QStringLiteral("1"));
    det(141, QStringLiteral("50"));
    det(145, QStringLiteral("20"));
    det(155, QStringLiteral("9000"));
    auto f = abrir();
    // Box 871 "01" selects the second rectification option.
    ASSERT_TRUE(f->OptRectifica(1).Value());
    EXPECT_EQ(f->txtValor(141).Text(), QString());
    EXPECT_EQ(f->txtValor(145).Text(), QString());
    EXPECT_EQ(f->txtValor(155).Text(), QStringLiteral("9,000"));
    EXPECT_TRUE(f->txtValor(155).Enabled());

    // Only the income tax: the ITF boxes are emptied and closed.
    db().Execute(QStringLiteral("UPDATE DET SET I_VALOR = '10' WHERE CASILLA = '871'"));
    auto g = abrir();
    EXPECT_EQ(g->txtValor(155).Text(), QString());
    EXPECT_FALSE(g->txtValor(155).Enabled());
    EXPECT_FALSE(g->txtValor(163).Enabled());
    // The button-coloured background marks box 163 as closed.
    EXPECT_EQ(Frm917::ColorFondo(g->txtValor(163)), Frm917::ColorBoton());
}

TEST_F(AperturaOpciones, BalanceDelPlanGuardadoConSusSumas)
{
    // Two leading spaces and 90 x's: the copy is expected to hold exactly 80 x's, with the spaces
    // gone and the rest cut.
    const QString largo = QStringLiteral("  ") + QString(90, QLatin1Char('x'));
    for (const auto& [codigo, descrip] : { std::pair { "10", QStringLiteral("Caja") }, std::pair { "101", largo },
             std::pair { "40", QStringLiteral("Tributos") }, std::pair { "891", QStringLiteral("Resultado") } })
        db().Execute(QStringLiteral("INSERT INTO F925BALCUEN (formulario, plan, codigo, descrip) VALUES ('0947', "
                                    "'1', ?, ?)"),
            { QString::fromLatin1(codigo), descrip });
    // Box 870 "1" is stored, and the window is expected to show the first plan option and set
    // gsPlan to "1".
    det(870, QStringLiteral("1"));
    balance("10", "1000", Variant::null());
    balance("40", Variant::null(), "400");
    balance("891", "7777", "7777"); // the result row is rebuilt from the sums
    // Code 999 is not in the chart, which is why the working balance counts three rows.
    balance("999", "5000", "0"); // not in the chart: ignored
    db().Execute(QStringLiteral("UPDATE F947BALANCE SET result_nat_p = '250', result_nat_g = '900' WHERE "
                                "codigo = '40'"));
    db().Execute(QStringLiteral("UPDATE F947BALANCE SET result_nat_p = NULL, result_nat_g = NULL WHERE "
                                "codigo = '10'"));
    // gsPlan is preset to "2" so the test shows the opening replaces it with the stored plan.
    returnform::estado::gsPlan = QStringLiteral("2");

    auto f = abrir();
    EXPECT_TRUE(f->OptPlan(1).Value());
    EXPECT_EQ(returnform::estado::gsPlan, QStringLiteral("1"));
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM TMPF947BALANCE")), QStringLiteral("3"));
    EXPECT_EQ(valor(QStringLiteral("SELECT descrip FROM TMPF947BALANCE WHERE codigo = '101'")), QString(80, 'x'));
    EXPECT_EQ(valor(QStringLiteral("SELECT cuenta_bal_a FROM TMPF947BALANCE WHERE codigo = '10'")),
        QStringLiteral("1000"));
    ui::DataGrid& g = f->grid(QStringLiteral("grdBalanceAPP"));
    EXPECT_EQ(g.RowCount(), 3);
    // Footers sum their columns: 1000 from code 10 and 400 from code 40.
    EXPECT_EQ(g.Columns(QStringLiteral("cuenta_bal_a")).FooterText(), QStringLiteral("1000"));
    EXPECT_EQ(g.Columns(QStringLiteral("cuenta_bal_p")).FooterText(), QStringLiteral("400"));
    // A column with no amounts still sums to 0 rather than staying blank.
    EXPECT_EQ(g.Columns(QStringLiteral("saldos_ini_d")).FooterText(), QStringLiteral("0"));
    // Column 8's caption carries the year-end date of period 2015.
    EXPECT_TRUE(g.Columns(8).Caption().startsWith(QStringLiteral("Saldos al 31/12/2015")));
    // S11 1000 over S12 400; S13 250 under S14 900.
    EXPECT_EQ(f->txtValor(240).Text(), QStringLiteral("0"));
    EXPECT_EQ(f->txtValor(241).Text(), QStringLiteral("600"));
    EXPECT_EQ(f->txtValor(242).Text(), QStringLiteral("650"));
    EXPECT_EQ(f->txtValor(243).Text(), QStringLiteral("0"));
}

TEST_F(AperturaOpciones, BalanceEnviadoDeUnCorrelativo)
{
    det(100, QStringLiteral("1"), QStringLiteral("002"));
    // Correlative 001's row must be ignored: box 241 reads 500 − 200 = 300, from correlative 002
    // only.
    balance("101", "300", "100", QStringLiteral("001"));
    balance("101", "500", "200", QStringLiteral("002"));
    auto f = abrir(1, true, QStringLiteral("002"));
    EXPECT_TRUE(f->OptPlan(2).Value());
    EXPECT_EQ(f->txtValor(240).Text(), QStringLiteral("0"));
    EXPECT_EQ(f->txtValor(241).Text(), QStringLiteral("300"));
}

TEST_F(AperturaOpciones, NuevaDeclaracion)
{
    // gsPlan is preset to "1" to show that a new return forces "2".
    returnform::estado::gsPlan = QStringLiteral("1");
    auto f = abrir(0);
    EXPECT_EQ(marcada(*f, "OptLeyAmazonia"), 0);
    EXPECT_EQ(marcada(*f, "OptUbicAmazonia"), 0);
    // For a new return the RUC is chosen from the combo, and its text box is hidden.
    EXPECT_FALSE(f->TxtNumRuc->isVisibleTo(f.get()));
    EXPECT_TRUE(f->CmbRuc->Enabled());
    EXPECT_FALSE(f->TxtRazon->Enabled());
    EXPECT_FALSE(f->Label1(15).Enabled());
    EXPECT_FALSE(f->Label1(9).Enabled());
    // The plan is PCGE, locked, and the trial balance is its chart without the result row.
    EXPECT_EQ(returnform::estado::gsPlan, QStringLiteral("2"));
    EXPECT_FALSE(f->OptPlan(2).Enabled());
    // The working balance holds every chart code of plan 2 except 89.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM TMPF947BALANCE")),
        valor(QStringLiteral("SELECT COUNT(*) FROM F925BALCUEN WHERE plan = '2' AND codigo <> '89'")));
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM TMPF947BALANCE WHERE codigo = '89'")), QStringLiteral("0"));
    // With no amounts entered, all four difference boxes read 0.
    for (int n : { 240, 241, 242, 243 })
        EXPECT_EQ(f->txtValor(n).Text(), QStringLiteral("0")) << n;
    EXPECT_FALSE(f->AlgunCambio);
}

} // namespace
