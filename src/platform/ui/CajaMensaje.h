#pragma once

#include <QMessageBox>

namespace ui
{

// The box that MsgBox shows: a Qt message box as wide as the window manager needs to show its
// whole title. Qt sizes a message box by its text and measures the title in a plain font with
// little room for the title-bar buttons, so a short message under a long title ("Gastos con NO
// domiciliados") had its title cut.
class CajaMensaje : public QMessageBox
{
public:
    explicit CajaMensaje(QWidget* parent = nullptr);

protected:
    bool event(QEvent* e) override;

private:
    void AnchoParaTitulo();
};

} // namespace ui
