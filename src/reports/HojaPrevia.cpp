/*
 * Shows a report page on screen by running the same DibujarHoja used for printing, through a
 * ui::Printer whose backend paints with a QPainter. The preview therefore fits and condenses each
 * page exactly as the printer does, against the real printer's printable area. The widget scales
 * its painter so that one unit is one twip.
 */
#include "reports/HojaPrevia.h"

#include "platform/ui/Printer.h"
#include "platform/ui/Twips.h"
#include "reports/DibujoHoja.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>

namespace reports
{

namespace
{

// The printer object's drawing on the painter of a preview page, one unit a twip, onto a
// sheet of the given printable area.
class LienzoPrevia : public ui::PrinterBackend
{
public:
    // All document and page calls are empty, because the painter is the one page. pageSize returns
    // the same area for every page, so the fitting uses the printer's paper.
    LienzoPrevia(QPainter& p, const QSizeF& area)
        : m_p(p)
        , m_area(area)
    {
    }
    void startDoc() override { }
    void startPage(int) override { }
    void drawText(
        double x, double y, const QString& text, const QFont& font, const ui::PrintFont& asSet) override
    {
        // The stretch carries the horizontal condensing factor chosen by the fitting.
        ui::PaintPrintText(m_p, x, y, text, font, asSet.stretch);
    }
    void drawLine(double x1, double y1, double x2, double y2, int) override
    {
        m_p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    }
    void endDoc() override { }
    void killDoc() override { }
    QSizeF pageSize(int) const override { return m_area; }

private:
    QPainter& m_p;
    QSizeF m_area;
};

} // namespace

HojaPrevia::HojaPrevia(QWidget* parent)
    : QWidget(parent)
{
    resize(ui::px(kAnchoHojaPrevia), ui::px(kAltoHojaPrevia));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void HojaPrevia::setPagina(const PaginaPrevia* pagina)
{
    m_pagina = pagina;
    update();
}

QColor HojaPrevia::ColorDe(uint32_t color)
{
    // The high bit marks a system colour, and its low byte selects the palette role.
    if (color & 0x80000000u) {
        // System colours of the windowing runtime: 5 the window background, 15 a button face.
        const QPalette pal = QApplication::palette();
        switch (color & 0xFF) {
        case 15:
            return pal.color(QPalette::Button);
        case 8:
            return pal.color(QPalette::Text);
        default:
            return pal.color(QPalette::Base);
        }
    }
    // The bytes are read as red, green and blue from low to high: 0x00FF8000 gives red 0, green
    // 128, blue 255.
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

void HojaPrevia::Dibujar(QPainter& p, const PaginaPrevia& pagina)
{
    QPen pluma(Qt::black);
    pluma.setCosmetic(true); // one pixel wide whatever the scale
    p.setPen(pluma);
    const QSizeF area
        = ui::ThePrinter().PrintableArea(pagina.apaisada ? ui::vbPRORLandscape : ui::vbPRORPortrait);
    ui::Printer hoja(std::make_unique<LienzoPrevia>(p, area));
    DibujarHoja(hoja, pagina.dibujos);
    // This closes the printer object's document; the backend's endDoc does nothing.
    hoja.EndDoc();
}

void HojaPrevia::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Without a page, only the default page background is painted.
    p.fillRect(rect(), ColorDe(m_pagina ? m_pagina->fondo : kFondoPagina));
    if (!m_pagina)
        return;
    p.setRenderHint(QPainter::TextAntialiasing);
    // Scaling by 1/TwipsPerPixel lets the drawing code work in twips.
    p.scale(1.0 / ui::TwipsPerPixel, 1.0 / ui::TwipsPerPixel);
    Dibujar(p, *m_pagina);
}

} // namespace reports
