#include "basic/Conversions.h"

#include "basic/DecimalText.h"
#include "basic/RuntimeError.h"

#include <charconv>
#include <cfloat>
#include <cmath>
#include <string>
#include <system_error>

namespace basic {

namespace {

// Only space, tab, carriage return and line feed count as blanks; other white space is never
// skipped.
bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Decimal text (ASCII digits, ".", exponent) to double, independent of the C locale.
double toDoubleChecked(const std::string& s)
{
    if (s.empty())
        return 0;
    double d = 0;
    // from_chars always reads '.' as the decimal point, whatever the C locale, and on a range
    // error leaves d unchanged.
    const auto r = std::from_chars(s.data(), s.data() + s.size(), d);
    if (r.ec == std::errc::result_out_of_range) {
        // Underflow (a negative exponent) is harmless zero; a too-large magnitude overflows.
        const auto e = s.find('e');
        // e.g. "1e-400" gives 0 while "1e400" raises error 6. Callers strip the mantissa's sign
        // first, so a '-' after the 'e' is the exponent's.
        if (e != std::string::npos && s.find('-', e) != std::string::npos)
            return 0;
        throw RuntimeError(6);
    }
    return d;
}

// "&H" / "&O" numbers take the narrowest integer type that holds them, as literals
// do: &HFFFF is the 16-bit -1, &H10000 is a long.
double radixValue(uint64_t v)
{
    // e.g. &HFFFF is 65535, which as 16 bits is -1, and &H8000 gives -32768. &H10000 is past 16
    // bits and stays 65536 as a 32-bit value.
    if (v <= 0xFFFF)
        return double(int16_t(uint16_t(v)));
    if (v <= 0xFFFFFFFFull)
        return double(int32_t(uint32_t(v)));
    throw RuntimeError(6);
}

// Reads hex or octal digits from s at i (after "&H"/"&O"). Returns digits read.
int readRadix(const QString& s, int& i, int radix, uint64_t& value)
{
    int n = 0;
    value = 0;
    for (; i < s.size(); ++i) {
        const QChar c = s.at(i).toUpper();
        int d = -1;
        if (isDigit(c))
            d = c.unicode() - '0';
        else if (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
            d = c.unicode() - 'A' + 10;
        // A digit the radix does not allow ends the number, so octal stops at '8' or '9' and
        // leaves i on it.
        if (d < 0 || d >= radix)
            break;
        value = value * radix + uint64_t(d);
        // Checked after every digit, so a value past 32 bits fails at once rather than wrapping in
        // 64 bits.
        if (value > 0xFFFFFFFFull)
            throw RuntimeError(6);
        ++n;
    }
    return n;
}

Variant numericVariantOf(const Variant& v, double d)
{
    // Currency and Single results keep their type; every other type comes back as a Double.
    switch (v.type()) {
    case Variant::Type::Currency:
        return Variant::fromCurrency(d);
    case Variant::Type::Single:
        return Variant::fromSingle(float(d));
    default:
        return Variant::fromDouble(d);
    }
}

} // namespace

bool ParseLocaleNumber(const QString& text, double& out)
{
    const QString s = text;
    int i = 0;
    const int n = s.size();
    auto skipBlanks = [&] {
        while (i < n && isBlank(s.at(i)))
            ++i;
    };
    // Forms accepted: a leading sign or an opening parenthesis, digits with ',' group separators,
    // a fraction and exponent, then a trailing sign if there was no leading one. A closing
    // parenthesis makes the value negative; e.g. "(1,234.50)" gives -1234.5 and "12-" gives -12.
    skipBlanks();
    bool negative = false;
    bool paren = false;
    bool sign = false;
    if (i < n && s.at(i) == QLatin1Char('(')) {
        paren = true;
        ++i;
        skipBlanks();
    } else if (i < n && (s.at(i) == QLatin1Char('-') || s.at(i) == QLatin1Char('+'))) {
        sign = true;
        negative = s.at(i) == QLatin1Char('-');
        ++i;
        skipBlanks();
    }

    double value = 0;
    // Hex or octal text skips the decimal rules; with no digits after the prefix the whole text
    // fails.
    if (i + 1 < n && s.at(i) == QLatin1Char('&') && (s.at(i + 1).toUpper() == QLatin1Char('H') || s.at(i + 1).toUpper() == QLatin1Char('O'))) {
        const int radix = s.at(i + 1).toUpper() == QLatin1Char('H') ? 16 : 8;
        i += 2;
        uint64_t v = 0;
        if (readRadix(s, i, radix, v) == 0)
            return false;
        value = radixValue(v);
    } else {
        std::string num;
        int digits = 0;
        // A comma counts only after a digit and is dropped, so "1,,2" reads 12 but ",5" fails.
        while (i < n && (isDigit(s.at(i)) || (s.at(i) == QLatin1Char(',') && digits > 0))) {
            if (s.at(i) != QLatin1Char(',')) {
                num += char(s.at(i).unicode());
                ++digits;
            }
            ++i;
        }
        if (i < n && s.at(i) == QLatin1Char('.')) {
            num += '.';
            ++i;
            while (i < n && isDigit(s.at(i))) {
                num += char(s.at(i).unicode());
                ++digits;
                ++i;
            }
        }
        if (digits == 0)
            return false;
        // 'd' and 'D' mark an exponent like 'e'; an exponent letter with no digits fails the text,
        // e.g. "2e" or "2e+".
        if (i < n && QStringLiteral("eEdD").contains(s.at(i))) {
            std::string exp = "e";
            int j = i + 1;
            if (j < n && (s.at(j) == QLatin1Char('-') || s.at(j) == QLatin1Char('+')))
                exp += char(s.at(j++).unicode());
            const int start = j;
            while (j < n && isDigit(s.at(j)))
                exp += char(s.at(j++).unicode());
            if (j == start)
                return false;
            num += exp;
            i = j;
        }
        value = toDoubleChecked(num);
    }

    skipBlanks();
    // A trailing sign is taken only when no leading sign or parenthesis was, so "-5-" fails the
    // length check below.
    if (!paren && !sign && i < n && (s.at(i) == QLatin1Char('-') || s.at(i) == QLatin1Char('+'))) {
        negative = s.at(i) == QLatin1Char('-');
        ++i;
        skipBlanks();
    }
    if (paren) {
        if (i >= n || s.at(i) != QLatin1Char(')'))
            return false;
        negative = true;
        ++i;
        skipBlanks();
    }
    // Leftover text fails the parse and leaves out as it was.
    if (i != n)
        return false;
    out = negative ? -value : value;
    return true;
}

QString GeneralNumber(double value, int significantDigits)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-Inf") : QStringLiteral("Inf");
    const DecimalText t = DecimalText::fromDouble(value, significantDigits);
    if (t.isZero())
        return QStringLiteral("0");
    // exponent is the power of ten of the first digit: 123.45 has pointPos 3 and exponent 2.
    const int exponent = t.pointPos - 1;
    QString out = t.negative ? QStringLiteral("-") : QString();
    // e.g. 0.00001 has exponent -5 and, with digits "1", is written "1E-05".
    if (exponent < -4 || exponent >= significantDigits) {
        // Exponent form: d[.ddd]E+XX, at least two exponent digits.
        out += t.digits.at(0);
        if (t.digits.size() > 1)
            out += QLatin1Char('.') + t.digits.mid(1);
        out += exponent < 0 ? QStringLiteral("E-") : QStringLiteral("E+");
        out += QStringLiteral("%1").arg(std::abs(exponent), 2, 10, QLatin1Char('0'));
        return out;
    }
    out += t.integerDigits();
    const int decimals = t.digits.size() - t.pointPos;
    if (decimals > 0)
        out += QLatin1Char('.') + t.fractionDigits(decimals);
    return out;
}

// Reads the longest number at the start and ignores what follows, e.g. "12abc" gives 12; a text
// with no number gives 0 instead of failing.
double Val(const QString& text)
{
    // Blanks, tabs and line feeds are skipped anywhere in the text.
    QString s;
    s.reserve(text.size());
    for (QChar c : text)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n'))
            s += c;
    int i = 0;
    const int n = s.size();
    bool negative = false;
    // One leading sign only; no parenthesis, comma or trailing sign is read, so "1,5" gives 1.
    if (i < n && (s.at(i) == QLatin1Char('-') || s.at(i) == QLatin1Char('+')))
        negative = s.at(i++) == QLatin1Char('-');
    if (i + 1 < n && s.at(i) == QLatin1Char('&') && (s.at(i + 1).toUpper() == QLatin1Char('H') || s.at(i + 1).toUpper() == QLatin1Char('O'))) {
        const int radix = s.at(i + 1).toUpper() == QLatin1Char('H') ? 16 : 8;
        i += 2;
        uint64_t v = 0;
        if (readRadix(s, i, radix, v) == 0)
            return 0;
        const double d = radixValue(v);
        return negative ? -d : d;
    }
    std::string num;
    while (i < n && isDigit(s.at(i)))
        num += char(s.at(i++).unicode());
    if (i < n && s.at(i) == QLatin1Char('.')) {
        num += '.';
        ++i;
        while (i < n && isDigit(s.at(i)))
            num += char(s.at(i++).unicode());
    }
    if (num.empty() || num == ".")
        return 0;
    if (i < n && QStringLiteral("eEdD").contains(s.at(i))) {
        std::string exp = "e";
        int j = i + 1;
        if (j < n && (s.at(j) == QLatin1Char('-') || s.at(j) == QLatin1Char('+')))
            exp += char(s.at(j++).unicode());
        const size_t before = exp.size();
        while (j < n && isDigit(s.at(j)))
            exp += char(s.at(j++).unicode());
        // An exponent letter with no digits is ignored here, so "3e" gives 3 where
        // ParseLocaleNumber fails.
        if (exp.size() > before)
            num += exp;
    }
    // e.g. ".5" becomes "0.5".
    if (num.front() == '.')
        num.insert(num.begin(), '0');
    const double d = toDoubleChecked(num);
    return negative ? -d : d;
}

double Val(const Variant& value)
{
    if (value.isNull())
        throw RuntimeError(94);
    return Val(value.text());
}

bool IsNumeric(const Variant& value)
{
    // Null and Date are never numeric. A string must parse whole, and one that overflows counts as
    // not numeric. Any other type, Empty and Boolean included, is numeric.
    switch (value.type()) {
    case Variant::Type::Null:
    case Variant::Type::Date:
        return false;
    case Variant::Type::String:
        try {
            double d = 0;
            return ParseLocaleNumber(value.rawString(), d);
        } catch (const RuntimeError&) {
            return false;
        }
    default:
        return true;
    }
}

double CDbl(const Variant& value)
{
    return value.toDouble();
}

float CSng(const Variant& value)
{
    const double d = value.toDouble();
    if (std::fabs(d) > FLT_MAX)
        throw RuntimeError(6);
    return float(d);
}

int16_t CInt(const Variant& value)
{
    return value.toInteger();
}

int32_t CLng(const Variant& value)
{
    return value.toLong();
}

Variant CCur(const Variant& value)
{
    if (value.type() == Variant::Type::Currency)
        return value;
    return Variant::fromCurrency(value.toDouble());
}

bool CBool(const Variant& value)
{
    return value.toBool();
}

QString CStr(const Variant& value)
{
    return value.toString();
}

QString Str(const Variant& value)
{
    // Non-negative numbers get a leading space where a minus would stand: 5 gives " 5". Strings
    // and Empty go through GeneralNumber; dates and booleans come back as text with no space.
    switch (value.type()) {
    case Variant::Type::Null:
        throw RuntimeError(94);
    case Variant::Type::String:
    case Variant::Type::Empty: {
        const double d = value.toDouble();
        return (d >= 0 ? QStringLiteral(" ") : QString()) + GeneralNumber(d);
    }
    case Variant::Type::Date:
    case Variant::Type::Boolean:
        return value.toString();
    default: {
        const QString t = value.toString();
        return t.startsWith(QLatin1Char('-')) ? t : QLatin1Char(' ') + t;
    }
    }
}

double Round(double value, int digits)
{
    if (digits < 0)
        throw RuntimeError(5);
    if (!std::isfinite(value) || digits > 22)
        return value;
    const double scale = std::pow(10.0, digits);
    const double scaled = value * scale;
    if (std::fabs(scaled) >= 4503599627370496.0) // 2^52: no fraction left to round
        return value;
    // nearbyint follows the current rounding mode; under the default to-nearest mode ties go to
    // even, so Round(2.5, 0) gives 2 and Round(0.125, 2) gives 0.12.
    return std::nearbyint(scaled) / scale;
}

Variant Round(const Variant& value, int digits)
{
    // Null passes through. The integer types come back as they are, though negative digits still
    // raise error 5.
    if (value.isNull())
        return value;
    switch (value.type()) {
    case Variant::Type::Byte:
    case Variant::Type::Integer:
    case Variant::Type::Long:
        if (digits < 0)
            throw RuntimeError(5);
        return value;
    default:
        return numericVariantOf(value, Round(value.toDouble(), digits));
    }
}

double RoundHalfAway(double value, int digits)
{
    // Unlike Round, this works on the value's decimal digits through DecimalText, not on the value
    // scaled by a power of ten.
    DecimalText t = DecimalText::fromDouble(value);
    t.roundAway(digits);
    return t.toDouble();
}

// Fix cuts toward zero and Int goes down: Fix(-2.5) gives -2 and Int(-2.5) gives -3.
double Fix(double value)
{
    return std::trunc(value);
}

double Int(double value)
{
    return std::floor(value);
}

namespace {

template <typename F>
Variant numericUnary(const Variant& value, F f)
{
    // Empty becomes Integer 0 and a Boolean's result is an Integer. Byte, Integer and Long keep
    // their type, and Integer and Long are checked against their range: Abs of Integer -32768
    // gives 32768 and raises error 6.
    switch (value.type()) {
    case Variant::Type::Null:
        return value;
    case Variant::Type::Empty:
        return Variant::fromInteger(0);
    case Variant::Type::Boolean:
        return Variant::fromInteger(int16_t(f(value.toDouble())));
    case Variant::Type::Byte:
    case Variant::Type::Integer:
    case Variant::Type::Long: {
        const double d = f(double(value.rawInt()));
        if (value.type() == Variant::Type::Integer && (d > 32767 || d < -32768))
            throw RuntimeError(6);
        if (value.type() == Variant::Type::Long && (d > 2147483647.0 || d < -2147483648.0))
            throw RuntimeError(6);
        if (value.type() == Variant::Type::Byte)
            return Variant::fromByte(uint8_t(d));
        if (value.type() == Variant::Type::Integer)
            return Variant::fromInteger(int16_t(d));
        return Variant::fromLong(int32_t(d));
    }
    default:
        return numericVariantOf(value, f(value.toDouble()));
    }
}

} // namespace

Variant Fix(const Variant& value)
{
    return numericUnary(value, [](double d) { return std::trunc(d); });
}

Variant Int(const Variant& value)
{
    return numericUnary(value, [](double d) { return std::floor(d); });
}

double Abs(double value)
{
    return std::fabs(value);
}

Variant Abs(const Variant& value)
{
    return numericUnary(value, [](double d) { return std::fabs(d); });
}

int Sgn(double value)
{
    // Zero, and NaN, which fails both comparisons, give 0.
    return value > 0 ? 1 : (value < 0 ? -1 : 0);
}

int Sgn(const Variant& value)
{
    return Sgn(value.toDouble());
}

} // namespace basic
