/*
 * Builds the indexed combo on QComboBox. It keeps its own selected index, m_listIndex, apart from
 * Qt's current index, so that Click runs only when the choice really changes. List edits set
 * m_quiet around their Qt calls so currentIndexChanged is ignored, then put Qt's index back from
 * m_listIndex. shownPart cuts each item to ShownLength for the open list's delegate, the painting
 * and the size hints. The widest shown width is cached in m_widestShown and reset by any model,
 * font or style change.
 */
#include "platform/ui/ComboBox.h"

#include "platform/basic/RuntimeError.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QScreen>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QWheelEvent>

namespace ui
{

namespace
{

// The open list shows what the closed combo shows of each item.
class ShownDelegate : public QStyledItemDelegate
{
public:
    // The combo is the delegate's parent, so it owns the delegate and deletes it.
    explicit ShownDelegate(const ComboBox* combo)
        : QStyledItemDelegate(const_cast<ComboBox*>(combo))
        , m_combo(combo)
    {
    }
    QString displayText(const QVariant& value, const QLocale&) const override
    {
        return m_combo->shownPart(value.toString());
    }

private:
    const ComboBox* m_combo;
};

} // namespace

ComboBox::ComboBox(QWidget* parent, ComboStyle style)
    : Control<QComboBox>(parent)
    , m_style(style)
{
    setStyle(style);
    // With NoInsert, text typed into an editable combo is never added as an item.
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(8);
    setItemDelegate(new ShownDelegate(this));
    const auto cambio = [this] { m_widestShown = -1; };
    connect(model(), &QAbstractItemModel::rowsInserted, this, cambio);
    connect(model(), &QAbstractItemModel::rowsRemoved, this, cambio);
    connect(model(), &QAbstractItemModel::dataChanged, this, cambio);
    connect(model(), &QAbstractItemModel::modelReset, this, cambio);
    // Every Qt index change passes through onIndexChanged, which drops quiet changes and repeats.
    connect(this, &QComboBox::currentIndexChanged, this, [this](int i) { onIndexChanged(i); });
}

void ComboBox::setStyle(ComboStyle s)
{
    m_style = s;
    const bool editable = s != vbComboDropdownList;
    // The textEdited connection is made each time the combo becomes editable, to the line edit it
    // has then.
    if (editable == isEditable())
        return;
    setEditable(editable);
    if (editable)
        connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString&) {
            if (Change)
                Change();
        });
}

void ComboBox::checkIndex(int index) const
{
    if (index < 0 || index >= count())
        throw basic::RuntimeError(381, QStringLiteral("Invalid property array index"));
}

void ComboBox::setIndexSilently(int index)
{
    m_quiet = true;
    setCurrentIndex(index);
    m_quiet = false;
}

void ComboBox::onIndexChanged(int index)
{
    // A change to the index already held is ignored, so Click runs once per real change.
    if (m_quiet || index == m_listIndex)
        return;
    m_listIndex = index;
    if (Click)
        Click();
}

void ComboBox::AddItem(const QString& text, int index)
{
    if (index < -1 || index > count())
        throw basic::RuntimeError(5, QStringLiteral("Invalid procedure call or argument"));
    // In a sorted list the given index is ignored. The item goes after every item that compares
    // case-insensitively less or equal, so equal texts keep their order: adding "b" to "a","C"
    // lands at 1.
    if (m_sorted) {
        index = 0;
        while (index < count() && QString::compare(itemText(index), text, Qt::CaseInsensitive) <= 0)
            ++index;
    } else if (index == -1) {
        index = count();
    }
    // The edit text is kept here because inserting and resetting the index can replace it.
    const QString editText = isEditable() ? currentText() : QString();
    m_quiet = true;
    insertItem(index, text, 0);
    // The selection follows its item: selected 2 with an insert at 1 becomes 3. Setting Qt's index
    // back undoes Qt's selecting item 0 of a list that was empty.
    if (m_listIndex >= index)
        ++m_listIndex;
    setCurrentIndex(m_listIndex);
    if (isEditable() && m_listIndex < 0)
        setEditText(editText);
    m_quiet = false;
    m_newIndex = index;
}

void ComboBox::RemoveItem(int index)
{
    checkIndex(index);
    m_quiet = true;
    removeItem(index);
    // Removing the selected item leaves nothing selected, with no Click because m_quiet is set.
    if (m_listIndex == index)
        m_listIndex = -1;
    else if (m_listIndex > index)
        --m_listIndex;
    setCurrentIndex(m_listIndex);
    m_quiet = false;
}

void ComboBox::Clear()
{
    m_quiet = true;
    clear();
    m_quiet = false;
    m_listIndex = -1;
    m_newIndex = -1;
}

QString ComboBox::List(int index) const
{
    // Out-of-range indexes read as an empty string, not an error.
    if (index < 0 || index >= count())
        return QString();
    return itemText(index);
}

void ComboBox::setList(int index, const QString& text)
{
    checkIndex(index);
    setItemText(index, text);
}

int ComboBox::ItemData(int index) const
{
    checkIndex(index);
    // Each item gets data 0 when AddItem inserts it, so an item never set reads 0.
    return itemData(index).toInt();
}

void ComboBox::setItemData(int index, int value)
{
    checkIndex(index);
    QComboBox::setItemData(index, value);
}

void ComboBox::setListIndex(int index)
{
    if (index < -1 || index >= count())
        throw basic::RuntimeError(380, QStringLiteral("Invalid property value"));
    // Setting the current index again is a no-op and raises no Click.
    if (index == m_listIndex)
        return;
    setCurrentIndex(index);
    // This runs only when setCurrentIndex(-1) gave no change signal, with Qt's index already -1.
    // The combo's own index is cleared and Click is raised here.
    if (index == -1 && m_listIndex != -1) {
        m_listIndex = -1;
        if (isEditable())
            setEditText(QString());
        if (Click)
            Click();
    }
}

QString ComboBox::Text() const
{
    if (isEditable())
        return currentText();
    // A list-style combo reads its text from m_listIndex, not from Qt's current text.
    return m_listIndex >= 0 ? itemText(m_listIndex) : QString();
}

void ComboBox::setText(const QString& t)
{
    if (isEditable()) {
        const int i = findText(t, Qt::MatchFixedString);
        // MatchFixedString ignores case, so an exact recheck follows. With item "Caja", writing
        // "caja" leaves no selection and puts "caja" in the edit text.
        if (i >= 0 && itemText(i) == t) {
            setListIndex(i);
        } else {
            setCurrentIndex(-1);
            setEditText(t);
        }
        return;
    }
    // A list-style combo selects case-insensitively: "CAJA" selects "Caja".
    const int i = findText(t, Qt::MatchFixedString);
    if (i < 0)
        throw basic::RuntimeError(383, QStringLiteral("'Text' property is read-only"));
    setListIndex(i);
}

void ComboBox::setDropDownWidth(int pixels)
{
    m_dropDownWidth = pixels;
}

void ComboBox::setShownLength(int characters)
{
    if (characters == m_shownLength)
        return;
    // A negative length counts as 0, which shows the whole item.
    m_shownLength = qMax(0, characters);
    m_widestShown = -1;
    // The size hints depend on the shown width, so layouts are asked to measure again.
    updateGeometry();
    update();
}

QString ComboBox::shownPart(const QString& item) const
{
    // Trailing blanks go even with ShownLength 0. With length 5, "Pan   x" gives "Pan  ", then
    // "Pan".
    QString s = m_shownLength > 0 ? item.left(m_shownLength) : item;
    int n = int(s.size());
    while (n > 0 && s.at(n - 1) == u' ')
        --n;
    s.truncate(n);
    return s;
}

QString ComboBox::ShownText(int index) const
{
    return index < 0 || index >= count() ? QString() : shownPart(itemText(index));
}

int ComboBox::widestShown() const
{
    // The width is measured lazily from const size hints, which is why the field is mutable.
    if (m_widestShown < 0) {
        const QFontMetrics fm = fontMetrics();
        m_widestShown = 0;
        for (int i = 0; i < count(); ++i)
            m_widestShown = qMax(m_widestShown, fm.horizontalAdvance(ShownText(i)));
    }
    return m_widestShown;
}

void ComboBox::changeEvent(QEvent* e)
{
    // A font or style change changes pixel widths, so the cache is dropped.
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange)
        m_widestShown = -1;
    QComboBox::changeEvent(e);
}

// Qt sizes a combo by its whole items; a combo whose items end in hidden fields or long runs
// of blanks is sized by what it shows.
QSize ComboBox::hintFor(QSize base) const
{
    // Editable combos, and combos sized by minimum contents length, keep Qt's hint. Elsewhere only
    // the width is replaced.
    if (isEditable() || sizeAdjustPolicy() == QComboBox::AdjustToMinimumContentsLengthWithIcon)
        return base;
    const QFontMetrics fm = fontMetrics();
    const int widest = widestShown();
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    // As Qt does, an empty combo keeps room for a few characters.
    const int minimo = qMax(minimumContentsLength() * fm.horizontalAdvance(QLatin1Char('X')),
        widest == 0 ? 7 * fm.horizontalAdvance(QLatin1Char('x')) : 0);
    const QSize contenido(qMax(widest, minimo), fm.height());
    // sizeFromContents adds the style's frame and arrow to the text width.
    base.setWidth(style()->sizeFromContents(QStyle::CT_ComboBox, &opt, contenido, this).width());
    return base;
}

QSize ComboBox::sizeHint() const
{
    return hintFor(QComboBox::sizeHint());
}

QSize ComboBox::minimumSizeHint() const
{
    return hintFor(QComboBox::minimumSizeHint());
}

void ComboBox::paintEvent(QPaintEvent* e)
{
    if (isEditable()) {
        QComboBox::paintEvent(e);
        return;
    }
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    // A list-style combo is painted by hand so its closed label shows only the shown part.
    opt.currentText = shownPart(opt.currentText);
    painter.drawComplexControl(QStyle::CC_ComboBox, opt);
    painter.drawControl(QStyle::CE_ComboBoxLabel, opt);
}

int ComboBox::widthToShow(const QString& text) const
{
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    const QSize contenido(fontMetrics().horizontalAdvance(text), fontMetrics().height());
    return style()->sizeFromContents(QStyle::CT_ComboBox, &opt, contenido, this).width();
}

void ComboBox::showPopup()
{
    if (m_locked)
        return;
    const QFontMetrics fm = fontMetrics();
    int widest = widestShown();
    // Room for the item's margins and the list's scroll bar.
    widest += 4 * fm.averageCharWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    if (const QScreen* s = screen())
        widest = qMin(widest, s->availableGeometry().width() - 8); // the list's own frame
    // The list is never narrower than DropDownWidth, the combo, or its widest shown item.
    view()->setMinimumWidth(qMax(qMax(m_dropDownWidth, width()), widest));
    QComboBox::showPopup();
    // A list wider than the room right of the combo opens leftwards, inside the screen.
    if (const QScreen* s = screen()) {
        QWidget* lista = view()->window();
        const QRect area = s->availableGeometry();
        QRect g = lista->frameGeometry();
        // The list moves left to bring its right edge onto the screen. The left check comes last,
        // so a list wider than the screen keeps its left edge on it.
        if (g.right() > area.right())
            g.moveRight(area.right());
        if (g.left() < area.left())
            g.moveLeft(area.left());
        if (g.topLeft() != lista->frameGeometry().topLeft())
            lista->move(g.topLeft());
    }
}

void ComboBox::keyPressEvent(QKeyEvent* e)
{
    // When raiseKeyDown answers false, the key goes no further.
    if (!raiseKeyDown(e))
        return;
    int key = KeyAscii(e);
    if (key != 0 && KeyPress) {
        KeyPress(key);
        // KeyPress can cancel a character by setting it to 0.
        if (key == 0)
            return;
    }
    // A locked combo still raises its key events but never changes its choice.
    if (m_locked)
        return;
    QComboBox::keyPressEvent(e);
}

void ComboBox::wheelEvent(QWheelEvent* e)
{
    // A closed list does not change its choice under the wheel: scrolling the window must not change data.
    e->ignore();
}

} // namespace ui
