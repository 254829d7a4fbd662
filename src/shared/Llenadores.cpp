#include "shared/Llenadores.h"

#include "platform/ui/ComboBox.h"
#include "platform/ui/DataControl.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/TextWidth.h"
#include "shared/core/Globals.h"

#include <QApplication>
#include <QFontDatabase>
#include <QSet>
#include <QWidget>
#include <utility>
#include <vector>

namespace shared
{

namespace
{

void agregar(ui::ComboBox& combo, const QStringList& items)
{
    for (const QString& item : items)
        combo.AddItem(item);
}

// What the user sees of a document-type item: its code and name; the length and the two flags
// after them are read back by the dialogs.
constexpr int kVisibleTipoDoc = 67;
// An item with its code last shows its description: the code stands past 170 characters.
constexpr int kVisibleCodigoAlFinal = 170;

// The combo's items become `items`, of which it shows the first `visibles` characters (0: all).
void reemplazar(ui::ComboBox& combo, const QStringList& items, int visibles)
{
    combo.setShownLength(visibles);
    combo.Clear();
    agregar(combo, items);
}

QStringList itemsDe(const ui::ComboBox& combo)
{
    QStringList items;
    for (int i = 0; i < combo.ListCount(); ++i)
        items << combo.List(i);
    return items;
}

// Walks the selection up to `final`, so that each item passed over raises Click.
void recorrerHasta(ui::ComboBox& combo, int final)
{
    for (int i = 0; i <= final; ++i)
        combo.setListIndex(i);
}

} // namespace

void LlenarComboParam(ui::ComboBox& combo, const QString& numero, const QStringList& excluir, int largo,
    int inicio, bool codigoAlFinal, bool primeroEnBlanco, int columnaOrden)
{
    // Items are read before the combo is touched: a failing query leaves it as it was.
    reemplazar(combo,
        ItemsComboParam(numero, excluir, largo, inicio, codigoAlFinal, primeroEnBlanco, columnaOrden),
        codigoAlFinal ? kVisibleCodigoAlFinal : 0);
}

void LlenarComboParamLike(ui::ComboBox& combo, const QString& numero, const QString& patron, int largo,
    int inicio, bool primeroEnBlanco, int columnaOrden)
{
    reemplazar(combo, ItemsComboParamLike(numero, patron, largo, inicio, primeroEnBlanco, columnaOrden), 0);
}

void LlenarComboTipoDoc(ui::ComboBox& combo, int posicionFlag, bool primeroEnBlanco)
{
    reemplazar(
        combo, ItemsComboTipoDoc(posicionFlag, primeroEnBlanco, VarianteTipoDoc::Normal), kVisibleTipoDoc);
}

void LlenarComboTipoDocSin07(ui::ComboBox& combo, int posicionFlag, bool primeroEnBlanco)
{
    reemplazar(
        combo, ItemsComboTipoDoc(posicionFlag, primeroEnBlanco, VarianteTipoDoc::Sin07), kVisibleTipoDoc);
}

void LlenarComboTipoDocAbrev(ui::ComboBox& combo, int posicionFlag, bool primeroEnBlanco)
{
    reemplazar(
        combo, ItemsComboTipoDoc(posicionFlag, primeroEnBlanco, VarianteTipoDoc::Abreviado), kVisibleTipoDoc);
}

void LlenarComboParamOrden(ui::ComboBox& combo, const QString& numero, int largo, int inicio)
{
    agregar(combo, ItemsComboParamOrden(numero, largo, inicio));
}

void LlenarComboFuncion(ui::ComboBox& combo, const QString& numero, const QString& valor, int inicio,
    int largo, int filtroInicio, int filtroLargo, int& columnaOrden)
{
    agregar(combo, ItemsComboFuncion(numero, valor, inicio, largo, filtroInicio, filtroLargo, columnaOrden));
}

void SeleccionarCombo(ui::ComboBox& combo, const QString& valor, int n)
{
    recorrerHasta(combo, IndiceSeleccionarCombo(itemsDe(combo), valor, n));
}

void SeleccionarComboDerecha(ui::ComboBox& combo, const QString& valor, int n)
{
    recorrerHasta(combo, IndiceSeleccionarComboDerecha(itemsDe(combo), valor, n));
}

int AnchoCaracter(const QWidget* form)
{
    (void)form; // the stock variable-pitch font is measured, not the window's own font
    static const QString letras = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return ui::textWidth(QFontDatabase::systemFont(QFontDatabase::GeneralFont), letras) / int(letras.size());
}

void AjustarAnchoCombo(const QWidget* form, ui::ComboBox& combo)
{
    int mayor = 0;
    for (int i = 0; i < combo.ListCount(); ++i)
        mayor = qMax(mayor, int(combo.List(i).size()));
    combo.setDropDownWidth(AnchoDesplegable(AnchoCaracter(form), mayor));
}

void AnchoComboFijo(const QWidget* form, ui::ComboBox& combo, int caracteres)
{
    combo.setDropDownWidth(AnchoDesplegable(AnchoCaracter(form), caracteres));
}

void CargarTipoDocGrid(ui::DataGrid& grid, const QString& columna)
{
    CargarValoresGrid(grid, columna, ValoresTipoDocGrid());
}

void CargarValoresGrid(ui::DataGrid& grid, const QString& columna, const QList<ValorLista>& valores)
{
    ui::GridColumn& col = grid.Columns(columna); // a missing column is error 9 either way
    if (valores.isEmpty())
        return;
    std::vector<std::pair<basic::Variant, QString>> items;
    items.reserve(size_t(valores.size()));
    for (const ValorLista& v : valores)
        items.emplace_back(v.valor, v.texto);
    col.addValueItems(std::move(items));
}

void CargarUbigeoGrid(ui::DataGrid& grid, const QString& columna, const QString& tabla)
{
    QSet<QString> nombrados;
    for (const auto& item : grid.Columns(columna).valueItems())
        nombrados.insert(item.first.text());
    CargarValoresGrid(grid, columna, ValoresUbigeoGrid(tabla, nombrados));
}

void CargarParamGrid(ui::DataGrid& grid, const QString& columna, const QString& numero, int inicio, int largo,
    bool valorNumerico)
{
    CargarValoresGrid(grid, columna, ValoresParamGrid(numero, inicio, largo, valorNumerico));
}

void RefrescarGrid(ui::DataControl& data, const QString& registro, ui::DataGrid& grid)
{
    data.setDatabase(&db());
    data.DatabaseName = gsBaseDatos;
    data.RecordSource = registro;
    // The data control refreshes its bound grids; bind the grid first when it is not yet.
    if (grid.dataSource() != &data)
        grid.setDataSource(&data);
    data.Refresh();
}

} // namespace shared
