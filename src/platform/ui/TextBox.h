#pragma once

#include "platform/ui/Control.h"

#include <QLineEdit>

namespace ui
{

// A one-line text box with these event rules:
// - Change runs whenever the text changes, by typing or by code, and never when code writes
//   the text the box already holds.
// - MaxLength limits typing only; a text written by code is kept whole.
// - Locked boxes still take the focus and raise their key events; they refuse edits.
// - KeyDown(keyCode, shift) runs first; KeyPress(keyAscii) then runs for each character key
//   (Backspace 8, Enter 13, Escape 27, Ctrl+letter 1 to 26) before the key is applied: 0
//   drops it (so a filter that refuses 22 also refuses Ctrl+V), another code is applied in
//   its place.
// - Enter raises no key events when the window has a default button (the button takes it).
// - Entered by the keyboard (Tab, Shift+Tab, Enter's move), the box selects its whole text
//   after GotFocus, so typing replaces the value; a click places the caret; focus given by
//   code selects nothing. A click into a right-aligned (amount) box whose whole text is a zero
//   ("0", "0.00") selects the zero instead, so typing replaces it. LostFocus also runs on a box disabled
//   while it held the focus.
// - Ctrl+A selects the whole text; it is not a character for KeyPress.
// - PasteGuard blocks every paste route into the box (Shift+Insert, Ctrl+V, the context menu,
//   the middle button, dropping) without touching the user's clipboard. To stop a paste,
//   set PasteGuard; never empty the clipboard.
class TextBox : public Control<QLineEdit>
{
public:
    explicit TextBox(QWidget* parent = nullptr);

    std::function<void()> Change;
    std::function<void(int& keyAscii)> KeyPress;
    std::function<void()> Click;

    QString Text() const { return text(); }
    void setText(const QString& t);

    int MaxLength() const { return m_maxLength; }
    void setMaxLength(int n) { m_maxLength = n < 0 ? 0 : n; }

    bool Locked() const { return isReadOnly(); }
    void setLocked(bool on) { setReadOnly(on); }

    // The width in pixels the box needs to show `text` whole inside its frame and margins, in
    // its own font and style (a width in twips sized for a smaller font may not).
    int widthToShow(const QString& text) const;

    bool PasteGuard() const { return m_pasteGuard; }
    void setPasteGuard(bool on);

    int SelStart() const;
    void setSelStart(int pos);
    int SelLength() const;
    void setSelLength(int len);
    QString SelText() const { return selectedText(); }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    void onTextChanged(const QString& t);
    bool isPasteKey(const QKeyEvent* e) const;
    void typeChar(QChar c);

    QString m_last;
    int m_maxLength = 0;
    bool m_pasteGuard = false;
};

} // namespace ui
