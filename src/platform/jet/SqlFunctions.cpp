#include "jet/SqlFunctions.h"

#include "basic/Conversions.h"
#include "basic/DateTime.h"
#include "basic/Format.h"
#include "basic/RuntimeError.h"
#include "basic/Strings.h"
#include "jet/JetError.h"
#include "jet/ValueCodec.h"

#include <QDate>
#include <QList>
#include <cmath>
#include <sqlite3.h>

namespace jet
{

using basic::Variant;
using Args = QList<Variant>;
using Fn = Variant (*)(const Args&);

bool jetLike(const QString& value, const QString& pattern)
{
    // Iterative matcher with back-tracking on the last "*".
    const QString v = value.toCaseFolded();
    const QString p = pattern.toCaseFolded();
    int vi = 0, pi = 0, starP = -1, starV = -1;
    auto matchOne = [&](int& pIdx, QChar c) -> bool {
        const QChar pc = p[pIdx];
        if (pc == QLatin1Char('?')) {
            ++pIdx;
            return true;
        }
        if (pc == QLatin1Char('#')) {
            ++pIdx;
            return c.isDigit();
        }
        if (pc == QLatin1Char('[')) {
            const int close = p.indexOf(QLatin1Char(']'), pIdx + 1);
            if (close < 0) {
                ++pIdx;
                return c == pc;
            }
            QString set = p.mid(pIdx + 1, close - pIdx - 1);
            pIdx = close + 1;
            bool negate = set.startsWith(QLatin1Char('!'));
            if (negate)
                set.remove(0, 1);
            bool in = false;
            for (int k = 0; k < set.size(); ++k) {
                if (k + 2 < set.size() && set[k + 1] == QLatin1Char('-')) {
                    in = in || (c >= set[k] && c <= set[k + 2]);
                    k += 2;
                } else {
                    in = in || c == set[k];
                }
            }
            return in != negate;
        }
        ++pIdx;
        return c == pc;
    };
    while (vi < v.size()) {
        if (pi < p.size() && p[pi] == QLatin1Char('*')) {
            starP = ++pi;
            starV = vi;
            continue;
        }
        int save = pi;
        if (pi < p.size() && matchOne(save, v[vi])) {
            pi = save;
            ++vi;
            continue;
        }
        if (starP < 0)
            return false;
        pi = starP;
        vi = ++starV;
    }
    while (pi < p.size() && p[pi] == QLatin1Char('*'))
        ++pi;
    return pi == p.size();
}

namespace
{

bool anyNull(const Args& a)
{
    for (const Variant& v : a)
        if (v.isNull())
            return true;
    return false;
}

QString str(const Variant& v)
{
    return v.isString() ? v.rawString() : basic::CStr(v);
}
int num(const Variant& v)
{
    return basic::CLng(v);
}

// Text functions give Null for a Null argument.
Variant fLike(const Args& a)
{
    return anyNull(a) ? Variant::null() : Variant(jetLike(str(a[0]), str(a[1])) ? -1 : 0);
}
Variant fCat(const Args& a)
{
    return Variant(a[0].text());
}
// Val(Null) is "Invalid use of Null" in the runtime; in SQL it
// gives Null here, so that sum(val(col)) counts a Null amount as nothing.
Variant fVal(const Args& a)
{
    if (a[0].isNull())
        return Variant::null();
    return Variant::fromDouble(a[0].isString() ? basic::Val(a[0].rawString()) : basic::Val(a[0]));
}
Variant fMid(const Args& a)
{
    if (anyNull(a))
        return Variant::null();
    return Variant(basic::Mid(str(a[0]), num(a[1]), a.size() > 2 ? num(a[2]) : -1));
}
Variant fLeft(const Args& a)
{
    return anyNull(a) ? Variant::null() : Variant(basic::Left(str(a[0]), num(a[1])));
}
Variant fRight(const Args& a)
{
    return anyNull(a) ? Variant::null() : Variant(basic::Right(str(a[0]), num(a[1])));
}
Variant fLen(const Args& a)
{
    return a[0].isNull() ? Variant::null() : Variant(basic::Len(str(a[0])));
}
Variant fTrim(const Args& a)
{
    return a[0].isNull() ? Variant::null() : Variant(basic::Trim(str(a[0])));
}
Variant fLTrim(const Args& a)
{
    return a[0].isNull() ? Variant::null() : Variant(basic::LTrim(str(a[0])));
}
Variant fRTrim(const Args& a)
{
    return a[0].isNull() ? Variant::null() : Variant(basic::RTrim(str(a[0])));
}
Variant fUCase(const Args& a)
{
    return a[0].isNull() ? Variant::null() : Variant(basic::UCase(str(a[0])));
}
Variant fLCase(const Args& a)
{
    return a[0].isNull() ? Variant::null() : Variant(basic::LCase(str(a[0])));
}
Variant fFormat(const Args& a)
{
    return Variant(basic::Format(a[0], a.size() > 1 ? str(a[1]) : QString()));
}
Variant fChr(const Args& a)
{
    return Variant(QString(basic::Chr(num(a[0]))));
}
Variant fAsc(const Args& a)
{
    return Variant(basic::Asc(str(a[0])));
}
Variant fAbs(const Args& a)
{
    return basic::Abs(a[0]);
}
Variant fInt(const Args& a)
{
    return basic::Int(a[0]);
}
Variant fFix(const Args& a)
{
    return basic::Fix(a[0]);
}
Variant fCStr(const Args& a)
{
    return Variant(basic::CStr(a[0]));
}
Variant fCDbl(const Args& a)
{
    return Variant::fromDouble(basic::CDbl(a[0]));
}
Variant fCInt(const Args& a)
{
    return Variant::fromInteger(basic::CInt(a[0]));
}
Variant fCLng(const Args& a)
{
    return Variant::fromLong(basic::CLng(a[0]));
}
Variant fCCur(const Args& a)
{
    return basic::CCur(a[0]);
}
Variant fCDate(const Args& a)
{
    return Variant::fromDate(basic::CDate(a[0]));
}
Variant fStr(const Args& a)
{
    return Variant(basic::Str(a[0]));
}
Variant fInStr(const Args& a)
{
    if (anyNull(a))
        return Variant::null();
    if (a.size() >= 3 && a[0].isNumeric())
        return Variant(basic::InStr(num(a[0]), str(a[1]), str(a[2]),
            a.size() > 3 ? basic::CompareMethod(num(a[3])) : basic::vbBinaryCompare));
    return Variant(basic::InStr(str(a[0]), str(a[1])));
}
Variant fSpace(const Args& a)
{
    return Variant(basic::Space(num(a[0])));
}
Variant fString(const Args& a)
{
    return a[1].isNumeric() ? Variant(basic::String(num(a[0]), num(a[1])))
                            : Variant(basic::String(num(a[0]), str(a[1])));
}
Variant fReplace(const Args& a)
{
    if (a[0].isNull())
        return Variant::null();
    return Variant(basic::Replace(str(a[0]), str(a[1]), str(a[2])));
}
Variant fIsNumeric(const Args& a)
{
    return Variant(basic::IsNumeric(a[0]) ? -1 : 0);
}
Variant fIsDate(const Args& a)
{
    return Variant(basic::IsDate(a[0]) ? -1 : 0);
}
Variant fYear(const Args& a)
{
    return a[0].isNull() ? Variant::null() : Variant(basic::Year(basic::CDate(a[0])));
}
Variant fMonth(const Args& a)
{
    return a[0].isNull() ? Variant::null() : Variant(basic::Month(basic::CDate(a[0])));
}
Variant fDay(const Args& a)
{
    return a[0].isNull() ? Variant::null() : Variant(basic::Day(basic::CDate(a[0])));
}
Variant fDate(const Args&)
{
    return Variant::fromDate(basic::Date());
}
Variant fNow(const Args&)
{
    return Variant::fromDate(basic::Now());
}
Variant fDateSerial(const Args& a)
{
    return Variant::fromDate(basic::DateSerial(num(a[0]), num(a[1]), num(a[2])));
}
Variant fRound(const Args& a)
{
    return basic::Round(a[0], a.size() > 1 ? num(a[1]) : 0);
}
Variant fSgn(const Args& a)
{
    return a[0].isNull() ? Variant::null() : Variant(basic::Sgn(a[0]));
}
Variant fMod(const Args& a)
{
    if (anyNull(a))
        return Variant::null();
    const qint64 d = basic::CLng(a[1]);
    if (d == 0)
        throw basic::RuntimeError(11);
    return Variant::fromLong(int32_t(qint64(basic::CLng(a[0])) % d));
}
Variant fIDiv(const Args& a)
{
    if (anyNull(a))
        return Variant::null();
    const qint64 d = basic::CLng(a[1]);
    if (d == 0)
        throw basic::RuntimeError(11);
    return Variant::fromLong(int32_t(qint64(basic::CLng(a[0])) / d));
}
Variant fPow(const Args& a)
{
    return anyNull(a) ? Variant::null() : Variant::fromDouble(std::pow(basic::CDbl(a[0]), basic::CDbl(a[1])));
}
// ISO text of a value a date column can take (a date, ISO or dd/mm/yyyy text, a serial
// number); Null when it is none.
Variant fIsoDate(const Args& a)
{
    if (a[0].isNull())
        return Variant::null();
    if (a[0].isString()) {
        if (const auto iso = codec::normalIso(a[0].rawString()))
            return Variant(*iso);
        const auto parsed = basic::ParseDateText(a[0].rawString());
        return parsed ? Variant(codec::isoText(*parsed)) : Variant::null();
    }
    try {
        return Variant(codec::isoText(basic::CDate(a[0])));
    } catch (const basic::RuntimeError&) {
        return Variant::null();
    }
}
// A value written to a date column in its stored form when it is a date in any form the
// program accepts; any other value as it is, for the column's rule to refuse.
Variant fToDate(const Args& a)
{
    const Variant iso = fIsoDate(a);
    return iso.isNull() ? a[0] : iso;
}
// A value written to a Yes/No column: a number as Yes (-1) or No (0); any other value as it
// is, for the column's rule to refuse. (The registered function reads a text as the column's
// affinity would first, see yesNo.)
Variant fToYesNo(const Args& a)
{
    return a[0].isNumeric() ? Variant::fromBool(basic::CDbl(a[0]) != 0) : a[0];
}

struct Def {
    const char* name;
    int args; // -1: variadic
    Fn fn;
    bool isoAsDate;
    bool deterministic;
};

const Def defs[] = {
    { "jet_like", 2, fLike, false, true },
    { "jet_cat", 1, fCat, true, true },
    { "jet_val", 1, fVal, false, true },
    { "jet_mid", -1, fMid, false, true },
    { "jet_left", 2, fLeft, false, true },
    { "jet_right", 2, fRight, false, true },
    { "jet_len", 1, fLen, false, true },
    { "jet_trim", 1, fTrim, false, true },
    { "jet_ltrim", 1, fLTrim, false, true },
    { "jet_rtrim", 1, fRTrim, false, true },
    { "jet_ucase", 1, fUCase, false, true },
    { "jet_lcase", 1, fLCase, false, true },
    { "jet_format", -1, fFormat, true, true },
    { "jet_chr", 1, fChr, false, true },
    { "jet_asc", 1, fAsc, false, true },
    { "jet_abs", 1, fAbs, false, true },
    { "jet_int", 1, fInt, false, true },
    { "jet_fix", 1, fFix, false, true },
    { "jet_cstr", 1, fCStr, true, true },
    { "jet_cdbl", 1, fCDbl, false, true },
    { "jet_cint", 1, fCInt, false, true },
    { "jet_clng", 1, fCLng, false, true },
    { "jet_ccur", 1, fCCur, false, true },
    { "jet_cdate", 1, fCDate, true, true },
    { "jet_str", 1, fStr, false, true },
    { "jet_instr", -1, fInStr, false, true },
    { "jet_space", 1, fSpace, false, true },
    { "jet_string", 2, fString, false, true },
    { "jet_replace", 3, fReplace, false, true },
    { "jet_isnumeric", 1, fIsNumeric, false, true },
    { "jet_isdate", 1, fIsDate, true, true },
    { "jet_year", 1, fYear, true, true },
    { "jet_month", 1, fMonth, true, true },
    { "jet_day", 1, fDay, true, true },
    { "jet_date", 0, fDate, false, false },
    { "jet_now", 0, fNow, false, false },
    { "jet_dateserial", 3, fDateSerial, false, true },
    { "jet_round", -1, fRound, false, true },
    { "jet_sgn", 1, fSgn, false, true },
    { "jet_mod", 2, fMod, false, true },
    { "jet_idiv", 2, fIDiv, false, true },
    { "jet_pow", 2, fPow, false, true },
    { "jet_isodate", 1, fIsoDate, false, true },
    { "jet_todate", 1, fToDate, false, true },
    { "jet_toyesno", 1, fToYesNo, false, true },
};

// Runs a function body, carrying its errors to SQLite as the caller's Execute expects them.
template <typename Body>
void guarded(sqlite3_context* ctx, Body body)
{
    try {
        body();
    } catch (const basic::RuntimeError& e) {
        // Carried to the caller as "jetrt:<number>" (see raiseSqlite).
        const QByteArray m = QStringLiteral("jetrt:%1").arg(e.number()).toUtf8();
        sqlite3_result_error(ctx, m.constData(), int(m.size()));
    } catch (const JetError& e) {
        const QByteArray m = QStringLiteral("jet:%1:").arg(e.number()).toUtf8();
        sqlite3_result_error(ctx, m.constData(), int(m.size()));
    } catch (const std::exception& e) {
        sqlite3_result_error(ctx, e.what(), -1);
    }
}

void trampoline(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    const Def* def = static_cast<const Def*>(sqlite3_user_data(ctx));
    guarded(ctx, [&] {
        Args args;
        args.reserve(argc);
        for (int i = 0; i < argc; ++i)
            args << codec::argument(argv[i], def->isoAsDate);
        codec::result(ctx, def->fn(args));
    });
}

QList<int> parseTypes(sqlite3_value* text)
{
    QList<int> types;
    const QByteArray t(reinterpret_cast<const char*>(sqlite3_value_text(text)), sqlite3_value_bytes(text));
    for (const QByteArray& part : t.split(','))
        types << part.trimmed().toInt();
    return types;
}

void rowFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    const RowFunction& fn = *static_cast<const RowFunction*>(sqlite3_user_data(ctx));
    guarded(ctx, [&] {
        if (argc < 1)
            throw basic::RuntimeError(5);
        // The types are read once per statement: SQLite keeps them beside a constant argument.
        auto* cached = static_cast<const QList<int>*>(sqlite3_get_auxdata(ctx, 0));
        QList<int> parsed;
        if (!cached)
            parsed = parseTypes(argv[0]);
        const QList<int>& types = cached ? *cached : parsed;
        if (types.size() != argc - 1)
            throw basic::RuntimeError(5);
        Args values;
        values.reserve(argc - 1);
        for (int i = 1; i < argc; ++i)
            values << codec::value(argv[i], types.at(i - 1));
        codec::result(ctx, fn(values));
        if (!cached)
            sqlite3_set_auxdata(ctx, 0, new QList<int>(std::move(parsed)),
                [](void* p) { delete static_cast<QList<int>*>(p); });
    });
}

// Text already in the stored form of a date: "YYYY-MM-DD", or "YYYY-MM-DD HH:MM:SS" with a
// time other than midnight, naming a real day and time.
bool storedIsoText(const unsigned char* t, int n)
{
    if (n != 10 && n != 19)
        return false;
    auto number = [t](int at, int count, int& out) {
        out = 0;
        for (int i = at; i < at + count; ++i) {
            if (t[i] < '0' || t[i] > '9')
                return false;
            out = out * 10 + (t[i] - '0');
        }
        return true;
    };
    int y, mo, d;
    if (!number(0, 4, y) || t[4] != '-' || !number(5, 2, mo) || t[7] != '-' || !number(8, 2, d)
        || !QDate(y, mo, d).isValid())
        return false;
    if (n == 10)
        return true;
    int h, mi, se;
    return t[10] == ' ' && number(11, 2, h) && t[13] == ':' && number(14, 2, mi) && t[16] == ':'
        && number(17, 2, se) && h < 24 && mi < 60 && se < 60 && (h | mi | se) != 0;
}

// jet_todate runs for every value written to a date column (and jet_isodate in the rules of
// files made by earlier versions): a value already stored as ISO text is its own result,
// without going through a date.
void isoDate(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_TEXT
        && storedIsoText(sqlite3_value_text(argv[0]), sqlite3_value_bytes(argv[0]))) {
        sqlite3_result_value(ctx, argv[0]);
        return;
    }
    trampoline(ctx, argc, argv);
}

// jet_toyesno runs for every value written to a Yes/No column. A text that the column's
// integer affinity would store as a number (" 1") counts as that number, as it did when the
// value was brought to its form after it was stored.
void yesNo(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    switch (sqlite3_value_numeric_type(argv[0])) {
    case SQLITE_INTEGER:
        sqlite3_result_int(ctx, sqlite3_value_int64(argv[0]) != 0 ? -1 : 0);
        break;
    case SQLITE_FLOAT:
        sqlite3_result_int(ctx, sqlite3_value_double(argv[0]) != 0 ? -1 : 0);
        break;
    default:
        sqlite3_result_value(ctx, argv[0]);
        break;
    }
}

// Concatenation and Val run for every cell of sums such as sum(val(col & '')): a Null or an
// empty text, the most common cells, are answered without making a value of them.
void cat(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    const int type = sqlite3_value_type(argv[0]);
    if (type == SQLITE_NULL || (type == SQLITE_TEXT && sqlite3_value_bytes(argv[0]) == 0)) {
        sqlite3_result_text(ctx, "", 0, SQLITE_STATIC);
        return;
    }
    trampoline(ctx, argc, argv);
}

void val(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    const int type = sqlite3_value_type(argv[0]);
    if (type == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    if (type == SQLITE_TEXT && sqlite3_value_bytes(argv[0]) == 0) {
        sqlite3_result_double(ctx, 0.0);
        return;
    }
    trampoline(ctx, argc, argv);
}

// Trim of a text takes its outer blanks off its UTF-8 bytes (a blank is one byte there and
// never part of another character); Left of a text no longer than asked for in bytes (so in
// characters too) gives that text back at once.
void trim(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_TEXT) {
        const auto* t = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
        int fin = sqlite3_value_bytes(argv[0]);
        int inicio = 0;
        while (inicio < fin && t[inicio] == ' ')
            ++inicio;
        while (fin > inicio && t[fin - 1] == ' ')
            --fin;
        if (inicio == 0 && fin == sqlite3_value_bytes(argv[0]))
            sqlite3_result_value(ctx, argv[0]);
        else
            sqlite3_result_text(ctx, t + inicio, fin - inicio, SQLITE_TRANSIENT);
        return;
    }
    trampoline(ctx, argc, argv);
}

void left(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_TEXT && sqlite3_value_type(argv[1]) == SQLITE_INTEGER
        && sqlite3_value_bytes(argv[0]) <= sqlite3_value_int64(argv[1])) {
        sqlite3_result_value(ctx, argv[0]);
        return;
    }
    trampoline(ctx, argc, argv);
}

// The function SQLite calls for a definition: the general one, or a quicker one in front of it.
using Callback = void (*)(sqlite3_context*, int, sqlite3_value**);
Callback callbackOf(const Def& d)
{
    if (d.fn == fIsoDate || d.fn == fToDate)
        return isoDate;
    if (d.fn == fToYesNo)
        return yesNo;
    if (d.fn == fCat)
        return cat;
    if (d.fn == fVal)
        return val;
    if (d.fn == fTrim)
        return trim;
    if (d.fn == fLeft)
        return left;
    return trampoline;
}

} // namespace

void registerSqlFunctions(sqlite3* db)
{
    for (const Def& d : defs) {
        int flags = SQLITE_UTF8;
        if (d.deterministic)
            flags |= SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
        sqlite3_create_function_v2(db, d.name, d.args, flags, const_cast<Def*>(&d),
            callbackOf(d), nullptr, nullptr, nullptr);
    }
}

void registerRowFunction(sqlite3* db, const char* name, RowFunction fn)
{
    sqlite3_create_function_v2(db, name, -1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
        new RowFunction(std::move(fn)), rowFunction, nullptr, nullptr,
        [](void* p) { delete static_cast<RowFunction*>(p); });
}

} // namespace jet
