#pragma once

#include <QString>

namespace ui
{
class TextBox;
}

namespace assistants
{

// How an assistant's amount box shows its text: plain digits with a short maximum length
// while it has the focus, thousands separators with a longer one otherwise.
struct FormatoMonto {
    QString edicion; // e.g. "#########0"
    int largoEdicion;
    QString vista; // e.g. "#,###,###,##0"
    int largoVista;
};

// Gives an amount box the assistants' common behaviour: GotFocus and LostFocus reformat
// the text and set the maximum length; Enter moves to the next field; only digits and
// Backspace reach the box (goUtil's FiltraNumero, no decimal point); nothing can be
// pasted into it (the user's clipboard is left alone). The box's Change stays the caller's.
void PrepararCajaMonto(ui::TextBox& caja, const FormatoMonto& formato);

// A box's value: its text formatted with `patron` (no separators) read as a number;
// an empty or non-numeric text counts 0.
double ValorMonto(const QString& texto, const QString& patron);

} // namespace assistants
