/*
 * Lists the sent returns of the current period and form and runs one command on the chosen row.
 * The mode is read once at load, from giOpcionMenu and shared::gbRecuperar, and it sets the main
 * button's caption, the label and the title. Each command saves the grid row in lPosicionLista,
 * opens its window or runs its statement, and then refills the list through llenar, which puts the
 * grid back on that row. The query, the row test and the cell reads go through the
 * ListaDeclaraciones helpers. A failed command re-enables the window and shows its error number in
 * a box.
 */
#include "shell/FrmContAbrirEnv.h"

#include "platform/basic/RuntimeError.h"
#include "platform/basic/Strings.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/Screen.h"
#include "platform/win/MsgBox.h"
#include "shared/Ventanas.h"
#include "shared/core/BaseDatos.h"
#include "shared/core/Globals.h"
#include "shell/AperturaDeclaracion.h"
#include "shell/EliminarEnviada.h"
#include "shell/ErrorComando.h"
#include "shell/EstadoMenu.h"
#include "shell/FrmRecuperar.h"
#include "shell/ListaDeclaraciones.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

namespace shell
{

namespace
{

// The button caption, label text and window title for one mode; Form_Load picks one of the three
// below.
struct TextosModo {
    const char* boton;
    const char* etiqueta;
    const char* titulo;
};

constexpr TextosModo kRegistrar = { "&Registrar",
    "Seleccione la Declaración en la que desea registrar el número de orden asignado por ZUVAN :",
    "Registrar número de orden" };
constexpr TextosModo kEliminar
    = { "&Eliminar", "Seleccione la Declaración que desea eliminar :", "Eliminar Declaraciones Enviadas" };
constexpr TextosModo kRecuperar
    = { "&Recuperar", "Seleccione la Declaración que desea recuperar :", "Recuperar Declaraciones Enviadas" };

// One grid column: its header, its query field and its starting width in twips.
struct Columna {
    const char* caption;
    const char* campo;
    int ancho;
};

// The order of these entries fixes the column indexes used everywhere else: 0 RUC, 1 name, 4 order
// number, 5 send date, 6 control number, 7 correlative.
constexpr Columna kColumnas[] = {
    { "RUC", "DOC_ID_D", 1300 },
    { "Razón Social", "NOMBRE", 2600 },
    { "Periodo", "PERIODO", 700 },
    { "Formulario", "FORMULARIO", 900 },
    { "N. Orden", "NORDEN", 1100 },
    { "Fecha Env.", "FEC_ENV", 1000 },
    { "Control", "CONTROL", 1100 },
    { "Correl", "CORREL", 600 },
};

// CORREL is the eighth entry of kColumnas; Form_Load hides it, but its value is still read from
// the current row.
constexpr int kColCorrel = 7;

} // namespace

FrmContAbrirEnv::FrmContAbrirEnv(QWidget* parent)
    : ui::Form(parent)
{
    // Fixed dialog without control box: "&Salir" is the only way out.
    setControlBox(false);
    setCaption(QStringLiteral("Declaraciones Enviadas"));
    resize(ui::px(9195), ui::px(4530));

    Frame1 = new ui::Frame(this);
    Frame1->setCaption(QStringLiteral("Declaraciones Enviadas"));
    auto* etiqueta = new ui::Label(Frame1);
    etiqueta->setCaption(QStringLiteral("Seleccione la Declaración que desea actualizar :"));
    Label1.add(0, etiqueta);

    DtaNew = new ui::DataControl(this);
    grdContrib = new ui::DataGrid(Frame1);
    // The return window finds the list that opened it by this name (it reads column 4).
    grdContrib->setObjectName(QStringLiteral("grdContrib"));
    grdContrib->setDataSource(DtaNew);
    for (const Columna& c : kColumnas)
        grdContrib->addColumn(QString::fromUtf8(c.caption), QString::fromLatin1(c.campo)).setWidth(c.ancho);
    // Column 5 is FEC_ENV, so the send date is shown day first.
    grdContrib->Columns(5).setNumberFormat(QStringLiteral("dd/mm/yyyy"));

    auto* marco = new QVBoxLayout(Frame1);
    marco->addWidget(etiqueta);
    marco->addWidget(grdContrib);

    auto* botones = new QHBoxLayout;
    botones->addStretch();
    const char* captions[] = { "&Modificar", "&Salir", "&Visualizar" };
    // The buttons are created in the order 0, 2, 1, so they sit left to right as main action,
    // "&Visualizar", "&Salir". The indexes stay 0 main action, 1 exit, 2 view, and
    // CmdOpciones_Click dispatches on those indexes.
    for (int i : { 0, 2, 1 }) {
        auto* b = new ui::CommandButton(this);
        b->setCaption(QString::fromLatin1(captions[i]));
        CmdOpciones.add(i, b);
        botones->addWidget(b);
    }
    // "&Visualizar" stays hidden unless Form_Load finds the window in recovery mode.
    CmdOpciones(2).setVisible(false);
    CmdOpciones.on(&ui::CommandButton::Click, [this](int index) { CmdOpciones_Click(index); });

    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(Frame1);
    raiz->addLayout(botones);

    // A double click on a row does the same as the mode's main button.
    grdContrib->DblClick = [this] { CmdOpciones_Click(0); };
    grdContrib->RowColChange = [this](int, int) { grdContrib_RowColChange(); };
}

void FrmContAbrirEnv::Form_Load()
{
    resize(ui::px(9195), ui::px(4530));
    RelojArena reloj;
    shared::CentrarForm(*this);
    // Both globals are copied here, so the mode is fixed for the window's life even if the opener
    // changes them later.
    m_opcion = giOpcionMenu;
    m_recuperar = shared::gbRecuperar;
    // Recovery is tested first, so it wins over the menu mode. A menu mode other than 1 or 3 gives
    // nullptr and keeps the constructor's "&Modificar" texts.
    const TextosModo* modo = m_recuperar ? &kRecuperar
        : m_opcion == 3                  ? &kEliminar
        : m_opcion == 1                  ? &kRegistrar
                                         : nullptr;
    if (modo) {
        CmdOpciones(0).setCaption(QString::fromUtf8(modo->boton));
        Label1(0).setCaption(QString::fromUtf8(modo->etiqueta));
        setCaption(QString::fromUtf8(modo->titulo));
    }
    grdContrib->Columns(kColCorrel).setVisible(false);
    CmdOpciones(2).setVisible(m_recuperar);
    // An empty list stays disabled for the window's life.
    if (!llenar())
        grdContrib->setEnabled(false);
    // The RUC, order number, date and control number are read whole, and every column without
    // scrolling.
    AjustarColumnasAlContenido(*grdContrib, { 0, 2, 3, 4, 5, 6 });
    // AjustarColumnasAlContenido raised the grid's minimum width; the window takes that width
    // here, and it is centred again because its size changed.
    resize(qMax(width(), minimumSizeHint().width()), height());
    shared::CentrarForm(*this);
}

void FrmContAbrirEnv::Form_Activate()
{
    // The list is read again at every activation, for example after a window opened over it
    // closes. Focus goes to the grid only when rows came back and the grid was not disabled at
    // load.
    if (llenar() && grdContrib->isEnabled())
        grdContrib->setFocus();
    HelpContextID = 1040;
}

// The list query bound and refreshed; false when it has no rows or could not be read (the
// failure shown once, so the user can still leave with "&Salir").
bool FrmContAbrirEnv::llenar()
{
    // The user filter from LlenarListaDeclaraciones must come before ORDER BY, so the ordering is
    // passed on its own. It sorts by RUC and puts each taxpayer's newest send first.
    try {
        return LlenarListaDeclaraciones(*DtaNew, *grdContrib,
            QStringLiteral("SELECT A.DOC_ID_D, B.NOMBRE, A.PERIODO, A.FORMULARIO, A.NORDEN, A.FEC_ENV, A.CONTROL, "
                           "A.CORREL FROM HCAB AS A, CONT AS B WHERE A.DOC_ID_D=B.DOC_ID_D AND"
                           " A.TIP_DOC_D=6 AND B.TIP_DOC_D=6 AND A.PERIODO=? AND A.FORMULARIO=? "),
            { shared::gsPeriodo, shared::gsFormulario },
            QStringLiteral(" ORDER BY A.DOC_ID_D ASC, A.FEC_ENV DESC"), lPosicionLista);
    } catch (const std::exception& e) {
        mostrarError(e);
        return false;
    }
}

bool FrmContAbrirEnv::hayFilas() const
{
    // A row is needed both in the record set and as the grid's current row (Row() is negative when
    // there is none).
    return ListaConFilas(*DtaNew) && grdContrib->Row() >= 0;
}

QString FrmContAbrirEnv::columna(int indice) const
{
    return ColumnaActual(*grdContrib, indice);
}

// The general text of the error's number, a line feed and the number after a blank.
void FrmContAbrirEnv::mostrarError(const std::exception& e)
{
    // The pointer is reset first, since a command's hourglass is still up while this box waits.
    ui::setMousePointer(ui::vbDefault);
    const DatosError d = LeerError(e);
    win::MsgBox(basic::RuntimeError::standardText(d.numero) + QLatin1Char('\n') + QLatin1Char(' ')
            + QString::number(d.numero),
        win::vbOKOnly, QStringLiteral("Error"));
}

// The hourglass lasts for the whole command, and RelojArena's destructor restores the pointer even
// when an error is caught.
void FrmContAbrirEnv::CmdOpciones_Click(int index)
{
    RelojArena reloj;
    try {
        // Exit clears the taxpayer from the status bar and works on an empty list too. Every other
        // button needs a current row.
        if (index == 1) {
            shared::BarraEstado(QString(), QString(), shared::gsPeriodo, shared::gsFormulario);
            Unload();
            return;
        }
        if (!hayFilas())
            return;
        // "&Visualizar" is tested before the mode. Outside recovery, a menu mode other than 1 or 3
        // makes the main button do nothing.
        if (index == 2)
            visualizar();
        else if (m_recuperar)
            recuperar();
        else if (m_opcion == 1)
            registrar();
        else if (m_opcion == 3)
            eliminar();
    } catch (const std::exception& e) {
        // registrar and recuperar disable the window before work that can throw, so it is
        // re-enabled here before the error box.
        setEnabled(true);
        mostrarError(e);
    }
}

// The return window on the chosen send: (RUC, name, true, correlative as stored, control).
void FrmContAbrirEnv::abrirEnviada()
{
    // The correlative is read raw, not trimmed through columna.
    const basic::Variant correl = grdContrib->Columns(kColCorrel).Value();
    AbrirVentanaDeclaracion(
        1, { columna(0), columna(1), true, correl.isNull() ? QString() : correl.text(), columna(6) });
}

void FrmContAbrirEnv::registrar()
{
    // While the window is disabled, grdContrib_RowColChange ignores row moves. The row is clamped
    // to 0 when it is -1, and llenar clamps it again to the refilled list: a saved 9 with 5 rows
    // left lands on row 4.
    setEnabled(false);
    lPosicionLista = std::max(0, grdContrib->Row());
    abrirEnviada();
    setEnabled(true);
    llenar();
}

void FrmContAbrirEnv::visualizar()
{
    // Viewing leaves the list enabled; it only saves the row and refreshes afterwards.
    lPosicionLista = std::max(0, grdContrib->Row());
    abrirEnviada();
    llenar();
}

void FrmContAbrirEnv::recuperar()
{
    setEnabled(false);
    lPosicionLista = std::max(0, grdContrib->Row());
    // The dialog keeps a reference to this grid and reads its current row. unique_ptr destroys the
    // dialog once ShowModal returns.
    auto dialogo = std::make_unique<FrmRecuperar>(*grdContrib, this);
    ui::ShowModal(*dialogo, this);
    setEnabled(true);
    llenar();
}

void FrmContAbrirEnv::eliminar()
{
    // The default button is "No", so pressing Enter does not delete.
    if (win::MsgBox(QString::fromUtf8("¿Confirma que va a eliminar la declaración seleccionada?"),
            win::vbYesNo | win::vbQuestion | win::vbDefaultButton2, Caption())
        != win::vbYes)
        return;
    // The key as listed, taken once before the first statement.
    const basic::Variant ruc = grdContrib->Columns(0).Value();
    const basic::Variant correl = grdContrib->Columns(kColCorrel).Value();
    // The send is identified by RUC, the current period and form, and the correlative.
    EliminarDeclaracionEnviada(ruc.isNull() ? QString() : ruc.text(), shared::gsPeriodo, shared::gsFormulario,
        correl.isNull() ? QString() : correl.text());
    // The refill uses the row last saved by another command; eliminar does not update
    // lPosicionLista.
    llenar();
}

void FrmContAbrirEnv::grdContrib_RowColChange()
{
    // Row moves are ignored while a command has the window disabled, or when no row is current.
    // Otherwise the status bar shows the row's RUC and name.
    if (!isEnabled() || grdContrib->Row() < 0)
        return;
    shared::BarraEstado(columna(0), columna(1), shared::gsPeriodo, shared::gsFormulario);
}

} // namespace shell
