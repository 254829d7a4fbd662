#pragma once

#include "platform/win/MsgBox.h"

namespace ui
{

// The message boxes of the windowed program, drawn with Qt: the MsgBox button sets with
// the Spanish captions its users saw, its icons, its default button (Enter) and the answer
// of Escape or the close button (Cancel where the set has one, OK for OK alone; the other
// sets cannot be closed that way). The box is modal over its window (VentanaDeLaCaja), opens
// centred over it and wholly on its screen.
class MessageBoxPresenter : public win::MessagePresenter
{
public:
    int show(const win::MessageRequest& request) override;
    QString input(const win::InputRequest& request) override;
};

// Installs MessageBoxPresenter for win::MsgBox; decform calls it at start.
void installMessageBoxPresenter();

} // namespace ui
