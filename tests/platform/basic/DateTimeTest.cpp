/*
 * Checks date handling: text read day first, day-number serials counted from 30 December 1899, and
 * DateSerial folding out-of-range parts. It also covers DateAdd and DateDiff by interval code, and
 * part extraction. The at helper builds the expected local date-times. Clock::setFixed changes
 * what Date, Now and Time return until Clock::reset, so the clock-dependent checks sit between
 * those two calls.
 */
#include "basic/DateTime.h"
#include "basic/RuntimeError.h"

#include "support/ErrorOf.h"

#include <gtest/gtest.h>

using namespace basic;

namespace {


// Hour, minute and second default to 0, so at(y, m, d) is midnight of that day.
QDateTime at(int y, int m, int d, int h = 0, int mi = 0, int s = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, mi, s));
}

} // namespace

// Text is read day first. Two-digit years gain a century (15 gives 2015, 45 gives 1945), a leading
// four-digit year switches to year, month, day, and a time alone falls on 30 December 1899.
// Impossible days, month 13 as in "12/31/2015", placeholders, a bare digit run and a three-digit
// year are rejected, and each makes CDate raise 13. A number is not a date for IsDate, even when
// it is a valid serial.
TEST(Dates, TextIsReadAsDayMonthYear)
{
    const struct {
        const char* text;
        bool valid;
        QDateTime value;
    } cases[] = {
        {"31/12/2015", true, at(2015, 12, 31)},
        {"1/2/2015", true, at(2015, 2, 1)},
        {" 05-06-2015 ", true, at(2015, 6, 5)},
        {"05.06.2015", true, at(2015, 6, 5)},
        {"29/02/2016", true, at(2016, 2, 29)},
        {"31/12/15", true, at(2015, 12, 31)},
        {"01/01/45", true, at(1945, 1, 1)},
        {"2015/12/31", true, at(2015, 12, 31)},
        {"31/12/2015 13:45:10", true, at(2015, 12, 31, 13, 45, 10)},
        {"13:45", true, at(1899, 12, 30, 13, 45)},
        {"1:05:00 PM", true, at(1899, 12, 30, 13, 5)},
        {"29/02/2015", false, {}},
        {"31/04/2015", false, {}},
        {"12/31/2015", false, {}},
        {"00/01/2015", false, {}},
        {"__/__/____", false, {}},
        {"31/12/2015 25:00", false, {}},
        {"", false, {}},
        {"20151231", false, {}},
        {"abc", false, {}},
        {"31/12/015", false, {}},
    };
    for (const auto& c : cases) {
        const Variant v(QString::fromUtf8(c.text));
        EXPECT_EQ(IsDate(v), c.valid) << c.text;
        if (c.valid)
            EXPECT_EQ(CDate(v), c.value) << c.text;
        else
            EXPECT_EQ(errorOf([&] { CDate(v); }), 13) << c.text;
    }
    EXPECT_TRUE(IsDate(Variant::fromDate(QDate(2015, 1, 1))));
    EXPECT_FALSE(IsDate(Variant(42369)));
    EXPECT_FALSE(IsDate(Variant::null()));
    EXPECT_EQ(errorOf([] { CDate(Variant::null()); }), 94);
}

// The fraction of a serial is the time of day, so 42369.5 is noon on 31 December 2015. For
// negative serials the fraction still counts forward within the day: -1.25 is 06:00 on 29 December
// 1899, not 18:00 on 28 December. ToSerial must give back the same serial for each row, and a
// serial as large as 3e6 raises 6.
TEST(Dates, DayNumbers)
{
    const struct {
        double serial;
        QDateTime value;
    } cases[] = {
        {0, at(1899, 12, 30)},      {1, at(1899, 12, 31)},          {42369, at(2015, 12, 31)},
        {42369.5, at(2015, 12, 31, 12)}, {-1.25, at(1899, 12, 29, 6)}, {2.75, at(1900, 1, 1, 18)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FromSerial(c.serial), c.value) << c.serial;
        EXPECT_DOUBLE_EQ(ToSerial(c.value), c.serial) << c.serial;
    }
    EXPECT_EQ(errorOf([] { FromSerial(3e6); }), 6);
}

// DateSerial carries surplus or missing months and days into the next unit: month 13 is January of
// the next year, month 0 is December of the year before, day 0 is the last day of the previous
// month, and day -1 of March 2015 is 27 February. Years 0 to 99 gain a century, so 15 and 99 give
// 2015 and 1999.
TEST(Dates, SerialAddAndDiff)
{
    EXPECT_EQ(DateSerial(2015, 12, 31), at(2015, 12, 31));
    EXPECT_EQ(DateSerial(2015, 13, 1), at(2016, 1, 1));
    EXPECT_EQ(DateSerial(2015, 1, 0), at(2014, 12, 31));
    EXPECT_EQ(DateSerial(2015, 0, 1), at(2014, 12, 1));
    EXPECT_EQ(DateSerial(2015, 3, -1), at(2015, 2, 27));
    EXPECT_EQ(DateSerial(15, 1, 1), at(2015, 1, 1));
    EXPECT_EQ(DateSerial(99, 1, 1), at(1999, 1, 1));
    EXPECT_EQ(TimeSerial(13, 5, 0), at(1899, 12, 30, 13, 5));

    // Adding months to 31 January clamps to the end of the shorter month, so "m" gives 28 February
    // and "q" gives 30 April. Hours and minutes cross day boundaries, and an unknown interval
    // raises 5.
    const QDateTime d = at(2015, 1, 31, 10);
    const struct {
        const char* interval;
        double n;
        QDateTime expected;
    } adds[] = {
        {"m", 1, at(2015, 2, 28, 10)},  {"yyyy", -1, at(2014, 1, 31, 10)}, {"q", 1, at(2015, 4, 30, 10)},
        {"d", 1, at(2015, 2, 1, 10)},   {"ww", 1, at(2015, 2, 7, 10)},     {"h", 15, at(2015, 2, 1, 1)},
        {"n", -30, at(2015, 1, 31, 9, 30)}, {"s", 61, at(2015, 1, 31, 10, 1, 1)},
    };
    for (const auto& a : adds)
        EXPECT_EQ(DateAdd(QString::fromLatin1(a.interval), a.n, d), a.expected) << a.interval;
    EXPECT_EQ(errorOf([&] { DateAdd(QStringLiteral("x"), 1, d); }), 5);

    // DateDiff counts boundaries crossed rather than time elapsed: 23:00 to 01:00 the next day is
    // 1 day, 10:59 to 11:01 is 1 hour, and 31 December to 1 January is 1 year. "ww" counts the
    // Sunday crossed, while "w" gives 0 from a Saturday to the next Friday. A later first date
    // gives a negative count.
    const struct {
        const char* interval;
        QDateTime a;
        QDateTime b;
        int64_t expected;
    } diffs[] = {
        {"d", at(2015, 1, 1, 23), at(2015, 1, 2, 1), 1},
        {"d", at(2015, 12, 31), at(2015, 1, 1), -364},
        {"m", at(2015, 1, 31), at(2015, 2, 1), 1},
        {"yyyy", at(2015, 12, 31), at(2016, 1, 1), 1},
        {"q", at(2015, 3, 31), at(2015, 4, 1), 1},
        {"ww", at(2015, 3, 7), at(2015, 3, 8), 1}, // Saturday to Sunday
        {"w", at(2015, 3, 7), at(2015, 3, 13), 0},
        {"h", at(2015, 1, 1, 10, 59), at(2015, 1, 1, 11, 1), 1},
        {"n", at(2015, 1, 1, 10, 0, 59), at(2015, 1, 1, 10, 1, 0), 1},
        {"s", at(2015, 1, 1), at(2015, 1, 2), 86400},
    };
    for (const auto& c : diffs)
        EXPECT_EQ(DateDiff(QString::fromLatin1(c.interval), c.a, c.b), c.expected) << c.interval;
}

TEST(Dates, PartsAndClock)
{
    const QDateTime d = at(2015, 3, 7, 21, 4, 5); // a Saturday
    EXPECT_EQ(Year(d), 2015);
    EXPECT_EQ(Month(d), 3);
    EXPECT_EQ(Day(d), 7);
    EXPECT_EQ(Hour(d), 21);
    EXPECT_EQ(Minute(d), 4);
    EXPECT_EQ(Second(d), 5);
    // Weekday counts Sunday as 1; a second argument of 2 starts the week on Monday, which makes
    // Saturday 6.
    EXPECT_EQ(Weekday(d), 7);
    EXPECT_EQ(Weekday(d, 2), 6); // Monday first
    EXPECT_EQ(Weekday(at(2015, 3, 8)), 1);

    // The fixed time carries 700 ms, but Now must equal the whole second, so milliseconds are
    // dropped. Date gives midnight, and Time puts the clock time on 30 December 1899.
    Clock::setFixed(QDateTime(QDate(2016, 3, 31), QTime(8, 30, 15, 700)));
    EXPECT_EQ(Date(), at(2016, 3, 31));
    EXPECT_EQ(Now(), at(2016, 3, 31, 8, 30, 15));
    EXPECT_EQ(Time(), at(1899, 12, 30, 8, 30, 15));
    EXPECT_EQ(CDate(Variant("15/04")), at(2016, 4, 15)); // day and month: this year
    Clock::reset();
    // After reset Now follows the system clock again, checked within two seconds.
    EXPECT_LE(qAbs(Now().secsTo(QDateTime::currentDateTime())), 2);

    // DateText leaves out the time at midnight and the date on 30 December 1899, and shows both
    // when both are present.
    EXPECT_EQ(DateText(at(2015, 12, 31)), QStringLiteral("31/12/2015"));
    EXPECT_EQ(DateText(at(1899, 12, 30, 8, 5)), QStringLiteral("08:05:00"));
    EXPECT_EQ(DateText(at(2015, 12, 31, 8, 5)), QStringLiteral("31/12/2015 08:05:00"));
}
