#include "annexes/RegistrarAnexos.h"

#include "annexes/frmDetalleGastoPresentacion.h"
#include "annexes/frmDetalleSocios.h"
#include "annexes/frmDetVehiculos.h"
#include "annexes/frmDetalleMermas.h"
#include "annexes/frmNoDomic.h"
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
    shared::RegistrarDetalle<frmDetalleSocios>(QStringLiteral("frmDetalleSocios"),
        [](frmDetalleSocios& f, const shared::ArgumentosDetalle& a) {
            shared::AsignarLosCuatro(f, a);
            f.sTipoSocio = a.extraTexto(0);
            f.sTipoDoc = a.extraTexto(1);
            f.sNumDoc = a.extraTexto(2);
        },
        [](frmDetalleSocios&) { return basic::Variant(QString()); });
    shared::RegistrarDetalle<frmDetVehiculos>(QStringLiteral("frmDetVehiculos"),
        [](frmDetVehiculos& f, const shared::ArgumentosDetalle& a) {
            shared::AsignarLosCuatro(f, a);
            f.sCategoria = a.extraTexto(0);
            f.sPlaca = a.extraTexto(1);
        },
        [](frmDetVehiculos&) { return basic::Variant(QString()); });
    shared::RegistrarDetalle<frmDetalleMermas>(QStringLiteral("frmDetalleMermas"),
        [](frmDetalleMermas& f, const shared::ArgumentosDetalle& a) {
            shared::AsignarLosCuatro(f, a);
            f.sIndInfTecnico = a.extraTexto(0);
            f.sNumInfTecnico = a.extraTexto(1);
            f.sTipDocumento = a.extraTexto(2);
            f.sNumDocumento = a.extraTexto(3);
        },
        [](frmDetalleMermas&) { return basic::Variant(QString()); });
    // The non-domiciled list passes 0 for a new expense and 1 for a change.
    shared::RegistrarDetalle<frmNoDomic>(QStringLiteral("frmNoDomic"),
        [](frmNoDomic& f, const shared::ArgumentosDetalle& a) {
            shared::AsignarLosCuatro(f, a);
            f.iAccion = a.iAccion == 0 ? 1 : (a.iAccion == 1 ? 2 : 0);
        },
        [](frmNoDomic&) { return basic::Variant(QString()); });
}

} // namespace annexes
