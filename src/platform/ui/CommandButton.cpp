#include "platform/ui/CommandButton.h"

namespace ui
{

CommandButton::CommandButton(QWidget* parent)
    : Control<QPushButton>(parent)
{
    setAutoDefault(true);
    connect(this, &QPushButton::clicked, this, [this] {
        if (Click)
            Click();
    });
}

void CommandButton::setValue(bool on)
{
    if (on)
        click();
}

QPushButton* FindDefaultButton(QWidget* window)
{
    if (!window)
        return nullptr;
    const auto buttons = window->findChildren<QPushButton*>();
    for (QPushButton* b : buttons)
        if (b->isDefault() && b->window() == window && b->isVisible())
            return b;
    return nullptr;
}

CommandButton* FindCancelButton(QWidget* window)
{
    if (!window)
        return nullptr;
    // The kit's classes carry no meta-object of their own: find by the Qt base, then cast.
    const auto buttons = window->findChildren<QPushButton*>();
    for (QPushButton* p : buttons) {
        auto* b = dynamic_cast<CommandButton*>(p);
        if (b && b->Cancel() && b->window() == window && b->isVisible() && b->isEnabled())
            return b;
    }
    return nullptr;
}

} // namespace ui
