#pragma once

#include <QString>
#include <cstdint>
#include <span>

namespace assistants
{

// The lines of the additions (box 103) and deductions (box 105) assistants: each line is a
// box of its own whose amount comes from the dialog behind it.
enum class DialogoLinea {
    Linea, // "frmAdicDeduc": bases, kind and amount of the line
    Limite, // "frmAdicDeducOtros" on Enter (the line's limit); "frmAdicDeduc" on a digit or Backspace
    Otros, // "frmAnexo136": the list of other additions or deductions
};

// Where the line dialog's description comes from.
enum class Descripcion { Igual, SinPunto, Propia };

struct LineaAnexo {
    int linea; // index of the line's amount box
    int16_t casilla;
    int marco; // frame (1-4) holding the line; 1 in the deductions assistant
    int lugar; // place from the top of its frame
    const char* descripcion;
    const char* baseLegal; // "" for none
    Descripcion etiqueta;
    const char* propia; // the description handed over when `etiqueta` is Propia
    DialogoLinea dialogo;

    // The label: the description, and on the next line its legal basis.
    QString Caption() const;
    // The description handed to the line's dialog (the label's Tag).
    QString Tag() const;
    QString Casilla() const { return QString::number(casilla); }
};

std::span<const LineaAnexo> LineasAdiciones();
std::span<const LineaAnexo> LineasDeducciones();

} // namespace assistants
