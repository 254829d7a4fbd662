/*
 * Registers every annex detail form under its name string with shared::RegistrarDetalle, pairing
 * the name with two lambdas. The first copies the opener's arguments into the new form's members;
 * the second turns the form into the value handed back. Most forms take the common arguments
 * through shared::AsignarLosCuatro and then their own key members from the extras by position, so
 * each extra index here must match the order in which that form's list passes them. Only the two
 * adjustment forms and frmMinOtros give back a total; the others give an empty string, and
 * frmDetalleMineras is registered with no result lambda.
 */
#include "annexes/RegistrarAnexos.h"

#include "annexes/DetAdicionesMH.h"
#include "annexes/DetDeduccionesMH.h"
#include "annexes/frmDetalleGastoPresentacion.h"
#include "annexes/frmDetalleDesmedros.h"
#include "annexes/frmDetalleDesuso.h"
#include "annexes/frmDetalleDirecto.h"
#include "annexes/frmDetalleRegalias.h"
#include "annexes/frmPerdidasExtraord.h"
#include "annexes/frmDetalleHidrocarburos.h"
#include "annexes/frmColabEmpresarial.h"
#include "annexes/frmDetalleAlquileres.h"
#include "annexes/frmDetalleExportaciones.h"
#include "annexes/frmOperacFinancieras.h"
#include "annexes/frmcabEmpresarial.h"
#include "annexes/frmDetalleSocios.h"
#include "annexes/frmDetVehiculos.h"
#include "annexes/frmDetalleMermas.h"
#include "annexes/frmNoDomic.h"
#include "annexes/frmDetalleMineras.h"
#include "annexes/frmMinOtros.h"
#include "shared/AbrirDetalle.h"

namespace annexes
{

namespace
{

// The additions and deductions of a concession or block: no action is passed; the annex number,
// the concession or block number and the kind come as extras; the total comes back.
template <class F> void RegistrarAjustesMH(const QString& nombre)
{
    // One template serves both adjustment forms, so each must have members named sRuc, bHistorico,
    // sCorrel, sNumAnexo, sNumLote_Con, sTipo and sTotal, or the code does not compile. The three
    // opener members are copied one by one instead of through the shared helper.
    shared::RegistrarDetalle<F>(nombre,
        [](F& f, const shared::ArgumentosDetalle& a) {
            f.sRuc = a.sRuc;
            f.bHistorico = a.bHistorico;
            f.sCorrel = a.sCorrel;
            // Extras 0 to 2 are all read as text. Indices are positional, so swapping two extras
            // in the opener swaps the members filled here.
            f.sNumAnexo = a.extraTexto(0);
            f.sNumLote_Con = a.extraTexto(1);
            f.sTipo = a.extraTexto(2);
        },
        [](F& f) { return basic::Variant(f.sTotal); });
}

} // namespace

void RegistrarAnexos()
{
    // Here the document number is extra 0 and its type extra 1. frmDetalleRegalias and
    // frmDetalleDesmedros take the type before the number, so each mapping follows its own list,
    // not a common order.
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
            // The contract date is passed on as text; no date conversion is done here.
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
    shared::RegistrarDetalle<frmDetalleDirecto>(QStringLiteral("frmDetalleDirecto"),
        [](frmDetalleDirecto& f, const shared::ArgumentosDetalle& a) {
            shared::AsignarLosCuatro(f, a);
            f.sTipo = a.extraTexto(0);
            f.sVinculo = a.extraTexto(1);
        },
        [](frmDetalleDirecto&) { return basic::Variant(QString()); });
    shared::RegistrarDetalle<frmDetalleHidrocarburos>(QStringLiteral("frmDetalleHidrocarburos"),
        [](frmDetalleHidrocarburos& f, const shared::ArgumentosDetalle& a) {
            shared::AsignarLosCuatro(f, a);
            f.sNumAnexo = a.extraTexto(0);
            f.sNumLote = a.extraTexto(1);
            // Extras 2 and 3 are flags read with extraEsUno, so they fill bool members, while
            // extras 0 and 1 stay text.
            f.bActivaRei = a.extraEsUno(2);
            f.bActivaPerdOtrCont = a.extraEsUno(3);
        },
        [](frmDetalleHidrocarburos&) { return basic::Variant(QString()); });
    // The adjustment forms share the registration above and, unlike the forms set up through
    // AsignarLosCuatro, give back their sTotal.
    RegistrarAjustesMH<DetAdicionesMH>(QStringLiteral("DetAdicionesMH"));
    RegistrarAjustesMH<DetDeduccionesMH>(QStringLiteral("DetDeduccionesMH"));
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
    // Document type is extra 0 and number extra 1, the same relative order frmDetalleSocios uses
    // for its extras 1 and 2.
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
    // The non-domiciled list passes 0 for a new expense and 1 for a change.
    shared::RegistrarDetalle<frmNoDomic>(QStringLiteral("frmNoDomic"),
        [](frmNoDomic& f, const shared::ArgumentosDetalle& a) {
            shared::AsignarLosCuatro(f, a);
            // Remaps the list's code to the form's own: 0 (new) becomes 1, 1 (change) becomes 2,
            // and any other value becomes 0. It runs after the shared helper, so this is the
            // iAccion the form keeps.
            f.iAccion = a.iAccion == 0 ? 1 : (a.iAccion == 1 ? 2 : 0);
        },
        [](frmNoDomic&) { return basic::Variant(QString()); });
    // RegistrarDetalle is called here without a result lambda, so the value returned for this form
    // is whatever that call gives when none is supplied.
    shared::RegistrarDetalle<frmDetalleMineras>(QStringLiteral("frmDetalleMineras"),
        [](frmDetalleMineras& f, const shared::ArgumentosDetalle& a) {
            shared::AsignarLosCuatro(f, a);
            f.sNumAnexo = a.extraTexto(0);
            f.sNumConcesion = a.extraTexto(1);
            f.bActivaRei = a.extraEsUno(2);
            // This flag is read through extraVerdad, a different helper from the extraEsUno used
            // for extra 2 just above.
            f.bSinConvenio = a.extraVerdad(3);
        });
    shared::RegistrarDetalle<frmMinOtros>(QStringLiteral("frmMinOtros"),
        [](frmMinOtros& f, const shared::ArgumentosDetalle& a) {
            shared::AsignarLosCuatro(f, a);
            // The order differs from the adjustment forms: the starting total comes first, so the
            // annex number is extra 1 and the concession or block number is extra 2.
            f.TotIni = a.extraTexto(0);
            f.sNumAnexo = a.extraTexto(1);
            f.sNumLote_Con = a.extraTexto(2);
        },
        [](frmMinOtros& f) { return basic::Variant(f.sTotal); });
}

} // namespace annexes
