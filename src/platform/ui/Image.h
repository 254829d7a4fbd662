#pragma once

#include "platform/ui/Control.h"

#include <QLabel>
#include <QPixmap>

namespace ui
{

// An image control: shows a picture, stretched to its size when Stretch is set.
class Image : public Control<QLabel>
{
public:
    explicit Image(QWidget* parent = nullptr)
        : Control<QLabel>(parent)
    {
    }

    std::function<void()> Click;

    void setPicture(const QPixmap& p)
    {
        m_picture = p;
        setPixmap(p);
    }
    const QPixmap& Picture() const { return m_picture; }
    bool Stretch() const { return hasScaledContents(); }
    void setStretch(bool on) { setScaledContents(on); }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        Control<QLabel>::mouseReleaseEvent(e);
        if (e->button() == Qt::LeftButton && Click)
            Click();
    }

private:
    QPixmap m_picture;
};

} // namespace ui
