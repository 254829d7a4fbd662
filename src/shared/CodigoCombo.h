#pragma once

#include <QString>

namespace ui
{
class ComboBox;
}

namespace shared
{

// A stored row whose code its combo does not offer (a catalogue row gone, a code the dialog
// leaves out) is shown as itself: an item of its own names the code and is marked, so the row
// is never shown, nor saved, under another item's code. The dialogs that refuse such a row at
// save ask CodigoNoOfrecido() and word the refusal with MensajeCodigoNoOfrecido().

// Where an item carries its code: at its start (the first n characters, trimmed) or at its end
// (the first n characters of its last ten, trimmed).
enum class LadoCodigo { Inicio, Final };

// How a family of dialogs words the item of a code not offered and its refusal at save. The
// wordings differ between the families and each keeps its own.
enum class AvisoCodigo {
    FueraDeLista, // "… (c no figura en la lista)"; an empty code is marked like any other
    NoValido, // "… c - CÓDIGO NO VÁLIDO"; an empty code leaves no item chosen
};

// Selects the item of `codigo` as SeleccionarCombo / SeleccionarComboDerecha do (the items
// before it are selected on the way, raising Click). When no item carries the code, adds the
// marked item worded by `aviso` (or the given `item`) and selects it. True when the combo
// offers the code.
bool ElegirCodigo(ui::ComboBox& combo, const QString& codigo, int n, LadoCodigo lado, AvisoCodigo aviso);
bool ElegirCodigo(ui::ComboBox& combo, const QString& codigo, int n, LadoCodigo lado, const QString& item);

// A list of document types (items "00  -  name…"): selects the stored type (its numeric value
// as "00"); a type the list does not offer is shown as ItemTipoDocNoOfrecido(codigo).
bool ElegirTipoDoc(ui::ComboBox& combo, const QString& codigo);

// The item of a document type the list does not offer: its code, its catalogue name in 60
// characters, a length of 15, alphanumeric, not exact (the shape of the list's items).
QString ItemTipoDocNoOfrecido(const QString& codigo);
// The item of a code not offered by a list whose items end with their code: the code alone.
QString ItemDerechaNoOfrecido(const QString& codigo);

// True when the chosen item is a marked one.
bool CodigoNoOfrecido(const ui::ComboBox& combo);
// The stored code of the chosen marked item; empty when the chosen item is an offered one.
QString CodigoGuardado(const ui::ComboBox& combo);

// The refusal at save, in the family's wording.
QString MensajeCodigoNoOfrecido(AvisoCodigo aviso, const QString& codigo);

} // namespace shared
