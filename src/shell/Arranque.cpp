#include "shell/Arranque.h"

#include "platform/win/HostWindow.h"
#include "platform/win/MsgBox.h"
#include "platform/win/SingleInstance.h"

namespace shell
{

bool Arranque(std::unique_ptr<win::SingleInstance>& instancia, const OpcionesArranque& opciones)
{
    const win::cWindows ventanas(opciones.prefijoVentanas);
    if (!ventanas.ExisteVentana(kTituloIntegrador)) {
        win::MsgBox(QStringLiteral("Debe ejecutar este módulo desde el Integrador del QAF"), win::vbCritical,
            QStringLiteral("Error al ejecutar el módulo"));
        return false;
    }
    auto lock = std::make_unique<win::SingleInstance>(QStringLiteral("decform"), opciones.carpetaBloqueo);
    if (lock->PrevInstance()) {
        win::MsgBox(QStringLiteral("La Aplicación ya se encuentra en ejecución"), win::vbInformation,
            QStringLiteral("Declaración Pago Anual Impuesto a la Renta"));
        return false;
    }
    instancia = std::move(lock);
    return true;
}

} // namespace shell
