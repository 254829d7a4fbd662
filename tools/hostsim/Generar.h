#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace jet {
class Database;
}

namespace hostsim {

// What the host integrator does when it generates a stored return for sending: every
// table that envio_t lists for the form is copied, rows of the return key only, into its
// sent twin ("H" + name) under the next correlative, column by column by name.
// - HCAB gets NORDEN Null, FEC_ENV = the send time and CONTROL = a new 10-digit number;
// - a column the sent twin has and the stored table lacks (HDET.estado) gets 0 when it is
//   named estado, otherwise Null; box numbers are copied unchanged.
// A listed name must be a table of the database with a sent twin, or nothing is copied.
struct ResultadoGeneracion {
    QString correl;   // "001", "002", ...
    QString control;  // 10 digits
    QDateTime fechaEnvio;
    int filasCopiadas = 0;
    QStringList avisos; // rows a sent table refused (its key), state of the stored header
};

struct DeclaracionClave {
    QString ruc;
    QString periodo = QStringLiteral("2015");
    QString formulario = QStringLiteral("0947");
};

// All or nothing, in one transaction. Throws std::runtime_error when the return has no
// stored header, when envio_t lists nothing for the form or names an unknown table, and
// jet::JetError on a database failure.
ResultadoGeneracion GenerarDeclaracion(jet::Database& db, const DeclaracionClave& clave,
                                       const QDateTime& ahora = QDateTime::currentDateTime());

// Next correlative of a return in HCAB: one more than the largest, "001" for the first.
QString SiguienteCorrel(jet::Database& db, const DeclaracionClave& clave);

} // namespace hostsim
