/*
 * Backend that renders printer commands with a QPrinter set to A4. Output goes to a real printer
 * after the print dialog, to a PDF file named at construction, or, with no printer installed, to a
 * PDF file the user picks. startDoc settles the output. The first startPage opens the painter and
 * later ones start new sheets, each time resetting the transform so one painter unit is a twip
 * from a drawing area inset from the sheet edges. endDoc and killDoc close or abort the painter
 * and rearm the first-page flag.
 */
#include "platform/ui/QtPrinterBackend.h"

#include "platform/basic/RuntimeError.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace ui
{

namespace
{

// Room kept clear along every edge of the sheet, in millimetres: a printer's hardware margin
// (often a sixth of an inch) clips what comes closer, whatever margins its driver reports.
constexpr double kMargenHojaMm = 6;

QString elegirPdfConDialogo()
{
    return QFileDialog::getSaveFileName(QApplication::activeWindow(),
        QStringLiteral("Imprimir en archivo PDF"), QDir::homePath() + QStringLiteral("/reporte.pdf"),
        QStringLiteral("PDF (*.pdf)"));
}

QtPrinterBackend::ElegirPdf& elegirPdf()
{
    // The chooser is replaceable through setPdfChooser; it returns the chosen path, or an empty
    // string for cancel.
    static QtPrinterBackend::ElegirPdf f = elegirPdfConDialogo;
    return f;
}

} // namespace

QtPrinterBackend::ElegirPdf QtPrinterBackend::setPdfChooser(ElegirPdf chooser)
{
    ElegirPdf anterior = elegirPdf();
    // A null chooser restores the dialog; the previous chooser is returned so it can be put back.
    elegirPdf() = chooser ? std::move(chooser) : ElegirPdf(elegirPdfConDialogo);
    return anterior;
}

QtPrinterBackend::QtPrinterBackend(Mode mode, const QString& pdfFile)
    : m_mode(mode)
    , m_pdfFile(pdfFile)
    , m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    // A4 is only the starting paper; the print dialog may change it before the first sheet.
    m_printer->setPageSize(QPageSize(QPageSize::A4));
    if (mode == Mode::Pdf) {
        m_printer->setOutputFormat(QPrinter::PdfFormat);
        m_printer->setOutputFileName(pdfFile);
    }
}

QtPrinterBackend::~QtPrinterBackend()
{
    if (m_painter.isActive())
        m_painter.end();
}

void QtPrinterBackend::startDoc()
{
    m_firstPage = true;
    // PDF mode already has its file set by the constructor and needs neither printers nor a
    // dialog.
    if (m_mode == Mode::Pdf)
        return;
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        if (m_mode != Mode::Dialog)
            throw basic::RuntimeError(482, QStringLiteral("Printer error"));
        // No printer: the print goes into a PDF file the user names.
        QString archivo = elegirPdf()();
        if (archivo.isEmpty())
            throw basic::RuntimeError(20545, QStringLiteral("Printing cancelled"));
        // Case-insensitive check: "informe" becomes "informe.pdf", and "X.PDF" stays as it is.
        if (!archivo.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
            archivo += QStringLiteral(".pdf");
        m_printer->setOutputFormat(QPrinter::PdfFormat);
        m_printer->setOutputFileName(archivo);
        return;
    }
    // With printers present, only Dialog mode asks the user; any other mode proceeds without a
    // dialog.
    if (m_mode == Mode::Dialog) {
        m_printer->setOutputFormat(QPrinter::NativeFormat);
        QPrintDialog dialog(m_printer.get());
        if (dialog.exec() != QDialog::Accepted)
            throw basic::RuntimeError(20545, QStringLiteral("Printing cancelled"));
    }
}

void QtPrinterBackend::applyOrientation(int orientation)
{
    m_printer->setPageOrientation(
        orientation == vbPRORLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void QtPrinterBackend::startPage(int orientation)
{
    // Set before begin or newPage so the sheet about to start takes this orientation.
    applyOrientation(orientation);
    if (m_firstPage) {
        m_firstPage = false;
        // QPainter::begin on a QPrinter starts the print job; later sheets use newPage instead.
        if (!m_painter.begin(m_printer.get()))
            throw basic::RuntimeError(482, QStringLiteral("Printer error"));
    } else if (!m_printer->newPage()) {
        throw basic::RuntimeError(482, QStringLiteral("Printer error"));
    }
    // One unit of the painter is one twip, whatever the device's resolution; its origin is the
    // top left of the drawing area, which may lie inside the printer's own printable area.
    m_painter.resetTransform();
    // Device dots per twip, for example 600 dpi gives 600 / 1440 ≈ 0.417.
    const double scale = m_printer->resolution() / 1440.0;
    m_painter.scale(scale, scale);
    QPageLayout layout = m_printer->pageLayout();
    const QPointF dentro
        = areaDeDibujo(orientation).topLeft() - layout.paintRect(QPageLayout::Point).topLeft();
    // The offset is in points; times 20 it is in twips, which after the scale are the painter's
    // units.
    m_painter.translate(dentro * 20);
}

void PaintPrintText(QPainter& p, double x, double y, const QString& text, const QFont& font, double stretch)
{
    p.setFont(font);
    const QPointF base(x, y + QFontMetricsF(font).ascent());
    // Exact-equality fast path: an unstretched text is drawn without saving painter state.
    if (stretch == 1) {
        p.drawText(base, text);
        return;
    }
    p.save();
    p.translate(base);
    // Scaling around the baseline point keeps x fixed, so a glyph at offset d from x is drawn at x
    // + stretch × d.
    p.scale(stretch, 1);
    p.drawText(QPointF(0, 0), text);
    p.restore();
}

void QtPrinterBackend::drawText(
    double x, double y, const QString& text, const QFont& font, const PrintFont& asSet)
{
    m_painter.setPen(Qt::black);
    PaintPrintText(m_painter, x, y, text, font, asSet.stretch);
}

void QtPrinterBackend::drawLine(double x1, double y1, double x2, double y2, int width)
{
    // DrawWidth is in device pixels; one pixel of a screen is 15 twips.
    QPen pen(Qt::black);
    // Half of width × 15 twips: DrawWidth 1 gives 7.5 twips, 2 gives 15.
    pen.setWidthF(qMax(1, width) * 15.0 / 2);
    m_painter.setPen(pen);
    m_painter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void QtPrinterBackend::endDoc()
{
    if (m_painter.isActive())
        m_painter.end();
    m_firstPage = true;
}

void QtPrinterBackend::killDoc()
{
    if (m_painter.isActive()) {
        // The job is aborted before the painter ends, so the sheets drawn so far are discarded.
        m_printer->abort();
        m_painter.end();
    }
    m_firstPage = true;
}

QRectF QtPrinterBackend::areaDeDibujo(int orientation) const
{
    QPageLayout layout = m_printer->pageLayout();
    layout.setOrientation(orientation == vbPRORLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    // 6 mm is 6 × 72 / 25.4 ≈ 17 points.
    const double m = kMargenHojaMm * 72 / 25.4;
    const QRectF hoja = layout.fullRect(QPageLayout::Point).adjusted(m, m, -m, -m);
    // The smaller of the driver's paint rectangle and the inset sheet; for A4 portrait with narrow
    // driver margins this is about 561 × 808 points.
    return layout.paintRect(QPageLayout::Point) & hoja;
}

QSizeF QtPrinterBackend::pageSize(int orientation) const
{
    // Points times 20 give twips, about 11225 × 16157 for the A4 portrait example.
    return areaDeDibujo(orientation).size() * 20;
}

} // namespace ui
