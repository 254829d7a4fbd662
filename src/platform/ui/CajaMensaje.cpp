#include "platform/ui/CajaMensaje.h"

#include "platform/ui/ColocacionDeCajas.h"
#include "platform/ui/TextWidth.h"

#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QScrollArea>
#include <QShowEvent>
#include <QStyle>
#include <algorithm>

namespace ui
{

CajaMensaje::CajaMensaje(QWidget* parent)
    : QMessageBox(parent)
{
}

bool CajaMensaje::event(QEvent* e)
{
    // Once shown, the box keeps the size it was given: the message box would measure itself
    // again (narrower than its title) when a layout asks.
    if (e->type() == QEvent::LayoutRequest && isVisible())
        return QDialog::event(e);
    return QMessageBox::event(e);
}

void CajaMensaje::showEvent(QShowEvent* e)
{
    QMessageBox::showEvent(e); // the message box measures its text here
    if (e->spontaneous())
        return;
    Medir();
    ColocarSobreSuVentana(*this);
}

void CajaMensaje::Medir()
{
    const QRect area = AreaDeLaCaja(*this);
    const QMargins marco = MarcoPrevisto(*this);
    const QSize cabe = area.size().shrunkBy(marco);
    int ancho = std::min(std::max(width(), AnchoDeTitulo(*this)), cabe.width());
    int alto = layout() && layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(ancho) : height();
    if (alto > cabe.height()) {
        TextoDesplazable();
        // The text keeps its width beside the scroll bar.
        ancho = std::min(ancho + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this), cabe.width());
        alto = cabe.height();
    }
    setFixedSize(ancho, alto);
}

void CajaMensaje::TextoDesplazable()
{
    auto* texto = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (m_desplazable || !texto || !layout())
        return;
    m_desplazable = new QScrollArea(this);
    m_desplazable->setObjectName(QStringLiteral("AreaDelTexto"));
    m_desplazable->setFrameShape(QFrame::NoFrame);
    m_desplazable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_desplazable->setWidgetResizable(true);
    delete layout()->replaceWidget(texto, m_desplazable);
    m_desplazable->setWidget(texto);
}

} // namespace ui
