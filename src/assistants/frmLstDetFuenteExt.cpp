/*
 * Sets up the box 123 foreign-tax register on FrmListaDetalle from one definition.
 * RegistrarFuenteExtranjera passes the chosen row's key to frmDetalleFuenteExt through the extras,
 * in the same order as the definition's keys.
 */
#include "assistants/frmLstDetFuenteExt.h"

#include "assistants/frmDetalleFuenteExt.h"
#include "platform/ui/TextBox.h"
#include "shared/AbrirDetalle.h"

namespace assistants
{

namespace
{

// The two catalogue columns show descriptions from lists 605 and 976. The total sums mto_impuesto
// and is handed back between parentheses. dobleClicEnHistorico lets a sent return's row be opened,
// read-only.
const DefinicionLista kFuenteExtranjera {
    .titulo = "Detalle Casilla 123 - Crédito por Impuesto a la Renta de Fuente Extranjera",
    .marco = "Registro Detalle Fuente Extranjera",
    .tabla = "TMPF947RTAFTEEXT",
    .columnaCasilla = "casilla",
    .columnas = {
        { "tip_doc_ext", "Tipo de Documento", 1800 },
        { "doc_id_ext", "Número de documento", 1800 },
        { "Tip_doc_d", nullptr },
        { "Doc_id_d", nullptr },
        { "Periodo", nullptr },
        { "Formulario", nullptr },
        { "Casilla", nullptr },
        { "cod_pais", "Nombre del País", 2400 },
        { "mto_impuesto", "Monto del Impuesto", 1500 },
        { "mto_alicuota", "Monto de alicuota", 1200 },
    },
    .catalogos = { { "tip_doc_ext", "605", 1, 19, true }, { "cod_pais", "976", 1, 45, true } },
    // In the order the record dialog reads them.
    .claves = {
        { "cod_pais", TipoClave::Texto },
        { "tip_doc_ext", TipoClave::Numero },
        { "doc_id_ext", TipoClave::Texto },
    },
    .columnaMonto = "mto_impuesto",
    .etiquetaTotal = "Total Monto del Impuesto :",
    .dialogo = "frmDetalleFuenteExt",
    .ayuda = 1051,
    .formatoResultado = "(###,###,###,##0)",
    .dobleClicEnHistorico = true,
};

} // namespace

frmLstDetFuenteExt::frmLstDetFuenteExt(QWidget* parent)
    : FrmListaDetalle(kFuenteExtranjera, parent)
    , TxtTotalEmpresas(txtTotal)
{
    TxtTotalEmpresas->setObjectName(QStringLiteral("TxtTotalEmpresas"));
    // The rows are filtered on the Casilla column by this value.
    sCasilla = QStringLiteral("123");
}

void RegistrarFuenteExtranjera()
{
    shared::RegistrarDetalle<frmLstDetFuenteExt>(
        QStringLiteral("frmAnexo123"),
        [](frmLstDetFuenteExt& f, const shared::ArgumentosDetalle& a) { shared::AsignarLosCuatro(f, a); },
        [](frmLstDetFuenteExt& f) { return basic::Variant(f.sTotal); });
    shared::RegistrarDetalle<frmDetalleFuenteExt>(
        QStringLiteral("frmDetalleFuenteExt"),
        [](frmDetalleFuenteExt& f, const shared::ArgumentosDetalle& a) {
            shared::AsignarLosCuatro(f, a);
            // Extra 0 is the box; extras 1 to 3 follow the order of the keys: country, document
            // type and number.
            f.sCodPais = a.extraTexto(1);
            f.sCodDocExt = a.extraTexto(2);
            f.sNumDocExt = a.extraTexto(3);
        },
        [](frmDetalleFuenteExt&) { return basic::Variant(QString()); });
}

} // namespace assistants
