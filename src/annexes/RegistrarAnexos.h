#pragma once

namespace annexes
{

// Registers the annex record dialogs with the dialog dispatcher (shared::AbrirDetalle), each
// under the name its list passes: "frmDetalleGastoPresentacion" the representation expenses.
// Called once at start-up. A name that is not registered opens nothing: the dispatcher
// tells the user that the option is not available.
void RegistrarAnexos();

} // namespace annexes
