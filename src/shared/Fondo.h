#pragma once

class QWidget;

namespace shared
{

// A field's background: white when the user may edit it, the button face otherwise (enabled
// or not).
void Fondo(QWidget& w, bool blanco);

} // namespace shared
