/*
 * Lists the returns of the current period and form in a grid bound to a data control, then prints
 * the chosen one. Form_Load builds the query (sent returns from HCAB or stored ones from CAB), and
 * abrirConsulta runs it. Each command first runs generar, which copies the chosen row into the
 * shared report state, registers a spool file and runs the print job. It then previews the file
 * through the page-range dialog or opens the viewer to print it. The row's position is remembered
 * before each job and restored after the requery that follows.
 */
#include "reports/FrmTipPrnR.h"

#include "basic/Strings.h"
#include "jet/Database.h"
#include "jet/Recordset.h"
#include "platform/ui/Screen.h"
#include "platform/win/MsgBox.h"
#include "reports/EstadoReporte.h"
#include "reports/TrabajoImpresion.h"
#include "reports/frmImpxPag.h"
#include "reports/frmPreview.h"
#include "shared/Abridores.h"
#include "shared/Ventanas.h"
#include "shared/core/BaseDatos.h"
#include "shared/core/Globals.h"
#include "shared/core/Spool.h"
#include "shell/ListaDeclaraciones.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace reports
{

namespace
{

struct Columna {
    const char* caption;
    const char* campo;
    int ancho;
};

const Columna kColumnas[] = {
    { "RUC", "DOC_ID_D", 1500 },
    { "Razón Social", "NOMBRE", 2800 },
    { "Periodo", "PERIODO", 700 },
    { "Formulario", "FORMULARIO", 1000 },
    { "N.Orden", "NORDEN", 1100 },
    { "Fecha Env.", "FEC_ENV", 1100 },
    { "Control", "CONTROL", 1100 },
    { "Corr", "CORREL", 500 },
};

} // namespace

FrmTipPrnR::FrmTipPrnR(QWidget* parent)
    : ui::Form(parent)
{
    setControlBox(false);
    setCaption(QStringLiteral("Imprimir Declaraciones Enviadas"));
    resize(ui::px(10200), ui::px(4800));

    Frame1 = new ui::Frame(this);
    Frame1->setCaption(QStringLiteral("Declaraciones Enviadas"));
    Label1 = new ui::Label(Frame1);
    Label1->setCaption(QStringLiteral("Seleccione la Declaración que desea imprimir :"));
    Dta1 = new ui::DataControl(this);
    grdContrib = new ui::DataGrid(Frame1);
    grdContrib->setObjectName(QStringLiteral("grdContrib"));
    grdContrib->setDataSource(Dta1);
    // The column order fixes the indices that columna and the rest of the form use: 0 RUC, 1 name,
    // 2 period, 3 form, 4 order, 5 send date, 6 control, 7 correlative.
    for (const Columna& c : kColumnas)
        grdContrib->addColumn(QString::fromUtf8(c.caption), QString::fromLatin1(c.campo)).setWidth(c.ancho);
    grdContrib->Columns(5).setNumberFormat(QStringLiteral("dd/mm/yyyy"));
    auto* marco = new QVBoxLayout(Frame1);
    marco->addWidget(Label1);
    marco->addWidget(grdContrib);

    ChkAnexo = new ui::CheckBox(this);
    ChkAnexo->setObjectName(QStringLiteral("ChkAnexo"));
    ChkAnexo->setCaption(QStringLiteral("Con Anexos"));
    auto* botones = new QHBoxLayout;
    botones->addWidget(ChkAnexo);
    botones->addStretch();
    const char* captions[] = { "&Preliminar", "&Imprimir", "&Salir" };
    for (int i = 0; i < 3; ++i) {
        auto* b = new ui::CommandButton(this);
        b->setCaption(QString::fromUtf8(captions[i]));
        b->setMinimumWidth(ui::px(1200));
        // Index 0 is Preliminar, 1 Imprimir and 2 Salir; CmdImprimir_Click dispatches on this
        // index.
        CmdImprimir.add(i, b);
        botones->addWidget(b);
    }
    CmdImprimir.on(&ui::CommandButton::Click, [this](int index) { CmdImprimir_Click(index); });

    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(Frame1);
    raiz->addLayout(botones);

    grdContrib->DblClick = [this] { CmdImprimir_Click(0); };
    grdContrib->KeyPress = [this](int& k) {
        if (k == 13) {
            // Clearing the key code keeps the grid from handling Enter as well.
            k = 0;
            CmdImprimir_Click(0);
        }
    };
    grdContrib->RowColChange = [this](int, int) {
        // The status bar follows the current row only while the form is enabled, using the row's
        // RUC and name.
        if (isEnabled() && hayFilaActual())
            shared::BarraEstado(columna(0), columna(1), shared::gsPeriodo, shared::gsFormulario);
    };
}

void FrmTipPrnR::Form_Load()
{
    if (bHistorico) {
        m_sql = QStringLiteral("SELECT A.DOC_ID_D, B.NOMBRE, A.PERIODO, A.FORMULARIO, A.NORDEN, A.FEC_ENV, "
                               "A.CONTROL, A.CORREL FROM HCAB AS A, CONT AS B");
    } else {
        // Stored returns have only four columns, so columns 4 to 7 are hidden and columna answers
        // "" for them.
        m_sql = QStringLiteral("SELECT A.DOC_ID_D, B.NOMBRE, A.PERIODO, A.FORMULARIO FROM CAB AS A, CONT AS B");
        setCaption(QStringLiteral("Imprimir Declaraciones"));
        Frame1->setCaption(QStringLiteral("Declaraciones Registradas"));
        resize(ui::px(7000), height());
        grdContrib->Columns(1).setWidth(3300);
        for (int i = 4; i < 8; ++i)
            grdContrib->Columns(i).setVisible(false);
    }
    m_sql += QStringLiteral(" WHERE A.DOC_ID_D=B.DOC_ID_D AND A.TIP_DOC_D=6 AND B.TIP_DOC_D=6 AND"
                            " A.PERIODO=? AND A.FORMULARIO=? ");
    // Placeholders are bound in order: period, form, then the user when the filter below is added.
    m_parametros = { shared::gsPeriodo, shared::gsFormulario };
    // Users of any type but "0" see only the taxpayers recorded under their own user.
    if (shared::TipoUsuario() != QLatin1String("0")) {
        m_sql += QStringLiteral(" AND B.USUARIO=?");
        m_parametros << basic::Variant(shared::gsUsuario);
    }
    m_sql += bHistorico ? QStringLiteral(" ORDER BY A.DOC_ID_D ASC, A.FEC_ENV DESC")
                        : QStringLiteral(" ORDER BY A.DOC_ID_D ASC");
    HelpContextID = bHistorico ? 1040 : 1039;
    abrirConsulta();
    // With no rows the grid stays disabled, and Form_Activate then skips the requery.
    grdContrib->setEnabled(Dta1->hasRecordset() && Dta1->Recordset().RecordCount() > 0);
    // Every shown column is read whole and without scrolling (within the screen), as in the
    // other lists of returns.
    shell::AjustarColumnasAlContenido(*grdContrib, { 0, 1, 2, 3, 4, 5, 6 });
    // The form widens to its minimum size hint once the columns have been fitted, but never
    // shrinks.
    resize(qMax(width(), minimumSizeHint().width()), height());
    shared::CentrarForm(*this);
}

void FrmTipPrnR::abrirConsulta()
{
    // The query text is also copied into shared::gsSql; Refresh reruns it with the current
    // parameters.
    shared::gsSql = m_sql;
    Dta1->setDatabase(&shared::db());
    Dta1->DatabaseName = shared::gsBaseDatos;
    Dta1->RecordSource = m_sql;
    Dta1->Parameters = m_parametros;
    Dta1->Refresh();
}

void FrmTipPrnR::Form_Activate()
{
    // Returning to the form (for example from the preview) reruns the query and restores the
    // remembered row.
    if (!grdContrib->isEnabled())
        return;
    abrirConsulta();
    grdContrib->setFocus();
    volverAPosicion();
}

void FrmTipPrnR::volverAPosicion()
{
    // Nothing is restored when the recordset has no rows.
    if (!hayFilaActual() && !(Dta1->hasRecordset() && Dta1->Recordset().RecordCount() > 0))
        return;
    // The remembered position is clamped to the rows now present: position 7 with 5 rows selects
    // row 4. The grid and the recordset are both moved so that they agree.
    const int fila = qBound(0, m_posicion, Dta1->Recordset().RecordCount() - 1);
    grdContrib->setRow(fila);
    Dta1->Recordset().setAbsolutePosition(fila);
}

bool FrmTipPrnR::hayFilaActual() const
{
    // A row is current only when rows exist and the recordset is at neither BOF nor EOF.
    return Dta1->hasRecordset() && Dta1->Recordset().RecordCount() > 0 && !Dta1->Recordset().IsEOF()
        && !Dta1->Recordset().IsBOF();
}

QString FrmTipPrnR::columna(int indice) const
{
    if (!bHistorico && indice >= 4)
        return QString();
    // The value comes from the grid's current row; null gives "", anything else its trimmed text.
    const basic::Variant v = grdContrib->Columns(indice).Value();
    return v.isNull() ? QString() : basic::Trim(basic::CStr(v));
}

void FrmTipPrnR::CmdImprimir_Click(int index)
{
    if (index == 2) {
        // Closing also clears the RUC and name from the status bar.
        Unload();
        shared::BarraEstado(QString(), QString(), shared::gsPeriodo, shared::gsFormulario);
        return;
    }
    // Without a current row, Preliminar and Imprimir do nothing.
    if (!hayFilaActual())
        return;
    // Taken before the job, because the preview and the requery move the recordset;
    // volverAPosicion restores it later.
    m_posicion = Dta1->Recordset().AbsolutePosition();
    try {
        if (index == 0)
            preliminar();
        else
            imprimir();
    } catch (const std::exception& e) {
        // The pointer is reset because preliminar may have left it as an hourglass.
        ui::setMousePointer(ui::vbDefault);
        // An empty message shows no box.
        if (const QString m = MensajeFalloImpresion(e); !m.isEmpty())
            win::MsgBox(m, win::vbCritical, kTituloImpresion);
    }
}

bool FrmTipPrnR::generar()
{
    gsRuc = columna(0);
    gsRazonSocial = columna(1);
    // The row's period and form code replace the shared ones for the job.
    shared::gsPeriodo = columna(2);
    shared::gsFormulario = columna(3);
    // For a stored return, columns 6 and 7 yield "", so gsCorrel and gsControlRep are empty.
    gsCorrel = columna(7);
    gsControlRep = columna(6);
    gsDestino = kDestinoArchivo;
    gbConAnexos = ChkAnexo->Value() == 1;
    // A checkbox value of 1 means checked; the report code of the registered file depends on it.
    const QString codigo = gbConAnexos ? QStringLiteral("VQN071") : QStringLiteral("VQN069");
    gsNombreArchivo = shared::RegistrarSpool(codigo, 6, gsRuc);
    // Only a Fallido result stops the command; any other result goes on to preview or print.
    return pImprimirReporte() != ResultadoImpresion::Fallido;
}

void FrmTipPrnR::preliminar()
{
    if (!generar())
        return;
    ui::setMousePointer(ui::vbHourglass);
    auto rango = std::make_unique<frmImpxPag>(this);
    // giNroHojasRep is the page count of the job just written.
    rango->setCaption(QStringLiteral("Impresión de ") + QString::number(giNroHojasRep) + QStringLiteral(" páginas"));
    rango->txtTotPaginas->setText(QString::number(giNroHojasRep));
    rango->sArchivo = gsNombreArchivo;
    ui::setMousePointer(ui::vbDefault);
    ui::ShowModal(*rango, this);
    // Pending events are handled before the row is restored.
    QCoreApplication::processEvents();
    volverAPosicion();
}

void FrmTipPrnR::imprimir()
{
    if (!generar())
        return;
    // The viewer receives the "IMPRIMIR" mode along with the file name.
    shared::AbrirVistaReporte(gsNombreArchivo, QStringLiteral("IMPRIMIR"));
}

void RegistrarReportes()
{
    shared::RegistrarVentanaImpresion<FrmTipPrnR>();
    shared::RegistrarVistaReporte<frmPreview>();
}

} // namespace reports
