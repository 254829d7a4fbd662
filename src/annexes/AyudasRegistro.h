#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class QFormLayout;
class QWidget;

namespace ui
{
class Frame;
class OptionButton;
} // namespace ui

namespace annexes
{

// Helpers that several record dialogs share beyond the frame.

// A modify whose row is no longer stored: says so, and leaves the dialog with nothing to edit
// or save, so that it can only be left.
void BloquearFilaAusente(const QString& titulo, QWidget& campos, QWidget& grabar);

// Takes the row of `campo` (its label and the field) out of the form layout of `marco` and
// appends it to `destino`; the frame's field keeps its events and column.
void MoverFila(ui::Frame& marco, QWidget* campo, QFormLayout& destino);
// Takes the row of `campo` out of the form layout of `marco` and returns its label (nullptr when
// it has none); the caller places both.
QWidget* SacarFila(ui::Frame& marco, QWidget* campo);

// An option group in a frame of its own: one button a caption, placed side by side; the
// buttons are returned in the order of the captions.
std::vector<ui::OptionButton*> GrupoOpciones(
    ui::Frame& marco, const QString& nombre, const QStringList& captions, int primerIndice);

// The index of the chosen button of the group (its Index()), -1 when none is chosen.
int OpcionElegida(const std::vector<ui::OptionButton*>& grupo);
// Leaves the group with no button chosen.
void DesmarcarGrupo(const std::vector<ui::OptionButton*>& grupo);

} // namespace annexes
