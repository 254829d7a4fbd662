/*
 * An edit box whose mask uses "#" for a digit place and takes every other character as a literal,
 * built on QLineEdit's input mask. Text reads the shown text with "_" in empty places, and setText
 * accepts only text of the mask's shape. ClipText returns just the typed digits. Keys pass through
 * the KeyDown and KeyPress handlers, which may drop or replace them, and Change runs only when
 * Text really changes.
 */
#include "platform/ui/MaskedEdit.h"

#include <QMouseEvent>

#include "platform/basic/RuntimeError.h"

namespace ui
{

MaskedEdit::MaskedEdit(QWidget* parent, const QString& mask)
    : Control<QLineEdit>(parent)
{
    setMask(mask);
    m_last = Text();
    // Change runs only when Text differs from its last value; m_last holds that value.
    connect(this, &QLineEdit::textChanged, this, [this](const QString&) {
        const QString now = Text();
        if (now == m_last)
            return;
        m_last = now;
        if (Change)
            Change();
    });
}

void MaskedEdit::setMask(const QString& mask)
{
    m_mask = mask;
    if (mask.isEmpty()) {
        setInputMask(QString());
        return;
    }
    // Qt's mask language: "0" a digit or blank; literals are escaped.
    QString qt;
    // The mask is translated into Qt's mask language: "##-A" becomes "00-\A", so the A stays a
    // literal instead of meaning a letter place.
    for (QChar c : mask) {
        if (c == u'#')
            qt += u'0';
        else if (QStringLiteral("AaNnXx90Dd#HhBb><!\\[]{}").contains(c))
            qt += u'\\', qt += c;
        else
            qt += c;
    }
    // ";_" makes Qt show "_" in empty places, so an empty box reads exactly emptyText.
    setInputMask(qt + QStringLiteral(";_"));
}

QString MaskedEdit::emptyText() const
{
    QString t = m_mask;
    t.replace(u'#', u'_');
    return t;
}

QString MaskedEdit::Text() const
{
    // With a mask, displayText includes the "_" blanks: an empty "##/##" box reads "__/__".
    return m_mask.isEmpty() ? text() : displayText();
}

bool MaskedEdit::fits(const QString& t) const
{
    if (t.size() != m_mask.size())
        return false;
    for (int i = 0; i < t.size(); ++i) {
        if (m_mask[i] == u'#') {
            if (!t[i].isDigit() && t[i] != u'_')
                return false;
        } else if (t[i] != m_mask[i]) {
            return false;
        }
    }
    return true;
}

void MaskedEdit::setText(const QString& t)
{
    if (m_mask.isEmpty()) {
        QLineEdit::setText(t);
        return;
    }
    if (t.isEmpty() || t == emptyText()) {
        QLineEdit::setText(QString());
        return;
    }
    // The text must be as long as the mask, with a digit or "_" at each "#" and the mask's own
    // character everywhere else.
    if (!fits(t))
        throw basic::RuntimeError(380, QStringLiteral("Invalid property value"));
    QString digits = t;
    // A "_" becomes a space, which the input mask takes as an empty place: "12/__" is set as "12/
    // ".
    digits.replace(u'_', u' ');
    QLineEdit::setText(digits);
}

QString MaskedEdit::ClipText() const
{
    if (m_mask.isEmpty())
        return text();
    const QString shown = displayText();
    QString out;
    // Only "#" places that hold something are kept: "12/3_" under "##/##" gives "123".
    for (int i = 0; i < shown.size() && i < m_mask.size(); ++i)
        if (m_mask[i] == u'#' && shown[i] != u'_')
            out += shown[i];
    return out;
}

void MaskedEdit::keyPressEvent(QKeyEvent* e)
{
    if (!raiseKeyDown(e))
        return;
    const int original = KeyAscii(e);
    if (original != 0 && KeyPress) {
        int key = original;
        KeyPress(key);
        if (key == 0)
            return;
        if (key != original) {
            // A replacement 8 is sent as Backspace; any other code is sent as its character, under
            // an unknown key.
            QKeyEvent replaced(e->type(), key == 8 ? Qt::Key_Backspace : Qt::Key_unknown, e->modifiers(),
                key == 8 ? QString() : QString(CharFromAnsi(key)));
            QLineEdit::keyPressEvent(&replaced);
            return;
        }
    }
    QLineEdit::keyPressEvent(e);
}

void MaskedEdit::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    // Focus that comes from anywhere but the mouse puts the caret at the start; a click leaves the
    // caret where the user clicked.
    if (e->reason() != Qt::MouseFocusReason) {
        deselect();
        setCursorPosition(0);
    }
    if (GotFocus)
        GotFocus();
}

// A click into a box where nothing is typed yet puts the caret at its first place, so a date
// typed after a click anywhere in "__/__/____" fills the box from its start.
void MaskedEdit::mousePressEvent(QMouseEvent* e)
{
    QLineEdit::mousePressEvent(e);
    if (e->button() == Qt::LeftButton && e->modifiers() == Qt::NoModifier && Text() == emptyText())
        setCursorPosition(0);
}

} // namespace ui
