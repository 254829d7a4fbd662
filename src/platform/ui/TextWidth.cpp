#include "platform/ui/TextWidth.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace ui
{

int textWidth(const QFont& font, const QString& text)
{
    static QHash<QString, int> widths;
    const QString key = font.key() + QChar(0x1f) + text;
    auto it = widths.constFind(key);
    if (it == widths.cend())
        it = widths.insert(key, QFontMetrics(font).horizontalAdvance(text));
    return *it;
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
