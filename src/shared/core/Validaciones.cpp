/*
 * Holds text checks and one query on the partners' working table, with no state kept between
 * calls. The date and e-mail checks read the text by fixed positions and scan it character by
 * character. The address check tests its rules in a fixed order and reports the first that fails.
 * SumarTexto adds in int before narrowing back to 16 bits, so an overflow is detected and not
 * wrapped.
 */
#include "shared/core/Validaciones.h"

#include "basic/Conversions.h"
#include "basic/DateTime.h"
#include "basic/Format.h"
#include "basic/RuntimeError.h"
#include "jet/Database.h"
#include "shared/core/Globals.h"

#include <limits>

namespace shared {

bool FechaNoFutura(const QString& fecha)
{
    // Positions are fixed. For "15/07/2016" this reads day 15, month 7 and year 2016. The year is
    // compared first, then the month, then the day, so with today 10/07/2016 the check reaches 15
    // <= 10 and returns false.
    const int dia = static_cast<int>(basic::Val(fecha.mid(0, 2)));
    const int mes = static_cast<int>(basic::Val(fecha.mid(3, 2)));
    const int anio = static_cast<int>(basic::Val(fecha.right(4)));
    const QDateTime hoy = basic::Date();
    const int hoyAnio = basic::Year(hoy), hoyMes = basic::Month(hoy), hoyDia = basic::Day(hoy);
    if (anio != hoyAnio)
        return anio < hoyAnio;
    if (mes != hoyMes)
        return mes < hoyMes;
    return dia <= hoyDia;
}

QString ValidarDireccion(const QString& numero, const QString& kilometro, const QString& manzana,
                         const QString& interior, const QString& departamento, const QString& lote,
                         const QString& referencia)
{
    const QString num = numero.trimmed();
    const bool hayNum = !num.isEmpty();
    const bool hayKm = !kilometro.trimmed().isEmpty();
    const bool hayMza = !manzana.trimmed().isEmpty();
    const bool hayInt = !interior.trimmed().isEmpty();
    const bool hayDpto = !departamento.trimmed().isEmpty();
    const bool hayLote = !lote.trimmed().isEmpty();
    const bool hayRef = !referencia.trimmed().isEmpty();

    // The rules run in this order. An address with a number, a kilometre and a block therefore
    // reports the first message, not the kilometre one.
    if (hayNum && (hayMza || hayLote))
        return QStringLiteral("Si tiene información en Número, no deberá tener información en Km, Manzana/Lote  o viceversa");
    if (hayNum && hayKm)
        return QStringLiteral("Si tiene Kilómetro no podrá tener información en Número");
    // Block and lot go together: one without the other fails even when no number is given.
    if (hayMza != hayLote)
        return QStringLiteral("Debe ingresar la manzana y el lote");
    if ((hayInt || hayDpto) && !hayNum && !hayKm && (!hayMza || !hayLote))
        return QStringLiteral("Ingrese el Número o  la manzana y el lote ");
    // The comparison is case-sensitive on the trimmed number, so "sn" does not demand a reference.
    if (num == QLatin1String("SN") && !hayRef)
        return QStringLiteral("La referencia es obligatoria si es que indicó SN en el número");
    return QString();
}

bool ValidarEmail(const QString& direccion)
{
    const QString original = direccion.trimmed();
    if (original.isEmpty())
        return false;
    // The position is taken before lowering, and only dots after it count as domain labels in the
    // loop below.
    const int primeraArroba = original.indexOf(QLatin1Char('@')) + 1; // 1-based, 0 when none
    const QString s = original.toLower();

    int arroba = 0, ultimoPunto = 0, ultimoSeparador = 0;
    bool previoEspecial = false;
    for (int i = 1; i <= s.size(); ++i) {
        const QChar c = s.at(i - 1);
        if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))) {
            previoEspecial = false;
            continue;
        }
        if (c != QLatin1Char('_') && c != QLatin1Char('-') && c != QLatin1Char('.') && c != QLatin1Char('@'))
            return false;
        // Two special characters in a row, as in "a..b" or "a.@b", are refused.
        if (previoEspecial)
            return false;
        previoEspecial = true;
        if (c == QLatin1Char('@')) {
            if (arroba != 0)
                return false;
            arroba = i;
            ultimoSeparador = i;
        } else if (c == QLatin1Char('.')) {
            ultimoPunto = i;
            if (i > primeraArroba && i > ultimoSeparador) {
                if (i - ultimoSeparador - 1 < 2)
                    return false;
                ultimoSeparador = i;
            }
        }
    }
    if (arroba == 0 || ultimoPunto == 0 || ultimoPunto < arroba)
        return false;
    const int finales = static_cast<int>(s.size()) - ultimoPunto;
    if (finales < 2 || finales > 3)
        return false;
    // arroba is 1-based, so used as a 0-based index it starts at the character after '@'. The
    // domain therefore admits no digits or underscores.
    for (int i = arroba; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (!((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || c == QLatin1Char('.') || c == QLatin1Char('-')))
            return false;
    }
    return true;
}

basic::Variant TotalPorcentajeSocios()
{
    // In Jet, concatenating '' turns a null share into an empty text, which val reads as 0, so the
    // sum is always over numbers.
    auto rs = db().OpenRecordset(
        QStringLiteral("SELECT sum(val(porcentaje & '')) as total FROM TMPF915SOCIOS where PERIODO=? AND FORMULARIO=?"),
        jet::dbOpenSnapshot, {gsPeriodo, gsFormulario});
    if (rs->IsEOF())
        return basic::Variant(0);
    const basic::Variant total = rs->Fields(QStringLiteral("total")).Value();
    if (total.isNull())
        return basic::Variant(0);
    // The result is returned as text: shares 33.333 and 66.667 give "100.00".
    return basic::Variant(basic::Format(basic::Variant(basic::CDbl(total)), QStringLiteral("####0.00")));
}

int PosicionUltima(const QString& texto, const QString& caracter)
{
    if (caracter.size() != 1)
        return 0;
    // lastIndexOf gives -1 when the character is absent, so adding 1 yields 0 then and a 1-based
    // position otherwise; "a.b.c" with "." gives 4.
    return static_cast<int>(texto.lastIndexOf(caracter.at(0))) + 1;
}

QString SumarTexto(int16_t& posicion, int16_t incremento)
{
    // The sum is taken in int so it cannot wrap: 32767 + 1 is 32768, outside int16, and is thrown
    // as error 6 before posicion is written.
    const int nuevo = int(posicion) + int(incremento);
    if (nuevo > std::numeric_limits<int16_t>::max() || nuevo < std::numeric_limits<int16_t>::min())
        throw basic::RuntimeError(6);
    posicion = static_cast<int16_t>(nuevo);
    return QString::number(nuevo);
}

} // namespace shared
