#include "platform/ui/TextWidth.h"

#include <QFontMetrics>
#include <QHash>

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

} // namespace ui
