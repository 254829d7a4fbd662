#pragma once

#include "assistants/ControlesAsistente.h"
#include "basic/Variant.h"

#include <QColor>
#include <QString>

class QWidget;

namespace ui
{
class CommandButton;
class Label;
class TextBox;
} // namespace ui

namespace assistants
{

// Small pieces the additions, deductions and losses assistants share (labels and buttons
// come from ControlesAsistente, with the other assistants).

// Background colours that carry meaning in these dialogs: white a box the user types in,
// cyan a box filled only from its sub-dialog, button face a box that does not apply.
QColor ColorBlanco();
QColor ColorCian();
QColor ColorBoton();
// Paints the box's background (the text keeps its colour, also when disabled).
void Pintar(QWidget& w, const QColor& fondo);

// An amount box: right-aligned, wide enough for the largest amount.
ui::TextBox* CajaMonto(QWidget* parent);

// A stored text: Null and Empty read as "", anything else as its text.
QString TextoCampo(const basic::Variant& v);
// A text for a column that cannot hold an empty text: "" goes in as Null, which every reader
// takes for "" again (an addition of 0 is stored as no amount).
basic::Variant TextoONulo(const QString& texto);
// A number as text without separators and without sign ("###############0").
QString SinSigno(const QString& texto);

// The detail cell gaDetalle2(padre, caja) of the return window that is open. With no
// return window on screen the cells are a table of this library (they then go nowhere).
QString& CeldaDetalle2(int padre, int caja);
// The carry-forward system of box 108 of the open return (box 781: "1" B, "0" A, "" none).
QString& IndAnexo108();

} // namespace assistants
