#include "shared/FrmConsist.h"

#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TextArea.h"
#include "platform/win/TextFile.h"
#include "shared/ImprimirInconsistencias.h"
#include "shared/SharedState.h"

#include <QFont>

namespace shared
{

FrmConsist::FrmConsist(QWidget* parent)
    : ui::Form(parent)
{
    setCaption(QStringLiteral("Inconsistencias detectadas"));
    // Fixed border without control box: only "&Aceptar" closes it.
    setControlBox(false);
    setFixedSize(ui::px(8250), ui::px(4125));

    Label1 = new ui::Label(this);
    Label1->setCaption(QStringLiteral("En su declaración se han detectado las siguientes inconsistencias :"));
    Label1->Move(120, 120, 8000, 255);

    TxtPreliminar = new ui::TextArea(this);
    TxtPreliminar->setLocked(true);
    TxtPreliminar->setFrameShape(QFrame::NoFrame);
    TxtPreliminar->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TxtPreliminar->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont fuente(QStringLiteral("Courier New"));
    fuente.setStyleHint(QFont::Monospace);
    fuente.setPointSizeF(8.25);
    TxtPreliminar->setFont(fuente);
    TxtPreliminar->Move(120, 480, 8010, 2940);

    cmdImprimir = new ui::CommandButton(this);
    cmdImprimir->setCaption(QStringLiteral("&Imprimir"));
    cmdImprimir->Move(5400, 3570, 1305, 375);
    cmdImprimir->Click = [] { ImprimirInconsistencias(); };

    CmdGrabar = new ui::CommandButton(this);
    CmdGrabar->setCaption(QStringLiteral("&Aceptar"));
    CmdGrabar->Move(6825, 3570, 1305, 375);
    // The one way out answers Enter and Escape too; it always leaves "A", however pressed.
    CmdGrabar->setDefault(true);
    CmdGrabar->setCancel(true);
    CmdGrabar->Click = [this] {
        gsAccionConsist = QStringLiteral("A");
        m_aceptado = true;
        Unload();
    };
}

void FrmConsist::Form_Load()
{
    ui::setMousePointer(ui::vbDefault);
    TxtPreliminar->setText(win::TextFile::readAll(gsNombreArchivo));
}

// The title bar offers no way out; closing by code after "&Aceptar" is the only one.
void FrmConsist::Form_QueryUnload(int& cancel, int unloadMode)
{
    if (!m_aceptado && unloadMode == ui::vbFormControlMenu)
        cancel = 1;
}

} // namespace shared
