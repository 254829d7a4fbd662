#pragma once

#include "platform/ui/Control.h"

#include <QRadioButton>

namespace ui
{

// An option button. The option buttons with the same container exclude each other.
// Click runs when the button becomes selected, by the user or by setValue(true); nothing runs
// when it is deselected or selected again. setValue(false) on the selected button leaves the
// group with none selected, a valid state. In a control array use
// ControlArray<OptionButton>::on(&OptionButton::Click, handler(index)).
class OptionButton : public Control<QRadioButton>
{
public:
    explicit OptionButton(QWidget* parent = nullptr);

    std::function<void()> Click;

    bool Value() const { return isChecked(); }
    void setValue(bool on) { setChecked(on); }

    QString Caption() const { return text(); }
    void setCaption(const QString& c) { setText(c); }

protected:
    void nextCheckState() override;
    // The second press of a double click raises DblClick and does not hold the button down,
    // so its release does not select the button again after a handler deselected it.
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    void onToggled(bool on);
};

} // namespace ui
