#pragma once

#include <QString>

namespace reports
{

// Codes of the annex rows turned into the words the listings print. None fails on a
// code it does not know: the result is then an empty text.

// Short name of a document type (catalogue 044, the types marked at position 82),
// matched on the two-digit form of the code ("6", "06" and " 6" alike); "99" gives
// "CONSOLIDADO" and "0" "OTROS", exactly as passed.
QString AbrevTipoDoc(const QString& codigo);
// Name of a fixed-asset class: catalogue 848, characters 1 to 30, trimmed.
QString NombreClaseActivo(const QString& codigo);
// Description of a collaboration contract of the printed return (the sent twin's row for
// a sent return), trimmed.
QString NombreContrato(const QString& codigo);

// Fixed texts; the code is compared exactly, nothing trimmed.
QString TextoCategoriaVehiculo(const QString& codigo);
QString TextoCondicionPropiedad(const QString& codigo);
QString TextoTipoBien(const QString& codigo);
QString TextoClaseBien(const QString& clase, const QString& tipo);
QString TextoActividadVehiculo(const QString& codigo);

// The road type's and zone type's abbreviation (catalogues 058 and 059): the first three
// characters of the text, trimmed.
QString AbrevTipoVia(const QString& codigo);
QString AbrevTipoZona(const QString& codigo);

} // namespace reports
