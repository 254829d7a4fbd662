#pragma once

#include <QString>

namespace basic {

// A finite double as decimal digits: value = 0.d1d2d3... * 10^exponent10 (digits
// without leading or trailing zeros; empty for zero). Used where the runtime
// worked on the decimal form of a number (Format's rounding, the general text).
struct DecimalText {
    bool negative = false;
    QString digits;      // "" for zero
    int pointPos = 0;    // digits before the decimal point (may be <= 0 or > size)

    // The number with at most significantDigits significant digits, correctly rounded.
    static DecimalText fromDouble(double value, int significantDigits = 15);

    bool isZero() const { return digits.isEmpty(); }
    // Rounds to `decimals` places after the point, halves away from zero.
    void roundAway(int decimals);
    // Rounds to `decimals` places after the point, exact halves to even.
    void roundEven(int decimals);
    // The digits before the point ("" when none) and the first n after it.
    QString integerDigits() const;
    QString fractionDigits(int n) const;
    // The number as plain decimal digits, never in exponent form: "-" for a negative, "0" before
    // a point that nothing precedes, the point only before decimals (1E+20 "100000000000000000000",
    // 0.25 "0.25", -12.5 "-12.5", zero "0").
    QString plain() const;
    double toDouble() const;

private:
    void roundAt(int decimals, bool halvesToEven);
};

} // namespace basic
