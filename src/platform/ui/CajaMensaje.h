#pragma once

#include <QMessageBox>

class QScrollArea;

namespace ui
{

// The box that MsgBox shows: a Qt message box that fixes its size once, as it shows, and opens
// there where it stays (ColocarSobreSuVentana).
// - It is as wide as the window manager needs to show its whole title. Qt sizes a message box
//   by its text and measures the title in a plain font with little room for the title-bar
//   buttons, so a short message under a long title ("Gastos con NO domiciliados") had its title
//   cut.
// - A text taller than the screen shows in a scrolling area, so that the box, its buttons
//   included, fits on the screen.
// Qt measures a message box again whenever its layout asks; once shown this box keeps its size,
// so that it never moves or changes under the user's eyes.
class CajaMensaje : public QMessageBox
{
public:
    explicit CajaMensaje(QWidget* parent = nullptr);

    // The scrolling area that holds the text of a box taller than the screen (else none).
    QScrollArea* AreaDelTexto() const { return m_desplazable; }

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void Medir();
    void TextoDesplazable();

    QScrollArea* m_desplazable = nullptr;
};

} // namespace ui
