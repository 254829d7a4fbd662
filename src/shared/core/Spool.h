#pragma once

#include "basic/Variant.h"

#include <QDateTime>
#include <QString>
#include <cstdint>

namespace jet {
class Database;
}

namespace shared {

// The report register SPOOL. Each report file gets the next eight-digit number over all
// rows (whatever their code) and the next six-digit Secuencia among the rows of its code.
// Both numbers are read and the row added inside one write transaction, so two programs
// registering at the same moment (decform and decsummary) never take the same file.
// Rows whose Archivo does not start with eight digits are not counted. A database
// failure (missing table, lock past the timeout, refused row) is thrown and no row is
// added.

// decform's registration: Fecha today, Usuario gsUsuario, on shared::db(). Returns the
// file name, e.g. "00000013.PRN"; the caller writes gsRutaRpt + "/" + that name.
QString RegistrarSpool(const QString& codRep, int16_t tipoDoc, const QString& ruc);

// The same on a given connection with every value given (decsummary writes the
// document type and number as its command line holds them and the time of day).
QString RegistrarSpoolEn(jet::Database& base, const QString& codRep, const basic::Variant& tipoDoc,
                         const QString& docId, const QString& usuario, const QDateTime& fecha);

// Makes (when missing) the indexes from which both numbers are read without reading the
// register: partial indexes over the well-formed values, which change no row. Without
// them the registration gives the same numbers, reading every row. Throws a database
// failure (SPOOL missing, the file locked or read-only).
void CrearIndicesSpool(jet::Database& base);

} // namespace shared
