/*
 * Read-only queries on one stored return, each built from the fixed key clause plus its own
 * restrictions. The four key values are bound in the order that clause lists them, and any extra
 * values follow for the placeholders added after it. Count and Sum results pass through numero, so
 * a Sum over no rows reads as 0.
 */
#include "hostprograms/DatosDeclaracion.h"

#include "basic/Conversions.h"
#include "jet/Database.h"
#include "jet/JetTypes.h"

namespace hostprograms
{

namespace
{

// Amounts of the payment assistants summed for every type but withholdings ('8').
const char* const MontosActa[] = { "saluti", "compen", "otrcre", "pago_r", "pago_iean", "pago_iean_r" };

double numero(const basic::Variant& v)
{
    // A Sum over no qualifying rows comes back Null, which gives 0 here instead of being
    // converted.
    return v.isNull() || v.isEmpty() ? 0.0 : basic::CDbl(v);
}

// The values of the return key in the order of condicionClave(), then any others.
QList<basic::Variant> parametros(const ClaveDeclaracion& c, const QList<basic::Variant>& mas = {})
{
    // This order must match the four placeholders of condicionClave; the values in mas fill
    // placeholders appended after that clause.
    QList<basic::Variant> p { c.tipoDoc, c.numeroDoc, c.periodo, c.formulario };
    p += mas;
    return p;
}

} // namespace

DatosDeclaracion::DatosDeclaracion(jet::Database& db, ClaveDeclaracion clave)
    : m_db(db)
    , m_clave(std::move(clave))
{
}

QString DatosDeclaracion::condicionClave() const
{
    return QStringLiteral(" WHERE TIP_DOC_D=? AND DOC_ID_D=? AND PERIODO=? AND FORMULARIO=?");
}

bool DatosDeclaracion::existeCabecera() const
{
    const basic::Variant n
        = m_db.Lookup(QStringLiteral("SELECT Count(*) FROM CAB") + condicionClave(), parametros(m_clave));
    return numero(n) > 0;
}

QString DatosDeclaracion::casillaGrabada(const QString& casilla) const
{
    auto rs = m_db.OpenRecordset(
        QStringLiteral("SELECT I_VALOR FROM DET") + condicionClave() + QStringLiteral(" AND CASILLA=?"),
        jet::dbOpenSnapshot, parametros(m_clave, { casilla }));
    // With no row the result is an empty string; when several rows match, only the first is read.
    if (rs->IsEOF())
        return QString();
    return rs->Fields(0).Value().text();
}

long DatosDeclaracion::cuentaFilas(const QString& tabla) const
{
    // The count comes back as a number, which is truncated to long.
    return long(numero(m_db.Lookup(
        QStringLiteral("SELECT Count(*) FROM ") + tabla + condicionClave(), parametros(m_clave))));
}

double DatosDeclaracion::sumaColumna(const QString& tabla, const QString& columna) const
{
    // The column fills both %1 places, so the sum and the non-empty filter always apply to the
    // same column.
    return numero(m_db.Lookup(QStringLiteral("SELECT Sum(Val(%1)) FROM %2").arg(columna, tabla)
            + condicionClave() + QStringLiteral(" AND %1 IS NOT NULL AND %1<>''").arg(columna),
        parametros(m_clave)));
}

double DatosDeclaracion::sumaDetalleCasilla(
    const QString& tabla, const QString& columna, const QString& casilla) const
{
    QString restriccion;
    QList<basic::Variant> extra;
    // The table name is compared in upper case. F929DONAC adds neither a restriction nor a value,
    // so placeholders and values still match in count.
    const QString t = tabla.toUpper();
    if (t == QLatin1String("F947RTAFTEEXT")) {
        restriccion = QStringLiteral(" AND casilla=?");
        // Here the box is compared as a number: a casilla of "0127" binds 127.
        extra << basic::Variant(int(basic::Val(casilla)));
    } else if (t == QLatin1String("F925ADICDEDUC")) {
        restriccion = QStringLiteral(" AND anexo=?");
        extra << casilla;
    } else if (t != QLatin1String("F929DONAC")) {
        restriccion = QStringLiteral(" AND casilla=?");
        extra << casilla;
    }
    return numero(m_db.Lookup(QStringLiteral("SELECT Sum(Val(%1)) FROM %2").arg(columna, tabla)
            + condicionClave() + restriccion + QStringLiteral(" AND %1 IS NOT NULL AND %1<>''").arg(columna),
        parametros(m_clave, extra)));
}

double DatosDeclaracion::sumaActa(const QString& tipo) const
{
    auto rs = m_db.OpenRecordset(
        QStringLiteral("SELECT * FROM ACTA") + condicionClave() + QStringLiteral(" AND tipo_asist=?"),
        jet::dbOpenSnapshot, parametros(m_clave, { tipo }));
    double suma = 0;
    for (; !rs->IsEOF(); rs->MoveNext()) {
        // For example, a row with saluti 100 and compen 50 adds 100 for type '8' and 150 for any
        // other type.
        if (tipo == QLatin1String("8")) {
            suma += basic::Val(rs->Fields(QStringLiteral("saluti")).Value().text());
            continue;
        }
        for (const char* columna : MontosActa)
            suma += basic::Val(rs->Fields(QLatin1String(columna)).Value().text());
    }
    return suma;
}

long DatosDeclaracion::cuentaActa(const QString& tipo) const
{
    return long(numero(m_db.Lookup(
        QStringLiteral("SELECT Count(*) FROM ACTA") + condicionClave() + QStringLiteral(" AND tipo_asist=?"),
        parametros(m_clave, { tipo }))));
}

} // namespace hostprograms
