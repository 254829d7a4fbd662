/*
 * Holds the steps that the stored-returns and sent-returns lists share: building and running the
 * parameterised list query, keeping the grid on a saved row, widening the columns to their cells,
 * and reading a trimmed cell of the current row. The helpers act only on the data control and grid
 * they are given, apart from the global query text and the user filter.
 */
#include "shell/ListaDeclaraciones.h"

#include "platform/basic/Strings.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/DataControl.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Twips.h"
#include "shared/core/BaseDatos.h"
#include "shared/core/Globals.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QScreen>
#include <QStyle>
#include <algorithm>

namespace shell
{

bool LlenarListaDeclaraciones(ui::DataControl& datos, ui::DataGrid& grid, QString consulta,
    QList<basic::Variant> valores, const QString& orden, long posicion)
{
    // The extra marker is added to valores at the same position as in the query. The user filter
    // goes before the ordering, since ORDER BY must end the statement.
    if (shared::TipoUsuario() != QLatin1String("0")) {
        consulta += QStringLiteral(" AND B.USUARIO=?");
        valores << basic::Variant(shared::gsUsuario);
    }
    consulta += orden;
    shared::gsSql = consulta;
    datos.setDatabase(&shared::db());
    datos.DatabaseName = shared::gsBaseDatos;
    datos.RecordSource = consulta;
    datos.Parameters = valores;
    datos.Refresh();
    if (!ListaConFilas(datos))
        return false;
    const int filas = datos.Recordset().RecordCount();
    // The early return guarantees at least one row, so the range is valid. A saved 10 with 6 rows
    // gives row 5, and a negative value gives 0.
    const int fila = std::clamp(int(posicion), 0, filas - 1);
    grid.setRow(fila);
    // The grid row and the record set position are both moved, so the data control's current
    // record matches the row shown.
    datos.Recordset().setAbsolutePosition(fila);
    return true;
}

void AjustarColumnasAlContenido(ui::DataGrid& grid, const QList<int>& columnas)
{
    constexpr int kMargen = 10; // the cell's own margins and its grid line
    const QFontMetrics fm = grid.fontMetrics();
    for (int c : columnas) {
        int ancho = 0;
        // Every row is measured, and a column is only ever widened. The new pixel width goes back
        // in twips because setWidth takes twips.
        for (int r = 0; r < grid.RowCount(); ++r)
            ancho = std::max(ancho, fm.horizontalAdvance(grid.Columns(c).CellText(r)) + kMargen);
        if (ancho > grid.columnWidth(c))
            grid.Columns(c).setWidth(ui::twips(ancho));
    }
    // The total room is the row header, one vertical scroll bar, both frame edges and 2 pixels,
    // plus each visible column; hidden columns such as the correlative add nothing.
    int total = grid.verticalHeader()->sizeHint().width()
        + grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * grid.frameWidth() + 2;
    for (int c = 0; c < grid.ColumnCount(); ++c)
        if (grid.Columns(c).Visible())
            total += grid.columnWidth(c);
    if (const QScreen* pantalla = grid.screen())
        total = std::min(total, pantalla->availableGeometry().width() - 80);
    grid.setMinimumWidth(std::max(grid.minimumWidth(), total));
}

bool ListaConFilas(const ui::DataControl& datos)
{
    return datos.hasRecordset() && datos.Recordset().RecordCount() > 0;
}

QString ColumnaActual(const ui::DataGrid& grid, int indice)
{
    const basic::Variant v = grid.Columns(indice).Value();
    return v.isNull() ? QString() : basic::Trim(v.text());
}

RelojArena::RelojArena()
{
    ui::setMousePointer(ui::vbHourglass);
}

RelojArena::~RelojArena()
{
    ui::setMousePointer(ui::vbDefault);
}

} // namespace shell
