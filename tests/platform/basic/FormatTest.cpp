/*
 * Checks Format against tables of value, pattern and expected text, covering numbers, dates, plain
 * text and the named formats. Numeric patterns take up to four sections split by semicolons, for
 * positive, negative, zero and Null. Text that is not numeric passes through a numeric pattern
 * unchanged.
 */
#include "basic/Format.h"

#include <gtest/gtest.h>

using namespace basic;

namespace {

struct Case {
    // A Variant lets one table mix numbers, text, dates and Null. The pattern and expected text
    // are read as UTF-8, so accented output compares exactly.
    Variant value;
    const char* pattern;
    const char* expected;
};

// On failure, the value's text and the pattern are printed beside the mismatch.
void check(const std::vector<Case>& cases)
{
    for (const auto& c : cases)
        EXPECT_EQ(Format(c.value, QString::fromUtf8(c.pattern)), QString::fromUtf8(c.expected))
            << c.value.text().toStdString() << " with " << c.pattern;
}

} // namespace

// Numeric patterns round half away from zero on the decimal form, so 2.675 and 1.005 to two places
// give 2.68 and 1.01. A # position prints nothing for zero, so an all-# pattern prints 0 as empty
// text. A trailing comma divides by a thousand (1234567 gives 1,235), % multiplies by 100, and
// quoted or backslashed text is copied. Only 15 significant digits are kept before zero padding,
// so 12345678901234567 ends in 4600.
TEST(FormatNumber, PatternsOfTheForms)
{
    check({
        {0, "#,###,###,##0", "0"},
        {0, "###,###,###,###", ""},
        {0, "############", ""},
        {-500, "###,###,###,##0;(###,###,###,##0)", "(500)"},
        {1234567, "###,###,###,##0;(###,###,###,##0)", "1,234,567"},
        {-1234567, "###,###,###,##0;(###,###,###,##0)", "(1,234,567)"},
        {"E", "###########0", "E"},
        {"", "#########0", ""},
        {"abc", "#,###,###,##0", "abc"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {1234567.891, "#,###,###,##0", "1,234,568"},
        {1234567.891, "#########0", "1234568"},
        {"1,234", "#########0", "1234"},
        {"(1,234)", "#########0", "-1234"},
        {" 0947 ", "00", "947"},
        {5, "00", "05"},
        {5, "#00", "05"},
        {123, "00", "123"},
        {12345.5, "###,###,###,###.#0", "12,345.50"},
        {0.5, "###,###,###,###.#0", ".50"},
        {30, "##0.#0", "30.00"},
        {12.345, "##0.#0", "12.35"},
        {2.675, "0.00", "2.68"},
        {1.005, "0.00", "1.01"},
        {0.5, "0.00", "0.50"},
        {0.5, "#.##", ".5"},
        {5, "#.##", "5."},
        {5, "0.0#", "5.0"},
        {5.25, "0.0#", "5.25"},
        {-5, "0", "-5"},
        {1234.5, "####0.00", "1234.50"},
        {1234, "$#,##0", "$1,234"},
        {-1234, "$#,##0", "-$1,234"},
        {999999.5, "#,##0", "1,000,000"},
        {123456789, "####,###,###,##0", "123,456,789"},
        {1e15, "##############0", "1000000000000000"},
        {0.256, "0.0%", "25.6%"},
        {1234567, "#,##0,", "1,235"},
        {12345, "0.00E+00", "1.23E+04"},
        {0.00012345, "0.00E+00", "1.23E-04"},
        {99999, "0.0E+0", "1.0E+5"},
        {5, "\"N° \"0", "N° 5"},
        {5, "\\(0\\)", "(5)"},
        {0, "0;-0;\"cero\"", "cero"},
        {-3, "0;;\"cero\"", "-3"},
        {true, "0", "-1"},
        {2021, "00000000000000000000", "00000000000000002021"},
        {12345678901234567.0, "00000000000000000000", "00012345678901234600"}, // 15 digits kept
        {Variant::fromSingle(2.675f), "0.00", "2.68"},
        {Variant::fromCurrencyScaled(123456789), "#,##0.0000", "12,345.6789"},
    });
}

// Null gives empty text unless a fourth section supplies text for it. 0.4 under ### rounds to 0
// and so prints nothing.
TEST(FormatNumber, NullAndSectionChoice)
{
    EXPECT_EQ(Format(Variant::null(), QStringLiteral("#,##0")), QString());
    EXPECT_EQ(Format(Variant::null(), QStringLiteral("0;(0);\"cero\";\"nulo\"")), QStringLiteral("nulo"));
    // The sign is taken before rounding.
    EXPECT_EQ(Format(-0.4, QStringLiteral("0")), QStringLiteral("-0"));
    EXPECT_EQ(Format(0.4, QStringLiteral("###")), QString());
}

// An m right after an hour field means minutes, while mm alone means the month; n also gives
// minutes. Month and day names come out in lower-case Spanish, and AM/PM switches to a 12-hour
// clock. Text and serials that read as dates are formatted as dates, other text passes through,
// and Null gives empty text.
TEST(FormatDate, DatePatterns)
{
    const QDateTime d(QDate(2015, 3, 7), QTime(9, 5, 3));
    check({
        {Variant::fromDate(d), "dd/mm/yyyy", "07/03/2015"},
        {Variant::fromDate(d), "yyyymmdd", "20150307"},
        {Variant::fromDate(d), "ddmmyyyy", "07032015"},
        {Variant::fromDate(d), "hh:mm:ss", "09:05:03"},
        {Variant::fromDate(d), "h:m:s", "9:5:3"},
        {Variant::fromDate(d), "hh:nn", "09:05"},
        {Variant::fromDate(d), "dd", "07"},
        {Variant::fromDate(d), "mm", "03"},
        {Variant::fromDate(d), "yyyy", "2015"},
        {Variant::fromDate(d), "d/m/yy", "7/3/15"},
        {Variant::fromDate(d), "dd-mmm-yyyy", "07-mar-2015"},
        {Variant::fromDate(d), "dddd d \"de\" mmmm", "sábado 7 de marzo"},
        {Variant::fromDate(d), "hh:mm AM/PM", "09:05 AM"},
        {Variant::fromDate(QDateTime(QDate(2015, 3, 7), QTime(21, 0))), "h AM/PM", "9 PM"},
        {Variant::fromDate(d), "q", "1"},
        {Variant::fromDate(d), "Short Date", "07/03/2015"},
        {Variant::fromDate(d), "Long Time", "09:05:03"},
        {"31/12/2015", "yyyymmdd", "20151231"},
        {"31/12/2015", "dd/mm/yyyy", "31/12/2015"},
        {42369, "dd/mm/yyyy", "31/12/2015"},
        {"no es fecha", "dd/mm/yyyy", "no es fecha"},
        {Variant::null(), "dd/mm/yyyy", ""},
    });
}

// An empty pattern gives the general form: numbers as GeneralNumber prints them, text unchanged
// and dates as DateText shows them. > and < change case. Each @ takes one character, right-aligned
// with leading blanks, unless ! fills from the left. The named formats apply fixed rules, and any
// non-zero value counts as true.
TEST(FormatGeneral, NoPatternTextAndNamed)
{
    check({
        {0.5, "", ".5"},
        {1500.5, "", "1500.5"},
        {"  x ", "", "  x "},
        {Variant::fromDate(QDate(2015, 12, 31)), "", "31/12/2015"},
        {"abc", ">", "ABC"},
        {"ABC", "<", "abc"},
        {"12", "@@@@", "  12"},
        {"12", "!@@@@", "12  "},
        {"123456", "@@@-@@@", "123-456"},
        {1234.5, "Standard", "1,234.50"},
        {1234.5, "Fixed", "1234.50"},
        {0.5, "Percent", "50.00%"},
        {0, "Yes/No", "No"},
        {3, "True/False", "True"},
        {1500.5, "General Number", "1500.5"},
    });
}
