#pragma once

#include "platform/basic/Variant.h"

#include <QList>
#include <QString>

namespace ui
{
class DataControl;
class DataGrid;
} // namespace ui

namespace shell
{

// The fill cycle that the stored and the sent return lists share. `consulta` selects the
// returns of the period and form with `valores` bound to its markers; unless the user is of
// type "0" it is narrowed to the taxpayers registered under the user (B.USUARIO), then
// `orden` is appended. The query goes to shared::gsSql and to the data control, which is
// refreshed; when there are rows the grid goes to `posicion` (the last row when the list has
// become shorter). Returns whether the list has rows. A failure is thrown to the caller.
bool LlenarListaDeclaraciones(ui::DataControl& datos, ui::DataGrid& grid, QString consulta,
    QList<basic::Variant> valores, const QString& orden, long posicion);

// Widens the grid's columns `columnas` to their widest shown cell (never narrows one): their
// widths in twips fitted a smaller font, and a RUC or an order number must be read
// whole. The grid then asks for the room of all its shown columns (within the screen), so its
// window grows as much.
void AjustarColumnasAlContenido(ui::DataGrid& grid, const QList<int>& columnas);

// Whether the data control holds a record set with rows.
bool ListaConFilas(const ui::DataControl& datos);

// Column `indice` of the grid's current row, trimmed; Null reads as empty.
QString ColumnaActual(const ui::DataGrid& grid, int indice);

// The hourglass for the length of a list command, the default pointer after it, also when
// the command fails.
struct RelojArena {
    RelojArena();
    ~RelojArena();
    RelojArena(const RelojArena&) = delete;
    RelojArena& operator=(const RelojArena&) = delete;
};

} // namespace shell
