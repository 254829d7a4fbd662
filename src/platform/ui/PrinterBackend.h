#pragma once

#include <QFont>
#include <QSizeF>
#include <QString>

class QPainter;

namespace ui
{

enum PrinterOrientation { vbPRORPortrait = 1, vbPRORLandscape = 2 };

// The font of a drawing command as the caller set it, beside the font actually used.
struct PrintFont {
    QString name;
    double size = 0; // points
    bool bold = false;
    double stretch = 1; // horizontal factor of the glyphs: below 1 the text is drawn condensed
};

// Where the printer object's drawing goes: a real printer, a PDF file, or a recorder in tests.
// All positions are twips from the top left of the printable area. Backends throw
// basic::RuntimeError (482 no printer, 20545 printing cancelled) from startDoc.
class PrinterBackend
{
public:
    virtual ~PrinterBackend() = default;
    virtual void startDoc() = 0;
    virtual void startPage(int orientation) = 0;
    // `font` has its pixel size in twips; (x, y) is the top left of the text's cell; the text
    // is drawn condensed from x by asSet.stretch.
    virtual void drawText(double x, double y, const QString& text, const QFont& font, const PrintFont& asSet)
        = 0;
    virtual void drawLine(double x1, double y1, double x2, double y2, int width) = 0;
    virtual void endDoc() = 0;
    virtual void killDoc() = 0;
    // The printable area in twips for an orientation.
    virtual QSizeF pageSize(int orientation) const = 0;
};

// Draws a text on a painter whose unit is one twip, as the backends do: (x, y) the top left of
// its cell, the glyphs narrowed (or widened) from x by `stretch`.
void PaintPrintText(QPainter& p, double x, double y, const QString& text, const QFont& font, double stretch);

} // namespace ui
