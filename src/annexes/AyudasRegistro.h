#pragma once

#include "platform/basic/Variant.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <utility>
#include <vector>

class QFormLayout;
class QWidget;

namespace jet
{
class Recordset;
}
namespace ui
{
class ComboBox;
class Frame;
class OptionButton;
} // namespace ui

namespace annexes
{

// Helpers that several record dialogs share beyond the frame.

using ClaveFila = QList<std::pair<QString, basic::Variant>>;

// The return's row of `tabla` with the given key columns (read-only snapshot); the caller
// closes it. Values are bound parameters; `tabla` is the dialog's own constant.
std::unique_ptr<jet::Recordset> LeerFila(const QString& tabla, const QString& ruc, const ClaveFila& clave);

// Selects the document type of `codigo` (its numeric value formatted "00") in a list of
// document types. A stored type that the list does not offer is added as an item of its own
// and selected, so that the dialog shows the row as stored instead of another type.
void SeleccionarTipoDoc(ui::ComboBox& combo, const QString& codigo);

// A modify whose row is no longer stored: says so, and leaves the dialog with nothing to edit
// or save, so that it can only be left.
void FilaAusente(const QString& titulo, QWidget& campos, QWidget& grabar);

// Takes the row of `campo` (its label and the field) out of the form layout of `marco` and
// appends it to `destino`; the frame's field keeps its events and column.
void MoverFila(ui::Frame& marco, QWidget* campo, QFormLayout& destino);

// An option group in a frame of its own: one button a caption, placed side by side; the
// buttons are returned in the order of the captions.
std::vector<ui::OptionButton*> GrupoOpciones(
    ui::Frame& marco, const QString& nombre, const QStringList& captions, int primerIndice);

// The index of the chosen button of the group (its Index()), -1 when none is chosen.
int OpcionElegida(const std::vector<ui::OptionButton*>& grupo);
// Leaves the group with no button chosen.
void DesmarcarGrupo(const std::vector<ui::OptionButton*>& grupo);

} // namespace annexes
