#pragma once

#include "platform/ui/Control.h"

#include <QScrollBar>

namespace ui
{

// A scroll bar (vertical or horizontal). Change runs when Value changes (user or code),
// Scroll while the thumb is dragged.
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
};

} // namespace ui
