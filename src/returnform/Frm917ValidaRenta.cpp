// Validation section 9: income tax, debt and payment, and ITF checks, with the complementary
// information checks (Frm917ValidaRentaComplementaria.cpp) interleaved in their order.
#include "returnform/Frm917.h"

#include "platform/basic/Strings.h"
#include "returnform/Frm917Calculos.h"
#include "shared/SharedState.h"
#include "shared/core/Globals.h"

namespace returnform
{

namespace
{

// A box holding "0" is not blank; one holding only blanks is.
bool EnBlanco(const ui::TextBox& caja)
{
    return basic::Trim(caja.Text()).isEmpty();
}

} // namespace

// 9. The stretch ends the validation; its order is behaviour: a strict run stops at the first
// failure.
bool Frm917::ValidaRentaDeudaITF(const QString& modo)
{
    return ValidaRentaPago(modo) || ValidaComplementariaGeneral(modo) || ValidaComplementariaAnexos(modo)
        || ValidaComplementariaSocios(modo) || ValidaITFLimites(modo);
}

// Income tax of the year, payment method and the amounts to pay.
bool Frm917::ValidaRentaPago(const QString& modo)
{
    const auto mal = [&modo, this](bool falla, const char* mensaje) {
        if (!falla)
            return false;
        shared::gsMensaje = QString::fromUtf8(mensaje);
        return DatoMal(modo);
    };
    const bool inafecto = OpcionMarcada("OptInafectacion", 1);
    const bool minero = OpcionMarcada("OptMineria", 1) || OpcionMarcada("OptHidrocarburos", 1);
    const QString forma = FormaDePagoQAF1->formapago();

    if (mal(AmbitoRenta() && !minero && EnBlanco(txtValor(113)) && !txtValor(113).Locked(),
            "Impuesto a la Renta : Debe ingresar valor en la casilla 113"))
        return true;
    if (mal(!inafecto && forma != QLatin1String("C") && forma != QLatin1String("E"),
            "Determinación de la Deuda : Indique la forma de pago."))
        return true;
    if (mal(AmbitoRenta() && !inafecto && EnBlanco(txtValor(180)),
            "Determinación de la Deuda : Ingrese el importe a pagar (casilla 180)"))
        return true;
    if (mal(AmbitoITF() && txtValor(181).Enabled() && EnBlanco(txtValor(181)),
            "Determinación de la Deuda : Ingrese el importe a pagar (casilla 181)"))
        return true;
    return false;
}

// The ITF payments (155, 156) when the ITF is to be regularised, then neither amount to pay
// may exceed its debt.
bool Frm917::ValidaITFLimites(const QString& modo)
{
    const auto mal = [&modo, this](bool falla, const char* mensaje) {
        if (!falla)
            return false;
        shared::gsMensaje = QString::fromUtf8(mensaje);
        return DatoMal(modo);
    };
    using calculos::Abs;

    // One chain: the first blank box decides, and the amounts are compared only when both
    // hold text.
    if (AmbitoITF() && OptITF(1).Value()) {
        if (EnBlanco(txtValor(155))) {
            if (mal(true, "ITF: Debe ingresar Monto total de pagos realizados en el ejercicio gravable (Cas 155)."))
                return true;
        } else if (EnBlanco(txtValor(156))) {
            if (mal(true,
                    "ITF: Debe Ingresar Monto de pagos realiz. en el ejercicio gravable - utilizando dinero "
                    "en efectivo o Medios de Pago (Cas 156)."))
                return true;
        } else if (mal(Abs(MontoCasilla(156)) > Abs(MontoCasilla(155)),
                       "ITF: El monto ingresado en la casilla 156 no puede ser mayor que la casilla 155.")) {
            return true;
        }
    }
    if (mal(AmbitoRenta() && MontoCasilla(180) > MontoCasilla(146),
            "Determinación de la deuda: El  importe a pagar (casilla 180) , no puede ser mayor al saldo de "
            "la deuda tributaria (casilla 146)."))
        return true;
    if (mal(AmbitoITF() && MontoCasilla(181) > MontoCasilla(165),
            "Determinación de la deuda: El  importe a pagar (casilla 181) , no puede ser mayor al saldo de "
            "la deuda tributaria (casilla 165)."))
        return true;
    return false;
}

} // namespace returnform
