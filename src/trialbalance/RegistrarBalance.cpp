/*
 * Registers the two trial-balance dialogs by name, each with a callback that copies the
 * dispatcher's arguments into the dialog's inputs: the global account to show first, or the RUC
 * and taxpayer name of the import dialog.
 */
#include "trialbalance/RegistrarBalance.h"

#include "trialbalance/Balance.h"
#include "trialbalance/frmDetalleBalance.h"
#include "trialbalance/frmTransferencia.h"

#include "shared/AbrirDetalle.h"

namespace trialbalance
{

void RegistrarBalance()
{
    shared::RegistrarDetalle<frmDetalleBalance>(QStringLiteral("frmDetalleBalance"),
        [](frmDetalleBalance&, const shared::ArgumentosDetalle& a) { gsCuentaBalance = a.sTexto1; });
    shared::RegistrarDetalle<frmTransferencia>(
        QStringLiteral("frmTransferencia"), [](frmTransferencia& f, const shared::ArgumentosDetalle& a) {
            f.sRuc = a.sRuc;
            f.sRazon = a.sTexto1;
        });
}

} // namespace trialbalance
