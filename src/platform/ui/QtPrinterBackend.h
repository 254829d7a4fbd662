#pragma once

#include "platform/ui/PrinterBackend.h"

#include <QPainter>
#include <functional>
#include <memory>

class QPrinter;

namespace ui
{

// The printer object's backend on Qt's printing: a real printer (through the print dialog,
// or the system's default printer without one) or a PDF file. The page size is A4.
// In Dialog mode on a machine with no printer the user picks a PDF file to print into
// (cancelling is error 20545, as cancelling the print dialog); the chooser can be replaced.
// The drawing area (pageSize, and the origin of the drawing) is the paper's printable area
// kept at least 6 mm inside every edge of the sheet, so a printer's hardware margin clips
// nothing.
class QtPrinterBackend : public PrinterBackend
{
public:
    enum class Mode { Dialog, DefaultPrinter, Pdf };

    explicit QtPrinterBackend(Mode mode, const QString& pdfFile = QString());
    ~QtPrinterBackend() override;

    static std::unique_ptr<QtPrinterBackend> pdf(const QString& file)
    {
        return std::make_unique<QtPrinterBackend>(Mode::Pdf, file);
    }

    // Asks for the PDF file of a print on a machine without printers; "" when cancelled.
    using ElegirPdf = std::function<QString()>;
    static ElegirPdf setPdfChooser(ElegirPdf chooser);

    void startDoc() override;
    void startPage(int orientation) override;
    void drawText(
        double x, double y, const QString& text, const QFont& font, const PrintFont& asSet) override;
    void drawLine(double x1, double y1, double x2, double y2, int width) override;
    void endDoc() override;
    void killDoc() override;
    QSizeF pageSize(int orientation) const override;

private:
    void applyOrientation(int orientation);
    // The drawing area in points from the top left of the sheet in that orientation.
    QRectF areaDeDibujo(int orientation) const;

    Mode m_mode;
    QString m_pdfFile;
    std::unique_ptr<QPrinter> m_printer;
    QPainter m_painter;
    bool m_firstPage = true;
};

} // namespace ui
