// The identification-tab check run when the user leaves the identification tab: the first
// unanswered or incomplete answer brings the tab back with a message box.
#include "returnform/Frm917.h"

#include "platform/basic/Conversions.h"
#include "platform/basic/DateTime.h"
#include "platform/basic/Strings.h"
#include "platform/ui/Screen.h"
#include "platform/win/MsgBox.h"
#include "shared/core/Globals.h"

namespace returnform
{

namespace
{

// Blank means empty after trimming, so a box holding only spaces is blank.
bool EnBlanco(const QString& t)
{
    return basic::Trim(t).isEmpty();
}

} // namespace

// Returns true when every applicable answer on the identification tab is complete. On the first
// failure it returns false, after bringing the relevant tab back, showing the message and focusing
// the field.
bool Frm917::ValidaContForm1()
{
    // Indexes the option array directly, unlike the find-based helpers used by the other
    // validation sections.
    const auto op = [this](const char* arreglo, int i) { return opcion(QLatin1String(arreglo))(i).Value(); };
    const auto sinRespuesta = [&](const char* arreglo, int a, int b) { return !op(arreglo, a) && !op(arreglo, b); };
    // An answer is demanded only while the chosen button is enabled, so a question the form has
    // locked is skipped.
    const auto habilitada = [this](const char* arreglo, int i) {
        return opcion(QLatin1String(arreglo))(i).Enabled();
    };
    // Brings the identification tab and the question's sub-tab back (the general data are
    // sub-tab 0, so that a question asked there is in sight whichever sub-tab the user left
    // from), shows the message and moves the focus.
    const auto falla = [this](const QString& mensaje, int subPestana, QWidget* foco) {
        SSTab1->setTab(0);
        SSTab2->setTab(subPestana);
        // Shown as a critical message with only an OK button, titled with the form's caption.
        win::MsgBox(mensaje, win::vbCritical | win::vbOKOnly, Caption());
        if (foco)
            foco->setFocus(Qt::OtherFocusReason);
        // Restores the default pointer in case a busy pointer was set earlier.
        ui::setMousePointer(ui::vbDefault);
        // Every failure path returns false, so each caller can return falla(...) directly.
        return false;
    };
    // Passes the widget as the focus target only when it is enabled itself; otherwise falla
    // receives null and moves no focus.
    const auto siHabilitado = [](QWidget* w) -> QWidget* { return ui::OwnEnabled(w) ? w : nullptr; };
    const auto caja = [this](int16_t n) -> ui::TextBox& { return txtValor(n); };
    // Two emptiness tests: cajaEnBlanco trims first, while cajaVacia accepts a box holding only
    // spaces as filled.
    const auto cajaEnBlanco = [&](int16_t n) { return EnBlanco(caja(n).Text()); };
    const auto cajaVacia = [&](int16_t n) { return caja(n).Text().isEmpty(); };
    // Questions with no field of their own put the focus on the cancel button.
    QWidget* salir = CmdCancelar;

    // Only when registering a new return: the first eleven characters of the taxpayer combo must
    // not be blank.
    if (iAccion == 0 && EnBlanco(basic::Left(CmbRuc->Text(), 11)))
        return falla(QStringLiteral("Debe seleccionar un Contribuyente."), 0, CmbRuc);
    // A rectification outside the ITF locks the question: it is not asked then.
    if (sinRespuesta("OptITF", 0, 1) && (habilitada("OptITF", 0) || habilitada("OptITF", 1)))
        return falla(QStringLiteral("Debe contestar si ha efectuado el pago de mas del 15% de sus obligaciones sin "
                                    "utilizar dinero en efectivo o Medios de Pago."),
            0, nullptr);
    // An empty phone is accepted; one to five characters is rejected as too short; six or more
    // passes.
    const auto largoTelefono = TxtTelefono->Text().size();
    if (largoTelefono >= 1 && largoTelefono <= 5)
        return falla(QString::fromUtf8("Ingrese su número de teléfono o un número de referencia."), 0, TxtTelefono);
    // Income-tax questions apply when option 0 of OptRectifica is selected, or option 1 with
    // ChkRenta in any state other than unchecked.
    const bool renta = OptRectifica(0).Value() || (OptRectifica(1).Value() && ChkRenta->Value() != ui::vbUnchecked);
    if (renta && !OptPlan(1).Value() && !OptPlan(2).Value())
        return falla(QStringLiteral("Seleccione el Plan Contable utilizado."), 0, salir);
    // A new return for a taxpayer whose sPuedeRegistrar is "N" already exists, so the user is sent
    // back to the taxpayer combo.
    if (sPuedeRegistrar == QLatin1String("N") && iAccion == 0)
        return falla(QString::fromUtf8("La declaración que desea registrar ya existe, elija la opción modificar "
                                       "declaración o elija otro contribuyente."),
            0, CmbRuc);
    if (sinRespuesta("OptRectifica", 0, 1))
        return falla(QString::fromUtf8("Indique si la presente declaración rectifica o sustituye a otra."), 0, salir);
    if (renta && sinRespuesta("OptActEco", 0, 1))
        return falla(QStringLiteral("Indique si ha obtenido ingresos al 31 de diciembre del ") + shared::gsPeriodo
                + QString::fromUtf8(" iguales o superiores a S/. 1'155,000 (300 UIT) y se encuentra obligado a "
                                    "declarar el Balance de Comprobación según la Resolución de Varendia que "
                                    "aprueba el presente formulario."),
            0, salir);
    // Every check after this one concerns income tax only.
    if (!renta)
        return true;

    if (sinRespuesta("OptDomiciliado", 0, 1))
        return falla(QString::fromUtf8("Indique la condición de domicilio."), 0, salir);
    // From here the questions sit on sub-tab 2.
    if (sinRespuesta("OptTipoCont", 0, 1) && habilitada("OptTipoCont", 1))
        return falla(QString::fromUtf8("Indique si está exonerado totalmente del Impuesto a la Renta por alguna "
                                       "norma legal."),
            2, salir);
    if (op("OptTipoCont", 1) && EnBlanco(cboBaseLegalExonera->Text()))
        return falla(QStringLiteral("Seleccione la base legal."), 2, cboBaseLegalExonera);
    // The "other" legal-basis box must be filled in only while it is enabled; box 222 below
    // follows the same rule.
    if (op("OptTipoCont", 1) && cajaEnBlanco(216) && caja(216).Enabled())
        return falla(QStringLiteral("Especifique Otros tipos de base legal."), 2, &caja(216));
    if (sinRespuesta("OptInafectacion", 0, 1) && habilitada("OptInafectacion", 1))
        return falla(QString::fromUtf8("Está Inafecto al Impuesto a la Renta por alguna norma legal."), 2, salir);
    if (op("OptInafectacion", 1) && EnBlanco(cboBaseLegalInafecta->Text()))
        return falla(QStringLiteral("Seleccione la base legal."), 2, cboBaseLegalInafecta);
    if (op("OptInafectacion", 1) && cajaEnBlanco(222) && caja(222).Enabled())
        return falla(QStringLiteral("Especifique Otros tipos de base legal."), 2, &caja(222));
    if (sinRespuesta("OptDonaciones", 0, 1) && habilitada("OptDonaciones", 0))
        return falla(QString::fromUtf8("Debe seleccionar si está deduciendo gastos por concepto de donaciones según "
                                       "lo dispuesto en el literal x) del artículo 37° del TUO del Impuesto a la "
                                       "Renta."),
            2, salir);
    if (op("OptDonaciones", 1) && cajaEnBlanco(227) && caja(227).Enabled())
        return falla(QString::fromUtf8("Registre información de detalle de Donaciones."), 2, &caja(227));
    if (sinRespuesta("OptConvEstab", 0, 1) && habilitada("OptConvEstab", 0))
        return falla(QStringLiteral("Indique si tiene o no convenio de estabilidad."), 2, salir);
    // Example: an order number "1234567" (seven characters) fails, as does one of eleven; eight to
    // ten characters pass.
    const auto largoOrden = caja(224).Text().size();
    if (op("OptConvEstab", 1) && (cajaEnBlanco(224) || largoOrden < 8 || largoOrden > 10))
        return falla(QString::fromUtf8("Registre correctamente el número de orden del formulario con el que "
                                       "comunicó el Convenio de Estabilidad."),
            2, &caja(224));
    if (sinRespuesta("OptContMonExt", 0, 1) && habilitada("OptContMonExt", 0))
        return falla(QString::fromUtf8("Indique si está autorizado a llevar Contabilidad en Moneda Extranjera."), 2,
            salir);
    // This question's buttons are indexed 1 and 2, not 0 and 1.
    if (sinRespuesta("OptDecPagMonExt", 1, 2) && habilitada("OptDecPagMonExt", 2))
        return falla(QString::fromUtf8("Indique si está autorizado a presentar sus Declaraciones de Tributos en "
                                       "Moneda Extranjera."),
            2, salir);
    if (sinRespuesta("OptBeneficiosTrib", 0, 1) && habilitada("OptBeneficiosTrib", 0))
        return falla(QStringLiteral("Indique si esta acogido o no a Beneficios Tributarios"), 2, salir);
    const QString rubro = cboBeneficiosTrib->Text();
    if (op("OptBeneficiosTrib", 1) && rubro.isEmpty())
        return falla(QStringLiteral("Selecciones el rubro del beneficio."), 2, cboBeneficiosTrib);
    // The "other" box 201 is demanded only when the last ten characters of the chosen item,
    // trimmed, are "9".
    if (op("OptBeneficiosTrib", 1) && !rubro.isEmpty() && basic::Trim(basic::Right(rubro, 10)) == QLatin1String("9")
        && cajaEnBlanco(201) && caja(201).Enabled())
        return falla(QStringLiteral("Especifique Otros rubros del beneficio."), 2, &caja(201));

    // Mining and hydrocarbons: only while their sub-tab is shown.
    if (SSTab2->TabVisible(3)) {
        // Either the hydrocarbons question or the mining question, when answered, is enough to
        // pass this check.
        if (sinRespuesta("OptHidrocarburos", 0, 1) && sinRespuesta("OptMineria", 0, 1))
            return falla(QStringLiteral("Indique si tiene concesiones mineras o hidrocarburos."), 3, salir);
        // Uses untrimmed emptiness, so a box of spaces satisfies 275 to 277 and 228.
        if (op("OptHidrocarburos", 1) && (cajaVacia(275) || cajaVacia(276) || cajaVacia(277)))
            return falla(QString::fromUtf8("Registre información en las casillas 275, 276 y 277."), 3, &caja(275));
        if (op("OptMineria", 1) && cajaVacia(228))
            return falla(QString::fromUtf8("Registre información en la casillas 228."), 3, &caja(228));
    }

    // Reorganisation and ITAN: not asked of a taxpayer outside the tax.
    if (!op("OptInafectacion", 1)) {
        // These checks mirror the reorganisation and ITAN checks of ValidaReorganizacionItan, but
        // they stop at once and focus sub-tab 5 instead of consulting DatoMal.
        if (sinRespuesta("OptReorganizacion", 0, 1) && habilitada("OptReorganizacion", 0))
            return falla(QString::fromUtf8("Indicar si ha participado en un proceso de reorganización de sociedades "
                                           "durante el ejercicio ")
                    + shared::gsPeriodo + QStringLiteral("."),
                5, salir);
        // Unlike the other reorganisation check, the type is not trimmed, so a type of only spaces
        // passes here.
        if (op("OptReorganizacion", 1) && cboTipoReorganizacion->Text().isEmpty())
            return falla(QString::fromUtf8("Debe seleccionar el tipo de Reorganización"), 5,
                siHabilitado(cboTipoReorganizacion));
        const QString fecha = mkeFechaReorganiza->Text();
        // The date is read and tested even when reorganisation is not marked; it matters only when
        // option 1 is.
        const bool fechaBien = ValidaPer_Ann(*mkeFechaReorganiza, shared::gsPeriodo);
        if (op("OptReorganizacion", 1)
            && (fecha == QLatin1String("__/__/____") || !basic::IsDate(basic::Variant(fecha)) || !fechaBien))
            return falla(QString::fromUtf8("Registre la fecha de reorganización correctamente."), 5,
                siHabilitado(mkeFechaReorganiza));
        if (op("OptReorganizacion", 1) && cajaVacia(278))
            return falla(QString::fromUtf8("Registre las empresas participantes en la reorganización."), 5,
                siHabilitado(&caja(278)));
        if (sinRespuesta("OptItan", 0, 1) && habilitada("OptItan", 0))
            return falla(QStringLiteral("Indicar si presentado el Formulario Virtual - QAF 909 del Impuesto Temporal "
                                        "a los Activos Netos - ITAN."),
                5, salir);
        if (sinRespuesta("OptItanAnexo", 0, 1) && habilitada("OptItanAnexo", 0))
            return falla(QString::fromUtf8("Indicar si presentó Anexo aprobado por el Reg. del Impuesto Temporal a los "
                                           "Activos Netos - ITAN ( D.S.N° 025-2005 EF)."),
                5, salir);
        // Passes when at least one of the two payment checkboxes is checked.
        if (op("OptItanAnexo", 1) && chkItanPagos(0).Value() != ui::vbChecked
            && chkItanPagos(1).Value() != ui::vbChecked)
            return falla(QStringLiteral("Registre como son utilizados los pagos por concepto de Impuesto Temporal a "
                                        "los Activos Netos - ITAN."),
                5, salir);
    }

    // Amazon regime: only while its sub-tab is shown.
    if (!SSTab2->TabVisible(4))
        return true;
    if (frame(QStringLiteral("Frame19")).Enabled() && sinRespuesta("OptLeyAmazonia", 0, 1))
        return falla(QString::fromUtf8("Señale si tiene acogimiento a la ley de amazonía."), 4, salir);
    if (frame(QStringLiteral("Frame21")).Enabled() && sinRespuesta("OptUbicAmazonia", 0, 1))
        return falla(QString::fromUtf8("Señale si esta ubicado en la amazonía."), 4, salir);
    // Nothing more is needed when both questions sit at option 0, or when neither has option 1
    // selected.
    if ((op("OptLeyAmazonia", 0) && op("OptUbicAmazonia", 0)) || (!op("OptLeyAmazonia", 1) && !op("OptUbicAmazonia", 1)))
        return true;

    // Option 1 of the fiscal domicile requires a zone, then each registry field in turn.
    if (op("OptDomFiscal", 1)) {
        if (sinRespuesta("OptZona", 0, 1))
            return falla(QString::fromUtf8("Señale la zona a la que corresponde su domicilio."), 4, salir);
        // The registry fields in their order, each with its message.
        const struct {
            ui::TextBox* texto;
            QWidget* foco;
            QString mensaje;
        } campos[] = {
            { TxtUbigeo, CmdZona1, QString::fromUtf8("Señale el ubigeo al que corresponde su zona.") },
            { TxtOfReg, TxtOfReg, QStringLiteral("Ingrese la oficina registral.") },
            { TxtFicha, TxtFicha, QStringLiteral("Ingrese el tomo o ficha.") },
            { TxtFolio, TxtFolio, QStringLiteral("Ingrese el folio.") },
            { TxtAsiento, TxtAsiento, QStringLiteral("Ingrese el asiento.") },
            { TxtActFijAmazonia, TxtActFijAmazonia,
                QStringLiteral("Monto de activos fijos al 31/12/") + shared::gsPeriodo
                    + QStringLiteral(" ubicados en la Amazonia.") },
        };
        // The first empty field wins; an empty ubigeo moves the focus to CmdZona1 rather than to
        // the text box.
        for (const auto& c : campos)
            if (c.texto->Text().isEmpty())
                return falla(c.mensaje, 4, c.foco);
        return true;
    }
    // Neither fiscal-domicile button selected is itself a failure; option 0 alone passes.
    if (!op("OptDomFiscal", 0))
        return falla(QStringLiteral("Indique si su domicilio fiscal se encuentra ubicado en la Amazonia y coincide "
                                    "con el lugar donde tiene su administración y contabilidad."),
            4, salir);
    return true;
}

} // namespace returnform
