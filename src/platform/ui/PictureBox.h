#pragma once

#include "platform/ui/Control.h"

#include <QFrame>
#include <QImage>
#include <QPixmap>
#include <memory>

namespace ui
{

class Printer;

// A picture box: a container with a background colour, an optional picture drawn at its top
// left, and a kept drawing (AutoRedraw) made with the same calls as the
// printer: Canvas() is a Printer object whose text and lines land on the picture, in twips
// from its top left (FontName, FontSize, FontBold, CurrentX/Y, Print, Line). Cls clears the
// drawing to the background colour. Click runs on a left click.
class PictureBox : public Control<QFrame>
{
public:
    explicit PictureBox(QWidget* parent = nullptr);
    ~PictureBox() override;

    std::function<void()> Click;

    QColor BackColor() const { return m_back; }
    void setBackColor(const QColor& c);
    void setPicture(const QPixmap& p);
    const QPixmap& Picture() const { return m_picture; }
    void setBorderStyle(int style);

    Printer& Canvas();
    void Cls();
    // The kept drawing (as large as the box).
    const QImage& Image() const { return m_image; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    friend class PictureCanvas;
    QImage& image();

    QColor m_back = Qt::white;
    QPixmap m_picture;
    QImage m_image;
    std::unique_ptr<Printer> m_canvas;
};

} // namespace ui
