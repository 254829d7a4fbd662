// Validation sections: identification: reorganisation, ITAN, domicile and the Amazon regime, and
// the year test of a masked date. Each failing check puts its text into gsMensaje and asks
// DatoMal whether to stop.
#include "returnform/Frm917.h"

#include "platform/basic/Conversions.h"
#include "platform/basic/DateTime.h"
#include "platform/basic/Strings.h"
#include "returnform/Frm917Calculos.h"
#include "shared/SharedState.h"
#include "shared/core/Globals.h"

namespace returnform
{

using basic::Trim;

namespace
{

// Converts a UTF-8 literal to a QString, so the accented message texts below keep their
// characters.
QString u(const char* texto)
{
    return QString::fromUtf8(texto);
}

// True only when button i of the named option array exists and is selected; a missing index counts
// as not selected rather than failing.
bool Marcado(const Frm917& f, const char* arreglo, int i)
{
    const ui::OptionButton* o = f.opcion(QString::fromLatin1(arreglo)).find(i);
    return o && o->Value();
}

// True only when button i of the named array exists and is enabled; the checks below use it so
// that a question is asked only while the form offers it.
bool Habilitado(const Frm917& f, const char* arreglo, int i)
{
    const ui::OptionButton* o = f.opcion(QString::fromLatin1(arreglo)).find(i);
    return o && o->Enabled();
}

// A question counts as unanswered when neither button 0 nor button 1 of its array is selected.
bool SinRespuesta(const Frm917& f, const char* arreglo)
{
    return !Marcado(f, arreglo, 0) && !Marcado(f, arreglo, 1);
}

// The ITAN amount of a box: rounded to units by the thirteen-place pattern; empty is 0.
double MontoItan(const QString& texto)
{
    return calculos::Abs(calculos::Monto(texto, QStringLiteral("#############")));
}

} // namespace

// Returns true only for a fully typed date whose year is psAnno and whose month is 1 to 12.
bool Frm917::ValidaPer_Ann(const ui::MaskedEdit& MkePer, const QString& psAnno) const
{
    const QString t = MkePer.Text();
    // An underscore is an unfilled mask position, so a partly typed date is rejected before any
    // parsing.
    if (t.contains(QLatin1Char('_')))
        return false;
    // yyyymmdd, compared as text: the day is bounded only through the whole key.
    const QString clave = basic::Right(t, 4) + basic::Mid(t, 4, 2) + basic::Mid(t, 1, 2);
    // Catches a key that is not numeric or is all zeros.
    if (basic::Val(clave) <= 0)
        return false;
    // Example: "15/03/2023" with psAnno "2023" gives "20230315", which lies between "20230101" and
    // "20231231"; another year falls outside the range.
    if (clave < psAnno + QStringLiteral("0101") || clave > psAnno + QStringLiteral("1231"))
        return false;
    // The month is also checked as a number, independently of the text comparison above.
    const double mes = basic::Val(Trim(basic::Mid(t, 4, 2)));
    return mes >= 1 && mes <= 12;
}

// 5. Identification, reorganisation of companies and the ITAN (income not unaffected).
bool Frm917::ValidaReorganizacionItan(const QString& modo)
{
    // Stores the message where DatoMal reads it and returns DatoMal's answer; true means stop
    // validating, false means go on to the next check. Because it sits last in each && chain, it
    // runs only when that check has already failed.
    const auto mal = [&](const QString& m) {
        shared::gsMensaje = m;
        return DatoMal(modo);
    };
    const Frm917& f = *this;
    const QString pre = u("Identificación - Reorganización de Sociedades / ITAN : ");
    const QString& anno = shared::gsPeriodo;

    // The question is required only while its first button is enabled.
    if (SinRespuesta(f, "OptReorganizacion") && Habilitado(f, "OptReorganizacion", 0)
        && mal(pre + u("Indicar si ha participado en un proceso de reorganización de sociedades durante el "
                       "ejercicio ")
            + anno))
        return true;
    // Option 1 marked requires a type, a date and box 278 to be filled in, each checked in turn.
    if (Marcado(f, "OptReorganizacion", 1)) {
        if (Trim(cboTipoReorganizacion->Text()).isEmpty()
            && mal(pre + u("Debe seleccionar el tipo de Reorganización.")))
            return true;
        const QString fecha = mkeFechaReorganiza->Text();
        // The date is bad if the mask is incomplete, it is not a date, it lies outside 01/01 to
        // 31/12 of the period, or it is still the empty mask.
        const bool fechaMal = !ValidaPer_Ann(*mkeFechaReorganiza, anno) || !basic::IsDate(basic::Variant(fecha))
            || !shared::goUtil.FechaEnRango(fecha, QStringLiteral("01/01/") + anno, QStringLiteral("31/12/") + anno)
            || fecha == QLatin1String("__/__/____");
        if (fechaMal && mal(pre + u("Registre la fecha de reorganización correctamente.")))
            return true;
        const QString c278 = txtValor(278).Text();
        // A 278 of "0" counts the same as an empty box.
        if ((c278 == QLatin1String("0") || c278.isEmpty())
            && mal(pre + u("Registre las empresas participantes en la reorganización.")))
            return true;
    }
    if (SinRespuesta(f, "OptItan") && Habilitado(f, "OptItan", 0)
        && mal(pre + u("Indicar si presentado el Formulario Virtual - QAF 909 del Impuesto Temporal a los Activos "
                       "Netos - ITAN.")))
        return true;
    if (SinRespuesta(f, "OptItanAnexo") && Habilitado(f, "OptItanAnexo", 0)
        && mal(pre + u("Indicar si presentó Anexo aprobado por el Reg. del Impuesto Temporal a los Activos Netos "
                       "- ITAN ( D.S.N° 025-2005 EF).")))
        return true;

    // The checks on box 279 are skipped while OptMineria option 1 is selected.
    if (!Marcado(f, "OptMineria", 1)) {
        // With the annex answer at option 0, an empty box 279 is reported before its amount is
        // compared.
        if (Marcado(f, "OptItanAnexo", 0) && txtValor(279).Text().isEmpty()
            && mal(u("Créditos contra el Imp. a la Renta - Casilla 279 : Registre el Saldo de Itan NO aplicado "
                     "como Crédito.")))
            return true;
        // Box 279 against the ITAN paid (131) and what the tax leaves to apply it to (506).
        const double c279 = MontoItan(txtValor(279).Text());
        const double c131 = MontoItan(txtValor(131).Text());
        // The signed value of 506 is kept apart from its absolute value: the sign picks the case
        // below, and the absolute value is used in the comparisons.
        const double monto506 = calculos::Monto(txtValor(506).Text(), QStringLiteral("#############"));
        const double c506 = calculos::Abs(monto506);
        // Example: 131 = 1000, with 506 at -50 gives 1000 for box 279; with 506 at 1500 gives 0;
        // with 506 at 400 gives 1000 - 400 = 600.
        if (monto506 <= 0) {
            if (c279 != c131 && mal(u("El valor de la casilla 279 debe ser igual a la casilla 131.")))
                return true;
        } else if (c131 <= c506) {
            if (c279 != 0 && mal(u("El valor de la casilla 279 debe ser 0 .")))
                return true;
        } else {
            const double d = calculos::Abs(c506 - c131);
            if (c279 != d
                && mal(u("El valor de la casilla 279 debe ser igual a la casilla 506 - 131 : ")
                    + basic::Str(basic::Variant(d))))
                return true;
        }
    }
    // With the annex answer at option 1, at least one of the two ITAN payment checkboxes must be
    // checked.
    if (Marcado(f, "OptItanAnexo", 1) && chkItanPagos(0).Value() == ui::vbUnchecked
        && chkItanPagos(1).Value() == ui::vbUnchecked
        && mal(pre + u("Registre como son utilizados los pagos por concepto de Impuesto Temporal a los Activos "
                       "Netos - ITAN.")))
        return true;
    // Reaching here means no failing check asked to stop.
    return false;
}

// 6. Identification: domicile condition and the Amazon regime (income-tax scope only).
bool Frm917::ValidaDomicilioAmazonia(const QString& modo)
{
    // Outside the income-tax scope none of these questions apply, so nothing is checked.
    if (!AmbitoRenta())
        return false;
    const auto mal = [&](const QString& m) {
        shared::gsMensaje = m;
        return DatoMal(modo);
    };
    const Frm917& f = *this;
    if (SinRespuesta(f, "OptDomiciliado")
        && mal(u("Identificación- Datos generales : Indique la condición de domicilio.")))
        return true;

    // Every Amazon question lives on sub-tab 4, so none is checked while that tab is hidden.
    const bool v4 = SSTab2->TabVisible(4);
    if (!v4)
        return false;
    // The regime applies when option 1 is selected in either the law question or the location
    // question.
    const bool amz = Marcado(f, "OptLeyAmazonia", 1) || Marcado(f, "OptUbicAmazonia", 1);
    const QString pre = u("Identificación-Régimen de la Amazonía y Frontera : ");

    // A zone answer without an ubigeo is reported before the remaining answers are checked.
    if (amz && (Marcado(f, "OptZona", 0) || Marcado(f, "OptZona", 1)) && Trim(TxtUbigeo->Text()).isEmpty()
        && mal(pre + u("Registre el Ubigeo")))
        return true;
    if (frame(QStringLiteral("Frame21")).Enabled() && SinRespuesta(f, "OptUbicAmazonia")
        && mal(pre + u("Señale si esta ubicado en la amazonía")))
        return true;
    // Once location option 0 is marked, the law question must be answered too.
    if (SinRespuesta(f, "OptLeyAmazonia") && Marcado(f, "OptUbicAmazonia", 0)
        && mal(pre + u("Señale si esta ubicado en la amazonia")))
        return true;
    // Without the regime, the fiscal-domicile and registry questions are not asked.
    if (!amz)
        return false;
    if (SinRespuesta(f, "OptDomFiscal")
        && mal(pre + u("Indique si su domicilio fiscal se encuentra ubicado en la Amazonia y coincide con el lugar "
                       "donde tiene su administración y contabilidad.")))
        return true;
    // The zone is required only when both fiscal-domicile buttons are enabled and option 1 is
    // marked.
    if (Habilitado(f, "OptDomFiscal", 0) && Habilitado(f, "OptDomFiscal", 1) && Marcado(f, "OptDomFiscal", 1)
        && SinRespuesta(f, "OptZona")
        && mal(pre + u("Indique la zona a la que corresponde la ubicación de su domicilio.")))
        return true;
    // Option 0 of the fiscal domicile exempts the taxpayer from the registry fields below.
    if (Marcado(f, "OptDomFiscal", 0))
        return false;
    // Each empty registry field is its own line.
    const std::pair<const ui::TextBox*, const char*> registro[] = {
        { TxtOfReg, "Ingrese la oficina registral de registros publicos" },
        { TxtFicha, "Ingrese el tomo o ficha de registros publicos" },
        { TxtFolio, "Ingrese el folio de registros publicos" },
        { TxtAsiento, "Ingrese el asiento de registros publicos" },
        { TxtActFijAmazonia, "Ingrese el monto de activos fijos ubicados en la amazonía" },
    };
    // Fields are checked in table order, so the first blank one that DatoMal stops on is the one
    // reported.
    for (const auto& [caja, texto] : registro)
        if (Trim(caja->Text()).isEmpty() && mal(pre + u(texto)))
            return true;
    return false;
}

} // namespace returnform
