#include "jet/ValueCodec.h"

#include "basic/Conversions.h"
#include "basic/DateTime.h"
#include "basic/RuntimeError.h"
#include "jet/JetError.h"

#include <QHash>
#include <cmath>
#include <sqlite3.h>

namespace jet::codec
{

using basic::Variant;

namespace
{

// "YYYY-MM-DD" and, when withTime, " HH:MM:SS", written digit by digit: it runs for every
// date value written and read back. Years outside 0..9999 take the printf form, which widens
// or signs them.
QString isoOf(int year, int month, int day, bool withTime, int hour, int minute, int second)
{
    if (year < 0 || year > 9999) {
        QString out = QString::asprintf("%04d-%02d-%02d", year, month, day);
        if (withTime)
            out += QString::asprintf(" %02d:%02d:%02d", hour, minute, second);
        return out;
    }
    QString out(withTime ? 19 : 10, Qt::Uninitialized);
    char16_t* p = reinterpret_cast<char16_t*>(out.data());
    auto two = [&p](int v) {
        *p++ = char16_t(u'0' + v / 10 % 10);
        *p++ = char16_t(u'0' + v % 10);
    };
    two(year / 100);
    two(year % 100);
    *p++ = u'-';
    two(month);
    *p++ = u'-';
    two(day);
    if (withTime) {
        *p++ = u' ';
        two(hour);
        *p++ = u':';
        two(minute);
        *p++ = u':';
        two(second);
    }
    return out;
}

} // namespace

QString isoText(const QDateTime& d)
{
    const QDate day = d.date();
    const QTime time = d.time();
    return isoOf(day.year(), day.month(), day.day(), time != QTime(0, 0), time.hour(), time.minute(),
        time.second());
}

namespace
{

// Read by hand: it runs for every date value read or written.
bool parseIsoParts(const QString& text, QDate& date, QTime& time)
{
    const int n = int(text.size());
    if (n != 10 && n != 16 && n != 19)
        return false;
    auto digits = [&](int at, int count, int& out) {
        out = 0;
        for (int i = at; i < at + count; ++i) {
            const char16_t c = text[i].unicode();
            if (c < u'0' || c > u'9')
                return false;
            out = out * 10 + (c - u'0');
        }
        return true;
    };
    int y, mo, d, h = 0, mi = 0, se = 0;
    if (!digits(0, 4, y) || text[4] != QLatin1Char('-') || !digits(5, 2, mo) || text[7] != QLatin1Char('-')
        || !digits(8, 2, d))
        return false;
    if (n > 10) {
        if ((text[10] != QLatin1Char(' ') && text[10] != QLatin1Char('T')) || !digits(11, 2, h)
            || text[13] != QLatin1Char(':') || !digits(14, 2, mi))
            return false;
        if (n == 19 && (text[16] != QLatin1Char(':') || !digits(17, 2, se)))
            return false;
    }
    date = QDate(y, mo, d);
    time = QTime(h, mi, se);
    return date.isValid() && time.isValid();
}

} // namespace

std::optional<QDateTime> parseIso(const QString& text)
{
    // A local time costs the C library a look at the time-zone file: the few distinct
    // texts a table holds are made once.
    thread_local QHash<QString, QDateTime> made;
    const auto it = made.constFind(text);
    if (it != made.cend())
        return *it;
    QDate date;
    QTime time;
    if (!parseIsoParts(text, date, time))
        return std::nullopt;
    if (made.size() >= 4096)
        made.clear();
    return *made.insert(text, QDateTime(date, time));
}

std::optional<QString> normalIso(const QString& text)
{
    QDate date;
    QTime time;
    if (!parseIsoParts(text, date, time))
        return std::nullopt;
    return isoOf(date.year(), date.month(), date.day(), time != QTime(0, 0), time.hour(), time.minute(),
        time.second());
}

void bind(sqlite3_stmt* stmt, int index, const Variant& v, QByteArray& keep)
{
    switch (v.type()) {
    case Variant::Type::Date:
        keep = isoText(v.rawDate()).toUtf8();
        break;
    case Variant::Type::String:
        keep = v.rawString().toUtf8();
        break;
    default:
        bind(stmt, index, v);
        return;
    }
    sqlite3_bind_text(stmt, index, keep.constData(), int(keep.size()), SQLITE_STATIC);
}

void bind(sqlite3_stmt* stmt, int index, const Variant& v)
{
    switch (v.type()) {
    case Variant::Type::Empty:
    case Variant::Type::Null:
        sqlite3_bind_null(stmt, index);
        break;
    case Variant::Type::Boolean:
        sqlite3_bind_int(stmt, index, v.rawBool() ? -1 : 0);
        break;
    case Variant::Type::Byte:
    case Variant::Type::Integer:
    case Variant::Type::Long:
        sqlite3_bind_int64(stmt, index, v.rawInt());
        break;
    case Variant::Type::Currency:
        sqlite3_bind_double(stmt, index, double(v.rawInt()) / 10000.0);
        break;
    case Variant::Type::Single:
    case Variant::Type::Double:
        sqlite3_bind_double(stmt, index, v.rawDouble());
        break;
    case Variant::Type::Date: {
        const QByteArray u = isoText(v.rawDate()).toUtf8();
        sqlite3_bind_text(stmt, index, u.constData(), int(u.size()), SQLITE_TRANSIENT);
        break;
    }
    case Variant::Type::String: {
        const QByteArray u = v.rawString().toUtf8();
        sqlite3_bind_text(stmt, index, u.constData(), int(u.size()), SQLITE_TRANSIENT);
        break;
    }
    }
}

namespace
{

QString textOf(const unsigned char* p, int bytes)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(p), bytes);
}

Variant fromInteger(qint64 i)
{
    if (i >= INT32_MIN && i <= INT32_MAX)
        return Variant::fromLong(int32_t(i));
    return Variant::fromDouble(double(i));
}

// Stored value (storage class) to the column's Jet type.
Variant typed(int storage, qint64 i, double d, const QString& s, int jetType)
{
    if (storage == SQLITE_NULL)
        return Variant::null();
    const double num = storage == SQLITE_INTEGER ? double(i) : d;
    const bool isNumber = storage == SQLITE_INTEGER || storage == SQLITE_FLOAT;
    switch (jetType) {
    case dbByte:
        if (isNumber)
            return Variant::fromByte(uint8_t(std::llround(num)));
        break;
    case dbInteger:
        if (isNumber)
            return Variant::fromInteger(int16_t(std::llround(num)));
        break;
    case dbLong:
        if (isNumber)
            return Variant::fromLong(int32_t(std::llround(num)));
        break;
    case dbBoolean:
        if (isNumber)
            return Variant::fromBool(num != 0);
        break;
    case dbSingle:
        if (isNumber)
            return Variant::fromSingle(float(num));
        break;
    case dbDouble:
        if (isNumber)
            return Variant::fromDouble(num);
        break;
    case dbCurrency:
        if (isNumber)
            return Variant::fromCurrency(num);
        break;
    case dbDate:
        if (storage == SQLITE_TEXT) {
            if (const auto dt = parseIso(s))
                return Variant::fromDate(*dt);
        }
        break;
    case dbText:
    case dbMemo:
        if (storage == SQLITE_TEXT)
            return Variant::fromString(s);
        if (storage == SQLITE_INTEGER)
            return Variant::fromString(QString::number(i));
        return Variant::fromString(basic::CStr(Variant::fromDouble(d)));
    default:
        break;
    }
    // An expression, or a value that does not fit its column: by what is stored.
    if (storage == SQLITE_INTEGER)
        return fromInteger(i);
    if (storage == SQLITE_FLOAT)
        return Variant::fromDouble(d);
    if (jetType == 0) {
        if (const auto dt = parseIso(s))
            return Variant::fromDate(*dt);
    }
    return Variant::fromString(s);
}

} // namespace

Variant value(sqlite3_value* v, int jetType)
{
    // Only the form the value is stored in is read: asking a text for a number makes SQLite
    // parse it.
    const int storage = sqlite3_value_type(v);
    switch (storage) {
    case SQLITE_NULL:
        return Variant::null();
    case SQLITE_INTEGER:
        return typed(storage, sqlite3_value_int64(v), 0, QString(), jetType);
    case SQLITE_FLOAT:
        return typed(storage, 0, sqlite3_value_double(v), QString(), jetType);
    default: {
        // Text first, then its length, as SQLite asks.
        const unsigned char* text = sqlite3_value_text(v);
        return typed(SQLITE_TEXT, 0, 0, textOf(text, sqlite3_value_bytes(v)), jetType);
    }
    }
}

// The connection is used from one thread, so a column's value may be read in place.
Variant column(sqlite3_stmt* stmt, int col, int jetType)
{
    return value(sqlite3_column_value(stmt, col), jetType);
}

Variant argument(sqlite3_value* v, bool isoAsDate)
{
    if (!isoAsDate && sqlite3_value_type(v) == SQLITE_TEXT) {
        const unsigned char* text = sqlite3_value_text(v);
        return Variant::fromString(textOf(text, sqlite3_value_bytes(v)));
    }
    return value(v, 0);
}

void result(sqlite3_context* ctx, const Variant& v)
{
    switch (v.type()) {
    case Variant::Type::Empty:
    case Variant::Type::Null:
        sqlite3_result_null(ctx);
        break;
    case Variant::Type::Boolean:
        sqlite3_result_int(ctx, v.rawBool() ? -1 : 0);
        break;
    case Variant::Type::Byte:
    case Variant::Type::Integer:
    case Variant::Type::Long:
        sqlite3_result_int64(ctx, v.rawInt());
        break;
    case Variant::Type::Currency:
        sqlite3_result_double(ctx, double(v.rawInt()) / 10000.0);
        break;
    case Variant::Type::Single:
    case Variant::Type::Double:
        sqlite3_result_double(ctx, v.rawDouble());
        break;
    case Variant::Type::Date: {
        const QByteArray u = isoText(v.rawDate()).toUtf8();
        sqlite3_result_text(ctx, u.constData(), int(u.size()), SQLITE_TRANSIENT);
        break;
    }
    case Variant::Type::String: {
        const QByteArray u = v.rawString().toUtf8();
        sqlite3_result_text(ctx, u.constData(), int(u.size()), SQLITE_TRANSIENT);
        break;
    }
    }
}

Variant forField(const Variant& v, const FieldDef& f)
{
    if (v.isNull() || v.isEmpty())
        return Variant::null();
    try {
        switch (f.type) {
        case dbText:
        case dbMemo: {
            const QString s = v.toString();
            if (f.type == dbText && s.size() > f.size)
                throw JetError(errFieldTooSmall);
            return Variant::fromString(s);
        }
        case dbDate:
            return Variant::fromDate(basic::CDate(v));
        case dbBoolean:
            return Variant::fromBool(basic::CBool(v));
        case dbByte:
        case dbInteger:
        case dbLong: {
            const double d = basic::CDbl(v);
            const double r = basic::Round(d);
            const double lo = f.type == dbByte ? 0 : f.type == dbInteger ? -32768.0 : -2147483648.0;
            const double hi = f.type == dbByte ? 255 : f.type == dbInteger ? 32767.0 : 2147483647.0;
            if (r < lo || r > hi)
                throw JetError(errNumericOverflow);
            return Variant::fromDouble(r);
        }
        case dbCurrency:
            return basic::CCur(v);
        case dbSingle:
        case dbDouble:
        default:
            return Variant::fromDouble(basic::CDbl(v));
        }
    } catch (const basic::RuntimeError&) {
        throw JetError(errDataConversion);
    }
}

std::optional<Variant> stored(const Variant& v, int jetType)
{
    if (v.isNull() || v.isEmpty())
        return Variant::null();
    double num = 0;
    switch (v.type()) {
    case Variant::Type::Boolean:
        num = v.rawBool() ? -1 : 0;
        break;
    case Variant::Type::Byte:
    case Variant::Type::Integer:
    case Variant::Type::Long:
        num = double(v.rawInt());
        break;
    case Variant::Type::Currency:
        num = double(v.rawInt()) / 10000.0;
        break;
    case Variant::Type::Single:
    case Variant::Type::Double:
        num = v.rawDouble();
        break;
    default:
        break;
    }
    const bool isNumber = v.type() != Variant::Type::String && v.type() != Variant::Type::Date;
    switch (jetType) {
    case dbByte:
    case dbInteger:
    case dbLong:
    case dbBoolean:
        // Integer affinity keeps a whole number as an integer.
        if (!isNumber || num != std::trunc(num) || std::fabs(num) > 9e15)
            return std::nullopt;
        return typed(SQLITE_INTEGER, qint64(num), num, QString(), jetType);
    case dbSingle:
    case dbDouble:
    case dbCurrency:
        if (!isNumber)
            return std::nullopt;
        return typed(SQLITE_FLOAT, 0, num, QString(), jetType);
    case dbDate:
        if (v.type() != Variant::Type::Date)
            return std::nullopt;
        return typed(SQLITE_TEXT, 0, 0, isoText(v.rawDate()), jetType);
    case dbText:
    case dbMemo:
        if (v.type() != Variant::Type::String)
            return std::nullopt;
        return v;
    default:
        return std::nullopt;
    }
}

} // namespace jet::codec
