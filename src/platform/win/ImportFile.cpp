#include "win/ImportFile.h"

#include "basic/RuntimeError.h"
#include "basic/Strings.h"
#include "win/TextFile.h"

#include <algorithm>
#include <functional>

namespace win
{

using basic::RuntimeError;

namespace
{

// Bytes read from the disk at a time.
constexpr qint64 kChunk = 64 * 1024;
// Bytes of a file without a byte-order mark looked at to tell its encoding.
constexpr qint64 kSample = 4 * 1024;

enum class Sniffed { Bytes, Utf16LE, Utf16BE, NotText };

const QString kBinary = QStringLiteral("binaria");

// The first bytes of files that are not text: a workbook (a compound file), a zip (a newer
// workbook), images. A second part, when there is one, is looked for at its own offset.
struct Signature {
    QByteArrayView head;
    qsizetype at = 0;
    QByteArrayView then = {};
};
// clang-format off
const Signature kSignatures[] = {
    { "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1" },     // a workbook: a compound file
    { "PK\x03\x04" },                           // a zip
    { "\x89PNG\r\n\x1A\n" },
    { "\xFF\xD8\xFF" },                         // JPEG
    { "GIF87a" },
    { "GIF89a" },
    { QByteArrayView("II*\0", 4) },             // TIFF
    { QByteArrayView("MM\0*", 4) },
    { "BM", 6, QByteArrayView("\0\0\0\0", 4) }, // a bitmap: its reserved bytes zero
};
// clang-format on

bool hasSignature(const QByteArray& sample)
{
    return std::any_of(std::begin(kSignatures), std::end(kSignatures), [&](const Signature& s) {
        return sample.startsWith(s.head)
            && (s.then.isEmpty()
                || QByteArrayView(sample).sliced(qMin(s.at, sample.size())).startsWith(s.then));
    });
}

// UTF-32 of one byte order: in every character the two high bytes zero (`high`, the offset of
// the first of them), and most characters not zero.
bool isUtf32(const QByteArray& sample, int high)
{
    const qsizetype quads = sample.size() / 4;
    qsizetype characters = 0;
    for (qsizetype k = 0; k < quads; ++k) {
        const char* q = sample.constData() + 4 * k;
        if (q[high] != 0 || q[high + 1] != 0)
            return false;
        characters += q[2 - high] != 0 || q[3 - high] != 0;
    }
    return characters * 2 > quads;
}

// The encoding the first bytes of a file without a byte-order mark show, `size` bytes long.
// Text in UTF-16 has a zero high byte in most characters (every ASCII and Latin-1 one), on the
// odd bytes in little endian and on the even ones in big endian; a zero character, two zero
// bytes, is at most a stray one.
Sniffed sniff(const QByteArray& sample, qint64 size, QString& name)
{
    const qsizetype zeros = sample.count('\0');
    if (hasSignature(sample)) {
        name = kBinary;
        return Sniffed::NotText;
    }
    if (zeros == 0)
        return Sniffed::Bytes;
    for (const int high : { 2, 0 }) {
        if (isUtf32(sample, high)) {
            name = high ? QStringLiteral("UTF-32 LE") : QStringLiteral("UTF-32 BE");
            return Sniffed::NotText;
        }
    }
    const qsizetype pairs = sample.size() / 2;
    qsizetype zeroPairs = 0, zeroOdd = 0, zeroEven = 0;
    for (qsizetype k = 0; k < pairs; ++k) {
        const bool even = sample.at(2 * k) == 0, odd = sample.at(2 * k + 1) == 0;
        zeroPairs += even && odd;
        zeroOdd += odd && !even;
        zeroEven += even && !odd;
    }
    const qsizetype characters = pairs - zeroPairs;
    if (zeroPairs * 8 < pairs && zeroOdd * 2 > characters)
        return Sniffed::Utf16LE;
    if (zeroPairs * 8 < pairs && zeroEven * 2 > characters)
        return Sniffed::Utf16BE;
    // More zeros here than half the whole file: mostly zeros, whatever the rest holds.
    if (zeros * 2 > size) {
        name = kBinary;
        return Sniffed::NotText;
    }
    return Sniffed::Bytes;
}

bool endsLine(char c)
{
    return c == '\r' || c == '\n';
}
bool endsLine(QChar c)
{
    return c == u'\r' || c == u'\n';
}
bool isCr(char c)
{
    return c == '\r';
}
bool isCr(QChar c)
{
    return c == u'\r';
}
bool isLf(char c)
{
    return c == '\n';
}
bool isLf(QChar c)
{
    return c == u'\n';
}

// Takes the next line out of `buffer` from `pos` into `line`; `more` puts the next part of the
// file into `buffer` (and `pos` back to 0), false at the end of the file. A CR LF that falls
// across two parts is one line end.
template <typename Text>
bool takeLine(Text& buffer, qsizetype& pos, Text& line, const std::function<bool()>& more)
{
    line.clear();
    bool any = false;
    for (;;) {
        if (pos >= buffer.size()) {
            if (!more())
                return any;
            continue;
        }
        any = true;
        qsizetype end = pos;
        while (end < buffer.size() && !endsLine(buffer.at(end)))
            ++end;
        line.append(buffer.constData() + pos, end - pos);
        if (end == buffer.size()) {
            pos = end;
            continue;
        }
        pos = end + 1;
        if (isCr(buffer.at(end)) && (pos < buffer.size() || more()) && isLf(buffer.at(pos)))
            ++pos;
        return true;
    }
}

} // namespace

ImportFile::ImportFile(const QString& path)
    : m_file(TextFile::pathForReading(path))
{
    if (!m_file.open(QIODevice::ReadOnly))
        throw RuntimeError(75);
    const QByteArray start = m_file.peek(4);
    if (start.startsWith(QByteArray("\xFF\xFE\0\0", 4)) || start.startsWith(QByteArray("\0\0\xFE\xFF", 4))) {
        throw NotTextFile(start.at(0) ? QStringLiteral("UTF-32 LE") : QStringLiteral("UTF-32 BE"));
    } else if (start.startsWith("\xFF\xFE")) {
        m_encoding = Encoding::Utf16LE;
        m_start = 2;
    } else if (start.startsWith("\xFE\xFF")) {
        m_encoding = Encoding::Utf16BE;
        m_start = 2;
    } else if (start.startsWith("\xEF\xBB\xBF")) {
        m_start = 3;
    } else {
        QString name;
        switch (sniff(m_file.peek(kSample), m_file.size(), name)) {
        case Sniffed::Utf16LE:
            m_encoding = Encoding::Utf16LE;
            break;
        case Sniffed::Utf16BE:
            m_encoding = Encoding::Utf16BE;
            break;
        case Sniffed::NotText:
            throw NotTextFile(name);
        case Sniffed::Bytes:
            break;
        }
    }
    rewind();
}

NotTextFile::NotTextFile(const QString& encoding)
    : RuntimeError(5,
        QString::fromUtf8("El archivo a importar no es un archivo de texto (codificación %1). Guárdelo como "
                          "texto ANSI, UTF-8 o Unicode.")
            .arg(encoding))
{
}

void ImportFile::rewind()
{
    if (!m_file.seek(m_start))
        throw RuntimeError(57);
    m_bytes.clear();
    m_pos = 0;
    m_text.clear();
    m_textPos = 0;
    m_units = 0;
    m_zeros = 0;
    if (m_encoding != Encoding::Bytes)
        m_decoder = QStringDecoder(
            m_encoding == Encoding::Utf16LE ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
}

// The next part of the file; false at its end, where a file mostly of zeros is found not text.
// UTF-16 is decoded as it comes (a character split between two parts is held by the decoder).
bool ImportFile::fill()
{
    for (;;) {
        QByteArray chunk = m_file.read(kChunk);
        if (chunk.isEmpty()) {
            if (m_file.error() != QFileDevice::NoError)
                throw RuntimeError(57);
            if (m_zeros * 2 > m_units)
                throw NotTextFile(kBinary);
            return false;
        }
        if (m_encoding == Encoding::Bytes) {
            m_bytes = std::move(chunk);
            m_pos = 0;
            m_units += m_bytes.size();
            m_zeros += m_bytes.count('\0');
            return true;
        }
        m_text = m_decoder.decode(chunk);
        m_textPos = 0;
        m_units += m_text.size();
        m_zeros += m_text.count(QChar(0));
        if (!m_text.isEmpty())
            return true;
    }
}

bool ImportFile::readLine(QString& line)
{
    if (m_encoding != Encoding::Bytes)
        return takeLine(m_text, m_textPos, line, [this] { return fill(); });
    QByteArray bytes;
    if (!takeLine(m_bytes, m_pos, bytes, [this] { return fill(); }))
        return false;
    line = decodeLine(bytes);
    return true;
}

QString ImportFile::nulLineError(qsizetype number)
{
    return QString::fromUtf8("La línea %1 tiene caracteres no válidos (nulos).").arg(number);
}

QString ImportFile::decodeLine(const QByteArray& bytes)
{
    if (QByteArrayView(bytes).isValidUtf8())
        return QString::fromUtf8(bytes);
    return basic::FromWindows1252(bytes);
}

} // namespace win
