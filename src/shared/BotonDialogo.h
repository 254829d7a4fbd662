#pragma once

#include <QString>

class QWidget;

namespace ui
{
class CommandButton;
}

namespace shared
{

// A dialog button that is never the window's implicit default: Qt would otherwise make the
// first one the default when the dialog shows, and Enter in a field would click it instead
// of moving to the next field. Enter on the focused button still clicks it.
ui::CommandButton* BotonDialogo(QWidget* parent, const QString& texto);

} // namespace shared
