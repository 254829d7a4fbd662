#include "shared/core/CNumero.h"

#include "basic/Conversions.h"
#include "basic/RuntimeError.h"
#include "basic/Strings.h"
#include "jet/Recordset.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace shared {

namespace {

bool esTextoNumerico(const QString& s)
{
    static const QRegularExpression re(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)([eE][+-]?\\d+)?$"));
    return re.match(s).hasMatch();
}

// Last three digits of |round(sum)|, with leading zeros.
QString tresDigitos(double suma)
{
    if (!std::isfinite(suma))
        throw basic::RuntimeError(6);
    const double r = std::fmod(std::round(std::fabs(suma)), 1000.0);
    return QStringLiteral("%1").arg(static_cast<int>(r), 3, 10, QLatin1Char('0'));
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
    case T::Date:
        return valor.rawDate().date().toString(QStringLiteral("yyyyMMdd"));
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
    for (int i = 0; i < limite; ++i) {
        const QString t = TextoCampoCNumero(campos.at(i));
        if (esTextoNumerico(t))
            primera += t.toDouble();
    }
    // Products of position and code are summed in 64 bits: a 16-bit product would
    // overflow for texts longer than 128 characters with high codes.
    double segunda = 0;
    for (int i = limite; i < total - 1; ++i) {
        const QString t = TextoCampoCNumero(campos.at(i));
        int64_t suma = 0;
        for (int j = 0; j < t.size(); ++j)
            suma += int64_t(j + 1) * basic::Asc(t.mid(j, 1));
        segunda += static_cast<double>(suma);
    }
    return tresDigitos(primera) + tresDigitos(segunda);
}

QString CalcularCNumero(jet::Recordset& fila, int16_t n)
{
    QList<basic::Variant> campos;
    const int cuenta = fila.FieldCount();
    campos.reserve(cuenta);
    for (int i = 0; i < cuenta; ++i)
        campos.append(fila.Fields(i).Value());
    return CalcularCNumero(campos, n);
}

} // namespace shared
