#pragma once

#include <QString>
#include <QStringList>

namespace hostprograms
{

// The fixed-width command line that the host integrator passes to decsummary and
// deccheck as one argument: document type (2), document number (15), form code (4),
// period yyyymm (6), indicator (1) and code (8). Fields are cut by position, blanks
// included; a shorter line gives shorter or empty fields and characters past the 36th
// are ignored.
struct LineaComando {
    QString tipoDoc; // ParTipoDoc
    QString numeroDoc; // ParNumeroDoc, blanks kept
    QString formulario; // ParFormulario
    QString periodo; // ParPeriodo
    QString indicador; // ParIndicador
    QString codigoNC; // ParCodigoNC

    static constexpr int Ancho = 36;

    static LineaComando cortar(const QString& linea);

    // The command line from the program's arguments (without the program name): none
    // gives the empty line, one is the line as it stands. Throws std::invalid_argument
    // for more than one argument, since the blanks inside the record would have been lost.
    static QString desdeArgumentos(const QStringList& argumentos);

    // Numeric value of the document type as the queries use it ("06" gives 6, blanks 0).
    double tipoDocNumero() const;
    QString numeroDocRecortado() const; // blanks trimmed at both ends

    // ClaveResumen: form code, period, indicator and code run together.
    QString claveResumen() const;
    // ClaveInconsistencias: document type, trimmed number, form code, period, indicator.
    QString claveInconsistencias() const;
};

// The reason why a text cannot be part of a file name (a path separator, a wildcard,
// another character that file names cannot hold, or a control character), or an empty
// text when it can.
QString problemaEnNombreArchivo(const QString& texto);

} // namespace hostprograms
