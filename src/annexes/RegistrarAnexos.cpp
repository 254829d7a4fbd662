#include "annexes/RegistrarAnexos.h"

#include "annexes/frmDetalleGastoPresentacion.h"
#include "annexes/frmDetalleMineras.h"
#include "annexes/frmMinOtros.h"
#include "shared/AbrirDetalle.h"

namespace annexes
{

void RegistrarAnexos()
{
    shared::RegistrarDetalle<frmDetalleGastoPresentacion>(QStringLiteral("frmDetalleGastoPresentacion"),
        [](frmDetalleGastoPresentacion& f, const shared::ArgumentosDetalle& a) {
            shared::AsignarLosCuatro(f, a);
            f.sNumDocumento = a.extraTexto(0);
            f.sTipDocumento = a.extraTexto(1);
        },
        [](frmDetalleGastoPresentacion&) { return basic::Variant(QString()); });
    shared::RegistrarDetalle<frmDetalleMineras>(QStringLiteral("frmDetalleMineras"),
        [](frmDetalleMineras& f, const shared::ArgumentosDetalle& a) {
            shared::AsignarLosCuatro(f, a);
            f.sNumAnexo = a.extraTexto(0);
            f.sNumConcesion = a.extraTexto(1);
            f.bActivaRei = a.extraEsUno(2);
            f.bSinConvenio = a.extraVerdad(3);
        });
    shared::RegistrarDetalle<frmMinOtros>(QStringLiteral("frmMinOtros"),
        [](frmMinOtros& f, const shared::ArgumentosDetalle& a) {
            shared::AsignarLosCuatro(f, a);
            f.TotIni = a.extraTexto(0);
            f.sNumAnexo = a.extraTexto(1);
            f.sNumLote_Con = a.extraTexto(2);
        },
        [](frmMinOtros& f) { return basic::Variant(f.sTotal); });
}

} // namespace annexes
