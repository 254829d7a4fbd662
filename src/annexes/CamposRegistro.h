#pragma once

#include "platform/basic/Variant.h"

#include <QList>
#include <QString>
#include <utility>

class QWidget;

namespace ui
{
class ComboBox;
}

namespace annexes
{

// Small pieces shared by the annex record dialogs that load their stored row themselves.

// How a combo's item carries its code.
enum class LecturaCodigo {
    Inicio, // the first n characters of the item, trimmed
    Final, // the first n characters of the item's last ten, trimmed
};

// Selects the item of `codigo` as the catalogue selectors do (items passed over one after
// another, so the combo's Click runs for each). A stored code that the list does not offer is
// never taken for another item's: an item naming that code as not valid is added and
// selected, and CodigoNoOfrecido() then reports it until another item is chosen. An empty
// code leaves no item chosen.
void ElegirCodigo(ui::ComboBox& combo, const QString& codigo, int n, LecturaCodigo lectura);

// The stored code shown by ElegirCodigo as not offered, when that item is the chosen one;
// empty otherwise.
QString CodigoNoOfrecido(const ui::ComboBox& combo);

// The message of a refused save over a code the list does not offer.
QString MensajeCodigoNoOfrecido(const QString& codigo);

// A row of `tabla` exists for the open return (TIP_DOC_D 6, the RUC, gsPeriodo, gsFormulario)
// and the given column values. Values are bound; the table name is the caller's constant.
bool ExisteFila(const QString& tabla, const QString& ruc, const QList<std::pair<QString, basic::Variant>>& clave);

// The message when the row chosen for a change is no longer in the working table.
QString MensajeFilaInexistente();

// White when the user may edit the field, the button-face colour otherwise.
void Fondo(QWidget& w, bool blanco);

} // namespace annexes
