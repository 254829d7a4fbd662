/*
 * Tests the report preview window on report files that EscribirReporteDePrueba writes into a
 * temporary folder. It covers turning pages, scrolling, page ranges, printing to a recording
 * printer or to real PDF files, printing with no printer, and reports that are missing or
 * incomplete. SetUp points shared::gsRutaRpt at the folder, clears gbRangoHojas and writes a
 * ten-page file whose pages 5 to 10 are landscape. abrir sets sRut before Load, which reads the
 * file, so range tests set the global range before calling abrir, and TearDown clears it.
 */
#include "reports/frmPreview.h"

#include "ReporteDePrueba.h"
#include "platform/ui/QtPrinterBackend.h"
#include "reports/EstadoReporte.h"
#include "reports/HojaPrevia.h"
#include "shared/core/Globals.h"
#include "support/Pantalla.h"
#include "support/RecordingPrinter.h"
#include "support/ScriptedMessages.h"
#include "support/TempFolderTest.h"

#include <QApplication>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

using namespace reports;

namespace
{

class frmPreviewTest : public TempFolderTest
{
protected:
    void SetUp() override
    {
        // The preview looks for sRut under this folder.
        shared::gsRutaRpt = m_dir.path();
        gbRangoHojas = false;
        // Index 4 is the fifth page, so pages 1 to 4 are portrait and 5 to 10 landscape.
        EscribirReporteDePrueba(path("00000010.PRN"), 10, 4);
    }
    // gbRangoHojas is global; if left true it would cut the pages of the next test.
    void TearDown() override { gbRangoHojas = false; }

    std::unique_ptr<frmPreview> abrir(const QString& archivo = QStringLiteral("00000010.PRN"))
    {
        auto f = std::make_unique<frmPreview>();
        // Set before Load, which reads the file it names.
        f->sRut = archivo;
        f->Load();
        return f;
    }
    void rango(int desde, int hasta)
    {
        gbRangoHojas = true;
        // Page numbers are 1-based: rango(3, 5) loads pages 3, 4 and 5.
        giHojaDesde = int16_t(desde);
        giHojaHasta = int16_t(hasta);
    }
    // Each page begins with its title text, so the first drawing names the page shown.
    QString textoVisible(frmPreview& f) { return f.hoja()->pagina()->dibujos.first().texto; }
};

TEST_F(frmPreviewTest, PagesTurnBetweenTheFirstAndTheLast)
{
    auto f = abrir();
    EXPECT_EQ(f->iHojasCargadas, 10);
    EXPECT_EQ(f->Caption(), "Presentación Preliminar");
    EXPECT_EQ(textoVisible(*f), "Página 1");
    // Button 2 goes back and button 3 goes forward, and both stop at the ends. Going back from
    // index 0 stays there, and twelve steps forward stop on index 9.
    f->tlbPrevia_ButtonClick(2);
    EXPECT_EQ(f->iNroHoja, 0);
    for (int i = 0; i < 12; ++i)
        f->tlbPrevia_ButtonClick(3);
    EXPECT_EQ(f->iNroHoja, 9);
    EXPECT_EQ(textoVisible(*f), "Página 10");
    f->tlbPrevia_ButtonClick(2);
    EXPECT_EQ(textoVisible(*f), "Página 9");
}

TEST_F(frmPreviewTest, ScrollBarsMoveThePageAndANewPageStartsAtTheTop)
{
    auto f = abrir();
    // The sheet starts 100 units to the left, converted by ui::px; the bar values use the same
    // units, so 4000 down and 900 across give the position checked below.
    EXPECT_EQ(f->hoja()->pos(), QPoint(ui::px(-100), 0));
    f->vsbPic->setValue(4000);
    f->HScroll1->setValue(900);
    EXPECT_EQ(f->hoja()->pos(), QPoint(ui::px(-900), ui::px(-4000)));
    // Turning the page puts only the vertical bar back to 0.
    f->tlbPrevia_ButtonClick(3);
    EXPECT_EQ(f->vsbPic->Value(), 0);
    EXPECT_EQ(f->HScroll1->Value(), 900);
    EXPECT_EQ(f->hoja()->pos(), QPoint(ui::px(-100), 0)); // its own left edge until the bar moves
}

TEST_F(frmPreviewTest, RangeOfPagesStandsOnTheFirstPictures)
{
    rango(3, 5);
    auto f = abrir();
    // Only the range is loaded, so index 0 is page 3 and three steps forward stop on page 5.
    EXPECT_EQ(f->iHojasCargadas, 3);
    EXPECT_EQ(textoVisible(*f), "Página 3");
    f->tlbPrevia_ButtonClick(3);
    f->tlbPrevia_ButtonClick(3);
    f->tlbPrevia_ButtonClick(3);
    EXPECT_EQ(textoVisible(*f), "Página 5");
}

TEST_F(frmPreviewTest, PrintsSheetsWithTheirOrientationAndConfirmsAfterwards)
{
    support::RecordingPrinter impresora;
    support::ScriptedMessages mensajes;
    auto f = abrir();
    // The shown page is turned first, so the test can check that printing does not move it.
    f->tlbPrevia_ButtonClick(3);
    f->tlbPrevia_ButtonClick(4);
    EXPECT_EQ(impresora.pages(), 10);
    EXPECT_EQ(impresora.endedDocs(), 1);
    std::vector<int> orientaciones;
    for (const auto& c : impresora.commands())
        if (c.kind == support::PrintCommand::StartPage)
            orientaciones.push_back(c.orientation);
    // The first four sheets share one orientation value and the last six share another, changing
    // where the file's orientation tag stands.
    EXPECT_EQ(orientaciones, (std::vector<int> { 1, 1, 1, 1, 2, 2, 2, 2, 2, 2 }));
    const auto textos = impresora.texts();
    // The file's Courier New prints as Liberation Mono, while positions print as written: 300 and
    // 350 for the first title.
    EXPECT_EQ(textos.front().family, "Liberation Mono");
    EXPECT_EQ(textos.front().x, 300);
    EXPECT_EQ(textos.front().y, 350);
    EXPECT_TRUE(textos.front().bold);
    // Ten pages with one rectangle each give 40 lines, four sides per rectangle.
    EXPECT_EQ(impresora.lines().size(), 40u);
    // After printing, the printer is back in portrait whatever the last sheet used.
    EXPECT_EQ(ui::ThePrinter().Orientation(), ui::vbPRORPortrait);
    ASSERT_EQ(mensajes.boxes().size(), 1u);
    EXPECT_EQ(mensajes.boxes()[0].text, "Reporte se imprimió satisfactoriamente.");
    EXPECT_EQ(mensajes.boxes()[0].icon, win::vbInformation);
    // Without a range the viewer stays on the page shown.
    EXPECT_EQ(f->iNroHoja, 1);
}

TEST_F(frmPreviewTest, RangePrintsItsSheetsOnly)
{
    support::RecordingPrinter impresora;
    support::ScriptedMessages mensajes;
    rango(3, 5);
    auto f = abrir();
    f->tlbPrevia_ButtonClick(4);
    // Three sheets, the first text being the title of report page 3.
    EXPECT_EQ(impresora.pages(), 3);
    ASSERT_FALSE(impresora.texts().empty());
    EXPECT_EQ(impresora.texts().front().text, "Página 3");
    EXPECT_EQ(impresora.texts().back().page, 3);
}

TEST_F(frmPreviewTest, PrinterFailureIsShownAndNeverConfirmed)
{
    // Each printer error number is paired with the message the viewer must show for it.
    const struct {
        int error;
        const char* mensaje;
    } casos[] = {
        { 482, "No existe una impresora seleccionada.Verifique." },
        { 20545, "La Impresión ha sido Cancelada." },
    };
    for (const auto& c : casos) {
        support::RecordingPrinter impresora;
        support::ScriptedMessages mensajes;
        auto f = abrir();
        // Only the next document fails, so the retry on the same viewer prints all ten pages.
        impresora.failNextDoc(c.error);
        f->tlbPrevia_ButtonClick(4);
        ASSERT_EQ(mensajes.boxes().size(), 1u);
        EXPECT_EQ(mensajes.boxes()[0].text, QString::fromUtf8(c.mensaje));
        EXPECT_EQ(mensajes.boxes()[0].title, "Impresión");
        EXPECT_EQ(impresora.pages(), 0);
        // The viewer goes on: a second try prints.
        f->tlbPrevia_ButtonClick(4);
        EXPECT_EQ(impresora.pages(), 10);
        EXPECT_EQ(mensajes.boxes().back().text, "Reporte se imprimió satisfactoriamente.");
    }
}

TEST_F(frmPreviewTest, MissingFileAndIncompleteReport)
{
    support::ScriptedMessages mensajes;
    // A file that does not exist raises one box and leaves no pages loaded.
    auto f = abrir(QStringLiteral("00000099.PRN"));
    ASSERT_EQ(mensajes.boxes().size(), 1u);
    EXPECT_EQ(mensajes.boxes()[0].text, "Archivo Físico del Reporte no Existe.");
    EXPECT_EQ(mensajes.boxes()[0].title, "Error al Imprimir");
    EXPECT_EQ(f->iHojasCargadas, 0);

    // One drawing followed by the incomplete-report line: the caption says so and a box names the
    // section.
    writeFile("00000011.PRN",
        "<!font!>Courier New<!/font!>\r\npPos|1|2|x|False|8|0|\r\n" + LineaIncompleto(QStringLiteral("Identificación")).toLatin1()
            + "\r\n<!nHojas!>1<!/nHojas!>\r\n");
    support::RecordingPrinter impresora;
    auto g = abrir(QStringLiteral("00000011.PRN"));
    EXPECT_EQ(g->Caption(), "Presentación Preliminar - Reporte incompleto");
    EXPECT_EQ(mensajes.boxes().back().text,
        "El reporte está incompleto: no se escribió la sección Identificación ni las que le siguen.");
    // Answering No to the question asked before printing an incomplete report prints nothing.
    mensajes.answer(win::vbNo);
    g->tlbPrevia_ButtonClick(4);
    EXPECT_EQ(impresora.pages(), 0);
    EXPECT_NE(mensajes.boxes().back().text, "Reporte se imprimió satisfactoriamente.");
}

// A real PDF file through Qt's printing, checked with the PDF tools.
TEST_F(frmPreviewTest, PrintsToAPdfFileWithPortraitAndLandscapeSheets)
{
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    // Without pdfinfo the test fails rather than skips.
    ASSERT_FALSE(pdfinfo.isEmpty()) << "pdfinfo (poppler-utils) is not installed: the test needs it";
    support::ScriptedMessages mensajes;
    // The PDF backend replaces the printer's backend only for this print; the previous one is
    // restored before pdfinfo runs.
    auto anterior = ui::ThePrinter().setBackend(ui::QtPrinterBackend::pdf(path("reporte.pdf")));
    auto f = abrir();
    f->tlbPrevia_ButtonClick(4);
    ui::ThePrinter().setBackend(std::move(anterior));
    QProcess p;
    // Asking for pages 1 to 10 makes pdfinfo list one size line per page.
    p.start(pdfinfo, { QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("10"), path("reporte.pdf") });
    ASSERT_TRUE(p.waitForFinished(20000));
    const QString info = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+10\\b")))) << info.toStdString();
    const QRegularExpression tamano(QStringLiteral("Page\\s+(\\d+) size:\\s+([\\d.]+) x ([\\d.]+)"));
    int vistas = 0;
    for (auto it = tamano.globalMatch(info); it.hasNext();) {
        const auto m = it.next();
        // Pages 5 and up are landscape, so their width and height swap. Both are checked against
        // A4 in points, 595.3 by 841.9, within one point.
        const bool apaisada = m.captured(1).toInt() >= 5;
        const double ancho = m.captured(2).toDouble(), alto = m.captured(3).toDouble();
        EXPECT_NEAR(apaisada ? alto : ancho, 595.3, 1) << m.captured(0).toStdString();
        EXPECT_NEAR(apaisada ? ancho : alto, 841.9, 1) << m.captured(0).toStdString();
        ++vistas;
    }
    EXPECT_EQ(vistas, 10);
}

// With no printer installed, "Imprimir" asks for a PDF file and prints into it; cancelling
// that choice is a cancelled print.
TEST_F(frmPreviewTest, WithoutAPrinterThePrintGoesToAPdfFileTheUserNames)
{
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "this machine has a printer";
    support::ScriptedMessages mensajes;
    auto anterior = ui::ThePrinter().setBackend(std::make_unique<ui::QtPrinterBackend>(ui::QtPrinterBackend::Mode::Dialog));
    QString respuesta;
    // The chooser returns respuesta, which is empty at first and reads as a cancelled choice; the
    // previous chooser is kept so it can be restored.
    auto eleccion = ui::QtPrinterBackend::setPdfChooser([&] { return respuesta; });
    auto f = abrir();
    f->tlbPrevia_ButtonClick(4);
    ASSERT_EQ(mensajes.boxes().size(), 1u);
    EXPECT_EQ(mensajes.boxes()[0].text, "La Impresión ha sido Cancelada.");
    // The path has no extension, and the file written is elegido.pdf.
    respuesta = path("elegido");
    f->tlbPrevia_ButtonClick(4);
    ui::QtPrinterBackend::setPdfChooser(eleccion);
    ui::ThePrinter().setBackend(std::move(anterior));
    EXPECT_EQ(mensajes.boxes().back().text, "Reporte se imprimió satisfactoriamente.");
    EXPECT_TRUE(readFile("elegido.pdf").startsWith("%PDF"));
}

} // namespace

// The viewer opens showing a whole A4 page's width, fits the screen, and can be resized and
// maximised.
TEST_F(frmPreviewTest, OpensAPageWideAndCanBeResized)
{
    auto f = abrir();
    f->show();
    QApplication::processEvents();
    // The background is at least an A4 width less 100, in the units ui::px converts.
    EXPECT_GE(f->picFondo->width(), ui::px(11906 - 100));
    EXPECT_EQ(test::FueraDePantalla(*f), QStringList());
    EXPECT_TRUE(f->windowFlags() & Qt::WindowMaximizeButtonHint);
    // A maximum size above the current size leaves the window room to grow.
    EXPECT_GT(f->maximumSize().width(), f->width());
    EXPECT_GT(f->maximumSize().height(), f->height());
    f->hide();
}
