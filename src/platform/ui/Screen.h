#pragma once

class QWidget;

namespace ui
{

enum MousePointerConstant { vbDefault = 0, vbArrow = 1, vbHourglass = 11 };

// The screen's mouse pointer, a single setting: setting the hourglass twice
// and the default once leaves the default pointer.
void setMousePointer(int pointer);
int MousePointer();

// Lets pending window events run (DoEvents).
void DoEvents();

// Enter as Tab: after the current event ends, moves the focus from the focused control of
// `from`'s window to the next control in tab order of that same window (enabled, visible,
// taking Tab focus). Nothing moves when the window has no focus widget then.
void SendTab(QWidget* from);
// The move itself, at once.
void FocusNextControl(QWidget* window);

} // namespace ui
