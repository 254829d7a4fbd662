// The tables of windows the program opens by name (shared::AbrirDetalle) and the window openers
// (shared::Abridores): a test leaves them as it found them (support::VentanasRegistradas). A
// dialog it registered and left fails it, named, and is removed.
#include "support/Guardias.h"
#include "support/VentanasRegistradas.h"

#include <memory>

namespace
{

const bool registrada = [] {
    support::RegistrarGuardia([] {
        auto tablas = std::make_shared<support::VentanasRegistradas>();
        return [tablas]() -> std::string {
            const QStringList dejados = tablas->reponer();
            if (dejados.isEmpty())
                return {};
            return "the dialogs " + dejados.join(QStringLiteral(", ")).toStdString() + " registered";
        };
    });
    return true;
}();

} // namespace
