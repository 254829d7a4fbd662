#include "platform/ui/ComboBox.h"

#include "platform/basic/RuntimeError.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QStyleOptionComboBox>
#include <QWheelEvent>

namespace ui
{

ComboBox::ComboBox(QWidget* parent, ComboStyle style)
    : Control<QComboBox>(parent)
    , m_style(style)
{
    setStyle(style);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(8);
    connect(this, &QComboBox::currentIndexChanged, this, [this](int i) { onIndexChanged(i); });
}

void ComboBox::setStyle(ComboStyle s)
{
    m_style = s;
    const bool editable = s != vbComboDropdownList;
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
    if (m_sorted) {
        index = 0;
        while (index < count() && QString::compare(itemText(index), text, Qt::CaseInsensitive) <= 0)
            ++index;
    } else if (index == -1) {
        index = count();
    }
    const QString editText = isEditable() ? currentText() : QString();
    m_quiet = true;
    insertItem(index, text, 0);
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
    if (index == m_listIndex)
        return;
    setCurrentIndex(index);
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
    return m_listIndex >= 0 ? itemText(m_listIndex) : QString();
}

void ComboBox::setText(const QString& t)
{
    if (isEditable()) {
        const int i = findText(t, Qt::MatchFixedString);
        if (i >= 0 && itemText(i) == t) {
            setListIndex(i);
        } else {
            setCurrentIndex(-1);
            setEditText(t);
        }
        return;
    }
    const int i = findText(t, Qt::MatchFixedString);
    if (i < 0)
        throw basic::RuntimeError(383, QStringLiteral("'Text' property is read-only"));
    setListIndex(i);
}

void ComboBox::setDropDownWidth(int pixels)
{
    m_dropDownWidth = pixels;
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
    view()->setMinimumWidth(qMax(m_dropDownWidth, width()));
    QComboBox::showPopup();
}

void ComboBox::keyPressEvent(QKeyEvent* e)
{
    if (!raiseKeyDown(e))
        return;
    int key = KeyAscii(e);
    if (key != 0 && KeyPress) {
        KeyPress(key);
        if (key == 0)
            return;
    }
    if (m_locked)
        return;
    QComboBox::keyPressEvent(e);
}

void ComboBox::wheelEvent(QWheelEvent* e)
{
    // The original's lists did not change their choice under the wheel while closed.
    e->ignore();
}

} // namespace ui
