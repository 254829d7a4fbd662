#pragma once

#include <QString>
#include <cstdint>

namespace reports
{

// The box values of the report (gaCasillasRep) and the boxed line of the form pages.

// Loads every box row of the printed return into gaCasillasRep (DET, or HDET of gsCorrel for
// a sent return), empties gsBancoRep, sets gbHistRep from the print menu's choice and, for a
// sent return, gsOrdenRep from its HCAB row. Rows of boxes outside 1..899 are skipped; a later
// row of the same box wins. A database error, or a row whose CASILLA is Null, is thrown.
void pCargaCasillas();

// The stored text of a box ("" for a box without a row or outside 1..899).
const QString& CasillaRep(int casilla);

// A box amount as the form pages print it: formatted "###,###,###,##0;(###,###,###,##0)" and
// right-aligned in 16 characters, or 17 when its numeric value is below zero (the closing
// parenthesis stands one column further right). An empty or non-numeric text is only padded.
QString MontoRep(const QString& valor);
// MontoRep of a box's value.
QString MontoCasillaRep(int casilla);
// "SI" when the box's value is exactly "1", else "NO".
QString SiNoCasillaRep(int casilla);

// One boxed line: the caption at x 300, the box number at x 6050 and its amount at x 6500,
// each in its rectangle (150..6000, 6000..6400, 6400..8500) from boxTop to boxTop + 270.
void pImprimeCasilla(int tamano, int16_t pagina, int16_t textoY, int16_t cuadroY, const QString& caption,
    int16_t casilla);

} // namespace reports
