#pragma once

#include "platform/ui/PrinterBackend.h"

#include <memory>

namespace ui
{

// The printer object, in twips (x to the right, y downwards from the top left of the printable
// area). A document starts with the first drawing command and ends with EndDoc (sent to the
// backend) or KillDoc (dropped). Sheets start lazily: Orientation set before anything is drawn
// on a sheet applies to that sheet, otherwise to the next; NewPage followed by EndDoc leaves no
// blank sheet. "Courier New" is drawn with Liberation Mono (same metrics), "Arial" and "MS Sans
// Serif" with Liberation Sans, "Times New Roman" with Liberation Serif.
// Errors are basic::RuntimeError: 380 for a refused property value, 482 when no printer can be
// used, 20545 when the user cancels the print dialog (both from the first drawing command).
class Printer
{
public:
    explicit Printer(std::unique_ptr<PrinterBackend> backend = nullptr);
    ~Printer();

    // Replaces the backend (ending nothing: a document in progress is dropped). Returns the old one.
    std::unique_ptr<PrinterBackend> setBackend(std::unique_ptr<PrinterBackend> backend);
    PrinterBackend* backend() const { return m_backend.get(); }

    QString FontName() const { return m_font.name; }
    void setFontName(const QString& name) { m_font.name = name; }
    double FontSize() const { return m_font.size; }
    void setFontSize(double points);
    bool FontBold() const { return m_font.bold; }
    void setFontBold(bool on) { m_font.bold = on; }
    // Horizontal factor of the glyphs (1 as designed, below 1 condensed); not a font property
    // of the printers this object stands for: it fits a text to a given width.
    double FontStretch() const { return m_font.stretch; }
    void setFontStretch(double factor);

    double CurrentX = 0;
    double CurrentY = 0;
    int DrawWidth = 1;

    int Orientation() const { return m_orientation; }
    void setOrientation(int orientation);

    // Prints the text at (CurrentX, CurrentY); with a line end CurrentX returns to 0 and
    // CurrentY moves down one text height, otherwise CurrentX moves past the text.
    void Print(const QString& text, bool lineEnd = true);
    void Line(double x1, double y1, double x2, double y2);
    void NewPage();
    // Starts the document and the sheet in hand as the first drawing on it would (the print
    // dialog shows at the document's start), so that ScaleWidth and ScaleHeight give the
    // printable area of the paper chosen for it.
    void StartSheet();
    void EndDoc();
    void KillDoc();

    // The sheet in hand, from 1 (0 before the document starts).
    int Page() const { return m_page; }
    bool inDocument() const { return m_inDoc; }
    double ScaleWidth() const;
    double ScaleHeight() const;
    // The printable area of the paper in an orientation, in twips.
    QSizeF PrintableArea(int orientation) const;
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text = QStringLiteral("X")) const;

    // The Qt font used for the current settings (pixel size in twips).
    QFont qfont() const;
    // The Qt font drawn for a font name, size in points and weight (pixel size in twips).
    static QFont qfontFor(const QString& fontName, double points, bool bold);
    // The family drawn for a font name.
    static QString familyFor(const QString& fontName);

private:
    void beginDrawing();
    void resetDocument();

    PrinterBackend& ensureBackend() const;

    mutable std::unique_ptr<PrinterBackend> m_backend;
    PrintFont m_font { QStringLiteral("Courier New"), 10, false };
    int m_orientation = vbPRORPortrait;
    bool m_inDoc = false;
    bool m_pageOpen = false;
    int m_blankPages = 0;
    int m_page = 0;
};

// The one printer object of the program. Its default backend prints on a real printer through
// the print dialog; tests and callers replace it with setBackend.
Printer& ThePrinter();

} // namespace ui
