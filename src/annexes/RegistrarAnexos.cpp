#include "annexes/RegistrarAnexos.h"

#include "annexes/frmDetalleGastoPresentacion.h"
#include "annexes/frmDetalleHidrocarburos.h"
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
    shared::RegistrarDetalle<frmDetalleHidrocarburos>(QStringLiteral("frmDetalleHidrocarburos"),
        [](frmDetalleHidrocarburos& f, const shared::ArgumentosDetalle& a) {
            shared::AsignarLosCuatro(f, a);
            f.sNumAnexo = a.extraTexto(0);
            f.sNumLote = a.extraTexto(1);
            f.bActivaRei = a.extraEsUno(2);
            f.bActivaPerdOtrCont = a.extraEsUno(3);
        },
        [](frmDetalleHidrocarburos&) { return basic::Variant(QString()); });
}

} // namespace annexes
