#pragma once

#include "platform/ui/Control.h"

#include <QGroupBox>

namespace ui
{

// A frame: a captioned container. Disabling or hiding it disables or hides what it holds,
// while their own Enabled and Visible settings stay as set.
class Frame : public Control<QGroupBox>
{
public:
    explicit Frame(QWidget* parent = nullptr)
        : Control<QGroupBox>(parent)
    {
    }

    QString Caption() const { return title(); }
    void setCaption(const QString& c) { setTitle(c); }
};

} // namespace ui
