#pragma once

namespace assistants
{

// Registers the box assistants with the dialog dispatcher (shared::AbrirDetalle), each
// under the name its opener passes: "frmanexo128" the payments-on-account assistant,
// "frmAnexo227" the donations register with its record dialog "frmDetalleDonaciones".
// Called once at start-up.
void RegistrarAsistentes();

} // namespace assistants
