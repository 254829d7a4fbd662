/*
 * Radio button with its own exclusivity. Qt's auto-exclusivity is off and a click can only check
 * the button. When a button becomes checked, it unchecks the checked OptionButton siblings under
 * the same parent and then runs Click.
 */
#include "platform/ui/OptionButton.h"

#include <QMouseEvent>

namespace ui
{

OptionButton::OptionButton(QWidget* parent)
    : Control<QRadioButton>(parent)
{
    // Qt's automatic exclusivity forbids the "none selected" state; the kit excludes itself.
    setAutoExclusive(false);
    connect(this, &QAbstractButton::toggled, this, [this](bool on) { onToggled(on); });
}

void OptionButton::nextCheckState()
{
    // A click selects; it never deselects.
    setChecked(true);
}

void OptionButton::mouseDoubleClickEvent(QMouseEvent* e)
{
    // Without a DblClick handler, or for other buttons, the double click is processed as usual.
    if (e->button() != Qt::LeftButton || !DblClick) {
        Control<QRadioButton>::mouseDoubleClickEvent(e);
        return;
    }
    e->accept();
    DblClick();
}

void OptionButton::onToggled(bool on)
{
    if (!on)
        return;
    if (QWidget* container = parentWidget()) {
        // Direct children only: option buttons in a nested container form their own group, and
        // plain QRadioButtons are never unchecked.
        const auto siblings = container->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
        for (QRadioButton* r : siblings) {
            auto* other = dynamic_cast<OptionButton*>(r);
            // Unchecking emits toggled(false), which returns at once, so no other Click runs.
            if (other && other != this && other->isChecked())
                other->setChecked(false);
        }
    }
    if (Click)
        Click();
}

} // namespace ui
