/*
 * Sets a field's Base colour to white or the button face, the same in the normal and the disabled
 * groups.
 */
#include "shared/Fondo.h"

#include <QPalette>
#include <QWidget>

namespace shared
{

void Fondo(QWidget& w, bool blanco)
{
    QPalette p = w.palette();
    const QColor c = blanco ? QColor(Qt::white) : p.color(QPalette::Button);
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Disabled, QPalette::Base, c);
    w.setPalette(p);
}

} // namespace shared
