#include "platform/ui/DataGrid.h"

#include "platform/basic/Format.h"
#include "platform/basic/RuntimeError.h"
#include "platform/jet/Database.h"
#include "platform/jet/QueryPager.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/DataControl.h"
#include "platform/ui/TextWidth.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QMetaObject>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <climits>
#include <map>
#include <utility>

namespace ui
{

namespace
{

constexpr int kPageRows = 100;
constexpr size_t kCachedPages = 40;

bool numericText(const QString& t, double& out)
{
    bool ok = false;
    out = t.trimmed().toDouble(&ok);
    return ok && !t.trimmed().isEmpty();
}

bool sameValue(const basic::Variant& a, const basic::Variant& b)
{
    const QString ta = a.text();
    const QString tb = b.text();
    if (ta == tb)
        return true;
    double da = 0, db = 0;
    return numericText(ta, da) && numericText(tb, db) && da == db;
}

} // namespace

// Captions wrap by words (captions padded with blanks break as designed), centred under the
// line of the column groups.
class GridHeader : public QHeaderView
{
public:
    GridHeader(DataGrid* grid)
        : QHeaderView(Qt::Horizontal, grid)
        , m_grid(grid)
    {
        setSectionsClickable(false);
    }
    int lines = 1;
    static constexpr int kCaptionFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;

protected:
    // Column widths are the grid's own (never sized to their captions) and the height is set by
    // the number of caption lines, so the size needs no text layout: laying out every caption
    // each time a column is added made building a window's grids quadratic in their columns.
    QSize sectionSizeFromContents(int logicalIndex) const override
    {
        return QSize(
            sectionSize(logicalIndex), fontMetrics().lineSpacing() * lines + 8 + m_grid->groupBand());
    }
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override
    {
        if (!rect.isValid())
            return;
        const QRect section = rect.adjusted(0, m_grid->groupBand(), 0, 0);
        QStyleOptionHeader opt;
        initStyleOption(&opt);
        opt.rect = section;
        opt.section = logicalIndex;
        opt.text.clear();
        style()->drawControl(QStyle::CE_Header, &opt, painter, this);
        const QString text = model()->headerData(logicalIndex, Qt::Horizontal).toString();
        painter->save();
        painter->setClipRect(section.adjusted(2, 2, -2, -2));
        painter->drawText(section.adjusted(3, 3, -3, -3), kCaptionFlags, text);
        painter->restore();
    }
    // The group captions, each over the run of its shown columns.
    void paintEvent(QPaintEvent* e) override
    {
        QHeaderView::paintEvent(e);
        const auto& groups = m_grid->ColumnGroups();
        if (groups.empty())
            return;
        QPainter p(viewport());
        for (int g = 0; g < int(groups.size()); ++g) {
            const QRect r = m_grid->groupRect(g);
            if (!r.isValid())
                continue;
            QStyleOptionHeader opt;
            initStyleOption(&opt);
            opt.rect = r;
            opt.text.clear();
            p.save(); // the style leaves an empty clip region behind
            style()->drawControl(QStyle::CE_Header, &opt, &p, this);
            p.restore();
            p.setPen(palette().color(QPalette::ButtonText));
            // Centred on the part of the run in view, so that a wide group shows its caption.
            const QRect visible = r.intersected(viewport()->rect());
            p.drawText(
                visible.adjusted(3, 0, -3, 0), Qt::AlignCenter | Qt::TextSingleLine, groups[g].caption);
        }
    }

private:
    DataGrid* m_grid;
};

// The rows of the record source, read through a pager a page at a time and kept in a small
// cache, so that scrolling a large set reads only what is shown.
class GridModel : public QAbstractTableModel
{
public:
    explicit GridModel(DataGrid* grid)
        : m_grid(grid)
    {
    }

    void reload(jet::Database* db, const QString& sql, const QList<basic::Variant>& params = {})
    {
        beginResetModel();
        m_pages.clear();
        m_fieldIndex.clear();
        m_pager.reset();
        m_fields.clear();
        m_fieldsRead = false;
        m_unfitted.clear();
        m_rows = 0;
        if (db && !sql.isEmpty()) {
            m_pager = std::make_unique<jet::QueryPager>(*db, sql, params);
            m_rows = m_pager->count();
        }
        endResetModel();
    }
    void columnsChanged()
    {
        beginResetModel();
        m_fieldIndex.clear();
        endResetModel();
    }
    // A column added at the end (`add` puts it in the grid): the view inserts one section and
    // keeps the others, their widths and the current cell.
    template <typename Add>
    void columnAdded(Add add)
    {
        const int at = columnCount();
        beginInsertColumns(QModelIndex(), at, at);
        add();
        m_fieldIndex.clear();
        endInsertColumns();
    }

    // The source's columns, learnt when first needed: a grid without rows never asks.
    const QList<jet::FieldDef>& fields() const
    {
        if (!m_fieldsRead && m_pager) {
            m_fields = m_pager->fields();
            m_fieldsRead = true;
        }
        return m_fields;
    }

    basic::Variant value(int row, const GridColumn& col) const
    {
        if (row < 0 || row >= m_rows)
            return basic::Variant();
        const int f = fieldIndex(col);
        if (f < 0)
            return basic::Variant();
        const auto& page = fetchPage(row / kPageRows);
        const int r = row % kPageRows;
        if (r >= page.size() || f >= page[r].size())
            return basic::Variant();
        return page[r][f];
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_rows; }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : m_grid->ColumnCount();
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid())
            return {};
        const GridColumn& col = m_grid->Columns(index.column());
        if (role == Qt::DisplayRole)
            return col.display(value(index.row(), col));
        if (role == Qt::TextAlignmentRole) {
            int a = col.Alignment();
            if (a == 3) {
                // A number, or a numeric text shown through a number format, goes right; a code
                // shown as its value list's text is a text.
                const basic::Variant v = value(index.row(), col);
                double d = 0;
                a = !col.translated(v)
                        && (v.isNumeric() || (!col.NumberFormat().isEmpty() && numericText(v.text(), d)))
                    ? 1
                    : 0;
            }
            return int((a == 1          ? Qt::AlignRight
                               : a == 2 ? Qt::AlignHCenter
                                        : Qt::AlignLeft)
                | Qt::AlignVCenter);
        }
        return {};
    }

    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (o == Qt::Horizontal && role == Qt::DisplayRole && section < m_grid->ColumnCount())
            return m_grid->Columns(section).Caption();
        return {};
    }

private:
    int fieldIndex(const GridColumn& col) const
    {
        auto it = m_fieldIndex.find(col.ColIndex());
        if (it != m_fieldIndex.end())
            return it->second;
        int found = -1;
        const QList<jet::FieldDef>& campos = fields();
        for (int i = 0; i < campos.size(); ++i)
            if (jet::sameFieldName(campos[i].name, col.DataField()))
                found = i;
        m_fieldIndex[col.ColIndex()] = found;
        return found;
    }

    const QList<QList<basic::Variant>>& fetchPage(int page) const
    {
        auto it = m_pages.find(page);
        if (it != m_pages.end())
            return it->second;
        if (m_pages.size() >= kCachedPages)
            m_pages.clear();
        m_unfitted.push_back(page);
        m_grid->fitCellsLater();
        return m_pages[page] = m_pager->fetch(page * kPageRows, kPageRows);
    }

public:
    // The rows of the pages read since the last call that are still kept: (first row, count).
    std::vector<std::pair<int, int>> takeNewPages()
    {
        std::vector<std::pair<int, int>> out;
        for (int page : m_unfitted) {
            auto it = m_pages.find(page);
            if (it != m_pages.end())
                out.emplace_back(page * kPageRows, int(it->second.size()));
        }
        m_unfitted.clear();
        return out;
    }

private:
    DataGrid* m_grid;
    std::unique_ptr<jet::QueryPager> m_pager;
    mutable QList<jet::FieldDef> m_fields;
    mutable bool m_fieldsRead = false;
    int m_rows = 0;
    mutable std::map<int, QList<QList<basic::Variant>>> m_pages;
    mutable std::map<int, int> m_fieldIndex;
    mutable std::vector<int> m_unfitted;
};

// The footer row under the cells, aligned with the columns.
class DataGrid::Footer : public QWidget
{
public:
    explicit Footer(DataGrid* grid)
        : QWidget(grid)
        , m_grid(grid)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().button());
        p.setPen(palette().color(QPalette::Mid));
        p.drawLine(0, 0, width(), 0);
        p.setPen(palette().color(QPalette::ButtonText));
        for (int c = 0; c < m_grid->ColumnCount(); ++c) {
            const QRect r = m_grid->footerRect(c).translated(-pos());
            if (r.width() <= 0)
                continue;
            p.drawText(
                r.adjusted(3, 0, -3, 0), Qt::AlignRight | Qt::AlignVCenter, m_grid->Columns(c).FooterText());
            p.setPen(palette().color(QPalette::Mid));
            p.drawLine(r.right(), 0, r.right(), height());
            p.setPen(palette().color(QPalette::ButtonText));
        }
    }

private:
    DataGrid* m_grid;
};

// ---- GridColumn

void GridColumn::changed()
{
    m_grid->columnChanged(m_index);
}

void GridColumn::setCaption(const QString& c)
{
    m_caption = c;
    m_captionLayout.width = -1;
    m_grid->fitColumn(m_index); // the caption, the width and the rows shown decide the column's width
    m_grid->fitHeader();
    changed();
}

void GridColumn::setDataField(const QString& f)
{
    m_dataField = f;
    m_grid->m_model->columnsChanged();
    m_grid->applyColumnLayout();
}

int GridColumn::Width() const
{
    m_grid->attach();
    return twips(m_grid->columnWidth(m_index));
}

void GridColumn::setWidth(int tw)
{
    m_width = px(tw);
    m_grid->fitColumn(m_index);
    m_grid->fitHeader();
}

void GridColumn::setVisible(bool on)
{
    m_visible = on;
    if (m_grid->m_headerBound)
        m_grid->setColumnHidden(m_index, !on);
    m_grid->fitHeader();
    m_grid->m_footer->update();
}

void GridColumn::setNumberFormat(const QString& f)
{
    m_numberFormat = f;
    changed();
}

void GridColumn::setAlignment(int a)
{
    m_alignment = a;
    changed();
}

void GridColumn::setFooterText(const QString& t)
{
    m_footer = t;
    // The footer shows its whole text, as the cells do.
    const int width = m_grid->fontMetrics().horizontalAdvance(t);
    if (width > m_content) {
        m_content = width;
        m_grid->fitColumn(m_index);
    }
    m_grid->m_footer->update();
}

void GridColumn::addValueItem(const basic::Variant& value, const QString& display)
{
    m_items.emplace_back(value, display);
    valueItemsAdded(m_items.size() - 1);
}

void GridColumn::addValueItems(std::vector<std::pair<basic::Variant, QString>> items)
{
    const size_t first = m_items.size();
    m_items.insert(m_items.end(), std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
    valueItemsAdded(first);
}

void GridColumn::clearValueItems()
{
    m_items.clear();
    m_listWidth = 0;
    valueItemsChanged();
}

// A value-list text shows in any row whose code it names: the column is never narrower than
// the widest of them, measured in the grid's font (a width in twips sized for a smaller font
// may cut them). Items added to a list already measured are measured alone, against the widest
// so far; a list not yet measured is measured whole when the column is first laid out.
void GridColumn::valueItemsAdded(size_t first)
{
    if (m_listWidth >= 0)
        m_listWidth = std::max(m_listWidth, widestFrom(first));
    valueItemsChanged();
}

void GridColumn::valueItemsChanged()
{
    // The header's lines depend on the columns' widths only.
    if (m_grid->fitColumn(m_index))
        m_grid->fitHeader();
    changed();
}

int GridColumn::widestFrom(size_t first) const
{
    const TextWidths& width = m_grid->cellWidths();
    int widest = 0;
    for (size_t i = first; i < m_items.size(); ++i) {
        QString text = m_items[i].second;
        while (text.endsWith(QLatin1Char(' ')))
            text.chop(1);
        widest = std::max(widest, width(text));
    }
    return widest;
}

int GridColumn::widestValueText() const
{
    if (!Translate)
        return 0;
    if (m_listWidth < 0)
        m_listWidth = widestFrom(0);
    return m_listWidth;
}

// Laying out a caption costs more than the rest of fitting the header: a column lays out its
// caption again only when its width, its caption or the header's font has changed.
int GridColumn::captionLines(const QFont& font, int width) const
{
    CaptionLayout& laid = m_captionLayout;
    if (width != laid.width || font != laid.font) {
        const QFontMetrics fm(font);
        const QRect r
            = fm.boundingRect(QRect(0, 0, qMax(1, width - 6), 100000), GridHeader::kCaptionFlags, m_caption);
        laid = { (r.height() + fm.lineSpacing() - 1) / fm.lineSpacing(), width, font };
    }
    return laid.lines;
}

bool GridColumn::translated(const basic::Variant& v) const
{
    if (!Translate || v.isNull() || v.isEmpty())
        return false;
    for (const auto& item : m_items)
        if (sameValue(item.first, v))
            return true;
    return false;
}

QString GridColumn::display(const basic::Variant& v) const
{
    if (v.isNull() || v.isEmpty())
        return QString();
    if (Translate)
        for (const auto& [value, text] : m_items)
            if (sameValue(value, v))
                return text;
    if (!m_numberFormat.isEmpty())
        return basic::Format(v, m_numberFormat);
    return v.text();
}

QString GridColumn::CellText(int row) const
{
    return display(m_grid->m_model->value(row, *this));
}

QString GridColumn::Text() const
{
    const int row = m_grid->Row();
    return row < 0 ? QString() : CellText(row);
}

basic::Variant GridColumn::Value() const
{
    const int row = m_grid->Row();
    return row < 0 ? basic::Variant() : m_grid->m_model->value(row, *this);
}

// ---- DataGrid

DataGrid::DataGrid(QWidget* parent)
    : Control<QTableView>(parent)
    , m_model(std::make_unique<GridModel>(this))
{
    setHorizontalHeader(new GridHeader(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    verticalHeader()->setFixedWidth(14);
    horizontalHeader()->setHighlightSections(false);
    m_footer = new Footer(this);
    m_footer->hide();
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] { m_footer->update(); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        m_footer->update();
        if (!m_groups.empty()) // the group captions follow the part of their run in view
            horizontalHeader()->viewport()->update();
    });
}

DataGrid::~DataGrid()
{
    if (m_attached)
        setModel(nullptr);
    else if (m_headerBound)
        horizontalHeader()->setModel(nullptr);
}

// The view takes its model when it is first shown or when code moves its current cell: binding
// a view to a model costs more than all the rest of a grid, and most of a window's grids stay
// hidden. Until then a grid with rows binds only its header (its columns' widths, order and
// hidden ones are there at once) and keeps its current cell itself.
void DataGrid::attach()
{
    if (m_attached)
        return;
    m_attached = true;
    setModel(m_model.get()); // binds the header too
    m_headerBound = true;
    layOutColumns();
    if (m_pendingRow >= 0) {
        // The current cell it already had: no change for the record set or RowColChange.
        const bool quiet = std::exchange(m_quietCurrent, true);
        setCurrentIndex(m_model->index(m_pendingRow, m_pendingCol));
        m_quietCurrent = quiet;
    }
    m_pendingRow = m_pendingCol = -1;
}

void DataGrid::bindHeader()
{
    if (m_headerBound)
        return;
    horizontalHeader()->setModel(m_model.get());
    m_headerBound = true;
    layOutColumns();
}

// The header has (new) sections: the columns' hidden ones, widths and order go to them.
void DataGrid::layOutColumns()
{
    applyColumnLayout();
    for (const auto& col : m_columns)
        fitColumn(col->m_index);
    fitHeader();
    applyColumnMoves();
}

void DataGrid::showEvent(QShowEvent* e)
{
    attach();
    Control<QTableView>::showEvent(e);
}

void DataGrid::setDataSource(DataControl* data)
{
    m_data = data;
    if (data)
        data->addRefreshListener(this, [this] { ReBind(); });
}

GridColumn& DataGrid::addColumn(const QString& caption, const QString& dataField)
{
    auto col = std::unique_ptr<GridColumn>(new GridColumn(this, ColumnCount()));
    col->m_caption = caption;
    col->m_dataField = dataField;
    m_model->columnAdded([&] { m_columns.push_back(std::move(col)); });
    applyColumnLayout();
    return *m_columns.back();
}

GridColumn& DataGrid::Columns(int index) const
{
    if (index < 0 || index >= ColumnCount())
        throw basic::RuntimeError(9, QStringLiteral("Subscript out of range"));
    return *m_columns[index];
}

GridColumn& DataGrid::Columns(const QString& name) const
{
    for (const auto& c : m_columns)
        if (c->DataField().compare(name, Qt::CaseInsensitive) == 0)
            return *c;
    for (const auto& c : m_columns)
        if (c->Caption().compare(name, Qt::CaseInsensitive) == 0)
            return *c;
    throw basic::RuntimeError(9, QStringLiteral("Subscript out of range"));
}

void DataGrid::ReBind()
{
    const int lastRow = Row();
    const int lastCol = Col();
    m_quietCurrent = true;
    m_pendingRow = m_pendingCol = -1;
    m_model->reload(m_data ? m_data->database() : nullptr, m_data ? m_data->RecordSource : QString(),
        m_data ? m_data->Parameters : QList<basic::Variant>());
    if (m_columns.empty()) {
        for (const jet::FieldDef& f : m_model->fields()) {
            auto col = std::unique_ptr<GridColumn>(new GridColumn(this, ColumnCount()));
            col->m_caption = f.name;
            col->m_dataField = f.name;
            m_columns.push_back(std::move(col));
        }
        m_model->columnsChanged();
    }
    if (m_model->rowCount() > 0 && !m_headerBound) {
        bindHeader(); // lays the columns out
    } else {
        applyColumnLayout();
        // Reading the source again resets the header's order.
        applyColumnMoves();
    }
    if (m_model->rowCount() > 0) {
        const QModelIndex first = m_model->index(0, qMax(0, lastCol));
        if (m_attached) {
            setCurrentIndex(first);
        } else if (first.isValid()) {
            m_pendingRow = 0;
            m_pendingCol = first.column();
        }
    }
    m_quietCurrent = false;
    if (Row() != lastRow || Col() != lastCol) {
        if (Row() >= 0 && m_data)
            m_data->followRow(Row());
        if (RowColChange)
            RowColChange(lastRow, lastCol);
    }
    m_footer->update();
}

void DataGrid::applyColumnLayout()
{
    if (m_headerBound)
        for (const auto& c : m_columns)
            setColumnHidden(c->m_index, !c->m_visible);
    static_cast<GridHeader*>(horizontalHeader())->lines = qMax(m_headLines, m_captionLines);
    horizontalHeader()->setFixedHeight(headerHeight());
}

void DataGrid::setColumnMoves(std::vector<std::pair<int, int>> steps)
{
    m_moves = std::move(steps);
    applyColumnMoves();
}

// Each step leaves its column where it goes for good, so running them again changes nothing.
void DataGrid::applyColumnMoves()
{
    if (!m_headerBound)
        return;
    QHeaderView* h = horizontalHeader();
    for (const auto& [col, pos] : m_moves)
        h->moveSection(h->visualIndex(col), pos);
}

int DataGrid::groupBand() const
{
    return m_groups.empty() ? 0 : fontMetrics().lineSpacing() + 6;
}

int DataGrid::headerHeight() const
{
    return fontMetrics().lineSpacing() * qMax(m_headLines, m_captionLines) + 8 + groupBand();
}

bool DataGrid::fitColumn(int index)
{
    const GridColumn& c = *m_columns[index];
    if (!m_headerBound)
        return false;
    // Captions sized in twips for a smaller font can be cut in ours: widen to show them.
    const TextWidths& measure = headerWidths();
    int caption = 0;
    if (m_headLines == 1)
        caption = measure(c.m_caption.trimmed());
    else {
        // Blanks before the first word do not wrap: they stay on its line.
        QStringList words = c.m_caption.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (!words.isEmpty())
            words.first() = c.m_caption.left(c.m_caption.indexOf(words.first())) + words.first();
        for (const QString& word : std::as_const(words))
            caption = qMax(caption, measure(word));
    }
    const int base = c.m_width >= 0 ? c.m_width : horizontalHeader()->defaultSectionSize();
    const int lista = c.widestValueText();
    const int width = std::max({ base, caption > 0 ? caption + 10 : 0, c.m_content > 0 ? c.m_content + 10 : 0,
        lista > 0 ? lista + 10 : 0 });
    if (columnWidth(index) == width)
        return false;
    setColumnWidth(index, width);
    return true;
}

const TextWidths& DataGrid::cellWidths() const
{
    if (!m_cellWidths || m_cellWidths->font() != font())
        m_cellWidths.emplace(font());
    return *m_cellWidths;
}

const TextWidths& DataGrid::headerWidths() const
{
    const QFont header = horizontalHeader()->font();
    if (!m_headerWidths || m_headerWidths->font() != header)
        m_headerWidths.emplace(header);
    return *m_headerWidths;
}

// The header takes as many lines as the longest caption needs in its column's width.
void DataGrid::fitHeader()
{
    if (!m_headerBound)
        return;
    const QFont font = horizontalHeader()->font();
    int lines = 1;
    for (const auto& c : m_columns) {
        if (!c->m_visible || c->m_caption.trimmed().isEmpty())
            continue;
        lines = qMax(lines, c->captionLines(font, columnWidth(c->m_index)));
    }
    if (lines != m_captionLines) {
        m_captionLines = lines;
        applyColumnLayout();
    }
}

void DataGrid::fitCellsLater()
{
    if (m_cellFitPending)
        return;
    m_cellFitPending = true;
    QMetaObject::invokeMethod(
        this, [this] { fitCells(); }, Qt::QueuedConnection);
}

// Columns widen to the texts of the rows read since the last fit (they never narrow), so that
// a cell shows its whole text; only the rows read for showing are measured.
void DataGrid::fitCells()
{
    m_cellFitPending = false;
    const QFontMetrics fm(font());
    bool wider = false;
    for (const auto& [first, count] : m_model->takeNewPages()) {
        for (const auto& c : m_columns) {
            if (!c->m_visible)
                continue;
            int widest = c->m_content;
            for (int row = first; row < first + count; ++row) {
                QString text = c->display(m_model->value(row, *c));
                while (text.endsWith(QLatin1Char(' ')))
                    text.chop(1);
                if (!text.isEmpty())
                    widest = qMax(widest, fm.horizontalAdvance(text));
            }
            if (widest > c->m_content) {
                c->m_content = widest;
                fitColumn(c->m_index);
                wider = true;
            }
        }
    }
    if (wider)
        fitHeader();
}

void DataGrid::columnChanged(int index)
{
    if (index < m_model->columnCount()) {
        emit m_model->dataChanged(
            m_model->index(0, index), m_model->index(qMax(0, m_model->rowCount() - 1), index));
        emit m_model->headerDataChanged(Qt::Horizontal, index, index);
    }
    viewport()->update();
    horizontalHeader()->viewport()->update();
}

void DataGrid::setColumnFooters(bool on)
{
    m_footers = on;
    placeFooter();
}

void DataGrid::setHeadLines(int lines)
{
    m_headLines = qMax(1, lines);
    applyColumnLayout();
    for (const auto& col : m_columns)
        fitColumn(col->m_index);
    fitHeader();
}

void DataGrid::setColumnGroups(std::vector<ColumnGroup> groups)
{
    m_groups = std::move(groups);
    applyColumnLayout();
    horizontalHeader()->viewport()->update();
}

int DataGrid::RowCount() const
{
    return m_model->rowCount();
}

int DataGrid::Row() const
{
    if (!m_attached)
        return m_pendingRow;
    return currentIndex().isValid() ? currentIndex().row() : -1;
}

void DataGrid::setRow(int row)
{
    if (row < 0 || row >= RowCount())
        throw basic::RuntimeError(6148, QStringLiteral("Invalid row number"));
    attach();
    setCurrentIndex(m_model->index(row, qMax(0, Col())));
}

int DataGrid::Col() const
{
    if (!m_attached)
        return m_pendingCol;
    return currentIndex().isValid() ? currentIndex().column() : -1;
}

void DataGrid::setCol(int col)
{
    if (col < 0 || col >= ColumnCount())
        throw basic::RuntimeError(9, QStringLiteral("Subscript out of range"));
    if (RowCount() > 0) {
        attach();
        setCurrentIndex(m_model->index(qMax(0, Row()), col));
    }
}

int DataGrid::Bookmark() const
{
    if (!m_data || !m_data->hasRecordset() || Row() < 0)
        throw basic::RuntimeError(3021, QStringLiteral("No current record."));
    jet::Recordset& rs = m_data->Recordset();
    if (rs.AbsolutePosition() != Row())
        rs.setAbsolutePosition(Row());
    return rs.bookmark();
}

void DataGrid::setBookmark(int bookmark)
{
    if (!m_data)
        throw basic::RuntimeError(3021, QStringLiteral("No current record."));
    jet::Recordset& rs = m_data->Recordset();
    rs.setBookmark(bookmark);
    setRow(rs.AbsolutePosition());
}

QString DataGrid::Text() const
{
    return Col() < 0 ? QString() : Columns(Col()).Text();
}

QRect DataGrid::footerRect(int col) const
{
    if (!m_footers || col < 0 || col >= ColumnCount() || isColumnHidden(col))
        return {};
    const int x = viewport()->x() + horizontalHeader()->sectionViewportPosition(col);
    return QRect(x, m_footer->y(), horizontalHeader()->sectionSize(col), m_footer->height());
}

QRect DataGrid::captionRect(int col) const
{
    if (col < 0 || col >= ColumnCount() || isColumnHidden(col))
        return {};
    const QHeaderView* h = horizontalHeader();
    return QRect(h->sectionViewportPosition(col), groupBand(), h->sectionSize(col), h->height() - groupBand())
        .adjusted(3, 3, -3, -3);
}

// The run of a group's shown columns, in display order.
QRect DataGrid::groupRect(int group) const
{
    if (group < 0 || group >= int(m_groups.size()) || !m_headerBound)
        return {};
    const QHeaderView* h = horizontalHeader();
    int left = INT_MAX, right = INT_MIN;
    for (int c = qMax(0, m_groups[group].first); c <= m_groups[group].last && c < ColumnCount(); ++c) {
        if (isColumnHidden(c))
            continue;
        left = qMin(left, h->sectionViewportPosition(c));
        right = qMax(right, h->sectionViewportPosition(c) + h->sectionSize(c));
    }
    return left < right ? QRect(left, 0, right - left, groupBand()) : QRect();
}

void DataGrid::updateGeometries()
{
    // The view sets the header margins; the footer takes its strip under the cells.
    QTableView::updateGeometries();
    if (m_footer)
        placeFooter();
}

void DataGrid::placeFooter()
{
    const int h = m_footers ? fontMetrics().height() + 6 : 0;
    QMargins margins = viewportMargins();
    if (margins.bottom() != h) {
        margins.setBottom(h);
        setViewportMargins(margins);
    }
    m_footer->setVisible(m_footers);
    if (m_footers) {
        const QRect vp = viewport()->geometry();
        m_footer->setGeometry(0, vp.bottom() + 1,
            width() - (verticalScrollBar()->isVisible() ? verticalScrollBar()->width() : 0), h);
        m_footer->raise();
    }
}

void DataGrid::resizeEvent(QResizeEvent* e)
{
    QTableView::resizeEvent(e);
    placeFooter();
}

void DataGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    if (m_quietCurrent)
        return;
    if (current.isValid() && m_data)
        m_data->followRow(current.row());
    if (RowColChange && (current.row() != previous.row() || current.column() != previous.column()))
        RowColChange(previous.isValid() ? previous.row() : -1, previous.isValid() ? previous.column() : -1);
}

void DataGrid::keyPressEvent(QKeyEvent* e)
{
    if (!raiseKeyDown(e))
        return;
    int key = KeyAscii(e);
    if (key != 0 && KeyPress) {
        KeyPress(key);
        if (key == 0)
            return;
    }
    QTableView::keyPressEvent(e);
}

void DataGrid::mouseReleaseEvent(QMouseEvent* e)
{
    Control<QTableView>::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && Click)
        Click();
}

} // namespace ui
