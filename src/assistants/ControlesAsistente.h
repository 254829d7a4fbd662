#pragma once

#include "basic/Variant.h"

#include <QString>
#include <functional>

class QHBoxLayout;
class QWidget;

namespace ui
{
class CommandButton;
class Label;
class TextBox;
} // namespace ui

namespace assistants
{

// Small pieces the assistant dialogs build their windows from.

// A label showing `texto`.
ui::Label* Etiqueta(QWidget* parent, const QString& texto);

// A button that is never the window's implicit default: Qt would otherwise make the first
// one the default when the dialog shows, and Enter in an amount box would click it instead
// of moving to the next field. Enter on the focused button still clicks it.
ui::CommandButton* Boton(QWidget* parent, const QString& texto);

// The buttons row of a dialog: Aceptar and the cancel button (Esc), both at the right.
QHBoxLayout* FilaBotones(QWidget* parent, ui::CommandButton*& aceptar, ui::CommandButton*& cancelar,
    const QString& textoCancelar = QStringLiteral("&Cancelar"));
// The same row with "&Importar" at its left, made first so that the focus runs from the last
// box to Importar, then Aceptar and Cancelar.
QHBoxLayout* FilaBotonesImportar(QWidget* parent, ui::CommandButton*& importar, ui::CommandButton*& aceptar,
    ui::CommandButton*& cancelar);

// The button-face background; the text keeps its colour, so a disabled total stays legible.
void PintarBoton(QWidget& w);
// Back to the white background of an editable box.
void PintarBlanco(QWidget& w);

// A box computed by the dialog alone: right-aligned, disabled, on the button face.
ui::TextBox* CajaTotal(QWidget* parent, int ancho);

// For Form_QueryUnload: the title bar's close box leaves as the dialog's Cancelar does (which
// puts back what the dialog changed and hands back what it was given), so closing a window
// never loses an amount. `cancelar` runs instead of the plain closing.
void CerrarComoCancelar(int& cancel, int unloadMode, const std::function<void()>& cancelar);

// A stored column as text: Null and Empty give "", anything else its text trimmed.
QString TextoDe(const basic::Variant& v);

} // namespace assistants
