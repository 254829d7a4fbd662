/*
 * Sets up the box 278 register of reorganised companies on FrmListaDetalle from one definition.
 * RegistrarEmpresasReorg links the list and its record dialog to their names, passing the chosen
 * RUC through the extras.
 */
#include "assistants/frmListaDetEmpReorg.h"

#include "assistants/frmDetEmpresasReorg.h"
#include "platform/ui/TextBox.h"
#include "shared/AbrirDetalle.h"

namespace assistants
{

namespace
{

// With no amount column, totalEsCuenta makes the total the number of rows. volverAFilaModificada
// set to false keeps the first row current after each command.
const DefinicionLista kEmpresas {
    .titulo = "Detalle de Reorganización de Empresas",
    .marco = "Empresas Registradas",
    .tabla = "TMPF923REOEMP",
    .columnaCasilla = "casilla",
    .columnas = {
        { "tip_doc_d", nullptr },
        { "doc_id_d", nullptr },
        { "periodo", nullptr },
        { "formulario", nullptr },
        { "casilla", nullptr },
        { "nro_ruc", "Número de RUC", 1500 },
        { "describe", "Apellidos y Nombres / Razón social", 5000 },
    },
    .catalogos = {},
    .claves = { { "nro_ruc", TipoClave::Texto } },
    .columnaMonto = nullptr,
    .etiquetaTotal = "Total de Empresas Registradas :",
    .dialogo = "frmDetEmpresasReorg",
    .ayuda = 1063,
    // A company shows its business name, a person the surnames and names.
    .seleccion = "tip_doc_d,doc_id_d,periodo,formulario,casilla, nro_ruc,"
                 "des_razon & des_ape_pat & CHR(32) & des_ape_mat & CHR(32) & des_nombres as describe",
    .totalEsCuenta = true,
    .volverAFilaModificada = false,
};

} // namespace

frmListaDetEmpReorg::frmListaDetEmpReorg(QWidget* parent)
    : FrmListaDetalle(kEmpresas, parent)
    , TxtTotalEmpresas(txtTotal)
{
    TxtTotalEmpresas->setObjectName(QStringLiteral("TxtTotalEmpresas"));
    // The rows are filtered on the casilla column by this value, so it must be set before the list
    // loads.
    sCasilla = QStringLiteral("278");
}

void RegistrarEmpresasReorg()
{
    shared::RegistrarDetalle<frmListaDetEmpReorg>(
        QStringLiteral("frmAnexo278"),
        [](frmListaDetEmpReorg& f, const shared::ArgumentosDetalle& a) { shared::AsignarLosCuatro(f, a); },
        [](frmListaDetEmpReorg& f) { return basic::Variant(f.sTotal); });
    shared::RegistrarDetalle<frmDetEmpresasReorg>(
        QStringLiteral("frmDetEmpresasReorg"),
        [](frmDetEmpresasReorg& f, const shared::ArgumentosDetalle& a) {
            shared::AsignarLosCuatro(f, a);
            // Extra 0 is the box, so the company's RUC is extra 1.
            f.sNumRuc = a.extraTexto(1);
        },
        [](frmDetEmpresasReorg&) { return basic::Variant(QString()); });
}

} // namespace assistants
