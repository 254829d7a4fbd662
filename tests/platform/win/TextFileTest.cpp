/*
 * Tests win::TextFile, which reads and writes line-based text files in Windows-1252 by default or
 * in UTF-8 on request. Each test writes raw bytes with the TempFolderTest helpers writeFile,
 * readFile and path, then checks the static readers and writers and the open-file object against
 * those bytes. The cases cover every line-break form on input, CR LF on output, file names that
 * match whatever their case, UTF-8 found line by line in import files, and the runtime error
 * numbers thrown for a bad path, the wrong mode, a closed file or a file already open.
 */
#include "basic/RuntimeError.h"
#include "win/TextFile.h"

#include "support/ErrorOf.h"
#include "support/TempFolderTest.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace win;

namespace {

// Empty fixture: the temporary folder and the file helpers all come from TempFolderTest.
class TextFileTest : public TempFolderTest {
};

} // namespace

// CR LF, a lone LF and a lone CR each end a line, and a final break adds no empty line. An empty
// file gives no lines, while a file holding only "\r\n" gives one empty line.
TEST_F(TextFileTest, LinesOfAWindows1252File)
{
    const struct {
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\nb\rc\r\n\r\nd", {"a", "b", "c", "", "d"}},
        {"", {}},
        {"\r\n", {""}},
        {"A\xF1o|\x80|\r\n", {QStringLiteral("Año|€|")}},
    };
    for (const auto& c : cases) {
        writeFile(QStringLiteral("in.txt"), c.bytes);
        // The name is given in upper case though the file was written in lower case, so the lookup
        // ignores case.
        EXPECT_EQ(TextFile::readLines(path(QStringLiteral("IN.TXT"))), c.lines) << c.bytes.toStdString();

        TextFile f(path(QStringLiteral("in.txt")), TextFile::Mode::Input);
        QStringList read;
        // atEnd turns true just after the last line, so this loop collects exactly the expected
        // lines, and none for the empty file.
        while (!f.atEnd())
            read << f.readLine();
        EXPECT_EQ(read, c.lines);
        // Reading past the end throws 62. errorOf gives the thrown number, and 0 when nothing is
        // thrown.
        EXPECT_EQ(errorOf([&] { f.readLine(); }), 62);
    }
}

// readImportLines decodes each line by itself: valid UTF-8 as UTF-8, anything else as
// Windows-1252, and a leading byte-order mark is dropped. The mixed case shows a UTF-8 line and a
// Windows-1252 line from one file both decoding to the same text.
TEST_F(TextFileTest, ImportFilesMayBeUtf8)
{
    const struct {
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        { "Pe\xC3\xB1"
          "a|\r\n",
            { QStringLiteral("Peña|") } }, // valid UTF-8
        { "\xEF\xBB\xBFPe\xC3\xB1"
          "a|",
            { QStringLiteral("Peña|") } }, // with a byte-order mark
        { "Pe\xF1"
          "a|\r\n",
            { QStringLiteral("Peña|") } }, // not UTF-8: Windows-1252
        { "\xEF\xBB\xBF"
          "a|\xC3\xA9|\r\nPe\xF1"
          "a|",
            { QStringLiteral("a|é|"), QStringLiteral("Peña|") } }, // each line by itself
        { "plain|", { QStringLiteral("plain|") } },
    };
    for (const auto& c : cases) {
        writeFile(QStringLiteral("imp.txt"), c.bytes);
        EXPECT_EQ(TextFile::readImportLines(path(QStringLiteral("imp.txt"))), c.lines)
            << c.bytes.toStdString();
    }
}

// A file for the user's own programs is UTF-8, with CR LF, and reads back as written.
TEST_F(TextFileTest, Utf8FilesForTheUser)
{
    // The empty QString in the middle checks that an empty line survives the round trip.
    const QStringList lineas { QStringLiteral("Compañía Minera Señor"), QString(), QStringLiteral("“x” €") };
    TextFile::writeLines(path(QStringLiteral("out.Err")), lineas, TextFile::Encoding::Utf8);
    // Every line, the last one too, is followed by CR LF, and the whole text is UTF-8.
    EXPECT_EQ(readFile(QStringLiteral("out.Err")),
        (lineas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
    EXPECT_EQ(TextFile::readLines(path(QStringLiteral("out.Err")), TextFile::Encoding::Utf8), lineas);
    {
        // Output mode starts the file empty. The inner scope closes it before the reopen below,
        // since opening a file still open in this program fails with 55.
        TextFile f(path(QStringLiteral("out.Err")), TextFile::Mode::Output, TextFile::Encoding::Utf8);
        f.writeLine(QStringLiteral("Año"));
    }
    TextFile f(path(QStringLiteral("out.Err")), TextFile::Mode::Input, TextFile::Encoding::Utf8);
    EXPECT_EQ(f.readLine(), QStringLiteral("Año"));
    // Only the one new line is left, so the three lines written earlier are gone.
    EXPECT_EQ(readFile(QStringLiteral("out.Err")), QByteArray("A\xC3\xB1o\r\n"));
}

// With no encoding given, the text is written as Windows-1252 and every line ends in CR LF.
TEST_F(TextFileTest, WritesWindows1252WithCrLf)
{
    TextFile::writeLines(path(QStringLiteral("out.txt")), {QStringLiteral("Año"), QString(), QStringLiteral("“x”")});
    EXPECT_EQ(readFile(QStringLiteral("out.txt")), QByteArray("A\xF1o\r\n\r\n\x93x\x94\r\n"));

    TextFile::appendLines(path(QStringLiteral("OUT.TXT")), {QStringLiteral("z")}); // same file, another case
    EXPECT_EQ(readFile(QStringLiteral("out.txt")), QByteArray("A\xF1o\r\n\r\n\x93x\x94\r\nz\r\n"));

    // writeAll turns the lone LF into CR LF, keeps the CR LF that is already there, and adds
    // nothing after the final "c".
    TextFile::writeAll(path(QStringLiteral("out.txt")), QStringLiteral("a\nb\r\nc"));
    EXPECT_EQ(readFile(QStringLiteral("out.txt")), QByteArray("a\r\nb\r\nc"));

    {
        TextFile f(path(QStringLiteral("out.txt")), TextFile::Mode::Output); // empties the file
        // write adds no line break, so "x" and "y" share a line, and writeLine with no text writes
        // only CR LF.
        f.write(QStringLiteral("x"));
        f.writeLine(QStringLiteral("y"));
        f.writeLine();
    }
    EXPECT_EQ(readFile(QStringLiteral("out.txt")), QByteArray("xy\r\n\r\n"));

    TextFile::appendLines(path(QStringLiteral("Trace.txt")), {QStringLiteral("uno")}); // append creates
    EXPECT_EQ(readFile(QStringLiteral("Trace.txt")), QByteArray("uno\r\n"));
}

TEST_F(TextFileTest, ErrorsCarryTheRuntimeNumbers)
{
    // A missing file gives 53 and a missing folder 76, for reading and for writing alike. A folder
    // given as the file gives 75, and an empty name gives 52.
    EXPECT_EQ(errorOf([&] { TextFile::readLines(path(QStringLiteral("none.txt"))); }), 53);
    EXPECT_EQ(errorOf([&] { TextFile::readLines(path(QStringLiteral("nodir/none.txt"))); }), 76);
    EXPECT_EQ(errorOf([&] { TextFile::writeLines(path(QStringLiteral("nodir/x.txt")), {}); }), 76);
    EXPECT_EQ(errorOf([&] { TextFile::readLines(m_dir.path()); }), 75);
    EXPECT_EQ(errorOf([&] { TextFile(QString(), TextFile::Mode::Input); }), 52);

    writeFile(QStringLiteral("empty.txt"), QByteArray());
    TextFile empty(path(QStringLiteral("empty.txt")), TextFile::Mode::Input);
    EXPECT_TRUE(empty.atEnd());
    EXPECT_EQ(errorOf([&] { empty.readLine(); }), 62);
    // Writing to a file opened for input gives 54.
    EXPECT_EQ(errorOf([&] { empty.write(QStringLiteral("x")); }), 54);
    empty.close();
    // After close, a read gives 52, the same number as for an empty name.
    EXPECT_EQ(errorOf([&] { empty.readLine(); }), 52);

    // A file open in this program cannot be opened again until it is closed.
    TextFile out(path(QStringLiteral("Mens.txt")), TextFile::Mode::Output);
    // A second open of a file that is still open, even under another case of its name, gives 55,
    // both from the constructor and from appendLines.
    EXPECT_EQ(errorOf([&] { TextFile(path(QStringLiteral("MENS.TXT")), TextFile::Mode::Input); }), 55);
    EXPECT_EQ(errorOf([&] { TextFile::appendLines(path(QStringLiteral("Mens.txt")), {}); }), 55);
    out.close();
    // Once the first handle is closed, the same append succeeds and errorOf returns 0.
    EXPECT_EQ(errorOf([&] { TextFile::appendLines(path(QStringLiteral("Mens.txt")), {QStringLiteral("a")}); }), 0);
}
