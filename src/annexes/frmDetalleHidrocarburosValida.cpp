// Whether the hydrocarbon block shown may be saved: identification, dates and term, the
// profit-and-loss statement, the Amazon investment limit, the rate, the balance sheet and the
// loss of other contracts, in this order; the first failure is shown and stops the check.
#include "annexes/frmDetalleHidrocarburos.h"

#include "platform/basic/Conversions.h"
#include "platform/basic/DateTime.h"
#include "platform/basic/Format.h"
#include "platform/basic/Strings.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/TextBox.h"
#include "shared/core/Globals.h"

#include <cmath>

namespace annexes
{

namespace
{

const QString kFechaVacia = QStringLiteral("__/__/____");

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// Year, month, day: the empty mask's "_" sort after every digit.
QString Orden(const QString& fecha)
{
    return basic::Mid(fecha, 7, 4) + basic::Mid(fecha, 4, 2) + basic::Mid(fecha, 1, 2);
}

struct MensajesFecha {
    const char* noEsFecha;
    const char* fueraDeRango;
    const char* incompleta;
};

// The failure of a date box ("" when it passes): a complete date must be one and lie between
// 1950 and the end of the tax year; the empty mask passes, a partly typed date does not.
QString FallaFecha(const QString& fecha, const MensajesFecha& m)
{
    if (fecha.contains(QLatin1Char('_')))
        return fecha == kFechaVacia ? QString() : u(m.incompleta);
    if (!basic::IsDate(basic::Variant(fecha)))
        return u(m.noEsFecha);
    if (!shared::goUtil.FechaEnRango(
            fecha, QStringLiteral("01/01/1950"), QStringLiteral("31/12/") + shared::gsPeriodo))
        return u(m.fueraDeRango);
    return QString();
}

} // namespace

bool frmDetalleHidrocarburos::ValidaDatos()
{
    // A(b): the box read with twelve digit placeholders (zero and empty read 0).
    const auto A = [this](int caja) {
        return basic::Val(basic::Format(basic::Variant(T(caja)), QStringLiteral("############")));
    };
    if (T(0).isEmpty() || T(1).isEmpty())
        return Falla(
            u("Debe registrar el N°de Lote en Exploración y/o Explotación o Actividad y la Descripción "
              "del Lote en Exploración y/o Explotación o Actividad."),
            &TxtValor(0));
    const QString firma = mkeFecFirma->Text();
    const QString vigencia = mkeFecVigencia->Text();
    QString mensaje = FallaFecha(firma,
        { "La Fecha de firma del contrato no es Válida", "La Fecha de firma del contrato no es válida ",
            "La Fecha de firma del contrato no es válida " });
    if (mensaje.isEmpty())
        mensaje = FallaFecha(vigencia,
            { "La Fecha de vigencia del contrato no es Válida", "La Fecha de vigencia No es Válida ",
                "La Fecha de vigencia del contrato no es válida " });
    if (!mensaje.isEmpty())
        return Falla(mensaje, nullptr);
    if (Orden(vigencia) < Orden(firma))
        return Falla(u("La fecha de vigencia debe ser mayor a la de firma."), nullptr);
    if (!T(4).isEmpty() && (basic::Val(T(4)) == 0 || basic::Val(T(4)) > 99))
        return Falla(u("El Plazo de Duración del Convenio (Años) debe ser entre 1 y 99."), &TxtValor(4));
    bool resultados = false;
    for (int caja : { 8, 9, 10, 11, 12, 13, 14, 17, 18, 19, 22, 23 })
        resultados = resultados || !T(caja).isEmpty();
    if (!resultados)
        return Falla(u("Debe registrar Información en el Estado de Ganancias y Pérdidas."), nullptr);
    if (N(20) > 0 && std::abs(N(23)) > 0 && N(20) * 0.2 < std::abs(N(23)))
        return Falla(u("El valor de Inversión en la Amazonía no debe ser  mayor al 20% del Total de la Renta "
                       "Imponible."),
            nullptr);
    if (T(25).isEmpty())
        return Falla(u("Debe registrar la tasa del impuesto a la renta aplicada."), &TxtValor(25));
    if (basic::Val(T(25)) > 100)
        return Falla(
            u("La tasa del Tasa del Impto a la Renta aplicada no puede ser mayor a 100"), &TxtValor(25));
    if (T(27).isEmpty())
        return Falla(u("Debe registrar datos en el balance."), &TxtValor(27));
    if (T(5).isEmpty() || T(6).isEmpty() || T(7).isEmpty())
        return Falla(u("Debe registrar Activo, pasivo y patrimonio."), &TxtValor(5));
    if (A(6) + A(7) != A(5))
        return Falla(u("El Activo debe ser igual al pasivo más patrimonio."), &TxtValor(5));
    if (A(21) >= 0)
        return true;
    const double x = std::abs(A(17)) - std::abs(A(21));
    if (x > 0)
        return Falla(u("La Pérdida de otros contratos o activid. Relacionada no puede ser mayor S/. ")
                + basic::CStr(basic::Variant(x)),
            &TxtValor(17));
    if (std::abs(A(17)) != 0)
        return Falla(
            u("Debe considerar las pérdidas de otros contratos o activid. Relacionadas como cero S/. 0.00"),
            &TxtValor(17));
    return true;
}

} // namespace annexes
