/*
 * Keeps the screen's mouse pointer as one module-wide setting over Qt's override cursor, and lets
 * callers run pending events and move the focus in tab order. setMousePointer restores the
 * override whenever the previous setting was not the default, and pushes a new one only for the
 * hourglass or the arrow. SendTab defers FocusNextControl to the event loop.
 */
#include "platform/ui/Screen.h"

#include <QApplication>
#include <QCursor>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace ui
{

namespace
{
int g_pointer = vbDefault;
}

void setMousePointer(int pointer)
{
    const bool wasOverridden = g_pointer != vbDefault;
    g_pointer = pointer;
    if (wasOverridden)
        QApplication::restoreOverrideCursor();
    if (pointer == vbHourglass)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else if (pointer == vbArrow)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
}

int MousePointer()
{
    return g_pointer;
}

void DoEvents()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void FocusNextControl(QWidget* window)
{
    if (!window)
        return;
    window = window->window();
    QWidget* current = window->focusWidget();
    if (!current)
        return;
    // The walk stops when it comes back to the starting widget, so with no other eligible control
    // the focus stays where it is.
    for (QWidget* w = current->nextInFocusChain(); w && w != current; w = w->nextInFocusChain()) {
        if (w->window() != window)
            continue;
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled() && !w->focusProxy()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void SendTab(QWidget* from)
{
    // The move waits for the current key event to end, as a posted keystroke would,
    // and stays inside the window it was sent from.
    QPointer<QWidget> window = from ? from->window() : QApplication::activeWindow();
    QTimer::singleShot(0, [window] {
        if (window)
            FocusNextControl(window);
    });
}

} // namespace ui
