/*
 * Maps Qt's three check states onto the values 0, 1 and 2. Tristate is on so that code can set
 * grey, and nextCheckState limits a user's click to plain on/off.
 */
#include "platform/ui/CheckBox.h"

#include "platform/basic/RuntimeError.h"

namespace ui
{

CheckBox::CheckBox(QWidget* parent)
    : Control<QCheckBox>(parent)
{
    setTristate(true);
    connect(this, &QCheckBox::stateChanged, this, [this](int) {
        if (Click)
            Click();
    });
}

int CheckBox::Value() const
{
    switch (checkState()) {
    case Qt::Checked:
        return vbChecked;
    case Qt::PartiallyChecked:
        return vbGrayed;
    default:
        return vbUnchecked;
    }
}

void CheckBox::setValue(int v)
{
    // A value outside 0..2 raises error 380 before the state changes.
    if (v < 0 || v > 2)
        throw basic::RuntimeError(380, QStringLiteral("Invalid property value"));
    setCheckState(v == vbChecked ? Qt::Checked : v == vbGrayed ? Qt::PartiallyChecked : Qt::Unchecked);
}

void CheckBox::nextCheckState()
{
    setCheckState(checkState() == Qt::Unchecked ? Qt::Checked : Qt::Unchecked);
}

} // namespace ui
