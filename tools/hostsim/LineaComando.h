#pragma once

#include <QString>

namespace hostsim {

// The fixed-width record the host integrator passes to decsummary and deccheck as one
// argument: document type (2), document number (15, blank-padded), form code (4),
// period yyyymm (6; month "00" marks the annual return), indicator (1), code (8).
struct DatosLinea {
    QString tipoDoc = QStringLiteral("06");
    QString numeroDoc;
    QString formulario = QStringLiteral("0947");
    QString periodo; // yyyymm
    QString indicador = QStringLiteral("1");
    QString codigo; // 8 characters
};

inline constexpr int kLargoLineaComando = 36;

// Builds the 36-character record. Short fields are padded with blanks on the right;
// a field longer than its width is refused (std::invalid_argument) rather than cut,
// since a cut RUC or period would make the programs read another return.
QString ArmarLineaComando(const DatosLinea& d);

// The period field for a stored return's PERIODO: "2015" gives "201500" (annual).
QString PeriodoLinea(const QString& periodo);

// The name deccheck gives its files in TMP, without the extension: document type, number
// without blanks, form, period and indicator.
QString ClaveInconsistencias(const DatosLinea& d);

} // namespace hostsim
