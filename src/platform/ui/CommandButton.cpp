#include "platform/ui/CommandButton.h"

#include <QKeyEvent>

namespace ui
{

CommandButton::CommandButton(QWidget* parent)
    : Control<QPushButton>(parent)
{
    // No button becomes the default by itself: a dialog would otherwise make its first button
    // the default when it shows, and Enter in any box would click it. Only Default = True
    // takes Enter for the window; a focused button takes Enter itself (keyPressEvent).
    setAutoDefault(false);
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

void CommandButton::keyPressEvent(QKeyEvent* e)
{
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier) {
        e->accept();
        click();
        return;
    }
    Control<QPushButton>::keyPressEvent(e);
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
