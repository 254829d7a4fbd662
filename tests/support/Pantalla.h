#pragma once

// What a user on a 1366x768 desktop sees of a window: whether it fits the screen with every
// control inside it, and which texts it shows cut off. Each finding is one line naming the
// window, the widget (objectName or class) and the text, so a failing test says what to fix.
#include "support/ImpresionQt.h"

#include <QSize>
#include <QStringList>
#include <functional>
#include <ostream>

class QWidget;

namespace test
{

inline constexpr QSize kPantalla(1366, 768);

// The window's frame does not lie inside the screen, or a shown control of it lies (partly)
// outside its container, where no scrolling brings it: a sheet larger than its container passes
// only when the window shows a scroll bar for each direction in which the sheet is larger.
QStringList FueraDePantalla(const QWidget& ventana, QSize pantalla = kPantalla);

// Shown texts wider than their room: labels, buttons, option and check boxes, read-only or
// disabled boxes (which cannot be scrolled by typing), a combo's chosen item as the closed combo
// shows it, grid headers, the cells of a grid's shown rows and every text of a grid
// column's value list. Widgets for which `omitir` answers true are left out with all they hold.
QStringList TextosCortados(const QWidget& ventana, std::function<bool(const QWidget*)> omitir = {});

// The window is narrower than its title bar needs to show its whole title: the title in bold
// (as title bars commonly draw it) beside the window's icon and buttons.
QStringList TituloCortado(const QWidget& ventana);

} // namespace test
