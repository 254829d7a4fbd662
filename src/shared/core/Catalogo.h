#pragma once

#include "shared/core/Consulta.h"

#include <QString>
#include <cstdint>

namespace shared {

// Lookups in the PARAM catalogues of the open database (shared::db()). Each reads
// afresh through a read-only query with bound parameters, writes nothing, and lets a
// database failure reach the caller.

// Catalogue 044: the long name (forma 1, positions 1-30) or the short name (any other
// forma, positions 32-42) of a document type, as stored; empty when the type has no row.
QString DescDocumento(const QString& tipo, uint8_t forma);

// False for the types "2" and "3"; otherwise true when catalogue 044 has the type and,
// when posicion > 0, a "1" at that position of its Funcion.
bool TipoDocPermitido(const QString& tipo, int16_t posicion);

// True when catalogue `numero` holds the trimmed code.
bool ExisteParam(const QString& numero, const QString& codigo);

// `largo` characters of Funcion from `inicio` for that code (not trimmed); empty when
// there is no row. In catalogue 044 a piece that reads "OTROS" gives the empty text.
QString FuncionParam(const QString& numero, const QString& codigo, int16_t largo, int16_t inicio);

// True when the number suits the document type: catalogue 044 has the type, the
// number's trimmed length equals (exact-length flag at 130) or does not exceed the
// maximum at 46-47, and the untrimmed number passes goUtil's digits check (content
// kind at 128 not "0") or alphanumeric check.
bool ValidarNumeroDoc(const QString& tipo, const QString& numero);

// The taxpayer list query: RUC taxpayers of CONT (with an 11-character number when the
// RUC row of 044 says so), only those of gsUsuario unless the user's type is "0",
// ordered by document type and number. The user name is a bound parameter.
Consulta ConsultaContribuyentes(const QString& formulario);

// The built-in Funcion of document type 6, used when catalogue 044 has no row "6".
QString FuncionRucIncorporada();

// The UIT in force for the year gsPeriodo (catalogue 404), in its shortest decimal
// form ("00003850.00" gives "3850"); empty when no row applies.
QString UITVigente();

// Names of the parts of a geographic code (030 by its first two characters, 031 by
// its first four, 001 by all six), trimmed; empty when there is no row.
QString NombreDepartamento(const QString& codUbigeo);
QString NombreProvincia(const QString& codUbigeo);
QString NombreDistrito(const QString& codUbigeo);

// "DEPARTAMENTO-PROVINCIA-DISTRITO" (names cut to 26, 26 and 31 characters, trimmed);
// empty for a blank code. A part missing from its catalogue throws jet error 3021
// (no current record), as the caller's handler expects.
QString TextoUbigeo(const QString& codUbigeo);

} // namespace shared
