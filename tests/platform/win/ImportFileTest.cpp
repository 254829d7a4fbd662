#include "win/ImportFile.h"
#include "basic/RuntimeError.h"
#include "win/TextFile.h"

#include "support/ErrorOf.h"
#include "support/TempFolderTest.h"

#include <QStringEncoder>
#include <gtest/gtest.h>

using win::ImportFile;

namespace
{

class ImportFileTest : public TempFolderTest
{
protected:
    // Every line of the file, read twice: from the start and again after a rewind.
    QStringList lines(const QByteArray& bytes)
    {
        writeFile(QStringLiteral("imp.txt"), bytes);
        ImportFile file(path(QStringLiteral("IMP.TXT")));
        QStringList first;
        for (QString l; file.readLine(l);)
            first << l;
        file.rewind();
        QStringList again;
        for (QString l; file.readLine(l);)
            again << l;
        EXPECT_EQ(again, first);
        return first;
    }
};

QByteArray utf16(const QString& text, QStringEncoder::Encoding encoding)
{
    QStringEncoder encoder(encoding, QStringEncoder::Flag::WriteBom);
    return encoder.encode(text);
}

} // namespace

TEST_F(ImportFileTest, LinesEndAtCrLfLfOrCr)
{
    // A line end that falls across two reads of the disk (64 KiB each) is still one end.
    const QByteArray largo(65535, 'x');
    const struct {
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        { "a|\r\nb|\r\n", { "a|", "b|" } },
        { "a|\r\nb|", { "a|", "b|" } },
        { "a\nb\rc\r\n\r\nd", { "a", "b", "c", "", "d" } },
        { "", {} },
        { "\r\n", { "" } },
        { largo + "\r\nz|", { QString::fromLatin1(largo), "z|" } },
        { largo + "\rz|", { QString::fromLatin1(largo), "z|" } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(lines(c.bytes), c.lines) << c.bytes.left(40).toStdString();
}

// One byte that is not UTF-8 changes only its own line: every other line, accents and all, is
// read as the UTF-8 it is. A file without any UTF-8 is read as Windows-1252, line by line.
TEST_F(ImportFileTest, EachLineIsDecodedByItself)
{
    EXPECT_EQ(lines("\xEF\xBB\xBF"
                    "20601778891|Compa\xC3\xB1\xC3\xAD"
                    "a Se\xC3\xB1or|10|\r\n"
                    "20130371281|Pe\xF1"
                    "a|20|\r\n"
                    "20100047218|Le\xC3\xB3n|30|\r\n"),
        (QStringList { QStringLiteral("20601778891|Compañía Señor|10|"),
            QStringLiteral("20130371281|Peña|20|"), QStringLiteral("20100047218|León|30|") }));
    EXPECT_EQ(lines("A\xF1o|\x80|\r\nplain|"),
        (QStringList { QStringLiteral("Año|€|"), QStringLiteral("plain|") }));
    EXPECT_EQ(ImportFile::decodeLine("Pe\xC3\xB1"
                                     "a"),
        QStringLiteral("Peña"));
    EXPECT_EQ(ImportFile::decodeLine("Pe\xF1"
                                     "a"),
        QStringLiteral("Peña"));
    EXPECT_EQ(ImportFile::decodeLine("\xC3"), QStringLiteral("Ã")); // a UTF-8 sequence cut short
}

// A spreadsheet's "Unicode text": UTF-16 with its byte-order mark, little or big endian; line ends,
// characters beyond 8 bits and pairs of surrogates read as they are, also across reads of the disk.
TEST_F(ImportFileTest, Utf16WithItsByteOrderMark)
{
    const QString texto = QStringLiteral("20601778891|Compañía € Señor|10|\r\n") + QString(40000, u'ñ')
        + QStringLiteral("|\r\nclave 𝄞|\nfin|");
    const QStringList esperadas { QStringLiteral("20601778891|Compañía € Señor|10|"),
        QString(40000, u'ñ') + u'|', QStringLiteral("clave 𝄞|"), QStringLiteral("fin|") };
    EXPECT_EQ(lines(utf16(texto, QStringEncoder::Utf16LE)), esperadas);
    EXPECT_EQ(lines(utf16(texto, QStringEncoder::Utf16BE)), esperadas);
    // The whole-file reader reads the same.
    EXPECT_EQ(win::TextFile::readImportLines(path(QStringLiteral("imp.txt"))), esperadas);
}

// Without a byte-order mark, UTF-16 is told by its bytes: zero high bytes on the odd bytes
// (little endian) or the even ones (big endian); a stray zero character is read as one.
TEST_F(ImportFileTest, Utf16WithoutItsMarkIsToldByItsBytes)
{
    const QString texto = QStringLiteral("20601778891|Compañía € Señor|10|\r\nfin|");
    const QStringList esperadas { QStringLiteral("20601778891|Compañía € Señor|10|"),
        QStringLiteral("fin|") };
    EXPECT_EQ(lines(QStringEncoder(QStringEncoder::Utf16LE).encode(texto)), esperadas);
    EXPECT_EQ(lines(QStringEncoder(QStringEncoder::Utf16BE).encode(texto)), esperadas);
    const QString conNulo = QStringLiteral("20601778891|Compañía") + QChar(0) + QStringLiteral("Señor|10|");
    for (const auto e : { QStringEncoder::Utf16LE, QStringEncoder::Utf16BE })
        EXPECT_EQ(lines(QStringEncoder(e).encode(conNulo + QStringLiteral("\r\nfin|"))),
            (QStringList { conNulo, QStringLiteral("fin|") }));
}

// A few NUL bytes, wherever they are, are read as NUL characters in their own lines; every other
// line is read as it is.
TEST_F(ImportFileTest, StrayNulsAreReadInTheirLines)
{
    const QString nul(1, QChar(0));
    const QByteArray relleno = QByteArray("20601778891|Andina|10|\r\n").repeated(200); // 4.8 KB
    const QStringList lineasRelleno(200, QStringLiteral("20601778891|Andina|10|"));
    const struct {
        const char* name;
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        { "start of a line", QByteArray("a|\r\n\0b|\r\nc|\r\n", 12), { "a|", nul + "b|", "c|" } },
        { "mid-line", QByteArray("a|\r\nb\0|\r\nc|\r\n", 12), { "a|", "b" + nul + "|", "c|" } },
        { "last line, no line end", QByteArray("a|\r\nb|\0", 7), { "a|", "b|" + nul } },
        { "after the last line end", QByteArray("a|\r\nb|\r\n\0", 9), { "a|", "b|", nul } },
        { "two in different lines", QByteArray("\0a|\r\nb|\r\nc\0|", 12),
            { nul + "a|", "b|", "c" + nul + "|" } },
        { "a zero character", QByteArray("a|\0\0b|\r\n", 8), { "a|" + nul + nul + "b|" } },
        { "after 4 KiB", relleno + QByteArray("b\0|\r\nc|", 7),
            lineasRelleno + QStringList { "b" + nul + "|", "c|" } },
        { "before 4 KiB", QByteArray("b\0|\r\nc|\r\n", 8) + relleno,
            QStringList { "b" + nul + "|", "c|" } + lineasRelleno },
    };
    for (const auto& c : cases)
        EXPECT_EQ(lines(c.bytes), c.lines) << c.name;
}

// A file that is not text is refused whole (NotTextFile, RuntimeError 5) with a message naming
// what it holds: UTF-32 (with or without its mark), a workbook, a zip, an image, a file mostly of
// zeros. The first 4 KiB tell it when the file is opened; zeros that make most of a longer file
// are told when the reading reaches its end.
TEST_F(ImportFileTest, WhatIsNotTextIsToldByWhatItHolds)
{
    const QString texto = QStringLiteral("20601778891|Compañía € Señor|10|\r\nfin|");
    const QByteArray libro = QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1") + QByteArray(16, '\0')
        + QByteArray("\x3E\0\x03\0\xFE\xFF\x09\0\x06\0", 10) + QByteArray(486, '\xFF');
    const QByteArray png = QByteArray("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR\0\0\0\x10\0\0\0\x10\x08\x02\0\0\0", 29)
        + QByteArray("\x90\x91\x68\x36\xA5\x3C\x7E\x12").repeated(40);
    const QByteArray bmp = QByteArray("BM\x36\x03\0\0\0\0\0\0\x36\0\0\0", 14) + QByteArray(800, '\xFF');
    const QByteArray texto8 = QByteArray("20601778891|Andina|10|\r\n").repeated(200);
    const struct {
        const char* name;
        QByteArray bytes;
        const char* encoding;
        bool atOnce;
    } cases[] = {
        { "UTF-32 LE", QStringEncoder(QStringEncoder::Utf32LE).encode(texto), "UTF-32 LE", true },
        { "UTF-32 BE", QStringEncoder(QStringEncoder::Utf32BE).encode(texto), "UTF-32 BE", true },
        { "UTF-32 LE with its mark", utf16(texto, QStringEncoder::Utf32LE), "UTF-32 LE", true },
        { "UTF-32 BE with its mark", utf16(texto, QStringEncoder::Utf32BE), "UTF-32 BE", true },
        { "workbook", libro, "binaria", true },
        { "zip", QByteArray("PK\x03\x04\x14\0\x06\0\x08\0", 10) + QByteArray("\x51\x72\x9A").repeated(100),
            "binaria", true },
        { "image: PNG", png, "binaria", true },
        { "image: JPEG", QByteArray("\xFF\xD8\xFF\xE0\0\x10JFIF\0", 11) + png.mid(29), "binaria", true },
        { "image: bitmap", bmp, "binaria", true },
        { "mostly zeros", QByteArray("a|\r\n") + QByteArray(100, '\0'), "binaria", true },
        { "zeros after 4 KiB of text", texto8 + QByteArray(8000, '\0'), "binaria", false },
        { "only zeros", QByteArray(9000, '\0'), "binaria", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(QStringLiteral("imp.txt"), c.bytes);
        bool opened = false;
        try {
            ImportFile file(path(QStringLiteral("imp.txt")));
            opened = true;
            for (QString l; file.readLine(l);) { }
            ADD_FAILURE() << "read as text";
        } catch (const win::NotTextFile& e) {
            EXPECT_EQ(e.number(), 5);
            EXPECT_TRUE(e.description().contains(QStringLiteral("(codificación ") + c.encoding + u')'))
                << e.description().toStdString();
        }
        EXPECT_EQ(opened, !c.atOnce);
    }
    // The whole-file reader refuses it too.
    writeFile(QStringLiteral("imp.txt"), texto8 + QByteArray(8000, '\0'));
    EXPECT_EQ(errorOf([&] { win::TextFile::readImportLines(path(QStringLiteral("imp.txt"))); }), 5);
}

TEST_F(ImportFileTest, ErrorsCarryTheRuntimeNumbers)
{
    EXPECT_EQ(errorOf([&] { ImportFile(path(QStringLiteral("none.txt"))); }), 53);
    EXPECT_EQ(errorOf([&] { ImportFile(path(QStringLiteral("nodir/none.txt"))); }), 76);
    EXPECT_EQ(errorOf([&] { ImportFile(m_dir.path()); }), 75);
}
