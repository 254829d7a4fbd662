// Working-table copies of the opening: the monthly rows into TMPACTA and the generic copier
// of an annex family. Every value of the return key travels as a bound parameter.
#include "returnform/Frm917.h"

#include "platform/basic/RuntimeError.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetTypes.h"
#include "platform/jet/Transaction.h"
#include "shared/core/BaseDatos.h"
#include "shared/core/Globals.h"

#include <QRegularExpression>

namespace returnform
{

namespace
{

const char* const kColumnasActa[] = { "per_pag", "saluti", "compen", "otrcre", "pago_r", "pago_iean",
    "pago_iean_r", "tipo_asist", "factor" };

// A family name reaches SQL text as a table name, so it must name a table of the database.
void ComprobarTabla(const QString& tabla)
{
    static const QRegularExpression nombre(QStringLiteral("^[A-Za-z][A-Za-z0-9_]*$"));
    if (!nombre.match(tabla).hasMatch() || !shared::db().TableExists(tabla))
        throw basic::RuntimeError(3078,
            QStringLiteral("The Microsoft Jet database engine cannot find the input table "
                           "or query '%1'.")
                .arg(tabla));
}

QString Columna(const QString& nombre)
{
    return QLatin1Char('[') + nombre + QLatin1Char(']');
}

} // namespace

void Frm917::CopiarActa(const QString& ruc)
{
    jet::Database& db = shared::db();
    jet::Transaction transaccion(db);
    db.Execute(QStringLiteral("DELETE * FROM TMPACTA"), jet::dbInconsistent);
    QStringList columnas;
    for (const char* c : kColumnasActa)
        columnas << Columna(QString::fromLatin1(c));
    const QString lista = columnas.join(QStringLiteral(", "));
    if (bHistorico)
        db.Execute(QStringLiteral("INSERT INTO TMPACTA (%1) SELECT %1 FROM HACTA WHERE DOC_ID_D = ? AND PERIODO = ? AND "
                                  "FORMULARIO = ? AND CORREL = ?")
                       .arg(lista),
            { ruc, shared::gsPeriodo, shared::gsFormulario, sCorrel });
    else
        db.Execute(QStringLiteral("INSERT INTO TMPACTA (%1) SELECT %1 FROM ACTA WHERE TIP_DOC_D = 6 AND DOC_ID_D = ? "
                                  "AND PERIODO = ? AND FORMULARIO = ?")
                       .arg(lista),
            { ruc, shared::gsPeriodo, shared::gsFormulario });
    transaccion.commit();
}

void Frm917::pCopiaTabla(const QString& tabla, int16_t direccion, const QString& ruc)
{
    const QString destinoNombre = direccion == 1 ? QStringLiteral("TMP") + tabla : tabla;
    const QString origenNombre = bHistorico ? QStringLiteral("H") + tabla
        : direccion == 1                    ? tabla
                                            : QStringLiteral("TMP") + tabla;
    ComprobarTabla(destinoNombre);
    ComprobarTabla(origenNombre);
    shared::BorrarDeclaracionTabla(destinoNombre, ruc, shared::gsPeriodo, shared::gsFormulario);

    jet::Database& db = shared::db();
    const jet::TableDef destino = db.GetTableDef(destinoNombre);
    const jet::TableDef origen = db.GetTableDef(origenNombre);
    // Each working column takes the source column at its own position; a sent table carries
    // CORREL at some position, and the columns after it move up by one.
    QStringList columnas, valores;
    bool pasado = false;
    for (int i = 0; i < destino.FieldCount(); ++i) {
        if (bHistorico && !pasado && i < origen.FieldCount()
            && origen.Fields(i).Name().compare(QLatin1String("CORREL"), Qt::CaseInsensitive) == 0)
            pasado = true;
        const int o = pasado ? i + 1 : i;
        if (o >= origen.FieldCount())
            throw basic::RuntimeError(3265, QStringLiteral("Item not found in this collection."));
        columnas << Columna(destino.Fields(i).Name());
        valores << Columna(origen.Fields(o).Name());
    }
    QString sql = QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4 WHERE TIP_DOC_D=6 and DOC_ID_D = ? AND "
                                 "PERIODO = ? AND FORMULARIO = ?")
                      .arg(destinoNombre, columnas.join(QStringLiteral(", ")), valores.join(QStringLiteral(", ")),
                          origenNombre);
    QList<basic::Variant> parametros { ruc, shared::gsPeriodo, shared::gsFormulario };
    if (bHistorico) {
        sql += QStringLiteral(" AND CORREL = ?");
        parametros << sCorrel;
    }
    db.Execute(sql, parametros);
}

} // namespace returnform
