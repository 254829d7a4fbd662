#pragma once

#include "basic/Variant.h"

#include <QString>
#include <cstdint>

namespace shared {

// Small checks and text helpers. None shows a message: each returns a value and the
// caller decides what to show.

// True when the dd/mm/yyyy date (day from characters 1-2, month from 4-5, year from
// the last four, each read as a leading number) is not after today (basic::Date()).
bool FechaNoFutura(const QString& fecha);

// The text of the first address rule that fails, or the empty text. Each argument is
// trimmed before it is tested.
QString ValidarDireccion(const QString& numero, const QString& kilometro, const QString& manzana,
                         const QString& interior, const QString& departamento, const QString& lote,
                         const QString& referencia);

// True when the e-mail address is acceptable (letters, digits and single "_-." between
// them, one "@", a domain of letters, dots and hyphens whose labels before each dot
// have at least two characters and whose last label has two or three). Never throws.
bool ValidarEmail(const QString& direccion);

// The partners' total share in the working table TMPF915SOCIOS for gsPeriodo and
// gsFormulario: the number 0 when there is none, else the text formatted "####0.00".
// A database failure is thrown to the caller.
basic::Variant TotalPorcentajeSocios();

// The 1-based position of the last occurrence of `caracter` in `texto`; 0 when absent
// or when `caracter` is not exactly one character.
int PosicionUltima(const QString& texto, const QString& caracter);

// Adds `incremento` to `posicion` (16-bit, as the report writer keeps it) and returns
// the new value as trimmed decimal text. A result outside 16 bits is overflow (6) and
// leaves `posicion` unchanged.
QString SumarTexto(int16_t& posicion, int16_t incremento);

} // namespace shared
