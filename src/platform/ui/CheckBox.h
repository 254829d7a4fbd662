#pragma once

#include "platform/ui/Control.h"

#include <QCheckBox>

namespace ui
{

enum CheckValue { vbUnchecked = 0, vbChecked = 1, vbGrayed = 2 };

// A check box with the values 0, 1 and 2 (grey). Click runs on every change of the value,
// by the user or by code; a user's click turns 0 into 1 and 1 or 2 into 0.
class CheckBox : public Control<QCheckBox>
{
public:
    explicit CheckBox(QWidget* parent = nullptr);

    std::function<void()> Click;

    int Value() const;
    void setValue(int v);

    QString Caption() const { return text(); }
    void setCaption(const QString& c) { setText(c); }

protected:
    void nextCheckState() override;
};

} // namespace ui
