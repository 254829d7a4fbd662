/*
 * Tells whether a path names an existing regular file, matching its name without regard to case.
 */
#include "hostprograms/ArchivoPresente.h"

#include "win/FindFile.h"

#include <QFileInfo>

namespace hostprograms
{

bool ArchivoPresente(const QString& ruta)
{
    // A blank path is never looked up.
    if (ruta.trimmed().isEmpty())
        return false;
    const QString hallado = win::FindFileAnyCase(ruta);
    return !hallado.isEmpty() && QFileInfo(hallado).isFile();
}

} // namespace hostprograms
