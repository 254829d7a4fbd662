/*
 * Edits one collaboration contract: the constructor builds a read-only code box, the description
 * box, a participants grid fed by a hidden data control, and five buttons that cmdColabEmp_Click
 * routes by index. Form_Load sets up the grid's lookup columns and, for a modify (iAccion 2),
 * loads the stored description and the participants under sCorrel. Every query finds its rows by
 * the return (type 6, sRuc, gsPeriodo, gsFormulario) through kClave, plus the contract code.
 * Participant rows are written by the frmColabEmpresarial dialog opened through AbrirDetalle. This
 * window only reloads and deletes them, and writes the header through GrabaCabecera, from Aceptar
 * or from Salir.
 */
#include "annexes/frmcabEmpresarial.h"

#include "platform/basic/Conversions.h"
#include "platform/basic/Strings.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/DataControl.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"
#include "platform/win/MsgBox.h"
#include "shared/AbrirDetalle.h"
#include "shared/BotonDialogo.h"
#include "shared/EnviarTab.h"
#include "shared/Llenadores.h"
#include "shared/core/BaseDatos.h"
#include "shared/core/Globals.h"
#include "shared/core/cUtilitario.h"
#include "shared/FilaDeclaracion.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace annexes
{

namespace
{

// Reads a literal as UTF-8, for the captions and messages with accented letters.
QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// Shared WHERE clause: its three placeholders take sRuc, gsPeriodo and gsFormulario in that order.
// Callers append " AND ..." conditions, and their parameters follow those three in the same order.
const QString kClave
    = QStringLiteral(" WHERE TIP_DOC_D = 6 AND DOC_ID_D = ? AND PERIODO = ? AND FORMULARIO = ?");

using shared::Texto;

} // namespace

frmcabEmpresarial::frmcabEmpresarial(QWidget* parent)
    : ui::Form(parent)
{
    setCaption(u("Contratos de colaboración empresarial"));
    setControlBox(false);
    auto* raiz = new QVBoxLayout(this);
    auto* filas = new QFormLayout;
    raiz->addLayout(filas);
    const auto etiqueta = [this](const QString& c) {
        auto* l = new ui::Label(this);
        l->setCaption(c);
        return l;
    };
    // The code comes from sCorrel and is never typed, so the box is disabled; Valida still refuses
    // an empty one.
    txtCorrelativo = new ui::TextBox(this);
    txtCorrelativo->setObjectName(QStringLiteral("txtCorrelativo"));
    txtCorrelativo->setEnabled(false);
    filas->addRow(etiqueta(QStringLiteral("Correlativo Contrato")), txtCorrelativo);
    txtDescripcion = new ui::TextBox(this);
    txtDescripcion->setObjectName(QStringLiteral("txtDescripcion"));
    txtDescripcion->setMaxLength(100);
    txtDescripcion->setPasteGuard(true);
    // Enter (13) first sends a Tab to move to the next field; the key then still goes through
    // FiltraNombre.
    txtDescripcion->KeyPress = [this](int& k) {
        if (k == 13)
            shared::EnviarTab(QStringLiteral("TAB"), txtDescripcion);
        k = shared::goUtil.FiltraNombre(k);
    };
    filas->addRow(etiqueta(u("Descripción del Contrato")), txtDescripcion);

    // Hidden: it only feeds the grid. Its RecordSource stays empty until CargoDetalle runs, which
    // Refrescar checks.
    dtaColabEmpresarial = new ui::DataControl(this);
    dtaColabEmpresarial->setObjectName(QStringLiteral("dtaColabEmpresarial"));
    dtaColabEmpresarial->hide();
    grdColabEmpresarial = new ui::DataGrid(this);
    grdColabEmpresarial->setObjectName(QStringLiteral("grdColabEmpresarial"));
    grdColabEmpresarial->addColumn(QStringLiteral("Tipo de Documento"), QStringLiteral("tipo_doc"));
    grdColabEmpresarial->addColumn(u("Número de Documento"), QStringLiteral("nro_doc"));
    grdColabEmpresarial->addColumn(u("Nombre o Razón Social"), QStringLiteral("des_razon"));
    grdColabEmpresarial
        ->addColumn(QStringLiteral("%  de participacion en el contrato"), QStringLiteral("por_participacion"))
        .setNumberFormat(QStringLiteral("##0.#0"));
    grdColabEmpresarial->addColumn(QStringLiteral("Tipo"), QStringLiteral("tipo"));
    raiz->addWidget(grdColabEmpresarial);

    auto* botones = new QHBoxLayout;
    const char* captions[] = { "&Nuevo Participante", "&Modificar Participante", "&Eliminar Participante",
        "&Aceptar", "&Salir" };
    // Button indices 0 to 4 follow the captions' order, and cmdColabEmp_Click dispatches on those
    // indices, so reordering the captions changes which action each button runs.
    for (int i = 0; i < 5; ++i) {
        auto* b = shared::BotonDialogo(this, QString::fromLatin1(captions[i]));
        cmdColabEmp.add(i, b);
        botones->addWidget(b);
    }
    cmdColabEmp.on(&ui::CommandButton::Click, [this](int index) { cmdColabEmp_Click(index); });
    raiz->addLayout(botones);
    resize(780, 420);
}

void frmcabEmpresarial::Form_Load()
{
    // The grid's tipo_doc and tipo columns are set up before any rows are bound.
    shared::CargarTipoDocGrid(*grdColabEmpresarial, QStringLiteral("tipo_doc"));
    shared::CargarParamGrid(*grdColabEmpresarial, QStringLiteral("tipo"), QStringLiteral("849"), 1, 45, true);
    txtCorrelativo->setText(sCorrel);
    // Only a modify loads data. A new contract starts with an empty description and grid, and
    // m_descripcionGrabada stays empty.
    if (iAccion == 2) {
        txtDescripcion->setText(sDesProy);
        // Remembered so that Salir can tell whether the description was changed and not accepted.
        m_descripcionGrabada = sDesProy;
        CargoDetalle(sCorrel);
    }
    HelpContextID = 1066;
}

QString frmcabEmpresarial::Codigo() const
{
    // The trimmed code. Every header query and write uses it, while the participant queries use
    // sCorrel.
    return basic::Trim(txtCorrelativo->Text());
}

// The list shows the participants of the contract.
void frmcabEmpresarial::CargoDetalle(const QString& codigo)
{
    // Rebound on each call, so a new contract whose control had no RecordSource gets one after its
    // first participant. The parameters follow kClave's order, then COD_CONTRATO.
    dtaColabEmpresarial->setDatabase(&shared::db());
    dtaColabEmpresarial->DatabaseName = shared::gsBaseDatos;
    dtaColabEmpresarial->RecordSource
        = QStringLiteral("SELECT * FROM TMPF947COLDET") + kClave + QStringLiteral(" AND COD_CONTRATO = ?");
    dtaColabEmpresarial->Parameters = { sRuc, shared::gsPeriodo, shared::gsFormulario, basic::Trim(codigo) };
    // The grid is attached only once; later calls just requery through Refresh.
    if (grdColabEmpresarial->dataSource() != dtaColabEmpresarial)
        grdColabEmpresarial->setDataSource(dtaColabEmpresarial);
    dtaColabEmpresarial->Refresh();
}

void frmcabEmpresarial::Refrescar()
{
    // Before CargoDetalle has run, there is no query to repeat, so only the grid is repainted.
    if (!dtaColabEmpresarial->RecordSource.isEmpty())
        dtaColabEmpresarial->Refresh();
    grdColabEmpresarial->Refresh();
}

int frmcabEmpresarial::Filas() const
{
    return dtaColabEmpresarial->RecordCount();
}

basic::Variant frmcabEmpresarial::ValorFila(const QString& campo) const
{
    // No selected row (for example -1), or a row beyond the record count, gives an empty Variant.
    // Otherwise the recordset is moved to that row, which leaves it positioned there.
    const int fila = grdColabEmpresarial->Row();
    if (fila < 0 || fila >= Filas())
        return basic::Variant();
    jet::Recordset& rs = dtaColabEmpresarial->Recordset();
    rs.setAbsolutePosition(fila);
    return rs.Fields(campo).Value();
}

bool frmcabEmpresarial::Valida()
{
    // The code is checked first. Only the description gets the focus, because the code box is
    // disabled.
    if (Codigo().isEmpty()) {
        win::MsgBox(u("Debe ingresar el correlativo del contrato."), win::vbCritical, Caption());
        return false;
    }
    if (basic::Trim(txtDescripcion->Text()).isEmpty()) {
        win::MsgBox(u("Debe ingresar la descripción del contrato."), win::vbCritical, Caption());
        txtDescripcion->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

double frmcabEmpresarial::CanCab(const QString& codigo) const
{
    const basic::Variant n = shared::db().Lookup(QStringLiteral("SELECT count(*) FROM TMPF947COLCAB") + kClave
            + QStringLiteral(" AND COD_CONTRATO = ?"),
        { sRuc, shared::gsPeriodo, shared::gsFormulario, basic::Trim(codigo) });
    // Null or Empty from the lookup counts as 0 headers.
    return n.isNull() || n.isEmpty() ? 0 : basic::CDbl(n);
}

bool frmcabEmpresarial::ExisteCabecera() const
{
    // A header counts as existing only when it has both this code and this exact trimmed
    // description.
    const basic::Variant n = shared::db().Lookup(QStringLiteral("SELECT count(*) FROM TMPF947COLCAB") + kClave
            + QStringLiteral(" AND COD_CONTRATO = ? AND DES_CONTRATO = ?"),
        { sRuc, shared::gsPeriodo, shared::gsFormulario, Codigo(), basic::Trim(txtDescripcion->Text()) });
    return basic::CDbl(n) > 0;
}

bool frmcabEmpresarial::HayParticipantes() const
{
    // Uses sCorrel, the code the participants were written under; NuevoParticipante sets it to
    // Codigo().
    const basic::Variant n = shared::db().Lookup(QStringLiteral("SELECT count(*) FROM TMPF947COLDET") + kClave
            + QStringLiteral(" AND COD_CONTRATO = ?"),
        { sRuc, shared::gsPeriodo, shared::gsFormulario, basic::Trim(sCorrel) });
    return basic::CDbl(n) > 0;
}

// Insert or update of the header row; a database failure is shown and nothing is written.
bool frmcabEmpresarial::GrabaCabecera()
{
    return shared::IntentarSQL([this] {
        // The header is found by the code alone, so a changed description rewrites the same row
        // instead of adding one.
        auto rs = shared::db().OpenRecordset(
            QStringLiteral("SELECT * FROM TMPF947COLCAB") + kClave + QStringLiteral(" AND COD_CONTRATO = ?"),
            jet::dbOpenDynaset, { sRuc, shared::gsPeriodo, shared::gsFormulario, Codigo() });
        // The key fields are written only for a new row; an existing row keeps them and is just
        // edited.
        if (rs->IsEOF()) {
            rs->AddNew();
            rs->Fields(QStringLiteral("TIP_DOC_D")) = basic::Variant(6);
            rs->Fields(QStringLiteral("DOC_ID_D")) = basic::Variant(sRuc);
            rs->Fields(QStringLiteral("PERIODO")) = basic::Variant(shared::gsPeriodo);
            rs->Fields(QStringLiteral("FORMULARIO")) = basic::Variant(shared::gsFormulario);
            rs->Fields(QStringLiteral("cod_contrato")) = basic::Variant(Codigo());
        } else {
            rs->Edit();
        }
        // Written on both paths: the description as typed (not trimmed), semana 0 and cNumero
        // "000000".
        rs->Fields(QStringLiteral("des_contrato")) = basic::Variant(txtDescripcion->Text());
        rs->Fields(QStringLiteral("semana")) = basic::Variant(0);
        rs->Fields(QStringLiteral("cNumero")) = basic::Variant(QStringLiteral("000000"));
        rs->Update();
        rs->Close();
    });
}

void frmcabEmpresarial::cmdColabEmp_Click(int index)
{
    switch (index) {
    case 0:
        NuevoParticipante();
        break;
    case 1:
        ModificarParticipante();
        break;
    case 2:
        EliminarParticipante();
        break;
    case 3:
        Aceptar();
        break;
    // Index 4 (Salir) and any other index leave through Salir.
    default:
        Salir();
        break;
    }
}

void frmcabEmpresarial::NuevoParticipante()
{
    // The header must be valid before any participant exists. sCorrel is then fixed to the code
    // the dialog writes under, and CargoDetalle rebinds the grid to it.
    if (!Valida())
        return;
    sCorrel = Codigo();
    shared::AbrirDetalle(sRuc, 1, QStringLiteral("frmColabEmpresarial"), QString(), QString(), bHistorico,
        sCorrel, { QString(), QString(), QString(), QString() });
    CargoDetalle(sCorrel);
}

void frmcabEmpresarial::ModificarParticipante()
{
    // Needs at least one row, and a selected one: an empty first column means no row is selected.
    if (Filas() == 0) {
        shared::goUtil.MensajeError(u("No existen datos para modificar."), QStringLiteral("Error"), 1, 1, 1);
        return;
    }
    if (grdColabEmpresarial->Columns(0).Text().isEmpty()) {
        shared::goUtil.MensajeError(
            u("Tiene que seleccionar el registro a modificar."), QStringLiteral("Error"), 1, 1, 1);
        return;
    }
    // The selected participant is passed as nro_doc, tipo_doc and tipo, in that order, with action
    // 2 (modify) instead of 1.
    const QList<basic::Variant> extras { Texto(ValorFila(QStringLiteral("nro_doc"))),
        Texto(ValorFila(QStringLiteral("tipo_doc"))), Texto(ValorFila(QStringLiteral("tipo"))) };
    shared::AbrirDetalle(
        sRuc, 2, QStringLiteral("frmColabEmpresarial"), QString(), QString(), bHistorico, sCorrel, extras);
    Refrescar();
}

void frmcabEmpresarial::EliminarParticipante()
{
    // Only a selection is checked here. On No, the mouse pointer is reset and nothing is deleted.
    if (grdColabEmpresarial->Columns(0).Text().isEmpty()) {
        shared::goUtil.MensajeError(
            u("Tiene que seleccionar registro a eliminar."), QStringLiteral("Error"), 1, 1, 1);
        return;
    }
    if (win::MsgBox(
            u("¿Desea eliminar los datos del participante del contrato de colaboracion empresarial ?"),
            win::vbYesNo | win::vbQuestion, Caption())
        != win::vbYes) {
        setMousePointer(0);
        return;
    }
    (void)shared::EjecutarSQL(QStringLiteral("DELETE FROM TMPF947COLDET") + kClave
            + QStringLiteral(" AND cod_contrato = ? AND tipo = ? AND tipo_doc = ? AND nro_doc = ?"),
        { sRuc, shared::gsPeriodo, shared::gsFormulario, sCorrel, Texto(ValorFila(QStringLiteral("tipo"))),
            ValorFila(QStringLiteral("tipo_doc")), Texto(ValorFila(QStringLiteral("nro_doc"))) });
    Refrescar();
}

void frmcabEmpresarial::Aceptar()
{
    if (!Valida())
        return;
    // A new contract is refused when a header with the same code and description already exists.
    if (iAccion == 1 && ExisteCabecera()) {
        win::MsgBox(u("Ya se registró el dato."), win::vbCritical, Caption());
        return;
    }
    if (!GrabaCabecera())
        return;
    // From here on, Salir treats this description as saved. A new contract's window closes; a
    // modify stays open.
    m_descripcionGrabada = txtDescripcion->Text();
    win::MsgBox(u("La información se grabó correctamente."), win::vbInformation, Caption());
    if (iAccion == 1)
        Unload();
}

// A new contract never saved asks before it is left: Yes saves its header, No removes its
// participants, so that none of them is left under a code that the next contract takes. A
// stored contract whose description was changed and not accepted asks too.
void frmcabEmpresarial::Salir()
{
    // A new contract that has no header row yet. Once Aceptar or a Yes in Salir has written one,
    // CanCab is no longer 0.
    const bool nuevo = iAccion == 1 && CanCab(sCorrel) == 0;
    // Example: a modify opened with "Obra A" and changed to "Obra B" is pending; after Aceptar
    // sets m_descripcionGrabada to "Obra B", Salir leaves without asking.
    const bool pendiente = nuevo ? !basic::Trim(txtDescripcion->Text()).isEmpty() || HayParticipantes()
                                 : iAccion != 1 && txtDescripcion->Text() != m_descripcionGrabada;
    if (!pendiente) {
        Unload();
        return;
    }
    if (win::MsgBox(u("¿Desea guardar los cambios?"), win::vbYesNo | win::vbInformation,
            QStringLiteral("Confirma Salir"))
        == win::vbYes) {
        // A failed validation or write keeps the window open with its data.
        if (!Valida() || !GrabaCabecera())
            return;
    } else if (nuevo
        && !shared::EjecutarSQL(
            QStringLiteral("DELETE FROM TMPF947COLDET") + kClave + QStringLiteral(" AND cod_contrato = ?"),
            { sRuc, shared::gsPeriodo, shared::gsFormulario, basic::Trim(sCorrel) })) {
        return;
    }
    Unload();
}

} // namespace annexes
