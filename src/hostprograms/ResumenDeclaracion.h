#pragma once

#include "hostprograms/LineaComando.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace jet
{
class Database;
}

namespace hostprograms
{

class ArchivosNuevos;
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
    QDateTime momento; // the time of the run, in the report and its register row
    bool declaracionLeida = false; // the header query ran (found or not)
    bool declaracionHallada = false;
    QStringList fallas; // every step that failed, worded for the message
    bool ok() const { return declaracionHallada && fallas.isEmpty(); }
};

// GenerarResumen: writes the positioned report and the flow text RPT/<ClaveResumen>.PRN of the
// stored return the command line names, and appends the header query to the trace file once per
// pass. The positioned report does not depend on its number: it is written aside through
// `salida` before it has one, and RegistrarReporte registers it and puts it in place. A step
// that fails does not stop the run; it is listed in `fallas` (a trace that cannot be written,
// once). A return without its header row leaves both report files empty and declaracionHallada
// false; a header query that failed (a missing table) leaves declaracionLeida false too. Nothing
// is written to the database.
ResultadoResumen GenerarResumen(
    jet::Database& db, const LineaComando& linea, const DestinoResumen& destino, SalidaTexto& salida);

// RegistrarReporte: registers the positioned report of a run in SPOOL under "VQN070" and puts it
// in place as RPT/<number>.PRN. The report is flushed to the disk first; then one short write
// transaction takes the numbers, renames the report under its number and commits, so that the
// database's write lock is held for that alone and no row names a missing file. A failure (the
// lock past the wait, a refused row, a name that cannot be replaced, the commit) is thrown with
// no row added and no report left in place; a kill leaves no row either. `momento` is the time
// of the run. Returns the path of the report in place.
QString RegistrarReporte(jet::Database& db, const LineaComando& linea, const DestinoResumen& destino,
    ArchivosNuevos& nuevos, const QDateTime& momento);

// GrabarTraza: appends one line (CR LF) to the trace file, creating it when missing.
void GrabarTraza(const QString& archivo, const QString& texto);

} // namespace hostprograms
