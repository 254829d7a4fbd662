/*
 * Lists the stored returns of the current period and form (CAB joined with CONT), and lets the
 * user modify or delete one depending on iOpcion. The list is refilled on every activation and
 * after each command, carrying the row position in lPosicionLista. modificar opens the return
 * window through AbrirVentanaDeclaracion and waits for it to close; eliminar goes through
 * EliminarDeclaracionGuardada. Errors from filling or from the commands are caught here and shown
 * with MostrarErrorComando.
 */
#include "shell/FrmContAbrir.h"

#include "platform/basic/Strings.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/Screen.h"
#include "platform/win/MsgBox.h"
#include "shared/Ventanas.h"
#include "shared/core/BaseDatos.h"
#include "shared/core/Globals.h"
#include "shell/AperturaDeclaracion.h"
#include "shell/EliminarDeclaracion.h"
#include "shell/ErrorComando.h"
#include "shell/ListaDeclaraciones.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

namespace shell
{

namespace
{

struct TextosModo {
    int16_t opcion;
    const char* boton;
    const char* etiqueta;
    const char* titulo;
};

// Only modes 1 and 3 have texts. Any other iOpcion keeps the constructor's texts, and its action
// button does nothing.
constexpr TextosModo kModos[] = {
    { 1, "&Modificar", "Seleccione la Declaración que desea modificar :", "Modificar Declaraciones" },
    { 3, "&Eliminar", "Seleccione la Declaración que desea eliminar :", "Eliminar Declaraciones" },
};

} // namespace

FrmContAbrir::FrmContAbrir(QWidget* parent)
    : ui::Form(parent)
{
    // Fixed dialog without control box: "&Salir" is the only way out.
    setControlBox(false);
    setCaption(QStringLiteral("Declaraciones"));
    resize(ui::px(7635), ui::px(4590));

    Frame1 = new ui::Frame(this);
    Frame1->setCaption(QStringLiteral("Declaraciones Registradas"));
    auto* etiqueta = new ui::Label(Frame1);
    etiqueta->setCaption(QStringLiteral("Seleccione la Declaración que desea actualizar :"));
    Label1.add(0, etiqueta);

    DtaNew = new ui::DataControl(this);
    grdContrib = new ui::DataGrid(Frame1);
    grdContrib->setDataSource(DtaNew);
    grdContrib->addColumn(QStringLiteral("RUC"), QStringLiteral("DOC_ID_D")).setWidth(1500);
    grdContrib->addColumn(QStringLiteral("Razón Social"), QStringLiteral("NOMBRE")).setWidth(2500);
    grdContrib->addColumn(QStringLiteral("Periodo"), QStringLiteral("PERIODO")).setWidth(800);
    grdContrib->addColumn(QStringLiteral("Formulario"), QStringLiteral("FORMULARIO")).setWidth(1000);
    auto& estado = grdContrib->addColumn(QStringLiteral("Estado"), QStringLiteral("ESTADO"));
    estado.setWidth(700);
    estado.setAlignment(2);
    // The state marks (pictures in a narrow column): 1 a return as saved, 9 one recovered from a
    // sent return.
    estado.addValueItem(basic::Variant(QStringLiteral("1")), QStringLiteral("✓"));
    estado.addValueItem(basic::Variant(QStringLiteral("9")), QStringLiteral("↻"));

    auto* marco = new QVBoxLayout(Frame1);
    marco->addWidget(etiqueta);
    marco->addWidget(grdContrib);

    auto* botones = new QHBoxLayout;
    botones->addStretch();
    // Index 0 is the mode's action and index 1 is Salir; both go through CmdOpciones_Click.
    for (int i = 0; i < 2; ++i) {
        auto* b = new ui::CommandButton(this);
        b->setCaption(i == 0 ? QStringLiteral("&Modificar") : QStringLiteral("&Salir"));
        CmdOpciones.add(i, b);
        botones->addWidget(b);
    }
    CmdOpciones.on(&ui::CommandButton::Click, [this](int index) { CmdOpciones_Click(index); });

    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(Frame1);
    raiz->addLayout(botones);

    // A double click on a row acts like the action button.
    grdContrib->DblClick = [this] { CmdOpciones_Click(0); };
    grdContrib->RowColChange = [this](int, int) { grdContrib_RowColChange(); };
}

void FrmContAbrir::Form_Load()
{
    RelojArena reloj;
    for (const auto& m : kModos) {
        if (m.opcion != iOpcion)
            continue;
        CmdOpciones(0).setCaption(QString::fromUtf8(m.boton));
        Label1(0).setCaption(QString::fromUtf8(m.etiqueta));
        setCaption(QString::fromUtf8(m.titulo));
    }
    // Filled here so that the columns below are fitted to the actual rows.
    pCargadatos();
    // The RUC, the name and the period and form are read whole, and every column without
    // scrolling (within the screen).
    AjustarColumnasAlContenido(*grdContrib, { 0, 1, 2, 3 });
    // The form only ever widens: it never becomes narrower than its constructed width.
    resize(qMax(width(), minimumSizeHint().width()), height());
    // Centred after the resize, so the final width is used.
    shared::CentrarForm(*this);
}

void FrmContAbrir::Form_Activate()
{
    // Refilled on every activation, so returns saved or deleted in other windows show on coming
    // back.
    pCargadatos();
    HelpContextID = 1039;
}

void FrmContAbrir::pCargadatos()
{
    try {
        // Period and form are bound parameters, the ORDER BY clause is passed separately, and
        // lPosicionLista is passed along for the row position.
        LlenarListaDeclaraciones(*DtaNew, *grdContrib,
            QStringLiteral("SELECT A.DOC_ID_D, B.NOMBRE, A.PERIODO, A.FORMULARIO, A.ESTADO FROM CAB AS A, CONT AS B"
                           " WHERE A.DOC_ID_D=B.DOC_ID_D AND A.TIP_DOC_D=6 AND B.TIP_DOC_D=6 AND"
                           " A.PERIODO=? AND A.FORMULARIO=? "),
            { shared::gsPeriodo, shared::gsFormulario }, QStringLiteral(" ORDER BY A.DOC_ID_D ASC"),
            lPosicionLista);
    } catch (const std::exception& e) {
        // Shown once: retrying a fill that keeps failing would trap the user in the box.
        ui::setMousePointer(ui::vbDefault);
        MostrarErrorComando(e);
    }
}

bool FrmContAbrir::hayFilas() const
{
    return ListaConFilas(*DtaNew);
}

QString FrmContAbrir::columna(int indice) const
{
    return ColumnaActual(*grdContrib, indice);
}

void FrmContAbrir::CmdOpciones_Click(int index)
{
    RelojArena reloj;
    try {
        // Salir clears the RUC and name from the status bar, keeping period and form, before
        // closing.
        if (index == 1) {
            shared::BarraEstado(QString(), QString(), shared::gsPeriodo, shared::gsFormulario);
            Unload();
            return;
        }
        // Exceptions from the return window or from the deletion land in the catch below, so this
        // form stays open.
        if (iOpcion == 1)
            modificar();
        else if (iOpcion == 3)
            eliminar();
    } catch (const std::exception& e) {
        ui::setMousePointer(ui::vbDefault);
        MostrarErrorComando(e);
    }
}

void FrmContAbrir::modificar()
{
    // An empty list makes the command do nothing.
    if (!hayFilas())
        return;
    // Opens the selected return as stored (action 1) with its RUC and name, and returns only when
    // that window has closed.
    AbrirVentanaDeclaracion(1, { columna(0), columna(1), false });
    // The position is read after the window closes. It is clamped at 0 because AbsolutePosition is
    // -1 when there is no current record.
    if (hayFilas())
        lPosicionLista = std::max(0, DtaNew->Recordset().AbsolutePosition());
    pCargadatos();
}

void FrmContAbrir::eliminar()
{
    // An empty list makes the command do nothing.
    if (!hayFilas())
        return;
    // The question names the company, column 1, on its own line after a blank line.
    const QString pregunta = QStringLiteral("¿Confirma que va a eliminar la declaración de")
        + QStringLiteral("\r\n\r\n") + columna(1) + QStringLiteral("?");
    // vbDefaultButton2 makes No the default, so Enter alone does not delete; any answer but Yes
    // returns.
    if (win::MsgBox(pregunta, win::vbYesNo | win::vbQuestion | win::vbDefaultButton2, Caption())
        != win::vbYes)
        return;
    // The key as stored (not trimmed), so the statements find exactly the listed rows.
    const basic::Variant ruc = grdContrib->Columns(0).Value();
    // A null RUC cell is passed as an empty string.
    EliminarDeclaracionGuardada(
        ruc.isNull() ? QString() : ruc.text(), shared::gsPeriodo, shared::gsFormulario);
    // Refilled after the deletion, so the deleted return leaves the list.
    pCargadatos();
}

void FrmContAbrir::grdContrib_RowColChange()
{
    // Skipped while the form is disabled and when no row is current (Row below 0).
    if (!isEnabled() || grdContrib->Row() < 0)
        return;
    // The status bar follows the highlighted row's RUC and name.
    shared::BarraEstado(columna(0), columna(1), shared::gsPeriodo, shared::gsFormulario);
}

} // namespace shell
