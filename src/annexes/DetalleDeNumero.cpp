/*
 * Builds the row condition and the in-use check that keep a block's number apart from a
 * concession's number within one return, by looking the number up in each kind's parent table.
 */
#include "annexes/DetalleDeNumero.h"

#include "platform/basic/Conversions.h"
#include "platform/jet/Database.h"
#include "shared/core/Globals.h"

namespace annexes
{

namespace
{

const QString kClave = QStringLiteral("TIP_DOC_D = 6 AND DOC_ID_D = ? AND PERIODO = ? AND FORMULARIO = ?");

struct Padre {
    const char* tabla;
    const char* numero;
};
const Padre kLote { "TMPF921HIDROCAR", "nro_lote" };
const Padre kConcesion { "TMPF941MINERIA", "nro_concesion" };

QList<basic::Variant> Clave(const QString& ruc)
{
    return { ruc, shared::gsPeriodo, shared::gsFormulario };
}

} // namespace

QString CondicionDetalleMH(
    bool hidrocarburo, const QString& ruc, const QString& numero, QList<basic::Variant>& parametros)
{
    // A block excludes numbers held by concessions, and a concession excludes numbers held by
    // blocks.
    const Padre& otro = hidrocarburo ? kConcesion : kLote;
    // Values follow the placeholders in order: ruc, period, form, then numero, then ruc, period,
    // form again for the subquery.
    parametros << Clave(ruc) << numero << Clave(ruc);
    return kClave
        + QStringLiteral(" AND num_conc_lote = ? AND num_conc_lote NOT IN (SELECT %1 FROM %2 WHERE %3)")
              .arg(QString::fromLatin1(otro.numero), QString::fromLatin1(otro.tabla), kClave);
}

bool NumeroEnUsoMH(const QString& ruc, const QString& numero)
{
    // Both parent tables are checked, so a number held by either kind counts as in use.
    for (const Padre& p : { kLote, kConcesion }) {
        const auto filas = shared::db().QueryRaw(
            QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 AND %3 = ?")
                .arg(QString::fromLatin1(p.tabla), kClave, QString::fromLatin1(p.numero)),
            Clave(ruc) << numero);
        if (basic::CDbl(filas.first().first()) > 0)
            return true;
    }
    return false;
}

} // namespace annexes
