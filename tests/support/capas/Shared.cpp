// The tables of windows the program opens by name (shared::AbrirDetalle) and the window openers
// (shared::Abridores): a test leaves them as it found them. A dialog it registered and left
// fails it, named, and is removed; the openers are emptied after every test, as no test program
// sets them before its tests.
#include "support/Guardias.h"

#include "shared/Abridores.h"
#include "shared/AbrirDetalle.h"

namespace
{

const bool registrada = [] {
    support::RegistrarGuardia([] {
        return [antes = shared::DetallesRegistrados()]() -> std::string {
            shared::EstablecerAbridorDeclaracion({});
            shared::EstablecerAbridorImpresion({});
            shared::EstablecerAbridorVistaReporte({});
            QStringList dejados;
            for (const QString& nombre : shared::DetallesRegistrados())
                if (!antes.contains(nombre)) {
                    dejados << nombre;
                    shared::QuitarDetalle(nombre);
                }
            if (dejados.isEmpty())
                return {};
            return "the dialogs " + dejados.join(QStringLiteral(", ")).toStdString() + " registered";
        };
    });
    return true;
}();

} // namespace
