#pragma once

#include <QString>
#include <exception>

namespace reports
{

// The print job: writes the report file gsRutaRpt/gsNombreArchivo of the return that the job
// state names, from its font tag to its page-count and colour tags, and keeps the page count
// in giNroHojasRep. The file and its register row stay whatever happens.
//
// What the caller may do with the file afterwards:
//  - Completo: every section written.
//  - Incompleto: a section failed (the driver told the user which); the file carries its
//    closing tags and an "<!Incompleto!>" tag that names the section, so the viewer never
//    shows or prints it as a whole report.
//  - Fallido: the job itself failed (shown as the job's message, or a silent case of its
//    table); the file is closed as far as it was written, marked incomplete when it could
//    be, and giNroHojasRep keeps the previous job's count: it is not to be shown.
enum class ResultadoImpresion { Completo, Incompleto, Fallido };

ResultadoImpresion pImprimirReporte();

// The message of a failed print ("Impresión" box, critical icon) for a caught failure: the
// cancelled print, no printer, no information, or "Error Técnico : (n) description"; "" for
// the failures that close without a message (53, 55, 2055).
QString MensajeFalloImpresion(const std::exception& e);
inline const QString kTituloImpresion = QStringLiteral("Impresión");

// Run only by pImprimirReporte; throws what fails.
void pGenerarArchivoReporte(bool& incompleto);

} // namespace reports
