/*
 * Builds a fixed-size about dialog on a grey background and fills in its texts when it loads. The
 * constructor lays out the picture, the title, the panel, the separating line and the text boxes.
 * Form_Load then centres the dialog on the main window and writes the period line and the
 * catalogue's update date from the shared globals. Closing from the control menu is refused until
 * "&Aceptar" has set m_aceptado.
 */
#include "shell/frmAcercade.h"

#include "platform/ui/Screen.h"
#include "shared/Ventanas.h"
#include "shared/core/Catalogo.h"
#include "shared/core/Globals.h"

#include <QApplication>
#include <QFont>
#include <QStyle>

namespace shell
{

namespace
{

const QColor kGris(0xC0, 0xC0, 0xC0);
const QColor kRojoOscuro(0x80, 0x00, 0x00);
const QColor kAzulOscuro(0x00, 0x00, 0x80);

// A borderless, grey-backed, read-only centred text.
ui::TextBox* texto(QWidget* padre, const QColor& color, double puntos, bool negrita)
{
    // Locked and without focus, the box shows its text but cannot be edited or reached with the
    // tab key; the Base colour is set to the form's grey so it reads like a label.
    auto* t = new ui::TextBox(padre);
    t->setFrame(false);
    t->setLocked(true);
    t->setFocusPolicy(Qt::NoFocus);
    t->setAlignment(Qt::AlignCenter);
    QPalette p = t->palette();
    p.setColor(QPalette::Base, kGris);
    p.setColor(QPalette::Text, color);
    t->setPalette(p);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(puntos);
    f.setBold(negrita);
    t->setFont(f);
    return t;
}

} // namespace

frmAcercade::frmAcercade(QWidget* parent)
    : ui::Form(parent)
{
    // Fixed dialog without control box: "&Aceptar" closes it.
    setControlBox(false);
    setCaption(QStringLiteral("Acerca de Zelmora "));
    setFixedSize(ui::px(5355), ui::px(4320));
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, kGris);
    setPalette(fondo);
    setAutoFillBackground(true);

    Image1 = new ui::Image(this);
    Image1->setStretch(true);
    Image1->setPicture(QApplication::style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(64, 64));
    Image1->Move(2160, 120, 960, 720);

    Text2 = texto(this, kRojoOscuro, 12, true);
    Text2->setText(QStringLiteral("Zelmora"));
    Text2->Move(240, 960, 4755, 330);

    SSPanel1 = new ui::PictureBox(this);
    SSPanel1->setBorderStyle(1);
    SSPanel1->setBackColor(kGris);
    SSPanel1->setEnabled(false);
    SSPanel1->Move(240, 1440, 4755, 1800);

    Text1 = texto(this, kRojoOscuro, 9.75, true);
    Text1->Move(360, 1560, 4515, 300);

    Line1 = new ui::Line(this);
    Line1->setBorderColor(kAzulOscuro);
    Line1->setPoints(480, 2040, 4875, 2040);

    txtVersion = texto(this, Qt::black, 8.25, false);
    txtVersion->Move(360, 2220, 4515, 285);

    Text3 = texto(this, Qt::black, 8.25, false);
    Text3->setText(QString::fromUtf8("Actualización al"));
    Text3->Move(360, 2640, 4515, 285);

    cmdAceptar = new ui::CommandButton(this);
    cmdAceptar->setCaption(QStringLiteral("&Aceptar"));
    cmdAceptar->Move(3840, 3600, 1215, 375);
    // The flag is set before Unload so that Form_QueryUnload, which cancels only while the flag is
    // false, lets this close through.
    cmdAceptar->Click = [this] {
        m_aceptado = true;
        Unload();
    };
}

void frmAcercade::Form_Load()
{
    // Centring is skipped when there is no main window, so the dialog keeps its own placement.
    if (QWidget* principal = shared::VentanaPrincipal())
        shared::CentrarEnMDI(*principal, *this);
    txtVersion->setText(QString::fromUtf8("Versión 1.0"));
    ui::setMousePointer(ui::vbDefault);
    Text1->setText(QStringLiteral("Renta Anual ") + shared::gsPeriodo + QString::fromUtf8(" 3ra Categoría e ITF"));
    Text3->setText(QString::fromUtf8("Actualización al") + QLatin1Char(' ')
        + shared::FuncionParam(QStringLiteral("856"), shared::gsFormulario, 10, 5));
    HelpContextID = 1037;
}

void frmAcercade::Form_QueryUnload(int& cancel, int unloadMode)
{
    // Only a close from the control menu is cancelled; any other unload mode, and any close after
    // Aceptar, goes through.
    if (!m_aceptado && unloadMode == ui::vbFormControlMenu)
        cancel = 1;
}

} // namespace shell
