#pragma once

#include "basic/Variant.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace basic {

// Dates of the runtime. The short date form is fixed to dd/mm/yyyy and
// the time form to hh:mm:ss (24 hours). A date value with a zero time part is a
// date; one on the day 30/12/1899 is a time of day only.

// The clock behind Date, Now and Time; tests may fix it.
class Clock {
public:
    static QDateTime now();
    static void setFixed(const QDateTime& at);
    static void reset();
};

// The day of date serial 0, from which date values count days.
QDate ZeroDate();

// A date value as its day number (fraction = time of day) and back.
double ToSerial(const QDateTime& value);
QDateTime FromSerial(double serial); // out of range (years 100..9999): 6

// Reads a date written as text: dd/mm/yyyy (also d/m/yy, "-" or "." as separator,
// yyyy/mm/dd), with an optional time hh:mm[:ss]; or a time alone.
std::optional<QDateTime> ParseDateText(const QString& text);

// The text a date value converts to: dd/mm/yyyy, hh:mm:ss, or both.
QString DateText(const QDateTime& value);

bool IsDate(const Variant& value);
QDateTime CDate(const Variant& value); // 13 when not a date, 94 on Null

QDateTime DateSerial(int year, int month, int day); // month/day may overflow (carry)
QDateTime TimeSerial(int hour, int minute, int second);

// interval: "yyyy", "q", "m", "y", "d", "w", "ww", "h", "n", "s" (otherwise 5).
QDateTime DateAdd(const QString& interval, double number, const QDateTime& date);
int64_t DateDiff(const QString& interval, const QDateTime& date1, const QDateTime& date2);

int Year(const QDateTime& d);
int Month(const QDateTime& d);
int Day(const QDateTime& d);
int Hour(const QDateTime& d);
int Minute(const QDateTime& d);
int Second(const QDateTime& d);
int Weekday(const QDateTime& d, int firstDayOfWeek = 1); // vbSunday = 1

// Today (time 00:00:00), the present moment, and the time of day (on 30/12/1899).
QDateTime Date();
QDateTime Now();
QDateTime Time();

} // namespace basic
