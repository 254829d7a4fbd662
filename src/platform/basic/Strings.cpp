/*
 * Implements the runtime's 1-based, character-counted text functions on top of QString's 0-based
 * calls. Out-of-range arguments become error 5 before any QString call is made. One helper maps
 * the compare mode to Qt case sensitivity for InStr, InStrRev, StrComp and Replace. Chr and Asc
 * translate between Windows-1252 codes and Unicode through the shared 0x80..0x9F table, and the
 * whole-text conversions apply them one character at a time.
 */
#include "basic/Strings.h"

#include "basic/RuntimeError.h"

namespace basic {

namespace {

// Unicode of the Windows-1252 codes 0x80..0x9F; the five unassigned codes map to
// the C1 control of the same number, as Windows does.
constexpr char16_t kHighTable[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Shared guard for Left, Right, Space and the String overloads: a negative count is error 5, while
// zero passes and yields an empty result.
void requireNonNegative(int n)
{
    if (n < 0)
        throw RuntimeError(5);
}

Qt::CaseSensitivity sensitivity(CompareMethod compare)
{
    return compare == vbTextCompare ? Qt::CaseInsensitive : Qt::CaseSensitive;
}

} // namespace

QString Mid(const QString& s, int start, int length)
{
    // Only -1 is accepted as a negative length, and QString::mid also reads it as "the rest". A
    // start past the end gives "", e.g. Mid("abc", 5) is "".
    if (start < 1 || length < -1)
        throw RuntimeError(5);
    return s.mid(start - 1, length);
}

QString Left(const QString& s, int length)
{
    requireNonNegative(length);
    return s.left(length);
}

QString Right(const QString& s, int length)
{
    requireNonNegative(length);
    return s.right(length);
}

int Len(const QString& s)
{
    return int(s.size());
}

QString LTrim(const QString& s)
{
    int i = 0;
    // Only code 32 counts as a blank here, unlike QString::trimmed, which would also strip tabs
    // and line ends.
    while (i < s.size() && s.at(i) == QLatin1Char(' '))
        ++i;
    return s.mid(i);
}

QString RTrim(const QString& s)
{
    int n = int(s.size());
    while (n > 0 && s.at(n - 1) == QLatin1Char(' '))
        --n;
    return s.left(n);
}

QString Trim(const QString& s)
{
    return LTrim(RTrim(s));
}

QString UCase(const QString& s)
{
    return s.toUpper();
}

QString LCase(const QString& s)
{
    return s.toLower();
}

int InStr(const QString& s, const QString& find, CompareMethod compare)
{
    return InStr(1, s, find, compare);
}

// A start past the end returns 0 before the empty-find rule applies, so InStr(4, "abc", "") is 0
// while InStr(3, "abc", "") is 3.
int InStr(int start, const QString& s, const QString& find, CompareMethod compare)
{
    if (start < 1)
        throw RuntimeError(5);
    if (start > s.size())
        return 0;
    if (find.isEmpty())
        return start;
    // indexOf gives -1 when absent, so adding 1 yields 0; a hit at index 1, as "b" in "abc",
    // yields 2.
    return int(s.indexOf(find, start - 1, sensitivity(compare))) + 1;
}

int InStrRev(const QString& s, const QString& find, int start, CompareMethod compare)
{
    if (start == 0 || start < -1)
        throw RuntimeError(5);
    // -1 means search from the last character.
    if (start == -1)
        start = int(s.size());
    if (start > s.size())
        return 0;
    if (find.isEmpty())
        return start;
    // The match must end at or before `start`.
    const int from = start - int(find.size());
    // from is the last 0-based index where find can begin and still end by start. For "abcabc",
    // find "bc" and start 5, from is 3; lastIndexOf finds index 1 and the result is 2. A negative
    // from means find is longer than the searched prefix.
    if (from < 0)
        return 0;
    return int(s.lastIndexOf(find, from, sensitivity(compare))) + 1;
}

int StrComp(const QString& a, const QString& b, CompareMethod compare)
{
    const int c = QString::compare(a, b, sensitivity(compare));
    // QString::compare returns any sign and magnitude, so it is folded to -1, 0 or 1.
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

QString Space(int count)
{
    requireNonNegative(count);
    return QString(count, QLatin1Char(' '));
}

QString String(int count, QChar c)
{
    requireNonNegative(count);
    return QString(count, c);
}

QString String(int count, const QString& s)
{
    if (s.isEmpty())
        throw RuntimeError(5);
    return String(count, s.at(0));
}

QString String(int count, int charCode)
{
    // Codes above 255 wrap (code Mod 256).
    if (charCode < 0)
        throw RuntimeError(5);
    // E.g. code 321 wraps to 65, "A"; the wrapped code then goes through Chr's Windows-1252
    // mapping.
    return String(count, Chr(charCode % 256));
}

QString Replace(const QString& expression, const QString& find, const QString& replaceWith, int start, int count,
                CompareMethod compare)
{
    if (start < 1 || count < -1)
        throw RuntimeError(5);
    // A start beyond the text gives "", because the part before start is always dropped from the
    // result.
    if (start > expression.size())
        return QString();
    QString s = expression.mid(start - 1);
    if (find.isEmpty() || count == 0)
        return s;
    QString out;
    int pos = 0;
    int done = 0;
    // Each search resumes after the previous replacement, so inserted text is never rescanned and
    // overlaps are not counted. Replacing "aa" with "b" in "aaa" gives "ba".
    while (count == -1 || done < count) {
        const int hit = int(s.indexOf(find, pos, sensitivity(compare)));
        if (hit < 0)
            break;
        out += s.mid(pos, hit - pos) + replaceWith;
        pos = hit + int(find.size());
        ++done;
    }
    return out + s.mid(pos);
}

QString StrReverse(const QString& s)
{
    QString r;
    r.reserve(s.size());
    for (auto it = s.crbegin(); it != s.crend(); ++it)
        r += *it;
    return r;
}

QChar Chr(int code)
{
    if (code < 0 || code > 255)
        throw RuntimeError(5);
    // Only 0x80..0x9F differ from Latin-1; every other code in 0..255 is its own Unicode code
    // point.
    if (code >= 0x80 && code <= 0x9F)
        return QChar(kHighTable[code - 0x80]);
    return QChar(char16_t(code));
}

int Asc(QChar c)
{
    const char16_t u = c.unicode();
    // ASCII and 0xA0..0xFF map to themselves. Anything else is looked up in the table, so a C1
    // control listed there gets its own code back, while U+0100 gives 63.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int i = 0; i < 32; ++i)
        if (kHighTable[i] == u)
            return 0x80 + i;
    return '?';
}

int Asc(const QString& s)
{
    if (s.isEmpty())
        throw RuntimeError(5);
    return Asc(s.at(0));
}

QByteArray ToWindows1252(const QString& s)
{
    QByteArray out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        // A character outside the BMP is one "?", not one per UTF-16 half.
        if (s.at(i).isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate())
            ++i;
        // After a skipped high surrogate this is the low half, which has no code and becomes the
        // single 63.
        out += char(Asc(s.at(i)));
    }
    return out;
}

QString FromWindows1252(const QByteArray& bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (char b : bytes)
        out += Chr(static_cast<unsigned char>(b));
    return out;
}

} // namespace basic
