#pragma once

#include <QString>

namespace hostprograms
{

class SalidaTexto;

// What ConvertirReporte did. Anything but Convertida leaves no plain text that the host
// integrator may take for a summary.
struct ResultadoConversion {
    enum class Estado { Convertida, FaltaEntrada, Error };
    Estado estado = Estado::Convertida;
    int numeroError = 0;
    QString descripcion; // the error's description for Estado::Error
    bool ok() const { return estado == Estado::Convertida; }
};

// ConvertirReporte: turns the flow-text file rutaReportes & nombre into plain text,
// written to rutaReportes & (nombre up to its first period) & ".txt". Text lines go
// through the output's line rules as their writer gave them (the character references of
// reports::ProtegerTexto turned back, a line break carried inside a text as a blank); a control line (one
// holding "<!") is dropped, and its first tag acts: "<!np!>" asks for a page break (character 15) before the
// next line written, "<!font!>"/"<!fontsize!>" need their closing tag on the line, the style tags and any
// other tag do nothing. The output file is created (or emptied) before the input is looked for, and what was
// written stays behind when the conversion fails. The input is read where `salida` wrote it
// (SalidaTexto::rutaDeLectura).
ResultadoConversion ConvertirReporte(const QString& rutaReportes, const QString& nombre, SalidaTexto& salida);

// The plain-text name that ConvertirReporte writes for a flow-text file name.
QString NombreTextoConvertido(const QString& nombre);

} // namespace hostprograms
