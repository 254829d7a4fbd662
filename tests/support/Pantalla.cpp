/*
 * Checks how a window fits a screen of a given size and which of its texts are drawn cut.
 * FueraDePantalla compares the window frame with the screen and each shown child with its parent's
 * rectangle. TituloCortado measures the bold title plus a fixed allowance for the icon and buttons
 * against the frame width. TextosCortados sends each shown widget, by kind, to a Revision, whose
 * methods measure its text with its font metrics against the room its style gives and add one line
 * per overflow. Widgets reached by scrolling are skipped, except combos and grids.
 */
#include "support/Pantalla.h"

#include "platform/ui/ComboBox.h"
#include "platform/ui/DataGrid.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QTextDocument>

namespace test
{

namespace
{

QString nombre(const QWidget* w)
{
    // Falls back to the class name when the widget has no objectName, so every finding names
    // something.
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

QString titulo(const QWidget& v)
{
    return QStringLiteral("\"%1\" (%2)")
        .arg(v.windowTitle(), QString::fromLatin1(v.metaObject()->className()));
}

// Inside a scrolling view (a grid's cell editor, a scroll area's page): scrolling reaches it.
bool enVistaDesplazable(const QWidget* w, const QWidget& ventana)
{
    // The walk stops below the window; a match needs the widget under the area's viewport, so an
    // area's own scroll bars and frame do not count as scrolled content.
    for (const QWidget* p = w->parentWidget(); p && p != &ventana; p = p->parentWidget())
        if (auto* s = qobject_cast<const QAbstractScrollArea*>(p); s && s->viewport()->isAncestorOf(w))
            return true;
    return false;
}

// Inside the cells of an item view (an editor open on a cell).
bool enCelda(const QWidget* w, const QWidget& ventana)
{
    // The same walk limited to item views, so a grid's cell editor is found while a combo on a
    // plain scroll area's page is not.
    for (const QWidget* p = w->parentWidget(); p && p != &ventana; p = p->parentWidget())
        if (auto* v = qobject_cast<const QAbstractItemView*>(p); v && v->viewport()->isAncestorOf(w))
            return true;
    return false;
}

bool omitido(const QWidget* w, const QWidget& ventana, const std::function<bool(const QWidget*)>& omitir)
{
    if (!omitir)
        return false;
    // Starts at the widget itself, so omitir answering true for it or any ancestor below the
    // window leaves it out.
    for (const QWidget* p = w; p && p != &ventana; p = p->parentWidget())
        if (omitir(p))
            return true;
    return false;
}

// The text as drawn: "&x" shows "x", "&&" shows "&".
QString sinAcceso(QString t)
{
    // Doubled ampersands are parked as \x01 while single mnemonic marks are removed, so "Save &&
    // E&xit" becomes "Save & Exit".
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    t.remove(QLatin1Char('&'));
    t.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return t;
}

QSize tamanoTexto(const QFontMetrics& fm, const QString& t)
{
    // A 100000-pixel square stands for unlimited room, so the size is the text's own, with each
    // line break adding a line.
    return fm.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, t).size();
}

// Holds the window under check and the findings; each method measures one kind of widget and calls
// anotar when its text overflows.
struct Revision {
    const QWidget& ventana;
    QStringList hallazgos;

    void anotar(const QWidget* w, const QString& texto, int necesita, int cabe)
    {
        hallazgos << QStringLiteral("%1: %2 \"%3\" needs %4 px, has %5")
                         .arg(titulo(ventana), nombre(w), texto.simplified())
                         .arg(necesita)
                         .arg(cabe);
    }

    void etiqueta(const QLabel* l)
    {
        // Empty labels, picture labels and rich text are not measured, since their drawn size is
        // not that of the plain text.
        if (l->text().isEmpty() || !l->pixmap().isNull()
            || (l->textFormat() != Qt::PlainText && Qt::mightBeRichText(l->text())))
            return;
        const QString t = l->buddy() ? sinAcceso(l->text()) : l->text();
        // The label's margin is taken from each side of its contents rectangle.
        const QRect sitio = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        // A word-wrapped label breaks its text into lines as wide as its room: a word longer than
        // a line, or more lines than its height holds, are cut.
        const QSize necesita = l->wordWrap() ? l->fontMetrics()
                                                   .boundingRect(QRect(0, 0, sitio.width(), 100000),
                                                       Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, t)
                                                   .size()
                                             : tamanoTexto(l->fontMetrics(), t);
        // One pixel of width and two of height are tolerated; width is checked first, so a label
        // is reported at most once.
        if (necesita.width() > sitio.width() + 1)
            anotar(l, t, necesita.width(), sitio.width());
        else if (necesita.height() > sitio.height() + 2)
            anotar(l, t + QStringLiteral(" (height)"), necesita.height(), sitio.height());
    }

    void boton(const QAbstractButton* b)
    {
        const QString t = sinAcceso(b->text());
        if (t.isEmpty())
            return;
        // The option is filled as for drawing the button, so the style returns the contents
        // rectangle it really uses.
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        QStyle::SubElement sub = QStyle::SE_PushButtonContents;
        // Only push buttons, check boxes and radio buttons are measured; any other button kind
        // returns here.
        if (qobject_cast<const QCheckBox*>(b))
            sub = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<const QRadioButton*>(b))
            sub = QStyle::SE_RadioButtonContents;
        else if (!qobject_cast<const QPushButton*>(b))
            return;
        const int sitio = b->style()->subElementRect(sub, &opt, b).width();
        // A button's icon sits beside its text, so the icon's width adds to what the text needs.
        const int necesita
            = tamanoTexto(b->fontMetrics(), t).width() + (b->icon().isNull() ? 0 : b->iconSize().width());
        if (necesita > sitio + 1)
            anotar(b, t, necesita, sitio);
    }

    void caja(const QLineEdit* e)
    {
        // An enabled editable box can be scrolled by typing, and a non-normal echo mode does not
        // show the text itself, so neither is measured.
        if ((!e->isReadOnly() && e->isEnabled()) || e->text().isEmpty() || e->echoMode() != QLineEdit::Normal)
            return;
        const QMargins m = e->textMargins();
        const int sitio = e->contentsRect().width() - m.left() - m.right() - 4; // the box's own inner margins
        const int necesita = e->fontMetrics().horizontalAdvance(e->text());
        if (necesita > sitio)
            anotar(e, e->text(), necesita, sitio);
    }

    void grilla(const QTableView* g)
    {
        const QAbstractItemModel* m = g->model();
        if (!m)
            return;
        // The grids' headers wrap their captions by words inside a 3-pixel margin.
        const QHeaderView* h = g->horizontalHeader();
        // Six pixels are the 3-pixel margin taken from each side: a 100-pixel section in a
        // 30-pixel header leaves 94 by 24 for the caption.
        constexpr int margen = 6;
        for (int c = 0; c < m->columnCount(); ++c) {
            // Hidden and zero-width columns show nothing to measure.
            if (g->isColumnHidden(c) || g->columnWidth(c) <= 0)
                continue;
            if (h->isVisible()) {
                const QString t = m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
                const QRect sitio(0, 0, h->sectionSize(c) - margen, h->height() - margen);
                const QSize necesita = h->fontMetrics()
                                           .boundingRect(QRect(0, 0, sitio.width(), 100000),
                                               Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, t)
                                           .size();
                if (necesita.width() > sitio.width() + 1)
                    anotar(h, t, necesita.width(), sitio.width());
                else if (necesita.height() > sitio.height() + 1)
                    anotar(h, t + QStringLiteral(" (height)"), necesita.height(), sitio.height());
            }
            // Each side of a cell loses the focus-frame margin plus one pixel: a margin of 2 takes
            // 6 pixels from the column width.
            const int celdaMargen
                = 2 * (g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1);
            // Value-list texts are checked for each shown column, even when no row shows them yet.
            listaDeValores(g, c, celdaMargen);
            for (int r = 0; r < m->rowCount(); ++r) {
                if (g->isRowHidden(r))
                    continue;
                const QRect celda = g->visualRect(m->index(r, c));
                // Stops at the first row whose cell begins below the viewport, so only rows on
                // screen are measured.
                if (celda.top() > g->viewport()->height())
                    break;
                const QString t = m->index(r, c).data(Qt::DisplayRole).toString();
                const int necesita = g->fontMetrics().horizontalAdvance(t) + celdaMargen;
                // Blank cells are skipped, and one pixel over the column width is tolerated.
                if (!t.trimmed().isEmpty() && necesita > g->columnWidth(c) + 1)
                    anotar(g, QStringLiteral("%1 [row %2, column %3]").arg(t).arg(r).arg(c), necesita,
                        g->columnWidth(c));
            }
        }
    }

    // Every text of a column's value list: a row with that code shows it in the column.
    void listaDeValores(const QTableView* g, int c, int celdaMargen)
    {
        // Only a ui::DataGrid has value lists; a plain table view, a column past its ColumnCount,
        // or a column without Translate returns here.
        const auto* d = dynamic_cast<const ui::DataGrid*>(g);
        if (!d || c >= d->ColumnCount() || !d->Columns(c).Translate)
            return;
        for (const auto& [valor, texto] : d->Columns(c).valueItems()) {
            const QString t = texto.trimmed();
            const int necesita = g->fontMetrics().horizontalAdvance(t) + celdaMargen;
            if (!t.isEmpty() && necesita > g->columnWidth(c) + 1)
                anotar(g,
                    QStringLiteral("%1 [value list of column %2 \"%3\"]")
                        .arg(t)
                        .arg(c)
                        .arg(d->Columns(c).DataField()),
                    necesita, g->columnWidth(c));
        }
    }

    // The chosen item as the closed combo shows it, in the combo's text area.
    void combo(const QComboBox* c)
    {
        // Index -1 means no chosen item, so the closed combo shows nothing to measure.
        const int i = c->currentIndex();
        if (i < 0)
            return;
        QStyleOptionComboBox opt;
        opt.initFrom(c);
        opt.editable = c->isEditable();
        opt.frame = c->hasFrame();
        // The label is drawn a pixel in from each side of the field; a line edit keeps its margins.
        const int sitio
            = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c).width()
            - (c->isEditable() ? 4 : 2);
        // A ui::ComboBox is measured by its ShownText, which may differ from the item's text.
        const auto* k = dynamic_cast<const ui::ComboBox*>(c);
        const QString t = k ? k->ShownText(i) : c->itemText(i);
        const int necesita = c->fontMetrics().horizontalAdvance(t);
        if (necesita > sitio)
            anotar(c, QStringLiteral("%1 [chosen item]").arg(t), necesita, sitio);
    }
};

// A sheet larger than its container, moved inside it by scroll bars of the window (outside the
// scrolling views): the window shows an enabled bar for each direction in which the sheet is
// larger.
bool LlevadaPorBarras(const QWidget& ventana, const QWidget* hoja)
{
    const QWidget* padre = hoja->parentWidget();
    // A bar counts only when shown, enabled and with a range to move, and not inside a scrolling
    // view, where it would move that view's contents rather than the sheet.
    const auto barra = [&](Qt::Orientation o) {
        for (const QScrollBar* b : ventana.findChildren<QScrollBar*>())
            if (b->orientation() == o && b->isVisibleTo(&ventana) && b->isEnabled()
                && b->maximum() > b->minimum() && !enVistaDesplazable(b, ventana))
                return true;
        return false;
    };
    // Each direction passes when the sheet fits in it or the window has a bar for it: a sheet 900
    // pixels wide in a 700-pixel parent needs a horizontal bar.
    return (hoja->width() <= padre->width() || barra(Qt::Horizontal))
        && (hoja->height() <= padre->height() || barra(Qt::Vertical));
}

} // namespace

QStringList FueraDePantalla(const QWidget& ventana, QSize pantalla)
{
    QStringList hallazgos;
    // The frame includes the title bar and borders, and the screen is taken with its top-left
    // corner at 0,0.
    const QRect marco = ventana.frameGeometry();
    if (!QRect(QPoint(0, 0), pantalla).contains(marco))
        hallazgos << QStringLiteral("%1: frame at %2,%3 %4x%5 is not inside the %6x%7 screen")
                         .arg(titulo(ventana))
                         .arg(marco.x())
                         .arg(marco.y())
                         .arg(marco.width())
                         .arg(marco.height())
                         .arg(pantalla.width())
                         .arg(pantalla.height());
    for (const QWidget* w : ventana.findChildren<QWidget*>()) {
        // Separate windows, hidden widgets and widgets reached by scrolling are not checked
        // against their parents.
        if (w->isWindow() || !w->isVisibleTo(&ventana) || enVistaDesplazable(w, ventana))
            continue;
        const QWidget* padre = w->parentWidget();
        const QRect r(w->mapTo(padre, QPoint(0, 0)), w->size());
        // A widget larger than its parent in either direction is a sheet, which passes when the
        // window's scroll bars carry it.
        const bool hoja = r.width() > padre->width() || r.height() > padre->height();
        if (!padre->rect().contains(r) && !(hoja && LlevadaPorBarras(ventana, w)))
            hallazgos << QStringLiteral("%1: %2 at %3,%4 %5x%6 outside %7 (%8x%9)")
                             .arg(titulo(ventana), nombre(w))
                             .arg(r.x())
                             .arg(r.y())
                             .arg(r.width())
                             .arg(r.height())
                             .arg(nombre(padre))
                             .arg(padre->width())
                             .arg(padre->height());
    }
    return hallazgos;
}

QStringList TituloCortado(const QWidget& ventana)
{
    constexpr int kBotones = 150; // the window's icon and its title-bar buttons
    // The title is measured in bold, as the header says title bars commonly draw it.
    QFont negrita = ventana.font();
    negrita.setBold(true);
    const int necesita = QFontMetrics(negrita).horizontalAdvance(ventana.windowTitle()) + kBotones;
    const int tiene = ventana.frameGeometry().width();
    // No finding for an empty title, a title that fits, or a window already as wide as the screen:
    // a 300-pixel title needs 450 pixels, so a 400-pixel frame is reported.
    if (ventana.windowTitle().isEmpty() || necesita <= tiene || tiene >= kPantalla.width())
        return {};
    return { QStringLiteral("%1: the title needs %2 px, the window is %3 px wide")
                 .arg(titulo(ventana))
                 .arg(necesita)
                 .arg(tiene) };
}

QStringList TextosCortados(const QWidget& ventana, std::function<bool(const QWidget*)> omitir)
{
    Revision r { ventana, {} };
    for (const QWidget* w : ventana.findChildren<QWidget*>()) {
        // Separate windows, hidden or zero-width widgets and anything omitir covers are never
        // measured.
        if (w->isWindow() || !w->isVisibleTo(&ventana) || w->width() <= 0 || omitido(w, ventana, omitir))
            continue;
        // A page that scrolls still shows its combos' and grids' texts in their own widths; a
        // grid's cell editor is judged with the grid.
        const auto* combo = qobject_cast<const QComboBox*>(w);
        const auto* grilla = qobject_cast<const QTableView*>(w);
        if (enVistaDesplazable(w, ventana) && (!(combo || grilla) || enCelda(w, ventana)))
            continue;
        // Each widget gets at most one check; a line edit inside a combo is left to the combo's
        // check of its chosen item.
        if (combo)
            r.combo(combo);
        else if (auto* l = qobject_cast<const QLabel*>(w))
            r.etiqueta(l);
        else if (auto* b = qobject_cast<const QAbstractButton*>(w))
            r.boton(b);
        else if (auto* e = qobject_cast<const QLineEdit*>(w);
                 e && !qobject_cast<const QComboBox*>(e->parentWidget()))
            r.caja(e);
        else if (grilla)
            r.grilla(grilla);
    }
    return r.hallazgos;
}

} // namespace test
