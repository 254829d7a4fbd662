#pragma once

#include <QString>
#include <QStringList>

namespace hostprograms
{

class DatosDeclaracion;
class SalidaTexto;

// What a run of the pre-send check found.
struct ResultadoRevision {
    bool consistente = true; // no inconsistency and every check ran
    bool completa = true; // every check ran and the .ERR file was written
    int inconsistencias = 0; // numbered lines written (checks that could not run included)
    QStringList fallas; // why the run is not complete, for the message
};

// RevisarInconsistencias: compares the stored boxes of one return with its stored
// annex details, check by check in the catalogue's order, and writes the heading and
// one numbered line per inconsistency to the .ERR file at rutaErr. A check that cannot
// run (a failed query, a box text that is not a number) gets a numbered line of its own
// and makes the result neither consistent nor complete; a return without its header row
// is not checked at all and is reported the same way. The file is always closed.
ResultadoRevision RevisarInconsistencias(
    const DatosDeclaracion& datos, const QString& formulario, SalidaTexto& salida, const QString& rutaErr);

// GrabarMarcaError: the one-line error mark formulario & " ERROR". Throws
// basic::RuntimeError when the file cannot be written.
void GrabarMarcaError(const QString& formulario, SalidaTexto& salida, const QString& rutaTxt);

} // namespace hostprograms
