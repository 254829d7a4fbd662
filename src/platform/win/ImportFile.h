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
//   whole file is UTF-16;
// - no mark, but NUL bytes in the first 4 KiB in the pattern of UTF-16 (most odd bytes, or most
//   even ones, zero, and no zero character): UTF-16 of that byte order;
// - any other NUL byte there: not text (NotTextFile, which names what the file holds);
// - otherwise each line by itself: valid UTF-8 as UTF-8, else Windows-1252, so that one bad byte
//   changes only its own line. A UTF-8 byte-order mark at the start is dropped.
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
};

} // namespace win
