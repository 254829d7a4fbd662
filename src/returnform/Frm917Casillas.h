#pragma once

#include <QString>
#include <cstdint>
#include <span>

namespace returnform
{

// The box table of the return window: every box with the frame that holds it, the caption
// of the label left of its number, its state and background at creation, its column in the
// frame and its maximum length (0: set when it takes the focus). Rows are in layout order:
// each frame's rows top to bottom, left column before right column.
enum class Estado { Normal, Bloqueada, Deshabilitada, BloqueadaDeshabilitada, DeshabilitadaOculta, Oculta };
enum class Color { Blanco, Cian, Gris, Sistema };

struct Casilla {
    int16_t numero;
    const char* marco; // frame name, e.g. "frame1(9)"
    const char* etiqueta; // UTF-8; empty for a box without caption
    Estado estado;
    Color color;
    int16_t columna; // 0 left, 1 right (frame1(3): group 0, 1, 2; Frame31: position)
    int16_t largo;
};

std::span<const Casilla> TablaCasillas();
const Casilla* BuscarCasilla(int n);

} // namespace returnform
