#pragma once

#include "platform/ui/Control.h"

#include <QLabel>

namespace ui
{

// A label: plain text (never rich text); Click runs on a left click.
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

    // The caption as written; "&" marks an access key (shown without it), "&&" shows "&",
    // unless UseMnemonic is off.
    QString Caption() const { return m_caption; }
    void setCaption(const QString& c)
    {
        m_caption = c;
        setText(m_useMnemonic ? shown(c) : c);
    }
    bool UseMnemonic() const { return m_useMnemonic; }
    void setUseMnemonic(bool on)
    {
        m_useMnemonic = on;
        setCaption(m_caption);
    }
    void setWordWrap(bool on) { QLabel::setWordWrap(on); }
    // 0 left, 1 right, 2 centre (the Alignment codes).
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
    static QString shown(const QString& c)
    {
        QString out;
        for (int i = 0; i < c.size(); ++i) {
            if (c[i] == u'&' && i + 1 < c.size())
                ++i;
            else if (c[i] == u'&')
                continue;
            out += c[i];
        }
        return out;
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        Control<QLabel>::mouseReleaseEvent(e);
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && Click)
            Click();
    }

private:
    QString m_caption;
    bool m_useMnemonic = true;
};

} // namespace ui
