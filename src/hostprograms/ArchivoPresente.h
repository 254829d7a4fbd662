#pragma once

#include <QString>

namespace hostprograms
{

// ArchivoPresente: True when the path names an existing regular file. The file name is
// matched without regard to case, as on the system the host integrator comes from; a
// folder does not count, and a missing folder gives False.
bool ArchivoPresente(const QString& ruta);

} // namespace hostprograms
