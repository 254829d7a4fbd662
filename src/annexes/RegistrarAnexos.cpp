#include "annexes/RegistrarAnexos.h"

#include "annexes/frmDetalleGastoPresentacion.h"
#include "annexes/frmDetalleDesmedros.h"
#include "annexes/frmDetalleDesuso.h"
#include "annexes/frmDetalleDirecto.h"
#include "annexes/frmDetalleRegalias.h"
#include "annexes/frmPerdidasExtraord.h"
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
    shared::RegistrarDetalle<frmDetalleRegalias>(QStringLiteral("frmDetalleRegalias"),
        [](frmDetalleRegalias& f, const shared::ArgumentosDetalle& a) {
            shared::AsignarLosCuatro(f, a);
            f.sTipDocumento = a.extraTexto(0);
            f.sNumDocumento = a.extraTexto(1);
            f.sFechaContrato = a.extraTexto(2);
        },
        [](frmDetalleRegalias&) { return basic::Variant(QString()); });
    shared::RegistrarDetalle<frmPerdidasExtraord>(QStringLiteral("frmPerdidasExtraord"),
        [](frmPerdidasExtraord& f, const shared::ArgumentosDetalle& a) {
            shared::AsignarLosCuatro(f, a);
            f.sNumPerdida = a.extraTexto(0);
        },
        [](frmPerdidasExtraord&) { return basic::Variant(QString()); });
    shared::RegistrarDetalle<frmDetalleDesuso>(QStringLiteral("frmDetalleDesuso"),
        [](frmDetalleDesuso& f, const shared::ArgumentosDetalle& a) {
            shared::AsignarLosCuatro(f, a);
            f.stipActivo = a.extraTexto(0);
            f.sNumInfTecnico = a.extraTexto(1);
            f.sTipDocumento = a.extraTexto(2);
            f.sNumDocumento = a.extraTexto(3);
        },
        [](frmDetalleDesuso&) { return basic::Variant(QString()); });
    shared::RegistrarDetalle<frmDetalleDirecto>(QStringLiteral("frmDetalleDirecto"),
        [](frmDetalleDirecto& f, const shared::ArgumentosDetalle& a) {
            shared::AsignarLosCuatro(f, a);
            f.sTipo = a.extraTexto(0);
            f.sVinculo = a.extraTexto(1);
        },
        [](frmDetalleDirecto&) { return basic::Variant(QString()); });
}

} // namespace annexes
