#pragma once

#include "reports/core/DialectoReporte.h"

#include <QFont>
#include <QList>
#include <QPointF>
#include <QSizeF>

namespace ui
{
class Printer;
}

namespace reports
{

// How one page of a report file lies on the printable area of its sheet. The report file
// keeps its own coordinates (twips from the top left of the printable area); only the drawing
// changes them. A text wider than its cell (the room between the vertical edges of the
// rectangles on its line) is condensed into that cell. A text of a listing's row (a line of several
// texts without rectangles) that crosses a column line of the one-band header above it is moved
// into its column, or condensed to it. Then the whole page is scaled down, uniformly, until every
// drawing lies within the area. A page that fits is drawn as written.
struct AjusteHoja {
    struct Texto {
        double x = 0; // where the text starts, in the page's own coordinates
        double estrechez = 1; // horizontal factor of its glyphs: 1 as written
    };
    double escala = 1; // of every coordinate and font size, at most 1
    QPointF origen; // where the page's (0, 0) goes: moved in when a drawing reaches left of or above it
    QList<Texto> textos; // one for each drawing, in order (rectangles keep the default)

    QPointF punto(double x, double y) const { return origen + QPointF(x, y) * escala; }
};

AjusteHoja AjustarHoja(const QList<LineaReporte>& dibujos, const QSizeF& area);

// The font a text command is drawn in: "Courier New", its size and weight (pixel size in twips).
QFont FuenteDibujo(const LineaReporte& l);

// Draws the drawings of one page on the sheet in hand of the printer object, fitted to its
// printable area as AjustarHoja says. The sheet is started first, so that a real printer's
// dialog has chosen the paper. A step the printer refuses (a font size) is passed over; a
// failure of the printer itself goes to the caller. Preview, printer and PDF all draw here.
void DibujarHoja(ui::Printer& pr, const QList<LineaReporte>& dibujos);

} // namespace reports
