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
// (little endian) or the even ones (big endian), and no zero character. Other bytes with zeros
// are not text, and the error names what they hold.
TEST_F(ImportFileTest, Utf16WithoutItsMarkIsToldByItsBytes)
{
    const QString texto = QStringLiteral("20601778891|Compañía € Señor|10|\r\nfin|");
    const QStringList esperadas { QStringLiteral("20601778891|Compañía € Señor|10|"),
        QStringLiteral("fin|") };
    EXPECT_EQ(lines(QStringEncoder(QStringEncoder::Utf16LE).encode(texto)), esperadas);
    EXPECT_EQ(lines(QStringEncoder(QStringEncoder::Utf16BE).encode(texto)), esperadas);

    const struct {
        QByteArray bytes;
        const char* encoding;
    } notText[] = {
        { QStringEncoder(QStringEncoder::Utf32LE).encode(texto), "UTF-32 LE" },
        { QStringEncoder(QStringEncoder::Utf32BE).encode(texto), "UTF-32 BE" },
        { utf16(texto, QStringEncoder::Utf32LE), "UTF-32 LE" }, // with its mark, which starts as UTF-16's
        { QByteArray("a|\0\0b|\r\n", 8), "binaria" }, // a zero character
    };
    for (const auto& c : notText) {
        writeFile(QStringLiteral("imp.txt"), c.bytes);
        try {
            ImportFile file(path(QStringLiteral("imp.txt")));
            ADD_FAILURE() << "read as text: " << c.encoding;
        } catch (const win::NotTextFile& e) {
            EXPECT_TRUE(e.description().contains(QStringLiteral("(codificación ") + c.encoding + u')'))
                << e.description().toStdString();
        }
    }
}

TEST_F(ImportFileTest, ErrorsCarryTheRuntimeNumbers)
{
    EXPECT_EQ(errorOf([&] { ImportFile(path(QStringLiteral("none.txt"))); }), 53);
    EXPECT_EQ(errorOf([&] { ImportFile(path(QStringLiteral("nodir/none.txt"))); }), 76);
    EXPECT_EQ(errorOf([&] { ImportFile(m_dir.path()); }), 75);
}
