/*
 * Shows the sent return chosen in the list that opened the window, and copies it back as a stored
 * return on request. At load, the current row of the borrowed grid fills four read-only boxes.
 * "&Recuperar" reads the row's correlative again, asks shared::goUtil whether to go on, and calls
 * RecuperarDeclaracion with the form, the RUC from its box, the period and that correlative. The
 * grid is held by reference, so it has to outlive this window, as it does when the list shows the
 * window modally and waits.
 */
#include "shell/FrmRecuperar.h"

#include "platform/basic/Strings.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/win/MsgBox.h"
#include "shared/Ventanas.h"
#include "shared/core/Globals.h"
#include "shell/ErrorComando.h"
#include "shell/ListaDeclaraciones.h"
#include "shell/ModRecuperar.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace shell
{

namespace
{

// Used both as the window caption and as the title of the result box.
const QString kTitulo = QString::fromUtf8("Recuperar Declaración");

} // namespace

FrmRecuperar::FrmRecuperar(const ui::DataGrid& lista, QWidget* parent)
    : ui::Form(parent)
    , m_lista(lista)
{
    setControlBox(false);
    setCaption(kTitulo);

    Frame1 = new ui::Frame(this);
    Frame1->setCaption(QStringLiteral("Datos Origen"));
    auto* campos = new QFormLayout(Frame1);
    const char* etiquetas[] = { "RUC :", "Razon Social :", "Nro de Orden :", "Fecha de Envío :" };
    ui::TextBox** cajas[] = { &TxtRuc, &TxtRazon, &TxtNOrden, &TxtFechaE };
    // Labels and boxes are paired by index, and cajas points at the members so that each new box
    // is stored in its field.
    for (int i = 0; i < 4; ++i) {
        auto* l = new ui::Label(Frame1);
        l->setCaption(QString::fromUtf8(etiquetas[i]));
        Label1.add(i, l);
        auto* t = new ui::TextBox(Frame1);
        // The boxes are disabled and locked so they cannot be edited. The white base colour keeps
        // a disabled box from drawing a grey background.
        t->setEnabled(false);
        t->setLocked(true);
        QPalette blanco = t->palette();
        blanco.setColor(QPalette::Base, Qt::white);
        t->setPalette(blanco);
        *cajas[i] = t;
        campos->addRow(l, t);
    }

    CmdGrabar = new ui::CommandButton(this);
    CmdGrabar->setCaption(QStringLiteral("&Recuperar"));
    CmdCancelar = new ui::CommandButton(this);
    CmdCancelar->setCaption(QStringLiteral("&Salir"));
    CmdGrabar->Click = [this] { CmdGrabar_Click(); };
    CmdCancelar->Click = [this] { CmdCancelar_Click(); };

    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(CmdGrabar);
    botones->addWidget(CmdCancelar);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(Frame1);
    raiz->addLayout(botones);
}

void FrmRecuperar::Form_Load()
{
    RelojArena reloj;
    // Columns 0, 1 and 4 are the RUC, the name and the order number, trimmed, with Null shown
    // empty.
    const std::pair<ui::TextBox*, int> campos[] = { { TxtRuc, 0 }, { TxtRazon, 1 }, { TxtNOrden, 4 } };
    for (auto [caja, columna] : campos)
        caja->setText(ColumnaActual(m_lista, columna));
    // The send date as the list shows it (dd/mm/yyyy).
    TxtFechaE->setText(basic::Trim(m_lista.Columns(5).Text()));
    // Each box shows its text from the start, and the name whole as far as the screen allows.
    for (ui::TextBox* caja : { TxtRuc, TxtRazon, TxtNOrden, TxtFechaE })
        caja->setCursorPosition(0);
    // The box is made wide enough for the whole name plus 16 pixels, but never wider than 13500
    // twips: a name 400 pixels wide gives a minimum of 416.
    const int nombre = TxtRazon->fontMetrics().horizontalAdvance(TxtRazon->Text()) + 16;
    TxtRazon->setMinimumWidth(qMin(nombre, ui::px(13500)));
    // The window shrinks or grows to fit the new widths, and is centred on the main window when
    // one is registered.
    adjustSize();
    if (QWidget* principal = shared::VentanaPrincipal())
        shared::CentrarEnMDI(*principal, *this);
}

void FrmRecuperar::CmdGrabar_Click()
{
    RelojArena reloj;
    // The correlative comes from the grid's current row at the time of the click, not from the
    // boxes filled at load.
    const QString correl = ColumnaActual(m_lista, 7);
    // When PuedeContinuar declines, nothing is shown, and RelojArena still restores the pointer.
    if (!shared::goUtil.PuedeContinuar())
        return;
    QString mensaje;
    try {
        mensaje = RecuperarDeclaracion(shared::gsFormulario, basic::Trim(TxtRuc->Text()), shared::gsPeriodo, correl)
            ? QStringLiteral("Se termino de recuperar la información satisfactoriamente.")
            : QStringLiteral("No se recupero la información.");
    } catch (const std::exception& e) {
        // Nothing was changed (the copy is one transaction): say so, with the cause.
        const DatosError d = LeerError(e);
        mensaje = QStringLiteral("No se recupero la información.") + QLatin1Char('\n')
            + QString::number(d.numero) + QStringLiteral(" - ") + d.descripcion;
    }
    // The hourglass is dropped before the modal box, while reloj is still alive.
    ui::setMousePointer(ui::vbDefault);
    win::MsgBox(mensaje, win::vbExclamation | win::vbOKOnly, kTitulo);
}

void FrmRecuperar::CmdCancelar_Click()
{
    Unload();
}

} // namespace shell
