#include "reports/DibujoHoja.h"

#include "basic/RuntimeError.h"
#include "platform/ui/Printer.h"

#include <QFontMetricsF>
#include <QHash>

#include <algorithm>
#include <cmath>

namespace reports
{

namespace
{

// Room kept between a condensed text and the edge of its cell.
constexpr double kHolgura = 30;
// Height of one step of a vertical text.
constexpr int kPasoVertical = 190;

// A vertical edge of a rectangle: x and the rows it spans.
struct BordeCelda {
    double x, arriba, abajo;
};

// The vertical edges of the rectangles of a page, and the column headers among them: a band of
// rectangles that share their top and bottom, under no other rectangle (no other one reaches its
// top from above): the header of one band that a listing draws over its rows.
struct Celdas {
    QList<BordeCelda> bordes;
    struct Cabecera {
        double arriba, abajo;
        QList<double> columnas; // the x of each vertical line of the band
    };
    QList<Cabecera> cabeceras;
};

Celdas CeldasDe(const QList<LineaReporte>& dibujos)
{
    Celdas c;
    QList<Celdas::Cabecera> bandas;
    for (const LineaReporte& l : dibujos) {
        if (l.tipo != LineaReporte::Tipo::Cuadro)
            continue;
        const double arriba = std::min(l.y, l.y2), abajo = std::max(l.y, l.y2);
        c.bordes.append({ double(l.x), arriba, abajo });
        c.bordes.append({ double(l.x2), arriba, abajo });
        auto banda = std::find_if(bandas.begin(), bandas.end(),
            [&](const Celdas::Cabecera& b) { return b.arriba == arriba && b.abajo == abajo; });
        if (banda == bandas.end())
            banda = bandas.insert(bandas.end(), { arriba, abajo, {} });
        banda->columnas << double(l.x) << double(l.x2);
    }
    for (const Celdas::Cabecera& b : bandas) {
        const bool debajoDeOtro = std::any_of(c.bordes.cbegin(), c.bordes.cend(),
            [&](const BordeCelda& e) { return e.arriba < b.arriba && b.arriba <= e.abajo; });
        if (!debajoDeOtro)
            c.cabeceras.append(b);
    }
    return c;
}

// The rule lines of a listing's row: a row without rectangles of its own that holds more than one
// text takes the columns of the nearest column header above it; none for any other row.
QList<double> ColumnasDeFila(const Celdas& c, double fila, double y, bool variosTextos)
{
    const bool conCeldas = std::any_of(c.bordes.cbegin(), c.bordes.cend(),
        [&](const BordeCelda& b) { return b.arriba <= fila && fila <= b.abajo; });
    if (conCeldas || !variosTextos)
        return {};
    const Celdas::Cabecera* encima = nullptr;
    for (const Celdas::Cabecera& h : c.cabeceras)
        if (h.abajo <= y && (!encima || h.abajo > encima->abajo))
            encima = &h;
    if (!encima)
        return {};
    QList<double> columnas = encima->columnas;
    std::sort(columnas.begin(), columnas.end());
    columnas.erase(std::unique(columnas.begin(), columnas.end()), columnas.end());
    return columnas;
}

// A text's blanks in front of its ink, and its ink: the text without blanks at either end.
struct TintaTexto {
    QString delante, tinta;
};

TintaTexto TintaDe(const QString& texto)
{
    const QString tinta = texto.trimmed();
    if (tinta.isEmpty())
        return { texto, QString() };
    return { texto.left(texto.indexOf(tinta)), tinta };
}

// Where a text of a box starts and how much it is condensed so that its ink stays inside its cell.
// The edges on the text's row that cut its ink split it into spans; a span closed by edges on
// both sides lies in a cell, and the text's cell is the one holding its largest such span. An
// end of the ink inside that cell stays where it is (a right-aligned amount keeps its last
// digit in its column); an end outside is brought in to the edge. A text that no cell holds
// (it crosses a lone line into open space) is drawn as written.
AjusteHoja::Texto TextoEnCelda(
    const LineaReporte& l, const QList<BordeCelda>& bordes, double delante, double desde, double hasta)
{
    const double fila = l.y + QFontMetricsF(FuenteDibujo(l)).height() / 2;
    bool cerradaDelante = false, cerradaDetras = false;
    QList<double> cortes { desde };
    for (const BordeCelda& b : bordes) {
        if (b.arriba > fila || fila > b.abajo)
            continue;
        cerradaDelante |= b.x <= desde + 1;
        cerradaDetras |= b.x >= hasta - 1;
        if (b.x > desde + 1 && b.x < hasta - 1)
            cortes.append(b.x);
    }
    if (cortes.size() == 1)
        return { double(l.x), 1 };
    std::sort(cortes.begin(), cortes.end());
    cortes.append(hasta);
    const qsizetype ultima = cortes.size() - 2; // spans: cortes[i] to cortes[i + 1]
    qsizetype celda = -1;
    for (qsizetype i = 0; i <= ultima; ++i) {
        const bool cerrada = (i > 0 || cerradaDelante) && (i < ultima || cerradaDetras);
        if (cerrada && (celda < 0 || cortes[i + 1] - cortes[i] > cortes[celda + 1] - cortes[celda]))
            celda = i;
    }
    if (celda < 0)
        return { double(l.x), 1 };
    const double inicio = celda == 0 ? desde : cortes[celda] + kHolgura;
    const double fin = celda == ultima ? hasta : cortes[celda + 1] - kHolgura;
    if (fin <= inicio)
        return { double(l.x), 1 };
    const double estrechez = (fin - inicio) / (hasta - desde);
    return { inicio - delante * estrechez, estrechez };
}

// Where a text of a listing's row starts and how much it is condensed. Its column is the one that
// holds most of the text as written, its blanks included (a value padded to its width stands under
// its caption, even when the listing writes it a little to the left or on the column's line); its
// ink is moved whole into that column, clear of its lines, the least it takes, or condensed to the
// column's width when it is wider.
AjusteHoja::Texto TextoEnColumna(const LineaReporte& l, const QList<double>& columnas, double escrito,
    double delante, double desde, double hasta)
{
    qsizetype columna = -1;
    double mejor = 0;
    for (qsizetype i = 0; i + 1 < columnas.size(); ++i) {
        const double comun = std::min(columnas[i + 1], l.x + escrito) - std::max(columnas[i], double(l.x));
        if (comun > mejor) {
            mejor = comun;
            columna = i;
        }
    }
    if (columna < 0)
        return { double(l.x), 1 };
    const double izquierda = columnas[columna] + kHolgura, derecha = columnas[columna + 1] - kHolgura;
    const double ancho = hasta - desde;
    if (derecha <= izquierda || (desde >= izquierda && hasta <= derecha))
        return { double(l.x), 1 };
    if (ancho <= derecha - izquierda)
        return { std::clamp(desde, izquierda, derecha - ancho) - delante, 1 };
    const double estrechez = (derecha - izquierda) / ancho;
    return { izquierda - delante * estrechez, estrechez };
}

// Where a text is drawn: in its box's cell, or in its listing's column.
AjusteHoja::Texto TextoAjustado(const LineaReporte& l, const Celdas& celdas, bool variosTextos)
{
    const QFontMetricsF m(FuenteDibujo(l));
    const TintaTexto t = TintaDe(l.texto);
    const double delante = m.horizontalAdvance(t.delante);
    const double desde = l.x + delante, hasta = desde + m.horizontalAdvance(t.tinta);
    if (t.tinta.isEmpty())
        return { double(l.x), 1 };
    const QList<double> columnas = ColumnasDeFila(celdas, l.y + m.height() / 2, l.y, variosTextos);
    if (!columnas.isEmpty())
        return TextoEnColumna(l, columnas, m.horizontalAdvance(l.texto), delante, desde, hasta);
    return TextoEnCelda(l, celdas.bordes, delante, desde, hasta);
}

// The box a drawing inks, in the page's coordinates; empty for a text of blanks.
QRectF Extension(const LineaReporte& l, const AjusteHoja::Texto& t)
{
    if (l.tipo == LineaReporte::Tipo::Cuadro)
        return QRectF(QPointF(l.x, l.y), QPointF(l.x2, l.y2)).normalized();
    const QFontMetricsF m(FuenteDibujo(l));
    if (l.tipo == LineaReporte::Tipo::PosVerti) {
        double ancho = 0;
        for (const QChar c : l.texto)
            ancho = std::max(ancho, m.horizontalAdvance(c));
        const qsizetype pasos = std::max<qsizetype>(l.texto.size() - 1, 0);
        return QRectF(l.x, l.y, ancho, double(pasos) * kPasoVertical + m.height());
    }
    const TintaTexto tinta = TintaDe(l.texto);
    if (tinta.tinta.isEmpty())
        return QRectF();
    return QRectF(t.x + m.horizontalAdvance(tinta.delante) * t.estrechez, l.y,
        m.horizontalAdvance(tinta.tinta) * t.estrechez, m.height());
}

// A step of drawing whose failure (a value the printer refuses) is passed over; a failure of
// the printer itself is not.
template <class F> void IgnorarRechazo(F&& f)
{
    try {
        f();
    } catch (const basic::RuntimeError& e) {
        if (e.number() != 380)
            throw;
    }
}

} // namespace

QFont FuenteDibujo(const LineaReporte& l)
{
    return ui::Printer::qfontFor(QStringLiteral("Courier New"), l.tamano, l.negrita);
}

AjusteHoja AjustarHoja(const QList<LineaReporte>& dibujos, const QSizeF& area)
{
    AjusteHoja a;
    const Celdas celdas = CeldasDe(dibujos);
    QHash<int, int> textosPorFila;
    for (const LineaReporte& l : dibujos)
        if (l.tipo == LineaReporte::Tipo::Pos)
            ++textosPorFila[l.y];
    // Everything inked, and the area's own corner: a page is never moved away from it.
    double izquierda = 0, arriba = 0, derecha = 0, abajo = 0;
    for (const LineaReporte& l : dibujos) {
        AjusteHoja::Texto t { double(l.x), 1 };
        if (l.tipo == LineaReporte::Tipo::Pos)
            t = TextoAjustado(l, celdas, textosPorFila.value(l.y) > 1);
        a.textos.append(t);
        const QRectF e = Extension(l, t);
        if (l.tipo != LineaReporte::Tipo::Cuadro && e.isEmpty())
            continue;
        izquierda = std::min(izquierda, e.left());
        arriba = std::min(arriba, e.top());
        derecha = std::max(derecha, e.right());
        abajo = std::max(abajo, e.bottom());
    }
    if (derecha - izquierda > area.width())
        a.escala = area.width() / (derecha - izquierda);
    if (abajo - arriba > area.height())
        a.escala = std::min(a.escala, area.height() / (abajo - arriba));
    a.origen = QPointF(-izquierda, -arriba) * a.escala;
    return a;
}

void DibujarHoja(ui::Printer& pr, const QList<LineaReporte>& dibujos)
{
    // The printer object serves other printouts too: its glyphs go back to their own width.
    struct AnchoNormal {
        ui::Printer& pr;
        ~AnchoNormal() { pr.setFontStretch(1); }
    } anchoNormal { pr };
    pr.StartSheet();
    const AjusteHoja a = AjustarHoja(dibujos, QSizeF(pr.ScaleWidth(), pr.ScaleHeight()));
    for (qsizetype i = 0; i < dibujos.size(); ++i) {
        const LineaReporte& l = dibujos.at(i);
        if (l.tipo == LineaReporte::Tipo::Cuadro) {
            const QPointF p1 = a.punto(l.x, l.y), p2 = a.punto(l.x2, l.y2);
            pr.DrawWidth = 1;
            IgnorarRechazo([&] { pr.Line(p1.x(), p1.y(), p1.x(), p2.y()); });
            IgnorarRechazo([&] { pr.Line(p2.x(), p1.y(), p2.x(), p2.y()); });
            IgnorarRechazo([&] { pr.Line(p1.x(), p1.y(), p2.x(), p1.y()); });
            IgnorarRechazo([&] { pr.Line(p1.x(), p2.y(), p2.x(), p2.y()); });
            continue;
        }
        if (l.tipo == LineaReporte::Tipo::Pos)
            pr.setFontName(QStringLiteral("Courier New"));
        IgnorarRechazo([&] { pr.setFontBold(l.negrita); });
        // Rounded down to whole twips, as the font is drawn: a scaled text never grows past its place.
        IgnorarRechazo([&] { pr.setFontSize(std::floor(l.tamano * 20 * a.escala) / 20); });
        IgnorarRechazo([&] { pr.setFontStretch(a.textos.at(i).estrechez); });
        if (l.tipo == LineaReporte::Tipo::Pos) {
            const QPointF p = a.punto(a.textos.at(i).x, l.y);
            pr.CurrentX = p.x();
            pr.CurrentY = p.y();
            IgnorarRechazo([&] { pr.Print(l.texto); });
            continue;
        }
        for (qsizetype n = 0; n < l.texto.size(); ++n) {
            const QPointF p = a.punto(l.x, l.y + double(n) * kPasoVertical);
            pr.CurrentX = p.x();
            pr.CurrentY = p.y();
            IgnorarRechazo([&] { pr.Print(QString(l.texto.at(n))); });
        }
    }
}

} // namespace reports
