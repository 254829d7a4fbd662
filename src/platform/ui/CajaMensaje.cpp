#include "platform/ui/CajaMensaje.h"

#include "platform/ui/TextWidth.h"

#include <QEvent>
#include <QLayout>

namespace ui
{

CajaMensaje::CajaMensaje(QWidget* parent)
    : QMessageBox(parent)
{
}

bool CajaMensaje::event(QEvent* e)
{
    // The message box fixes its own size as it shows and whenever its layout asks again.
    const bool hecho = QMessageBox::event(e);
    if (e->type() == QEvent::Show || e->type() == QEvent::LayoutRequest)
        AnchoParaTitulo();
    return hecho;
}

void CajaMensaje::AnchoParaTitulo()
{
    const int ancho = AnchoDeTitulo(*this);
    if (!isVisible() || width() >= ancho)
        return;
    const int alto
        = layout() && layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(ancho) : height();
    setFixedSize(ancho, alto);
}

} // namespace ui
