#pragma once

#include <QString>
#include <cstdint>

namespace shared
{

// Prints the message file named by gsNombreArchivo (one inconsistency a line) on
// ui::ThePrinter(): heading (date, "INCONSISTENCIAS DETECTADAS ", time, the return's
// title) in bold Courier new 8, the messages numbered " n. text" 270 twips apart from
// y 1000, the count line and a frame. A page holds 40 messages; each further 40 start a
// new page, which repeats the heading and continues from y 1000, and every page gets its
// frame (the last one below the count line). Failures are shown under "Impresión" with
// the critical icon (see the .cpp); a failed document is dropped, not half printed.
void ImprimirInconsistencias();

// The two primitives: text at (x, y) in "Courier new" with the bold flag and size, and a
// frame of four lines in colour 0 with pen width 1.
void ImprimirTexto(int16_t x, int16_t y, const QString& texto, bool negrita, int16_t tamano);
void DibujarRecuadro(int16_t izquierda, int16_t arriba, int16_t derecha, int16_t abajo);

// Messages a page holds.
constexpr int kMensajesPorPagina = 40;

} // namespace shared
