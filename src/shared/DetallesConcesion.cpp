/*
 * Builds and runs the SQL on the concession and block working tables of the open return, keyed by
 * TIP_DOC_D 6, the RUC, gsPeriodo and gsFormulario. Tabla, Columna and Otro map each kind to its
 * parent table, its number column and the opposite kind. CondicionDetalle combines them into a
 * filter that leaves out numbers held by the other kind, and BorrarDetallesConcesion applies it to
 * each detail table of the kind.
 */
#include "shared/DetallesConcesion.h"

#include "platform/basic/Conversions.h"
#include "platform/basic/Strings.h"
#include "platform/jet/Database.h"
#include "shared/core/BaseDatos.h"
#include "shared/core/Globals.h"

namespace shared
{

namespace
{

// Three placeholders, filled in this order by Clave: RUC, period, form.
const QString kClave = QStringLiteral("TIP_DOC_D = 6 AND DOC_ID_D = ? AND PERIODO = ? AND FORMULARIO = ?");

QList<basic::Variant> Clave(const QString& ruc)
{
    return { ruc, gsPeriodo, gsFormulario };
}

// The parent table and its number column of a kind.
QString Tabla(TipoConcesion t)
{
    return t == TipoConcesion::Mineria ? QStringLiteral("TMPF941MINERIA") : QStringLiteral("TMPF921HIDROCAR");
}

QString Columna(TipoConcesion t)
{
    return t == TipoConcesion::Mineria ? QStringLiteral("nro_concesion") : QStringLiteral("nro_lote");
}

TipoConcesion Otro(TipoConcesion t)
{
    return t == TipoConcesion::Mineria ? TipoConcesion::Hidrocarburos : TipoConcesion::Mineria;
}

} // namespace

TipoConcesion TipoDeTexto(const QString& sTipo)
{
    return basic::UCase(basic::Trim(sTipo)) == QLatin1String("H") ? TipoConcesion::Hidrocarburos
                                                                   : TipoConcesion::Mineria;
}

bool NumeroConcesionEnUso(const QString& ruc, const QString& numero)
{
    // Both kinds are checked, stopping at the first table whose count is above 0.
    for (TipoConcesion t : { TipoConcesion::Mineria, TipoConcesion::Hidrocarburos }) {
        QList<basic::Variant> p = Clave(ruc);
        p << numero;
        const basic::Variant n = db().Lookup(QStringLiteral("SELECT count(*) FROM ") + Tabla(t)
                + QStringLiteral(" WHERE ") + kClave + QStringLiteral(" AND ") + Columna(t) + QStringLiteral(" = ?"),
            p);
        if (basic::CDbl(n) > 0)
            return true;
    }
    return false;
}

QString CondicionDetalle(
    TipoConcesion tipo, const QString& ruc, const QString& numero, QList<basic::Variant>& parametros)
{
    const TipoConcesion otro = Otro(tipo);
    // Values follow the placeholders: key, number, then the key again for the subquery; mining
    // with number "12" appends ruc, period, form, "12", ruc, period, form.
    parametros << Clave(ruc) << numero << Clave(ruc);
    return kClave + QStringLiteral(" AND num_conc_lote = ? AND num_conc_lote NOT IN (SELECT ") + Columna(otro)
        + QStringLiteral(" FROM ") + Tabla(otro) + QStringLiteral(" WHERE ") + kClave + QStringLiteral(")");
}

QList<QString> TablasDetalle(TipoConcesion tipo)
{
    QList<QString> t { QStringLiteral("TMPF941ADMINH"), QStringLiteral("TMPF941DEMINH"),
        QStringLiteral("TMPF923OTRAS"), QStringLiteral("TMPF921DISLEG") };
    if (tipo == TipoConcesion::Mineria)
        t << QStringLiteral("TMPF947OTRGAS");
    return t;
}

void BorrarDetallesConcesion(TipoConcesion tipo, const QString& ruc, const QString& numero)
{
    for (const QString& tabla : TablasDetalle(tipo)) {
        // A fresh list for each table, because CondicionDetalle appends to it.
        QList<basic::Variant> p;
        const QString donde = CondicionDetalle(tipo, ruc, numero, p);
        db().Execute(QStringLiteral("DELETE FROM ") + tabla + QStringLiteral(" WHERE ") + donde, p);
    }
}

int MayorAnexo(TipoConcesion tipo, const QString& ruc)
{
    const basic::Variant v = db().Lookup(
        QStringLiteral("SELECT max(nro_anexo) FROM ") + Tabla(tipo) + QStringLiteral(" WHERE ") + kClave, Clave(ruc));
    // max over no rows comes back Null, taken here as 0, so the next annex is 1.
    return v.isNull() || v.isEmpty() ? 0 : int(basic::CLng(v));
}

} // namespace shared
