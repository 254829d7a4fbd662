/*
 * Edits one row of the royalty table through the RegistroAnexo base. The constructor builds the
 * date, document type, number, name and amount controls, and names the columns for the date, name
 * and amount. Two keys are built the same way to find the row: ClaveCargada from the values the
 * dialog was opened with, and ClaveCampos from the controls. Cargar shows the key and locks the
 * key controls. ValidaDatos checks the fields in the order they are created before a save, and
 * TrasGrabar refreshes the list behind the dialog only after a new row.
 */
#include "annexes/frmDetalleRegalias.h"

#include "platform/basic/Conversions.h"
#include "platform/basic/DateTime.h"
#include "platform/basic/Format.h"
#include "platform/basic/Strings.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/TextBox.h"
#include "shared/CodigoCombo.h"
#include "shared/core/Catalogo.h"
#include "shared/core/Globals.h"
#include "shared/core/cUtilitario.h"

namespace annexes
{

namespace
{

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// A dd/mm/yyyy key as the date it is stored as (a text that is not a date stays a text and
// finds nothing).
basic::Variant FechaClave(const QString& texto)
{
    if (basic::IsDate(basic::Variant(texto)))
        return basic::Variant::fromDate(basic::CDate(basic::Variant(texto)));
    return texto;
}

} // namespace

frmDetalleRegalias::frmDetalleRegalias(QWidget* parent)
    : RegistroAnexo({ QStringLiteral("TMPF915REGALIAS"),
                        u("Registro de Detalle de Regalías a Beneficiarios Domiciliados"),
                        u("Regalía a Beneficiario Domiciliado"), QStringLiteral("&Grabar"), QStringLiteral("&Salir"),
                        1077 },
          parent)
{
    // The document type and number are given no column here; they appear in the two keys built
    // below.
    mkeFecContrato = fecha(QStringLiteral("mkeFecContrato"), QStringLiteral("Fecha de Contrato :"),
        QStringLiteral("fec_contrato"), true);
    cboTipoDoc = combo(QStringLiteral("cboTipoDoc"), QStringLiteral("Tipo de Documento :"), Tipo::ComboCodigo,
        QString(), true);
    txtDescDoc = DescripcionTipo();
    txtNumDoc = campo(QStringLiteral("txtNumDoc"), u("Número de Documento :"), Tipo::NumeroDocumento, QString(), 15,
        Escritura::Texto, true);
    txtNomBeneficiario = campo(QStringLiteral("txtNomBeneficiario"), QStringLiteral("Nombre Beneficiario Domiciliado :"),
        Tipo::NombrePersona, QStringLiteral("des_ape_nom"), 40);
    txtMontoDevengado = campo(QStringLiteral("txtMontoDevengado"), QStringLiteral("Monto Devengado (S/.) :"),
        Tipo::Monto, QStringLiteral("mto_regalia"), 12, Escritura::NumeroInicial);
    tipoDocumento(cboTipoDoc, txtNumDoc, txtDescDoc);
    MarcaCambio(cboTipoDoc);
    setMinimumWidth(560);
}

DialogoRegistro::Clave frmDetalleRegalias::ClaveCargada() const
{
    // The type is keyed as a number, so Val turns a code such as "06" into 6. The date goes
    // through FechaClave so that it matches as a date.
    return { { QStringLiteral("tip_documento"), basic::Val(sTipDocumento) },
        { QStringLiteral("num_documento"), sNumDocumento },
        { QStringLiteral("fec_contrato"), FechaClave(sFechaContrato) } };
}

DialogoRegistro::Clave frmDetalleRegalias::ClaveCampos() const
{
    // The same three fields are read from the controls, so a changed type, number or date gives a
    // key different from the loaded one.
    return { { QStringLiteral("tip_documento"), basic::Val(CodigoIzquierda(*cboTipoDoc)) },
        { QStringLiteral("num_documento"), basic::Trim(txtNumDoc->Text()) },
        { QStringLiteral("fec_contrato"), FechaClave(mkeFecContrato->Text()) } };
}

void frmDetalleRegalias::TrasGrabar(bool nuevo)
{
    if (nuevo)
        RefrescarLista(QStringLiteral("dtaRegalias"), QStringLiteral("grdRegalias"));
}

// The date is the frame's; the type is chosen before its number, which the choice empties.
void frmDetalleRegalias::Cargar(jet::Recordset&)
{
    shared::ElegirTipoDoc(*cboTipoDoc, sTipDocumento);
    txtNumDoc->setText(sNumDocumento);
    for (QWidget* w : std::initializer_list<QWidget*> { mkeFecContrato, cboTipoDoc, txtNumDoc })
        Habilitar(w, false);
}

bool frmDetalleRegalias::ValidaDatos()
{
    const QString fecha = mkeFecContrato->Text();
    const QString malaFecha = u("La fecha registrada no es Válida.");
    // A date left partly typed and one that is complete but not a real date get different
    // messages. Both send focus back to the date.
    switch (EstadoFecha(fecha)) {
    case Fecha::Incompleta:
        return Falla(u("Registre correctamente la fecha ."), mkeFecContrato);
    case Fecha::Invalida:
        return Falla(malaFecha, mkeFecContrato);
    case Fecha::Valida:
        break;
    }
    // Only contract dates from 01/01/1900 up to FinPeriodo pass. A later date fails with the same
    // message as an invalid one.
    if (!shared::goUtil.FechaEnRango(fecha, QStringLiteral("01/01/1900"), FinPeriodo()))
        return Falla(malaFecha, mkeFecContrato);
    if (cboTipoDoc->ListIndex() < 0)
        return Falla(u("Debe seleccionar el tipo de documento."), cboTipoDoc);
    const QString numero = basic::Trim(txtNumDoc->Text());
    if (numero.isEmpty())
        return Falla(u("Registre el número de documento."), txtNumDoc);
    const double tipo = basic::Val(CodigoIzquierda(*cboTipoDoc));
    // The type is passed on as Val's number through CStr, so the code reaches ValidarNumeroDoc
    // without its leading zero.
    if (!shared::ValidarNumeroDoc(basic::CStr(basic::Variant(tipo)), numero))
        return Falla(u("El número de documento es incorrecto."), txtNumDoc);
    // Type 6 numbers also get the RUC check, and they may not equal the declarant's own sRuc.
    if (tipo == 6 && !shared::goUtil.ValidaRuc(numero))
        return Falla(u("El número de RUC es incorrecto."), txtNumDoc);
    if (tipo == 6 && txtNumDoc->Text() == sRuc)
        return Falla(u("El número de RUC no puede ser igual al del declarante."), txtNumDoc);
    if (basic::Trim(txtNomBeneficiario->Text()).isEmpty())
        return Falla(u("Registre el nombre del beneficiario."), txtNomBeneficiario);
    const QString monto = basic::Trim(txtMontoDevengado->Text());
    if (monto.isEmpty())
        return Falla(u("Registre el monto devengado."), txtMontoDevengado);
    // An amount that Val reads as 0 is refused, and that includes text that is not a number.
    if (basic::Val(monto) == 0)
        return Falla(u("El monto devengado debe ser mayor a 0."), txtMontoDevengado);
    return true;
}

QWidget* frmDetalleRegalias::FocoNuevo() const
{
    // A new royalty starts at the contract date, the first control created.
    return mkeFecContrato;
}

} // namespace annexes
