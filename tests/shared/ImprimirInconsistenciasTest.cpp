/*
 * Drives ImprimirInconsistencias against a recording printer and checks what it draws. Each page
 * gets four heading texts, one numbered line per message read from the file named by
 * gsNombreArchivo, a closing count and four frame lines. The fixture pins the clock so the
 * heading's date and time are known, points gsNombreArchivo into a temporary folder, and writes
 * the message file before each call. Lines step 270 from y 1000 and a page holds 40 of them, which
 * the page-break cases trace. The last two tests swap in a PDF backend and force print failures,
 * expecting no finished document and, on failure, one critical message box.
 */
#include "shared/ImprimirInconsistencias.h"
#include "basic/DateTime.h"
#include "platform/ui/Printer.h"
#include "platform/ui/QtPrinterBackend.h"
#include "platform/win/MsgBox.h"
#include "platform/win/TextFile.h"
#include "shared/SharedState.h"
#include "support/RecordingPrinter.h"
#include "support/ScriptedMessages.h"

#include <QFontMetricsF>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace shared;
using support::PrintCommand;

namespace
{

class ImprimirInconsistenciasTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Pinned so the heading shows 09/03/2016 and 14:05:07; TearDown resets it so later tests
        // see the real clock.
        basic::Clock::setFixed(QDateTime(QDate(2016, 3, 9), QTime(14, 5, 7)));
        gsNombreArchivo = dir.filePath("Mens.txt");
    }
    void TearDown() override { basic::Clock::reset(); }

    // Writes n lines "Casilla i: inconsistencia" numbered from 1; with n 0 the file exists but is
    // empty, which is not the same as removing it.
    void mensajes(int n)
    {
        QStringList lineas;
        for (int i = 1; i <= n; ++i)
            lineas << QStringLiteral("Casilla %1: inconsistencia").arg(i);
        win::TextFile::writeLines(gsNombreArchivo, lineas);
    }

    // Keeps the commands recorded for one page, numbered from 1, in their recorded order.
    static std::vector<PrintCommand> enPagina(const std::vector<PrintCommand>& cs, int pagina)
    {
        std::vector<PrintCommand> out;
        for (const auto& c : cs)
            if (c.page == pagina)
                out.push_back(c);
        return out;
    }

    QTemporaryDir dir;
    // Records the message boxes shown during a test, so cases can assert none or exactly one.
    support::ScriptedMessages cajas;
};

TEST_F(ImprimirInconsistenciasTest, ThreeMessagesAreNumberedAndFramed)
{
    // Built before the call; what ImprimirInconsistencias sends to the printer is read back from
    // it.
    support::RecordingPrinter impresora;
    mensajes(3);
    ImprimirInconsistencias();

    const auto textos = impresora.texts();
    // Four heading texts, one per message and the count.
    ASSERT_EQ(textos.size(), 4u + 3u + 1u);
    EXPECT_EQ(textos[0].text, "09/03/2016");
    EXPECT_EQ(textos[1].text, "INCONSISTENCIAS DETECTADAS ");
    EXPECT_EQ(textos[2].text, "14:05:07");
    EXPECT_EQ(textos[3].text, "DECLARACIÓN PAGO ANUAL IMPUESTO A LA RENTA 3RA. CAT. 2006");
    EXPECT_TRUE(textos[3].bold);
    EXPECT_EQ(textos[3].fontName, "Courier new");
    EXPECT_EQ(textos[3].fontSize, 8);
    // Message lines start at y 1000 and step 270; the count takes the next step, 1000 + 3 × 270 =
    // 1810.
    const double ys[] = { 1000, 1270, 1540 };
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(textos[4 + i].text, QStringLiteral(" %1. Casilla %1: inconsistencia").arg(i + 1));
        EXPECT_EQ(textos[4 + i].x, 400);
        EXPECT_EQ(textos[4 + i].y, ys[i]);
        EXPECT_FALSE(textos[4 + i].bold);
    }
    EXPECT_EQ(textos[7].text, " Inconsistencias Detectadas :  3");
    EXPECT_EQ(textos[7].x, 500);
    EXPECT_EQ(textos[7].y, 1810);

    // The frame: its first line runs from y 720 down to 2080, one step of 270 below the count, and
    // its last reaches x 10000, the right side that condensed lines must fit in.
    const auto lineas = impresora.lines();
    ASSERT_EQ(lineas.size(), 4u);
    EXPECT_EQ(lineas[0].x, 300);
    EXPECT_EQ(lineas[0].y, 720);
    EXPECT_EQ(lineas[0].y2, 2080);
    EXPECT_EQ(lineas[3].x2, 10000);
    EXPECT_EQ(impresora.endedDocs(), 1);
    EXPECT_EQ(cajas.count(), 0u);
}

TEST_F(ImprimirInconsistenciasTest, AnEmptyFilePrintsTheCountZero)
{
    support::RecordingPrinter impresora;
    mensajes(0);
    ImprimirInconsistencias();
    const auto textos = impresora.texts();
    ASSERT_EQ(textos.size(), 5u);
    EXPECT_EQ(textos[4].text, " Inconsistencias Detectadas :  0");
    // With no messages the count takes the first line's place at 1000 and the frame closes one
    // step below, at 1270.
    EXPECT_EQ(textos[4].y, 1000);
    EXPECT_EQ(impresora.lines()[0].y2, 1270);
}

TEST_F(ImprimirInconsistenciasTest, EveryFullPageBreaksAndGetsItsOwnHeadingAndFrame)
{
    struct Caso {
        int mensajes;
        int paginas;
        double yCuenta; // on the last page
    };
    // 40 messages fill page 1, so the count alone opens page 2 at 1000; 41 puts message 41 at 1000
    // and the count at 1270; 95 is 40 + 40 + 15, so page 3 holds 15 lines from 1000 and the count
    // at 1000 + 15 × 270 = 5050.
    for (const Caso c : { Caso { 40, 2, 1000 }, Caso { 41, 2, 1270 }, Caso { 95, 3, 1000 + 15 * 270 } }) {
        support::RecordingPrinter impresora;
        mensajes(c.mensajes);
        ImprimirInconsistencias();
        EXPECT_EQ(impresora.pages(), c.paginas) << c.mensajes;
        for (int p = 1; p <= c.paginas; ++p) {
            const auto cs = enPagina(impresora.commands(), p);
            int textos = 0, lineas = 0;
            double maxY = 0;
            for (const auto& k : cs) {
                textos += k.kind == PrintCommand::Text;
                lineas += k.kind == PrintCommand::Line;
                if (k.kind == PrintCommand::Text)
                    maxY = std::max(maxY, k.y);
            }
            EXPECT_EQ(lineas, 4) << c.mensajes << " messages, page " << p;
            // The 40th line of a page sits at 1000 + 39 × 270 = 11530.
            EXPECT_LE(maxY, 1000 + 39 * 270) << "nothing runs past the 40th line";
            EXPECT_GE(textos, 5);
        }
        const auto ultima = enPagina(impresora.texts(), c.paginas);
        EXPECT_EQ(ultima.back().text, QStringLiteral(" Inconsistencias Detectadas :  %1").arg(c.mensajes));
        EXPECT_EQ(ultima.back().y, c.yCuenta);
        const auto segunda = enPagina(impresora.texts(), 2);
        // Page 2 repeats the heading, so its fifth text is the first message carried over.
        EXPECT_EQ(segunda[1].text, "INCONSISTENCIAS DETECTADAS ");
        if (c.mensajes > 40)
            EXPECT_EQ(segunda[4].text, " 41. Casilla 41: inconsistencia");
    }
}

// A message longer than the frame is condensed into it; a short one keeps its glyphs.
TEST_F(ImprimirInconsistenciasTest, ALongMessageIsCondensedInsideTheFrame)
{
    support::RecordingPrinter impresora;
    // 180 extra characters make this line wider than the frame at the font's normal width.
    const QString largo = QStringLiteral("Casilla 127: ") + QString(180, QLatin1Char('x'));
    win::TextFile::writeLines(gsNombreArchivo, { largo, QStringLiteral("Casilla 2: breve") });
    ImprimirInconsistencias();

    const auto textos = impresora.texts();
    ASSERT_EQ(textos.size(), 4u + 2u + 1u);
    const PrintCommand& l = textos[4];
    EXPECT_EQ(l.text, " 1. " + largo);
    ASSERT_LT(l.stretch, 1.0);
    // The printed width is the font's advance scaled by the stretch factor; it must end inside x
    // 10000 but beyond 9000, so the text is narrowed just enough.
    const double ancho = QFontMetricsF(l.font).horizontalAdvance(l.text) * l.stretch;
    EXPECT_LE(l.x + ancho, 10000.0) << "the frame's right side";
    EXPECT_GT(l.x + ancho, 9000.0) << "condensed no more than it needs";
    EXPECT_EQ(textos[5].stretch, 1.0);
    EXPECT_EQ(textos[6].stretch, 1.0) << "the count after them";
}

TEST_F(ImprimirInconsistenciasTest, SixtyMessagesMakeATwoPagePdf)
{
    const QString pdf = dir.filePath("inconsistencias.pdf");
    // setBackend returns the backend it replaces, which is put back after the call so later tests
    // print through the backend they expect.
    auto anterior = ui::ThePrinter().setBackend(ui::QtPrinterBackend::pdf(pdf));
    // 60 messages: 40 on page 1, then 20 and the count on page 2.
    mensajes(60);
    ImprimirInconsistencias();
    ui::ThePrinter().setBackend(std::move(anterior));

    QProcess info;
    // Relies on the pdfinfo and pdftotext tools; if one is absent or runs past 30 seconds,
    // waitForFinished is false and the ASSERT stops the test.
    info.start("pdfinfo", { pdf });
    ASSERT_TRUE(info.waitForFinished(30000));
    EXPECT_TRUE(
        QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+2\\n")));
    QProcess texto;
    texto.start("pdftotext", { "-f", "2", "-l", "2", pdf, "-" });
    ASSERT_TRUE(texto.waitForFinished(30000));
    const QString segunda = QString::fromUtf8(texto.readAllStandardOutput());
    EXPECT_TRUE(segunda.contains("60. Casilla 60: inconsistencia"));
    EXPECT_TRUE(segunda.contains(QRegularExpression("Inconsistencias Detectadas :\\s+60")));
    EXPECT_FALSE(segunda.contains("40. Casilla 40")) << "the first 40 stay on page 1";
    EXPECT_EQ(cajas.count(), 0u);
}

TEST_F(ImprimirInconsistenciasTest, FailuresAreShownUnderImpresionAndNothingIsPrinted)
{
    struct Caso {
        int error; // 0: the message file is missing
        QString mensaje;
    };
    // The first two errors come from the recorder when the document starts; the third case removes
    // the message file instead.
    const Caso casos[] = {
        { 482, "No existe una impresora seleccionada.Verifique." },
        { 20545, "La Impresión ha sido Cancelada." },
        { 0, "Error Técnico : (53) " },
    };
    for (const Caso& c : casos) {
        support::RecordingPrinter impresora;
        cajas.clear();
        if (c.error) {
            mensajes(2);
            // The file is written first so that only the print path fails, with this number.
            impresora.failNextDoc(c.error);
        } else {
            QFile::remove(gsNombreArchivo);
        }
        ImprimirInconsistencias();
        ASSERT_EQ(cajas.count(), 1u) << c.error;
        EXPECT_TRUE(cajas.last().text.startsWith(c.mensaje)) << cajas.last().text.toStdString();
        EXPECT_EQ(cajas.last().title, "Impresión");
        EXPECT_EQ(cajas.last().icon, win::vbCritical);
        // No document is ended and none is left open after a failure.
        EXPECT_EQ(impresora.endedDocs(), 0);
        EXPECT_FALSE(ui::ThePrinter().inDocument());
    }
}

} // namespace
