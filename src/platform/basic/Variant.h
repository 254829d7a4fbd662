#pragma once

#include <QDateTime>
#include <QString>
#include <cstdint>

namespace basic {

// A value of the runtime: a tagged union of the kinds a record-set
// field, a control's value or an expression can take. Conversions follow the runtime's
// rules (see Conversions.h); a failed conversion throws RuntimeError (13 type mismatch,
// 6 overflow, 94 invalid use of Null).
class Variant {
public:
    enum class Type { Empty, Null, Boolean, Byte, Integer, Long, Single, Double, Currency, Date, String };

    Variant() = default; // Empty
    static Variant null();
    static Variant fromBool(bool b);
    static Variant fromByte(uint8_t v);
    static Variant fromInteger(int16_t v);
    static Variant fromLong(int32_t v);
    static Variant fromSingle(float v);
    static Variant fromDouble(double v);
    // Currency is a scaled 64-bit integer with four decimal places (value * 10000).
    static Variant fromCurrency(double v);
    static Variant fromCurrencyScaled(int64_t scaled);
    static Variant fromDate(const QDateTime& v);
    static Variant fromDate(const QDate& v);
    static Variant fromString(const QString& v);

    // Implicit conveniences for the common cases.
    Variant(const QString& s) : Variant(fromString(s)) {}
    Variant(const char* s) : Variant(fromString(QString::fromUtf8(s))) {}
    Variant(double d) : Variant(fromDouble(d)) {}
    Variant(int i) : Variant(fromLong(i)) {}
    Variant(bool b) : Variant(fromBool(b)) {}

    Type type() const { return m_type; }
    bool isEmpty() const { return m_type == Type::Empty; }
    bool isNull() const { return m_type == Type::Null; }
    bool isNumeric() const; // Boolean .. Currency
    bool isString() const { return m_type == Type::String; }
    bool isDate() const { return m_type == Type::Date; }

    // Raw access without conversion (undefined for other types; check type() first).
    bool rawBool() const { return m_bool; }
    int64_t rawInt() const { return m_int; }      // Byte, Integer, Long, Currency (scaled)
    double rawDouble() const { return m_double; } // Single, Double
    const QDateTime& rawDate() const { return m_date; }
    const QString& rawString() const { return m_string; }

    // Conversions with the runtime's rules (throw RuntimeError on failure).
    double toDouble() const;   // CDbl
    int16_t toInteger() const; // CInt: halves to even, 6 on overflow
    int32_t toLong() const;    // CLng
    bool toBool() const;       // CBool
    QDateTime toDate() const;  // CDate
    QString toString() const;  // CStr; Null throws 94, Empty gives ""
    // The text a concatenation gives ("&"): Null and Empty give "".
    QString text() const;

    bool operator==(const Variant& o) const; // same type and value (not the language's "=")

private:
    Type m_type = Type::Empty;
    bool m_bool = false;
    int64_t m_int = 0;
    double m_double = 0;
    QDateTime m_date;
    QString m_string;
};

} // namespace basic
