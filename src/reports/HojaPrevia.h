#pragma once

#include "reports/core/LectorReporte.h"

#include <QColor>
#include <QWidget>

class QPainter;

namespace reports
{

// One preview page on the screen: 18000 x 15000 twips, its background and the drawings of
// its page, drawn at paint time (15 twips a pixel).
class HojaPrevia : public QWidget
{
public:
    explicit HojaPrevia(QWidget* parent = nullptr);

    void setPagina(const PaginaPrevia* pagina);
    const PaginaPrevia* pagina() const { return m_pagina; }

    // Draws the drawings of a page with the painter in twips.
    static void Dibujar(QPainter& p, const QList<LineaReporte>& dibujos);
    // The screen colour of a report colour (00BBGGRR, or 800000nn a system colour).
    static QColor ColorDe(uint32_t color);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    const PaginaPrevia* m_pagina = nullptr;
};

} // namespace reports
