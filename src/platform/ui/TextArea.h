#pragma once

#include "platform/ui/Control.h"

#include <QPlainTextEdit>

namespace ui
{

// A multi-line text box with scroll bars (the file viewers). Text lines end in CR LF, as the
// callers expect: Text() gives "\r\n" between lines, setText accepts "\r\n" or "\n".
// Change runs on a real change only, as in TextBox; Locked boxes are read-only.
// (Amount boxes aligned right are TextBox, not this.)
class TextArea : public Control<QPlainTextEdit>
{
public:
    explicit TextArea(QWidget* parent = nullptr)
        : Control<QPlainTextEdit>(parent)
    {
        setLineWrapMode(QPlainTextEdit::NoWrap);
        connect(this, &QPlainTextEdit::textChanged, this, [this] {
            const QString now = toPlainText();
            if (now == m_last)
                return;
            m_last = now;
            if (Change)
                Change();
        });
    }

    std::function<void()> Change;

    QString Text() const
    {
        QString t = toPlainText();
        t.replace(u'\n', QStringLiteral("\r\n"));
        return t;
    }
    void setText(const QString& t)
    {
        QString plain = t;
        plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (plain != toPlainText())
            setPlainText(plain);
    }
    bool Locked() const { return isReadOnly(); }
    void setLocked(bool on) { setReadOnly(on); }

private:
    QString m_last;
};

} // namespace ui
