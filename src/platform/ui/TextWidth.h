#pragma once

#include <QFont>
#include <QString>

class QWidget;

namespace ui
{

// The advance of a text in a font, in pixels. Windows lay out the same captions in the same
// fonts each time they are built, so each text is measured once per font.
int textWidth(const QFont& font, const QString& text);

// textWidth of many texts in one font: the font's key, which costs more to make than a text
// already measured costs to find, is made once.
class TextWidths
{
public:
    explicit TextWidths(const QFont& font);
    int operator()(const QString& text) const;
    const QFont& font() const { return m_font; }

private:
    QFont m_font;
    QString m_key;
};

// The width a window needs for the window manager to show its whole caption: the caption as
// title bars commonly draw it (bold) beside the window's icon and title-bar buttons; at most the
// width of the window's screen.
int AnchoDeTitulo(const QWidget& ventana);

} // namespace ui
