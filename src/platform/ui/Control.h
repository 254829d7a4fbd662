#pragma once

#include "platform/ui/Keys.h"
#include "platform/ui/Twips.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <functional>

namespace ui
{

// A control's own Enabled and Visible settings, as the windows read them: not the effective
// state, which also depends on the container (a box inside a disabled frame is still Enabled).
inline bool OwnEnabled(const QWidget* w)
{
    return !w->testAttribute(Qt::WA_ForceDisabled);
}
inline bool OwnVisible(const QWidget* w)
{
    return !(w->testAttribute(Qt::WA_WState_ExplicitShowHide) && w->testAttribute(Qt::WA_WState_Hidden));
}

// The common part of every control of the kit, mixed into a Qt widget class.
// Events are plain callbacks named after the windows' event handlers; an unset one does nothing.
// KeyDown runs before the widget handles the key (setting keyCode to 0 swallows it);
// x and y of the mouse events are twips inside the control.
template <class Base> class Control : public Base
{
public:
    explicit Control(QWidget* parent = nullptr)
        : Base(parent)
    {
        this->setMouseTracking(true);
    }

    std::function<void()> GotFocus;
    std::function<void()> LostFocus;
    std::function<void()> DblClick;
    std::function<void(int& keyCode, int shift)> KeyDown;
    std::function<void(int& keyCode, int shift)> KeyUp;
    std::function<void(int button, int shift, int x, int y)> MouseDown;
    std::function<void(int button, int shift, int x, int y)> MouseUp;
    std::function<void(int button, int shift, int x, int y)> MouseMove;

    bool Enabled() const { return OwnEnabled(this); }
    void setEnabled(bool on) { Base::setEnabled(on); }
    bool Visible() const { return OwnVisible(this); }

    // Position of the control inside its container (index of a control array, -1 outside one).
    int Index() const { return m_index; }
    void setIndex(int i) { m_index = i; }

    QString Tag;
    int HelpContextID = 0;

    void SetFocus() { this->setFocus(Qt::OtherFocusReason); }
    void setToolTipText(const QString& t) { this->setToolTip(t); }
    QString ToolTipText() const { return this->toolTip(); }

    // Placement in twips.
    int Left() const { return twips(this->x()); }
    int Top() const { return twips(this->y()); }
    int Width() const { return twips(this->width()); }
    int Height() const { return twips(this->height()); }
    void Move(int left, int top, int width = -1, int height = -1)
    {
        this->move(px(left), px(top));
        if (width >= 0 || height >= 0)
            this->resize(width >= 0 ? px(width) : this->width(), height >= 0 ? px(height) : this->height());
    }

protected:
    void focusInEvent(QFocusEvent* e) override
    {
        Base::focusInEvent(e);
        if (GotFocus)
            GotFocus();
    }
    void focusOutEvent(QFocusEvent* e) override
    {
        Base::focusOutEvent(e);
        if (LostFocus)
            LostFocus();
    }
    void keyPressEvent(QKeyEvent* e) override
    {
        if (!raiseKeyDown(e))
            return;
        Base::keyPressEvent(e);
    }
    void keyReleaseEvent(QKeyEvent* e) override
    {
        if (KeyUp) {
            int code = VirtualKeyCode(e);
            KeyUp(code, ShiftState(e->modifiers()));
        }
        Base::keyReleaseEvent(e);
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        raiseMouse(MouseDown, e, e->button());
        Base::mousePressEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        raiseMouse(MouseUp, e, e->button());
        Base::mouseReleaseEvent(e);
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        raiseMouse(MouseMove, e, Qt::NoButton);
        Base::mouseMoveEvent(e);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        Base::mouseDoubleClickEvent(e);
        if (DblClick && e->button() == Qt::LeftButton)
            DblClick();
    }

    // Raises KeyDown; false when the handler swallowed the key.
    bool raiseKeyDown(QKeyEvent* e)
    {
        if (!KeyDown)
            return true;
        int code = VirtualKeyCode(e);
        if (code == 0)
            return true;
        KeyDown(code, ShiftState(e->modifiers()));
        return code != 0;
    }

    void raiseMouse(const std::function<void(int, int, int, int)>& ev, QMouseEvent* e, Qt::MouseButton b)
    {
        if (!ev)
            return;
        int button = b == Qt::NoButton ? buttonsCode(e->buttons()) : MouseButtonCode(b);
        const QPointF p = e->position();
        ev(button, ShiftState(e->modifiers()), qRound(p.x() * TwipsPerPixel), qRound(p.y() * TwipsPerPixel));
    }

    static int buttonsCode(Qt::MouseButtons bs)
    {
        return ((bs & Qt::LeftButton) ? vbLeftButton : 0) | ((bs & Qt::RightButton) ? vbRightButton : 0)
            | ((bs & Qt::MiddleButton) ? vbMiddleButton : 0);
    }

private:
    int m_index = -1;
};

} // namespace ui
