#include "reports/HojaPrevia.h"

#include "platform/ui/Printer.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPalette>

namespace reports
{

namespace
{

QFont fuente(const LineaReporte& l)
{
    QFont f(ui::Printer::familyFor(QStringLiteral("Courier New")));
    f.setPixelSize(qMax(1, l.tamano * 20)); // points in twips
    f.setBold(l.negrita);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

void texto(QPainter& p, const LineaReporte& l)
{
    const QFont f = fuente(l);
    p.setFont(f);
    const double ascenso = QFontMetricsF(f).ascent();
    if (l.tipo == LineaReporte::Tipo::Pos) {
        p.drawText(QPointF(l.x, l.y + ascenso), l.texto);
        return;
    }
    for (qsizetype n = 0; n < l.texto.size(); ++n)
        p.drawText(QPointF(l.x, l.y + n * 190 + ascenso), QString(l.texto.at(n)));
}

void cuadro(QPainter& p, const LineaReporte& l)
{
    p.drawLine(QPointF(l.x, l.y), QPointF(l.x, l.y2));
    p.drawLine(QPointF(l.x2, l.y), QPointF(l.x2, l.y2));
    p.drawLine(QPointF(l.x, l.y), QPointF(l.x2, l.y));
    p.drawLine(QPointF(l.x, l.y2), QPointF(l.x2, l.y2));
}

} // namespace

HojaPrevia::HojaPrevia(QWidget* parent)
    : QWidget(parent)
{
    resize(ui::px(18000), ui::px(15000));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void HojaPrevia::setPagina(const PaginaPrevia* pagina)
{
    m_pagina = pagina;
    update();
}

QColor HojaPrevia::ColorDe(uint32_t color)
{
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
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

void HojaPrevia::Dibujar(QPainter& p, const QList<LineaReporte>& dibujos)
{
    QPen pluma(Qt::black);
    pluma.setCosmetic(true); // one pixel wide whatever the scale
    p.setPen(pluma);
    for (const LineaReporte& l : dibujos) {
        if (l.tipo == LineaReporte::Tipo::Cuadro)
            cuadro(p, l);
        else
            texto(p, l);
    }
}

void HojaPrevia::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), ColorDe(m_pagina ? m_pagina->fondo : kFondoPagina));
    if (!m_pagina)
        return;
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(1.0 / ui::TwipsPerPixel, 1.0 / ui::TwipsPerPixel);
    Dibujar(p, m_pagina->dibujos);
}

} // namespace reports
