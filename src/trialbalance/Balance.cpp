/*
 * Trial-balance amounts are kept as 64-bit integers of ten-thousandths. Monto reads text into that
 * form, TextoMonto writes it back as text, and ValorColumna turns empty text into Null for a
 * column. IndicaCuenta and ReconstruirBalancePlan read the chart F925BALCUEN for the open form and
 * plan.
 */
#include "returnform/ColumnasBalance.h"
#include "trialbalance/Balance.h"

#include "platform/basic/Conversions.h"
#include "platform/basic/RuntimeError.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "returnform/EstadoDeclaracion.h"
#include "shared/core/Globals.h"

#include <cmath>

namespace trialbalance
{

const std::array<const char*, 16> kColumnas = returnform::kColumnasBalance;

QString gsCuentaBalance;

namespace
{
constexpr int64_t kEscala = 10000;
// The currency range, in units.
constexpr double kMaximo = 922337203685477.5807;
} // namespace

int64_t Monto(const QString& texto)
{
    const double x = basic::Val(texto);
    if (std::fabs(x) > kMaximo)
        throw basic::RuntimeError(6);
    // Rounds to the nearest ten-thousandth: "12.34567" gives 123456.7, which is stored as 123457.
    return std::llround(x * double(kEscala));
}

QString TextoMonto(int64_t t)
{
    const bool negativo = t < 0;
    // Negating in unsigned arithmetic gives the magnitude even for the lowest int64_t, whose
    // signed negation would overflow.
    const uint64_t m = negativo ? uint64_t(0) - uint64_t(t) : uint64_t(t);
    QString s = QString::number(m / uint64_t(kEscala));
    QString dec = QStringLiteral("%1").arg(m % uint64_t(kEscala), 4, 10, QLatin1Char('0'));
    // Trailing zeros of the four decimals are dropped: -1234500 gives "123" and "4500", then
    // "-123.45"; 50000 gives just "5".
    while (dec.endsWith(QLatin1Char('0')))
        dec.chop(1);
    if (!dec.isEmpty())
        s += QLatin1Char('.') + dec;
    return negativo ? QLatin1Char('-') + s : s;
}

basic::Variant ValorColumna(const QString& texto)
{
    return texto.isEmpty() ? basic::Variant::null() : basic::Variant(texto);
}

QString IndicaCuenta(const QString& codigo)
{
    auto rs = shared::db().OpenRecordset(
        QStringLiteral("Select indica from F925BALCUEN where codigo = ? and formulario = ? and plan = ?"),
        jet::dbOpenSnapshot, { codigo, shared::gsFormulario, returnform::estado::gsPlan });
    QString indica;
    if (!rs->IsEOF()) {
        const basic::Variant v = rs->Fields(0).Value();
        indica = v.isNull() ? QString() : basic::CStr(v);
    }
    rs->Close();
    return indica;
}

void ReconstruirBalancePlan()
{
    jet::Database& db = shared::db();
    // The table is emptied first, so no rows remain from an earlier chart; nothing here opens a
    // transaction of its own.
    db.Execute(QStringLiteral("DELETE * FROM TMPF947BALANCE"));
    db.Execute(
        QStringLiteral("INSERT INTO TMPF947BALANCE (Codigo, Descrip) SELECT Codigo, Left(Trim(Descrip), 80) "
                       "FROM F925BALCUEN where formulario = ? and plan = ? order by codigo"),
        { shared::gsFormulario, returnform::estado::gsPlan });
}

} // namespace trialbalance
