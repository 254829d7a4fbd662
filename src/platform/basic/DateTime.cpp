/*
 * Implements the runtime's date values as QDateTime on a naive calendar that counts days from
 * 30/12/1899: conversion to and from day serials, reading and printing the fixed dd/mm/yyyy and
 * hh:mm:ss forms, and the date arithmetic functions. One optional fixed moment for the whole
 * process is read by Clock::now, and through it by Date, Now, Time and by date text that leaves
 * out its year. DateSerial and DateAdd pass their results through checked, and TimeSerial goes
 * through FromSerial; both raise runtime error 6 outside years 100..9999. Unknown interval names
 * raise error 5.
 */
#include "basic/DateTime.h"

#include "basic/RuntimeError.h"

#include <QRegularExpression>
#include <QTimeZone>
#include <cmath>

namespace basic {

namespace {

// A function-local static, so the fixed moment exists once for the process and is created on first
// use; empty means the real clock.
std::optional<QDateTime>& fixedClock()
{
    static std::optional<QDateTime> at;
    return at;
}

constexpr int64_t kSecondsPerDay = 86400;

// Seconds since the zero date, on the naive calendar (no time zone, no DST).
int64_t naiveSeconds(const QDateTime& d)
{
    // Whole days times 86400 plus whole seconds of the time, with milliseconds truncated:
    // 31/12/1899 06:00:00.900 gives 1 * 86400 + 21600 = 108000.
    return ZeroDate().daysTo(d.date()) * kSecondsPerDay + d.time().msecsSinceStartOfDay() / 1000;
}

QDateTime fromNaiveSeconds(int64_t s)
{
    // C++ division truncates toward zero, so a negative remainder is moved into the day: -1 gives
    // days 0 and rest -1, corrected to days -1 and rest 86399, which is 29/12/1899 23:59:59.
    int64_t days = s / kSecondsPerDay;
    int64_t rest = s % kSecondsPerDay;
    if (rest < 0) {
        rest += kSecondsPerDay;
        --days;
    }
    return QDateTime(ZeroDate().addDays(days), QTime(0, 0).addSecs(int(rest)));
}

// Invalid dates and years outside 100..9999 raise runtime error 6.
QDateTime checked(const QDate& d, const QTime& t = QTime(0, 0))
{
    if (!d.isValid() || d.year() < 100 || d.year() > 9999)
        throw RuntimeError(6);
    return QDateTime(d, t);
}

// Two-digit years: 0-29 are 2000-2029, 30-99 are 1930-1999.
int windowYear(int y)
{
    if (y < 30)
        return 2000 + y;
    if (y < 100)
        return 1900 + y;
    return y;
}

std::optional<QTime> parseTime(const QString& text)
{
    // Accepts h:mm or h:mm:ss with one or two digits per field, optionally followed by AM/PM or
    // A/P in any case, with optional dots and blanks; the whole text must match.
    static const QRegularExpression re(QStringLiteral("^(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?\\s*([AaPp]\\.?\\s*[Mm]\\.?)?$"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    int h = m.captured(1).toInt();
    const int mi = m.captured(2).toInt();
    const int s = m.captured(3).isEmpty() ? 0 : m.captured(3).toInt();
    const QString ampm = m.captured(4);
    // With a 12-hour suffix the hour must be 1..12: 12 AM becomes 0, 12 PM stays 12 and 3 PM
    // becomes 15.
    if (!ampm.isEmpty()) {
        if (h < 1 || h > 12)
            return std::nullopt;
        const bool pm = ampm.at(0).toUpper() == QLatin1Char('P');
        h = (h % 12) + (pm ? 12 : 0);
    }
    // The regex only limits digit counts, so values such as 25:00 or 10:75 are rejected here.
    if (h > 23 || mi > 59 || s > 59)
        return std::nullopt;
    return QTime(h, mi, s);
}

std::optional<QDate> parseDate(const QString& text)
{
    // The optional third field must repeat the first separator through the backreference, so
    // 1/2-2020 does not match.
    static const QRegularExpression re(QStringLiteral("^(\\d{1,4})([/.-])(\\d{1,2})(?:\\2(\\d{1,4}))?$"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    int y = 0;
    int mo = 0;
    int d = 0;
    // When year-first is used, the day is required and may have at most two digits.
    if (m.captured(1).size() > 2) { // yyyy/mm/dd
        if (m.captured(4).isEmpty() || m.captured(4).size() > 2)
            return std::nullopt;
        y = m.captured(1).toInt();
        mo = m.captured(3).toInt();
        d = m.captured(4).toInt();
    } else {
        // Day first: a missing year takes the clock's current year, and a one- or two-digit year
        // is windowed, so 5.3.24 is 5 March 2024. Three-digit years are refused.
        d = m.captured(1).toInt();
        mo = m.captured(3).toInt();
        y = m.captured(4).isEmpty() ? Clock::now().date().year() : windowYear(m.captured(4).toInt());
        if (m.captured(4).size() == 3)
            return std::nullopt;
    }
    // QDate rejects impossible days such as 31/04; a year-first year below 100, such as 0099/1/1,
    // fails the range test.
    const QDate date(y, mo, d);
    if (!date.isValid() || y < 100 || y > 9999)
        return std::nullopt;
    return date;
}

// Uses trunc, not rounding: DateAdd with "d" and 2.9 adds 2 days, and with -2.9 it subtracts 2.
int64_t roundedInterval(double number)
{
    // Interval counts are whole numbers: a fraction is dropped.
    return int64_t(std::trunc(number));
}

} // namespace

QDateTime Clock::now()
{
    // When a fixed moment is set, it is returned as set, milliseconds included; otherwise the
    // local current time is returned.
    if (fixedClock())
        return *fixedClock();
    return QDateTime::currentDateTime();
}

void Clock::setFixed(const QDateTime& at)
{
    fixedClock() = at;
}

void Clock::reset()
{
    // After the reset, Date, Now and Time follow the real clock again.
    fixedClock().reset();
}

QDate ZeroDate()
{
    return QDate(1899, 12, 30);
}

double ToSerial(const QDateTime& value)
{
    // Whole days from the zero date plus the time as a fraction of 86,400,000 ms: 31/12/1899 18:00
    // gives 1.75, and 29/12/1899 06:00 gives -1 - 0.25 = -1.25.
    const double days = double(ZeroDate().daysTo(value.date()));
    const double fraction = value.time().msecsSinceStartOfDay() / 86400000.0;
    // Before the zero date the fraction still counts forward from midnight.
    return days >= 0 ? days + fraction : days - fraction;
}

QDateTime FromSerial(double serial)
{
    // Rejects NaN and infinity, as well as serials outside the span of years 100..9999, with error
    // 6.
    if (!std::isfinite(serial) || serial < -657434.0 || serial >= 2958466.0)
        throw RuntimeError(6);
    // The integer part chooses the day and the magnitude of the fractional part gives the time,
    // mirroring ToSerial: -1.25 gives day -1 at 06:00.
    const double whole = std::trunc(serial);
    int64_t days = int64_t(whole);
    int64_t secs = std::llround(std::fabs(serial - whole) * kSecondsPerDay);
    // Rounding to the nearest second can reach 86400, for example with a fraction of 0.999999999;
    // that case becomes midnight of the next day.
    if (secs >= kSecondsPerDay) {
        secs -= kSecondsPerDay;
        ++days;
    }
    return QDateTime(ZeroDate().addDays(days), QTime(0, 0).addSecs(int(secs)));
}

std::optional<QDateTime> ParseDateText(const QString& text)
{
    // simplified() trims the text and collapses inner whitespace to single blanks, so the split at
    // the first blank below sees one separator.
    const QString t = text.simplified();
    if (t.isEmpty())
        return std::nullopt;
    // A time on its own is tried first and lands on the zero date, which makes it a time-of-day
    // value.
    if (const auto time = parseTime(t))
        return QDateTime(ZeroDate(), *time);
    // Otherwise the first blank separates the date from the time, and both parts must parse:
    // "01/02/2020 10:30 PM" passes "10:30 PM" to parseTime.
    const int blank = t.indexOf(QLatin1Char(' '));
    const QString datePart = blank < 0 ? t : t.left(blank);
    const auto date = parseDate(datePart);
    if (!date)
        return std::nullopt;
    if (blank < 0)
        return QDateTime(*date, QTime(0, 0));
    const auto time = parseTime(t.mid(blank + 1));
    if (!time)
        return std::nullopt;
    return QDateTime(*date, *time);
}

QString DateText(const QDateTime& value)
{
    const QTime t = value.time();
    // Times under one second count as no time, so midnight prints the date alone; milliseconds are
    // never shown.
    const bool hasTime = t.isValid() && t.msecsSinceStartOfDay() >= 1000;
    const QString time = t.toString(QStringLiteral("HH:mm:ss"));
    // A value on the zero date that has a time prints only the time; the zero date at midnight
    // prints 30/12/1899.
    if (value.date() == ZeroDate() && hasTime)
        return time;
    const QString date = value.date().toString(QStringLiteral("dd/MM/yyyy"));
    return hasTime ? date + QLatin1Char(' ') + time : date;
}

bool IsDate(const Variant& value)
{
    if (value.isDate())
        return true;
    // Strings are dates only when ParseDateText reads them; numeric Variants return false here.
    if (value.isString())
        return ParseDateText(value.rawString()).has_value();
    return false;
}

QDateTime CDate(const Variant& value)
{
    return value.toDate();
}

QDateTime DateSerial(int year, int month, int day)
{
    // Years 0..99 are windowed like two-digit years read from text, so DateSerial(24, 1, 1) is 1
    // January 2024.
    const int y = (year >= 0 && year < 100) ? windowYear(year) : year;
    // Months and days outside their range carry into the next unit, both ways.
    const int monthIndex = y * 12 + (month - 1);
    // Floor division by 12 lets negative months borrow a year. For 2020 with month 0, monthIndex
    // is 24239, giving yy 2019 and mm 12. For month 14, monthIndex is 24253, giving February 2021.
    const int yy = monthIndex >= 0 ? monthIndex / 12 : -((-monthIndex + 11) / 12);
    const int mm = monthIndex - yy * 12 + 1;
    const QDate first(yy, mm, 1);
    if (!first.isValid())
        throw RuntimeError(6);
    // The day is added to the first of the month, so day 0 of March 2020 is 29 February and day 32
    // of January is 1 February.
    return checked(first.addDays(day - 1));
}

QDateTime TimeSerial(int hour, int minute, int second)
{
    // The total is built in 64 bits and read as a day fraction, so TimeSerial(25, 0, 0) is
    // 31/12/1899 01:00.
    const int64_t total = int64_t(hour) * 3600 + int64_t(minute) * 60 + second;
    return FromSerial(double(total) / kSecondsPerDay);
}

QDateTime DateAdd(const QString& interval, double number, const QDateTime& date)
{
    // Interval names are compared without regard to case.
    const QString i = interval.toLower();
    const int64_t n = roundedInterval(number);
    // Calendar units use QDate arithmetic, which clamps the day to the target month, so 31/01/2020
    // plus one month is 29/02/2020; y, d and w all add plain days, and the time is kept.
    if (i == QLatin1String("yyyy"))
        return checked(date.date().addYears(int(n)), date.time());
    if (i == QLatin1String("q"))
        return checked(date.date().addMonths(int(n * 3)), date.time());
    if (i == QLatin1String("m"))
        return checked(date.date().addMonths(int(n)), date.time());
    if (i == QLatin1String("y") || i == QLatin1String("d") || i == QLatin1String("w"))
        return checked(date.date().addDays(n), date.time());
    if (i == QLatin1String("ww"))
        return checked(date.date().addDays(n * 7), date.time());
    int64_t unit = 0;
    if (i == QLatin1String("h"))
        unit = 3600;
    else if (i == QLatin1String("n"))
        unit = 60;
    else if (i == QLatin1String("s"))
        unit = 1;
    else
        throw RuntimeError(5);
    // Hours, minutes and seconds work on naive seconds, so the day rolls over with no time zone or
    // DST shift: 23:30 plus 1 h is 00:30 the next day.
    const QDateTime r = fromNaiveSeconds(naiveSeconds(date) + n * unit);
    return checked(r.date(), r.time());
}

int64_t DateDiff(const QString& interval, const QDateTime& date1, const QDateTime& date2)
{
    const QString i = interval.toLower();
    // Calendar and day intervals look only at the dates, so 31/12 23:59 to 01/01 00:00 is 1 for
    // "yyyy".
    const QDate a = date1.date();
    const QDate b = date2.date();
    if (i == QLatin1String("yyyy"))
        return b.year() - a.year();
    // Quarters count the boundaries crossed: March to April of the same year gives 1.
    if (i == QLatin1String("q"))
        return (b.year() - a.year()) * 4 + ((b.month() - 1) / 3 - (a.month() - 1) / 3);
    if (i == QLatin1String("m"))
        return (b.year() - a.year()) * 12 + (b.month() - a.month());
    if (i == QLatin1String("y") || i == QLatin1String("d"))
        return a.daysTo(b);
    // Whole weeks of days, truncated toward zero: 13 days gives 1 and -13 gives -1.
    if (i == QLatin1String("w"))
        return a.daysTo(b) / 7;
    if (i == QLatin1String("ww")) {
        // Sundays crossed: compare the Sundays that start each date's week.
        const QDate sa = a.addDays(-(a.dayOfWeek() % 7));
        const QDate sb = b.addDays(-(b.dayOfWeek() % 7));
        return sa.daysTo(sb) / 7;
    }
    int64_t unit = 0;
    if (i == QLatin1String("h"))
        unit = 3600;
    else if (i == QLatin1String("n"))
        unit = 60;
    else if (i == QLatin1String("s"))
        unit = 1;
    else
        throw RuntimeError(5);
    // Counts the unit boundaries crossed, like the day intervals do.
    auto floorDiv = [](int64_t x, int64_t u) { return x >= 0 ? x / u : -((-x + u - 1) / u); };
    // 10:59:59 to 11:00:00 counts as one hour, because floorDiv floors negative seconds too.
    return floorDiv(naiveSeconds(date2), unit) - floorDiv(naiveSeconds(date1), unit);
}

int Year(const QDateTime& d)
{
    return d.date().year();
}

int Month(const QDateTime& d)
{
    return d.date().month();
}

int Day(const QDateTime& d)
{
    return d.date().day();
}

int Hour(const QDateTime& d)
{
    return d.time().hour();
}

int Minute(const QDateTime& d)
{
    return d.time().minute();
}

int Second(const QDateTime& d)
{
    return d.time().second();
}

int Weekday(const QDateTime& d, int firstDayOfWeek)
{
    // 0 is read as Sunday-first, the same as 1; other values outside 1..7 raise error 5.
    if (firstDayOfWeek == 0)
        firstDayOfWeek = 1;
    if (firstDayOfWeek < 1 || firstDayOfWeek > 7)
        throw RuntimeError(5);
    const int sundayBased = d.date().dayOfWeek() % 7 + 1; // Sunday 1 .. Saturday 7
    // Renumbers the days so that firstDayOfWeek is 1: a Wednesday (sundayBased 4) with Monday
    // first (2) gives (4 - 2 + 7) % 7 + 1 = 3.
    return (sundayBased - firstDayOfWeek + 7) % 7 + 1;
}

QDateTime Date()
{
    return QDateTime(Clock::now().date(), QTime(0, 0));
}

QDateTime Now()
{
    const QDateTime n = Clock::now();
    // Milliseconds are dropped, so the result holds whole seconds, as the values FromSerial builds
    // do.
    return QDateTime(n.date(), QTime(0, 0).addSecs(n.time().msecsSinceStartOfDay() / 1000));
}

QDateTime Time()
{
    // Uses Now, so the time has whole seconds, and places it on the zero date.
    return QDateTime(ZeroDate(), Now().time());
}

} // namespace basic
