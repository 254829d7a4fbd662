// Working-table copies of the opening: the monthly rows into TMPACTA and the generic copier
// of an annex family. Every value of the return key travels as a bound parameter.
#include "returnform/Frm917.h"

#include "platform/basic/RuntimeError.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetTypes.h"
#include "platform/jet/Recordset.h"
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

} // namespace

void Frm917::CopiarActa(const QString& ruc)
{
    jet::Database& db = shared::db();
    db.Execute(QStringLiteral("DELETE * FROM TMPACTA"), jet::dbInconsistent);
    std::unique_ptr<jet::Recordset> origen;
    if (bHistorico)
        origen = db.OpenRecordset(QStringLiteral("SELECT * FROM HACTA WHERE DOC_ID_D = ? AND PERIODO = ? AND "
                                                 "FORMULARIO = ? AND CORREL = ?"),
            jet::dbOpenSnapshot, { ruc, shared::gsPeriodo, shared::gsFormulario, sCorrel });
    else
        origen
            = db.OpenRecordset(QStringLiteral("SELECT * FROM ACTA WHERE TIP_DOC_D = 6 AND DOC_ID_D = ? AND "
                                              "PERIODO = ? AND FORMULARIO = ?"),
                jet::dbOpenSnapshot, { ruc, shared::gsPeriodo, shared::gsFormulario });
    auto destino = db.OpenRecordset(QStringLiteral("SELECT * FROM TMPACTA"), jet::dbOpenDynaset);
    while (!origen->IsEOF()) {
        destino->AddNew();
        for (const char* c : kColumnasActa) {
            const QString col = QString::fromLatin1(c);
            destino->Fields(col) = origen->Fields(col).Value();
        }
        destino->Update();
        origen->MoveNext();
    }
    origen->Close();
    destino->Close();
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
    QString sql = QStringLiteral("SELECT * FROM %1 WHERE TIP_DOC_D=6 and DOC_ID_D = ? AND PERIODO = ? AND "
                                 "FORMULARIO = ?")
                      .arg(origenNombre);
    QList<basic::Variant> parametros { ruc, shared::gsPeriodo, shared::gsFormulario };
    if (bHistorico) {
        sql += QStringLiteral(" AND CORREL = ?");
        parametros << sCorrel;
    }
    auto origen = db.OpenRecordset(sql, jet::dbOpenSnapshot, parametros);
    auto destino
        = db.OpenRecordset(QStringLiteral("SELECT * FROM %1").arg(destinoNombre), jet::dbOpenDynaset);
    const int columnas = destino->FieldCount();
    while (!origen->IsEOF()) {
        destino->AddNew();
        // A sent table carries CORREL at some position: the columns after it move up by one.
        bool pasado = false;
        for (int i = 0; i < columnas; ++i) {
            if (bHistorico && !pasado && origen->Fields(i).Name().toUpper() == QLatin1String("CORREL"))
                pasado = true;
            destino->Fields(i) = origen->Fields(pasado ? i + 1 : i).Value();
        }
        destino->Update();
        origen->MoveNext();
    }
    origen->Close();
    destino->Close();
}

} // namespace returnform
