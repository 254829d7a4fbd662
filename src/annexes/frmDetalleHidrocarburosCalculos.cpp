// The calculations of the hydrocarbon block window: each typed amount ripples through the
// result before tax, the taxable income, the net taxable income and the tax, and decides
// whether the block may choose a loss carry-forward system.
#include "annexes/frmDetalleHidrocarburos.h"

#include "platform/basic/Conversions.h"
#include "platform/basic/DateTime.h"
#include "platform/basic/Format.h"
#include "platform/basic/Strings.h"
#include "platform/ui/Frame.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TextBox.h"
#include "platform/win/MsgBox.h"
#include "shared/core/Globals.h"

#include <cmath>
#include <cstdint>

namespace annexes
{

namespace
{

const QString kCero = QStringLiteral("(0)");

QString Plano(double n, const char* patron = "###,###,###,##0")
{
    return basic::Format(basic::Variant(n), QString::fromLatin1(patron));
}

QString EntreParentesis(double n, const char* patron = "(###,###,###,##0)")
{
    return basic::Format(basic::Variant(std::abs(n)), QString::fromLatin1(patron));
}

// A validity date plus a term in whole years, as dd/mm/yyyy ("" when the date is not one).
// A 29 February falls back to the 28th in a year that is not a leap year.
QString MasAnios(const QString& fecha, double anios)
{
    if (!basic::IsDate(basic::Variant(fecha)))
        return QString();
    const QDateTime d = basic::DateAdd(QStringLiteral("yyyy"), anios, basic::CDate(basic::Variant(fecha)));
    return basic::Format(basic::Variant::fromDate(d), QStringLiteral("dd/mm/yyyy"));
}

} // namespace

void frmDetalleHidrocarburos::Change(int i)
{
    switch (i) {
    case 4:
        SistemaPerdida();
        break;
    case 8:
    case 9:
    case 10:
    case 13:
    case 14:
        Calcular_Util_Perd();
        break;
    case 11:
    case 12: {
        const QString positivo = QStringLiteral("REI del ejercicio positivo");
        const QString negativo = QStringLiteral("REI del ejercicio negativo");
        if (!bCargando)
            VerificaExcluyentes(
                i, i == 11 ? positivo : negativo, i == 11 ? 12 : 11, i == 11 ? negativo : positivo);
        Calcular_Util_Perd();
        break;
    }
    case 15:
    case 16:
        ConmutarCaja17();
        CalcularTot_RtaImp_Perd();
        break;
    case 17:
    case 18:
    case 19:
        CalcularTot_RtaImp_Perd();
        break;
    case 20:
        ConmutarCaja23();
        CalcularRenta_Neta_Imponible();
        break;
    case 21:
        ConmutarCaja23();
        SistemaPerdida();
        CalcularRenta_Neta_Imponible();
        break;
    case 22:
        SistemaPerdida();
        CalcularRenta_Neta_Imponible();
        break;
    case 23:
        CalcularRenta_Neta_Imponible();
        break;
    case 24:
    case 25:
    case 26:
        CalcularImpuesto_a_la_Renta();
        break;
    default:
        break;
    }
    bModificado = true;
}

void frmDetalleHidrocarburos::Calcular_Util_Perd()
{
    const double r = std::abs(N(8)) - std::abs(N(9)) + std::abs(N(10)) + std::abs(N(11)) - std::abs(N(12))
        - std::abs(N(13)) - std::abs(N(14));
    if (r >= 0) {
        TxtValor(15).setText(Plano(r));
        TxtValor(16).setText(kCero);
    } else {
        TxtValor(15).setText(QStringLiteral("0"));
        TxtValor(16).setText(EntreParentesis(r));
    }
}

void frmDetalleHidrocarburos::ConmutarCaja17()
{
    if (std::abs(N(16)) > 0)
        Deshabilitar(17, true);
    else if (bActivaPerdOtrCont)
        Habilitar(17);
}

void frmDetalleHidrocarburos::CalcularTot_RtaImp_Perd()
{
    const double s = std::abs(N(15)) - std::abs(N(16)) - std::abs(N(17)) + std::abs(N(18)) - std::abs(N(19));
    if (s >= 0) {
        TxtValor(20).setText(Plano(s, "######,###,###,##0"));
        TxtValor(21).setText(kCero);
    } else {
        TxtValor(20).setText(QStringLiteral("0"));
        TxtValor(21).setText(EntreParentesis(s, "(######,###,###,##0)"));
    }
}

void frmDetalleHidrocarburos::ConmutarCaja23()
{
    if (N(20) > 0)
        Habilitar(23);
    else
        Deshabilitar(23, true);
}

void frmDetalleHidrocarburos::CalcularRenta_Neta_Imponible()
{
    const double i = std::abs(N(20)) - std::abs(N(21)) - std::abs(N(22)) - std::abs(N(23));
    TxtValor(24).setText(i >= 0 ? Plano(i) : QStringLiteral("0"));
}

// The tax is whole currency units: the income times the rate (a percentage with two decimals),
// worked out exactly in hundredths and rounded to the nearest unit, a half upwards.
void frmDetalleHidrocarburos::CalcularImpuesto_a_la_Renta()
{
    const double tasa = std::abs(
        basic::Val(basic::Format(basic::Variant(TxtValor(25).Text()), QStringLiteral("###########0.00"))));
    const auto renta = static_cast<int64_t>(std::llround(std::abs(N(24))));
    const auto centesimas = static_cast<int64_t>(std::llround(tasa * 100));
    double impuesto = double((renta * centesimas + 5000) / 10000);
    if (N(26) > impuesto)
        impuesto = N(26);
    TxtValor(27).setText(Plano(impuesto));
}

void frmDetalleHidrocarburos::VerificaExcluyentes(
    int p, const QString& nombre_p, int q, const QString& nombre_q)
{
    if (std::abs(N(p)) == 0 || std::abs(N(q)) == 0)
        return;
    const int r = win::MsgBox(QStringLiteral("Las casillas ") + nombre_p + QStringLiteral(" y ") + nombre_q
            + QStringLiteral(" son excluyentes.") + QLatin1Char('\n')
            + QString::fromUtf8("¿Desea registrar información en la casilla ") + nombre_p
            + QStringLiteral("?."),
        win::vbYesNo | win::vbQuestion, Caption());
    if (r == win::vbYes) {
        TxtValor(q).setText(QString());
        TxtValor(p).SetFocus();
    } else {
        TxtValor(p).setText(QString());
        TxtValor(q).SetFocus();
    }
}

// Case 2 reads "T(22) is empty while box 21 is zero or T(21) is empty" as one condition on the
// earlier losses: without them the block needs a loss of its own (a non-empty, non-zero box
// 21); with them it may choose, so earlier losses alone reach case 2a.
void frmDetalleHidrocarburos::SistemaPerdida()
{
    const auto noCero = [this](int caja) {
        return basic::Val(
                   basic::Format(basic::Variant(TxtValor(caja).Text()), QStringLiteral("############0.#0")))
            != 0;
    };
    const auto& util = shared::goUtil;
    const QString v = mkeFecVigencia->Text();
    const QString fin = MasAnios(v, basic::Val(T(4)));
    const QString desde = QStringLiteral("01/01/") + shared::gsPeriodo;
    const QString hasta = QStringLiteral("31/12/") + shared::gsPeriodo;
    const bool antiguo = util.FechaEnRango(v, QStringLiteral("01/01/1950"), QStringLiteral("30/12/2003"));
    const bool terminaEnElAnio = util.FechaEnRango(fin, desde, hasta);

    bool ofrecer = false;
    if (!T(21).isEmpty() && noCero(21) && (!noCero(22) || T(22).isEmpty())) {
        if (util.FechaEnRango(v, QStringLiteral("31/12/2003"), QStringLiteral("01/01/2500")))
            ofrecer = true;
        else
            ofrecer = antiguo && terminaEnElAnio;
    } else if (!T(4).isEmpty() && !(T(22).isEmpty() && (!noCero(21) || T(21).isEmpty()))) {
        ofrecer = noCero(22) && antiguo && terminaEnElAnio;
    }
    OfrecerSistema(ofrecer);
}

void frmDetalleHidrocarburos::OfrecerSistema(bool ofrecer)
{
    fraSistema->setEnabled(ofrecer);
    for (int k = 0; k < 2; ++k) {
        if (!ofrecer)
            optSistema(k).setValue(false);
        optSistema(k).setEnabled(ofrecer);
    }
}

} // namespace annexes
