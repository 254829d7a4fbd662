#pragma once

#include <QList>
#include <QString>
#include <functional>

namespace reports
{

// The return report's job: pPrepararReporte loads the box values, counts the annex rows into
// the has-rows flags, estimates giTotalHojas and runs the section driver. A failure before
// any page is written (the load, a count) is thrown to the print job.
//
// The driver writes the form pages in their fixed order and, with gbConAnexos, the annex
// part. An error inside a section shows one message (critical icon, the program's title):
// "Error - " and the description for printer errors 482 and 484, the description alone for
// any other, followed by the section that was not written; the sections after it are not
// written. Returns the name of the failed section, or "" when every section was written.
QString pPrepararReporte();
QString pImprimeDeclaracion();

// One section of the report: what the user is told when it fails, and what writes it.
struct SeccionReporte {
    QString nombre;
    std::function<void()> escribir;
    bool anexo = false; // written only with gbConAnexos
};

// The sections of the return report, in their order.
const QList<SeccionReporte>& SeccionesDeclaracion();
// The driver over a list of sections (pImprimeDeclaracion runs it over SeccionesDeclaracion).
QString EscribirSecciones(const QList<SeccionReporte>& secciones);

} // namespace reports
