// Trial-balance, loss-compensation and financial-statement checks of the whole-return
// validation, run through the real frame on a new return; the other sections are silenced so
// that Mens.txt holds only these sections' lines.
#include "ValidacionFixture.h"

#include "platform/basic/Strings.h"
#include "returnform/Frm917.h"
#include "shared/SharedState.h"
#include "shared/core/Globals.h"
#include "support/ConBaseCompartida.h"
#include "support/ScriptedMessages.h"

#include <QFile>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <memory>
#include <vector>

namespace
{

// Sections 7 (trial balance, losses) and 8 (financial statements) only.
using Frm917Balance = Frm917Secciones;

using Fila = std::map<QString, QString>;
using Cajas = std::map<int, QString>;

// Lines as one text, so that a failure shows them readably.
std::string S(const QStringList& lineas)
{
    // Joins with newlines so that gtest prints a mismatch as a block of lines.
    return lineas.join(QLatin1Char('\n')).toStdString();
}

// Reads UTF-8 literals, which the accented messages need.
QString U(const char* s)
{
    return QString::fromUtf8(s);
}

// The expected lines are compared exactly, so their double and trailing spaces are part of the
// text.
const QString kBalanceVacio
    = U("Balance de comprobación: Debe ingresar información en el balance de comprobación histórico");
const QString kPerdidasA = U("Impuesto a la Renta :  El total de compensación de pérdidas no puede ser mayor que "
                             "la Renta Neta del ejercicio (Casilla 106)");
// The half-limit variant: the same text with "* 0.5 " appended.
const QString kPerdidasB = kPerdidasA + U("* 0.5 ");
const QString kActivo = U("Estados Financieros - Activo : Debe registrar valores en el Activo ");
const QString kPasivo = U("Estados Financieros - Pasivo y Patrimonio : Debe registrar valores en el Pasivo y "
                          "Patrimonio ");
const QString kResultados354 = U("Estados Financieros-Pasivo y Patrimonio : Si existe la casilla 354 ó 355 debe "
                                 "existir información en el Estado de Ganancias y Perdidas");
const QString kResultados423 = U("Estados Financieros-Pasivo y Patrimonio : Si existe la casilla 423 ó 424 debe "
                                 "existir información en el Estado de Ganancias y Perdidas");
const QString kTotales = U("Estados Financieros-Pasivo y Patrimonio : El Total Activo debe ser igual a Total "
                           "Pasivo + Patrimonio  (Histórico)");
const QString k348 = U("Estados Financieros-Pasivo y Patrimonio : No debe existir información en la Casilla 348");
const QString kUit1 = U("Estados Financieros - Revisar los asistentes de las casillas 301, 303, 304, 335, 337. "
                        "Existe información ingresada que debe ser mayor a 3 UIT.");
const QString kUit2 = U("Estados Financieros - Revisar los asistentes de las casillas 361, 362, 364, 365, 367, "
                        "404, 405, 407, 408. Existe información ingresada que debe ser mayor a 3 UIT.");
const QString kSinResultados = U("Estados Financieros - Debe ingresar algún valor en Estado de Ganancias y Pérdidas");

// A new return of the first taxpayer, rectifying nothing.
class ValidaBalanceTest : public ConBaseCompartida
{
protected:
    // Each test gets a new return with sections 7 and 8 active, iAccion 0, the first taxpayer of
    // CmbRuc and no rectification. The assert runs before setListIndex(0) so that item 0 exists.
    void SetUp() override
    {
        ConBaseCompartida::SetUp();
        f = std::make_unique<Frm917Balance>(std::set<int> { 7, 8 });
        f->iAccion = 0;
        f->Load();
        ASSERT_GT(f->CmbRuc->ListCount(), 0);
        f->CmbRuc->setListIndex(0);
        f->sRuc = f->RucClave();
        f->OptRectifica(0).setValue(true);
    }
    void TearDown() override
    {
        // Releases the window before the base fixture's own teardown runs.
        f.reset();
        ConBaseCompartida::TearDown();
    }

    // Selects option i by setValue(true), which runs the option's change handlers.
    void marcar(const char* arreglo, int i) { f->opcion(QString::fromLatin1(arreglo))(i).setValue(true); }
    // Sets text with signals on, so each box's change chain runs; poner is the silent counterpart.
    void teclear(const Cajas& cajas)
    {
        for (const auto& [n, t] : cajas)
            f->txtValor(n).setText(t);
    }
    // Writes the boxes without running their change chains: the boxes as an assistant or a
    // stored return left them.
    void poner(const Cajas& cajas)
    {
        for (const auto& [n, t] : cajas) {
            auto& c = f->txtValor(n);
            // blockSignals returns the previous state, which is restored so that a box already
            // blocked stays blocked.
            const bool antes = c.blockSignals(true);
            c.setText(t);
            c.blockSignals(antes);
        }
    }
    // Replaces every row of TMPF947BALANCE. Rows get codigo 10, 11 and so on. Empty cells are left
    // out of the column list so that they stay Null. For example, {saldos_ini_d: "1"} becomes
    // INSERT INTO TMPF947BALANCE (codigo,saldos_ini_d) VALUES (?,?) with "10" and "1".
    void balance(const std::vector<Fila>& filas)
    {
        shared::db().Execute(QStringLiteral("DELETE * FROM TMPF947BALANCE"));
        int codigo = 10;
        for (const Fila& fila : filas) {
            QStringList columnas { QStringLiteral("codigo") };
            QList<basic::Variant> valores { QString::number(codigo++) };
            for (const auto& [c, v] : fila) {
                if (v.isEmpty())
                    continue; // an empty cell is a Null one
                columnas << c;
                valores << v;
            }
            shared::db().Execute(QStringLiteral("INSERT INTO TMPF947BALANCE (%1) VALUES (%2)")
                                     .arg(columnas.join(QLatin1Char(',')),
                                         QStringList(columnas.size(), QStringLiteral("?")).join(QLatin1Char(','))),
                valores);
        }
    }
    // Adds one TMPF915CASEF row for this return's RUC, period and form, in week 1, with the given
    // box, counterpart document type, number (default "1") and balance.
    void contraparte(const char* casilla, int tipoDoc, const QString& saldo, const QString& nro = QStringLiteral("1"))
    {
        shared::db().Execute(QStringLiteral("INSERT INTO TMPF915CASEF (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, "
                                            "semana, casilla, tipo_doc, nro_doc, saldo) VALUES (6, ?, ?, ?, 1, ?, ?, "
                                            "?, ?)"),
            { f->RucClave(), shared::gsPeriodo, shared::gsFormulario, QString::fromLatin1(casilla), tipoDoc, nro,
                saldo });
    }
    void sistemaPerdidas(const QString& valor)
    {
        // Stores box 781 for sRuc. Its value picks the loss-compensation rule that
        // CompensacionDePerdidas varies.
        shared::db().Execute(QStringLiteral("INSERT INTO DET (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, CASILLA, "
                                            "I_VALOR) VALUES (6, ?, ?, ?, '781', ?)"),
            { f->sRuc, shared::gsPeriodo, shared::gsFormulario, valor });
    }
    // Listing run: the lines of Mens.txt (Windows-1252, CR LF).
    QStringList listado()
    {
        // Listing mode "0" must return true even when lines are written; the lines are then read
        // back from the file.
        EXPECT_TRUE(f->ValidaDeclaracion(QStringLiteral("0")));
        QFile a(shared::gsSysPath + QStringLiteral("Mens.txt"));
        if (!a.open(QIODevice::ReadOnly))
            return { QStringLiteral("<no Mens.txt>") };
        QString texto = QString::fromLatin1(a.readAll());
        // The file must end with CR LF. The final pair is chopped so that split yields no trailing
        // empty line, and an empty file yields an empty list.
        EXPECT_TRUE(texto.isEmpty() || texto.endsWith(QStringLiteral("\r\n")));
        texto.chop(2);
        return texto.isEmpty() ? QStringList() : texto.split(QStringLiteral("\r\n"));
    }
    // A plan-1 balance sheet with both sides and an income statement: section 8 passes.
    void estadosCompletos()
    {
        // Plan 1, with assets in box 300 (1,000) matching boxes 331 (400) plus 344 (600), and a
        // value in box 461 as the income statement.
        marcar("OptPlan", 1);
        teclear({ { 300, QStringLiteral("1,000") }, { 331, QStringLiteral("400") }, { 344, QStringLiteral("600") },
            { 461, QStringLiteral("0") } });
    }

    support::ScriptedMessages mensajes;
    std::unique_ptr<Frm917Balance> f;
};

// ---- Trial balance -------------------------------------------------------------------------

struct CasoBalance
{
    const char* nombre;
    // Rows written to TMPF947BALANCE for the case.
    std::vector<Fila> filas;
    // Boxes written silently after the table.
    Cajas cajas;
    // Lines expected in Mens.txt, in order.
    QStringList esperado;
};

TEST_F(ValidaBalanceTest, BalanceDeComprobacion)
{
    const QString bc = U("Balance de comprobación: ");
    const QString re = U("Balance de Comprobación - Resultados del ejercicio : ");
    // Equal opening balances pass the entry check, so the cases built on this row list only their
    // own lines.
    const Fila entrada { { "saldos_ini_d", "1" }, { "saldos_ini_h", "1" } };
    // Amounts are compared as numbers, so 100.5 equals 100.50, while 0.0001 against 0 still fails.
    // Null cells count as 0, and totals are reported without thousands separators: "1,250.25" is
    // listed as 1250.25.
    const std::vector<CasoBalance> casos = {
        { "empty table and boxes: only the entry check", {}, {}, { kBalanceVacio } },
        { "only balances at 31/12", { { { "saldo_deudor", "100" }, { "saldo_acreed", "100" } } }, {},
            { kBalanceVacio } },
        { "100.5 and 100.50 are equal", { { { "saldos_ini_d", "100.5" }, { "saldos_ini_h", "100.50" } } }, {}, {} },
        { "every pair one cent or more apart",
            { { { "saldos_ini_d", "100.5" }, { "saldos_ini_h", "100.51" }, { "mov_ejerci_d", "-3" },
                  { "mov_ejerci_h", "" }, { "suma_mayor_d", "0.0001" }, { "saldo_acreed", "7" },
                  { "tran_cance_h", "1,250.25" } },
                { { "cuenta_bal_a", "10" }, { "result_nat_g", "2.5" } } },
            {},
            { bc + U("El total saldos iniciales no son iguales. Debe = 100.5 y Haber = 100.51"),
                bc + U("Los totales de movimientos del ejercicio . Debe = -3 y Haber = 0"),
                bc + U("Los totales de sumas del mayor no son iguales. Debe = 0.0001 y Haber = 0"),
                bc + U("Los totales de Saldos al 31/12/2015 no son iguales. Deudor = 0 y Acreedor = 7"),
                bc + U("El total transferencias y cancelaciones no son iguales. Debe = 0 Haber = 1250.25"),
                bc + U("El sub-total cuentas de balance+ Resultados del ejercicio no son iguales. Activo = 10 "
                       "Pasivo = 0"),
                bc + U("El sub-total Resultados por Naturaleza + Resultados del ejercicio no son iguales. "
                       "Pérdidas = 0 Ganancias = 2.5") } },
        { "profit of 20,000 shown everywhere",
            { entrada, { { "cuenta_bal_a", "500000" }, { "cuenta_bal_p", "480000" }, { "result_nat_g", "20000" } } },
            { { 241, "20,000" }, { 242, "20,000" }, { 492, "20000" } }, {} },
        { "profit missing from 242 and 492",
            { entrada, { { "cuenta_bal_a", "500000" }, { "cuenta_bal_p", "480000" } } }, { { 241, "20,000" } },
            { re + U("Cuentas de Balance-Pasivo debe ser igual a  Resultados por Naturaleza-Pérdidas."),
                re + U("Cuentas de Balance-Pasivo debe ser igual a la Casilla 492 (Resultado del ejercicio "
                       "utilidad del Estado de Ganancias y de Pérdidas.)") } },
        { "loss shown in 240 and 243, 493 negative: magnitudes agree",
            { entrada, { { "cuenta_bal_p", "15000" }, { "result_nat_p", "15000" } } },
            { { 240, "15,000" }, { 243, "15000" }, { 493, "-15,000" } }, {} },
        { "492 is compared with its sign",
            { entrada, { { "cuenta_bal_a", "15000" }, { "result_nat_g", "15000" } } },
            { { 241, "15000" }, { 242, "15,000" }, { 492, "-15,000" } },
            { re + U("Cuentas de Balance-Pasivo debe ser igual a la Casilla 492 (Resultado del ejercicio "
                     "utilidad del Estado de Ganancias y de Pérdidas.)") } },
        { "activo against ganancias and 493", { entrada, { { "cuenta_bal_p", "5" } } },
            { { 240, "5" }, { 493, "4" } },
            { re + U("Cuentas de Balance-Activo debe ser igual a  Resultados por Naturaleza-Ganancias."),
                re + U("Cuentas de Balance-Activo debe ser igual a la Casilla 493 (Resultado del ejercicio "
                       "pérdida del Estado de Ganancias y de Pérdidas)") } },
    };
    // Section 8 is silenced; OptActEco 1 shows the trial-balance tab, without which no check runs
    // (see the next test).
    f->activas.erase(8);
    marcar("OptActEco", 1);
    ASSERT_TRUE(f->SSTab3->TabVisible(3));
    // Before each case, these six boxes are cleared without running their chains, so no case sees
    // the previous one's values.
    const int cajas[] = { 240, 241, 242, 243, 492, 493 };
    for (const CasoBalance& c : casos) {
        SCOPED_TRACE(c.nombre);
        Cajas limpias;
        for (int n : cajas)
            limpias[n] = QString();
        poner(limpias);
        balance(c.filas);
        poner(c.cajas);
        EXPECT_EQ(S(listado()), S(c.esperado));
    }
}

TEST_F(ValidaBalanceTest, BalanceSoloConSuPestanaYDentroDeRenta)
{
    f->activas.erase(8);
    balance({ { { "saldos_ini_d", "1" } } });
    marcar("OptActEco", 0);
    EXPECT_EQ(S(listado()), S(QStringList())) << "tab hidden";

    marcar("OptActEco", 1);
    // With the tab shown, the same table gives one line.
    ASSERT_EQ(listado().size(), 1);
    // A rectification of the ITF alone skips the trial balance.
    f->OptRectifica(1).setValue(true);
    f->ChkITF->setValue(ui::vbChecked);
    EXPECT_EQ(S(listado()), S(QStringList())) << "rectification of the ITF alone";
}

TEST_F(ValidaBalanceTest, EstrictoSeDetieneEnLaPrimeraFalla)
{
    estadosCompletos();
    marcar("OptActEco", 1);
    balance({ { { "saldo_deudor", "1" } } }); // checks 1 and 5 fail
    // Mode "2" stops at the first failing check and leaves its text in gsMensaje.
    EXPECT_FALSE(f->ValidaDeclaracion(QStringLiteral("2")));
    EXPECT_EQ(shared::gsMensaje, kBalanceVacio);

    balance({ { { "saldos_ini_d", "1" } } }); // check 2, then section 8 would not be reached
    // Cleared so that a stale message cannot satisfy the next check.
    shared::gsMensaje.clear();
    EXPECT_FALSE(f->ValidaDeclaracion(QStringLiteral("2")));
    EXPECT_EQ(shared::gsMensaje, U("Balance de comprobación: El total saldos iniciales no son iguales. Debe = 1 y "
                                   "Haber = 0"));

    // Balanced opening totals, together with estadosCompletos, make the whole validation pass.
    balance({ { { "saldos_ini_d", "1" }, { "saldos_ini_h", "1" } } });
    EXPECT_TRUE(f->ValidaDeclaracion(QStringLiteral("2")));
}

// ---- Loss compensation ---------------------------------------------------------------------

struct CasoPerdidas
{
    const char* nombre;
    const char* sistema; // stored box 781; nullptr: no row
    // Net income box used as the limit.
    const char* r106;
    // A nonzero value here skips the check.
    const char* r107;
    // Compensation compared, by magnitude, with the limit.
    const char* r108;
    const char* opcion; // an answer Si that skips the checks
    QStringList esperado;
};

TEST_F(ValidaBalanceTest, CompensacionDePerdidas)
{
    // Rule A (781 is "0", or no row) limits compensation to box 106; rule B ("1") limits it to
    // half, so with 10000, 5000 passes and 5001 fails. A box 781 of "2" or "x", an empty or zero
    // box 106, or a Si to mining or hydrocarbons skips the check.
    const std::vector<CasoPerdidas> casos = {
        { "A without a row, compensation above income", nullptr, "10,000", "", "12,000", nullptr, { kPerdidasA } },
        { "A: equal passes", "0", "10000", "", "10000", nullptr, {} },
        { "A: a negative compensation counts by magnitude", "0", "10000", "", "-12000", nullptr, { kPerdidasA } },
        { "A: a loss in 107 passes", "0", "10000", "1", "12000", nullptr, {} },
        { "B: half passes", "1", "10000", "", "5000", nullptr, {} },
        { "B: one above half fails", "1", "10000", "5", "5001", nullptr, { kPerdidasB } },
        { "106 empty", "0", "", "", "5000", nullptr, {} },
        { "106 zero", "1", "0", "", "5000", nullptr, {} },
        { "other system", "2", "10000", "", "12000", nullptr, {} },
        { "not a number", "x", "10000", "", "12000", nullptr, {} },
        { "mining", "0", "10000", "", "12000", "OptMineria", {} },
        { "hydrocarbons", "1", "10000", "", "12000", "OptHidrocarburos", {} },
    };
    f->activas.erase(8);
    for (const CasoPerdidas& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Removes every stored 781 so that only this case's row, if any, is read.
        shared::db().Execute(QStringLiteral("DELETE FROM DET WHERE CASILLA='781'"));
        if (c.sistema)
            sistemaPerdidas(QString::fromLatin1(c.sistema));
        // Both answers go back to 0 before the case's own Si, so no earlier Si lingers.
        marcar("OptMineria", 0);
        marcar("OptHidrocarburos", 0);
        if (c.opcion)
            marcar(c.opcion, 1);
        poner({ { 106, U(c.r106) }, { 107, U(c.r107) }, { 108, U(c.r108) } });
        EXPECT_EQ(S(listado()), S(c.esperado));
    }
    marcar("OptHidrocarburos", 0);
    // Rule B from the last case, with 9 against half of 1, fails before the ITF-only rectification
    // silences it.
    poner({ { 106, "1" }, { 108, "9" } });
    ASSERT_EQ(listado(), QStringList { kPerdidasB });
    f->OptRectifica(1).setValue(true);
    f->ChkITF->setValue(ui::vbChecked);
    EXPECT_EQ(S(listado()), S(QStringList())) << "rectification of the ITF alone";
}

// ---- Financial statements ------------------------------------------------------------------

struct CasoEstados
{
    const char* nombre;
    // Plan option index to select; 0 leaves both unselected.
    int plan; // 0: none chosen
    Cajas cajas;
    QStringList esperado;
};

TEST_F(ValidaBalanceTest, EstadosFinancieros)
{
    // A typed zero counts as data while a blank does not. Box 481 alone does not count as an
    // income statement. Boxes 354 and 423 each need an income statement to accompany them.
    const std::vector<CasoEstados> casos = {
        { "plan 1 complete", 1, { { 300, "1,000" }, { 331, "400" }, { 344, "600" }, { 461, "5" } }, {} },
        { "plan 1 nothing", 1, {}, { kActivo, kPasivo, kSinResultados } },
        { "plan 1 zero assets count", 1, { { 329, "0" }, { 331, "0" }, { 355, "0" }, { 490, "0" } }, {} },
        { "plan 1 no liabilities", 1, { { 300, "0" }, { 344, "0" }, { 490, "0" } }, { kPasivo } },
        { "plan 1 no equity", 1, { { 300, "0" }, { 331, "0" }, { 490, "0" } }, { kPasivo } },
        { "plan 1 blanks are empty for liabilities", 1, { { 300, "0" }, { 331, " " }, { 344, "1" }, { 490, "1" } },
            { kPasivo, kTotales } },
        { "plan 1 354 without income statement", 1, { { 300, "0" }, { 331, "0" }, { 354, "0" } },
            { kResultados354, kSinResultados } },
        { "plan 1 totals differ", 1, { { 300, "10" }, { 331, "5" }, { 344, "4" }, { 461, "1" } }, { kTotales } },
        { "plan 1 computed income boxes only", 1, { { 300, "0" }, { 331, "0" }, { 344, "0" }, { 481, "7" } },
            { kSinResultados } },
        { "plan 2 complete", 2, { { 389, "3" }, { 411, "1" }, { 423, "2" }, { 475, "2" } }, {} },
        { "plan 2 nothing but 423", 2, { { 423, "0" } }, { kActivo, kPasivo, kResultados423, kSinResultados } },
        { "plan 2 totals differ", 2, { { 359, "3" }, { 401, "1" }, { 414, "1" }, { 461, "1" } }, { kTotales } },
        { "no plan: only the income statement", 0, { { 300, "5" } }, { kSinResultados } },
    };
    // Section 7 is silenced; the list of active sections belongs to each window, so it is erased
    // again after each new one.
    f->activas.erase(7);
    for (const CasoEstados& c : casos) {
        SCOPED_TRACE(c.nombre);
        // A fresh window per case: a plan, once chosen, is locked for a new return.
        f = std::make_unique<Frm917Balance>(std::set<int> { 7, 8 });
        f->iAccion = 0;
        f->Load();
        f->CmbRuc->setListIndex(0);
        f->OptRectifica(0).setValue(true);
        f->activas.erase(7);
        if (c.plan) {
            marcar("OptPlan", c.plan);
        } else {
            // Both plan options are cleared and checked, so the case really has no plan.
            f->OptPlan(1).setValue(false);
            f->OptPlan(2).setValue(false);
            ASSERT_FALSE(f->OptPlan(1).Value() || f->OptPlan(2).Value());
        }
        teclear(c.cajas);
        EXPECT_EQ(S(listado()), S(c.esperado));
    }
}

TEST_F(ValidaBalanceTest, Casilla348SoloParaContribuyentesGravadosYDomiciliados)
{
    f->activas.erase(7);
    estadosCompletos();
    // Each entry is an answer under which box 348 must be empty.
    struct
    {
        const char* arreglo;
        int indice;
    } const quienes[] = { { "OptTipoCont", 1 }, { "OptInafectacion", 1 }, { "OptDomiciliado", 0 } };
    // Box 348 is equity: the assets carry the same amount so that the totals agree.
    teclear({ { 300, "1,050" }, { 348, "50" } });
    // Domiciled and taxed, 348 with its matching assets passes.
    marcar("OptDomiciliado", 1);
    EXPECT_EQ(S(listado()), S(QStringList())) << "domiciled, taxed";
    for (const auto& q : quienes) {
        SCOPED_TRACE(q.arreglo);
        // Each answer in turn brings the 348 message. Zero in 348, with assets back at 1,000,
        // passes; then the values and the answer are restored (1 - indice turns 1 into 0 and 0
        // into 1), so the next entry starts from the allowed state.
        marcar(q.arreglo, q.indice);
        EXPECT_EQ(S(listado()), S(QStringList { k348 }));
        teclear({ { 300, "1,000" }, { 348, "0" } });
        EXPECT_EQ(S(listado()), S(QStringList()));
        teclear({ { 300, "1,050" }, { 348, "50" } });
        marcar(q.arreglo, 1 - q.indice);
    }
}

TEST_F(ValidaBalanceTest, ContrapartesDebenSuperarTresUIT)
{
    f->activas.erase(7);
    estadosCompletos();
    // Loads the period's UIT into sUITPeriodo; the limits below are three times it, rounded to
    // whole units.
    f->ObtenerUITPeriodo();
    const double uit = f->sUITPeriodo.toDouble();
    ASSERT_GT(uit, 0);
    const QString tres = QString::number(uit * 3, 'f', 0);
    const QString encima = QString::number(uit * 3 + 1, 'f', 0);

    EXPECT_EQ(S(listado()), S(QStringList())) << "no rows";
    // None of these is flagged: a document type of 99, a balance one unit above 3 UIT, and plan
    // 2's box 361 while plan 1 is chosen.
    contraparte("301", 99, QStringLiteral("10"));
    contraparte("303", 6, encima);
    contraparte("361", 6, QStringLiteral("5")); // another plan's box
    EXPECT_EQ(S(listado()), S(QStringList()));
    // A balance of exactly 3 UIT fails as well, so only amounts above it pass; three failing rows
    // still give a single line.
    contraparte("335", 6, tres);
    contraparte("337", 1, QStringLiteral("1"));
    contraparte("304", 1, QStringLiteral("2"));
    EXPECT_EQ(S(listado()), S(QStringList { kUit1 })) << "three rows at or below: one message";

    // Under plan 2 the box-361 row counts, giving the second message; filter isolates the UIT
    // lines from whatever else plan 2 lists.
    f->OptPlan(2).setValue(true);
    EXPECT_EQ(S(listado().filter(QStringLiteral("UIT"))), S({ kUit2 }));
}

} // namespace
