#include "shared/FrmConsist.h"

#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TextArea.h"
#include "platform/win/TextFile.h"
#include "shared/ImprimirInconsistencias.h"
#include "shared/SharedState.h"

#include <QFont>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QScreen>
#include <QStyle>
#include <QTextDocument>
#include <QVBoxLayout>

namespace shared
{

FrmConsist::FrmConsist(QWidget* parent)
    : ui::Form(parent)
{
    setCaption(QStringLiteral("Inconsistencias detectadas"));
    // No close button: only "&Aceptar" closes it. It can be resized and maximised to read
    // long messages.
    setControlBox(false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    resize(ui::px(8250), ui::px(4125));

    Label1 = new ui::Label(this);
    Label1->setCaption(QStringLiteral("En su declaración se han detectado las siguientes inconsistencias :"));

    TxtPreliminar = new ui::TextArea(this);
    TxtPreliminar->setLocked(true);
    TxtPreliminar->setFrameShape(QFrame::NoFrame);
    TxtPreliminar->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TxtPreliminar->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont fuente(QStringLiteral("Courier New"));
    fuente.setStyleHint(QFont::Monospace);
    fuente.setPointSizeF(8.25);
    TxtPreliminar->setFont(fuente);

    cmdImprimir = new ui::CommandButton(this);
    cmdImprimir->setCaption(QStringLiteral("&Imprimir"));
    cmdImprimir->setFixedSize(ui::px(1305), ui::px(375));
    cmdImprimir->Click = [] { ImprimirInconsistencias(); };

    CmdGrabar = new ui::CommandButton(this);
    CmdGrabar->setCaption(QStringLiteral("&Aceptar"));
    CmdGrabar->setFixedSize(ui::px(1305), ui::px(375));
    // The one way out answers Enter and Escape too; it always leaves "A", however pressed.
    CmdGrabar->setDefault(true);
    CmdGrabar->setCancel(true);
    CmdGrabar->Click = [this] {
        gsAccionConsist = QStringLiteral("A");
        m_aceptado = true;
        Unload();
    };

    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(cmdImprimir);
    botones->addSpacing(ui::px(120));
    botones->addWidget(CmdGrabar);
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(ui::px(120), ui::px(120), ui::px(120), ui::px(120));
    raiz->addWidget(Label1);
    raiz->addWidget(TxtPreliminar, 1);
    raiz->addLayout(botones);
}

void FrmConsist::Form_Load()
{
    ui::setMousePointer(ui::vbDefault);
    TxtPreliminar->setText(win::TextFile::readAll(gsNombreArchivo));
    AbrirAlAnchoDelMensaje();
}

// Opens wide enough for the longest message (within the screen), so each reads on one line.
void FrmConsist::AbrirAlAnchoDelMensaje()
{
    const QFontMetrics fm(TxtPreliminar->font());
    int linea = 0;
    for (const QString& l : TxtPreliminar->toPlainText().split(QLatin1Char('\n')))
        linea = qMax(linea, fm.horizontalAdvance(l));
    // Beside the text: the window's margins, the vertical scroll bar and the document's margins.
    const int marco = 2 * ui::px(120) + style()->pixelMetric(QStyle::PM_ScrollBarExtent)
        + 2 * int(TxtPreliminar->document()->documentMargin()) + 8;
    int ancho = qMax(width(), linea + marco);
    if (const QScreen* pantalla = screen())
        ancho = qMin(ancho, pantalla->availableGeometry().width() - (frameGeometry().width() - width()));
    resize(ancho, height());
}

// The title bar offers no way out; closing by code after "&Aceptar" is the only one.
void FrmConsist::Form_QueryUnload(int& cancel, int unloadMode)
{
    if (!m_aceptado && unloadMode == ui::vbFormControlMenu)
        cancel = 1;
}

} // namespace shared
