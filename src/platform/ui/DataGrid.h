#pragma once

#include "platform/basic/Variant.h"
#include "platform/ui/Control.h"
#include "platform/ui/DataControl.h"
#include "platform/ui/TextWidth.h"

#include <QPointer>
#include <QTableView>
#include <memory>
#include <optional>
#include <vector>

namespace ui
{

class DataGrid;
class GridModel;

// One column of a DataGrid: the field it shows (DataField), its caption (wrapped by words over
// the header's lines; captions padded with blanks break where designed), width in twips (never
// narrower than its caption needs in the grid's font: each word whole, the whole caption on a
// one-line header; nor than the texts of the rows it has shown, nor than its value-list texts),
// visibility, a number format (the runtime's Format patterns; a pattern of "#" only shows zero
// as blank), alignment, a value list that shows a text in place of a stored code, and a footer
// text.
class GridColumn
{
public:
    QString Caption() const { return m_caption; }
    void setCaption(const QString& c);
    QString DataField() const { return m_dataField; }
    void setDataField(const QString& f);
    int Width() const;
    void setWidth(int twips);
    bool Visible() const { return m_visible; }
    void setVisible(bool on);
    QString NumberFormat() const { return m_numberFormat; }
    void setNumberFormat(const QString& f);
    // 0 left, 1 right, 2 centre, 3 general (numbers, and numeric texts under a number format,
    // right; texts and codes shown as value-list texts left).
    int Alignment() const { return m_alignment; }
    void setAlignment(int a);
    QString FooterText() const { return m_footer; }
    void setFooterText(const QString& t);

    // Value list: a stored value shown as a text (when Translate is on, the default).
    // Values compare as texts, or as numbers when both are numeric ("01" matches 1).
    void addValueItem(const basic::Variant& value, const QString& display);
    // Many at once: the grid is redrawn once.
    void addValueItems(std::vector<std::pair<basic::Variant, QString>> items);
    void clearValueItems();
    int valueItemCount() const { return int(m_items.size()); }
    const std::vector<std::pair<basic::Variant, QString>>& valueItems() const { return m_items; }
    bool Translate = true;

    // The shown text and the stored value of the current row (empty without one).
    QString Text() const;
    basic::Variant Value() const;
    // The shown text of a row.
    QString CellText(int row) const;
    int ColIndex() const { return m_index; }

private:
    friend class DataGrid;
    friend class GridModel;
    friend class GridHeader;
    GridColumn(DataGrid* grid, int index)
        : m_grid(grid)
        , m_index(index)
    {
    }
    QString display(const basic::Variant& v) const;
    void valueItemsAdded(size_t first);
    void valueItemsChanged();
    int widestFrom(size_t first) const; // the widest text of the items from `first`, in pixels
    int widestValueText() const; // pixels, in the grid's font; 0 when codes are shown as stored
    bool translated(const basic::Variant& v) const;
    void changed();
    int captionLines(const QFont& font, int width) const; // the header lines its caption takes

    DataGrid* m_grid;
    int m_index;
    QString m_caption;
    QString m_dataField;
    int m_width = -1; // as set, in pixels; -1 while the grid's default applies
    int m_content = 0; // the widest cell text shown so far, in pixels
    mutable int m_listWidth = -1; // the widest value-list text, in pixels; -1 until measured
    // The header lines of the caption as last laid out, with the width (-1: not yet) and font.
    struct CaptionLayout {
        int lines = 1;
        int width = -1;
        QFont font;
    };
    mutable CaptionLayout m_captionLayout;
    bool m_visible = true;
    QString m_numberFormat;
    int m_alignment = 3;
    QString m_footer;
    std::vector<std::pair<basic::Variant, QString>> m_items;
};

// A grid bound to a data control: shows the rows of its record source, fetched a page at a
// time as they scroll (a large set is never read whole into widgets). The current row moves
// the data control's record set to the same row, so Bookmark and the record set's fields
// are those of the selected row.
// Columns are added with addColumn (by field); a grid without columns when it is first
// filled gets one a field, captioned with the field's name. The header has HeadLines lines, or
// as many as the longest caption takes in its column's width, and, with column groups, a line
// above them for the group captions. Columns(i) and Columns(name)
// (by DataField, then by Caption, case-insensitive) give a column; a missing one is error 9.
// Events: RowColChange(lastRow, lastCol) when the current cell changes (by the user or
// by code), DblClick, Click, KeyPress(keyAscii), KeyDown.
class DataGrid : public Control<QTableView>
{
public:
    explicit DataGrid(QWidget* parent = nullptr);
    ~DataGrid() override;

    std::function<void(int lastRow, int lastCol)> RowColChange;
    std::function<void()> Click;
    std::function<void(int& keyAscii)> KeyPress;

    void setDataSource(DataControl* data);
    DataControl* dataSource() const { return m_data; }

    GridColumn& addColumn(const QString& caption, const QString& dataField);
    GridColumn& Columns(int index) const;
    GridColumn& Columns(const QString& name) const;
    int ColumnCount() const { return int(m_columns.size()); }

    // Columns shown away from their place: each (column, position) step moves a column, in
    // order, whenever the grid lays out its columns (when its view is bound, at each ReBind).
    void setColumnMoves(std::vector<std::pair<int, int>> steps);

    // Column groups: a caption over a run of columns (first to last, by index), on its own line
    // above the columns' captions, spanning the run's shown columns.
    struct ColumnGroup {
        QString caption;
        int first;
        int last;
    };
    void setColumnGroups(std::vector<ColumnGroup> groups);
    const std::vector<ColumnGroup>& ColumnGroups() const { return m_groups; }

    bool ColumnFooters() const { return m_footers; }
    void setColumnFooters(bool on);
    int HeadLines() const { return m_headLines; }
    void setHeadLines(int lines);

    // Rows of the record source (as last fetched).
    int RowCount() const;
    int ApproxCount() const { return RowCount(); }
    // The current row (from 0), -1 when there is none; the current column.
    int Row() const;
    void setRow(int row);
    int Col() const;
    void setCol(int col);
    // The record set's bookmark of the current row (error 3021 without one).
    int Bookmark() const;
    void setBookmark(int bookmark);
    // The shown text of the current cell.
    QString Text() const;

    // Reads the record source again (the data control's Refresh does this for its grids).
    // The rows follow the record source as last read: after changes through the record set,
    // refresh the data control so that grid rows and record-set positions stay the same.
    void ReBind();
    // Repaints the grid (the data it shows is read again by ReBind only).
    void Refresh() { viewport()->update(); }

    // Layout helpers for tests: where a column's footer text is drawn, in grid coordinates; where
    // a column's caption and a group's caption are drawn, in header coordinates.
    QRect footerRect(int col) const;
    QRect captionRect(int col) const;
    QRect groupRect(int group) const;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void updateGeometries() override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    friend class GridColumn;
    friend class GridModel;
    friend class GridHeader;
    class Footer;
    void columnChanged(int index);
    bool fitColumn(int index); // true when the column's width changed
    // Measures texts in the cells' and in the header's font.
    const TextWidths& cellWidths() const;
    const TextWidths& headerWidths() const;
    void fitHeader();
    void fitCellsLater();
    void fitCells();
    int groupBand() const;
    void placeFooter();
    void applyColumnLayout();
    void applyColumnMoves();
    void attach();
    void bindHeader();
    void layOutColumns();
    int headerHeight() const;

    QPointer<DataControl> m_data;
    std::unique_ptr<GridModel> m_model;
    std::vector<std::unique_ptr<GridColumn>> m_columns;
    Footer* m_footer = nullptr;
    bool m_footers = false;
    int m_headLines = 1;
    int m_captionLines = 1; // what the longest caption takes
    bool m_cellFitPending = false;
    std::vector<ColumnGroup> m_groups;
    bool m_quietCurrent = false;
    bool m_attached = false;
    bool m_headerBound = false;
    // The current cell while the view is not bound to the model.
    int m_pendingRow = -1;
    int m_pendingCol = -1;
    std::vector<std::pair<int, int>> m_moves;
    mutable std::optional<TextWidths> m_cellWidths;
    mutable std::optional<TextWidths> m_headerWidths;
};

} // namespace ui
