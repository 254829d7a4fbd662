// The mining annex window's calculations (result before tax, taxable income or loss, net
// taxable income, tax), the loss carry-forward rule, what a change of each box sets off, and
// the validation before a save.
#include "annexes/MinasCajas.h"
#include "annexes/frmDetalleMineras.h"

#include "platform/basic/Conversions.h"
#include "platform/basic/DateTime.h"
#include "platform/basic/Format.h"
#include "platform/basic/Strings.h"
#include "platform/ui/Frame.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/win/MsgBox.h"
#include "shared/core/Globals.h"
#include "shared/core/cUtilitario.h"

#include <cmath>
#include <cstdint>

namespace annexes
{

using basic::Variant;
using namespace minas;

namespace
{

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

QString Positivo(double v)
{
    // Whole units with thousands separators and no decimals. Every caller passes a value that is
    // not negative.
    return basic::Format(Variant(v), QStringLiteral("###,###,###,##0"));
}

QString Perdida(double v)
{
    // A loss is shown by its size in parentheses, so -150 appears as (150). The sums below
    // therefore take fabs of every box and fix each sign in the formula.
    return basic::Format(Variant(std::fabs(v)), QStringLiteral("(###,###,###,##0)"));
}

bool Vacia(const QString& t)
{
    return basic::Trim(t).isEmpty();
}

} // namespace

double frmDetalleMineras::Valor(int caja) const
{
    // Reads a box's text as an amount through ValorMonto. Callers that need the size without a
    // sign wrap it in fabs.
    return ValorMonto(txtvalor(caja).Text());
}

// Result before tax. For example, 8=1000, 9=400, 11=50, 13=200 and 14=600 give r =
// 1000-400+50-200-600 = -150, so box 15 shows 0 and box 16 shows (150).
void frmDetalleMineras::Calcular_Util_Perd()
{
    const auto a = [this](int c) { return std::fabs(Valor(c)); };
    const double r = a(8) - a(9) + a(10) + a(11) - a(12) - a(13) - a(14);
    // Both boxes are always rewritten, so a result that changes sign clears the other side instead
    // of leaving an old figure.
    txtvalor(15).setText(r >= 0 ? Positivo(r) : QStringLiteral("0"));
    txtvalor(16).setText(r >= 0 ? QStringLiteral("(0)") : Perdida(r));
}

// Taxable income or loss, split between 19 and 20 as the result is. For example, 15=500, 18=100
// and 27=50 give 350 in box 19 and (0) in box 20.
void frmDetalleMineras::CalcularTot_RtaImp_Perd()
{
    const auto a = [this](int c) { return std::fabs(Valor(c)); };
    const double t = a(15) - a(16) + a(17) - a(18) - a(27);
    txtvalor(19).setText(t >= 0 ? Positivo(t) : QStringLiteral("0"));
    txtvalor(20).setText(t >= 0 ? QStringLiteral("(0)") : Perdida(t));
}

// Net taxable income. For example, 19=1000, 21=300 and 22=100 give 600. With a loss, box 19 is 0,
// the net comes out negative and box 23 shows 0.
void frmDetalleMineras::CalcularRenta_Neta_Imponible()
{
    const auto a = [this](int c) { return std::fabs(Valor(c)); };
    const double n = a(19) - a(20) - a(21) - a(22);
    txtvalor(23).setText(n >= 0 ? Positivo(n) : QStringLiteral("0"));
}

// The tax is the net taxable income times the rate (read to hundredths of a percent),
// rounded to whole units with halves going up, computed exactly in whole numbers so that a
// half is never lost to binary fractions; the minimum tax replaces it when larger.
void frmDetalleMineras::CalcularImpuesto_a_la_Renta()
{
    double impuesto = 0;
    // With no rate, the tax starts at 0, so only the minimum tax from box 25 can fill box 26.
    if (!Vacia(txtvalor(24).Text())) {
        // The cast drops any fraction of the net income before the multiplication.
        const auto base = static_cast<int64_t>(std::fabs(Valor(23)));
        const auto centesimas = static_cast<int64_t>(
            std::llround(std::fabs(ValorMonto(txtvalor(24).Text(), QStringLiteral("###########0.00"))) * 100));
        // For example, base 10 at 5.00 gives 10*500 = 5000, plus 5000 makes 10000, divided by
        // 10000 is 1, so the half unit goes up. Base 1,000,001 at 29.50 gives (2,950,002,950 +
        // 5000) / 10000 = 295,000.
        impuesto = double((base * centesimas + 5000) / 10000);
    }
    const double minimo = Valor(25);
    if (minimo > impuesto)
        impuesto = minimo;
    txtvalor(26).setText(Positivo(impuesto));
}

void frmDetalleMineras::Habilitar(int caja, bool activa)
{
    // Disabling also empties the box, so a value entered under a rule that no longer holds is not
    // kept. The background follows the state: white, or the button colour.
    ui::TextBox& t = txtvalor(caja);
    if (!activa)
        t.setText(QString());
    t.setEnabled(activa);
    PintarFondo(t, activa ? QColor(Qt::white) : ColorBoton());
}

// Other concessions' losses are entered only while the result before tax is no loss.
void frmDetalleMineras::Regla27()
{
    // Box 27 is emptied and locked as soon as box 16 holds a loss or box 15 goes negative.
    Habilitar(27, Valor(16) == 0 && Valor(15) >= 0);
}

// The Amazon investment is entered only against a taxable income.
void frmDetalleMineras::Regla22()
{
    // Once box 19 is no longer positive, box 22 is emptied and locked.
    Habilitar(22, Valor(19) > 0);
}

void frmDetalleMineras::SistemaPerdida()
{
    // Decides whether the loss-system frame and its two options can be chosen. It reads this
    // year's loss (20), the previous loss (21), the validity date, the term in box 4 and
    // bSinConvenio.
    const auto decimal = [this](int c) {
        const QString t = txtvalor(c).Text();
        // Text that is not numeric counts as 0, so an empty or malformed box reads as no loss.
        return basic::IsNumeric(Variant(t)) ? basic::CDbl(Variant(t)) : 0.0;
    };
    const bool perdidaAnio = !Vacia(txtvalor(20).Text()) && decimal(20) != 0;
    const bool sinPrevia = Vacia(txtvalor(21).Text()) || decimal(21) == 0;
    const bool previa = decimal(21) != 0;
    const QString vigencia = mkeFecVigencia->Text();
    const shared::cUtilitario& util = shared::goUtil;
    // The ranges split at the end of 2003: validity from 31/12/2003 on is recent, and from 1950 to
    // 30/12/2003 it is old. A date in neither range leaves both false and terminaAnio false.
    const bool reciente = util.FechaEnRango(vigencia, QStringLiteral("31/12/2003"), QStringLiteral("01/01/2500"));
    const bool antiguo = util.FechaEnRango(vigencia, QStringLiteral("01/01/1950"), QStringLiteral("30/12/2003"));
    bool terminaAnio = false;
    if (reciente || antiguo) {
        // For example, validity 15/06/2000 with a term of 10 gives 15/06/2010, which matches only
        // for period 2010.
        const int anios = int(basic::Val(txtvalor(4).Text()));
        const QDateTime fin = basic::DateAdd(QStringLiteral("yyyy"), anios, basic::CDate(Variant(vigencia)));
        terminaAnio = basic::Year(fin) == int(basic::Val(shared::gsPeriodo));
    }

    bool abierto = false;
    // Without an agreement, only a loss this year with no previous loss opens it. With an
    // agreement, that case also needs a recent date, or an old one ending this year. Otherwise, a
    // term, a previous loss and an old date ending this year are all needed.
    if (bSinConvenio)
        abierto = perdidaAnio && sinPrevia;
    else if (perdidaAnio && sinPrevia)
        abierto = reciente || (antiguo && terminaAnio);
    else
        abierto = !Vacia(txtvalor(4).Text()) && previa && antiguo && terminaAnio;

    Frasistema->setEnabled(abierto);
    for (int i = 0; i < 2; ++i) {
        // Closing also unselects both options, so a choice made while the frame was open is not
        // kept.
        if (!abierto)
            optSistema(i).setValue(false);
        optSistema(i).setEnabled(abierto);
    }
}

// What a change of each box sets off; the computed boxes change in turn, so one change
// runs down the chain.
void frmDetalleMineras::CambioCaja(int caja)
{
    switch (caja) {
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
    case 12:
        // Boxes 11 and 12 exclude each other. The prompt is skipped while m_limpiando is set, and
        // the result is recomputed once the user's answer has emptied one of them.
        if (!m_limpiando) {
            const QString positivo = QStringLiteral("REI del ejercicio positivo");
            const QString negativo = QStringLiteral("REI del ejercicio negativo");
            if (caja == 11)
                CasillasExcluyentes(11, positivo, 12, negativo);
            else
                CasillasExcluyentes(12, negativo, 11, positivo);
        }
        Calcular_Util_Perd();
        break;
    case 15:
    case 16:
    case 17:
    case 18:
    case 27:
        CalcularTot_RtaImp_Perd();
        Regla27();
        break;
    case 19:
        // Regla22 runs before the net income, so a box 22 that it empties is no longer subtracted.
        Regla22();
        CalcularRenta_Neta_Imponible();
        break;
    case 20:
        // Boxes 19 and 20 are written together, so a change in the loss box rechecks box 22 and
        // the loss system too.
        Regla22();
        SistemaPerdida();
        CalcularRenta_Neta_Imponible();
        break;
    case 21:
        SistemaPerdida();
        CalcularRenta_Neta_Imponible();
        break;
    case 22:
        CalcularRenta_Neta_Imponible();
        break;
    case 23:
    case 24:
    case 25:
        CalcularImpuesto_a_la_Renta();
        break;
    default:
        break;
    }
    // A change in any box marks the window as changed, even in boxes with no calculation.
    m_cambio = true;
}

void frmDetalleMineras::CasillasExcluyentes(int p, const QString& etiquetaP, int q, const QString& etiquetaQ)
{
    // When both boxes hold a nonzero value, the user keeps one: Yes keeps p and empties q, and No
    // empties p and keeps q. Focus goes to the box that is kept.
    if (std::fabs(Valor(p)) == 0 || std::fabs(Valor(q)) == 0)
        return;
    const QString pregunta = QStringLiteral("Las casillas ") + etiquetaP + QStringLiteral(" y ") + etiquetaQ
        + QStringLiteral(" son excluyentes.") + QChar(10) + u("¿Desea registrar información en la casilla ")
        + etiquetaP + QStringLiteral("?.");
    if (win::MsgBox(pregunta, win::vbYesNo | win::vbQuestion, Caption()) == win::vbYes) {
        txtvalor(q).setText(QString());
        txtvalor(p).SetFocus();
    } else {
        txtvalor(p).setText(QString());
        txtvalor(q).SetFocus();
    }
}

bool frmDetalleMineras::Falla(const QString& mensaje, QWidget* foco)
{
    // Moves the focus only to an enabled widget, and nullptr moves it nowhere. Returning false
    // lets each check end with return Falla(...).
    win::MsgBox(mensaje, win::vbCritical, Caption());
    if (foco && foco->isEnabled())
        foco->setFocus(Qt::OtherFocusReason);
    return false;
}

bool frmDetalleMineras::ValidarConcesion()
{
    const auto texto = [this](int c) { return basic::Trim(txtvalor(c).Text()); };
    // The checks run in order and stop at the first failure.
    if (texto(0).isEmpty() || texto(1).isEmpty())
        return Falla(u("Debe registrar el código y nombre de la concesión"), &txtvalor(0));

    // Contract dates and the term are checked only for an agreement (bSinConvenio false) with a
    // nonzero annex number.
    if (!bSinConvenio && basic::Val(basic::Trim(sNumAnexo)) != 0) {
        const QString tope = QStringLiteral("31/12/") + shared::gsPeriodo;
        const QString desde = QStringLiteral("01/01/1950");
        const auto completa = [](const QString& f) { return !f.contains(QLatin1Char('_')); };
        // The fully empty mask is neither complete nor partial, so the date checks just below let
        // it through.
        const auto parcial = [](const QString& f) { return f.contains(QLatin1Char('_')) && f != kFechaVacia; };
        const auto valida = [](const QString& f) { return basic::IsDate(Variant(f)); };
        const QString firma = mkeFecFirma->Text();
        const QString vigencia = mkeFecVigencia->Text();
        const shared::cUtilitario& util = shared::goUtil;
        if (completa(firma) && (!valida(firma) || !util.FechaEnRango(firma, desde, tope)))
            return Falla(u("La Fecha de firma del contrato no es Válida"), nullptr);
        if (parcial(firma))
            return Falla(u("La Fecha de firma del contrato no es válida "), nullptr);
        if (completa(vigencia) && !valida(vigencia))
            return Falla(u("La Fecha de vigencia del contrato no es Válida"), nullptr);
        if (completa(vigencia) && !util.FechaEnRango(vigencia, desde, tope))
            return Falla(u("La Fecha de vigencia No es Válida "), nullptr);
        if (parcial(vigencia))
            return Falla(u("La Fecha de vigencia del contrato no es válida "), nullptr);
        // Year, month and day compared as text: the placeholder sorts after the digits.
        const auto llave = [](const QString& f) { return f.mid(6, 4) + f.mid(3, 2) + f.mid(0, 2); };
        if (llave(vigencia) < llave(firma))
            return Falla(u("La fecha de vigencia debe ser mayor a la de firma."), nullptr);
        const double plazo = basic::Val(texto(4));
        // An entered term must read between 1 and 99. Text that Val reads as 0 fails too.
        if (!texto(4).isEmpty() && (plazo == 0 || plazo > 99))
            return Falla(u("El Plazo de Duración del Convenio (Años) debe ser entre 1 y 99."), &txtvalor(4));
    }

    bool resultados = false;
    // At least one input box of the income statement must be filled; the computed boxes do not
    // count.
    for (int c : { 8, 9, 10, 11, 12, 13, 14, 17, 18, 21, 22, 27 })
        resultados = resultados || !texto(c).isEmpty();
    if (!resultados)
        return Falla(u("Debe registrar Información en el Estado de Ganancias y Pérdidas."), nullptr);
    const double renta = Valor(19);
    const double amazonia = std::fabs(Valor(22));
    // For example, taxable income of 1,000 allows at most 200 of Amazon investment, so 201 fails.
    if (renta > 0 && amazonia > 0 && 0.2 * renta < amazonia)
        return Falla(u("El valor de Inversión en la Amazonía no debe ser  mayor al 20% del Total de la Renta "
                       "Imponible."),
            nullptr);
    if (texto(24).isEmpty())
        return Falla(u("Debe registrar la tasa del impuesto a la renta aplicada."), &txtvalor(24));
    if (basic::Val(texto(24)) > 100)
        return Falla(u("La tasa del Tasa del Impto a la Renta aplicada no puede ser mayor a 100"), &txtvalor(24));
    if (texto(5).isEmpty() || texto(6).isEmpty() || texto(7).isEmpty())
        return Falla(u("Debe registrar Activo, pasivo y patrimonio."), &txtvalor(5));
    // The read amounts must match exactly: assets equal liabilities plus equity.
    if (Valor(6) + Valor(7) != Valor(5))
        return Falla(u("El Activo debe ser igual al pasivo más patrimonio."), &txtvalor(5));

    const double perdida = Valor(20);
    // Only a negative loss box goes on to the checks on box 27.
    if (perdida >= 0)
        return true;
    const double otras = std::fabs(Valor(27));
    // With a loss, any nonzero box 27 fails. When it is larger than the loss, the message gives
    // the excess: 27=500 against a loss of 300 shows 200. Otherwise the message asks for zero.
    if (otras > std::fabs(perdida))
        return Falla(u("La pérdida de otras Concesiones Estabilizadas UEA no puede ser mayor S/. ")
                + basic::CStr(Variant(otras - std::fabs(perdida))),
            &txtvalor(27));
    if (Valor(27) != 0)
        return Falla(u("Debe considerar las pérdidas de otras Concesiones Estabilizadas UEA como cero S/. 0.00"),
            &txtvalor(27));
    return true;
}

} // namespace annexes
