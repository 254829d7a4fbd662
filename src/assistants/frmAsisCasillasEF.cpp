/*
 * Lists a financial-statement box's counterparties, each row a document type, number, name and
 * year-end balance stored in TMPF915CASEF. The generic list in FrmListaDetalle does the work
 * through kContrapartes, and this dialog adds a title, captions that carry the box and period, the
 * document types offered and a help context. While the dialog is open its help context is kept in
 * gAyudaAbierta for AyudaAbierta to report. RegistrarCasillasEF registers the list and its record
 * dialog under the names the openers use.
 */
#include "assistants/frmAsisCasillasEF.h"

#include "assistants/frmAsisCasillasEFIng.h"
#include "basic/Conversions.h"
#include "basic/Strings.h"
#include "jet/Database.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"
#include "returnform/EstadoDeclaracion.h"
#include "shared/AbrirDetalle.h"
#include "shared/core/BaseDatos.h"
#include "shared/core/Globals.h"

#include <QVBoxLayout>
#include <algorithm>

namespace assistants
{

namespace
{

// Rows are keyed by document type (numeric) and number (text). The balance column totals the box,
// and its caption gets the period added in Form_Load.
const DefinicionLista kContrapartes {
    .titulo = "",
    .marco = "",
    .tabla = "TMPF915CASEF",
    .columnaCasilla = "casilla",
    .columnas = {
        { "TIP_DOC_D", nullptr },
        { "DOC_ID_D", nullptr },
        { "PERIODO", nullptr },
        { "FORMULARIO", nullptr },
        { "casilla", nullptr },
        { "tipo_doc", "Tipo de Documento", 1500 },
        { "nro_doc", "Número de documento", 1700 },
        { "des_nom_razon", "Nombre o Razón Social", 4200 },
        { "saldo", "Saldo al 31/12/", 1600, "##,###,###,###,##0" },
    },
    .catalogos = {},
    .claves = { { "tipo_doc", TipoClave::Numero }, { "nro_doc", TipoClave::Texto } },
    .columnaMonto = "saldo",
    .etiquetaTotal = "",
    .dialogo = "frasiscasillasefing",
    .ayuda = 0,
    .importar = "frasiscasillasefimp",
};

// Help context of the open dialog, 0 when none is open.
int gAyudaAbierta = 0;

// Help context by chart of accounts and box.
int AyudaDe(const QString& plan, int casilla)
{
    const auto en = [casilla](std::initializer_list<int> l) {
        return std::find(l.begin(), l.end(), casilla) != l.end();
    };
    if (plan == QLatin1String("1"))
        return en({ 301, 303, 304 }) ? 1035 : 1040;
    return en({ 361, 362, 364, 365, 367 }) ? 1001 : 1047;
}

} // namespace

frmAsisCasillasEF::frmAsisCasillasEF(QWidget* parent)
    : FrmListaDetalle(kContrapartes, parent)
    , TxtTotalImp(txtTotal)
{
    TxtTotalImp->setObjectName(QStringLiteral("TxtTotalImp"));
    lblTitulo = new ui::Label(this);
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    // The title goes above everything else, but only if the base laid itself out in a QVBoxLayout.
    if (auto* l = qobject_cast<QVBoxLayout*>(layout()))
        l->insertWidget(0, lblTitulo);
}

int frmAsisCasillasEF::AyudaAbierta()
{
    return gAyudaAbierta;
}

void frmAsisCasillasEF::Form_Load()
{
    // The base loads the grid first, so the captions and value items below apply to columns that
    // already exist.
    FrmListaDetalle::Form_Load();
    setCaption(QStringLiteral("Asistente de la Casilla ") + sCasilla);
    lblTitulo->setCaption(sTitulo);
    lblTotal->setCaption(QStringLiteral("Total Casilla ") + sCasilla + QStringLiteral(" : "));
    grdDetalleCasilla->Columns(QStringLiteral("saldo"))
        .setCaption(QStringLiteral("Saldo al 31/12/") + shared::gsPeriodo);
    // The document types offered to counterparties, by the first ten letters of their short name.
    ui::GridColumn& tipo = grdDetalleCasilla->Columns(QStringLiteral("tipo_doc"));
    // Types are listed in numeric order of their code. Only those with "1" at position 88 are
    // offered, and each is named by characters 32-41.
    for (const auto& r : shared::db().QueryRaw(QStringLiteral(
             "SELECT funcion, argumento FROM PARAM WHERE numero='044' ORDER BY CAST(argumento AS REAL)"))) {
        const QString funcion = basic::CStr(r.at(0));
        if (basic::Mid(funcion, 88, 1) == QLatin1String("1"))
            tipo.addValueItem(basic::Val(basic::CStr(r.at(1))), basic::Mid(funcion, 32, 10));
    }
    HelpContextID = AyudaDe(returnform::estado::gsPlan, basic::Trim(sCasilla).toInt());
    gAyudaAbierta = HelpContextID;
}

void frmAsisCasillasEF::Form_Unload(int& cancel)
{
    FrmListaDetalle::Form_Unload(cancel);
    // The base unloads first, then the global help context is cleared.
    gAyudaAbierta = 0;
}

void RegistrarCasillasEF()
{
    shared::RegistrarDetalle<frmAsisCasillasEF>(
        QStringLiteral("frasiscasillasef"),
        [](frmAsisCasillasEF& f, const shared::ArgumentosDetalle& a) {
            // After the common arguments, the list takes the box and its title. Its result is the
            // box total as text.
            shared::AsignarLosCuatro(f, a);
            f.sCasilla = a.extraTexto(0);
            f.sTitulo = a.extraTexto(1);
        },
        [](frmAsisCasillasEF& f) { return basic::Variant(f.TxtTotalImp->Text()); });
    shared::RegistrarDetalle<frmAsisCasillasEFIng>(
        QStringLiteral("frasiscasillasefing"),
        [](frmAsisCasillasEFIng& f, const shared::ArgumentosDetalle& a) {
            // The record dialog takes the box, document type and document number. Its result is
            // its balance text.
            shared::AsignarLosCuatro(f, a);
            f.sCasilla = a.extraTexto(0);
            f.sTipoDoc = a.extraTexto(1);
            f.sNumDoc = a.extraTexto(2);
        },
        [](frmAsisCasillasEFIng& f) { return basic::Variant(f.txtSaldo->Text()); });
}

} // namespace assistants
