/*
 * Reads and writes text files as Windows-1252 or UTF-8 with CR LF line ends. A mutex-guarded set
 * holds the absolute paths open in the process, so a second open of the same file throws 55. An
 * Input file loads its whole content at construction, and readLine walks those bytes with m_pos,
 * where -1 means closed. Output and Append hold a QFile until close() flushes it and frees the
 * path. The static helpers read through readBytes and write through a temporary TextFile.
 */
#include "win/TextFile.h"

#include "basic/RuntimeError.h"
#include "basic/Strings.h"
#include "win/FindFile.h"
#include "win/ImportFile.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QSet>
#include <QStringDecoder>

namespace win {

using basic::RuntimeError;

namespace {

// Files open in this program, tracked by file number.
QMutex g_openMutex;
QSet<QString>& openFiles()
{
    static QSet<QString> files;
    return files;
}

// The key is the absolute path as spelled, so a relative name and an absolute name for one file
// share one entry.
QString keyOf(const QString& path)
{
    return QFileInfo(path).absoluteFilePath();
}

void registerOpen(const QString& path)
{
    QMutexLocker lock(&g_openMutex);
    // The check and the insert happen under one lock, so of two opens of the same path, even on
    // two threads, only one succeeds.
    const QString k = keyOf(path);
    if (openFiles().contains(k))
        throw RuntimeError(55);
    openFiles().insert(k);
}

void unregisterOpen(const QString& path)
{
    QMutexLocker lock(&g_openMutex);
    openFiles().remove(keyOf(path));
}

// 76 when the folder is missing, else 53 for a missing file to read.
[[noreturn]] void throwMissing(const QString& path)
{
    const QString dir = QFileInfo(path).absolutePath();
    if (!QFileInfo(dir).isDir())
        throw RuntimeError(76);
    throw RuntimeError(53);
}

QByteArray readBytes(const QString& given)
{
    QFile f(TextFile::pathForReading(given));
    if (!f.open(QIODevice::ReadOnly))
        throw RuntimeError(75);
    return f.readAll();
}

QString joinLines(const QStringList& lines)
{
    QString out;
    for (const QString& l : lines)
        out += l + QStringLiteral("\r\n");
    return out;
}

QString decode(const QByteArray& bytes, TextFile::Encoding encoding)
{
    return encoding == TextFile::Encoding::Utf8 ? QString::fromUtf8(bytes) : basic::FromWindows1252(bytes);
}

void writeText(const QString& given, const QString& text, bool append,
    TextFile::Encoding encoding = TextFile::Encoding::Windows1252)
{
    TextFile f(given, append ? TextFile::Mode::Append : TextFile::Mode::Output, encoding);
    f.write(text);
    f.close();
}

} // namespace

QString TextFile::pathForReading(const QString& given)
{
    const QString path = FindFileAnyCase(given);
    // An empty result means nothing matched on disk, and throwMissing picks 76 or 53 from the
    // resolved path; a match that is a folder cannot be read and gives 75.
    if (path.isEmpty() || QFileInfo(path).isDir()) {
        if (!path.isEmpty())
            throw RuntimeError(75);
        throwMissing(ResolvePath(given));
    }
    return path;
}

TextFile::TextFile(const QString& path, Mode mode, Encoding encoding)
    : m_path(ResolvePath(path))
    , m_mode(mode)
    , m_encoding(encoding)
{
    if (path.isEmpty())
        throw RuntimeError(52);
    if (mode == Mode::Input) {
        // The bytes are read before the path is registered, so a missing or unreadable file throws
        // with nothing to undo; only the content is kept, not a file handle.
        m_buffer = readBytes(path);
        registerOpen(m_path);
        return;
    }
    const QFileInfo info(m_path);
    if (info.isDir())
        throw RuntimeError(75);
    if (!QFileInfo(info.absolutePath()).isDir())
        throw RuntimeError(76);
    registerOpen(m_path);
    m_file = std::make_unique<QFile>(m_path);
    const auto flags = mode == Mode::Append ? (QIODevice::WriteOnly | QIODevice::Append) : (QIODevice::WriteOnly | QIODevice::Truncate);
    if (!m_file->open(flags)) {
        unregisterOpen(m_path);
        m_file.reset();
        throw RuntimeError(75);
    }
}

TextFile::~TextFile()
{
    try {
        close();
    } catch (...) {
        // A destructor must not throw; close() explicitly to see a failed flush.
    }
}

bool TextFile::isOpen() const
{
    return m_file != nullptr || (m_mode == Mode::Input && m_pos >= 0);
}

QString TextFile::readLine()
{
    // A closed Input file has m_pos -1 and gives 52; an Output or Append file keeps m_pos at 0, so
    // reading it, open or closed, gives 54.
    if (m_mode != Mode::Input || m_pos < 0)
        throw RuntimeError(m_pos < 0 ? 52 : 54);
    if (atEnd())
        throw RuntimeError(62);
    qsizetype end = m_pos;
    // Scans bytes up to the next CR or LF, decodes only those, then steps over CR LF as a pair or
    // over a lone CR or LF. For "a\r\nb", "a" is returned and m_pos goes to 3; the next call
    // returns "b" and leaves m_pos at 4, the buffer size, so atEnd() turns true.
    while (end < m_buffer.size() && m_buffer.at(end) != '\r' && m_buffer.at(end) != '\n')
        ++end;
    const QString line = decode(m_buffer.mid(m_pos, end - m_pos), m_encoding);
    if (end < m_buffer.size())
        end += (m_buffer.at(end) == '\r' && end + 1 < m_buffer.size() && m_buffer.at(end + 1) == '\n') ? 2 : 1;
    m_pos = end;
    return line;
}

bool TextFile::atEnd() const
{
    return m_pos < 0 || m_pos >= m_buffer.size();
}

void TextFile::write(const QString& text)
{
    if (!m_file)
        throw RuntimeError(m_mode == Mode::Input && m_pos >= 0 ? 54 : 52);
    const QByteArray bytes = m_encoding == Encoding::Utf8 ? text.toUtf8() : basic::ToWindows1252(text);
    if (m_file->write(bytes) != bytes.size())
        throw RuntimeError(57);
}

void TextFile::writeLine(const QString& text)
{
    write(text + QStringLiteral("\r\n"));
}

void TextFile::close()
{
    if (m_mode == Mode::Input) {
        if (m_pos >= 0)
            unregisterOpen(m_path);
        m_pos = -1;
        m_buffer.clear();
        return;
    }
    if (!m_file)
        return;
    // The file is closed and unregistered before the flush result is tested, so after a 57 the
    // object is closed and the path is free for another open.
    const bool flushed = m_file->flush();
    m_file->close();
    m_file.reset();
    unregisterOpen(m_path);
    if (!flushed)
        throw RuntimeError(57);
}

QStringList TextFile::splitLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    while (start < n) {
        qsizetype end = start;
        while (end < n && text.at(end) != QLatin1Char('\r') && text.at(end) != QLatin1Char('\n'))
            ++end;
        lines << text.mid(start, end - start);
        if (end < n)
            end += (text.at(end) == QLatin1Char('\r') && end + 1 < n && text.at(end + 1) == QLatin1Char('\n')) ? 2 : 1;
        start = end;
    }
    return lines;
}

QStringList TextFile::readLines(const QString& path, Encoding encoding)
{
    return splitLines(readAll(path, encoding));
}

QString TextFile::readAll(const QString& path, Encoding encoding)
{
    return decode(readBytes(path), encoding);
}

QStringList TextFile::readImportLines(const QString& path)
{
    ImportFile file(path);
    QStringList lines;
    for (QString line; file.readLine(line);)
        lines << line;
    return lines;
}

void TextFile::writeLines(const QString& path, const QStringList& lines, Encoding encoding)
{
    writeText(path, joinLines(lines), false, encoding);
}

void TextFile::writeAll(const QString& path, const QString& text)
{
    QString t = text;
    // Folding CR LF to LF first keeps existing pairs from being doubled: "a\r\nb\nc" becomes
    // "a\nb\nc", then "a\r\nb\r\nc". No line end is added at the end, and the encoding is always
    // Windows-1252.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    writeText(path, t, false);
}

void TextFile::appendLines(const QString& path, const QStringList& lines)
{
    writeText(path, joinLines(lines), true);
}

} // namespace win
