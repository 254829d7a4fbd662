/*
 * Drives Printer through a RecordingPrinter, which logs each text, line and sheet start with its
 * page. The tests cover twip positions, font metrics, lazy sheet starts with their own
 * orientation, and error numbers. A PDF run is read back through the poppler tools pdftotext,
 * pdfinfo and pdffonts.
 */
#include "support/RecordingPrinter.h"

#include "platform/ui/Printer.h"
#include "platform/ui/QtPrinterBackend.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ui;
using support::PrintCommand;

namespace
{

TEST(PrinterTest, PrintsTextAtPositionsInTwipsWithLineEnds)
{
    Printer printer;
    support::RecordingPrinter rec(printer);
    printer.setFontName("Courier new");
    printer.setFontSize(8);
    printer.setFontBold(true);
    printer.CurrentX = 400;
    printer.CurrentY = 300;
    printer.Print("INCONSISTENCIAS DETECTADAS ");
    // A Print with a line end sends CurrentX back to 0, not to 400, and moves CurrentY down by one
    // TextHeight of the current font.
    EXPECT_EQ(printer.CurrentX, 0);
    EXPECT_NEAR(printer.CurrentY, 300 + printer.TextHeight(), 0.01);
    printer.setFontBold(false);
    printer.CurrentX = 400;
    // Passing false keeps the position on the line, so "B" is recorded at 400 plus the width of
    // "A".
    printer.Print("A", false);
    printer.Print("B");
    printer.EndDoc();

    const auto texts = rec.texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "INCONSISTENCIAS DETECTADAS ");
    EXPECT_EQ(texts[0].x, 400);
    EXPECT_EQ(texts[0].y, 300);
    EXPECT_EQ(texts[0].fontName, "Courier new");
    // The requested name is kept as fontName, while the face actually used is recorded as family.
    EXPECT_EQ(texts[0].family, "Liberation Mono");
    EXPECT_EQ(texts[0].fontSize, 8);
    EXPECT_TRUE(texts[0].bold);
    EXPECT_FALSE(texts[1].bold);
    EXPECT_NEAR(texts[2].x, 400 + printer.TextWidth("A"), 0.01)
        << "Print without a line end stays on the line";
    EXPECT_EQ(rec.pages(), 1);
    EXPECT_EQ(rec.endedDocs(), 1);
}

TEST(PrinterTest, MonospacedMetricsMatchCourierNew)
{
    Printer printer;
    support::RecordingPrinter rec(printer);
    printer.setFontName("Courier New");
    printer.setFontSize(10);
    // Courier New advances 0.6 em a character: 10 points = 200 twips, so 120 twips.
    EXPECT_NEAR(printer.TextWidth("0123456789"), 1200, 12);
    // Three spaces are as wide as three letters, which only holds for a monospaced face.
    EXPECT_NEAR(printer.TextWidth("   "), printer.TextWidth("abc"), 0.01);
}

TEST(PrinterTest, SheetsStartLazilyWithTheirOwnOrientation)
{
    Printer printer;
    support::RecordingPrinter rec(printer);
    printer.Print("portrait page");
    printer.NewPage();
    printer.setOrientation(vbPRORLandscape); // before anything is drawn on sheet 2
    // The width already reflects landscape, although sheet 2 has no drawing yet.
    EXPECT_EQ(printer.ScaleWidth(), 16440);
    printer.Line(300, 720, 10000, 720);
    printer.setOrientation(vbPRORPortrait); // sheet 2 is started: applies to sheet 3
    printer.NewPage();
    // The second NewPage still records a start for sheet 3, so a blank sheet lies between 2 and 4.
    printer.NewPage(); // a blank sheet between
    printer.Print("third");
    printer.NewPage(); // ended right after a new sheet: no blank sheet
    printer.EndDoc();

    std::vector<std::pair<int, int>> sheets;
    for (const auto& c : rec.commands())
        if (c.kind == PrintCommand::StartPage)
            sheets.push_back({ c.page, c.orientation });
    // Orientation 1 is portrait and 2 is landscape. Only sheet 2 is landscape, because the later
    // switch back came after that sheet had started.
    EXPECT_EQ(sheets, (std::vector<std::pair<int, int>> { { 1, 1 }, { 2, 2 }, { 3, 1 }, { 4, 1 } }));
    ASSERT_EQ(rec.lines().size(), 1u);
    EXPECT_EQ(rec.lines()[0].page, 2);
    EXPECT_EQ(rec.texts().back().page, 4);
    // After EndDoc, Page() reads 0.
    EXPECT_EQ(printer.Page(), 0) << "the document has ended";
}

TEST(PrinterTest, ErrorsTheCallersBranchOn)
{
    Printer printer;
    support::RecordingPrinter rec(printer);
    struct Case {
        const char* what;
        std::function<void()> act;
        int number;
    };
    const std::vector<Case> cases = {
        { "font size zero", [&] { printer.setFontSize(0); }, 380 },
        { "orientation 3", [&] { printer.setOrientation(3); }, 380 },
        { "glyphs of no width", [&] { printer.setFontStretch(0); }, 380 },
        { "no printer",
            [&] {
                // The next document start fails with this number. The Print below starts the
                // document, so the error surfaces from Print.
                rec.failNextDoc(482);
                printer.Print("x");
            },
            482 },
        { "cancelled",
            [&] {
                rec.failNextDoc(20545);
                printer.Print("x");
            },
            20545 },
    };
    for (const Case& c : cases) {
        try {
            // ADD_FAILURE is reached only when act returns without throwing basic::RuntimeError.
            c.act();
            ADD_FAILURE() << c.what << ": no error";
        } catch (const basic::RuntimeError& e) {
            EXPECT_EQ(e.number(), c.number) << c.what;
        }
    }
    // None of the failed prints recorded any text.
    EXPECT_TRUE(rec.texts().empty());
    // After the failures the printer still accepts a new document, and KillDoc discards it, which
    // the recorder counts.
    printer.Print("after the failure");
    printer.KillDoc();
    EXPECT_EQ(rec.killedDocs(), 1);
}

QString pdfText(const QString& pdf, int page)
{
    QProcess p;
    // Extracts one page with its layout kept, writing to standard output ("-"). If the tool fails,
    // the result is an empty string.
    p.start("pdftotext", { "-layout", "-f", QString::number(page), "-l", QString::number(page), pdf, "-" });
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString pdfInfo(const QString& pdf)
{
    QProcess p;
    // Asking for a page range makes pdfinfo print a "Page N size" line for each page.
    p.start("pdfinfo", { "-f", "1", "-l", "9", pdf });
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST(PrinterTest, PdfOfTwoSheetsInTwoOrientationsReadsBack)
{
    ASSERT_FALSE(QStandardPaths::findExecutable("pdftotext").isEmpty())
        << "pdftotext (poppler-utils) is not installed: the test needs it";
    QTemporaryDir dir;
    const QString file = dir.filePath("report.pdf");
    // The backend writes the sheets into the given PDF file.
    Printer printer(QtPrinterBackend::pdf(file));
    printer.setFontName("Courier New");
    printer.setFontSize(8);
    printer.setFontBold(true);
    printer.CurrentX = 400;
    printer.CurrentY = 300;
    printer.Print("INCONSISTENCIAS DETECTADAS ");
    printer.setFontBold(false);
    printer.CurrentX = 400;
    printer.CurrentY = 1000;
    printer.Print(" 1. Casilla 113 no cuadra con el balance");
    printer.Line(300, 720, 10000, 720);
    printer.NewPage();
    // The switch comes after NewPage and before any drawing, so it applies to sheet 2.
    printer.setOrientation(vbPRORLandscape);
    printer.CurrentX = 500;
    printer.CurrentY = 1000;
    printer.Print(" Inconsistencias Detectadas :  1");
    printer.EndDoc();

    EXPECT_TRUE(pdfText(file, 1).contains("INCONSISTENCIAS DETECTADAS"));
    EXPECT_TRUE(pdfText(file, 1).contains("1. Casilla 113 no cuadra con el balance"));
    // The \s+ allows for the spacing that -layout puts between the words.
    EXPECT_TRUE(pdfText(file, 2).contains(QRegularExpression("Inconsistencias Detectadas :\\s+1")))
        << pdfText(file, 2).toStdString();
    const QString info = pdfInfo(file);
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+2"))) << info.toStdString();
    // pdfinfo gives each page's size; the second one is wider than high.
    const auto m1 = QRegularExpression("Page\\s+1 size:\\s+([\\d.]+) x ([\\d.]+)").match(info);
    const auto m2 = QRegularExpression("Page\\s+2 size:\\s+([\\d.]+) x ([\\d.]+)").match(info);
    ASSERT_TRUE(m1.hasMatch() && m2.hasMatch()) << info.toStdString();
    EXPECT_LT(m1.captured(1).toDouble(), m1.captured(2).toDouble());
    EXPECT_GT(m2.captured(1).toDouble(), m2.captured(2).toDouble());
    // The monospaced face is embedded.
    QProcess fonts;
    fonts.start("pdffonts", { file });
    fonts.waitForFinished(30000);
    EXPECT_TRUE(QString::fromUtf8(fonts.readAllStandardOutput()).contains("LiberationMono"));
}

} // namespace
