#pragma once

#include <QString>

class QWidget;

namespace shared
{

// Enter as Tab: with the action exactly "TAB" (case included), moves the focus to the next
// control in tab order of the window of `desde` (by default the control that has the
// focus now) once the current key event ends. The move stays inside this program's own
// window; any other action does nothing.
void EnviarTab(const QString& accion, QWidget* desde = nullptr);

} // namespace shared
