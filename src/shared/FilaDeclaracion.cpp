/*
 * Builds parameterised queries over rows of the open return's working tables. DondeFila writes the
 * WHERE clause and appends its bound values, and LeerFila and ExisteFila put a SELECT in front of
 * it and run it on db(). Texto and MensajeFilaAusente turn a value or an absence case into text.
 */
#include "shared/FilaDeclaracion.h"

#include "platform/basic/Conversions.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetTypes.h"
#include "platform/jet/Recordset.h"
#include "shared/core/BaseDatos.h"
#include "shared/core/Globals.h"

namespace shared
{

QString DondeFila(const QString& ruc, const ClaveFila& clave, QList<basic::Variant>& params)
{
    // Placeholders and values line up in order: for clave {("NUM", 5)} the clause ends "FORMULARIO
    // = ? AND NUM = ?" and params gains ruc, gsPeriodo, gsFormulario, 5, appended after whatever
    // params already holds.
    QString sql = QStringLiteral(" WHERE TIP_DOC_D = 6 AND DOC_ID_D = ? AND PERIODO = ? AND FORMULARIO = ?");
    params << ruc << gsPeriodo << gsFormulario;
    for (const auto& [columna, valor] : clave) {
        sql += QStringLiteral(" AND ") + columna + QStringLiteral(" = ?");
        params << valor;
    }
    return sql;
}

std::unique_ptr<jet::Recordset> LeerFila(
    const QString& tabla, const QString& ruc, const ClaveFila& clave, int tipo)
{
    QList<basic::Variant> p;
    const QString sql = QStringLiteral("SELECT * FROM ") + tabla + DondeFila(ruc, clave, p);
    return db().OpenRecordset(sql, tipo, p);
}

QString Texto(const basic::Variant& v)
{
    return v.isNull() || v.isEmpty() ? QString() : basic::CStr(v);
}

bool ExisteFila(const QString& tabla, const QString& ruc, const ClaveFila& clave)
{
    QList<basic::Variant> p;
    const QString sql = QStringLiteral("SELECT count(*) FROM ") + tabla + DondeFila(ruc, clave, p);
    // Any count above zero means the row exists.
    return basic::CDbl(db().Lookup(sql, p)) > 0;
}

QString MensajeFilaAusente(FilaAusente cuando)
{
    switch (cuando) {
    case FilaAusente::AlGrabar:
        return QString::fromUtf8("El registro a modificar ya no existe; no se grabó ningún cambio.");
    case FilaAusente::AlCargar:
        return QString::fromUtf8("El registro a modificar ya no existe.");
    case FilaAusente::Seleccionada:
        return QString::fromUtf8("El registro seleccionado ya no existe.");
    case FilaAusente::AlGrabarDetalle:
        break;
    }
    // AlGrabarDetalle falls through to this wording.
    return QString::fromUtf8("El registro que se modifica ya no existe: no se grabaron los cambios.");
}

} // namespace shared
