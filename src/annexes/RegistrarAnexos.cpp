#include "annexes/RegistrarAnexos.h"

#include "annexes/frmDetalleGastoPresentacion.h"
#include "annexes/frmDetalleDesmedros.h"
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
    shared::RegistrarDetalle<frmDetalleDesmedros>(QStringLiteral("frmDetalleDesmedros"),
        [](frmDetalleDesmedros& f, const shared::ArgumentosDetalle& a) {
            shared::AsignarLosCuatro(f, a);
            f.sIndDestrucc = a.extraTexto(0);
            f.sTipDocumento = a.extraTexto(1);
            f.sNumDocumento = a.extraTexto(2);
            f.sIndJuzPaz = a.extraTexto(3);
            f.sNumDesmedro = a.extraTexto(4);
        },
        [](frmDetalleDesmedros&) { return basic::Variant(QString()); });
}

} // namespace annexes
