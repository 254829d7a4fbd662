#pragma once

#include "platform/ui/Control.h"

#include <QLineEdit>

namespace ui
{

// A masked edit box. Mask uses "#" for a digit and any other character as a literal
// ("##/##/####" for a date); the prompt character is "_". Text is the full literal text:
// "__/__/____" when empty, "15/06/2015" when full, "15/06/____" half typed.
// Writing Text by code accepts "", the prompt-only text, or a text that fits the mask
// (digits or "_" at the "#" places, the literals in place); anything else is error 380.
// ClipText is the typed digits without literals and prompts.
// Change runs on every change of Text, by typing or by code (not when the same text is written).
class MaskedEdit : public Control<QLineEdit>
{
public:
    explicit MaskedEdit(QWidget* parent = nullptr, const QString& mask = QStringLiteral("##/##/####"));

    std::function<void()> Change;
    std::function<void(int& keyAscii)> KeyPress;

    QString Mask() const { return m_mask; }
    void setMask(const QString& mask);
    QString Text() const;
    void setText(const QString& t);
    QString ClipText() const;
    bool Locked() const { return isReadOnly(); }
    void setLocked(bool on) { setReadOnly(on); }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    bool fits(const QString& t) const;
    QString emptyText() const;

    QString m_mask;
    QString m_last;
};

} // namespace ui
