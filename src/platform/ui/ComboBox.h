#pragma once

#include "platform/ui/Control.h"

#include <QComboBox>

namespace ui
{

enum ComboStyle { vbComboDropdown = 0, vbComboSimple = 1, vbComboDropdownList = 2 };

// A combo box with an indexed list interface: List(i), ItemData(i), ListIndex (-1 for
// none), ListCount, NewIndex, AddItem/RemoveItem/Clear and Text.
// - Adding items never selects one (Qt would select the first item of an empty list).
// - Click runs on every change of ListIndex, by the user or by code (not by Clear/RemoveItem).
// - Change runs when the user edits the text of an editable (drop-down) combo.
// - Sorted lists keep their items in text order (case-insensitive).
// - DropDownWidth sets the width of the opened list, in pixels; the list is never narrower than
//   the combo nor than its widest shown item (within the screen).
// - ShownLength: items show only their first n characters (0: the whole item), without the
//   blanks that end them, closed and open; List, Text and the selectors read the whole item.
//   Catalogue items carry fields past their description that the user does not see.
class ComboBox : public Control<QComboBox>
{
public:
    explicit ComboBox(QWidget* parent = nullptr, ComboStyle style = vbComboDropdownList);

    std::function<void()> Click;
    std::function<void()> Change;
    std::function<void(int& keyAscii)> KeyPress;

    ComboStyle Style() const { return m_style; }
    void setStyle(ComboStyle s);
    bool Sorted() const { return m_sorted; }
    void setSorted(bool on) { m_sorted = on; }
    bool Locked() const { return m_locked; }
    void setLocked(bool on) { m_locked = on; }

    void AddItem(const QString& text, int index = -1);
    void RemoveItem(int index);
    void Clear();
    int ListCount() const { return count(); }
    int NewIndex() const { return m_newIndex; }
    QString List(int index) const;
    void setList(int index, const QString& text);
    int ItemData(int index) const;
    void setItemData(int index, int value);

    int ListIndex() const { return m_listIndex; }
    void setListIndex(int index);

    // Text: the selected item's text (list style) or the edit text (editable styles).
    // Writing a list-style combo's text selects the item with that text (error 383 when none).
    QString Text() const;
    void setText(const QString& t);

    int DropDownWidth() const { return m_dropDownWidth; }
    void setDropDownWidth(int pixels);

    int ShownLength() const { return m_shownLength; }
    void setShownLength(int characters);
    // What item `index` shows of its text.
    QString ShownText(int index) const;
    QString shownPart(const QString& item) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The width in pixels the closed combo needs to show `text` whole beside its arrow, in
    // its own font and style (a width in twips sized for a smaller font may not).
    int widthToShow(const QString& text) const;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void showPopup() override;
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    QSize hintFor(QSize base) const;
    int widestShown() const;
    void onIndexChanged(int index);
    void setIndexSilently(int index);
    void checkIndex(int index) const;

    ComboStyle m_style;
    bool m_sorted = false;
    bool m_locked = false;
    int m_listIndex = -1;
    int m_newIndex = -1;
    int m_dropDownWidth = 0;
    int m_shownLength = 0;
    mutable int m_widestShown = -1; // pixels; -1 when the items changed since it was measured
    bool m_quiet = false;
};

} // namespace ui
