/*
 * Lists a return's rows from one working table in a grid, driven by a DefinicionLista that names
 * the table, columns, key fields, detail dialog, catalogues and total rule. Form_Load builds the
 * columns, binds the hidden data control to a SELECT filtered by the return (and by sCasilla when
 * a box column is named), loads the catalogue lookups and totals. Nuevo, Modificar and Importar
 * open dialogs through AbrirDetalle, and Eliminar deletes the selected row by its key fields; each
 * ends in DespuesDeComando, which requeries, reselects a row and recomputes the total. On unload
 * the total is handed back in sTotal.
 */
#include "assistants/FrmListaDetalle.h"

#include "basic/Conversions.h"
#include "basic/Format.h"
#include "basic/Strings.h"
#include "jet/Database.h"
#include "jet/Recordset.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/DataControl.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"
#include "platform/win/MsgBox.h"
#include "shared/AbrirDetalle.h"
#include "shared/Llenadores.h"
#include "shared/core/BaseDatos.h"
#include "shared/core/Globals.h"
#include "shared/core/cUtilitario.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace assistants
{

namespace
{

// Titles, messages and formats hold accented text, so they are read as UTF-8.
QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// The indexes 0–3 of these captions match the cases of cmdAccion_Click; index 4 is Importar.
const char* const kCaptions[] = { "&Nuevo", "&Modificar", "&Eliminar", "&Salir" };

// A button that is never the window's implicit default, so that Enter reaches the grid.
ui::CommandButton* boton(QWidget* parent, const QString& texto)
{
    auto* b = new ui::CommandButton(parent);
    b->setCaption(texto);
    b->setAutoDefault(false);
    return b;
}

} // namespace

// The definition is kept by pointer and must outlive the window.
FrmListaDetalle::FrmListaDetalle(const DefinicionLista& definicion, QWidget* parent)
    : ui::Form(parent)
    , cmdAccion(QStringLiteral("cmdAccion"))
    , m_def(&definicion)
{
    construir();
}

FrmListaDetalle::~FrmListaDetalle() = default;

void FrmListaDetalle::construir()
{
    Frame1 = new ui::Frame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    dtaDatos = new ui::DataControl(Frame1);
    dtaDatos->setObjectName(QStringLiteral("dtaDatos"));
    // The data control stays hidden; the grid reads its rows through it.
    dtaDatos->hide();
    grdDetalleCasilla = new ui::DataGrid(Frame1);
    grdDetalleCasilla->setObjectName(QStringLiteral("grdDetalleCasilla"));
    grdDetalleCasilla->setMinimumSize(640, 240);
    // Rows are never edited in the grid; changes go through the detail dialogs.
    grdDetalleCasilla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdDetalleCasilla->setDataSource(dtaDatos);
    grdDetalleCasilla->setHeadLines(2);

    txtTotal = new ui::TextBox(Frame1);
    txtTotal->setObjectName(QStringLiteral("txtTotal"));
    txtTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtTotal->setLocked(true);
    txtTotal->setFocusPolicy(Qt::NoFocus);
    lblTotal = new ui::Label(Frame1);
    lblTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto* marco = new QGridLayout(Frame1);
    marco->addWidget(grdDetalleCasilla, 0, 0, 1, 3);
    marco->addWidget(lblTotal, 1, 1);
    marco->addWidget(txtTotal, 1, 2);
    marco->setColumnStretch(0, 1);

    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    for (int i = 0; i < 4; ++i) {
        cmdAccion.add(i, boton(this, QString::fromLatin1(kCaptions[i])));
        botones->addWidget(&cmdAccion(i));
    }
    // The Importar button only exists when the definition names an import dialog, so cmdAccion(4)
    // may be missing.
    if (m_def->importar) {
        cmdAccion.add(4, boton(this, QStringLiteral("&Importar")));
        botones->addWidget(&cmdAccion(4));
    }
    auto* l = new QVBoxLayout(this);
    l->addWidget(Frame1);
    l->addLayout(botones);
    l->setSizeConstraint(QLayout::SetFixedSize);

    cmdAccion.on(&ui::CommandButton::Click, [this](int i) { cmdAccion_Click(i); });
    // In history mode a double click opens the row only when the definition allows it.
    grdDetalleCasilla->DblClick = [this] {
        if (!bHistorico || m_def->dobleClicEnHistorico)
            Modificar();
    };
}

QString FrmListaDetalle::CondicionDeclaracion(QList<basic::Variant>& parametros) const
{
    // The three values match the placeholders in order.
    parametros << sRuc << shared::gsPeriodo << shared::gsFormulario;
    return QStringLiteral(" WHERE TIP_DOC_D=6 and DOC_ID_D=? AND PERIODO=? AND FORMULARIO=?");
}

QString FrmListaDetalle::Condicion(QList<basic::Variant>& parametros) const
{
    QString w = CondicionDeclaracion(parametros);
    // A named box column adds one more filter bound after the return's three values: CASILLA gives
    // " AND CASILLA=?" with sCasilla.
    if (m_def->columnaCasilla) {
        w += QStringLiteral(" AND %1=?").arg(QString::fromLatin1(m_def->columnaCasilla));
        parametros << sCasilla;
    }
    return w;
}

void FrmListaDetalle::Form_Load()
{
    // A column without a title is hidden but still bound, so TextoClave and Eliminar can read it.
    for (const ColumnaRegistro& c : m_def->columnas) {
        ui::GridColumn& col = grdDetalleCasilla->addColumn(
            c.titulo ? u(c.titulo) : QString::fromLatin1(c.campo), QString::fromLatin1(c.campo));
        col.setVisible(c.titulo != nullptr);
        if (c.ancho > 0)
            col.setWidth(c.ancho);
        if (c.formato)
            col.setNumberFormat(u(c.formato));
    }
    setCaption(u(m_def->titulo));
    Frame1->setCaption(u(m_def->marco));
    lblTotal->setCaption(u(m_def->etiquetaTotal));
    setControlBox(false);
    setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    dtaDatos->setDatabase(&shared::db());
    dtaDatos->DatabaseName = shared::gsBaseDatos;
    // The parameters are cleared before Condicion appends to them, so they never pile up.
    dtaDatos->Parameters.clear();
    dtaDatos->RecordSource = QStringLiteral("SELECT %1 FROM ").arg(QString::fromUtf8(m_def->seleccion))
        + QString::fromLatin1(m_def->tabla) + Condicion(dtaDatos->Parameters);
    dtaDatos->Refresh();
    // Catalogue columns are loaded after the rows so the lookups apply to them.
    for (const CatalogoColumna& c : m_def->catalogos)
        shared::CargarParamGrid(*grdDetalleCasilla, QString::fromLatin1(c.campo),
            QString::fromLatin1(c.numero), c.inicio, c.largo, c.valorNumerico);
    CalcularTotal();
    // History mode disables Nuevo, Modificar, Eliminar and an existing Importar; Salir stays
    // usable.
    if (bHistorico)
        for (int i : { 0, 1, 2, 4 })
            if (cmdAccion.exists(i))
                cmdAccion(i).setEnabled(false);
    HelpContextID = m_def->ayuda;
}

void FrmListaDetalle::Form_Unload(int& cancel)
{
    (void)cancel;
    const QString t = txtTotal->Text();
    // A row count is handed back as it is; an amount is reformatted with formatoResultado; an
    // empty total stays empty.
    sTotal = t.isEmpty() || m_def->totalEsCuenta ? t : basic::Format(t, u(m_def->formatoResultado));
}

void FrmListaDetalle::cmdAccion_Click(int index)
{
    switch (index) {
    case 0:
        Nuevo();
        break;
    case 1:
        Modificar();
        break;
    case 2:
        Eliminar();
        break;
    case 3:
        Unload();
        break;
    case 4:
        Importar();
        break;
    default:
        break;
    }
}

bool FrmListaDetalle::HayFilas() const
{
    return grdDetalleCasilla->RowCount() > 0;
}

bool FrmListaDetalle::PuedeAgregar()
{
    const int filas = grdDetalleCasilla->RowCount();
    // A limit of 0 or less means no limit; with a limit of 10 and 10 rows the message ends in 10
    // and nothing opens.
    if (m_def->limiteFilas <= 0 || filas < m_def->limiteFilas)
        return true;
    win::MsgBox(u(m_def->mensajeLimite) + QString::number(filas), win::vbCritical, Caption());
    return false;
}

QString FrmListaDetalle::TextoClave(const ClaveRegistro& clave) const
{
    // Reads the current row: null or empty gives "", a date gives dd/mm/yyyy, anything else
    // trimmed text.
    const basic::Variant v = grdDetalleCasilla->Columns(QString::fromLatin1(clave.campo)).Value();
    if (v.isNull() || v.isEmpty())
        return QString();
    if (clave.tipo == TipoClave::Fecha)
        return basic::Format(v, QStringLiteral("dd/mm/yyyy"));
    return basic::Trim(basic::CStr(v));
}

QList<basic::Variant> FrmListaDetalle::ExtrasRegistro(bool nuevo) const
{
    QList<basic::Variant> extras;
    // The casilla goes first when the list filters by it, then each key in definition order; a new
    // record passes empty keys, keeping the same argument count.
    if (m_def->columnaCasilla)
        extras << sCasilla;
    for (const ClaveRegistro& c : m_def->claves)
        extras << (nuevo ? QString() : TextoClave(c));
    return extras;
}

void FrmListaDetalle::Nuevo()
{
    if (PuedeAgregar()) {
        shared::AbrirDetalle(sRuc, 1, QString::fromLatin1(m_def->dialogo), sCasilla, QString(), bHistorico,
            sCorrel, ExtrasRegistro(true));
    }
    // The list is requeried even when the row limit blocked the dialog.
    DespuesDeComando(0);
}

void FrmListaDetalle::Modificar()
{
    if (!HayFilas()) {
        shared::goUtil.MensajeError(u("No existen datos para modificar."), QStringLiteral("Error"));
        DespuesDeComando(0);
        return;
    }
    const int posicion = grdDetalleCasilla->Row();
    // Without a selected row it returns without requerying.
    if (posicion < 0) {
        shared::goUtil.MensajeError(
            u("Tiene que seleccionar el registro a modificar."), QStringLiteral("Error"));
        return;
    }
    shared::AbrirDetalle(sRuc, 2, QString::fromLatin1(m_def->dialogo), sCasilla, QString(), bHistorico,
        sCorrel, ExtrasRegistro(false));
    // The modified row is reselected only when the definition asks; otherwise the first row.
    DespuesDeComando(m_def->volverAFilaModificada ? posicion : 0);
}

void FrmListaDetalle::Eliminar()
{
    if (!HayFilas()) {
        shared::goUtil.MensajeError(u("No existen datos para eliminar."), QStringLiteral("Error"));
        DespuesDeComando(0);
        return;
    }
    if (grdDetalleCasilla->Row() < 0) {
        shared::goUtil.MensajeError(u("Tiene que seleccionar registro a eliminar."), QStringLiteral("Error"));
        return;
    }
    if (win::MsgBox(u("¿ Esta seguro de eliminar el registro ? "), win::vbQuestion | win::vbYesNo, Caption())
        == win::vbYes) {
        QList<basic::Variant> p;
        QString sql = QStringLiteral("DELETE FROM ") + QString::fromLatin1(m_def->tabla) + Condicion(p);
        for (const ClaveRegistro& c : m_def->claves) {
            const QString campo = QString::fromLatin1(c.campo);
            if (c.tipo == TipoClave::Fecha) {
                // Date keys are compared as dd/mm/yyyy text, the form TextoClave produces; other
                // keys bind the grid value as it is.
                sql += QStringLiteral(" AND Format(%1,'dd/mm/yyyy')=?").arg(campo);
                p << TextoClave(c);
            } else {
                sql += QStringLiteral(" AND %1=?").arg(campo);
                p << grdDetalleCasilla->Columns(campo).Value();
            }
        }
        // A failure is shown by EjecutarSQL; the list is read again either way.
        (void)shared::EjecutarSQL(sql, p);
    }
    DespuesDeComando(0);
}

// The import works on the working table itself; the list shows its rows afterwards.
void FrmListaDetalle::Importar()
{
    // The import dialog gets action 0 and only sCasilla as an extra.
    shared::AbrirDetalle(sRuc, 0, QString::fromLatin1(m_def->importar), QString(), QString(), bHistorico,
        sCorrel, { basic::Variant(sCasilla) });
    DespuesDeComando(0);
}

void FrmListaDetalle::DespuesDeComando(int posicion)
{
    dtaDatos->Refresh();
    const int filas = grdDetalleCasilla->RowCount();
    // An out-of-range position falls back to the first row: 7 with five rows selects row 0.
    if (filas > 0)
        grdDetalleCasilla->setRow(posicion >= 0 && posicion < filas ? posicion : 0);
    CalcularTotal();
}

void FrmListaDetalle::CalcularTotal()
{
    // Counting definitions show the grid's row count and skip the query.
    if (m_def->totalEsCuenta) {
        txtTotal->setText(QString::number(grdDetalleCasilla->RowCount()));
        return;
    }
    QList<basic::Variant> p;
    // Concatenating with '' makes a null amount count as 0; with no rows the sum is null and the
    // total stays empty.
    const QString sql = QStringLiteral("SELECT sum(val(%1 & '')) as total FROM ")
                            .arg(QString::fromLatin1(m_def->columnaMonto))
        + QString::fromLatin1(m_def->tabla) + Condicion(p);
    const basic::Variant total = shared::db().Lookup(sql, p);
    txtTotal->setText(
        total.isNull() || total.isEmpty() ? QString() : basic::Format(total, u(m_def->formatoTotal)));
}

} // namespace assistants
