#pragma once

#include <span>

namespace annexes
{

// How a box of the hydrocarbon block window takes keys and shows its value.
enum class Entrada {
    Clave, // letters and digits, upper-cased
    Texto, // letters, digits and blanks, upper-cased
    Digitos, // digits and Backspace
    ConSigno, // digits and one leading minus sign
    Tasa, // digits and one decimal point
    Asistente, // read-only, filled by its assistant
    Calculada, // read-only, computed by the window
};
enum class Vista {
    TalCual, // as typed
    Plano, // "###,###,###,##0"
    Parentesis, // the unsigned value in "(###,###,###,##0)"
    PorSigno, // plain when zero or positive, parenthesised when negative
    Tasa, // "###0.00"
};

struct CajaHidrocarburo {
    int indice; // TxtValor(indice)
    const char* caption;
    const char* columna; // column of TMPF921HIDROCAR
    Entrada entrada;
    Vista vista;
};

// The boxes 0, 1 and 4 to 27 in index order (which is the order of their columns).
std::span<const CajaHidrocarburo> CajasHidrocarburos();
const CajaHidrocarburo* BuscarCajaHidrocarburo(int indice);

} // namespace annexes
