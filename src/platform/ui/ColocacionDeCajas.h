#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace ui
{

// The window a message box or an input box shown now belongs to: the active window; when none
// is active (on X activation comes late, and a window may just have closed), the active modal
// window, else the program's visible main window; none when the program shows no window.
QWidget* VentanaDeLaCaja();

// Places `caja` (a message box or an input box, made with its window as parent) centred over
// that window, or over the primary screen when it has none, and wholly within the available
// geometry of that screen: a box larger than that keeps its title bar on it. The place is
// worked out as the box shows, again as it settles its size, and once the window manager has
// framed it; a box the user has moved stays where it was put.
void ColocarSobreSuVentana(QWidget& caja);

// The top left corner of a window's frame of size `marco` centred on `centro` and kept within
// `area`; a frame larger than the area keeps its top left corner (its title bar) in it.
QPoint EsquinaCentrada(QSize marco, QPoint centro, const QRect& area);

// The window manager's frame around the client area of a window (none known yet: 0).
QMargins MargenesDelMarco(const QWidget& ventana);

} // namespace ui
