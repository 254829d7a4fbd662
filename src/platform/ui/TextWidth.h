#pragma once

#include <QFont>
#include <QString>

namespace ui
{

// The advance of a text in a font, in pixels. Windows lay out the same captions in the same
// fonts each time they are built, so each text is measured once per font.
int textWidth(const QFont& font, const QString& text);

} // namespace ui
