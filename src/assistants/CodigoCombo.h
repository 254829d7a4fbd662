#pragma once

#include <QString>

namespace ui
{
class ComboBox;
}

namespace assistants
{

// A stored row whose code its combo no longer offers (a catalogue row gone, a code the dialog
// leaves out) is shown as such: an item of its own names the code and is marked, so the row
// is never shown, nor saved, under another item's code.

// Where an item carries its code: at its start (the first n characters) or at its end (the
// first n characters of its last 10, trimmed).
enum class LadoCodigo { Inicio, Final };

// Selects the item of `codigo` as SeleccionarCombo / SeleccionarComboDerecha do (the items
// before it are selected on the way, raising Click). When no item carries the code, adds the
// marked item and selects it instead. True when the combo offers the code.
bool SeleccionarCodigo(ui::ComboBox& combo, const QString& codigo, int n, LadoCodigo lado);

// True when the selected item is the marked one.
bool CodigoNoOfrecido(const ui::ComboBox& combo);

// The refusal at save: the code and what to do.
QString MensajeCodigoNoOfrecido(const QString& codigo);

} // namespace assistants
