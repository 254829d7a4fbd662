/*
 * Edits one financial-operations contract, a row of TMPF923OPERFIN, through the DialogoRegistro
 * frame. The constructor lays out the document type and number, the name, the start date, a Si/No
 * group for an indefinite term and the end date. The frame takes a new row's key from ClaveCampos,
 * the changed row's key from ClaveCargada, the extra columns from Fijos, and runs ValidaDatos
 * before saving. Form_Load selects the stored type and term with bCargando on, so the Click
 * handlers it triggers do not flag a change.
 */
#include "annexes/frmOperacFinancieras.h"

#include "annexes/AyudasRegistro.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/DateTime.h"
#include "platform/basic/Strings.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/TextBox.h"
#include "shared/CodigoCombo.h"
#include "shared/FilaDeclaracion.h"
#include "shared/Fondo.h"
#include "shared/core/BaseDatos.h"
#include "shared/core/Catalogo.h"
#include "shared/core/Globals.h"
#include "shared/core/cUtilitario.h"

#include <QFormLayout>

namespace annexes
{

namespace
{

// Builds UTF-8 literals so the accented captions and messages keep their characters.
QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// The empty mask of a date box; an underscore left in a date's text means the date is incomplete.
const QString kFechaVacia = QStringLiteral("__/__/____");

} // namespace

frmOperacFinancieras::frmOperacFinancieras(QWidget* parent)
    : DialogoRegistro(
        { QStringLiteral("TMPF923OPERFIN"), QStringLiteral("Operacion financiera"),
            QStringLiteral("Operacion"), QStringLiteral("&Grabar"), QStringLiteral("&Salir"), 1075, false },
        parent)
{
    cboTipoDoc = combo(QStringLiteral("cboTipoDoc"), QStringLiteral("Tipo de Documento :"), Tipo::ComboCodigo,
        QString(), true);
    txtDescDoc = campo(QStringLiteral("txtDescDoc"), QString(), Tipo::Propio, QString(), 60);
    // The description box is never typed into: it is disabled and given the disabled background.
    txtDescDoc->setEnabled(false);
    shared::Fondo(*txtDescDoc, false);
    txtNumDoc = campo(QStringLiteral("txtNumDoc"), u("Número de Documento :"), Tipo::NumeroDocumento,
        QStringLiteral("num_documento"), 15, Escritura::Texto, true);
    // Choosing a type is the user's change.
    cboTipoDoc->Click = [this] {
        // With no type selected, the number box falls back to its 15-character limit.
        if (cboTipoDoc->ListIndex() < 0)
            txtNumDoc->setMaxLength(15);
        if (!bCargando)
            bModificado = true;
    };
    tipoDocumento(cboTipoDoc, txtNumDoc, txtDescDoc);
    txtDesNomRazon = campo(QStringLiteral("txtDesNomRazon"), u("Apellidos y nombres / Razón Social :"),
        Tipo::NombrePersona, QStringLiteral("des_nom_razon"), 40);
    mkeFecContrato = fecha(QStringLiteral("mkeFecContrato"), QStringLiteral("Fecha Inicio de Contrato  :"),
        QStringLiteral("fec_ini_contrato"));

    auto* plazo = new ui::Frame(Marco);
    plazo->setFlat(true);
    m_plazo = GrupoOpciones(
        *plazo, QStringLiteral("optPlazoDuracion"), { QStringLiteral("Si"), QStringLiteral("No") }, 0);
    // Index 1 is "Si" (indefinite), index 0 "No".
    m_plazo[0]->setIndex(1);
    m_plazo[0]->setObjectName(QStringLiteral("optPlazoDuracion(1)"));
    m_plazo[1]->setIndex(0);
    m_plazo[1]->setObjectName(QStringLiteral("optPlazoDuracion(0)"));
    // Registering the buttons under these indices makes optPlazoDuracion(1) "Si" and
    // optPlazoDuracion(0) "No" for every use in this file, and the Click handler receives the same
    // index.
    optPlazoDuracion.add(1, m_plazo[0]);
    optPlazoDuracion.add(0, m_plazo[1]);
    optPlazoDuracion.on(&ui::OptionButton::Click, [this](int index) { optPlazoDuracion_Click(index); });
    auto* etiqueta = new ui::Label(Marco);
    etiqueta->setCaption(u("¿ Plazo de Duración Indefinido ? :"));
    // The term row is added by hand to Marco's layout, which the cast takes to be a QFormLayout.
    // It lands between the start and end date rows because rows are added in order.
    static_cast<QFormLayout*>(Marco->layout())->addRow(etiqueta, plazo);

    mkeFecFinContrato = fecha(QStringLiteral("mkeFecFinContrato"), QStringLiteral("Fecha fin de Contrato :"),
        QStringLiteral("fec_fin_contrato"));
    // The end date stays closed until "No" is chosen.
    mkeFecFinContrato->setEnabled(false);
    shared::Fondo(*mkeFecFinContrato, false);
    setMinimumWidth(560);
}

// "No" opens the end date; "Si" closes it and empties it. Choosing is the user's change.
void frmOperacFinancieras::optPlazoDuracion_Click(int index)
{
    // Index 0 is "No", a fixed term, so only then can an end date be entered.
    const bool fijo = index == 0;
    mkeFecFinContrato->setEnabled(fijo);
    shared::Fondo(*mkeFecFinContrato, fijo);
    // With "Si" the end date goes back to the empty mask, so no earlier date is left in it.
    if (!fijo)
        mkeFecFinContrato->setText(kFechaVacia);
    if (!bCargando)
        bModificado = true;
}

// The stored type is chosen before the number is shown (choosing a type empties it); the
// term follows from whether an end date is stored.
void frmOperacFinancieras::Form_Load()
{
    DialogoRegistro::Form_Load();
    // A new contract, which has no sNumDocumento, has nothing to load.
    if (!CargaPedida())
        return;
    auto rs = shared::LeerFila(QStringLiteral("TMPF923OPERFIN"), sRuc, ClaveCargada());
    // If the row is no longer in the table, the dialog's fields and the Grabar button are locked.
    if (rs->IsEOF()) {
        rs->Close();
        BloquearFilaAusente(Caption(), *Marco, *CmdGrabar);
        return;
    }
    // Read before Close. A null end date means the term was indefinite.
    const bool indefinido = rs->Fields(QStringLiteral("fec_fin_contrato")).Value().isNull();
    rs->Close();
    // Choosing the type and the term triggers Click handlers that would set bModificado. bCargando
    // stops them, and the saved flag is put back afterwards.
    const bool antes = bModificado;
    bCargando = true;
    shared::ElegirTipoDoc(*cboTipoDoc, sTipDocumento);
    txtNumDoc->setText(sNumDocumento);
    optPlazoDuracion(indefinido ? 1 : 0).setValue(true);
    bCargando = false;
    bModificado = antes;
}

DialogoRegistro::Clave frmOperacFinancieras::ClaveCargada() const
{
    // The values the list passed, converted to numbers except the document number, so they match
    // the stored row.
    return { { QStringLiteral("ind_tipo_oper"), basic::Val(sIndTipo) },
        { QStringLiteral("correl_cont"), basic::Val(sCorrContrato) },
        { QStringLiteral("tip_documento"), basic::Val(sTipDocumento) },
        { QStringLiteral("num_documento"), sNumDocumento } };
}

// A new contract takes the next number of its list (largest of the return's rows of that
// kind + 1), so every new contract is a row of its own.
DialogoRegistro::Clave frmOperacFinancieras::ClaveCampos() const
{
    const basic::Variant mayor = shared::db().Lookup(
        QStringLiteral("SELECT max(correl_cont) FROM TMPF923OPERFIN WHERE TIP_DOC_D = 6 AND DOC_ID_D = ? AND "
                       "PERIODO = ? AND FORMULARIO = ? AND ind_tipo_oper = ?"),
        { sRuc, shared::gsPeriodo, shared::gsFormulario, basic::Val(sIndTipo) });
    // Example: with contracts 1 to 3 of this kind, max is 3 and the new one gets 4; with none yet
    // it gets 1. Only rows of this declarant, period and form are counted.
    const double siguiente = (mayor.isNull() || mayor.isEmpty() ? 0 : basic::CDbl(mayor)) + 1;
    return { { QStringLiteral("ind_tipo_oper"), basic::Val(sIndTipo) },
        { QStringLiteral("correl_cont"), siguiente },
        { QStringLiteral("tip_documento"), basic::Val(basic::Left(cboTipoDoc->Text(), 2)) },
        { QStringLiteral("num_documento"), basic::Trim(txtNumDoc->Text()) } };
}

// The name as typed, and the term.
DialogoRegistro::Clave frmOperacFinancieras::Fijos() const
{
    return { { QStringLiteral("des_nom_razon"), txtDesNomRazon->Text() },
        { QStringLiteral("ind_plazo"),
            optPlazoDuracion(1).Value() ? QStringLiteral("1") : QStringLiteral("0") } };
}

void frmOperacFinancieras::TrasGrabar(bool nuevo)
{
    if (!nuevo)
        return;
    // The next contract starts with no term chosen; the end date keeps its state until one is.
    bCargando = true;
    // bCargando keeps any Click raised while unmarking from setting bModificado.
    DesmarcarGrupo(m_plazo);
    bCargando = false;
}

QWidget* frmOperacFinancieras::FocoNuevo() const
{
    return cboTipoDoc;
}

bool frmOperacFinancieras::ValidaDatos()
{
    // The checks run in order. The first one that fails reports through Falla and focuses its
    // control.
    if (cboTipoDoc->ListIndex() < 0)
        return Falla(u("Debe seleccionar el tipo de documento."), cboTipoDoc);
    const QString numero = basic::Trim(txtNumDoc->Text());
    if (numero.isEmpty())
        return Falla(u("Registre el número de documento."), txtNumDoc);
    // Example: a type whose text starts with "06" gives Val 6 and then the string "6". The RUC
    // checks below therefore match it whatever its leading zero.
    const QString tipo = basic::CStr(basic::Variant(basic::Val(basic::Left(cboTipoDoc->Text(), 2))));
    if (!shared::ValidarNumeroDoc(tipo, numero))
        return Falla(u("El número de documento es incorrecto."), txtNumDoc);
    if (tipo == QLatin1String("6") && !shared::goUtil.ValidaRuc(numero))
        return Falla(u("El número de RUC es incorrecto."), txtNumDoc);
    // A counterparty with a RUC must not be the declarant, whose RUC is sRuc.
    if (tipo == QLatin1String("6") && numero == sRuc)
        return Falla(u("El número de RUC no debe ser igual al RUC del declarante."), txtNumDoc);
    if (basic::Trim(txtDesNomRazon->Text()).isEmpty())
        return Falla(u("Registre los nombres o razón social ."), txtDesNomRazon);
    const QString inicio = mkeFecContrato->Text();
    if (inicio.contains(QLatin1Char('_')))
        return Falla(u("Registre correctamente la fecha ."), mkeFecContrato);
    // The start date must fall between 01/01/1950 and the last day of the declared period's year.
    if (!basic::IsDate(basic::Variant(inicio))
        || !shared::goUtil.FechaEnRango(
            inicio, QStringLiteral("01/01/1950"), QStringLiteral("31/12/") + shared::gsPeriodo))
        return Falla(u("La Fecha no es Válida."), mkeFecContrato);
    if (!optPlazoDuracion(0).Value() && !optPlazoDuracion(1).Value())
        return Falla(u("Seleccione si el plazo de duración es o no indefinido ."), nullptr);
    // An indefinite term needs no end date.
    if (optPlazoDuracion(1).Value())
        return true;
    const QString fin = mkeFecFinContrato->Text();
    if (fin.contains(QLatin1Char('_')))
        return Falla(u("Registre correctamente la fecha de fin del contrato."), mkeFecFinContrato);
    // The end date must fall between the start date and 31/12/2099.
    if (!shared::goUtil.FechaEnRango(fin, inicio, QStringLiteral("31/12/2099")))
        return Falla(u("La Fecha de fin del contrato no puede ser mayor a la fecha de inicio del contrato."),
            mkeFecContrato);
    return true;
}

} // namespace annexes
