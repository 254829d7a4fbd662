#include "annexes/RegistrarAnexos.h"

#include "annexes/frmColabEmpresarial.h"
#include "annexes/frmDetalleAlquileres.h"
#include "annexes/frmDetalleGastoPresentacion.h"
#include "annexes/frmDetalleExportaciones.h"
#include "annexes/frmOperacFinancieras.h"
#include "annexes/frmcabEmpresarial.h"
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
    shared::RegistrarDetalle<frmDetalleExportaciones>(QStringLiteral("frmDetalleExportaciones"),
        [](frmDetalleExportaciones& f, const shared::ArgumentosDetalle& a) {
            shared::AsignarLosCuatro(f, a);
            f.sNumDam = a.extraTexto(0);
            f.sNumFactura = a.extraTexto(1);
        },
        [](frmDetalleExportaciones&) { return basic::Variant(QString()); });
    shared::RegistrarDetalle<frmOperacFinancieras>(QStringLiteral("frmOperacFinancieras"),
        [](frmOperacFinancieras& f, const shared::ArgumentosDetalle& a) {
            shared::AsignarLosCuatro(f, a);
            f.sIndTipo = a.extraTexto(0);
            f.sCorrContrato = a.extraTexto(1);
            f.sTipDocumento = a.extraTexto(2);
            f.sNumDocumento = a.extraTexto(3);
        },
        [](frmOperacFinancieras&) { return basic::Variant(QString()); });
    shared::RegistrarDetalle<frmDetalleAlquileres>(QStringLiteral("frmDetalleAlquileres"),
        [](frmDetalleAlquileres& f, const shared::ArgumentosDetalle& a) {
            shared::AsignarLosCuatro(f, a);
            f.sTipoDoc = a.extraTexto(0);
            f.sNumDoc = a.extraTexto(1);
        },
        [](frmDetalleAlquileres&) { return basic::Variant(QString()); });
    shared::RegistrarDetalle<frmcabEmpresarial>(QStringLiteral("frmcabEmpresarial"),
        [](frmcabEmpresarial& f, const shared::ArgumentosDetalle& a) {
            shared::AsignarLosCuatro(f, a);
            f.sDesProy = a.extraTexto(0);
        },
        [](frmcabEmpresarial&) { return basic::Variant(QString()); });
    shared::RegistrarDetalle<frmColabEmpresarial>(QStringLiteral("frmColabEmpresarial"),
        [](frmColabEmpresarial& f, const shared::ArgumentosDetalle& a) {
            shared::AsignarLosCuatro(f, a);
            f.sNumDocumento = a.extraTexto(0);
            f.sTipDocumento = a.extraTexto(1);
            f.sIndTipo = a.extraTexto(2);
        },
        [](frmColabEmpresarial&) { return basic::Variant(QString()); });
}

} // namespace annexes
