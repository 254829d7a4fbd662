/*
 * Edits one withdrawn-asset row of TMPF923DESUSO through the RegistroAnexo form. The constructor
 * builds the widgets and a key filter for the name, and Preparar fills the asset-class combo. The
 * row key is four values: asset class, report number, document type and document number.
 * ClaveCargada takes them from the opening strings and ClaveCampos from the widgets, and Cargar
 * disables those widgets so a modify leaves the key as loaded. ValidaDatos checks the fields in
 * screen order and stops at the first failure.
 */
#include "annexes/frmDetalleDesuso.h"

#include "platform/basic/Conversions.h"
#include "platform/basic/Format.h"
#include "platform/basic/Strings.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/TextBox.h"
#include "shared/CodigoCombo.h"
#include "shared/EnviarTab.h"
#include "shared/Llenadores.h"
#include "shared/core/Catalogo.h"
#include "shared/core/Globals.h"
#include "shared/core/Validaciones.h"
#include "shared/core/cUtilitario.h"

namespace annexes
{

namespace
{

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// Message reused when the disuse date falls outside the period.
const QString kMalaFecha = QString::fromUtf8("La fecha registrada no es Válida.");

} // namespace

frmDetalleDesuso::frmDetalleDesuso(QWidget* parent)
    : RegistroAnexo({ QStringLiteral("TMPF923DESUSO"), QStringLiteral("Registro de Detalle de Desuso u Obsolescencia "),
                        QString(), QStringLiteral("&Grabar"), QStringLiteral("&Salir"), 1052 },
          parent)
{
    cboInformeElabPor = combo(QStringLiteral("cboInformeElabPor"), QStringLiteral("Tipo de activo:"),
        Tipo::ComboDerecha, QString(), true);
    txtNumInforme = campo(QStringLiteral("txtNumInforme"), u("N° de Informe Técnico :"), Tipo::Codigo,
        QStringLiteral("num_inf_tecnico"), 15, Escritura::Texto, true);
    txtNumInforme->setAlignment(Qt::AlignRight);
    mkeFecInfTecnico = fecha(QStringLiteral("mkeFecInfTecnico"), u("Fecha de Informe Técnico :"),
        QStringLiteral("fec_inf_tecnico"));
    cboTipoDoc = combo(QStringLiteral("cboTipoDoc"), QStringLiteral("Tipo de Documento :"), Tipo::ComboCodigo,
        QString(), true);
    txtDescDoc = DescripcionTipo();
    txtNumDoc = campo(QStringLiteral("txtNumDoc"), u("Número de Documento :"), Tipo::NumeroDocumento, QString(), 15,
        Escritura::Texto, true);
    // The name is stored as typed (trailing blanks kept), so it is not trimmed on leaving.
    txtDesNomRazon = campo(QStringLiteral("txtDesNomRazon"), u("Apellidos y nombres / Razón Social :"), Tipo::Propio,
        QStringLiteral("des_nom_razon"), 40);
    txtNumColegiatura = campo(QStringLiteral("txtNumColegiatura"), QStringLiteral("Nro. Colegiatura :"),
        Tipo::Codigo, QStringLiteral("num_colegiatura"), 15);
    txtBien = campo(QStringLiteral("txtBien"), QStringLiteral("Valor del bien  a la fecha del retiro :"), Tipo::Monto,
        QStringLiteral("mto_bien"), 12, Escritura::NumeroInicial);
    mkeFecDesuso = fecha(QStringLiteral("mkeFecDesuso"), QStringLiteral("Fecha del desuso u obsolescencia :"),
        QStringLiteral("fec_desuso"));

    // Codes below 256 are uppercased first, so the filter and the stored text see capitals; for
    // example, "a" arrives as "A".
    txtDesNomRazon->KeyPress = [this](int& k) {
        k = k < 256 ? basic::Asc(basic::UCase(QString(basic::Chr(k)))) : k;
        // Enter moves focus on through EnviarTab. Any other key for which ValidaCaracter returns 0
        // is dropped by setting k to 0.
        if (k == 13)
            shared::EnviarTab(QStringLiteral("TAB"), txtDesNomRazon);
        else if (shared::goUtil.ValidaCaracter(k, true) == 0)
            k = 0;
    };
    tipoDocumento(cboTipoDoc, txtNumDoc, txtDescDoc);
    MarcaCambio(cboInformeElabPor);
    MarcaCambio(cboTipoDoc);
    setMinimumWidth(600);
}

void frmDetalleDesuso::Preparar()
{
    shared::LlenarComboParam(*cboInformeElabPor, QStringLiteral("848"), {}, 170, 1, true, false, 1);
    shared::AnchoComboFijo(this, *cboInformeElabPor, 96);
}

DialogoRegistro::Clave frmDetalleDesuso::ClaveCargada() const
{
    // Built from the opening strings, which Cargar never changes. tip_documento goes through
    // basic::Val, as the combo code does in ClaveCampos.
    return { { QStringLiteral("cod_activo"), stipActivo }, { QStringLiteral("num_inf_tecnico"), sNumInfTecnico },
        { QStringLiteral("tip_documento"), basic::Val(sTipDocumento) },
        { QStringLiteral("num_documento"), sNumDocumento } };
}

DialogoRegistro::Clave frmDetalleDesuso::ClaveCampos() const
{
    // Same four columns as ClaveCargada, read from the widgets: the asset class from the
    // right-hand code and the document type from the left-hand one.
    return { { QStringLiteral("cod_activo"), CodigoDerecha(*cboInformeElabPor) },
        { QStringLiteral("num_inf_tecnico"), basic::Trim(txtNumInforme->Text()) },
        { QStringLiteral("tip_documento"), basic::Val(CodigoIzquierda(*cboTipoDoc)) },
        { QStringLiteral("num_documento"), basic::Trim(txtNumDoc->Text()) } };
}

// The name and the registration number as typed, blanks included.
DialogoRegistro::Clave frmDetalleDesuso::Fijos() const
{
    return { { QStringLiteral("des_nom_razon"), txtDesNomRazon->Text() },
        { QStringLiteral("num_colegiatura"), txtNumColegiatura->Text() } };
}

void frmDetalleDesuso::TrasGrabar(bool nuevo)
{
    // Only a new row adds to the list, so a modify skips the refresh.
    if (nuevo)
        RefrescarLista(QStringLiteral("dtaDesuso"), QStringLiteral("grdDesuso"));
}

// The class and the type chosen by their stored codes, the number after its type.
void frmDetalleDesuso::Cargar(jet::Recordset&)
{
    shared::ElegirCodigo(*cboInformeElabPor, basic::Trim(stipActivo), 1, shared::LadoCodigo::Final,
        shared::ItemDerechaNoOfrecido(stipActivo));
    shared::ElegirTipoDoc(*cboTipoDoc, sTipDocumento);
    txtNumDoc->setText(sNumDocumento);
    // Only the four key widgets are disabled; the name, registration, dates and value stay
    // editable.
    for (QWidget* w : std::initializer_list<QWidget*> { cboInformeElabPor, txtNumInforme, cboTipoDoc, txtNumDoc })
        Habilitar(w, false);
}

bool frmDetalleDesuso::ValidaInforme()
{
    const QString numero = basic::Trim(txtNumInforme->Text());
    if (numero.isEmpty())
        return Falla(u("Registre el número del informe técnico."), txtNumInforme);
    // Rejects a number for which CompletarDerechaCon, with width 20 and "-", yields nothing but
    // dashes.
    if (shared::goUtil.CompletarDerechaCon(numero, 20, QStringLiteral("-")) == QString(20, QLatin1Char('-')))
        return Falla(u("El número del informe técnico es inválido."), txtNumInforme);
    const QString fecha = mkeFecInfTecnico->Text();
    switch (EstadoFecha(fecha)) {
    case Fecha::Incompleta:
        return Falla(QStringLiteral("Registre correctamente la fecha ."), mkeFecInfTecnico);
    case Fecha::Invalida:
        return Falla(u("La Fecha registrada no es Válida."), mkeFecInfTecnico);
    case Fecha::Valida:
        break;
    }
    // The report date is bound only by this fixed range and by today, not by the period as the
    // disuse date is.
    if (!shared::goUtil.FechaEnRango(fecha, QStringLiteral("01/01/1950"), QStringLiteral("01/01/2500")))
        return Falla(u("La fecha registrada no es Válida."), mkeFecInfTecnico);
    if (!shared::FechaNoFutura(fecha))
        return Falla(u("La fecha del informe técnico  no puede ser mayor a la fecha actual"), mkeFecInfTecnico);
    return true;
}

bool frmDetalleDesuso::ValidaDocumento()
{
    if (cboTipoDoc->ListIndex() < 0)
        return Falla(u("Debe seleccionar el tipo de documento."), cboTipoDoc);
    const QString numero = basic::Trim(txtNumDoc->Text());
    if (numero.isEmpty())
        return Falla(u("Registre el número de documento."), txtNumDoc);
    // The code is turned into a number, so "06" and "6" both count as type 6 in the checks below.
    const double tipo = basic::Val(CodigoIzquierda(*cboTipoDoc));
    if (!shared::ValidarNumeroDoc(basic::CStr(basic::Variant(tipo)), numero))
        return Falla(u("El número de documento es incorrecto."), txtNumDoc);
    // The RUC check and the comparison with sRuc apply only to type 6; other types need only pass
    // ValidarNumeroDoc.
    if (tipo == 6 && !shared::goUtil.ValidaRuc(numero))
        return Falla(u("El número de RUC es incorrecto."), txtNumDoc);
    if (tipo == 6 && numero == sRuc)
        return Falla(u("El número de RUC no debe ser igual al RUC del declarante."), txtNumDoc);
    return true;
}

bool frmDetalleDesuso::ValidaDesuso()
{
    const QString fecha = mkeFecDesuso->Text();
    switch (EstadoFecha(fecha)) {
    case Fecha::Incompleta:
        return Falla(QStringLiteral("Registre correctamente la fecha ."), mkeFecDesuso);
    case Fecha::Invalida:
        return Falla(u("La registrada Fecha no es Válida."), mkeFecDesuso);
    case Fecha::Valida:
        break;
    }
    // The disuse date must fall from InicioPeriodo() to FinPeriodo() and must not be after today.
    if (!shared::goUtil.FechaEnRango(fecha, InicioPeriodo(), FinPeriodo()))
        return Falla(kMalaFecha, mkeFecDesuso);
    if (!shared::FechaNoFutura(fecha))
        return Falla(u(" La fecha del desuso u obsolescencia no puede ser mayor a la fecha actual "), mkeFecDesuso);
    return true;
}

bool frmDetalleDesuso::ValidaDatos()
{
    if (cboInformeElabPor->ListIndex() < 0)
        return Falla(QStringLiteral("Debe seleccionar el tipo de activo."), cboInformeElabPor);
    if (!ValidaInforme() || !ValidaDocumento())
        return false;
    // The name and registration are checked trimmed, though Fijos stores them as typed, so an
    // entry of only blanks is refused.
    if (basic::Trim(txtDesNomRazon->Text()).isEmpty())
        return Falla(u("Registre los nombres o razón social ."), txtDesNomRazon);
    if (basic::Trim(txtNumColegiatura->Text()).isEmpty())
        return Falla(u("Debe registrar el número de colegiatura."), txtNumColegiatura);
    if (!ValidaDesuso())
        return false;
    const QString valor = basic::Trim(txtBien->Text());
    if (valor.isEmpty())
        return Falla(QStringLiteral("Registre el valor del bien a la fecha de retiro."), txtBien);
    // A value that basic::Val reads as 0 is refused, as is an empty one.
    if (basic::Val(valor) == 0)
        return Falla(QStringLiteral("El valor del bien a la fecha de retiro debe ser mayor a 0."), txtBien);
    return true;
}

QWidget* frmDetalleDesuso::FocoNuevo() const
{
    return cboInformeElabPor;
}

} // namespace annexes
