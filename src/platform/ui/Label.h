#pragma once

#include "platform/ui/Control.h"

#include <QLabel>

namespace ui
{

// A label. Caption is shown as given (no rich text, "&" kept as written unless UseMnemonic);
// Click runs on a left click.
class Label : public Control<QLabel>
{
public:
    explicit Label(QWidget* parent = nullptr)
        : Control<QLabel>(parent)
    {
        setTextFormat(Qt::PlainText);
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

    std::function<void()> Click;

    QString Caption() const { return text(); }
    void setCaption(const QString& c) { setText(c); }
    void setWordWrap(bool on) { QLabel::setWordWrap(on); }
    // 0 left, 1 right, 2 centre, as the original's Alignment.
    void setAlignmentCode(int a)
    {
        QLabel::setAlignment(Qt::AlignTop
            | (a == 1        ? Qt::AlignRight
                    : a == 2 ? Qt::AlignHCenter
                             : Qt::AlignLeft));
    }
    void setForeColor(const QColor& c)
    {
        QPalette p = palette();
        p.setColor(QPalette::WindowText, c);
        setPalette(p);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        Control<QLabel>::mouseReleaseEvent(e);
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && Click)
            Click();
    }
};

} // namespace ui
