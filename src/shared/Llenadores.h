#pragma once

#include "shared/core/Combos.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace ui
{
class ComboBox;
class DataControl;
class DataGrid;
} // namespace ui

namespace shared
{

// The combo and grid fillers of the windows: they put the item lists of shared/core/Combos.h
// into kit combos and grid value lists. Items carry no item data. A database failure reaches
// the caller; nothing here shows a message. The fillers that empty the combo also set what its
// items show (ui::ComboBox::ShownLength): a document type its code and name, an item with its
// code last its description; the fields after those stay in the item's text for the callers.

// Empty the combo first, then add the items (blank first item when asked). `excluir` lists
// codes left out (what the callers' extra condition did, as bound values).
void LlenarComboParam(ui::ComboBox& combo, const QString& numero, const QStringList& excluir, int largo,
    int inicio, bool codigoAlFinal, bool primeroEnBlanco, int columnaOrden);
void LlenarComboParamLike(ui::ComboBox& combo, const QString& numero, const QString& patron, int largo,
    int inicio, bool primeroEnBlanco, int columnaOrden);
void LlenarComboTipoDoc(ui::ComboBox& combo, int posicionFlag, bool primeroEnBlanco);
void LlenarComboTipoDocSin07(ui::ComboBox& combo, int posicionFlag, bool primeroEnBlanco);
void LlenarComboTipoDocAbrev(ui::ComboBox& combo, int posicionFlag, bool primeroEnBlanco);

// These two append to what the combo holds. LlenarComboFuncion always adds an empty first
// item, and an order column of 0 becomes 2 (written back).
void LlenarComboParamOrden(ui::ComboBox& combo, const QString& numero, int largo, int inicio);
void LlenarComboFuncion(ui::ComboBox& combo, const QString& numero, const QString& valor, int inicio,
    int largo, int filtroInicio, int filtroLargo, int& columnaOrden);

// Select the item of a code: items 0, 1, ... are selected one after another up to the
// match (the last item without one), so the combo's Click runs for each, as the dialogs
// expect. An empty list keeps no selection.
void SeleccionarCombo(ui::ComboBox& combo, const QString& valor, int n);
void SeleccionarComboDerecha(ui::ComboBox& combo, const QString& valor, int n);

// Average character width in pixels of the variable-pitch interface font (52 letters
// measured), as the drop-down widths use it.
int AnchoCaracter(const QWidget* form);
// Drop-down list width: AnchoCaracter x (longest item - 2), or x (caracteres - 2).
void AjustarAnchoCombo(const QWidget* form, ui::ComboBox& combo);
void AnchoComboFijo(const QWidget* form, ui::ComboBox& combo, int caracteres);

// Append value items to the column `columna` (by name) of the grid; earlier items stay.
void CargarTipoDocGrid(ui::DataGrid& grid, const QString& columna);
void CargarValoresGrid(ui::DataGrid& grid, const QString& columna, const QList<ValorLista>& valores);
// The geographic codes of `tabla` the column's list does not name yet, one item a code: loaded
// again after each change of a list, it adds only the codes new to it.
void CargarUbigeoGrid(ui::DataGrid& grid, const QString& columna, const QString& tabla);
void CargarParamGrid(ui::DataGrid& grid, const QString& columna, const QString& numero, int inicio, int largo,
    bool valorNumerico);

// Binds the data control to `registro` (a query over a working table) on the program's
// database and refreshes it and the grid.
void RefrescarGrid(ui::DataControl& data, const QString& registro, ui::DataGrid& grid);

} // namespace shared
