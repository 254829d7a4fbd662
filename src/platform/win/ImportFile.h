#pragma once

#include "basic/RuntimeError.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringDecoder>

namespace win
{

// An import file that holds no text this system reads; its description is the message to show,
// naming the file's encoding.
class NotTextFile : public basic::RuntimeError
{
public:
    explicit NotTextFile(const QString& encoding);
};

// A text file that a user brings to import, read as a stream: one line at a time, so that a file
// of any size takes the memory of its longest line. A line ends at CR LF, LF or CR; a final line
// end adds no line. The file is found in any case (FindFile.h); a missing file is RuntimeError 53,
// a missing folder 76, a file that cannot be read 75.
//
// How its text is read:
// - a UTF-16 byte-order mark (little or big endian, as a spreadsheet saves "Unicode text"): the
//   whole file is UTF-16; a UTF-32 mark: not text (NotTextFile, which names what the file holds);
// - no mark: the first 4 KiB tell what the file holds. The signature of a workbook, a zip or an
//   image, or UTF-32 (every character four bytes, its two high ones zero): not text. Most
//   characters with one zero byte, the odd one (UTF-16 LE) or the even one (UTF-16 BE), and hardly
//   any zero character: UTF-16 of that byte order;
// - otherwise each line by itself: valid UTF-8 as UTF-8, else Windows-1252, so that one bad byte
//   changes only its own line. A UTF-8 byte-order mark at the start is dropped.
// A file more than half of whose bytes (characters, in UTF-16) are zero is not text either: told
// when it is opened if its first 4 KiB show it, else by readLine when it reaches the end. A few
// stray NUL bytes, wherever they are, are read as NUL characters in their lines (hasNul).
class ImportFile
{
public:
    explicit ImportFile(const QString& path);
    ImportFile(const ImportFile&) = delete;
    ImportFile& operator=(const ImportFile&) = delete;

    // The next line without its end; false past the last line.
    bool readLine(QString& line);
    // Back to the first line.
    void rewind();

    // One line's bytes: valid UTF-8 as UTF-8, else Windows-1252.
    static QString decodeLine(const QByteArray& bytes);

    // A line with NUL characters, which no text holds: an import rejects it with nulLineError,
    // which names the line by its number (from 1), without judging its shape.
    static bool hasNul(const QString& line) { return line.contains(QChar(0)); }
    static QString nulLineError(qsizetype number);
    // The line without its NULs, to show what it holds.
    static QString withoutNul(QString line) { return line.remove(QChar(0)); }

private:
    enum class Encoding { Bytes, Utf16LE, Utf16BE };

    bool fill();

    QFile m_file;
    Encoding m_encoding = Encoding::Bytes;
    qint64 m_start = 0; // the first byte after the byte-order mark
    QByteArray m_bytes; // read ahead, not yet taken
    qsizetype m_pos = 0;
    QStringDecoder m_decoder;
    QString m_text; // UTF-16: decoded ahead, not yet taken
    qsizetype m_textPos = 0;
    qint64 m_units = 0; // bytes (characters, in UTF-16) read since the start
    qint64 m_zeros = 0; // of them zero
};

} // namespace win
