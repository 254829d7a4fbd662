/*
 * Checks RuntimeError numbers and texts, and how Variant converts between kinds, gives its text
 * and compares. A RuntimeError takes its description from a table of standard numbers or from
 * explicit text, and what() returns the same text.
 */
#include "basic/RuntimeError.h"
#include "basic/Variant.h"

#include "support/ErrorOf.h"

#include <gtest/gtest.h>

using namespace basic;


// A number outside the table, such as 9999, gets the generic application-defined text.
TEST(RuntimeError, CarriesNumberAndStandardText)
{
    const struct {
        int number;
        const char* text;
    } cases[] = {
        {5, "Invalid procedure call or argument"}, {6, "Overflow"},        {9, "Subscript out of range"},
        {11, "Division by zero"},                 {13, "Type mismatch"},   {52, "Bad file name or number"},
        {53, "File not found"},                   {55, "File already open"}, {62, "Input past end of file"},
        {75, "Path/File access error"},           {76, "Path not found"},  {94, "Invalid use of Null"},
        {9999, "Application-defined or object-defined error"},
    };
    for (const auto& c : cases) {
        const RuntimeError e(c.number);
        EXPECT_EQ(e.number(), c.number);
        EXPECT_EQ(e.description(), QString::fromLatin1(c.text));
        EXPECT_STREQ(e.what(), c.text);
    }
    EXPECT_EQ(RuntimeError(3022, QStringLiteral("own text")).description(), QStringLiteral("own text"));
}

// As a double, True is -1, Currency is scaled by 10000 (12345 gives 1.2345), and a Date is its
// serial. toBool takes True, False or numeric text but raises 13 for other words. toDate reads
// serials and day-first text, raising 13 for an impossible date and 94 for Null.
TEST(Variant, ConversionsByKind)
{
    EXPECT_DOUBLE_EQ(Variant().toDouble(), 0);
    EXPECT_DOUBLE_EQ(Variant(true).toDouble(), -1);
    EXPECT_DOUBLE_EQ(Variant::fromByte(200).toDouble(), 200);
    EXPECT_DOUBLE_EQ(Variant::fromCurrencyScaled(12345).toDouble(), 1.2345);
    EXPECT_DOUBLE_EQ(Variant::fromDate(QDate(2015, 12, 31)).toDouble(), 42369);
    EXPECT_DOUBLE_EQ(Variant(" (1,234) ").toDouble(), -1234);

    EXPECT_TRUE(Variant("True").toBool());
    EXPECT_FALSE(Variant("false").toBool());
    EXPECT_TRUE(Variant("-1").toBool());
    EXPECT_FALSE(Variant(0).toBool());
    EXPECT_EQ(errorOf([] { Variant("yes").toBool(); }), 13);

    EXPECT_EQ(Variant(42369).toDate().date(), QDate(2015, 12, 31));
    EXPECT_EQ(Variant("31/12/2015").toDate().date(), QDate(2015, 12, 31));
    EXPECT_EQ(errorOf([] { Variant("31/02/2015").toDate(); }), 13);
    EXPECT_EQ(errorOf([] { Variant::null().toDate(); }), 94);

    EXPECT_EQ(Variant::fromDate(QDate(2015, 1, 5)).toString(), QStringLiteral("05/01/2015"));
    EXPECT_EQ(Variant::fromDate(QDateTime(QDate(2015, 1, 5), QTime(13, 4, 5))).toString(),
              QStringLiteral("05/01/2015 13:04:05"));
}

// text() gives empty text for Null as for Empty, while toString raises 94 on Null.
TEST(Variant, TextOfNullAndEmptyIsEmpty)
{
    EXPECT_EQ(Variant::null().text(), QString());
    EXPECT_EQ(Variant().text(), QString());
    EXPECT_EQ(Variant().toString(), QString());
    EXPECT_EQ(errorOf([] { Variant::null().toString(); }), 94);
    EXPECT_EQ(Variant(1500.5).text(), QStringLiteral("1500.5"));
}

// Equality needs the same kind and value: Variant(5) equals a Long 5 but not an Integer 5, and
// empty text differs from Null. Currency compares by its scaled value, so 1.5 equals 15000 scaled.
TEST(Variant, EqualityComparesTypeAndValue)
{
    EXPECT_EQ(Variant(5), Variant::fromLong(5));
    EXPECT_FALSE(Variant(5) == Variant::fromInteger(5));
    EXPECT_FALSE(Variant("") == Variant::null());
    EXPECT_EQ(Variant::null(), Variant::null());
    EXPECT_EQ(Variant::fromCurrency(1.5), Variant::fromCurrencyScaled(15000));
}
