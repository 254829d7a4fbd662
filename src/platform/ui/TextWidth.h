#pragma once

#include <QFont>
#include <QString>

class QWidget;

namespace ui
{

// The advance of a text in a font, in pixels. Windows lay out the same captions in the same
// fonts each time they are built, so each text is measured once per font.
int textWidth(const QFont& font, const QString& text);

// The width a window needs for the window manager to show its whole caption: the caption as
// title bars commonly draw it (bold) beside the window's icon and title-bar buttons; at most the
// width of the window's screen.
int AnchoDeTitulo(const QWidget& ventana);

} // namespace ui
