/*
 * Draws a straight line between two points given in twips. The widget is sized to the line's
 * bounding box and the line is painted in the widget's own coordinates.
 */
#include "platform/ui/Line.h"

#include <QPainter>

namespace ui
{

Line::Line(QWidget* parent)
    : Control<QWidget>(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Line::setPoints(int x1, int y1, int x2, int y2)
{
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
    const int left = px(qMin(x1, x2));
    const int top = px(qMin(y1, y2));
    // The pen width is added to each side so that a thick line is not clipped. At 15 twips a
    // pixel, (0,0)-(1500,0) with width 1 gives a 101×1 widget.
    setGeometry(left, top, px(qAbs(x2 - x1)) + m_width, px(qAbs(y2 - y1)) + m_width);
    update();
}

void Line::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(QPen(m_color, m_width));
    const int ox = px(qMin(m_x1, m_x2));
    const int oy = px(qMin(m_y1, m_y2));
    p.drawLine(px(m_x1) - ox, px(m_y1) - oy, px(m_x2) - ox, px(m_y2) - oy);
}

} // namespace ui
