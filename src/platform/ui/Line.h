#pragma once

#include "platform/ui/Control.h"

#include <QColor>

namespace ui
{

// A line drawn inside its container from (X1, Y1) to (X2, Y2), in twips.
// The widget covers the line's bounding box and lets the mouse through.
class Line : public Control<QWidget>
{
public:
    explicit Line(QWidget* parent = nullptr);

    void setPoints(int x1, int y1, int x2, int y2);
    int X1() const { return m_x1; }
    int Y1() const { return m_y1; }
    int X2() const { return m_x2; }
    int Y2() const { return m_y2; }
    void setBorderColor(const QColor& c)
    {
        m_color = c;
        update();
    }
    void setBorderWidth(int pixels)
    {
        m_width = pixels;
        setPoints(m_x1, m_y1, m_x2, m_y2);
    }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    int m_x1 = 0, m_y1 = 0, m_x2 = 0, m_y2 = 0;
    int m_width = 1;
    QColor m_color = Qt::black;
};

} // namespace ui
