// Validation sections: trial balance, loss compensation and financial statements. Both
// sections belong to the income-tax scope: a rectification of the ITF alone runs none of them.
#include "returnform/ColumnasBalance.h"
#include "returnform/Frm917.h"

#include "platform/basic/Conversions.h"
#include "platform/basic/Format.h"
#include "platform/basic/Strings.h"
#include "platform/basic/Variant.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetTypes.h"
#include "platform/jet/Recordset.h"
#include "shared/SharedState.h"
#include "shared/core/Correlativos.h"
#include "shared/core/Globals.h"

#include <cmath>
#include <initializer_list>

namespace returnform
{

using basic::Variant;

namespace
{

// Amounts are held as whole ten-thousandths so that column sums and comparisons are exact integer
// operations. For example, 12.3456 is held as 123456.
constexpr int64_t kEscala = 10000; // trial-balance amounts are kept in ten-thousandths

// The columns the user types; a trial balance exists when one of them holds something.
const char* const kColumnasEntrada[] = { "saldos_ini_d", "saldos_ini_h", "mov_ejerci_d", "mov_ejerci_h",
    "tran_cance_d", "tran_cance_h", "impli_niif_d", "impli_niif_h" };

// A cell counts as empty only when it is Null or its text is empty. A cell holding "0" is a value
// and is not empty.
bool CeldaVacia(const Variant& v)
{
    return v.isNull() || basic::CStr(v).isEmpty();
}

// A cell's text as ten-thousandths: empty or Null is 0; a text that is not a number counts
// by its leading number.
int64_t Diezmilesimos(const Variant& v)
{
    if (CeldaVacia(v))
        return 0;
    // A text that is not a number is read by Val from its leading digits, so "12abc" counts as 12.
    // A text with no leading number counts as 0.
    const double x = basic::IsNumeric(v) ? basic::CDbl(v) : basic::Val(basic::CStr(v));
    // The amount is rounded to the nearest ten-thousandth. For example, "1.5" becomes 15000.
    return std::llround(x * double(kEscala));
}

// A total as the messages show it: no grouping, "." and only the decimals it needs.
QString TextoTotal(int64_t t)
{
    const bool negativo = t < 0;
    // The magnitude is taken in unsigned arithmetic, so negating the most negative int64 does not
    // overflow.
    const uint64_t m = negativo ? uint64_t(0) - uint64_t(t) : uint64_t(t);
    QString s = QString::number(m / kEscala);
    // The remainder is padded to four digits and then stripped of trailing zeros. For example,
    // -125000 gives "12" and "5000", which becomes "5", so the result is "-12.5". 30000 gives an
    // empty decimal part and prints "3" with no point.
    QString dec = QStringLiteral("%1").arg(m % kEscala, 4, 10, QLatin1Char('0'));
    while (dec.endsWith(QLatin1Char('0')))
        dec.chop(1);
    if (!dec.isEmpty())
        s += QLatin1Char('.') + dec;
    return negativo ? QLatin1Char('-') + s : s;
}

// The box text formatted with the pattern (shown amount to plain whole digits).
QString Formateado(const Frm917& f, int16_t n, const QString& patron)
{
    return basic::Format(Variant(f.txtValor(n).Text()), patron);
}

// Trial-balance amount of a box, in ten-thousandths.
int64_t MontoBalance(const Frm917& f, int16_t n)
{
    // The box is read through a pattern with no decimal places and then scaled by kEscala. This
    // puts it in the same unit as the aSumaBalance sums it is added to or compared with.
    return std::llround(basic::Val(Formateado(f, n, QStringLiteral("###############")))) * kEscala;
}

// Plain double reading of a box, used for the loss-compensation boxes 107 and 108. It is not
// scaled, unlike MontoBalance.
double MontoPerdida(const Frm917& f, int16_t n)
{
    return basic::Val(Formateado(f, n, QStringLiteral("##########")));
}

// Every box blank after trimming (a "0" is a value).
bool SinValor(const Frm917& f, std::initializer_list<int16_t> cajas)
{
    // Trims before testing, so a box holding only spaces counts as blank. An empty list returns
    // true.
    for (int16_t n : cajas)
        if (!basic::Trim(f.txtValor(n).Text()).isEmpty())
            return false;
    return true;
}

// Does not trim, unlike SinValor: a box holding only spaces counts as filled here.
bool TodasVacias(const Frm917& f, std::initializer_list<int16_t> cajas)
{
    for (int16_t n : cajas)
        if (!f.txtValor(n).Text().isEmpty())
            return false;
    return true;
}

// The box lists are macros so that each use expands to a braced list, which is taken as the
// initializer_list parameter of SinValor or TodasVacias. The _1 lists belong to plan 1 and the _2
// lists to plan 2.
#define CASILLAS_ACTIVO_1                                                                                        \
    { 300, 301, 302, 303, 304, 305, 306, 307, 308, 310, 311, 313, 314, 315, 316, 317, 325, 326, 327, 328, 329 }
#define CASILLAS_ACTIVO_2                                                                                        \
    { 359, 360, 361, 362, 363, 364, 365, 366, 367, 368, 369, 370, 371, 372, 373, 374, 375, 376, 377, 378, 379,    \
        380, 381, 382, 383, 384, 385, 386, 387, 388, 389 }
#define CASILLAS_PASIVO_1 { 331, 332, 333, 335, 336, 337, 338, 339, 340, 341 }
#define CASILLAS_PASIVO_2 { 401, 402, 403, 404, 405, 406, 407, 408, 409, 410, 411 }
#define CASILLAS_PATRIMONIO_1 { 344, 345, 346, 347, 348, 349, 350, 352, 353, 354, 355 }
#define CASILLAS_PATRIMONIO_2 { 414, 415, 416, 417, 418, 419, 420, 421, 422, 423, 424 }
// Income-statement boxes shared by both plans; the same list is used whether plan 1 or plan 2 is
// chosen.
#define CASILLAS_RESULTADOS { 461, 462, 464, 468, 469, 472, 473, 475, 476, 477, 478, 480, 486, 490 }

const QString kBalanceVacio = QString::fromUtf8(
    "Balance de comprobación: Debe ingresar información en el balance de comprobación histórico");
// Used alone for compensation system 0, and with the suffix "* 0.5 " for system 1.
const QString kCompensacionA = QString::fromUtf8("Impuesto a la Renta :  El total de compensación de pérdidas no "
                                                 "puede ser mayor que la Renta Neta del ejercicio (Casilla 106)");
const QString kActivo = QStringLiteral("Estados Financieros - Activo : Debe registrar valores en el Activo ");
const QString kPasivo = QStringLiteral(
    "Estados Financieros - Pasivo y Patrimonio : Debe registrar valores en el Pasivo y Patrimonio ");
const QString kTotales = QString::fromUtf8("Estados Financieros-Pasivo y Patrimonio : El Total Activo debe ser "
                                           "igual a Total Pasivo + Patrimonio  (Histórico)");
const QString kSinResultados
    = QString::fromUtf8("Estados Financieros - Debe ingresar algún valor en Estado de Ganancias y Pérdidas");

// The caller's box text is inserted as UTF-8 into the common message.
QString MensajeResultados(const char* casillas)
{
    return QStringLiteral("Estados Financieros-Pasivo y Patrimonio : Si existe la casilla %1 debe existir "
                          "información en el Estado de Ganancias y Perdidas")
        .arg(QString::fromUtf8(casillas));
}

// The box list in the message matches the boxes that ContraparteMenorA3UIT queries for the same
// plan.
QString MensajeContrapartes(bool plan1)
{
    return QStringLiteral("Estados Financieros - Revisar los asistentes de las casillas %1. Existe información "
                          "ingresada que debe ser mayor a 3 UIT.")
        .arg(plan1 ? QStringLiteral("301, 303, 304, 335, 337")
                   : QStringLiteral("361, 362, 364, 365, 367, 404, 405, 407, 408"));
}

} // namespace

bool Frm917::ExisteBalance() const
{
    // Reads the working trial-balance table without a return key, so every row in it is examined.
    auto rs = shared::db().OpenRecordset(QStringLiteral("SELECT * FROM TMPF947BALANCE"), jet::dbOpenSnapshot);
    bool existe = false;
    // The scan stops at the first row with any input cell filled. After the inner break, the loop
    // condition on existe ends the outer loop. An empty table gives false.
    for (; !existe && !rs->IsEOF(); rs->MoveNext())
        for (const char* c : kColumnasEntrada)
            if (!CeldaVacia(rs->Fields(QString::fromLatin1(c)).Value())) {
                existe = true;
                break;
            }
    rs->Close();
    return existe;
}

void Frm917::SumaBalance()
{
    // The sums are zeroed first, so repeated calls do not accumulate. Entry i sums the column
    // named kColumnasBalance[i], which therefore needs at least as many names as aSumaBalance has
    // entries.
    aSumaBalance.fill(0);
    auto rs = shared::db().OpenRecordset(QStringLiteral("SELECT * FROM TMPF947BALANCE"), jet::dbOpenSnapshot);
    for (; !rs->IsEOF(); rs->MoveNext())
        for (size_t i = 0; i < aSumaBalance.size(); ++i)
            aSumaBalance[i] += Diezmilesimos(rs->Fields(QString::fromLatin1(kColumnasBalance[i])).Value());
    rs->Close();
}

// 7. Trial balance (while its tab is shown) and loss compensation.
bool Frm917::ValidaBalancePerdidas(const QString& modo)
{
    // Outside the income-tax scope nothing is checked and false, meaning "go on", is returned.
    if (!AmbitoRenta())
        return false;
    // Each failing check stores its text in gsMensaje and returns DatoMal's verdict. True stops
    // validation; false lets the next check run.
    const auto falla = [&](const QString& mensaje) {
        shared::gsMensaje = mensaje;
        return DatoMal(modo);
    };

    // The trial-balance checks run only while tab 3 is visible. The loss-compensation checks below
    // run either way.
    if (SSTab3->TabVisible(3)) {
        // An empty balance reports its message. If DatoMal lets validation continue, the sums are
        // still computed, and they are all zero.
        if (!ExisteBalance() && falla(kBalanceVacio))
            return true;
        SumaBalance();
        const auto& s = aSumaBalance;
        const QString bc = QString::fromUtf8("Balance de comprobación: ");
        // Checks 2 to 6: each pair of debit and credit totals.
        const QString saldos = QStringLiteral("Los totales de Saldos al 31/12/") + shared::gsPeriodo
            + QStringLiteral(" no son iguales. Deudor = ");
        // Each entry pairs index i (debit) with i + 1 (credit), covering the sums 0/1 through 8/9.
        const std::pair<int, QString> pares[] = {
            { 0, QStringLiteral("El total saldos iniciales no son iguales. Debe = ") },
            { 2, QStringLiteral("Los totales de movimientos del ejercicio . Debe = ") },
            { 4, QStringLiteral("Los totales de sumas del mayor no son iguales. Debe = ") },
            { 6, saldos },
            { 8, QStringLiteral("El total transferencias y cancelaciones no son iguales. Debe = ") },
        };
        for (const auto& [i, texto] : pares) {
            // Only the joining words differ per pair. For example, sums 1500000 and 1499999 at
            // index 0 report "Debe = 150 y Haber = 149.9999".
            const QString medio = i == 6 ? QStringLiteral(" y Acreedor = ")
                : i == 8                 ? QStringLiteral(" Haber = ")
                                         : QStringLiteral(" y Haber = ");
            if (s[i] != s[i + 1] && falla(bc + texto + TextoTotal(s[i]) + medio + TextoTotal(s[i + 1])))
                return true;
        }

        // Boxes 240 to 243 are added to the subtotal sums 10 to 13 and cross-checked below. All
        // values are in ten-thousandths.
        const int64_t c240 = MontoBalance(*this, 240), c241 = MontoBalance(*this, 241);
        const int64_t c242 = MontoBalance(*this, 242), c243 = MontoBalance(*this, 243);
        // Balance accounts: the asset total (sum 10 plus box 240) must equal the liability total
        // (sum 11 plus box 241).
        const int64_t activo = s[10] + c240, pasivo = s[11] + c241;
        if (activo != pasivo
            && falla(bc
                + QStringLiteral("El sub-total cuentas de balance+ Resultados del ejercicio no son iguales. Activo = ")
                + TextoTotal(activo) + QStringLiteral(" Pasivo = ") + TextoTotal(pasivo)))
            return true;
        // Results by nature: the losses total (sum 12 plus box 242) must equal the gains total
        // (sum 13 plus box 243).
        const int64_t perdidas = s[12] + c242, ganancias = s[13] + c243;
        if (perdidas != ganancias
            && falla(bc
                + QString::fromUtf8("El sub-total Resultados por Naturaleza + Resultados del ejercicio no son "
                                    "iguales. Pérdidas = ")
                + TextoTotal(perdidas) + QStringLiteral(" Ganancias = ") + TextoTotal(ganancias)))
            return true;

        const QString re = QString::fromUtf8("Balance de Comprobación - Resultados del ejercicio : ");
        if (c241 != c242
            && falla(re
                + QStringLiteral(
                    "Cuentas de Balance-Pasivo debe ser igual a  Resultados por Naturaleza-Pérdidas.")))
            return true;
        if (c241 != MontoBalance(*this, 492)
            && falla(re
                + QString::fromUtf8("Cuentas de Balance-Pasivo debe ser igual a la Casilla 492 (Resultado del "
                                    "ejercicio utilidad del Estado de Ganancias y de Pérdidas.)")))
            return true;
        if (c240 != c243
            && falla(re
                + QStringLiteral(
                    "Cuentas de Balance-Activo debe ser igual a  Resultados por Naturaleza-Ganancias.")))
            return true;
        // Only absolute values are compared here, so 240 holding -5 and 493 holding 5 agree.
        if (std::llabs(c240) != std::llabs(MontoBalance(*this, 493))
            && falla(re
                + QString::fromUtf8("Cuentas de Balance-Activo debe ser igual a la Casilla 493 (Resultado del "
                                    "ejercicio pérdida del Estado de Ganancias y de Pérdidas)")))
            return true;
    }

    // Loss compensation: not for mining or hydrocarbon activities.
    if (OpcionMarcada("OptMineria", 1) || OpcionMarcada("OptHidrocarburos", 1))
        return false;
    const QString t106 = Formateado(*this, 106, QStringLiteral("##########"));
    // When box 106 is empty or not positive, there is no net income to limit compensation, so
    // neither compensation check runs.
    if (t106.isEmpty() || basic::Val(t106) <= 0)
        return false;
    // The system chosen in the loss assistant; a stored text that is not a number runs neither check.
    const QString sistema = shared::ValorCasillaDET(
        QStringLiteral("781"), sRuc, shared::gsPeriodo, shared::gsFormulario, bHistorico, sCorrel);
    // An empty stored value is taken as system 0.
    const Variant vs(sistema.isEmpty() ? QStringLiteral("0") : sistema);
    if (!basic::IsNumeric(vs))
        return false;
    const double renta = basic::Val(t106);
    // The compensated amount in box 108 is compared by its absolute value.
    const double compensada = std::fabs(MontoPerdida(*this, 108));
    if (basic::CDbl(vs) == 0) {
        // For system 0, the check fails only when income is below the compensation and box 107 is
        // not positive. For example, 106 = 1000, 108 = 1200 and 107 = 0 fails.
        if (renta < compensada && MontoPerdida(*this, 107) <= 0 && falla(kCompensacionA))
            return true;
    } else if (basic::CDbl(vs) == 1) {
        // For system 1, the limit is half the income. For example, 106 = 1000 and 108 = 600 fails,
        // because 500 < 600. Any system value other than 0 or 1 runs no check.
        if (renta * 0.5 < compensada && falla(kCompensacionA + QStringLiteral("* 0.5 ")))
            return true;
    }
    return false;
}

// 8. Financial statements of the chosen chart of accounts.
bool Frm917::ValidaEstadosFinancieros(const QString& modo)
{
    // As in section 7, outside the income-tax scope nothing is checked.
    if (!AmbitoRenta())
        return false;
    const auto falla = [&](const QString& mensaje) {
        shared::gsMensaje = mensaje;
        return DatoMal(modo);
    };
    // Each plan's checks below run only when that plan's option button is set.
    const bool plan1 = OptPlan(1).Value();
    const bool plan2 = OptPlan(2).Value();

    // The asset boxes use the untrimmed test. The liability and equity boxes below use the trimmed
    // one.
    if (plan1 && TodasVacias(*this, CASILLAS_ACTIVO_1) && falla(kActivo))
        return true;
    if (plan2 && TodasVacias(*this, CASILLAS_ACTIVO_2) && falla(kActivo))
        return true;
    // The check fails if either the liability group or the equity group is wholly blank.
    if (plan1 && (SinValor(*this, CASILLAS_PASIVO_1) || SinValor(*this, CASILLAS_PATRIMONIO_1)) && falla(kPasivo))
        return true;
    if (plan2 && (SinValor(*this, CASILLAS_PASIVO_2) || SinValor(*this, CASILLAS_PATRIMONIO_2)) && falla(kPasivo))
        return true;
    // Computed once and reused by the box 354/355 and 423/424 checks and by the final results
    // check.
    const bool sinResultados = SinValor(*this, CASILLAS_RESULTADOS);
    if (plan1 && !SinValor(*this, { 354, 355 }) && sinResultados
        && falla(MensajeResultados("354 \xc3\xb3 355")))
        return true;
    if (plan2 && !SinValor(*this, { 423, 424 }) && sinResultados
        && falla(MensajeResultados("423 \xc3\xb3 424")))
        return true;
    // Total assets (330 or 390) must equal total liabilities plus equity (358 or 426) as
    // MontoCasilla reads them.
    if (plan1 && MontoCasilla(330) != MontoCasilla(358) && falla(kTotales))
        return true;
    if (plan2 && MontoCasilla(390) != MontoCasilla(426) && falla(kTotales))
        return true;

    const QString t348 = txtValor(348).Text();
    // Under any of the three selected options, box 348 must be empty or exactly "0". A padded " 0"
    // is not accepted.
    if ((OpcionMarcada("OptTipoCont", 1) || OpcionMarcada("OptInafectacion", 1)
            || OpcionMarcada("OptDomiciliado", 0))
        && !t348.isEmpty() && t348 != QLatin1String("0")
        && falla(QStringLiteral("Estados Financieros-Pasivo y Patrimonio : No debe existir información en la "
                                "Casilla 348")))
        return true;

    // The counterparty check runs before the final check that some income-statement value exists.
    if (ContraparteMenorA3UIT(plan1) && falla(MensajeContrapartes(plan1)))
        return true;

    if (sinResultados && falla(kSinResultados))
        return true;
    return false;
}

// True when a counterparty row of the plan's boxes (other than the document-type-99 row that
// sums the small ones) has a balance not above three UIT. Without a UIT for the period there is
// no threshold and nothing is reported; a balance that is not a number is not above it.
bool Frm917::ContraparteMenorA3UIT(bool plan1)
{
    // sUITPeriodo is read right after this call. When it is not numeric, no threshold exists and
    // false is returned.
    ObtenerUITPeriodo();
    if (!basic::IsNumeric(Variant(sUITPeriodo)))
        return false;
    // For example, a UIT of 4300 gives a limit of 12900. A balance of exactly 12900 is not above
    // it and is reported.
    const double limite = basic::CDbl(Variant(sUITPeriodo)) * 3;

    // The query is built in the shared gsSql text. The return key (RucClave, period, form) is
    // bound as parameters.
    shared::gsSql = QStringLiteral("SELECT * FROM TMPF915CASEF  WHERE TIP_DOC_D=6 and DOC_ID_D=? AND PERIODO=? "
                                   "AND FORMULARIO=?");
    shared::gsSql += plan1
        ? QStringLiteral(" AND (casilla='301' or casilla='303' or casilla='304' or casilla='335' or casilla='337')")
        : QStringLiteral(" AND (casilla='361' or casilla='362' or casilla='364' or casilla='365' or casilla='367' "
                         "or casilla='404' or casilla='405' or casilla='407' or casilla='408')");
    // Rows with tipo_doc 99 are left out of the check.
    shared::gsSql += QStringLiteral(" AND tipo_doc <> 99");
    auto rs = shared::db().OpenRecordset(
        shared::gsSql, jet::dbOpenSnapshot, { RucClave(), shared::gsPeriodo, shared::gsFormulario });
    bool menor = false;
    for (; !menor && !rs->IsEOF(); rs->MoveNext()) {
        const Variant saldo = rs->Fields(QStringLiteral("saldo")).Value();
        // A Null or non-numeric balance counts as not above the limit. The loop stops at the first
        // such row.
        menor = saldo.isNull() || !basic::IsNumeric(saldo) || !(basic::CDbl(saldo) > limite);
    }
    rs->Close();
    // No matching rows gives false.
    return menor;
}

} // namespace returnform
