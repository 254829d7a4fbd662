#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace ui
{

// The window a message box or an input box shown now belongs to: the innermost modal window
// shown (the program's modal windows are all shown through Qt's modal stack, which does not
// wait for the window system as activation does), else the active window, else the program's
// visible main window; none when the program shows no window. A hidden window is never taken.
QWidget* VentanaDeLaCaja();

// Places `caja` (a message box, an input box, the start hint: made with its window as parent)
// once, where it stays: centred over that window, or over the screen when it has none, and
// wholly within the available geometry of that window's screen; a box larger than that keeps
// its title bar on it. The box calls it from its show event, once it has fixed its size: the
// window is mapped after that event, so the window manager sees it first where it stays.
// Until the window manager has framed it the box is taken to get the frame of the boxes before
// it (MarcoPrevisto).
// Afterwards the box moves only if the frame the window manager gave it puts its title bar
// off the screen; a box the user moves or that changes its size stays where it is.
void ColocarSobreSuVentana(QWidget& caja);

// The top left corner of a window's frame of size `marco` centred on `centro` and kept within
// `area`; a frame larger than the area keeps its top left corner (its title bar) in it.
QPoint EsquinaCentrada(QSize marco, QPoint centro, const QRect& area);

// The window manager's frame around the client area of a window (none known yet: 0).
QMargins MargenesDelMarco(const QWidget& ventana);

// The frame `caja` has or, not framed yet, the one it will get: the frame of the last box the
// window manager framed (it frames a program's boxes alike), else that of the box's window.
QMargins MarcoPrevisto(const QWidget& caja);

// The available geometry of the screen `caja` opens on: its window's screen, else the primary.
QRect AreaDeLaCaja(const QWidget& caja);

} // namespace ui
