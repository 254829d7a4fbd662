/*
 * Converts a finite double to a string of decimal digits with a point position, rounds that form
 * at a chosen decimal place, and reads it back as plain text or as a double. fromDouble strips
 * trailing zeros from the digits, and roundAt strips them again after rounding; the exact-half
 * test in roundAt depends on that.
 */
#include "basic/DecimalText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace basic {

DecimalText DecimalText::fromDouble(double value, int significantDigits)
{
    DecimalText t;
    if (value == 0 || !std::isfinite(value))
        return t;
    t.negative = value < 0;
    // std::to_chars is locale-independent and correctly rounded.
    char buf[64];
    // The scientific precision is the number of digits after the first one, and the request is
    // clamped to 1..17 digits, so 15 asks for 14 fraction digits.
    const int precision = std::max(1, std::min(significantDigits, 17)) - 1;
    auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, precision);
    const std::string s(buf, r.ptr);
    const auto e = s.find('e');
    QString digits;
    for (size_t i = 0; i < e; ++i)
        if (s[i] != '.')
            digits += QLatin1Char(s[i]);
    const int exponent = std::atoi(s.c_str() + e + 1);
    while (digits.endsWith(QLatin1Char('0')))
        digits.chop(1);
    t.digits = digits;
    // A mantissa of d.ddd times 10^e equals 0.dddd times 10^(e+1): 1234.5 is 1.2345e+03, which
    // gives pointPos 4.
    t.pointPos = exponent + 1;
    return t;
}

void DecimalText::roundAway(int decimals)
{
    roundAt(decimals, false);
}

void DecimalText::roundEven(int decimals)
{
    roundAt(decimals, true);
}

void DecimalText::roundAt(int decimals, bool halvesToEven)
{
    // For digits 12345 with pointPos 2 (12.345) and 1 decimal, keep is 3 and the tested digit is
    // '4', which gives 12.3.
    const int keep = pointPos + decimals; // digits that stay
    if (keep >= digits.size())
        return;
    // The cut falls before the first digit, so the value rounds to zero: 0.004 (digits "4",
    // pointPos -2) at 0 decimals.
    if (keep < 0) {
        digits.clear();
        pointPos = 0;
        return;
    }
    bool up = digits.at(keep) >= QLatin1Char('5');
    // Digits hold no trailing zeros, so a "5" as the last digit is an exact half.
    if (halvesToEven && digits.at(keep) == QLatin1Char('5') && keep + 1 == digits.size()) {
        const int previous = keep > 0 ? digits.at(keep - 1).unicode() - '0' : 0;
        up = previous % 2 == 1;
    }
    QString kept = digits.left(keep);
    if (up) {
        int i = kept.size() - 1;
        // The carry runs through trailing 9s: 9.96 at 1 decimal turns kept "99" into "100" with
        // pointPos 2, and after trimming zeros this is 10.
        while (i >= 0 && kept.at(i) == QLatin1Char('9')) {
            kept[i] = QLatin1Char('0');
            --i;
        }
        if (i >= 0) {
            kept[i] = QChar(kept.at(i).unicode() + 1);
        } else {
            kept.prepend(QLatin1Char('1'));
            ++pointPos;
        }
    }
    while (kept.endsWith(QLatin1Char('0')))
        kept.chop(1);
    digits = kept;
    if (digits.isEmpty())
        pointPos = 0;
}

QString DecimalText::integerDigits() const
{
    if (pointPos <= 0)
        return QString();
    // When the point lies past the digits, zeros are added: digits "12" with pointPos 4 give
    // "1200".
    if (pointPos >= digits.size())
        return digits + QString(pointPos - digits.size(), QLatin1Char('0'));
    return digits.left(pointPos);
}

QString DecimalText::fractionDigits(int n) const
{
    QString out;
    for (int i = 0; i < n; ++i) {
        const int idx = pointPos + i;
        // Places before the first digit or after the last one read as zeros: 0.05 (digits "5",
        // pointPos -1) with n 3 gives "050".
        out += (idx >= 0 && idx < digits.size()) ? digits.at(idx) : QLatin1Char('0');
    }
    return out;
}

QString DecimalText::plain() const
{
    if (isZero())
        return QStringLiteral("0");
    const QString whole = integerDigits();
    const int decimals = std::max(0, int(digits.size()) - pointPos);
    return (negative ? QStringLiteral("-") : QString()) + (whole.isEmpty() ? QStringLiteral("0") : whole)
        + (decimals > 0 ? QLatin1Char('.') + fractionDigits(decimals) : QString());
}

double DecimalText::toDouble() const
{
    if (digits.isEmpty())
        return 0;
    // Rebuilds the value as 0.digits times 10^pointPos and lets from_chars round it, independent
    // of the locale.
    const std::string s = "0." + digits.toStdString() + "e" + std::to_string(pointPos);
    double d = 0;
    std::from_chars(s.data(), s.data() + s.size(), d);
    return negative ? -d : d;
}

} // namespace basic
