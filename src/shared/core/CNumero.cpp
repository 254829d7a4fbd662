#include "shared/core/CNumero.h"

#include "basic/Conversions.h"
#include "basic/RuntimeError.h"
#include "basic/Strings.h"
#include "jet/Database.h"
#include "jet/Recordset.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace shared {

namespace {

// The text is a plain decimal number: [+-]digits[.digits][e[+-]digits], with digits on at
// least one side of the point. Read by hand: it runs for every field of every row saved.
bool esTextoNumerico(const QString& s)
{
    const qsizetype n = s.size();
    qsizetype i = 0;
    auto digito = [&](qsizetype k) { return k < n && s.at(k) >= QLatin1Char('0') && s.at(k) <= QLatin1Char('9'); };
    auto digitos = [&]() {
        const qsizetype desde = i;
        while (digito(i))
            ++i;
        return i - desde;
    };
    if (i < n && (s.at(i) == QLatin1Char('+') || s.at(i) == QLatin1Char('-')))
        ++i;
    qsizetype mantisa = digitos();
    if (i < n && s.at(i) == QLatin1Char('.')) {
        ++i;
        mantisa += digitos();
    }
    if (mantisa == 0)
        return false;
    if (i < n && (s.at(i) == QLatin1Char('e') || s.at(i) == QLatin1Char('E'))) {
        ++i;
        if (i < n && (s.at(i) == QLatin1Char('+') || s.at(i) == QLatin1Char('-')))
            ++i;
        if (digitos() == 0)
            return false;
    }
    // As the pattern's end anchor, one closing line feed is let through.
    return i == n || (i == n - 1 && s.at(i) == QLatin1Char('\n'));
}

// The value of a text that esTextoNumerico accepted (so plain ASCII), read with the C++
// library, which rounds as QString::toDouble does and costs far less; a text it does not
// take whole (out of range) is left to Qt.
double LeerNumero(const QString& t)
{
    qsizetype desde = 0, hasta = t.size();
    if (hasta > 0 && t.at(hasta - 1) == QLatin1Char('\n'))
        --hasta;
    if (desde < hasta && t.at(desde) == QLatin1Char('+'))
        ++desde;
    char ascii[64];
    if (hasta - desde <= qsizetype(sizeof ascii)) {
        for (qsizetype i = desde; i < hasta; ++i)
            ascii[i - desde] = char(t.at(i).unicode());
        const char* fin = ascii + (hasta - desde);
        double d = 0;
        const auto r = std::from_chars(ascii, fin, d);
        if (r.ec == std::errc() && r.ptr == fin)
            return d;
    }
    return t.toDouble();
}

// A whole number below 10^15: its general number text is its digits, read back exactly.
bool esEnteroExacto(double d)
{
    return std::fabs(d) < 1e15 && d == std::trunc(d);
}

// The value a field adds to the first sum (0 when its text is not a number).
double ValorCampo(const basic::Variant& valor)
{
    using T = basic::Variant::Type;
    switch (valor.type()) {
    case T::Byte:
    case T::Integer:
    case T::Long:
        return static_cast<double>(valor.rawInt());
    case T::Double:
        if (esEnteroExacto(valor.rawDouble()))
            return valor.rawDouble();
        break;
    default:
        break;
    }
    const QString t = TextoCampoCNumero(valor);
    return esTextoNumerico(t) ? LeerNumero(t) : 0.0;
}

// The sum of position x Windows-1252 code over the field's text.
int64_t SumaCaracteres(const basic::Variant& valor)
{
    using T = basic::Variant::Type;
    QString t;
    if (valor.type() == T::Byte || valor.type() == T::Integer || valor.type() == T::Long)
        t = QString::number(valor.rawInt());
    else if (valor.type() == T::Double && esEnteroExacto(valor.rawDouble()))
        t = QString::number(static_cast<qint64>(valor.rawDouble()));
    else
        t = TextoCampoCNumero(valor);
    int64_t suma = 0;
    for (qsizetype j = 0; j < t.size(); ++j)
        suma += int64_t(j + 1) * basic::Asc(t.at(j));
    return suma;
}

// Last three digits of |round(sum)|, with leading zeros.
QString tresDigitos(double suma)
{
    if (!std::isfinite(suma))
        throw basic::RuntimeError(6);
    const int r = static_cast<int>(std::fmod(std::round(std::fabs(suma)), 1000.0));
    const QChar digitos[3] = { QChar(u'0' + r / 100), QChar(u'0' + r / 10 % 10), QChar(u'0' + r % 10) };
    return QString(digitos, 3);
}

} // namespace

QString TextoCampoCNumero(const basic::Variant& valor)
{
    using T = basic::Variant::Type;
    switch (valor.type()) {
    case T::Byte:
    case T::Integer:
    case T::Long:
        return basic::GeneralNumber(static_cast<double>(valor.rawInt()));
    case T::Currency:
        return basic::GeneralNumber(static_cast<double>(valor.rawInt()) / 10000.0);
    case T::Single:
        return basic::GeneralNumber(valor.rawDouble(), 7);
    case T::Double:
        return basic::GeneralNumber(valor.rawDouble());
    case T::Date: {
        // yyyyMMdd by hand (through the locale it is the dearest part of a row's code).
        const QDate d = valor.rawDate().date();
        if (!d.isValid() || d.year() < 0 || d.year() > 9999)
            return d.toString(QStringLiteral("yyyyMMdd"));
        const int cifras[3] = { d.year(), d.month(), d.day() };
        QChar texto[8];
        texto[0] = QChar(u'0' + cifras[0] / 1000);
        texto[1] = QChar(u'0' + cifras[0] / 100 % 10);
        texto[2] = QChar(u'0' + cifras[0] / 10 % 10);
        texto[3] = QChar(u'0' + cifras[0] % 10);
        for (int k = 1; k < 3; ++k) {
            texto[2 + 2 * k] = QChar(u'0' + cifras[k] / 10);
            texto[3 + 2 * k] = QChar(u'0' + cifras[k] % 10);
        }
        return QString(texto, 8);
    }
    case T::String:
        return basic::Trim(valor.rawString());
    default:
        return QString();
    }
}

QString CalcularCNumero(const QList<basic::Variant>& campos, int16_t n)
{
    const int total = static_cast<int>(campos.size());
    // The last field is cNumero itself and never contributes, whatever n says.
    const int limite = std::clamp<int>(n, 0, std::max(total - 1, 0));
    double primera = 0;
    for (int i = 0; i < limite; ++i)
        primera += ValorCampo(campos.at(i));
    // Products of position and code are summed in 64 bits: a 16-bit product would
    // overflow for texts longer than 128 characters with high codes.
    double segunda = 0;
    for (int i = limite; i < total - 1; ++i)
        segunda += static_cast<double>(SumaCaracteres(campos.at(i)));
    return tresDigitos(primera) + tresDigitos(segunda);
}

QString CalcularCNumero(jet::Recordset& fila, int16_t n)
{
    return CalcularCNumero(fila.Values(), n);
}

QString ExpresionCNumero(jet::Database& db, const jet::TableDef& def, int16_t n, const QStringList& campos)
{
    db.RegisterRowFunction("cnumero_fila", [](const QList<basic::Variant>& valores) {
        const auto limite = static_cast<int16_t>(basic::CLng(valores.value(0)));
        return basic::Variant(CalcularCNumero(valores.mid(1), limite));
    });
    QStringList tipos { QString::number(jet::dbInteger) };
    for (const jet::FieldDef& f : def.fields)
        tipos << QString::number(f.type);
    return QStringLiteral("cnumero_fila('%1', %2, %3)")
        .arg(tipos.join(QLatin1Char(',')), QString::number(n), campos.join(QStringLiteral(", ")));
}

} // namespace shared
