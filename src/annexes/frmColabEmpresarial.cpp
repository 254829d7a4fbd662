/*
 * Builds and runs the dialog for one participant of a business-collaboration contract, stored in
 * TMPF947COLDET under the contract code sCorrel. The constructor lays out the fields through the
 * DialogoRegistro helpers and binds the key and change handlers. Preparar fills the document-type
 * combo. Form_Load shows the stored participant with its key fields locked. ValidaDatos checks
 * each field and then the contract's total share before the frame saves, and TrasGrabar refreshes
 * the contract window. Cambio marks the dialog as changed only while neither bCargando nor
 * m_leyendo shows a load in progress.
 */
#include "annexes/frmColabEmpresarial.h"

#include "annexes/AyudasRegistro.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Strings.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/DataControl.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"
#include "platform/win/MsgBox.h"
#include "shared/CodigoCombo.h"
#include "shared/EnviarTab.h"
#include "shared/FilaDeclaracion.h"
#include "shared/Llenadores.h"
#include "shared/core/BaseDatos.h"
#include "shared/core/Catalogo.h"
#include "shared/core/Globals.h"
#include "shared/core/cUtilitario.h"

#include <QFormLayout>
#include <QPalette>

namespace annexes
{

namespace
{

QString u(const char* s)
{
    // Turns the UTF-8 literals into QString, so the accented captions and messages keep their
    // characters.
    return QString::fromUtf8(s);
}

// The table used by the key, the read in Form_Load and the share query.
const QString kTabla = QStringLiteral("TMPF947COLDET");
// The width of the share column.
constexpr int kAnchoPorcentaje = 6;

} // namespace

frmColabEmpresarial::frmColabEmpresarial(QWidget* parent)
    : DialogoRegistro({ kTabla, QStringLiteral("Detalle de Contratos de  Colaboracion Empresarial"),
                          QStringLiteral("Detalle de Contratos de Colaboracion Empresarial"),
                          QStringLiteral("&Grabar"), QStringLiteral("&Salir"), 3002 },
        parent)
{
    cboTipoDoc = combo(QStringLiteral("cboTipoDoc"), QStringLiteral("Tipo de Documento :"), Tipo::ComboCodigo,
        QString(), true);
    txtDescDoc = campo(QStringLiteral("txtDescDoc"), QString(), Tipo::Propio, QString(), 60);
    // The description box only shows the chosen type's name and is never typed into.
    txtDescDoc->setEnabled(false);
    txtNumDoc = campo(QStringLiteral("txtNumDoc"), u("Número de Documento :"), Tipo::Propio,
        QStringLiteral("nro_doc"), 15, Escritura::Texto, true);
    // Keystrokes in the number are checked against the chosen document type, in
    // txtNumDoc_KeyPress.
    txtNumDoc->KeyPress = [this](int& k) { txtNumDoc_KeyPress(k); };
    // With no type chosen, the number falls back to 15 characters, the width it was created with.
    cboTipoDoc->Click = [this] {
        if (cboTipoDoc->ListIndex() < 0)
            txtNumDoc->setMaxLength(15);
        Cambio();
    };
    tipoDocumento(cboTipoDoc, txtNumDoc, txtDescDoc);
    txtDesNomRazon = campo(QStringLiteral("txtDesNomRazon"), u("Apellidos y nombres / Razón Social :"),
        Tipo::Nombre, QStringLiteral("des_razon"), 100);
    opcionNombre(txtDesNomRazon, true);
    txtPorcentaje = campo(QStringLiteral("txtPorcentaje"), u("% de participación en el contrato :"),
        Tipo::Propio, QStringLiteral("por_participacion"), 0);
    txtPorcentaje->KeyPress = [this](int& k) { txtPorcentaje_KeyPress(k); };
    txtPorcentaje->Change = [this] { txtPorcentaje_Change(); };

    // A flat frame holds the two kind buttons as one row of the form.
    auto* tipos = new ui::Frame(Marco);
    tipos->setFlat(true);
    m_tipo = GrupoOpciones(*tipos, QStringLiteral("Optipopart"),
        { QStringLiteral("Como Operador"), QStringLiteral("Como Participe") }, 0);
    // The buttons are copied into Optipopart by their Index. Form_Load and ClaveCampos then reach
    // the kind coded "1" as Optipopart(1).
    for (ui::OptionButton* o : m_tipo)
        Optipopart.add(o->Index(), o);
    // A click on either kind button counts as a change, subject to the load flags in Cambio.
    Optipopart.on(&ui::OptionButton::Click, [this](int) { Cambio(); });
    static_cast<QFormLayout*>(Marco->layout())->addRow(tipos);
    setMinimumWidth(600);
}

void frmColabEmpresarial::Cambio()
{
    // Fills done during a load, whether by the frame (m_leyendo) or by this dialog (bCargando), do
    // not mark the dialog.
    if (!bCargando && !m_leyendo)
        bModificado = true;
}

void frmColabEmpresarial::Preparar()
{
    // Fills the type list and fixes the combo's width for the dialog.
    shared::LlenarComboTipoDocSin07(*cboTipoDoc, 89, false);
    shared::AnchoComboFijo(this, *cboTipoDoc, 40);
}

// A participant to modify shows its type (also one the list does not offer), number and kind,
// none of which can change; showing it is no change.
void frmColabEmpresarial::Form_Load()
{
    // m_leyendo is raised only around the frame's own load, so the Change handlers it fires
    // through Cambio do not mark the dialog.
    m_leyendo = true;
    DialogoRegistro::Form_Load();
    m_leyendo = false;
    if (!CargaPedida())
        return;
    // The kind belongs to the key (column tipo), so for a modify it cannot be changed.
    for (ui::OptionButton* o : m_tipo)
        o->setEnabled(false);
    // The row is read only to learn whether it still exists; the frame has already filled the
    // plain fields.
    auto rs = shared::LeerFila(kTabla, sRuc, ClaveCargada());
    const bool hay = !rs->IsEOF();
    rs->Close();
    if (!hay) {
        // A missing row locks the frame and its save button and stops here, leaving the type,
        // number and kind empty.
        BloquearFilaAusente(Caption(), *Marco, *CmdGrabar);
        return;
    }
    // bCargando covers the key fields, so their Click and Change handlers do not count as the
    // user's edit.
    bCargando = true;
    shared::ElegirTipoDoc(*cboTipoDoc, sTipDocumento);
    txtNumDoc->setText(sNumDocumento);
    // sIndTipo "1" (trimmed) chooses Optipopart(1); any other value, an empty one included,
    // chooses Optipopart(0).
    Optipopart(basic::Trim(sIndTipo) == QLatin1String("1") ? 1 : 0).setValue(true);
    bCargando = false;
}

void frmColabEmpresarial::txtNumDoc_KeyPress(int& k)
{
    const QString item = cboTipoDoc->Text();
    // An item whose first two characters trim to nothing carries no type code. The key is
    // swallowed (k = 0) and focus returns to the combo.
    if (basic::Trim(basic::Left(item, 2)).isEmpty()) {
        win::MsgBox(u("Tipo de Documento Inválido"), win::vbCritical, Caption());
        k = 0;
        cboTipoDoc->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Enter (13) moves on through a simulated Tab, and the key still goes through the filter
    // below.
    if (k == 13)
        shared::EnviarTab(QStringLiteral("TAB"), txtNumDoc);
    // The 71st character of the item text picks the filter: "5" lets only digits through, anything
    // else letters and digits.
    k = basic::Mid(item, 71, 1) == QLatin1String("5") ? shared::goUtil.FiltraNumero(k, false)
                                                      : shared::goUtil.FiltraAlfanumerico(k, false, false);
    // A key the filter kept, within the byte range, is turned upper case; 0 stays swallowed.
    if (k > 0 && k < 256)
        k = basic::Asc(basic::UCase(QString(basic::Chr(k))));
}

// Digits and one decimal point; Enter moves on.
void frmColabEmpresarial::txtPorcentaje_KeyPress(int& k)
{
    // A second decimal point is refused.
    if (k == '.' && txtPorcentaje->Text().contains(QLatin1Char('.'))) {
        k = 0;
        return;
    }
    // A non-zero result means the numeric filter accepts the key, and k is left as typed.
    if (shared::goUtil.FiltraNumero(k, true) != 0)
        return;
    // Refused keys, Enter among them after it has moved focus on, end as 0 and are swallowed.
    if (k == 13)
        shared::EnviarTab(QStringLiteral("TAB"), txtPorcentaje);
    k = 0;
}

// Warnings while the share is typed; the text stays as typed.
void frmColabEmpresarial::txtPorcentaje_Change()
{
    // Cambio is called before the load test, and Cambio itself ignores the change while a load
    // runs.
    Cambio();
    if (bCargando)
        return;
    const QString t = txtPorcentaje->Text();
    // basic::Val reads the leading number, so "100.5" warns and so does "150".
    if (basic::Val(t) > 100)
        win::MsgBox(u("La cantidad ingresada supera el máximo permitido"), win::vbCritical, Caption());
    // Digits after the point: for "12.345", punto is 2 and 6 - 2 - 1 = 3 > 2, so it warns.
    const int punto = int(t.indexOf(QLatin1Char('.')));
    if (punto >= 0 && t.size() - punto - 1 > 2)
        win::MsgBox(u("El Porcentaje debe ser máximo con 2 decimales."), win::vbCritical, Caption());
}

bool frmColabEmpresarial::SumaExcede() const
{
    QString sql
        = QStringLiteral("SELECT por_participacion FROM TMPF947COLDET WHERE TIP_DOC_D = 6 AND DOC_ID_D = ? "
                         "AND PERIODO = ? AND FORMULARIO = ? AND COD_CONTRATO = ?");
    QList<basic::Variant> p { sRuc, shared::gsPeriodo, shared::gsFormulario, sCorrel };
    // For a modify, the row's own number is left out, so its old share is not counted beside the
    // newly typed one.
    if (iAccion != 1) {
        sql += QStringLiteral(" AND nro_doc <> ?");
        p << basic::Trim(txtNumDoc->Text());
    }
    auto rs = shared::db().OpenRecordset(sql, jet::dbOpenSnapshot, p);
    // The typed share is the starting point; Null or empty stored shares add nothing. Stored 40
    // and 35 with 25 typed give exactly 100 and pass; 25.01 gives 100.01 and is refused.
    double suma = basic::Val(txtPorcentaje->Text());
    for (; !rs->IsEOF(); rs->MoveNext()) {
        const basic::Variant v = rs->Fields(0).Value();
        if (!v.isNull() && !v.isEmpty())
            suma += basic::Val(basic::CStr(v));
    }
    rs->Close();
    // Shares are typed with few decimals: a sum that is 100 up to the double's rounding is 100.
    return suma > 100 + 1e-9;
}

bool frmColabEmpresarial::ValidaDatos()
{
    // Checks run in order and stop at the first failure, which Falla reports on the named control.
    if (cboTipoDoc->ListIndex() < 0)
        return Falla(u("Debe seleccionar el tipo de documento."), cboTipoDoc);
    const QString numero = basic::Trim(txtNumDoc->Text());
    if (numero.isEmpty())
        return Falla(u("Registre el número de documento."), txtNumDoc);
    // The type code is normalised through Val and CStr, so an item starting "06" yields "6" and
    // the RUC check below applies to it.
    const QString tipo = basic::CStr(basic::Variant(basic::Val(basic::Left(cboTipoDoc->Text(), 2))));
    if (!shared::ValidarNumeroDoc(tipo, numero))
        return Falla(u("El número de documento es incorrecto."), txtNumDoc);
    if (tipo == QLatin1String("6") && !shared::goUtil.ValidaRuc(numero))
        return Falla(u("El número de RUC es incorrecto."), txtNumDoc);
    if (basic::Trim(txtDesNomRazon->Text()).isEmpty())
        return Falla(u("Registre los nombres o razón social ."), txtDesNomRazon);
    const QString porcentaje = basic::Trim(txtPorcentaje->Text());
    if (porcentaje.isEmpty())
        return Falla(u("Registre el Porcentaje de Participación ."), txtPorcentaje);
    // At most six characters in all, so "100.00" and "12.345" pass the length test.
    if (porcentaje.size() > kAnchoPorcentaje)
        return Falla(u("El Porcentaje de Participación no debe tener más de 6 caracteres."), txtPorcentaje);
    if (OpcionElegida(m_tipo) < 0)
        return Falla(u("Seleccione  el tipo de participacion ."), nullptr);
    // A new participant already stored is refused by the frame ("Ya se registró el dato.").
    if (iAccion == 1 && ExisteRegistro())
        return true;
    // The share query runs last, only once every field has passed, because it reads the database.
    if (SumaExcede())
        return Falla(u("La cantidad ingresada supera el máximo permitido."), nullptr);
    return true;
}

DialogoRegistro::Clave frmColabEmpresarial::ClaveCargada() const
{
    // The stored key of the participant: contract, numeric type, number and kind, from the values
    // the contract window passed in.
    return { { QStringLiteral("cod_contrato"), sCorrel },
        { QStringLiteral("tipo_doc"), basic::Val(sTipDocumento) },
        { QStringLiteral("nro_doc"), sNumDocumento }, { QStringLiteral("tipo"), sIndTipo } };
}

DialogoRegistro::Clave frmColabEmpresarial::ClaveCampos() const
{
    // The same four columns as ClaveCargada, taken from the controls instead.
    return { { QStringLiteral("cod_contrato"), sCorrel },
        { QStringLiteral("tipo_doc"), basic::Val(basic::Left(cboTipoDoc->Text(), 2)) },
        { QStringLiteral("nro_doc"), basic::Trim(txtNumDoc->Text()) },
        { QStringLiteral("tipo"), Optipopart(1).Value() ? QStringLiteral("1") : QStringLiteral("0") } };
}

DialogoRegistro::Clave frmColabEmpresarial::Fijos() const
{
    // semana is written as 0 with every save.
    return { { QStringLiteral("semana"), 0 } };
}

// The contract window lists the participant at once (once its list is bound); a new
// participant's dialog starts again with no kind chosen.
void frmColabEmpresarial::TrasGrabar(bool nuevo)
{
    if (QWidget* contrato = Abridor()) {
        auto* dta = contrato->findChild<ui::DataControl*>(QStringLiteral("dtaColabEmpresarial"));
        // The data control is refreshed only when it has a record source, and the grid only after
        // a modify.
        if (dta && !dta->RecordSource.isEmpty())
            dta->Refresh();
        if (auto* grd = contrato->findChild<ui::DataGrid*>(QStringLiteral("grdColabEmpresarial"));
            grd && !nuevo)
            grd->Refresh();
    }
    if (!nuevo)
        return;
    // Clearing the kind under bCargando keeps the clicks it fires from marking the new, empty
    // dialog.
    bCargando = true;
    DesmarcarGrupo(m_tipo);
    bCargando = false;
}

QWidget* frmColabEmpresarial::FocoNuevo() const
{
    // After a new participant is saved, focus starts again at the document type.
    return cboTipoDoc;
}

} // namespace annexes
