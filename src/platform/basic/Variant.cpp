#include "basic/Variant.h"

#include "basic/Conversions.h"
#include "basic/DateTime.h"
#include "basic/DecimalText.h"
#include "basic/RuntimeError.h"

#include <cmath>
#include <limits>

namespace basic {

namespace {

// Currency holds value * 10000 in 64 bits.
constexpr double kCurrencyMax = 922337203685477.5807;

// E.g. -12500 gives magnitude 12500, whole 1 and fraction "2500", trimmed to "25", so the text is
// "-1.25".
QString currencyText(int64_t scaled)
{
    const bool negative = scaled < 0;
    // Work in unsigned so that the most negative value does not overflow.
    const uint64_t magnitude = negative ? uint64_t(0) - uint64_t(scaled) : uint64_t(scaled);
    const uint64_t whole = magnitude / 10000;
    // The remainder is padded to four digits so that 5 reads "0005", not "5"; trailing zeros are
    // then trimmed.
    QString fraction = QStringLiteral("%1").arg(magnitude % 10000, 4, 10, QLatin1Char('0'));
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    QString text = negative ? QStringLiteral("-") : QString();
    // The whole part is written only when it is nonzero or there is no fraction, so 5 gives
    // ".0005" and 0 gives "0".
    if (whole != 0 || fraction.isEmpty())
        text += QString::number(whole);
    if (!fraction.isEmpty())
        text += QLatin1Char('.') + fraction;
    return text;
}

} // namespace

Variant Variant::null()
{
    Variant v;
    v.m_type = Type::Null;
    return v;
}

Variant Variant::fromBool(bool b)
{
    Variant v;
    v.m_type = Type::Boolean;
    v.m_bool = b;
    return v;
}

Variant Variant::fromByte(uint8_t value)
{
    Variant v;
    v.m_type = Type::Byte;
    v.m_int = value;
    return v;
}

Variant Variant::fromInteger(int16_t value)
{
    Variant v;
    v.m_type = Type::Integer;
    v.m_int = value;
    return v;
}

Variant Variant::fromLong(int32_t value)
{
    Variant v;
    v.m_type = Type::Long;
    v.m_int = value;
    return v;
}

Variant Variant::fromSingle(float value)
{
    Variant v;
    v.m_type = Type::Single;
    v.m_double = value;
    return v;
}

Variant Variant::fromDouble(double value)
{
    Variant v;
    v.m_type = Type::Double;
    v.m_double = value;
    return v;
}

Variant Variant::fromCurrency(double value)
{
    // The range check comes first so that NaN, infinities and oversized values are error 6 before
    // any rounding.
    if (!std::isfinite(value) || std::fabs(value) > kCurrencyMax)
        throw RuntimeError(6);
    // Rounded on the decimal form, so that 0.00015 is an exact half (binary scaling
    // would see 1.4999...).
    DecimalText t = DecimalText::fromDouble(value);
    t.roundEven(4);
    // Moving the point four places to the right makes the digits before it the scaled value, e.g.
    // 1.25 becomes 12500.
    t.pointPos += 4;
    bool ok = false;
    // An empty integer part reads as 0; digits that do not fit in a qlonglong are error 6 on the
    // next check.
    const qlonglong scaled = t.integerDigits().isEmpty() ? 0 : t.integerDigits().toLongLong(&ok);
    if (!t.integerDigits().isEmpty() && !ok)
        throw RuntimeError(6);
    return fromCurrencyScaled(t.negative ? -scaled : scaled);
}

Variant Variant::fromCurrencyScaled(int64_t scaled)
{
    Variant v;
    v.m_type = Type::Currency;
    v.m_int = scaled;
    return v;
}

Variant Variant::fromDate(const QDateTime& value)
{
    Variant v;
    v.m_type = Type::Date;
    v.m_date = value;
    return v;
}

Variant Variant::fromDate(const QDate& value)
{
    // A bare date is stored at midnight.
    return fromDate(QDateTime(value, QTime(0, 0)));
}

Variant Variant::fromString(const QString& value)
{
    Variant v;
    v.m_type = Type::String;
    v.m_string = value;
    return v;
}

bool Variant::isNumeric() const
{
    // Boolean counts as numeric; String, Date, Empty and Null do not, even when the text holds a
    // number.
    switch (m_type) {
    case Type::Boolean:
    case Type::Byte:
    case Type::Integer:
    case Type::Long:
    case Type::Single:
    case Type::Double:
    case Type::Currency:
        return true;
    default:
        return false;
    }
}

double Variant::toDouble() const
{
    switch (m_type) {
    case Type::Empty:
        return 0;
    case Type::Null:
        throw RuntimeError(94);
    case Type::Boolean:
        // True is -1, so CInt(True) and similar conversions give -1.
        return m_bool ? -1 : 0;
    case Type::Byte:
    case Type::Integer:
    case Type::Long:
        return double(m_int);
    case Type::Single:
    case Type::Double:
        return m_double;
    case Type::Currency:
        // Currency keeps the value times 10000, so scaled 12500 reads back as 1.25.
        return double(m_int) / 10000.0;
    case Type::Date:
        return ToSerial(m_date);
    case Type::String: {
        double d = 0;
        if (!ParseLocaleNumber(m_string, d))
            throw RuntimeError(13);
        return d;
    }
    }
    return 0;
}

int16_t Variant::toInteger() const
{
    const double d = Round(toDouble());
    // The negated range test also rejects NaN, since every comparison with NaN is false.
    if (!(d >= -32768.0 && d <= 32767.0))
        throw RuntimeError(6);
    return static_cast<int16_t>(d);
}

int32_t Variant::toLong() const
{
    const double d = Round(toDouble());
    if (!(d >= -2147483648.0 && d <= 2147483647.0))
        throw RuntimeError(6);
    return static_cast<int32_t>(d);
}

bool Variant::toBool() const
{
    switch (m_type) {
    case Type::Null:
        throw RuntimeError(94);
    case Type::Boolean:
        return m_bool;
    case Type::String: {
        const QString t = m_string.trimmed();
        if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return true;
        if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return false;
        return toDouble() != 0;
    }
    default:
        return toDouble() != 0;
    }
}

QDateTime Variant::toDate() const
{
    switch (m_type) {
    case Type::Null:
        throw RuntimeError(94);
    case Type::Date:
        return m_date;
    case Type::String: {
        const auto d = ParseDateText(m_string);
        if (!d)
            throw RuntimeError(13);
        return *d;
    }
    default:
        return FromSerial(toDouble());
    }
}

QString Variant::toString() const
{
    switch (m_type) {
    case Type::Empty:
        return QString();
    case Type::Null:
        throw RuntimeError(94);
    case Type::Boolean:
        return m_bool ? QStringLiteral("True") : QStringLiteral("False");
    case Type::Byte:
    case Type::Integer:
    case Type::Long:
        return QString::number(m_int);
    case Type::Single:
        // Single prints with 7 significant digits and Double with 15.
        return GeneralNumber(m_double, 7);
    case Type::Double:
        return GeneralNumber(m_double, 15);
    case Type::Currency:
        return currencyText(m_int);
    case Type::Date:
        return DateText(m_date);
    case Type::String:
        return m_string;
    }
    return QString();
}

QString Variant::text() const
{
    // Unlike toString, Null and Empty give "" here instead of raising error 94.
    if (m_type == Type::Null || m_type == Type::Empty)
        return QString();
    return toString();
}

bool Variant::operator==(const Variant& o) const
{
    // Values of different types are never equal, so Integer 1 and Long 1 compare unequal.
    if (m_type != o.m_type)
        return false;
    switch (m_type) {
    case Type::Empty:
    case Type::Null:
        return true;
    case Type::Boolean:
        return m_bool == o.m_bool;
    case Type::Byte:
    case Type::Integer:
    case Type::Long:
    case Type::Currency:
        return m_int == o.m_int;
    case Type::Single:
    case Type::Double:
        return m_double == o.m_double;
    case Type::Date:
        // Only the date and time parts are compared, not the QDateTime's time spec.
        return m_date.date() == o.m_date.date() && m_date.time() == o.m_date.time();
    case Type::String:
        return m_string == o.m_string;
    }
    return false;
}

} // namespace basic
