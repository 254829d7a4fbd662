#pragma once

namespace trialbalance
{

// Registers the trial-balance dialogs with the dispatcher (shared::AbrirDetalle), so that the
// return window opens them by name without linking this library:
//  - "frmDetalleBalance": the account dialog; the first text is the account to show first
//    (it goes to gsCuentaBalance).
//  - "frmTransferencia": the import dialog; sRuc is the open return's RUC and the first text
//    its taxpayer name.
// Called once at start-up (the program's main, the test fixtures).
void RegistrarBalance();

} // namespace trialbalance
