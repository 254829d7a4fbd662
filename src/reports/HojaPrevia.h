#pragma once

#include "reports/core/LectorReporte.h"

#include <QColor>
#include <QWidget>

class QPainter;

namespace reports
{

// The size of a preview page in twips: as tall as an A4 sheet, so that the last rows of a
// portrait page show.
constexpr int kAnchoHojaPrevia = 18000;
constexpr int kAltoHojaPrevia = 16838;

// One preview page on the screen: its background and the drawings of its page, drawn at
// paint time (15 twips a pixel) as they print on the printer's paper.
class HojaPrevia : public QWidget
{
public:
    explicit HojaPrevia(QWidget* parent = nullptr);

    void setPagina(const PaginaPrevia* pagina);
    const PaginaPrevia* pagina() const { return m_pagina; }

    // Draws a page with the painter in twips as it prints: fitted to the printable area of the
    // printer's paper in the page's orientation.
    static void Dibujar(QPainter& p, const PaginaPrevia& pagina);
    // The screen colour of a report colour (00BBGGRR, or 800000nn a system colour).
    static QColor ColorDe(uint32_t color);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    const PaginaPrevia* m_pagina = nullptr;
};

} // namespace reports
