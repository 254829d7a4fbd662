/*
 * Checks the string functions: one-based cuts by character, trimming and case change, and search
 * and replace with binary or text comparison. It also covers repeated characters and the mapping
 * between characters and Windows-1252 codes. Bad positions or counts raise error 5, read through
 * errorOf.
 */
#include "basic/RuntimeError.h"
#include "basic/Strings.h"

#include "support/ErrorOf.h"

#include <gtest/gtest.h>

using namespace basic;


// Positions are one-based and count characters, so each accented letter takes one position. A
// start past the end gives empty text, and a length past the end is cut short. Start 0 or a
// negative length or count raises 5.
TEST(Strings, CuttingByCharacter)
{
    const QString s = QStringLiteral("Añoúé");
    EXPECT_EQ(Mid(s, 2, 2), QStringLiteral("ño"));
    EXPECT_EQ(Mid(s, 4), QStringLiteral("úé"));
    EXPECT_EQ(Mid(s, 9, 3), QString());
    EXPECT_EQ(Mid(s, 5, 100), QStringLiteral("é"));
    EXPECT_EQ(Left(s, 2), QStringLiteral("Añ"));
    EXPECT_EQ(Left(s, 99), s);
    EXPECT_EQ(Right(s, 2), QStringLiteral("úé"));
    EXPECT_EQ(Len(s), 5);
    EXPECT_EQ(Left(QStringLiteral("1.0 31/03/2016     790"), 3), QStringLiteral("1.0"));
    EXPECT_EQ(Mid(QStringLiteral("1.0 31/03/2016     790"), 5, 10), QStringLiteral("31/03/2016"));

    EXPECT_EQ(errorOf([] { Mid(QStringLiteral("abc"), 0, 1); }), 5);
    EXPECT_EQ(errorOf([] { Mid(QStringLiteral("abc"), 1, -2); }), 5);
    EXPECT_EQ(errorOf([] { Left(QStringLiteral("abc"), -1); }), 5);
    EXPECT_EQ(errorOf([] { Right(QStringLiteral("abc"), -1); }), 5);
}

// Trim removes spaces only, so the tabs at both ends survive. UCase and LCase also change accented
// letters.
TEST(Strings, TrimRemovesBlanksOnly)
{
    const QString s = QStringLiteral("  \ta b\t  ");
    EXPECT_EQ(Trim(s), QStringLiteral("\ta b\t"));
    EXPECT_EQ(LTrim(s), QStringLiteral("\ta b\t  "));
    EXPECT_EQ(RTrim(s), QStringLiteral("  \ta b\t"));
    EXPECT_EQ(Trim(QStringLiteral("   ")), QString());
    EXPECT_EQ(UCase(QStringLiteral("año")), QStringLiteral("AÑO"));
    EXPECT_EQ(LCase(QStringLiteral("ÁRBOL")), QStringLiteral("árbol"));
}

// InStr gives a one-based position, or 0 when nothing is found, and text compare ignores case. An
// empty search text matches at the start position while that is within the string, so start 3 on
// "abc" gives 3 but start 4 gives 0. Start 0 raises 5.
TEST(Strings, SearchAndReplace)
{
    const struct {
        int start;
        const char* s;
        const char* find;
        CompareMethod compare;
        int expected;
    } cases[] = {
        {1, "abcabc", "c", vbBinaryCompare, 3}, {4, "abcabc", "c", vbBinaryCompare, 6},
        {1, "abcabc", "C", vbBinaryCompare, 0}, {1, "abcabc", "C", vbTextCompare, 3},
        {1, "abc", "", vbBinaryCompare, 1},     {3, "abc", "", vbBinaryCompare, 3},
        {4, "abc", "", vbBinaryCompare, 0},     {9, "abc", "a", vbBinaryCompare, 0},
        {1, "", "a", vbBinaryCompare, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InStr(c.start, QString::fromUtf8(c.s), QString::fromUtf8(c.find), c.compare), c.expected)
            << c.s << " " << c.find << " from " << c.start;
    EXPECT_EQ(errorOf([] { InStr(0, QStringLiteral("a"), QStringLiteral("a")); }), 5);
    // InStrRev searches backwards from the end, or from the given start: from 3 it finds the comma
    // at 2.
    EXPECT_EQ(InStrRev(QStringLiteral("a,b,c"), QStringLiteral(",")), 4);
    EXPECT_EQ(InStrRev(QStringLiteral("a,b,c"), QStringLiteral(","), 3), 2);
    EXPECT_EQ(StrComp(QStringLiteral("abc"), QStringLiteral("ABC"), vbTextCompare), 0);
    EXPECT_NE(StrComp(QStringLiteral("abc"), QStringLiteral("ABC")), 0);

    // Replace with start 3 drops the text before position 3 from its result, so "abcabc" gives
    // "cxbc". A count of 2 replaces only the first two matches, -1 replaces all of them, and an
    // empty search text leaves the string unchanged.
    EXPECT_EQ(Replace(QStringLiteral("a'b'c"), QStringLiteral("'"), QStringLiteral("''")), QStringLiteral("a''b''c"));
    EXPECT_EQ(Replace(QStringLiteral("aXbxc"), QStringLiteral("x"), QStringLiteral("-"), 1, -1, vbTextCompare),
              QStringLiteral("a-b-c"));
    EXPECT_EQ(Replace(QStringLiteral("aaaa"), QStringLiteral("a"), QStringLiteral("b"), 1, 2), QStringLiteral("bbaa"));
    EXPECT_EQ(Replace(QStringLiteral("abcabc"), QStringLiteral("a"), QStringLiteral("x"), 3), QStringLiteral("cxbc"));
    EXPECT_EQ(Replace(QStringLiteral("abc"), QString(), QStringLiteral("x")), QStringLiteral("abc"));
}

// String repeats only the first character of its text, or the character of a numeric code, so 48
// gives "0". An empty text or a negative count raises 5.
TEST(Strings, RepeatedCharacters)
{
    EXPECT_EQ(Space(3), QStringLiteral("   "));
    EXPECT_EQ(String(3, QStringLiteral("xyz")), QStringLiteral("xxx"));
    EXPECT_EQ(String(2, 48), QStringLiteral("00"));
    EXPECT_EQ(String(0, QChar('a')), QString());
    EXPECT_EQ(errorOf([] { Space(-1); }), 5);
    EXPECT_EQ(errorOf([] { String(2, QString()); }), 5);
    EXPECT_EQ(StrReverse(QStringLiteral("abc")), QStringLiteral("cba"));
}

TEST(Strings, Windows1252Codes)
{
    // Each row is checked both ways. It covers the 0x80 to 0x9F range, where Windows-1252 places
    // characters such as € and curly quotes, and 0x81, which maps to the character of the same
    // number.
    const struct {
        int code;
        char16_t ch;
    } cases[] = {{65, u'A'}, {32, u' '}, {0xF1, u'ñ'}, {0xFA, u'ú'}, {0xB0, u'°'}, {0x80, u'€'},
                 {0x93, u'“'}, {0x96, u'–'}, {0x9F, u'Ÿ'}, {0x81, 0x81}, {0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(Chr(c.code), QChar(c.ch)) << c.code;
        EXPECT_EQ(Asc(QChar(c.ch)), c.code) << c.code;
    }
    EXPECT_EQ(Asc(QStringLiteral("Zelmora")), 90);
    EXPECT_EQ(Asc(QChar(0x4E2D)), 63); // no Windows-1252 code
    // Asc of empty text, and Chr outside 0 to 255, raise 5.
    EXPECT_EQ(errorOf([] { Asc(QString()); }), 5);
    EXPECT_EQ(errorOf([] { Chr(256); }), 5);
    EXPECT_EQ(errorOf([] { Chr(-1); }), 5);

    // The four-byte UTF-8 sequence becomes one '?', not one per byte.
    EXPECT_EQ(ToWindows1252(QString::fromUtf8("a\xF0\x9F\x98\x80" "b")), QByteArray("a?b"));
    // The round trip keeps every mapped character and CRLF, but the unmapped character comes back
    // as '?', so the conversion loses it.
    const QString text = QStringLiteral("Año € “x” ú\r\n中");
    const QByteArray bytes = ToWindows1252(text);
    EXPECT_EQ(bytes, QByteArray("A\xF1o \x80 \x93x\x94 \xFA\r\n?"));
    EXPECT_EQ(FromWindows1252(bytes), QStringLiteral("Año € “x” ú\r\n?"));
}
