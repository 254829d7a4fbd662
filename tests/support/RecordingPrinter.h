#pragma once

// A printer backend for tests that keeps every drawing command, so report tests need no
// printer. While a RecordingPrinter lives it is the backend of ui::ThePrinter() (or of the
// printer given); the previous backend comes back afterwards.

#include "platform/basic/RuntimeError.h"
#include "platform/ui/Printer.h"

#include <memory>
#include <vector>

namespace support
{

struct PrintCommand {
    enum Kind { StartDoc, StartPage, Text, Line, EndDoc, KillDoc };
    Kind kind;
    int page = 0; // the sheet the command is on, from 1
    int orientation = 1; // of the sheet (StartPage)
    double x = 0, y = 0, x2 = 0, y2 = 0;
    QString text;
    QString fontName; // as the caller set it
    QString family; // as drawn
    double fontSize = 0;
    bool bold = false;
    double stretch = 1; // of the glyphs, as set
    QFont font; // as drawn (pixel size in twips)
    int width = 0; // DrawWidth of a line
};

class RecordingPrinter
{
public:
    explicit RecordingPrinter(ui::Printer& printer = ui::ThePrinter())
        : m_printer(printer)
    {
        auto backend = std::make_unique<Backend>(m_state);
        m_previous = m_printer.setBackend(std::move(backend));
    }
    ~RecordingPrinter() { m_printer.setBackend(std::move(m_previous)); }
    RecordingPrinter(const RecordingPrinter&) = delete;
    RecordingPrinter& operator=(const RecordingPrinter&) = delete;

    const std::vector<PrintCommand>& commands() const { return m_state->commands; }
    std::vector<PrintCommand> texts() const { return only(PrintCommand::Text); }
    std::vector<PrintCommand> lines() const { return only(PrintCommand::Line); }
    int pages() const { return int(only(PrintCommand::StartPage).size()); }
    int endedDocs() const { return int(only(PrintCommand::EndDoc).size()); }
    int killedDocs() const { return int(only(PrintCommand::KillDoc).size()); }
    void clear() { m_state->commands.clear(); }

    // The next document fails to start with this runtime error (482 no printer, 20545 cancelled).
    void failNextDoc(int errorNumber, const QString& text = QString())
    {
        m_state->failNumber = errorNumber;
        m_state->failText = text;
    }

private:
    struct State {
        std::vector<PrintCommand> commands;
        int page = 0;
        int failNumber = 0;
        QString failText;
    };

    class Backend : public ui::PrinterBackend
    {
    public:
        explicit Backend(std::shared_ptr<State> s)
            : m_s(std::move(s))
        {
        }
        void startDoc() override
        {
            if (m_s->failNumber) {
                const int n = m_s->failNumber;
                m_s->failNumber = 0;
                throw basic::RuntimeError(
                    n, m_s->failText.isEmpty() ? QStringLiteral("Printer error") : m_s->failText);
            }
            m_s->page = 0;
            m_s->commands.push_back({ PrintCommand::StartDoc });
        }
        void startPage(int orientation) override
        {
            PrintCommand c { PrintCommand::StartPage };
            c.page = ++m_s->page;
            c.orientation = orientation;
            m_s->commands.push_back(c);
        }
        void drawText(
            double x, double y, const QString& text, const QFont& font, const ui::PrintFont& asSet) override
        {
            PrintCommand c { PrintCommand::Text };
            c.page = m_s->page;
            c.x = x;
            c.y = y;
            c.text = text;
            c.fontName = asSet.name;
            c.family = font.family();
            c.fontSize = asSet.size;
            c.bold = asSet.bold;
            c.stretch = asSet.stretch;
            c.font = font;
            m_s->commands.push_back(c);
        }
        void drawLine(double x1, double y1, double x2, double y2, int width) override
        {
            PrintCommand c { PrintCommand::Line };
            c.page = m_s->page;
            c.x = x1;
            c.y = y1;
            c.x2 = x2;
            c.y2 = y2;
            c.width = width;
            m_s->commands.push_back(c);
        }
        void endDoc() override { m_s->commands.push_back({ PrintCommand::EndDoc, m_s->page }); }
        void killDoc() override { m_s->commands.push_back({ PrintCommand::KillDoc, m_s->page }); }
        QSizeF pageSize(int orientation) const override
        {
            // The printable area of A4 in twips, as Qt's printers give it (10 points of margin).
            return orientation == ui::vbPRORLandscape ? QSizeF(16440, 11500) : QSizeF(11500, 16440);
        }

    private:
        std::shared_ptr<State> m_s;
    };

    std::vector<PrintCommand> only(PrintCommand::Kind k) const
    {
        std::vector<PrintCommand> out;
        for (const auto& c : m_state->commands)
            if (c.kind == k)
                out.push_back(c);
        return out;
    }

    ui::Printer& m_printer;
    std::shared_ptr<State> m_state = std::make_shared<State>();
    std::unique_ptr<ui::PrinterBackend> m_previous;
};

} // namespace support
