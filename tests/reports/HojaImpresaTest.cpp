// Printed pages stay on the sheet: whole reports printed through the viewer (printer, PDF file
// and preview) keep every drawing within the printable area of the paper and every text inside
// its cell, while the report file keeps its own coordinates.

#include "ReporteGolden.h"
#include "platform/ui/QtPrinterBackend.h"
#include "reports/DibujoHoja.h"
#include "reports/HojaPrevia.h"
#include "reports/core/EscritorReporte.h"
#include "reports/frmPreview.h"
#include "support/RecordingPrinter.h"
#include "support/ScriptedMessages.h"

#include "platform/ui/Twips.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <map>

using namespace reports;
using support::PrintCommand;

namespace
{

// The ink of a printed text: without its blanks at either end, condensed as it was drawn.
QRectF Tinta(const PrintCommand& c)
{
    const QFontMetricsF m(c.font);
    const QString tinta = c.text.trimmed();
    const double delante = m.horizontalAdvance(c.text.left(c.text.indexOf(tinta))) * c.stretch;
    return QRectF(c.x + delante, c.y, m.horizontalAdvance(tinta) * c.stretch, m.height());
}

std::string Donde(const PrintCommand& c)
{
    return "sheet " + std::to_string(c.page) + " '" + c.text.toStdString() + "' at "
        + std::to_string(int(c.x)) + "," + std::to_string(int(c.y));
}

// The column rules a listing's row crosses into: a row of several texts that no line crosses
// takes the vertical lines of the header band above it (lines of one height that no other line
// reaches from above), continued down over it.
std::vector<PrintCommand> ReglasDeFila(
    const std::vector<PrintCommand>& verticales, const std::vector<const PrintCommand*>& fila, double y)
{
    std::vector<PrintCommand> reglas;
    const auto cruza
        = [y](const PrintCommand& v) { return std::min(v.y, v.y2) <= y && y <= std::max(v.y, v.y2); };
    if (fila.size() < 2 || std::any_of(verticales.begin(), verticales.end(), cruza))
        return reglas;
    double bandaArriba = -1, bandaAbajo = -1;
    for (const PrintCommand& v : verticales) {
        const double arriba = std::min(v.y, v.y2), abajo = std::max(v.y, v.y2);
        const bool debajoDeOtra
            = std::any_of(verticales.begin(), verticales.end(), [&](const PrintCommand& o) {
                  return std::min(o.y, o.y2) < arriba - 0.01 && arriba <= std::max(o.y, o.y2) + 0.01;
              });
        if (abajo <= fila.front()->y && !debajoDeOtra && abajo > bandaAbajo) {
            bandaArriba = arriba;
            bandaAbajo = abajo;
        }
    }
    for (PrintCommand v : verticales)
        if (qAbs(std::min(v.y, v.y2) - bandaArriba) < 0.01 && qAbs(std::max(v.y, v.y2) - bandaAbajo) < 0.01) {
            v.y = bandaArriba;
            v.y2 = y;
            reglas.push_back(v);
        }
    return reglas;
}

// What a printed report does wrong: a drawing outside the printable area of its sheet, a text
// whose ink crosses the vertical line of a cell on its row, or a column rule of its listing.
std::vector<std::string> Faltas(const support::RecordingPrinter& impresora)
{
    std::vector<std::string> faltas;
    std::map<int, QSizeF> area;
    std::map<int, std::vector<PrintCommand>> verticales;
    std::map<std::pair<int, double>, std::vector<const PrintCommand*>> filas;
    for (const PrintCommand& c : impresora.commands()) {
        if (c.kind == PrintCommand::StartPage)
            area[c.page] = ui::ThePrinter().PrintableArea(c.orientation);
        if (c.kind == PrintCommand::Line && qAbs(c.x - c.x2) < 0.01)
            verticales[c.page].push_back(c);
        if (c.kind == PrintCommand::Text)
            filas[{ c.page, c.y }].push_back(&c);
    }
    std::map<std::pair<int, double>, std::vector<PrintCommand>> reglas;
    for (const auto& [clave, fila] : filas) {
        const double y = fila.front()->y + QFontMetricsF(fila.front()->font).height() / 2;
        reglas[clave] = ReglasDeFila(verticales[clave.first], fila, y);
    }
    constexpr double kTolerancia = 0.5;
    const auto fuera = [&](const QRectF& r, int hoja) {
        const QRectF a = QRectF(QPointF(0, 0), area[hoja])
                             .adjusted(-kTolerancia, -kTolerancia, kTolerancia, kTolerancia);
        return !a.contains(r.topLeft()) || !a.contains(r.bottomRight());
    };
    for (const PrintCommand& c : impresora.commands()) {
        if (c.kind == PrintCommand::Line
            && fuera(QRectF(QPointF(c.x, c.y), QPointF(c.x2, c.y2)).normalized(), c.page))
            faltas.push_back("line off the area on sheet " + std::to_string(c.page) + " to x "
                + std::to_string(int(std::max(c.x, c.x2))));
        if (c.kind != PrintCommand::Text || c.text.trimmed().isEmpty())
            continue;
        const QRectF tinta = Tinta(c);
        if (fuera(tinta, c.page))
            faltas.push_back(
                "off the area: " + Donde(c) + " ends at x " + std::to_string(int(tinta.right())));
        std::vector<PrintCommand> lineas = verticales[c.page];
        for (const PrintCommand& r : reglas[{ c.page, c.y }])
            lineas.push_back(r);
        for (const PrintCommand& v : lineas) {
            const double fila = tinta.center().y();
            if (std::min(v.y, v.y2) <= fila && fila <= std::max(v.y, v.y2) && v.x > tinta.left() + 1
                && v.x < tinta.right() - 1)
                faltas.push_back("crosses the line at x " + std::to_string(int(v.x)) + ": " + Donde(c));
        }
    }
    return faltas;
}

class HojaImpresa : public ReporteGolden, public ::testing::WithParamInterface<const char*>
{
protected:
    // Writes the report of a golden case with a business name longer than its cell.
    void escribir()
    {
        razonSocial
            = QStringLiteral("CORPORACION INDUSTRIAL DE MANUFACTURAS Y SERVICIOS GENERALES DEL NORTE S.A.C.");
        imprimir(QString::fromLatin1(GetParam()));
    }
    void imprimirConElVisor()
    {
        frmPreview visor;
        EXPECT_TRUE(visor.pDesencripta(QStringLiteral("00000001.PRN"), QStringLiteral("IMPRIMIR")));
    }
};

TEST_P(HojaImpresa, CadaDibujoQuedaEnElAreaImprimibleYCadaTextoEnSuCelda)
{
    support::ScriptedMessages mensajes;
    escribir();
    support::RecordingPrinter impresora;
    imprimirConElVisor();
    ASSERT_GT(impresora.pages(), 5);
    const auto faltas = Faltas(impresora);
    EXPECT_TRUE(faltas.empty()) << faltas.size() << " faults, the first: " << faltas.front();
}

// The preview draws each page as it prints: nothing right of the printable area of its sheet
// (or below it) is drawn on the page's picture.
TEST_P(HojaImpresa, LaVistaPreviaDibujaCadaPaginaDentroDelArea)
{
    support::ScriptedMessages mensajes;
    escribir();
    frmPreview visor;
    visor.sRut = QStringLiteral("00000001.PRN");
    visor.Load();
    ASSERT_GT(visor.iHojasCargadas, 5);
    for (const PaginaPrevia& pagina : visor.vista().paginas) {
        HojaPrevia hoja;
        hoja.setPagina(&pagina);
        QImage imagen(hoja.size(), QImage::Format_RGB32);
        hoja.render(&imagen);
        const QSizeF area
            = ui::ThePrinter().PrintableArea(pagina.apaisada ? ui::vbPRORLandscape : ui::vbPRORPortrait);
        const int derecha = int(area.width() / ui::TwipsPerPixel) + 2;
        const int abajo = int(area.height() / ui::TwipsPerPixel) + 2;
        const QRgb fondo = HojaPrevia::ColorDe(pagina.fondo).rgb();
        int tinta = 0, fuera = 0;
        for (int y = 0; y < imagen.height(); ++y)
            for (int x = 0; x < imagen.width(); ++x)
                if (imagen.pixel(x, y) != fondo)
                    (x >= derecha || y >= abajo ? fuera : tinta)++;
        EXPECT_GT(tinta, 0) << "page " << pagina.pagina;
        // DEC_SCREENSHOT_DIR=folder keeps the pictures, for a look at them.
        if (const QString dir = qEnvironmentVariable("DEC_SCREENSHOT_DIR"); !dir.isEmpty())
            imagen.save(QDir(dir).filePath(QStringLiteral("%1-pagina%2.png")
                                               .arg(QString::fromLatin1(GetParam()))
                                               .arg(pagina.pagina + 1, 2, 10, QLatin1Char('0'))));
        EXPECT_EQ(fuera, 0) << "page " << pagina.pagina << " inks " << fuera << " pixels off its sheet";
    }
}

// What every printed page keeps clear along each edge of the sheet: 5 mm, in points.
constexpr double kMargenPt = 5 * 72 / 25.4;

// The inked pixels of a page, their bounding box; empty for a blank page.
QRectF TintaDeHoja(const QImage& hoja)
{
    const QImage gris = hoja.convertToFormat(QImage::Format_Grayscale8);
    int izquierda = gris.width(), derecha = -1, arriba = gris.height(), abajo = -1;
    for (int y = 0; y < gris.height(); ++y) {
        const uchar* fila = gris.constScanLine(y);
        for (int x = 0; x < gris.width(); ++x)
            if (fila[x] < 250) {
                izquierda = std::min(izquierda, x);
                derecha = std::max(derecha, x);
                arriba = std::min(arriba, y);
                abajo = std::max(abajo, y);
            }
    }
    if (derecha < 0)
        return QRectF();
    return QRectF(QPointF(izquierda, arriba), QPointF(derecha + 1, abajo + 1));
}

std::string Caja(const QRectF& r)
{
    return "x " + std::to_string(r.left()) + ".." + std::to_string(r.right()) + ", y "
        + std::to_string(r.top()) + ".." + std::to_string(r.bottom());
}

// A real PDF file of every report: on every page, every word (as the PDF tools read it) and
// every inked pixel keeps 5 mm clear of each edge of the A4 sheet, a hardware margin that
// clips nothing.
class PdfImpreso : public HojaImpresa
{
};

TEST_P(PdfImpreso, CadaPaginaDejaCincoMilimetrosEnCadaBorde)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    ASSERT_FALSE(pdftotext.isEmpty() || pdftoppm.isEmpty())
        << "pdftotext and pdftoppm (poppler-utils) are not installed: the test needs them";
    support::ScriptedMessages mensajes;
    escribir();
    const QString pdf = shared::gsRutaRpt + QStringLiteral("/reporte.pdf");
    auto anterior = ui::ThePrinter().setBackend(ui::QtPrinterBackend::pdf(pdf));
    const double areaPt = ui::ThePrinter().PrintableArea(ui::vbPRORPortrait).width() / 20;
    imprimirConElVisor();
    ui::ThePrinter().setBackend(std::move(anterior));

    QProcess texto;
    texto.start(pdftotext, { QStringLiteral("-bbox"), pdf, QStringLiteral("-") });
    ASSERT_TRUE(texto.waitForFinished(60000));
    const QString cajas = QString::fromUtf8(texto.readAllStandardOutput());
    const QRegularExpression pagina(QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">"));
    const QRegularExpression palabra(
        QStringLiteral("<word xMin=\"([\\d.-]+)\" yMin=\"([\\d.-]+)\" xMax=\"([\\d.-]+)\" "
                       "yMax=\"([\\d.-]+)\">([^<]*)</word>"));
    int palabras = 0, paginas = 0;
    double ancho = 0, alto = 0;
    for (const QString& linea : cajas.split(u'\n')) {
        if (const auto p = pagina.match(linea); p.hasMatch()) {
            ++paginas;
            ancho = p.captured(1).toDouble();
            alto = p.captured(2).toDouble();
        }
        const auto w = palabra.match(linea);
        if (!w.hasMatch())
            continue;
        ++palabras;
        const QRectF caja(QPointF(w.captured(1).toDouble(), w.captured(2).toDouble()),
            QPointF(w.captured(3).toDouble(), w.captured(4).toDouble()));
        EXPECT_TRUE(caja.left() >= kMargenPt && caja.right() <= ancho - kMargenPt && caja.top() >= kMargenPt
            && caja.bottom() <= alto - kMargenPt)
            << "page " << paginas << ": " << w.captured(5).toStdString() << " at " << Caja(caja);
        // The business name is condensed into its cell, which ends at 8500 twips (425 points
        // into the drawing area, centred on the sheet) on the first page.
        if (paginas == 1 && w.captured(5) == u"NORTE")
            EXPECT_LT(caja.right(), (ancho - areaPt) / 2 + 425) << "the business name crosses its cell";
    }
    EXPECT_GT(palabras, 20 * paginas) << "words on " << paginas << " pages";

    // At 72 dots an inch a pixel is a point; an inked pixel counts whole.
    QProcess imagenes;
    imagenes.start(pdftoppm,
        { QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-gray"), QStringLiteral("-png"), pdf,
            shared::gsRutaRpt + QStringLiteral("/hoja") });
    ASSERT_TRUE(imagenes.waitForFinished(120000));
    int hojas = 0;
    for (const QFileInfo& f : QDir(shared::gsRutaRpt).entryInfoList({ QStringLiteral("hoja*.png") })) {
        const QImage imagen(f.filePath());
        ++hojas;
        // DEC_SCREENSHOT_DIR=folder keeps the pages, for a look at them.
        if (const QString dir = qEnvironmentVariable("DEC_SCREENSHOT_DIR"); !dir.isEmpty())
            QFile::copy(f.filePath(),
                QDir(dir).filePath(QString::fromLatin1(GetParam()) + QLatin1Char('-') + f.fileName()));
        const QRectF hoja(QPointF(0, 0), QSizeF(imagen.size()));
        const QRectF tinta = TintaDeHoja(imagen);
        EXPECT_FALSE(tinta.isEmpty()) << f.fileName().toStdString() << " is blank";
        EXPECT_TRUE(hoja.adjusted(kMargenPt, kMargenPt, -kMargenPt, -kMargenPt).contains(tinta))
            << f.fileName().toStdString() << " inks " << Caja(tinta) << " of a sheet of " << hoja.width()
            << " x " << hoja.height() << " points";
    }
    EXPECT_EQ(hojas, paginas);
}

INSTANTIATE_TEST_SUITE_P(Reportes, HojaImpresa,
    ::testing::Values(
        "anexos-completa", "listados-en-el-limite", "desuso-50-y-socios", "socios-nombres-largos"),
    NombreDeCaso);

INSTANTIATE_TEST_SUITE_P(Reportes, PdfImpreso,
    ::testing::Values("anexos-completa", "anexos-plan1-vacia", "anexos-en-el-limite", "anexos-enviada",
        "anexos-nulos", "minima-plan1", "minima-plan2", "donaciones", "donaciones-sin-filas",
        "donaciones-varias-hojas", "efectivo", "cheque-banco-desconocido", "enviada-dos-correlativos",
        "listados-en-el-limite", "listados-pasado-el-limite", "desuso-50-y-socios", "socios-nombres-largos"),
    NombreDeCaso);

// The printer object serves the program's other printouts too: a page that ends on a
// condensed text leaves it drawing glyphs at their own width.
class HojaCondensada : public ReporteFixture
{
};

TEST_F(HojaCondensada, LaImpresoraVuelveAlAnchoNormal)
{
    support::ScriptedMessages mensajes;
    gsDestino = kDestinoArchivo;
    AbrirArchivoReporte(shared::gsRutaRpt + QStringLiteral("/00000002.PRN"));
    pEscribeCuadro(3400, 1370, 5000, 1640, 0);
    pEscribePos(3500, 1450, QStringLiteral("CORPORACION INDUSTRIAL DEL NORTE"), true, 8, 0);
    CerrarArchivoReporte();
    support::RecordingPrinter impresora;
    frmPreview visor;
    EXPECT_TRUE(visor.pDesencripta(QStringLiteral("00000002.PRN"), QStringLiteral("IMPRIMIR")));
    ASSERT_EQ(impresora.texts().size(), 1u);
    EXPECT_LT(impresora.texts().front().stretch, 1);
    EXPECT_EQ(ui::ThePrinter().FontStretch(), 1);
}

// How a page is fitted, on small pages: a rectangle as the cell and one text in it.
TEST(AjustarHoja, CondensaElTextoEnSuCeldaYEscalaLaHojaQueNoCabe)
{
    const auto texto = [](int x, const char* t) {
        LineaReporte l;
        l.tipo = LineaReporte::Tipo::Pos;
        l.x = int16_t(x);
        l.y = 1000;
        l.texto = QString::fromUtf8(t);
        l.tamano = 8;
        return l;
    };
    const auto cuadro = [](int x1, int x2, int y1 = 950, int y2 = 1220) {
        LineaReporte l;
        l.tipo = LineaReporte::Tipo::Cuadro;
        l.x = int16_t(x1);
        l.x2 = int16_t(x2);
        l.y = int16_t(y1);
        l.y2 = int16_t(y2);
        return l;
    };
    const double letra = QFontMetricsF(FuenteDibujo(texto(0, "x"))).horizontalAdvance(u'X'); // 96 twips
    const QSizeF a4(11500, 16440);
    struct Caso {
        const char* que;
        QList<LineaReporte> hoja;
        double inicio, fin; // of the ink, as drawn, in the page's coordinates
        double escala;
    };
    const Caso casos[] = {
        { "a text that fits its cell stays as written", { cuadro(300, 1300), texto(400, "SETIEMBRE") }, 400,
            400 + 9 * letra, 1 },
        { "a name wider than its cell keeps its start and ends before the edge",
            { cuadro(3400, 5000), texto(3500, "CORPORACION INDUSTRIAL DEL NORTE") }, 3500, 5000 - 30, 1 },
        { "an amount starting left of its cell keeps its last digit and starts inside the cell",
            { cuadro(150, 10000), cuadro(10000, 11700), texto(9800, "1,234,567,890,123") }, 10000 + 30,
            9800 + 17 * letra, 11500.0 / 11700 },
        { "blanks in front of an amount are not its ink",
            { cuadro(150, 10000), cuadro(10000, 11000), texto(9800, "      1,234") }, 9800 + 6 * letra,
            9800 + 11 * letra, 1 },
        { "a line that does not reach the text's row is no edge of its cell",
            { cuadro(3000, 3000, 0, 900), texto(2500, "ATRAVIESA LA LINEA") }, 2500, 2500 + 18 * letra, 1 },
        { "a text that leaves its cell into open space is condensed into the cell",
            { cuadro(150, 11000),
                texto(300,
                    "X .-  ASISTENTE DE LA CASILLA 383 (MOV. DE LA DEPREC.INVER.INMOB, "
                    "ACTIVOS ADQUIRIDOS EN ARREND. FINANC. E IME ACUM.)") },
            300, 11000 - 30, 1 },
        { "a frame wider than the area scales the page", { cuadro(150, 23000), texto(300, "TITULO") }, 300,
            300 + 6 * letra, 11500.0 / 23000 },
        // A listing: a header band of rectangles from x 200, and rows of texts below it.
        { "a listing's value written left of its column moves whole under its caption",
            { cuadro(200, 11200, 300, 840), cuadro(200, 800, 300, 840), cuadro(200, 2000, 300, 840),
                texto(190, "1    "), texto(500, "M001           ") },
            830, 830 + 4 * letra, 1 },
        { "a value wider than its listing's column is condensed into it",
            { cuadro(200, 11200, 300, 840), cuadro(200, 7800, 300, 840), cuadro(200, 9550, 300, 840),
                cuadro(200, 10100, 300, 840), texto(8000, "PERU"), texto(9500, "100.00") },
            9550 + 30, 10100 - 30, 1 },
        { "a value within its listing's column stays as written",
            { cuadro(200, 11200, 300, 840), cuadro(200, 4150, 300, 840), cuadro(200, 6700, 300, 840),
                texto(6700, "01/05/1960 "), texto(4200, "Higgins Paz Ambrosio Bern") },
            4200, 4200 + 25 * letra, 1 },
        { "a line alone under a listing's header is drawn as written",
            { cuadro(200, 11200, 300, 840), cuadro(200, 800, 300, 840), cuadro(200, 2000, 300, 840),
                texto(190, "Informe Técnico Elaborado por :") },
            190, 190 + 31 * letra, 1 },
    };
    for (const Caso& c : casos) {
        const AjusteHoja a = AjustarHoja(c.hoja, a4);
        const LineaReporte& l = c.hoja.last();
        const AjusteHoja::Texto& t = a.textos.last();
        const QString tinta = l.texto.trimmed();
        const double delante
            = QFontMetricsF(FuenteDibujo(l)).horizontalAdvance(l.texto.left(l.texto.indexOf(tinta)));
        const double inicio = t.x + delante * t.estrechez;
        const double fin = inicio + QFontMetricsF(FuenteDibujo(l)).horizontalAdvance(tinta) * t.estrechez;
        EXPECT_NEAR(inicio, c.inicio, 1) << c.que;
        EXPECT_NEAR(fin, c.fin, 1) << c.que;
        EXPECT_NEAR(a.escala, c.escala, 1e-9) << c.que;
        EXPECT_EQ(a.origen, QPointF(0, 0)) << c.que;
    }
}

} // namespace
