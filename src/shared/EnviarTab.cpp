#include "shared/EnviarTab.h"

#include "platform/ui/Screen.h"
#include "shared/core/BaseDatos.h"

#include <QApplication>
#include <QWidget>

namespace shared
{

void EnviarTab(const QString& accion, QWidget* desde)
{
    if (!EsEnviarTab(accion))
        return;
    // Only a widget of this program can be the starting point: the keystroke is never
    // sent to whatever window of another program happens to be active.
    QWidget* origen = desde ? desde : QApplication::focusWidget();
    if (origen)
        ui::SendTab(origen);
}

} // namespace shared
