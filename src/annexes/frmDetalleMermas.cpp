/*
 * A dialog for one shrinkage row of TMPF915MERMAS, built on DialogoRegistro. The constructor lays
 * out the boxes, and Preparar fills the maker and document-type lists. A stored row is named by
 * four key values the opener supplies (sIndInfTecnico, sNumInfTecnico, sTipDocumento,
 * sNumDocumento). When sNumDocumento is set, Form_Load reads that row through Cargar and then
 * locks the key boxes. ClaveCargada keys the row as it was loaded, and ClaveCampos keys it as the
 * boxes hold it now. ValidaDatos checks the boxes from top to bottom and, for a new row, also
 * refuses duplicates.
 */
#include "annexes/frmDetalleMermas.h"

#include "platform/basic/Conversions.h"
#include "platform/basic/DateTime.h"
#include "platform/basic/Format.h"
#include "platform/basic/Strings.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetTypes.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/TextBox.h"
#include "shared/CodigoCombo.h"
#include "shared/FilaDeclaracion.h"
#include "shared/Fondo.h"
#include "shared/Llenadores.h"
#include "shared/core/BaseDatos.h"
#include "shared/core/Catalogo.h"
#include "shared/core/Globals.h"
#include "shared/core/Validaciones.h"
#include "shared/core/cUtilitario.h"

namespace annexes
{

namespace
{

const QString kTabla = QStringLiteral("TMPF915MERMAS");
// The empty date mask. Cargar shows it for a null or empty stored date, and ValidaDatos compares
// typed dates against it.
const QString kFechaVacia = QStringLiteral("__/__/____");

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

using shared::Texto;

} // namespace

frmDetalleMermas::frmDetalleMermas(QWidget* parent)
    : DialogoRegistro({ kTabla, QStringLiteral("Registro de Detalle de Mermas"), QStringLiteral("Merma"),
                          QStringLiteral("&Grabar"), QStringLiteral("&Salir"), 1074, false },
          parent)
{
    // Where a column name is given, it matches the field Cargar reads or the key ClaveCampos
    // builds; the lists and the document description carry none.
    cboInformeElabPor = combo(QStringLiteral("cboInformeElabPor"), u("Informe Técnico Elaborado por :"),
        Tipo::ComboDerecha, QString(), true);
    txtNumInforme = campo(QStringLiteral("txtNumInforme"), u("N° de Informe Técnico :"), Tipo::Codigo,
        QStringLiteral("num_inf_tecnico"), 15, Escritura::Texto, true);
    mkeFecInfTecnico = fecha(QStringLiteral("mkeFecInfTecnico"), u("Fecha de Informe Técnico :"),
        QStringLiteral("fec_inf_tecnico"));
    cboTipoDoc = combo(
        QStringLiteral("cboTipoDoc"), QStringLiteral("Tipo de Documento :"), Tipo::ComboCodigo, QString(), true);
    txtDescDoc = campo(QStringLiteral("txtDescDoc"), QString(), Tipo::Propio, QString(), 60);
    txtNumDoc = campo(QStringLiteral("txtNumDoc"), u("Número de Documento :"), Tipo::NumeroDocumento,
        QStringLiteral("num_documento"), 15, Escritura::Texto, true);
    txtDesNomRazon = campo(QStringLiteral("txtDesNomRazon"), u("Apellidos y nombres / Razón Social :"),
        Tipo::NombrePersona, QStringLiteral("des_nom_razon"), 40);
    txtNumColegiatura = campo(QStringLiteral("txtNumColegiatura"), QStringLiteral("Nro. Colegiatura :"), Tipo::Codigo,
        QStringLiteral("num_colegiatura"), 15);
    txtMontoMerma = campo(QStringLiteral("txtMontoMerma"), QStringLiteral("Importe de la Merma en S/.  :"),
        Tipo::Monto, QStringLiteral("mto_merma"), 12, Escritura::NumeroInicial);
    tipoDocumento(cboTipoDoc, txtNumDoc, txtDescDoc);

    // The description box never takes typing. The registration number starts locked and grey, and
    // only Elaborador_Click unlocks it.
    txtDescDoc->setEnabled(false);
    shared::Fondo(*txtDescDoc, false);
    txtNumColegiatura->setLocked(true);
    shared::Fondo(*txtNumColegiatura, false);
    cboInformeElabPor->Click = [this] { Elaborador_Click(); };
    setMinimumWidth(560);
}

QWidget* frmDetalleMermas::FocoNuevo() const
{
    return cboInformeElabPor;
}

// The maker code is the list text's last ten characters, trimmed; Cargar selects it by matching at
// the end of each entry.
QString frmDetalleMermas::Elaborador() const
{
    return basic::Trim(basic::Right(cboInformeElabPor->Text(), 10));
}

// The document type is the list text's first two characters, trimmed, such as "06"; Cargar selects
// it by matching at the start of each entry.
QString frmDetalleMermas::TipoDocumento() const
{
    return basic::Trim(basic::Left(cboTipoDoc->Text(), 2));
}

// Only an independent professional has a registration number.
void frmDetalleMermas::Elaborador_Click()
{
    const bool profesional = Elaborador() == QLatin1String("1");
    txtNumColegiatura->setLocked(!profesional);
    shared::Fondo(*txtNumColegiatura, profesional);
    // Moving away from the professional code empties the number, so a row of any other maker is
    // never left holding one.
    if (!profesional)
        txtNumColegiatura->setText(QString());
}

void frmDetalleMermas::Preparar()
{
    shared::LlenarComboTipoDoc(*cboTipoDoc, 89, false);
    shared::AnchoComboFijo(this, *cboTipoDoc, 40);
    shared::LlenarComboParam(*cboInformeElabPor, QStringLiteral("838"), {}, 45, 1, true, false, 1);
}

void frmDetalleMermas::Form_Load()
{
    DialogoRegistro::Form_Load();
    // With no document number the boxes stay as the base load left them. bCargando stays true only
    // while Cargar fills them.
    if (!sNumDocumento.isEmpty()) {
        bCargando = true;
        Cargar();
        bCargando = false;
    }
}

// The stored row: the two lists chosen first (their rules run), then the boxes; the four key
// fields are locked whether or not the row was found.
void frmDetalleMermas::Cargar()
{
    auto rs = shared::LeerFila(kTabla, sRuc, ClaveCargada());
    if (!rs->IsEOF()) {
        // The key fields are shown from the opener's values, not from the recordset; only the
        // date, name, registration number and amount come from the row.
        shared::ElegirCodigo(
            *cboInformeElabPor, sIndInfTecnico, 1, shared::LadoCodigo::Final, shared::AvisoCodigo::NoValido);
        txtNumInforme->setText(sNumInfTecnico);
        const basic::Variant f = rs->Fields(QStringLiteral("fec_inf_tecnico")).Value();
        mkeFecInfTecnico->setText(f.isNull() || f.isEmpty() ? kFechaVacia : basic::Format(f, QStringLiteral("dd/mm/yyyy")));
        // The stored type is padded to two digits to match the list's leading code: "6" reads as 6
        // and is formatted as "06".
        shared::ElegirCodigo(*cboTipoDoc,
            basic::Format(basic::Variant(basic::Val(sTipDocumento)), QStringLiteral("00")), 2,
            shared::LadoCodigo::Inicio, shared::AvisoCodigo::NoValido);
        txtNumDoc->setText(sNumDocumento);
        txtDesNomRazon->setText(Texto(rs->Fields(QStringLiteral("des_nom_razon")).Value()));
        txtNumColegiatura->setText(Texto(rs->Fields(QStringLiteral("num_colegiatura")).Value()));
        txtMontoMerma->setText(Texto(rs->Fields(QStringLiteral("mto_merma")).Value()));
    }
    rs->Close();
    for (QWidget* w : std::initializer_list<QWidget*> { cboInformeElabPor, txtNumInforme, cboTipoDoc, txtNumDoc }) {
        w->setEnabled(false);
        shared::Fondo(*w, false);
    }
}

DialogoRegistro::Clave frmDetalleMermas::ClaveCargada() const
{
    // The numeric key columns go through Val, so a type given as "06" and one given as "6" name
    // the same row.
    return { { QStringLiteral("ind_inf_tecnico"), basic::Variant(basic::Val(sIndInfTecnico)) },
        { QStringLiteral("num_inf_tecnico"), sNumInfTecnico },
        { QStringLiteral("tip_documento"), basic::Variant(basic::Val(sTipDocumento)) },
        { QStringLiteral("num_documento"), sNumDocumento } };
}

DialogoRegistro::Clave frmDetalleMermas::ClaveCampos() const
{
    // The same four columns, taken from what the boxes hold now rather than from what was loaded.
    return { { QStringLiteral("ind_inf_tecnico"), basic::Variant(basic::Val(Elaborador())) },
        { QStringLiteral("num_inf_tecnico"), basic::Trim(txtNumInforme->Text()) },
        { QStringLiteral("tip_documento"), basic::Variant(basic::Val(TipoDocumento())) },
        { QStringLiteral("num_documento"), basic::Trim(txtNumDoc->Text()) } };
}

// The same issuer may have several reports of one maker kind, never reports of both kinds.
bool frmDetalleMermas::ExisteDocOtroTipo() const
{
    auto rs = shared::db().OpenRecordset(
        QStringLiteral("SELECT ind_inf_tecnico FROM TMPF915MERMAS WHERE TIP_DOC_D = 6 AND DOC_ID_D = ? AND PERIODO = ? "
                       "AND FORMULARIO = ? AND tip_documento = ? AND num_documento = ?"),
        jet::dbOpenSnapshot,
        { sRuc, shared::gsPeriodo, shared::gsFormulario, basic::Variant(basic::Val(TipoDocumento())),
            basic::Trim(txtNumDoc->Text()) });
    bool otro = false;
    // Stops at the first row whose trimmed maker code differs from the chosen one; no matching row
    // leaves the answer false.
    for (; !rs->IsEOF() && !otro; rs->MoveNext())
        otro = basic::Trim(Texto(rs->Fields(0).Value())) != Elaborador();
    rs->Close();
    return otro;
}

bool frmDetalleMermas::ValidaDatos()
{
    // An edited row must still exist under the key it was loaded with, or the save is refused
    // before any box is checked.
    if (iAccion != 1 && !shared::ExisteFila(kTabla, sRuc, ClaveCargada()))
        return Falla(shared::MensajeFilaAusente(shared::FilaAusente::AlGrabar), nullptr);
    // A list that shows a stored code missing from its entries fails first, and the focus goes to
    // that list.
    for (ui::ComboBox* c : { cboInformeElabPor, cboTipoDoc })
        if (shared::CodigoNoOfrecido(*c))
            return Falla(
                shared::MensajeCodigoNoOfrecido(shared::AvisoCodigo::NoValido, shared::CodigoGuardado(*c)),
                c);

    const QString informe = basic::Trim(txtNumInforme->Text());
    const QString fecha = mkeFecInfTecnico->Text();
    const QString tipo = TipoDocumento();
    const QString numero = basic::Trim(txtNumDoc->Text());
    const QString fechaInvalida = u("La registrada Fecha no es Válida.");
    if (Elaborador().isEmpty())
        return Falla(u("Debe seleccionar quién elaboró el informe técnico."), cboInformeElabPor);
    if (informe.isEmpty())
        return Falla(u("Registre el número del informe técnico."), txtNumInforme);
    // Refused when the number, filled on the right with dashes to twenty characters, reads as
    // dashes alone; "---" fails and "12-" passes.
    if (shared::goUtil.CompletarDerechaCon(informe, 20, QStringLiteral("-")) == QString(20, QLatin1Char('-')))
        return Falla(u("El número del informe técnico es inválido."), txtNumInforme);
    // Any underscore fails here, the empty mask included, so a report date is always required.
    if (fecha.contains(QLatin1Char('_')))
        return Falla(u("Registre correctamente la fecha ."), mkeFecInfTecnico);
    if (fecha != kFechaVacia && !basic::IsDate(basic::Variant(fecha)))
        return Falla(fechaInvalida, mkeFecInfTecnico);
    // The date must lie in the fixed span from 1950 to 2500 and, on the next check, must not be
    // later than today.
    if (!shared::goUtil.FechaEnRango(fecha, QStringLiteral("01/01/1950"), QStringLiteral("01/01/2500")))
        return Falla(fechaInvalida, mkeFecInfTecnico);
    if (!shared::FechaNoFutura(fecha))
        return Falla(u("La fecha del informe técnico  no puede ser mayor a la fecha actual"), mkeFecInfTecnico);
    if (tipo.isEmpty())
        return Falla(u("Debe seleccionar el tipo de documento."), cboTipoDoc);
    if (numero.isEmpty())
        return Falla(u("Registre el número de documento."), txtNumDoc);
    // The type is passed through Val and back to text, so "06" is checked as "6".
    if (!shared::ValidarNumeroDoc(basic::CStr(basic::Variant(basic::Val(tipo))), txtNumDoc->Text()))
        return Falla(u("El número de documento es incorrecto."), txtNumDoc);
    // Type 6 must pass the RUC check and may not equal the declarant's own RUC.
    if (basic::Val(tipo) == 6 && !shared::goUtil.ValidaRuc(numero))
        return Falla(u("El número de RUC es incorrecto."), txtNumDoc);
    if (basic::Val(tipo) == 6 && numero == sRuc)
        return Falla(u("El número de RUC no debe ser igual al RUC del declarante."), txtNumDoc);
    if (basic::Trim(txtDesNomRazon->Text()).isEmpty())
        return Falla(u("Registre los nombres o razón social ."), txtDesNomRazon);
    // A registration number is required only for maker code "1", the one case in which
    // Elaborador_Click unlocks the box.
    if (Elaborador() == QLatin1String("1") && basic::Trim(txtNumColegiatura->Text()).isEmpty())
        return Falla(u("Debe registrar el número de colegiatura ."), txtNumColegiatura);
    if (basic::Trim(txtMontoMerma->Text()).isEmpty())
        return Falla(u("Registre el monto de la merma."), txtMontoMerma);
    // The amount is read with Val, so text that reads as zero, such as "0.00", is refused once the
    // emptiness test has passed.
    if (basic::Val(txtMontoMerma->Text()) == 0)
        return Falla(u("El monto de la merma debe ser mayor a 0."), txtMontoMerma);

    // The two duplicate tests of a new shrinkage, for Grabar and for Salir answered Yes alike.
    if (iAccion == 1) {
        // Both duplicate tests use the key as it is typed; the second looks for the same document
        // under a different maker code.
        if (ExisteRegistro())
            return Falla(u("Ya se registró el dato."), nullptr);
        if (ExisteDocOtroTipo())
            return Falla(u("Ya se registró el mismo tipo y número de documento para otro tipo elaboración del "
                           "informe técnico."),
                nullptr);
    }
    return true;
}

} // namespace annexes
