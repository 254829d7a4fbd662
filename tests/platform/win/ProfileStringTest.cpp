/*
 * Runs the profile-string functions against ini files in a temporary folder that WINDIR is pointed
 * at, so files named without a folder are found there. Each test writes a file, calls
 * GetPrivateProfileString, GetPrivateProfileInt or WritePrivateProfileString, and checks both the
 * values returned and the exact bytes left on disk. The cases set the rules: section, key and file
 * names match in any case, and values are trimmed and unquoted. Results are cut to the buffer size
 * less one, and an edit leaves every other byte of the file as it was. A write whose text could
 * not be read back exactly is refused and leaves the file untouched.
 */
#include "basic/Strings.h"
#include "win/ProfileString.h"

#include "support/TempFolderTest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace win;

namespace {

// A temporary Windows folder for the duration of a test.
class ProfileStringTest : public TempFolderTest {
protected:
    // Saves both the old value and whether WINDIR was set at all, so TearDown can restore an unset
    // variable rather than an empty one.
    void SetUp() override
    {
        m_previous = qgetenv("WINDIR");
        m_hadPrevious = qEnvironmentVariableIsSet("WINDIR");
        qputenv("WINDIR", m_dir.path().toLocal8Bit());
    }
    void TearDown() override
    {
        if (m_hadPrevious)
            qputenv("WINDIR", m_previous);
        else
            qunsetenv("WINDIR");
    }
    QByteArray m_previous;
    bool m_hadPrevious = false;
};

// Has CRLF lines, a comment, spaces around key and value, a quoted value, an empty value and a
// blank line. SysPath appears in both sections, so a lookup must stay inside its own section. The
// Nombre bytes are expected to read as "ñandú".
const QByteArray kIni = "[Options]\r\n"
                        "SysPath=/opt/dec/\r\n"
                        "; a comment\r\n"
                        "DBName = base.db \r\n"
                        "Quoted=\"a b \"\r\n"
                        "Empty=\r\n"
                        "\r\n"
                        "[Otros]\r\n"
                        "Nombre=\xF1" "and\xFA" "\r\n"
                        "SysPath=otro\r\n";

} // namespace

TEST_F(ProfileStringTest, WindowsFolderComesFromWindir)
{
    // With WINDIR unset, WindowsFolder falls back to .config under the home folder.
    EXPECT_EQ(WindowsFolder(), m_dir.path());
    qunsetenv("WINDIR");
    EXPECT_EQ(WindowsFolder(), QDir::homePath() + QStringLiteral("/.config"));
}

TEST_F(ProfileStringTest, ReadsWithTheProfileRules)
{
    // The file is written lower case and looked up as QZ000.INI.
    writeFile(QStringLiteral("qz000.ini"), kIni); // found in any case
    const struct {
        const char* section;
        const char* key;
        const char* def;
        const char* expected;
    } cases[] = {
        {"Options", "SysPath", "", "/opt/dec/"},
        {"OPTIONS", "syspath", "", "/opt/dec/"},
        {"Options", "DBName", "", "base.db"},
        {"Options", "Quoted", "", "a b "},
        {"Options", "Empty", "x", ""},
        {"Options", "Missing", "def", "def"},
        {"Options", "Missing", "def  ", "def"},
        {"Nada", "SysPath", "", ""},
        {"Otros", "Nombre", "", "ñandú"},
        {"Otros", "SysPath", "", "otro"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetPrivateProfileString(QString::fromUtf8(c.section), QString::fromUtf8(c.key),
                                          QString::fromUtf8(c.def), QStringLiteral("QZ000.INI")),
                  QString::fromUtf8(c.expected))
            << c.section << "/" << c.key;
    // A file that does not exist gives the default.
    EXPECT_EQ(GetPrivateProfileString(QStringLiteral("Options"), QStringLiteral("SysPath"), QStringLiteral("d"),
                                      QStringLiteral("NOEXISTE.INI")),
              QStringLiteral("d"));
}

TEST_F(ProfileStringTest, AtMost254CharactersComeBack)
{
    const QByteArray longValue(300, 'x');
    writeFile(QStringLiteral("QZ000.INI"), "[Options]\r\nLargo=" + longValue + "\r\n");
    // At the default size at most 254 characters come back. A size of 10 gives nine, and a long
    // default is cut the same way.
    EXPECT_EQ(GetPrivateProfileString(QStringLiteral("Options"), QStringLiteral("Largo"), QString(),
                                      QStringLiteral("QZ000.INI")).size(), 254);
    EXPECT_EQ(GetPrivateProfileString(QStringLiteral("Options"), QStringLiteral("Largo"), QString(),
                                      QStringLiteral("QZ000.INI"), 10),
              QStringLiteral("xxxxxxxxx"));
    EXPECT_EQ(GetPrivateProfileString(QStringLiteral("Options"), QStringLiteral("No"), QString(300, QLatin1Char('d')),
                                      QStringLiteral("QZ000.INI")).size(), 254);
}

TEST_F(ProfileStringTest, IntegerValues)
{
    writeFile(QStringLiteral("QZ000.INI"), "[Options]\r\nN=42abc\r\nM=-7\r\nT=texto\r\n");
    // Only leading digits and sign are read, so "42abc" gives 42. Non-numeric text gives 0, not
    // the default; only a missing key gives 5.
    EXPECT_EQ(GetPrivateProfileInt(QStringLiteral("Options"), QStringLiteral("N"), 5, QStringLiteral("QZ000.INI")), 42);
    EXPECT_EQ(GetPrivateProfileInt(QStringLiteral("Options"), QStringLiteral("M"), 5, QStringLiteral("QZ000.INI")), -7);
    EXPECT_EQ(GetPrivateProfileInt(QStringLiteral("Options"), QStringLiteral("T"), 5, QStringLiteral("QZ000.INI")), 0);
    EXPECT_EQ(GetPrivateProfileInt(QStringLiteral("Options"), QStringLiteral("X"), 5, QStringLiteral("QZ000.INI")), 5);
}

TEST_F(ProfileStringTest, WritingOneKeyLeavesTheRestAsItWas)
{
    // A key found in any case keeps the file's spelling, and the text before '=' is kept with its
    // space. A new key goes after the section's last key, before the blank line. "Peña" is stored
    // in the file's one-byte encoding, and a new section is appended at the end.
    const struct {
        const char* section;
        const char* key;
        const char* value;
        QByteArray expected;
    } cases[] = {
        {"options", "SYSPATH", "/srv/dec/", QByteArray(kIni).replace("SysPath=/opt/dec/", "SysPath=/srv/dec/")},
        {"Options", "DBName", "otra.db", QByteArray(kIni).replace("DBName = base.db ", "DBName =otra.db")},
        {"Options", "SystemDB", "/opt/dec/QZ000.MDW",
         QByteArray(kIni).replace("Empty=\r\n", "Empty=\r\nSystemDB=/opt/dec/QZ000.MDW\r\n")},
        {"Otros", "Nombre", "Peña", QByteArray(kIni).replace("\xF1" "and\xFA", "Pe\xF1" "a")},
        {"Nueva", "Clave", "1", kIni + "[Nueva]\r\nClave=1\r\n"},
    };
    for (const auto& c : cases) {
        // Rewritten each round so no row sees another row's edit.
        writeFile(QStringLiteral("QZ000.INI"), kIni);
        EXPECT_TRUE(WritePrivateProfileString(QString::fromUtf8(c.section), QString::fromUtf8(c.key),
                                              QString::fromUtf8(c.value), QStringLiteral("qz000.ini")));
        EXPECT_EQ(readFile(QStringLiteral("QZ000.INI")), c.expected) << c.section << "/" << c.key;
        // The written value reads back unchanged.
        EXPECT_EQ(GetPrivateProfileString(QString::fromUtf8(c.section), QString::fromUtf8(c.key), QString(),
                                          QStringLiteral("QZ000.INI")),
                  QString::fromUtf8(c.value));
    }
}

TEST_F(ProfileStringTest, WritingCreatesAMissingFileButNotAFolder)
{
    // A missing file is created with just the section and key. A file without a final line end
    // gets one before the new line, and a missing folder makes the write fail.
    EXPECT_TRUE(WritePrivateProfileString(QStringLiteral("Options"), QStringLiteral("SysPath"), QStringLiteral("/x/"),
                                          QStringLiteral("QZ000.INI")));
    EXPECT_EQ(readFile(QStringLiteral("QZ000.INI")), QByteArray("[Options]\r\nSysPath=/x/\r\n"));

    writeFile(QStringLiteral("SIN.INI"), "[A]\r\nk=1"); // no final line end
    EXPECT_TRUE(WritePrivateProfileString(QStringLiteral("A"), QStringLiteral("j"), QStringLiteral("2"),
                                          QStringLiteral("SIN.INI")));
    EXPECT_EQ(readFile(QStringLiteral("SIN.INI")), QByteArray("[A]\r\nk=1\r\nj=2\r\n"));

    EXPECT_FALSE(WritePrivateProfileString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("1"),
                                           path(QStringLiteral("no/existe/QZ.INI"))));
}

// A path under a folder named in a language Windows-1252 cannot write comes back whole;
// files whose text fits stay Windows-1252 byte for byte.
TEST_F(ProfileStringTest, PathsInAnyLanguageComeBackWhole)
{
    const QString ini = QStringLiteral("QZ000.INI");
    // Text that fits is stored one byte per character. The Cyrillic and Chinese paths must still
    // read back whole, and Nombre must stay as written.
    ASSERT_TRUE(WritePrivateProfileString("Options", "Nombre", QStringLiteral("ñandú"), ini));
    EXPECT_EQ(readFile(ini), QByteArray("[Options]\r\nNombre=\xF1" "and\xFA" "\r\n"));

    for (const QString& ruta : {QStringLiteral("/home/Пользователь/sys/"), QStringLiteral("/home/用户/sys/")}) {
        ASSERT_TRUE(WritePrivateProfileString("Options", "SysPath", ruta, ini));
        EXPECT_EQ(GetPrivateProfileString("Options", "SysPath", "", ini), ruta);
        EXPECT_EQ(GetPrivateProfileString("Options", "Nombre", "", ini), QStringLiteral("ñandú"));
    }
}

TEST_F(ProfileStringTest, AWriteThatCannotBeStoredExactlyFails)
{
    const QString ini = QStringLiteral("QZ000.INI");
    writeFile(ini, "[Options]\r\nA=1\r\n");
    const struct {
        // A line break would add key C, and a NUL, '=' in a key or ']' in a section name would
        // change how the file parses; each write must fail.
        QString section, key, value;
    } cases[] = {
        {"Options", "B", QStringLiteral("x\r\nC=2")},
        {"Options", "B", QString(QChar(0)) + "x"},
        {"Options", "B=C", "x"},
        {"Opt]ions", "B", "x"},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(WritePrivateProfileString(c.section, c.key, c.value, ini)) << c.key.toStdString();
    // The refused writes leave the file byte for byte as it was.
    EXPECT_EQ(readFile(ini), QByteArray("[Options]\r\nA=1\r\n"));
}

// A NUL byte in the file no longer hides the keys after it.
TEST_F(ProfileStringTest, ANulByteHidesNothing)
{
    const QString ini = QStringLiteral("QZ000.INI");
    // The explicit length of 22 keeps the embedded NUL, which a plain C string would end at.
    writeFile(ini, QByteArray("[Options]\r\nA=1\0\r\nB=2\r\n", 22));
    EXPECT_EQ(GetPrivateProfileString("Options", "B", "", ini), QStringLiteral("2"));
    // A write after the NUL must keep both A and B readable.
    ASSERT_TRUE(WritePrivateProfileString("Options", "C", "3", ini));
    EXPECT_EQ(GetPrivateProfileString("Options", "C", "", ini), QStringLiteral("3"));
    EXPECT_EQ(GetPrivateProfileString("Options", "A", "", ini), QStringLiteral("1"));
}
