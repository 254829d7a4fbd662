#pragma once

#include "reports/core/LectorReporte.h"

#include <QColor>
#include <QWidget>

class QPainter;

namespace reports
{

// One preview page on the screen: 18000 x 15000 twips, its background and the drawings of
// its page, drawn at paint time (15 twips a pixel) as they print on the printer's paper.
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
