/*
 * Applies Format patterns to Variants. A pattern is split into ";" sections, classified as a date,
 * number, text or literal-only pattern, tokenized, and cached per thread by its text before it is
 * applied. Named formats such as "fixed" or "short date" are swapped for their pattern text before
 * classification, while "general number", "general date" and the yes/no style names are matched by
 * key in Format itself. Numbers are rounded in decimal through DecimalText, with halves away from
 * zero, at 7 significant digits for Singles and 15 otherwise. A value that does not fit the
 * pattern's kind prints as its plain text.
 */
#include "basic/Format.h"

#include "basic/Conversions.h"
#include "basic/DateTime.h"
#include "basic/DecimalText.h"

#include <QHash>
#include <QStringList>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace basic {

namespace {

// ---------------------------------------------------------------- pattern parts

// Splits a pattern at ";" outside quotes and escapes.
QStringList splitSections(const QString& pattern)
{
    // Quotes toggle the quoted state and stay in the section text; a backslash outside quotes
    // keeps itself and the next character, so an escaped ";" does not split. "a;b;" gives three
    // sections, the last one empty.
    QStringList sections;
    QString current;
    bool quoted = false;
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('"')) {
            quoted = !quoted;
        } else if (!quoted && c == QLatin1Char('\\') && i + 1 < pattern.size()) {
            current += c;
            current += pattern.at(++i);
            continue;
        } else if (!quoted && c == QLatin1Char(';')) {
            sections << current;
            current.clear();
            continue;
        }
        current += c;
    }
    sections << current;
    return sections;
}

// The pattern with quoted text and escaped characters removed, to classify it.
QString bareCodes(const QString& pattern)
{
    // Drops the quotes and their contents, and skips each backslash together with the character
    // after it.
    QString out;
    bool quoted = false;
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (!quoted && c == QLatin1Char('\\'))
            ++i;
        else if (!quoted)
            out += c;
    }
    return out;
}

bool isNumericPattern(const QString& bare)
{
    return bare.contains(QLatin1Char('0')) || bare.contains(QLatin1Char('#'));
}

bool isDatePattern(const QString& bare)
{
    // Any 0 or # makes the pattern numeric even when date letters are present, so "dd 0" is a
    // number pattern.
    if (isNumericPattern(bare))
        return false;
    for (QChar c : bare) {
        switch (c.toLower().unicode()) {
        // Letters are tested in lower case; "c" and "t" are the whole-value and time codes that
        // tokenizeDate reads.
        case 'd': case 'm': case 'y': case 'h': case 'n': case 's':
        case 'w': case 'q': case 'c': case 't':
            return true;
        default:
            break;
        }
    }
    return false;
}

bool isTextPattern(const QString& bare)
{
    for (QChar c : bare)
        if (c == QLatin1Char('@') || c == QLatin1Char('&') || c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('!'))
            return true;
    return false;
}

// ---------------------------------------------------------------- numbers

struct NumToken {
    enum Kind { Zero, Hash, Point, Comma, Percent, Exponent, Literal } kind;
    QString text; // Literal text; Exponent: "E+", "e-" ...
};

std::vector<NumToken> tokenizeNumber(const QString& section)
{
    std::vector<NumToken> tokens;
    // Adjacent literal characters merge into one token, which formatMagnitude prints as one run.
    auto literal = [&](const QString& t) {
        if (!tokens.empty() && tokens.back().kind == NumToken::Literal)
            tokens.back().text += t;
        else
            tokens.push_back({NumToken::Literal, t});
    };
    for (int i = 0; i < section.size(); ++i) {
        const QChar c = section.at(i);
        switch (c.unicode()) {
        case '0': tokens.push_back({NumToken::Zero, {}}); break;
        case '#': tokens.push_back({NumToken::Hash, {}}); break;
        case '.': tokens.push_back({NumToken::Point, {}}); break;
        case ',': tokens.push_back({NumToken::Comma, {}}); break;
        case '%': tokens.push_back({NumToken::Percent, {}}); break;
        case '"': {
            // A quote with no closing quote makes the rest of the section literal.
            const int end = section.indexOf(QLatin1Char('"'), i + 1);
            const int stop = end < 0 ? section.size() : end;
            literal(section.mid(i + 1, stop - i - 1));
            i = stop;
            break;
        }
        case '\\':
            if (i + 1 < section.size())
                literal(QString(section.at(++i)));
            break;
        case 'E':
        case 'e':
            // E or e is an exponent only when + or - follows it; otherwise it is literal text.
            if (i + 1 < section.size() && (section.at(i + 1) == QLatin1Char('+') || section.at(i + 1) == QLatin1Char('-'))) {
                tokens.push_back({NumToken::Exponent, section.mid(i, 2)});
                ++i;
                break;
            }
            literal(QString(c));
            break;
        default:
            literal(QString(c));
            break;
        }
    }
    return tokens;
}

bool isDigitToken(const NumToken& t)
{
    return t.kind == NumToken::Zero || t.kind == NumToken::Hash;
}

QString groupThousands(const QString& digits)
{
    QString out;
    const int n = digits.size();
    for (int i = 0; i < n; ++i) {
        // Puts a comma before each group of three digits counted from the right: 1234567 gives
        // 1,234,567.
        if (i > 0 && (n - i) % 3 == 0)
            out += QLatin1Char(',');
        out += digits.at(i);
    }
    return out;
}

// Formats a non-negative value with one section's tokens.
QString formatMagnitude(double value, const std::vector<NumToken>& tokens, int significantDigits)
{
    const int n = int(tokens.size());
    int point = -1;
    int exponent = -1;
    // Only the first point before any exponent is the decimal point; later points print nothing.
    for (int i = 0; i < n; ++i) {
        if (tokens[i].kind == NumToken::Point && point < 0 && exponent < 0)
            point = i;
        if (tokens[i].kind == NumToken::Exponent && exponent < 0)
            exponent = i;
    }
    // The tokens split into the integer part [0, intEnd), the fraction [intEnd, mantissaEnd), and
    // the exponent digits after the Exponent token.
    const int mantissaEnd = exponent < 0 ? n : exponent;
    const int intEnd = point < 0 ? mantissaEnd : point;

    // Integer placeholders, grouping and scaling commas.
    std::vector<int> intSlots;
    bool grouping = false;
    int scaleCommas = 0;
    for (int i = 0; i < intEnd; ++i) {
        if (isDigitToken(tokens[i])) {
            intSlots.push_back(i);
        } else if (tokens[i].kind == NumToken::Comma && !intSlots.empty()) {
            // A comma after a digit placeholder turns on grouping if more placeholders follow;
            // otherwise each such comma divides by 1000. "#,##0" groups, and "0,," scales 1234567
            // to 1; commas before the first placeholder do nothing.
            bool digitAfter = false;
            for (int j = i + 1; j < intEnd; ++j)
                digitAfter = digitAfter || isDigitToken(tokens[j]);
            if (digitAfter)
                grouping = true;
            else
                ++scaleCommas;
        }
    }
    std::vector<int> fracSlots;
    for (int i = intEnd; i < mantissaEnd; ++i)
        if (isDigitToken(tokens[i]))
            fracSlots.push_back(i);
    std::vector<int> expSlots;
    for (int i = exponent + 1; exponent >= 0 && i < n; ++i)
        if (isDigitToken(tokens[i]))
            expSlots.push_back(i);

    bool percent = false;
    for (const auto& t : tokens)
        percent = percent || t.kind == NumToken::Percent;
    // % multiplies by 100 once, however many % tokens there are; each of them prints a % where it
    // stands.
    if (percent)
        value *= 100;
    for (int k = 0; k < scaleCommas; ++k)
        value /= 1000;

    const int decimals = int(fracSlots.size());
    DecimalText t = DecimalText::fromDouble(value, significantDigits);
    int exp10 = 0;
    // In scientific form the point is moved so that wantInt digits come before it, and the shift
    // goes to exp10: 12345 with "0.00E+00" gives pointPos 5, wantInt 1, exp10 4, and rounding
    // gives 1.23E+04.
    if (exponent >= 0 && !t.isZero()) {
        const int wantInt = std::max<int>(1, int(intSlots.size()));
        exp10 = t.pointPos - wantInt;
        t.pointPos = wantInt;
        t.roundAway(decimals);
        // 9.996 with "0.00E+00" rounds to pointPos 2; this is moved back to 1 and exp10 grows by
        // 1, which gives 1.00E+01.
        if (t.pointPos > wantInt) { // rounding carried into a new digit
            exp10 += t.pointPos - wantInt;
            t.pointPos = wantInt;
        }
    } else {
        t.roundAway(decimals);
    }

    // Integer digits: "0" slotCount from the leftmost one rightwards always show a digit.
    int forced = 0;
    // forced counts the placeholders from the first "0" to the end, so "#0.0" shows 0.5 as 0.5,
    // while "#.0" shows .5.
    for (size_t k = 0; k < intSlots.size(); ++k)
        if (tokens[intSlots[k]].kind == NumToken::Zero) {
            forced = int(intSlots.size() - k);
            break;
        }
    QString digits = t.integerDigits();
    if (digits.size() < forced)
        digits = QString(forced - digits.size(), QLatin1Char('0')) + digits;
    const int slotCount = int(intSlots.size());

    // Fraction digits: trailing zeros under "#" are dropped.
    QString frac = t.fractionDigits(decimals);
    int fracShown = decimals;
    // Only trailing "#" places whose digit is 0 are dropped, from the right, stopping at a "0"
    // placeholder or a nonzero digit: 1.5 with "0.0#" gives 1.5.
    while (fracShown > 0 && tokens[fracSlots[fracShown - 1]].kind == NumToken::Hash && frac.at(fracShown - 1) == QLatin1Char('0'))
        --fracShown;

    QString expDigits;
    if (exponent >= 0) {
        // The exponent digits carry no sign, since the Exponent token prints it; with no "0" after
        // the E and exp10 of 0, no exponent digits are printed.
        expDigits = QString::number(std::abs(exp10));
        int forcedExp = 0;
        for (size_t k = 0; k < expSlots.size(); ++k)
            if (tokens[expSlots[k]].kind == NumToken::Zero) {
                forcedExp = int(expSlots.size() - k);
                break;
            }
        if (expDigits.size() < forcedExp)
            expDigits = QString(forcedExp - expDigits.size(), QLatin1Char('0')) + expDigits;
        if (exp10 == 0 && forcedExp == 0)
            expDigits.clear();
    }

    QString out;
    int intSlot = 0;
    int fracSlot = 0;
    int expSlot = 0;
    for (int i = 0; i < n; ++i) {
        const NumToken& tok = tokens[i];
        switch (tok.kind) {
        case NumToken::Zero:
        case NumToken::Hash:
            if (i < intEnd) {
                // With grouping, the whole grouped integer is printed at the first placeholder,
                // and the other placeholders print nothing.
                if (grouping) {
                    if (intSlot == 0)
                        out += groupThousands(digits);
                } else {
                    // Digits beyond the placeholders go to the first one.
                    const int idx = digits.size() - slotCount + intSlot;
                    if (intSlot == 0 && idx > 0)
                        out += digits.left(idx + 1);
                    else if (idx >= 0)
                        out += digits.at(idx);
                }
                ++intSlot;
            } else if (i < mantissaEnd) {
                if (fracSlot < fracShown)
                    out += frac.at(fracSlot);
                ++fracSlot;
            } else {
                const int idx = expDigits.size() - int(expSlots.size()) + expSlot;
                if (expSlot == 0 && idx > 0)
                    out += expDigits.left(idx + 1);
                else if (idx >= 0)
                    out += expDigits.at(idx);
                ++expSlot;
            }
            break;
        case NumToken::Point:
            // With no integer placeholders, any integer digits are printed just before the point:
            // 12.5 with ".00" gives 12.50.
            if (i == point) {
                if (slotCount == 0)
                    out += t.integerDigits();
                out += QLatin1Char('.');
            }
            break;
        case NumToken::Comma:
            break;
        case NumToken::Percent:
            out += QLatin1Char('%');
            break;
        case NumToken::Exponent:
            // The E keeps its case; "-" is printed for a negative exponent, and "+" only when the
            // pattern has E+ or e+.
            out += tok.text.at(0);
            if (exp10 < 0)
                out += QLatin1Char('-');
            else if (tok.text.at(1) == QLatin1Char('+'))
                out += QLatin1Char('+');
            break;
        case NumToken::Literal:
            out += tok.text;
            break;
        }
    }
    return out;
}

// A numeric pattern's sections, tokenized once: the negative and zero sections only where
// they are given and not empty (an empty one falls back to the first).
struct NumberPattern {
    std::vector<NumToken> positive;
    std::optional<std::vector<NumToken>> negative;
    std::optional<std::vector<NumToken>> zero;
};

NumberPattern parseNumber(const QStringList& sections)
{
    // A missing or empty section gives nullopt, so formatNumber falls back to the positive
    // section.
    const auto section = [&](int k) -> std::optional<std::vector<NumToken>> {
        if (k < sections.size() && !sections.at(k).isEmpty())
            return tokenizeNumber(sections.at(k));
        return std::nullopt;
    };
    return {tokenizeNumber(sections.at(0)), section(1), section(2)};
}

// Singles carry 7 significant digits, everything else 15.
QString formatNumber(double value, const NumberPattern& p, int significantDigits = 15)
{
    // An exact zero uses the zero section when there is one. A negative value uses the negative
    // section on its magnitude with no minus sign added, so "0;(0)" gives (5) for -5; otherwise a
    // "-" goes in front.
    if (value == 0 && p.zero)
        return formatMagnitude(0, *p.zero, significantDigits);
    if (value < 0 && p.negative)
        return formatMagnitude(-value, *p.negative, significantDigits);
    const QString body = formatMagnitude(std::fabs(value), p.positive, significantDigits);
    return value < 0 ? QLatin1Char('-') + body : body;
}

// ---------------------------------------------------------------- dates

const char* const kMonthNames[] = {"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio",
                                   "agosto", "septiembre", "octubre", "noviembre", "diciembre"};
const char* const kDayNames[] = {"domingo", "lunes", "martes", "miércoles", "jueves", "viernes", "sábado"};

QString two(int v)
{
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

QString dayName(const QDate& d, bool abbreviated)
{
    // dayOfWeek 7 (Sunday) % 7 picks the table's first entry; abbreviations are the first three
    // characters.
    const QString name = QString::fromUtf8(kDayNames[d.dayOfWeek() % 7]);
    return abbreviated ? name.left(3) : name;
}

QString monthName(int month, bool abbreviated)
{
    const QString name = QString::fromUtf8(kMonthNames[month - 1]);
    return abbreviated ? name.left(3) : name;
}

struct DateToken {
    QString code; // lower-case run such as "dd", "m", "yyyy", "ampm"; empty for literals
    QString literal;
};

std::vector<DateToken> tokenizeDate(const QString& pattern)
{
    std::vector<DateToken> tokens;
    auto literal = [&](const QString& t) {
        if (!tokens.empty() && tokens.back().code.isEmpty())
            tokens.back().literal += t;
        else
            tokens.push_back({QString(), t});
    };
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        const QChar lc = c.toLower();
        if (c == QLatin1Char('"')) {
            const int end = pattern.indexOf(QLatin1Char('"'), i + 1);
            const int stop = end < 0 ? pattern.size() : end;
            literal(pattern.mid(i + 1, stop - i - 1));
            i = stop;
        } else if (c == QLatin1Char('\\')) {
            if (i + 1 < pattern.size())
                literal(QString(pattern.at(++i)));
        } else if (pattern.mid(i, 5).compare(QLatin1String("AM/PM"), Qt::CaseInsensitive) == 0) {
            // AM/PM and A/P are tested before the letter runs, so their M is never read as a
            // month; the original spelling is kept to choose the output case.
            tokens.push_back({QStringLiteral("am/pm"), pattern.mid(i, 5)});
            i += 4;
        } else if (pattern.mid(i, 3).compare(QLatin1String("A/P"), Qt::CaseInsensitive) == 0) {
            tokens.push_back({QStringLiteral("a/p"), pattern.mid(i, 3)});
            i += 2;
        } else if (QStringLiteral("dmyhnswqct").contains(lc)) {
            // A run of the same letter, in any mix of cases, forms one lower-case code, so "DD"
            // and "dD" both become "dd".
            int j = i;
            while (j < pattern.size() && pattern.at(j).toLower() == lc)
                ++j;
            tokens.push_back({pattern.mid(i, j - i).toLower(), QString()});
            i = j - 1;
        } else {
            literal(QString(c));
        }
    }
    // "m" right after an hour or right before seconds is minutes.
    int lastCode = -1;
    for (size_t k = 0; k < tokens.size(); ++k) {
        if (tokens[k].code.isEmpty())
            continue;
        // "m" and "mm" right after an h code, or right before an s code (literals skipped), become
        // minutes; "mmm" and longer stay months. "hh:mm" is hours and minutes, "dd/mm" is day and
        // month.
        if (tokens[k].code.startsWith(QLatin1Char('m')) && tokens[k].code.size() <= 2) {
            bool afterHour = lastCode >= 0 && tokens[lastCode].code.startsWith(QLatin1Char('h'));
            bool beforeSecond = false;
            for (size_t j = k + 1; j < tokens.size(); ++j)
                if (!tokens[j].code.isEmpty()) {
                    beforeSecond = tokens[j].code.startsWith(QLatin1Char('s'));
                    break;
                }
            if (afterHour || beforeSecond)
                tokens[k].code = tokens[k].code.size() == 1 ? QStringLiteral("n") : QStringLiteral("nn");
        }
        lastCode = int(k);
    }
    return tokens;
}

QString formatDate(const QDateTime& value, const std::vector<DateToken>& tokens)
{
    bool twelveHour = false;
    // One AM/PM or A/P token anywhere switches every hour code to the 12-hour clock.
    for (const auto& t : tokens)
        twelveHour = twelveHour || t.code == QLatin1String("am/pm") || t.code == QLatin1String("a/p");
    const QDate d = value.date();
    const QTime tm = value.time();
    QString out;
    for (const auto& t : tokens) {
        const QString& c = t.code;
        if (c.isEmpty()) {
            out += t.literal;
        } else if (c == QLatin1String("d")) {
            out += QString::number(d.day());
        } else if (c == QLatin1String("dd")) {
            out += two(d.day());
        } else if (c == QLatin1String("ddd")) {
            out += dayName(d, true);
        } else if (c == QLatin1String("dddd")) {
            out += dayName(d, false);
        } else if (c == QLatin1String("ddddd")) {
            // Five d's give the short date; six or more give the long form with the day and month
            // names.
            out += d.toString(QStringLiteral("dd/MM/yyyy"));
        } else if (c.startsWith(QLatin1Char('d'))) {
            out += dayName(d, false) + QStringLiteral(", ") + QString::number(d.day()) + QStringLiteral(" de ") + monthName(d.month(), false) + QStringLiteral(" de ") + QString::number(d.year());
        } else if (c == QLatin1String("m")) {
            out += QString::number(d.month());
        } else if (c == QLatin1String("mm")) {
            out += two(d.month());
        } else if (c == QLatin1String("mmm")) {
            out += monthName(d.month(), true);
        } else if (c.startsWith(QLatin1Char('m'))) {
            out += monthName(d.month(), false);
        } else if (c == QLatin1String("y")) {
            // A single y is the day of the year, not a year.
            out += QString::number(d.dayOfYear());
        } else if (c == QLatin1String("yy")) {
            out += two(d.year() % 100);
        } else if (c.startsWith(QLatin1Char('y'))) {
            // Three or more y's print a four-digit year, padded with zeros.
            out += QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0'));
        } else if (c.startsWith(QLatin1Char('h'))) {
            int h = tm.hour();
            // On the 12-hour clock the hours run 12, 1..11, so both 0 and 12 print 12.
            if (twelveHour)
                h = h % 12 == 0 ? 12 : h % 12;
            out += c.size() == 1 ? QString::number(h) : two(h);
        } else if (c.startsWith(QLatin1Char('n'))) {
            out += c.size() == 1 ? QString::number(tm.minute()) : two(tm.minute());
        } else if (c.startsWith(QLatin1Char('s'))) {
            out += c.size() == 1 ? QString::number(tm.second()) : two(tm.second());
        } else if (c == QLatin1String("w")) {
            out += QString::number(Weekday(value));
        } else if (c.startsWith(QLatin1Char('w'))) {
            const QDate jan1(d.year(), 1, 1);
            // Week of the year with weeks starting on Sunday; jan1.dayOfWeek() % 7 is the number
            // of week-one days before 1 January. If 1 January is a Wednesday, day 5 gives (3 + 4)
            // / 7 + 1 = 2.
            out += QString::number((jan1.dayOfWeek() % 7 + d.dayOfYear() - 1) / 7 + 1);
        } else if (c == QLatin1String("q")) {
            out += QString::number((d.month() - 1) / 3 + 1);
        } else if (c == QLatin1String("c")) {
            out += DateText(value);
        } else if (c.startsWith(QLatin1Char('t'))) {
            out += tm.toString(QStringLiteral("HH:mm:ss"));
        } else if (c == QLatin1String("am/pm")) {
            // The case of the pattern's first letter sets the case of the whole output: "am/pm"
            // prints "pm".
            const bool upper = t.literal.at(0).isUpper();
            const QString s = tm.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
            out += upper ? s : s.toLower();
        } else if (c == QLatin1String("a/p")) {
            const bool upper = t.literal.at(0).isUpper();
            const QString s = tm.hour() < 12 ? QStringLiteral("A") : QStringLiteral("P");
            out += upper ? s : s.toLower();
        } else {
            // Codes with no rule, such as "qq" or "cc", print as their lower-case text.
            out += c;
        }
    }
    return out;
}

// ---------------------------------------------------------------- text

QString formatText(const QString& value, const QString& pattern)
{
    bool leftToRight = false;
    int caseMode = 0; // 1 lower, 2 upper
    // Each item is a placeholder char (@ or &) with empty text, or a null char with literal text.
    std::vector<std::pair<QChar, QString>> items; // placeholder or literal
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        // "!", "<" and ">" are flags wherever they stand and print nothing; of "<" and ">", the
        // later one wins.
        if (c == QLatin1Char('!'))
            leftToRight = true;
        else if (c == QLatin1Char('<'))
            caseMode = 1;
        else if (c == QLatin1Char('>'))
            caseMode = 2;
        else if (c == QLatin1Char('@') || c == QLatin1Char('&'))
            items.push_back({c, QString()});
        else if (c == QLatin1Char('\\') && i + 1 < pattern.size())
            items.push_back({QChar(), QString(pattern.at(++i))});
        else if (c == QLatin1Char('"')) {
            const int end = pattern.indexOf(QLatin1Char('"'), i + 1);
            const int stop = end < 0 ? pattern.size() : end;
            items.push_back({QChar(), pattern.mid(i + 1, stop - i - 1)});
            i = stop;
        } else
            items.push_back({QChar(), QString(c)});
    }
    QString text = caseMode == 1 ? value.toLower() : caseMode == 2 ? value.toUpper() : value;
    // With no @ or & in the pattern, the value is printed first, followed by all the literals.
    int placeholders = 0;
    for (const auto& it : items)
        placeholders += it.first.isNull() ? 0 : 1;
    if (placeholders == 0)
        return text + [&] { QString s; for (const auto& it : items) s += it.second; return s; }();
    // Characters fill placeholders from the right unless "!" asks for the left;
    // characters beyond the placeholders stay with the first (or last) one.
    QString out;
    // extra is how many characters exceed the placeholders: "abcde" into "@@@" gives extra 2, so
    // the first slot takes "abc".
    const int extra = std::max(0, int(text.size()) - placeholders);
    int slot = 0;
    for (const auto& it : items) {
        if (it.first.isNull()) {
            out += it.second;
            continue;
        }
        // Filling from the right aligns the end of the text with the last placeholder; slots
        // before the start of the text print a blank for @ and nothing for &, so "ab" into "@@@"
        // gives " ab".
        int idx = leftToRight ? slot : int(text.size()) - placeholders + slot;
        QString piece;
        if (!leftToRight && slot == 0 && extra > 0)
            piece = text.left(extra + 1);
        else if (idx >= 0 && idx < text.size())
            piece = text.at(idx);
        else
            piece = it.first == QLatin1Char('@') ? QStringLiteral(" ") : QString();
        // Filling from the left, the last slot takes the rest of the text: "abcde" into "!@@@"
        // gives "abcde".
        if (leftToRight && slot == placeholders - 1 && extra > 0)
            piece = text.mid(idx);
        out += piece;
        ++slot;
    }
    return out;
}

// ---------------------------------------------------------------- named formats

std::optional<QString> namedPattern(const QString& name)
{
    static const std::pair<const char*, const char*> kNamed[] = {
        {"fixed", "0.00"},
        {"standard", "#,##0.00"},
        {"percent", "0.00%"},
        {"scientific", "0.00E+00"},
        {"currency", "#,##0.00;(#,##0.00)"},
        {"short date", "dd/mm/yyyy"},
        {"medium date", "dd-mmm-yy"},
        {"long date", "dddddd"},
        {"short time", "hh:nn"},
        {"medium time", "hh:nn AM/PM"},
        {"long time", "hh:nn:ss"},
    };
    // Names match after trimming, without regard to case; the result replaces the pattern before
    // it is classified.
    const QString key = name.trimmed().toLower();
    for (const auto& [n, p] : kNamed)
        if (key == QLatin1String(n))
            return QString::fromLatin1(p);
    return std::nullopt;
}

// key: the pattern trimmed and in lower case.
std::optional<QString> booleanName(const QString& key, bool value)
{
    if (key == QLatin1String("yes/no"))
        return value ? QStringLiteral("Yes") : QStringLiteral("No");
    if (key == QLatin1String("true/false"))
        return value ? QStringLiteral("True") : QStringLiteral("False");
    if (key == QLatin1String("on/off"))
        return value ? QStringLiteral("On") : QStringLiteral("Off");
    return std::nullopt;
}

std::optional<double> numberOf(const Variant& value)
{
    // Numbers and dates convert directly; strings convert only when the whole text parses by the
    // locale rules, and any exception from that parse means "not a number".
    if (value.isNumeric() || value.isDate())
        return value.toDouble();
    if (value.isString()) {
        double d = 0;
        try {
            if (ParseLocaleNumber(value.rawString(), d))
                return d;
        } catch (...) {
        }
    }
    return std::nullopt;
}

std::optional<QDateTime> dateOf(const Variant& value)
{
    // Strings are first read as date text and then as numbers taken as serials; a serial out of
    // range gives nullopt instead of an error.
    if (value.isDate())
        return value.rawDate();
    if (value.isString()) {
        if (auto d = ParseDateText(value.rawString()))
            return d;
    }
    if (const auto n = numberOf(value)) {
        try {
            return FromSerial(*n);
        } catch (...) {
        }
    }
    return std::nullopt;
}

// ---------------------------------------------------------------- parsed patterns

// Everything Format reads from a pattern, worked out once per pattern text.
struct ParsedPattern {
    enum class Kind { Date, Number, Text, Literal };
    std::optional<NumberPattern> nullSection; // the fourth section, shown for Null
    QString key;                              // trimmed, lower case: named formats
    Kind kind = Kind::Literal;
    std::vector<DateToken> date;
    NumberPattern number;
    QString text;
};

ParsedPattern parsePattern(const QString& pattern)
{
    ParsedPattern p;
    const QStringList raw = splitSections(pattern);
    // A fourth section is kept only for Null values, which print it as a number pattern applied to
    // zero.
    if (raw.size() >= 4)
        p.nullSection = parseNumber(QStringList{raw.at(3)});
    p.key = pattern.trimmed().toLower();
    // Classification uses the named pattern's text with quoted and escaped parts removed; date is
    // tested first, but any 0 or # makes isDatePattern false.
    const QString effective = namedPattern(pattern).value_or(pattern);
    const QString bare = bareCodes(effective);
    if (isDatePattern(bare)) {
        p.kind = ParsedPattern::Kind::Date;
        p.date = tokenizeDate(effective);
    } else if (isNumericPattern(bare)) {
        p.kind = ParsedPattern::Kind::Number;
        p.number = parseNumber(splitSections(effective));
    } else if (isTextPattern(bare)) {
        p.kind = ParsedPattern::Kind::Text;
        p.text = splitSections(effective).at(0);
    } else {
        // Literal-only patterns are still tokenized as numbers, so a number prints just their
        // text, with a "-" in front when it is negative.
        p.number = parseNumber(splitSections(effective));
    }
    return p;
}

// Parsed patterns by their text. The program formats with a few dozen patterns over and
// over; the cache is per thread and emptied when it grows past its bound, so a program
// that builds patterns on the fly cannot make it grow without end.
std::shared_ptr<const ParsedPattern> parsed(const QString& pattern)
{
    constexpr qsizetype kMaxPatterns = 256;
    thread_local QHash<QString, std::shared_ptr<const ParsedPattern>> cache;
    if (const auto it = cache.constFind(pattern); it != cache.constEnd())
        return it.value();
    // Clearing drops every entry at once; a shared_ptr already returned keeps its pattern alive.
    if (cache.size() >= kMaxPatterns)
        cache.clear();
    auto p = std::make_shared<const ParsedPattern>(parsePattern(pattern));
    cache.insert(pattern, p);
    return p;
}

} // namespace

QString Format(const Variant& value, const QString& pattern)
{
    const auto p = parsed(pattern);
    // Null is handled before the empty-pattern case: it prints the fourth section's zero form, or
    // an empty string if there is none.
    if (value.isNull())
        return p->nullSection ? formatNumber(0, *p->nullSection) : QString();
    // An empty pattern prints the Variant's own text.
    if (pattern.isEmpty())
        return value.text();

    if (p->key == QLatin1String("general number")) {
        const auto n = numberOf(value);
        return n ? GeneralNumber(*n) : value.text();
    }
    if (p->key == QLatin1String("general date")) {
        const auto d = dateOf(value);
        return d ? DateText(*d) : value.text();
    }
    // The yes/no, true/false and on/off names apply to any value that reads as a number, with
    // nonzero meaning the first word; other values go on to the kind switch.
    if (const auto n = numberOf(value)) {
        if (const auto b = booleanName(p->key, *n != 0))
            return *b;
    }

    switch (p->kind) {
    case ParsedPattern::Kind::Date: {
        const auto d = dateOf(value);
        return d ? formatDate(*d, p->date) : value.text();
    }
    case ParsedPattern::Kind::Number: {
        const auto n = numberOf(value);
        // Singles are formatted to 7 significant digits and every other type to 15.
        const int digits = value.type() == Variant::Type::Single ? 7 : 15;
        return n ? formatNumber(*n, p->number, digits) : value.text();
    }
    case ParsedPattern::Kind::Text:
        return formatText(value.text(), p->text);
    case ParsedPattern::Kind::Literal:
        break;
    }
    // Only literals: a number takes the pattern's text, as a section with no digits.
    if (const auto n = numberOf(value))
        return formatNumber(*n, p->number);
    return value.text();
}

} // namespace basic
