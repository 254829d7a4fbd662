/*
 * Measures text advances through one cache shared by every TextWidths, keyed by the font's key and
 * the text, and sizes a window to its bold caption plus its title-bar buttons.
 */
#include "platform/ui/TextWidth.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace ui
{

TextWidths::TextWidths(const QFont& font)
    : m_font(font)
    , m_key(font.key() + QChar(0x1f))
{
}

int TextWidths::operator()(const QString& text) const
{
    static QHash<QString, int> widths;
    // The character appended to the font key in the constructor keeps one font key and text from
    // matching another split of the same characters.
    const QString key = m_key + text;
    auto it = widths.constFind(key);
    if (it == widths.cend())
        it = widths.insert(key, QFontMetrics(m_font).horizontalAdvance(text));
    return *it;
}

int textWidth(const QFont& font, const QString& text)
{
    return TextWidths(font)(text);
}

int AnchoDeTitulo(const QWidget& ventana)
{
    constexpr int kBotonesTitulo = 150; // the icon and the minimize, maximize and close buttons
    QFont titulo = ventana.font();
    titulo.setBold(true);
    const int ancho = textWidth(titulo, ventana.windowTitle()) + kBotonesTitulo;
    const QScreen* s = ventana.screen() ? ventana.screen() : QGuiApplication::primaryScreen();
    return s ? std::min(ancho, s->availableGeometry().width()) : ancho;
}

} // namespace ui
