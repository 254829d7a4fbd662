#pragma once

#include <QString>

namespace shared
{

// The two detail tables that the income-distribution assistants (and the limits of the
// additions lines) fill and the return window loads from and saves as box rows, alive for
// the whole run: gaDetalle1(parent 473..651, detail 430..651) and gaDetalle2(parent
// 461..731, detail 464..731). An element holds the detail box's text as entered; an empty
// text means no value. A subscript outside the bounds is error 9.
QString& gaDetalle1(int padre, int detalle);
QString& gaDetalle2(int padre, int detalle);
// Every element of both tables becomes an empty text.
void BorrarDetalles();

// The grid an import of the fixed-asset assistants leaves: rows 1 to 9 the asset classes,
// columns 1 to 9 the imported amounts (row 0 to 11, column 0 to 9; outside is error 9).
QString& gaImporta(int fila, int columna);

} // namespace shared
