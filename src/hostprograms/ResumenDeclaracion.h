#pragma once

#include "hostprograms/LineaComando.h"

#include "jet/Transaction.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace jet
{
class Database;
}

namespace hostprograms
{

class SalidaTexto;

// Where the summary goes and who asked for it.
struct DestinoResumen {
    QString rutaReportes; // RutaReportes, SysPath & "RPT/"
    QString usuarioSistema; // SysUser as read, for the report register
    QString archivoTraza; // Trace.txt in the system folder
};

// What GenerarResumen did.
struct ResultadoResumen {
    QString clave; // ClaveResumen
    QString archivoReporte; // the registered positioned file (8 digits & ".PRN"), or ""
    // The transaction that holds the register row, not yet committed: the caller commits it
    // once the positioned file is in place, and a run that ends otherwise leaves no row.
    std::unique_ptr<jet::Transaction> registro;
    bool declaracionLeida = false; // the header query ran (found or not)
    bool declaracionHallada = false;
    QStringList fallas; // every step that failed, worded for the message
    bool ok() const { return declaracionHallada && fallas.isEmpty(); }
};

// GenerarResumen: registers the summary in SPOOL under "VQN070" (numbers taken inside a
// write transaction, which is left open in `registro`), writes the positioned report
// RPT/<number>.PRN and the flow text RPT/<ClaveResumen>.PRN of the stored return the command
// line names, and appends the header query to the trace file once per pass. A step that fails
// does not stop the run; it is listed in `fallas`. A return without its header row leaves both
// report files empty and declaracionHallada false; a header query that failed (a missing
// table) leaves declaracionLeida false too.
ResultadoResumen GenerarResumen(
    jet::Database& db, const LineaComando& linea, const DestinoResumen& destino, SalidaTexto& salida);

// GrabarTraza: appends one line (CR LF) to the trace file, creating it when missing.
void GrabarTraza(const QString& archivo, const QString& texto);

} // namespace hostprograms
