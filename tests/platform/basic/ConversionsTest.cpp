/*
 * Checks the numeric conversions against fixed tables. Val reads only a leading number, while CDbl
 * and IsNumeric accept locale-style text with separators and parentheses. The integer and currency
 * conversions round halves to even and overflow, and GeneralNumber, CStr and Str give the text of
 * numbers. Each row goes through the function under test, and the input is streamed into the
 * assertion message. Failures are checked through errorOf by the error number the call raises: 5,
 * 6, 13 and 94 carry the texts listed in the RuntimeError test.
 */
#include "basic/Conversions.h"
#include "basic/DecimalText.h"
#include "basic/RuntimeError.h"

#include "support/ErrorOf.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace basic;


// Val stops at the first character that cannot continue a number, but skips blanks, tabs and
// newlines inside it, so " 1 2" gives 12 and "1\t2\n3" gives 123. A comma ends the number, so
// "1,234" gives 1. &H and &O read hex and octal: "&HFFFF" gives -1 while "&H10000" gives 65536,
// and "&O18" stops at the 8 and gives 1. "d" works as an exponent like "e", and "1e-400"
// underflows to 0 without an error.
TEST(Val, ReadsTheLeadingNumberOnly)
{
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {"1,234", 1},        {" 1 2", 12},       {"  -3.5abc", -3.5}, {"abc", 0},     {"", 0},
        {".5", 0.5},         {"1.2.3", 1.2},     {"1e3", 1000},       {"1E+2x", 100}, {"2d2", 200},
        {"1e", 1},           {"&HFFFF", -1},     {"&H10", 16},        {"&O17", 15},   {"&O18", 1},   {"&H10000", 65536},
        {"0947", 947},       {"+7", 7},          {"--7", 0},          {"1\t2\n3", 123}, {"(5)", 0},
        {"20151231", 20151231}, {"1e-400", 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(c.text)), c.expected) << c.text;
}

// Null raises 94, while the Empty Variant reads as 0 rather than failing.
TEST(Val, NullIsInvalidUse)
{
    EXPECT_EQ(errorOf([] { Val(Variant::null()); }), 94);
    EXPECT_DOUBLE_EQ(Val(Variant()), 0);
    EXPECT_DOUBLE_EQ(Val(Variant(0.5)), 0.5); // through its text ".5"
}

// CDbl and IsNumeric accept a sign before or after the digits, parentheses for a negative, commas
// as thousands separators and a trailing point. They reject text with any malformed part: an
// unclosed parenthesis, a sign outside the parentheses, an exponent without digits, a leading
// comma or a second point. Every text IsNumeric rejects makes CDbl raise 13, so each row checks
// both together. Unlike Val, "&O8" is not read partly.
TEST(LocaleNumbers, CDblAndIsNumeric)
{
    const struct {
        const char* text;
        bool numeric;
        double value;
    } cases[] = {
        {"(1,234)", true, -1234}, {"1,234", true, 1234},    {" 12 ", true, 12},    {"-5", true, -5},
        {"5-", true, -5},         {"+5", true, 5},          {"1.5E3", true, 1500}, {".25", true, 0.25},
        {"1,234.56", true, 1234.56}, {"&H1F", true, 31},    {"", false, 0},        {" ", false, 0},
        {"abc", false, 0},        {"1 2", false, 0},        {"1.2.3", false, 0},   {"(5", false, 0},
        {"-(5)", false, 0},       {"1e", false, 0},         {",5", false, 0},      {"E", false, 0},
        {"1.5.", false, 0},       {"1.", true, 1},          {"&O8", false, 0},
    };
    for (const auto& c : cases) {
        const Variant v(QString::fromUtf8(c.text));
        EXPECT_EQ(IsNumeric(v), c.numeric) << c.text;
        if (c.numeric)
            EXPECT_DOUBLE_EQ(CDbl(v), c.value) << c.text;
        else
            EXPECT_EQ(errorOf([&] { CDbl(v); }), 13) << c.text;
    }
}

// IsNumeric judges a Variant by its kind: Empty, Boolean and Currency count as numbers, Null and
// Date do not. Text whose value overflows a double is not numeric, and CDbl raises 6 for it rather
// than 13.
TEST(LocaleNumbers, IsNumericByKind)
{
    EXPECT_TRUE(IsNumeric(Variant()));
    EXPECT_FALSE(IsNumeric(Variant::null()));
    EXPECT_TRUE(IsNumeric(Variant(true)));
    EXPECT_TRUE(IsNumeric(Variant::fromCurrency(1.5)));
    EXPECT_FALSE(IsNumeric(Variant::fromDate(QDate(2015, 12, 31))));
    EXPECT_FALSE(IsNumeric(Variant("1E400"))); // too large is not a number
    EXPECT_EQ(errorOf([] { CDbl(Variant("1E400")); }), 6);
}

// CInt and CLng round halves to the even neighbour, so 2.5 gives 2, 3.5 gives 4 and 100001.5 gives
// 100002. The range check comes after rounding: 32767.4 fits, but 32767.5 rounds to 32768 and
// raises 6, as -32768.6 does on the other side. Text is rounded the same way, and True converts to
// -1.
TEST(IntegerConversions, HalvesToEvenAndOverflow)
{
    const struct {
        double value;
        int cint;
    } cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {2.4999, 2}, {0.5, 0}, {1.5, 2}, {32767.4, 32767}, {-32768, -32768}};
    for (const auto& c : cases)
        EXPECT_EQ(CInt(Variant(c.value)), c.cint) << c.value;

    EXPECT_EQ(CInt(Variant("2.5")), 2);
    EXPECT_EQ(CInt(Variant(true)), -1);
    EXPECT_EQ(CLng(Variant(100000.5)), 100000);
    EXPECT_EQ(CLng(Variant(100001.5)), 100002);
    EXPECT_EQ(errorOf([] { CInt(Variant(32767.5)); }), 6);
    EXPECT_EQ(errorOf([] { CInt(Variant(-32768.6)); }), 6);
    EXPECT_EQ(errorOf([] { CLng(Variant(2147483648.0)); }), 6);
    EXPECT_EQ(errorOf([] { CInt(Variant("abc")); }), 13);
    EXPECT_EQ(errorOf([] { CInt(Variant::null()); }), 94);
    EXPECT_EQ(errorOf([] { CSng(Variant(1e300)); }), 6);
}

// CCur keeps four decimals as a scaled integer, seen through rawInt. Halves go to even at the
// fourth decimal: 1.23455 and 1.23465 both give 12346, "0.00005" gives 0 and "0.00015" gives 2.
// CStr of a Currency drops the leading zero and trailing zeros, so -0.25 prints "-.25".
TEST(Currency, FourDecimalsHalvesToEven)
{
    EXPECT_EQ(CCur(Variant(1.23455)).rawInt(), 12346);
    EXPECT_EQ(CCur(Variant(1.23465)).rawInt(), 12346);
    EXPECT_EQ(CCur(Variant("0.00005")).rawInt(), 0);
    EXPECT_EQ(CCur(Variant("0.00015")).rawInt(), 2);
    EXPECT_EQ(CCur(Variant("(1,234.5)")).rawInt(), -12345000);
    EXPECT_EQ(CStr(CCur(Variant(1234.5))), QStringLiteral("1234.5"));
    EXPECT_EQ(CStr(CCur(Variant(-0.25))), QStringLiteral("-.25"));
    EXPECT_EQ(CStr(CCur(Variant(0))), QStringLiteral("0"));
    EXPECT_EQ(errorOf([] { CCur(Variant(1e16)); }), 6);
}

// GeneralNumber keeps the given count of significant digits, 15 for doubles and 7 for singles. It
// switches to exponent form with a signed two-digit exponent once the integer part needs more
// digits than that, or the value lies below 0.0001: 999999999999999 stays plain but 1e15 shows as
// 1E+15, and 16777216 at 7 digits shows as 1.677722E+07. Rounding to the digit count hides binary
// noise, so 0.1 + 0.2 prints .3.
TEST(GeneralNumber, TextOfDoublesAndSingles)
{
    const struct {
        double value;
        int digits;
        const char* text;
    } cases[] = {
        {0.5, 15, ".5"},
        {-0.25, 15, "-.25"},
        {1500.5, 15, "1500.5"},
        {1e16, 15, "1E+16"},
        {1e15, 15, "1E+15"},
        {999999999999999, 15, "999999999999999"},
        {0, 15, "0"},
        {-7, 15, "-7"},
        {0.1 + 0.2, 15, ".3"},
        {1.0 / 3, 15, ".333333333333333"},
        {0.0001, 15, ".0001"},
        {0.00001, 15, "1E-05"},
        {-1.5e-7, 15, "-1.5E-07"},
        {12345678901.5, 15, "12345678901.5"},
        {2015, 15, "2015"},
        {1.1f, 7, "1.1"},
        {16777216.0f, 7, "1.677722E+07"},
        {1e100, 15, "1E+100"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GeneralNumber(c.value, c.digits), QString::fromLatin1(c.text)) << c.value;
}

// CStr gives the bare text of a value, and True prints as "True". Str gives the same text with a
// leading space where a non-negative value has no sign. Str also reads numeric text first, so
// "1,500" becomes " 1500".
TEST(GeneralNumber, CStrAndStr)
{
    EXPECT_EQ(CStr(Variant(0.5)), QStringLiteral(".5"));
    EXPECT_EQ(CStr(Variant::fromSingle(1.1f)), QStringLiteral("1.1"));
    EXPECT_EQ(CStr(Variant(true)), QStringLiteral("True"));
    EXPECT_EQ(CStr(Variant::fromInteger(-12)), QStringLiteral("-12"));
    EXPECT_EQ(Str(Variant(0.5)), QStringLiteral(" .5"));
    EXPECT_EQ(Str(Variant(-3)), QStringLiteral("-3"));
    EXPECT_EQ(Str(Variant(12)), QStringLiteral(" 12"));
    EXPECT_EQ(Str(Variant("1,500")), QStringLiteral(" 1500"));
    EXPECT_EQ(errorOf([] { CStr(Variant::null()); }), 94);
    EXPECT_EQ(errorOf([] { Str(Variant::null()); }), 94);
}

// Round goes half to even while RoundHalfAway goes away from zero, so -0.5 to 0 digits gives -0
// and -1. A negative digit count raises 5, Null passes through as Null, and a Currency argument
// keeps its Currency kind.
TEST(Rounding, RoundIsBankersFormatRoundingIsAway)
{
    const struct {
        double value;
        int digits;
        double bankers;
        double away;
    } cases[] = {
        {2.5, 0, 2, 3},     {3.5, 0, 4, 4},   {-2.5, 0, -2, -3}, {0.125, 2, 0.12, 0.13},
        {1234.5678, 2, 1234.57, 1234.57}, {-0.5, 0, -0, -1},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(Round(c.value, c.digits), c.bankers) << c.value;
        EXPECT_DOUBLE_EQ(RoundHalfAway(c.value, c.digits), c.away) << c.value;
    }
    // 2.675 is stored just below the half; Format-style rounding works on the decimal form.
    EXPECT_DOUBLE_EQ(RoundHalfAway(2.675, 2), 2.68);
    EXPECT_EQ(errorOf([] { Round(1.5, -1); }), 5);
    EXPECT_TRUE(Round(Variant::null()).isNull());
    EXPECT_EQ(Round(Variant::fromCurrency(2.5)).type(), Variant::Type::Currency);
}

// Fix truncates toward zero while Int floors, so they differ only for negatives: -2.7 gives -2 and
// -3, and -0.5 gives 0 and -1. Abs keeps an Integer argument an Integer and raises 6 on -32768,
// whose positive value does not fit. On text, Abs reads the number first.
TEST(Rounding, FixIntAbsSgn)
{
    const struct {
        double value;
        double fix;
        double intv;
        double abs;
        int sgn;
    } cases[] = {{2.7, 2, 2, 2.7, 1}, {-2.7, -2, -3, 2.7, -1}, {0, 0, 0, 0, 0}, {-0.5, 0, -1, 0.5, -1}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(Fix(c.value), c.fix);
        EXPECT_DOUBLE_EQ(Int(c.value), c.intv);
        EXPECT_DOUBLE_EQ(Abs(c.value), c.abs);
        EXPECT_EQ(Sgn(c.value), c.sgn);
        EXPECT_DOUBLE_EQ(Int(Variant(c.value)).toDouble(), c.intv);
    }
    EXPECT_TRUE(Fix(Variant::null()).isNull());
    EXPECT_TRUE(Abs(Variant::null()).isNull());
    EXPECT_EQ(Abs(Variant::fromInteger(-5)), Variant::fromInteger(5));
    EXPECT_EQ(errorOf([] { Abs(Variant::fromInteger(-32768)); }), 6);
    EXPECT_DOUBLE_EQ(Abs(Variant("-1,500")).toDouble(), 1500);
}

// Amounts are stored as plain decimal digits, whatever their size: never in exponent form.
TEST(DecimalTextTest, PlainIsDecimalDigitsNeverAnExponent)
{
    // Unlike GeneralNumber, plain keeps the zero before the point, as in "0.25", and writes 1e-7
    // out in full.
    const struct {
        double value;
        const char* plain;
    } cases[] = {
        { 1e20, "100000000000000000000" },
        { 999999999999999, "999999999999999" },
        { -1500, "-1500" },
        { 12.5, "12.5" },
        { 0.25, "0.25" },
        { 1e-7, "0.0000001" },
        { 0, "0" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(basic::DecimalText::fromDouble(c.value).plain(), QString::fromLatin1(c.plain)) << c.plain;
}
