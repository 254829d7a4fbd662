/*
 * Binds each importer form to the dispatcher name its callers use, with two lambdas. The first
 * copies the caller's arguments into the form's public fields before the form opens. The second,
 * where given, turns the form's state into the value handed back to the caller.
 */
#include "imports/RegistrarImportaciones.h"

#include "imports/frmImportarCasEF.h"
#include "imports/frmImportarGastoPresent.h"
#include "imports/frmImportarSocios.h"

#include "shared/AbrirDetalle.h"

namespace imports
{

using shared::ArgumentosDetalle;

void RegistrarImportaciones()
{
    shared::RegistrarDetalle<frmImportarGastoPresent>(
        QStringLiteral("frmImportarGastoPresent"),
        [](frmImportarGastoPresent& f, const ArgumentosDetalle& a) {
            f.sRuc = a.sRuc;
            f.sCasilla = a.sTexto1;
            f.sCorrel = a.sCorrel;
            // The kind comes from extra text 1 and the box from the first text, so callers must
            // pass them in those slots.
            f.sTipo = a.extraTexto(1);
        },
        [](frmImportarGastoPresent& f) { return basic::Variant(f.bEstado); });
    shared::RegistrarDetalle<frmImportarSocios>(
        QStringLiteral("frmImportarSocios"), [](frmImportarSocios& f, const ArgumentosDetalle& a) {
            f.sRuc = a.sRuc;
            f.sRegActuales = a.extraTexto(0);
        });
    shared::RegistrarDetalle<frmImportarCasEF>(
        QStringLiteral("frasiscasillasefimp"),
        [](frmImportarCasEF& f, const ArgumentosDetalle& a) {
            f.sRuc = a.sRuc;
            f.sCasilla = a.extraTexto(0);
        },
        [](frmImportarCasEF&) { return basic::Variant(QString()); });
}

} // namespace imports
