#pragma once

#include "platform/ui/Control.h"

#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

namespace ui
{

// A scroll bar (vertical or horizontal). Change runs when Value changes (user or code),
// Scroll while the thumb is dragged. Its thumb is a small box whatever LargeChange is:
// it stands at the end the view has been scrolled to (Qt would size it by the
// page step, and a thumb half the bar long leaves the user guessing which part is the thumb).
class ScrollBar : public Control<QScrollBar>
{
public:
    explicit ScrollBar(Qt::Orientation o, QWidget* parent = nullptr)
        : Control<QScrollBar>(parent)
    {
        setOrientation(o);
        connect(this, &QScrollBar::valueChanged, this, [this](int) {
            if (Change)
                Change();
        });
        connect(this, &QScrollBar::sliderMoved, this, [this](int) {
            if (Scroll)
                Scroll();
        });
    }

    std::function<void()> Change;
    std::function<void()> Scroll;

    int Value() const { return value(); }
    void setValue(int v) { QScrollBar::setValue(v); }
    int Min() const { return minimum(); }
    int Max() const { return maximum(); }
    void setMin(int v) { setMinimum(v); }
    void setMax(int v) { setMaximum(v); }
    void setSmallChange(int v) { setSingleStep(v); }
    void setLargeChange(int v) { setPageStep(v); }

    // Where the thumb is drawn, in the bar's own pixels.
    QRect thumbRect() const
    {
        QStyleOptionSlider opt;
        initStyleOption(&opt);
        return style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, this);
    }

protected:
    void initStyleOption(QStyleOptionSlider* option) const override
    {
        QScrollBar::initStyleOption(option);
        option->pageStep = 0;
    }
};

} // namespace ui
