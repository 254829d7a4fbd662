/*
 * Implements the twip-based printer object as a small state machine over a PrinterBackend. m_inDoc
 * tells whether startDoc was sent, m_pageOpen whether the current sheet was started, and
 * m_blankPages counts NewPage calls with nothing drawn since. Every drawing call goes through
 * beginDrawing, which starts the document and any pending sheets lazily. EndDoc and KillDoc reach
 * the backend only when a document was started, then reset the state and the pen position. Without
 * a backend given, one in Dialog mode is created on first need.
 */
#include "platform/ui/Printer.h"

#include "platform/basic/RuntimeError.h"
#include "platform/ui/QtPrinterBackend.h"

#include <QCoreApplication>
#include <QFontMetricsF>

namespace ui
{

Printer::Printer(std::unique_ptr<PrinterBackend> backend)
    : m_backend(std::move(backend))
{
}

Printer::~Printer() = default;

std::unique_ptr<PrinterBackend> Printer::setBackend(std::unique_ptr<PrinterBackend> backend)
{
    // The swap runs after the reset, so the old backend is returned without endDoc or killDoc; a
    // document it had started is simply dropped.
    resetDocument();
    std::swap(m_backend, backend);
    return backend;
}

void Printer::setFontSize(double points)
{
    // Accepted sizes lie in (0, 2160] points; the value stays unchanged on error.
    if (points <= 0 || points > 2160)
        throw basic::RuntimeError(380, QStringLiteral("Invalid property value"));
    m_font.size = points;
}

void Printer::setFontStretch(double factor)
{
    // The negated comparison also refuses NaN; accepted factors lie in (0, 100].
    if (!(factor > 0) || factor > 100)
        throw basic::RuntimeError(380, QStringLiteral("Invalid property value"));
    m_font.stretch = factor;
}

void Printer::setOrientation(int orientation)
{
    if (orientation != vbPRORPortrait && orientation != vbPRORLandscape)
        throw basic::RuntimeError(380, QStringLiteral("Invalid property value"));
    m_orientation = orientation;
}

QString Printer::familyFor(const QString& fontName)
{
    // Matched trimmed and case-insensitively; any other name is returned exactly as given.
    const QString n = fontName.trimmed().toLower();
    if (n == u"courier new" || n == u"courier")
        return QStringLiteral("Liberation Mono");
    if (n == u"arial" || n == u"ms sans serif" || n == u"helvetica")
        return QStringLiteral("Liberation Sans");
    if (n == u"times new roman")
        return QStringLiteral("Liberation Serif");
    return fontName;
}

QFont Printer::qfontFor(const QString& fontName, double points, bool bold)
{
    QFont f(familyFor(fontName));
    // A point is 20 twips, so 10 pt gives a pixel size of 200, and tiny sizes are kept at 1.
    f.setPixelSize(qMax(1, qRound(points * 20)));
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QFont Printer::qfont() const
{
    return qfontFor(m_font.name, m_font.size, m_font.bold);
}

void Printer::resetDocument()
{
    m_inDoc = false;
    m_pageOpen = false;
    m_blankPages = 0;
    m_page = 0;
}

PrinterBackend& Printer::ensureBackend() const
{
    // Lazy and const-callable (m_backend is mutable): even ScaleWidth before any drawing creates
    // the default backend.
    if (!m_backend)
        m_backend = std::make_unique<QtPrinterBackend>(QtPrinterBackend::Mode::Dialog);
    return *m_backend;
}

void Printer::beginDrawing()
{
    ensureBackend();
    if (!m_inDoc) {
        m_backend->startDoc();
        m_inDoc = true;
    }
    if (m_pageOpen)
        return;
    // Sheets asked for by NewPage with nothing drawn since come out blank before this one.
    for (; m_blankPages > 0; --m_blankPages) {
        m_backend->startPage(m_orientation);
        ++m_page;
    }
    m_backend->startPage(m_orientation);
    ++m_page;
    m_pageOpen = true;
}

void Printer::Print(const QString& text, bool lineEnd)
{
    // An empty text still starts the document and sheet, and with a line end it still moves down
    // one line.
    beginDrawing();
    const QFont f = qfont();
    if (!text.isEmpty())
        m_backend->drawText(CurrentX, CurrentY, text, f, m_font);
    const QFontMetricsF m(f);
    if (lineEnd) {
        CurrentX = 0;
        CurrentY += m.height();
    } else {
        // The advance is scaled by the stretch, matching how the backends narrow the glyphs.
        CurrentX += m.horizontalAdvance(text) * m_font.stretch;
    }
}

void Printer::Line(double x1, double y1, double x2, double y2)
{
    beginDrawing();
    m_backend->drawLine(x1, y1, x2, y2, DrawWidth);
    CurrentX = x2;
    CurrentY = y2;
}

void Printer::StartSheet()
{
    beginDrawing();
}

void Printer::NewPage()
{
    // Closing the open sheet defers the next startPage to the next drawing. With no sheet open,
    // the call adds one blank sheet instead.
    if (m_pageOpen)
        m_pageOpen = false;
    else
        ++m_blankPages;
    CurrentX = 0;
    CurrentY = 0;
}

void Printer::EndDoc()
{
    if (m_inDoc && m_backend)
        m_backend->endDoc();
    // The reset also drops pending blank sheets, so they are never emitted.
    resetDocument();
    CurrentX = 0;
    CurrentY = 0;
}

void Printer::KillDoc()
{
    if (m_inDoc && m_backend)
        m_backend->killDoc();
    resetDocument();
    CurrentX = 0;
    CurrentY = 0;
}

double Printer::ScaleWidth() const
{
    return PrintableArea(m_orientation).width();
}

double Printer::ScaleHeight() const
{
    return PrintableArea(m_orientation).height();
}

QSizeF Printer::PrintableArea(int orientation) const
{
    return ensureBackend().pageSize(orientation);
}

double Printer::TextWidth(const QString& text) const
{
    return QFontMetricsF(qfont()).horizontalAdvance(text) * m_font.stretch;
}

double Printer::TextHeight(const QString& text) const
{
    // Counts newline-separated lines: "a\nb" is two line heights, and an empty text is one.
    const int lines = qMax(1, int(text.count(u'\n')) + 1);
    return QFontMetricsF(qfont()).height() * lines;
}

Printer& ThePrinter()
{
    static Printer printer;
    static bool hooked = false;
    if (!hooked && QCoreApplication::instance()) {
        // The Qt printer must go before the application object does, not at static destruction.
        hooked = true;
        // setBackend(nullptr) destroys the backend while the application object still exists.
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
            [] { ThePrinter().setBackend(nullptr); });
    }
    return printer;
}

} // namespace ui
