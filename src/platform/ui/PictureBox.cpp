/*
 * Frame that paints a background fill, an optional pixmap and a kept ARGB drawing that survives
 * repaints. The drawing is made through a lazily created Printer whose backend, PictureCanvas,
 * paints twip coordinates onto that image. image() resizes the kept drawing to the widget on
 * demand and keeps what was drawn, anchored at the top left. Document and page calls do nothing
 * here, so drawing starts straight away.
 */
#include "platform/ui/PictureBox.h"

#include "platform/ui/Printer.h"

#include <QFontMetricsF>
#include <QPainter>

namespace ui
{

// Draws the printer calls on the picture's kept image: one painter unit is one twip.
class PictureCanvas : public PrinterBackend
{
public:
    explicit PictureCanvas(PictureBox* box)
        : m_box(box)
    {
    }
    void startDoc() override { }
    void startPage(int) override { }
    void drawText(double x, double y, const QString& text, const QFont& font, const PrintFont&) override
    {
        QPainter p(&m_box->image());
        // Scaled down by TwipsPerPixel, so twip coordinates land on the image's pixels.
        p.scale(1.0 / TwipsPerPixel, 1.0 / TwipsPerPixel);
        p.setFont(font);
        p.setPen(Qt::black);
        // y is the top of the text cell; adding the ascent gives the baseline.
        p.drawText(QPointF(x, y + QFontMetricsF(font).ascent()), text);
        m_box->update();
    }
    void drawLine(double x1, double y1, double x2, double y2, int width) override
    {
        QPainter p(&m_box->image());
        p.scale(1.0 / TwipsPerPixel, 1.0 / TwipsPerPixel);
        // The width is given in twips, so after scaling the line is DrawWidth pixels wide, at
        // least one.
        p.setPen(QPen(Qt::black, qMax(1, width) * TwipsPerPixel));
        p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
        m_box->update();
    }
    void endDoc() override { }
    void killDoc() override { }
    // The page is the whole box, its pixel size converted by twips().
    QSizeF pageSize(int) const override { return QSizeF(twips(m_box->width()), twips(m_box->height())); }

private:
    PictureBox* m_box;
};

PictureBox::PictureBox(QWidget* parent)
    : Control<QFrame>(parent)
{
    setBackColor(m_back);
}

PictureBox::~PictureBox() = default;

void PictureBox::setBackColor(const QColor& c)
{
    m_back = c;
    QPalette p = palette();
    p.setColor(QPalette::Window, c);
    setPalette(p);
    // Auto-fill makes the frame paint the Window colour behind everything else.
    setAutoFillBackground(true);
    update();
}

void PictureBox::setPicture(const QPixmap& p)
{
    m_picture = p;
    update();
}

void PictureBox::setBorderStyle(int style)
{
    // Any nonzero style gives a sunken panel; zero removes the frame.
    setFrameShape(style ? QFrame::Panel : QFrame::NoFrame);
    setFrameShadow(QFrame::Sunken);
}

QImage& PictureBox::image()
{
    if (m_image.size() != size()) {
        // At least 1×1 so a box of zero size still gets a usable image. The old drawing is copied
        // at the origin, so growing keeps it and shrinking crops it.
        QImage grown(size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
        grown.fill(Qt::transparent);
        if (!m_image.isNull()) {
            QPainter p(&grown);
            p.drawImage(0, 0, m_image);
        }
        m_image = grown;
    }
    return m_image;
}

Printer& PictureBox::Canvas()
{
    if (!m_canvas)
        m_canvas = std::make_unique<Printer>(std::make_unique<PictureCanvas>(this));
    return *m_canvas;
}

void PictureBox::Cls()
{
    // Transparent, so the background colour shows through where the drawing was.
    image().fill(Qt::transparent);
    if (m_canvas) {
        m_canvas->CurrentX = 0;
        m_canvas->CurrentY = 0;
    }
    update();
}

void PictureBox::paintEvent(QPaintEvent* e)
{
    QFrame::paintEvent(e);
    QPainter p(this);
    if (!m_picture.isNull())
        p.drawPixmap(contentsRect().topLeft(), m_picture);
    if (!m_image.isNull())
        p.drawImage(0, 0, m_image);
}

void PictureBox::resizeEvent(QResizeEvent* e)
{
    QFrame::resizeEvent(e);
    // Resizes the drawing only if one already exists, so boxes never drawn on allocate no image.
    if (!m_image.isNull())
        image();
}

void PictureBox::mouseReleaseEvent(QMouseEvent* e)
{
    Control<QFrame>::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && Click)
        Click();
}

} // namespace ui
