#pragma once

#include "basic/Variant.h"

#include <QString>

namespace basic {

// The runtime's Format, with the fixed locale ("." decimal point, ","
// thousands separator, dd/mm/yyyy, 24-hour times).
//
// Numeric patterns: up to four sections "positive;negative;zero;null"; digit
// placeholders "0" (always a digit) and "#" (a digit only where significant), "."
// and "," (grouping between placeholders, scaling by 1000 before the point), "%",
// "E+"/"E-" exponents, literal characters, "quoted text" and \x escapes. Values
// are rounded on their decimal form, halves away from zero (2.5 with "0" is "3").
// A single section puts "-" before a negative value; the negative section of a
// two- or three-section pattern formats the magnitude ("(500)"). Zero under a
// pattern of "#" only gives "". A text that is not numeric comes back unchanged;
// a numeric text is formatted as its number.
//
// Date patterns: d dd ddd dddd m mm mmm mmmm (minutes after h or before s) yy yyyy
// h hh n nn s ss, AM/PM, w ww q y, "/" and ":" and literals: "dd/mm/yyyy",
// "yyyymmdd", "ddmmyyyy", "hh:mm:ss". A date-like text is read as a date first.
//
// Text patterns: "@" "&" "<" ">" "!".
// Named formats: "General Number", "Fixed", "Standard", "Percent", "Scientific",
// "Short Date", "Medium Date", "Long Date", "General Date", "Short Time",
// "Medium Time", "Long Time", "Yes/No", "True/False", "On/Off".
//
// An empty pattern gives the value's general text (CStr). Null gives the fourth
// section when there is one, else "".
QString Format(const Variant& value, const QString& pattern = QString());

} // namespace basic
