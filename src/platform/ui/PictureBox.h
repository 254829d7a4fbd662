#pragma once

#include "platform/ui/Control.h"

#include <QFrame>
#include <QPainter>
#include <QPixmap>

namespace ui {

// A picture box: a container with a background colour and an optional picture drawn at its
// top left. Click runs on a left click.
class PictureBox : public Control<QFrame> {
public:
    explicit PictureBox(QWidget* parent = nullptr) : Control<QFrame>(parent) { setAutoFillBackground(true); }

    std::function<void()> Click;

    QColor BackColor() const { return palette().color(QPalette::Window); }
    void setBackColor(const QColor& c)
    {
        QPalette p = palette();
        p.setColor(QPalette::Window, c);
        setPalette(p);
    }
    void setPicture(const QPixmap& p)
    {
        m_picture = p;
        update();
    }
    const QPixmap& Picture() const { return m_picture; }
    void setBorderStyle(int style) { setFrameShape(style ? QFrame::Panel : QFrame::NoFrame), setFrameShadow(QFrame::Sunken); }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QFrame::paintEvent(e);
        if (!m_picture.isNull()) {
            QPainter p(this);
            p.drawPixmap(contentsRect().topLeft(), m_picture);
        }
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        Control<QFrame>::mouseReleaseEvent(e);
        if (e->button() == Qt::LeftButton && Click)
            Click();
    }

private:
    QPixmap m_picture;
};

} // namespace ui
