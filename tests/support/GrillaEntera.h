#pragma once

#include "platform/ui/DataGrid.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <gtest/gtest.h>
#include <string>

namespace support
{

// Every shown caption of a grid fits the room its column gives it (wrapped by words), and so do
// the texts of its rows, its footers and its group captions. The rows are read first, as a
// painting reads them, and the grid is left to widen its columns to them.
inline void ExpectGridShowsWholeTexts(ui::DataGrid& g, const std::string& nombre)
{
    for (int c = 0; c < g.ColumnCount(); ++c)
        for (int r = 0; r < g.RowCount(); ++r)
            (void)g.Columns(c).CellText(r);
    QCoreApplication::processEvents();

    const QFontMetrics titulos(g.horizontalHeader()->font());
    const QFontMetrics celdas(g.font());
    for (int c = 0; c < g.ColumnCount(); ++c) {
        if (g.isColumnHidden(c))
            continue;
        const ui::GridColumn& col = g.Columns(c);
        const std::string donde = nombre + " " + col.Caption().toStdString();
        const QRect sitio = g.captionRect(c);
        const QRect texto
            = titulos.boundingRect(sitio, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, col.Caption());
        EXPECT_TRUE(sitio.contains(texto)) << donde;
        for (int r = 0; r < g.RowCount(); ++r)
            EXPECT_LE(celdas.horizontalAdvance(col.CellText(r).trimmed()) + 6, g.columnWidth(c))
                << donde << " row " << r;
        if (g.ColumnFooters())
            EXPECT_LE(celdas.horizontalAdvance(col.FooterText()) + 6, g.footerRect(c).width()) << donde;
    }
    for (int i = 0; i < int(g.ColumnGroups().size()); ++i)
        EXPECT_LE(titulos.horizontalAdvance(g.ColumnGroups()[i].caption) + 6, g.groupRect(i).width())
            << nombre;
}

} // namespace support
