#include "platform/ui/TextBox.h"
#include "platform/ui/CommandButton.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMimeData>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionFrame>

namespace ui
{

namespace
{

// The text of an amount box that shows a zero: "0", or a zero as a format shows it ("0.00").
bool EsCero(const QString& texto)
{
    static const QRegularExpression cero(QStringLiteral("^0+([.,]0+)?$"));
    return cero.match(texto.trimmed()).hasMatch();
}

} // namespace

TextBox::TextBox(QWidget* parent)
    : Control<QLineEdit>(parent)
{
    // Qt's own limit stays at its default, 32767 characters; MaxLength is kept apart.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& t) { onTextChanged(t); });
}

void TextBox::setText(const QString& t)
{
    // Qt's own maxLength would cut a code write; the box keeps its limit for typing only.
    if (t.size() > QLineEdit::maxLength())
        QLineEdit::setMaxLength(int(t.size()));
    QLineEdit::setText(t);
}

void TextBox::onTextChanged(const QString& t)
{
    if (t == m_last)
        return;
    m_last = t;
    if (Change)
        Change();
}

void TextBox::setPasteGuard(bool on)
{
    m_pasteGuard = on;
    setAcceptDrops(!on);
}

int TextBox::SelStart() const
{
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

void TextBox::setSelStart(int pos)
{
    setCursorPosition(qBound(0, pos, int(text().size())));
}

int TextBox::SelLength() const
{
    return hasSelectedText() ? int(selectedText().size()) : 0;
}

void TextBox::setSelLength(int len)
{
    const int start = SelStart();
    len = qBound(0, len, int(text().size()) - start);
    if (len == 0)
        setCursorPosition(start);
    else
        setSelection(start, len);
}

bool TextBox::isPasteKey(const QKeyEvent* e) const
{
    if (e->matches(QKeySequence::Paste))
        return true;
    return (e->key() == Qt::Key_Insert && (e->modifiers() & Qt::ShiftModifier))
        || (e->key() == Qt::Key_V && (e->modifiers() & Qt::ControlModifier));
}

void TextBox::typeChar(QChar c)
{
    if (isReadOnly())
        return;
    if (m_maxLength > 0 && text().size() - selectedText().size() >= m_maxLength)
        return;
    insert(QString(c));
}

void TextBox::keyPressEvent(QKeyEvent* e)
{
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    const bool escape = e->key() == Qt::Key_Escape;
    if ((enter && FindDefaultButton(window())) || (escape && FindCancelButton(window()))) {
        e->ignore();
        return;
    }
    if (!raiseKeyDown(e)) {
        e->accept();
        return;
    }
    if (m_pasteGuard && isPasteKey(e)) {
        e->accept();
        return;
    }
    const int original = KeyAscii(e);
    if (original == 0) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    int key = original;
    if (KeyPress)
        KeyPress(key);
    e->accept();
    if (original < 32 && original != 8 && original != 13 && original != 27) {
        // A control character (Ctrl+C, Ctrl+V ...): refused by the handler, or done by the box.
        if (key != 0)
            QLineEdit::keyPressEvent(e);
        return;
    }
    if (key == 0 || enter || key == 13 || key == 27)
        return;
    if (key == 8) {
        if (!isReadOnly())
            backspace();
        return;
    }
    if (key == original && original >= 32) {
        // Let the box apply the typed key itself when it is unchanged, honouring MaxLength.
        if (isReadOnly())
            return;
        if (m_maxLength > 0 && text().size() - selectedText().size() >= m_maxLength)
            return;
        QLineEdit::keyPressEvent(e);
        return;
    }
    if (key >= 32)
        typeChar(CharFromAnsi(key));
}

void TextBox::focusInEvent(QFocusEvent* e)
{
    // A click places the caret where it lands. Entered by the keyboard (Tab, Shift+Tab, Enter's
    // move) the box selects its whole text once GotFocus has written it in its editing form, so
    // typing replaces the value. Focus given by code or by returning to the window selects
    // nothing.
    QLineEdit::focusInEvent(e);
    if (e->reason() != Qt::MouseFocusReason) {
        deselect();
        setCursorPosition(0);
    }
    const QString antes = text();
    if (GotFocus)
        GotFocus();
    if (EntradaPorTeclado(e->reason()) && hasFocus())
        selectAll();
    // The click that gave the focus is applied next, to the text GotFocus wrote: laid out now,
    // that text (shifted by the alignment) takes the caret where the user clicked.
    if (e->reason() == Qt::MouseFocusReason && text() != antes && isVisible())
        repaint();
}

void TextBox::mousePressEvent(QMouseEvent* e)
{
    raiseMouse(MouseDown, e, e->button());
    if (m_pasteGuard && e->button() == Qt::MiddleButton)
        return; // the X11 selection paste
    QLineEdit::mousePressEvent(e);
    // An amount box (the program right-aligns its amounts) that shows only a zero: the click
    // selects the zero, so what is typed replaces it instead of joining it.
    if (e->button() == Qt::LeftButton && e->modifiers() == Qt::NoModifier && (alignment() & Qt::AlignRight)
        && EsCero(text()))
        selectAll();
}

void TextBox::mouseReleaseEvent(QMouseEvent* e)
{
    raiseMouse(MouseUp, e, e->button());
    if (m_pasteGuard && e->button() == Qt::MiddleButton)
        return;
    QLineEdit::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && Click)
        Click();
}

void TextBox::contextMenuEvent(QContextMenuEvent* e)
{
    if (m_pasteGuard) {
        e->accept();
        return;
    }
    QLineEdit::contextMenuEvent(e);
}

int TextBox::widthToShow(const QString& text) const
{
    // As QLineEdit sizes itself: the text, the box's inner margins (2 px a side) and its text
    // margins, then the style's frame.
    constexpr int kMargenInterior = 2;
    const QMargins m = textMargins() + contentsMargins();
    const QFontMetrics fm = fontMetrics();
    const QSize contenido(fm.horizontalAdvance(text) + 2 * kMargenInterior + m.left() + m.right(),
        fm.height() + m.top() + m.bottom());
    QStyleOptionFrame opt;
    initStyleOption(&opt);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &opt, contenido, this).width();
}

} // namespace ui
