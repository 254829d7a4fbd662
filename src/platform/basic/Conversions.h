#pragma once

#include "basic/Variant.h"

#include <QString>

namespace basic {

// The runtime's numeric conversions, with the program's fixed locale: "." is the
// decimal point and "," the thousands separator.
//
// Two ways of reading a number from text exist and differ:
//  - Val reads the leading number only, skips blanks anywhere, knows only "." and
//    the "&H"/"&O" prefixes ("1,234" gives 1, " 1 2" gives 12, "abc" gives 0);
//  - CDbl/CCur/CInt/CLng/IsNumeric parse the whole text with the locale: thousands
//    separators, leading/trailing blanks, a leading or trailing sign, parentheses
//    for negatives ("(1,234)" is -1234); anything else is a type mismatch (13).

// Parses a whole text by the locale rules. Returns false when it is not a number.
bool ParseLocaleNumber(const QString& text, double& out);

// The general number text: "." as decimal point, no leading zero before it, no
// trailing zeros, at most significantDigits significant digits, exponent form
// ("1E+16", "1E-05") where the number needs it. 0.5 -> ".5", -0.25 -> "-.25".
QString GeneralNumber(double value, int significantDigits = 15);

double Val(const QString& text);
double Val(const Variant& value); // Null: 94

bool IsNumeric(const Variant& value);

double CDbl(const Variant& value);
float CSng(const Variant& value);
int16_t CInt(const Variant& value);
int32_t CLng(const Variant& value);
Variant CCur(const Variant& value); // a Currency Variant (four decimals, halves to even)
bool CBool(const Variant& value);
QString CStr(const Variant& value);

// Str: the general number text with a leading blank for non-negative numbers.
QString Str(const Variant& value);

// Rounding with halves to even (banker's), as CInt/CLng/Round do. digits < 0: 5.
double Round(double value, int digits = 0);
Variant Round(const Variant& value, int digits = 0); // Null stays Null

// Halves away from zero, as Format does.
double RoundHalfAway(double value, int digits = 0);

// Fix truncates toward zero, Int toward minus infinity. Null stays Null.
double Fix(double value);
double Int(double value);
Variant Fix(const Variant& value);
Variant Int(const Variant& value);
double Abs(double value);
Variant Abs(const Variant& value);
int Sgn(double value);
int Sgn(const Variant& value);

} // namespace basic
