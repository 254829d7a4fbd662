/*
 * Sets up the donations list on the shared FrmListaDetalle from one definition, and tells the
 * record dialog which row to open through ExtrasRegistro. RegistrarDonaciones links the list and
 * the record dialog to their names. The record dialog's setup reads the extras by position, so
 * those positions must match the order that ExtrasRegistro builds.
 */
#include "assistants/frmListDetDonaciones.h"

#include "assistants/frmDetalleDonaciones.h"
#include "platform/ui/TextBox.h"
#include "shared/AbrirDetalle.h"

namespace assistants
{

namespace
{

// Columns with a null heading are loaded but not shown. The key order (kind, document type, RUC,
// date) sets the indices that ExtrasRegistro uses. 50 is the row count from which Nuevo is
// refused, and its message follows it.
const DefinicionLista kDonaciones {
    "Detalle Casilla 227 - Detalle de Donaciones",
    "Registro Detalle de Donaciones",
    "TMPF929DONAC",
    nullptr,
    {
        { "tip_doc_d", nullptr },
        { "Doc_id_d", nullptr },
        { "Periodo", nullptr },
        { "Formulario", nullptr },
        { "tip_documento", nullptr },
        { "num_documento", "RUC de la entidad beneficiaria", 1500 },
        { "des_nom_razon", "Nombre o denominación de la entidad beneficiaria", 4000 },
        { "fec_donacion", "Fecha de la Donación", 1400 },
        { "mto_donacion", "Monto de la Donación", 1500 },
        { "tip_donacion", "Tipo donación", 2200 },
    },
    { { "tip_donacion", "860", 1, 19, true } },
    {
        { "tip_donacion", TipoClave::Numero },
        { "tip_documento", TipoClave::Numero },
        { "num_documento", TipoClave::Texto },
        { "fec_donacion", TipoClave::Fecha },
    },
    "mto_donacion",
    "Total Monto Donaciones :",
    "frmDetalleDonaciones",
    1063,
    "##,###,###,###,##0",
    "##,###,###,###,##0",
    50,
    " Solo deben registrarse las 50 principales donaciones. Estan registradas ",
};

} // namespace

// txtTotalDonaciones is another name for the base class's txtTotal, renamed so it can be found by
// its own name.
frmListDetDonaciones::frmListDetDonaciones(QWidget* parent)
    : FrmListaDetalle(kDonaciones, parent)
    , txtTotalDonaciones(txtTotal)
{
    txtTotalDonaciones->setObjectName(QStringLiteral("txtTotalDonaciones"));
}

// The record dialog reads the donee's RUC, the date and the kind, in that order.
QList<basic::Variant> frmListDetDonaciones::ExtrasRegistro(bool nuevo) const
{
    QList<basic::Variant> extras;
    // claves[2], [3] and [0] are the RUC, the date and the kind. Nuevo sends three empty texts.
    for (const ClaveRegistro& c : { definicion().claves[2], definicion().claves[3], definicion().claves[0] })
        extras << (nuevo ? QString() : TextoClave(c));
    return extras;
}

void RegistrarDonaciones()
{
    shared::RegistrarDetalle<frmListDetDonaciones>(
        QStringLiteral("frmAnexo227"),
        [](frmListDetDonaciones& f, const shared::ArgumentosDetalle& a) { shared::AsignarLosCuatro(f, a); },
        [](frmListDetDonaciones& f) { return basic::Variant(f.sTotal); });
    shared::RegistrarDetalle<frmDetalleDonaciones>(
        QStringLiteral("frmDetalleDonaciones"),
        [](frmDetalleDonaciones& f, const shared::ArgumentosDetalle& a) {
            shared::AsignarLosCuatro(f, a);
            // No box comes before these extras, so the RUC is extra 0, the date extra 1 and the
            // kind extra 2.
            f.sRucDonante = a.extraTexto(0);
            f.sFecDonacion = a.extraTexto(1);
            f.sTipoDonacion = a.extraTexto(2);
        },
        [](frmDetalleDonaciones&) { return basic::Variant(QString()); });
}

} // namespace assistants
