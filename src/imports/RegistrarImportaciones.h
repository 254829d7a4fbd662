#pragma once

namespace imports
{

// Registers the importers with the dialog dispatcher (shared::AbrirDetalle) under the names
// their openers pass: "frmImportarGastoPresent" (extras: 1 the kind; first text the box;
// returns bEstado), "frmImportarSocios" (extra 0 the list's row count; returns nothing) and
// "frasiscasillasefimp" (extra 0 the box; returns the empty text). Called once at start-up.
void RegistrarImportaciones();

} // namespace imports
