#pragma once

#include "platform/ui/Control.h"

#include <QPushButton>

namespace ui
{

// A command button. Default: Enter anywhere in the window clicks it (unless the focus is on
// another button, which then takes Enter itself; without a Default button Enter clicks nothing); Cancel: Escape anywhere in the window clicks it. Click runs on a click by
// the user, on Enter/Space while it has the focus and on Value = true by code.
class CommandButton : public Control<QPushButton>
{
public:
    explicit CommandButton(QWidget* parent = nullptr);

    std::function<void()> Click;

    QString Caption() const { return text(); }
    void setCaption(const QString& c) { setText(c); }

    bool Default() const { return isDefault(); }
    void setDefault(bool on) { QPushButton::setDefault(on); }
    bool Cancel() const { return m_cancel; }
    void setCancel(bool on) { m_cancel = on; }

    // Value = True by code clicks the button.
    void setValue(bool on);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool m_cancel = false;
};

// The default / cancel button of a window that can take Enter / Escape now (visible, enabled).
QPushButton* FindDefaultButton(QWidget* window);
CommandButton* FindCancelButton(QWidget* window);

} // namespace ui
