/*
 * Lists the sent tables of a return and deletes one send of it from each of them within one
 * transaction. The send is keyed by RUC, period, form code and correlative. Unlike the stored
 * deletion, the statement is built here: the same parameterised DELETE runs on every table in list
 * order.
 */
#include "shell/EliminarEnviada.h"

#include "platform/jet/Database.h"
#include "platform/jet/Transaction.h"
#include "shared/core/BaseDatos.h"
#include "shared/core/Globals.h"

namespace shell
{

const QStringList& TablasDeclaracionEnviada()
{
    static const QStringList tablas = {
        QStringLiteral("HACTA"),
        QStringLiteral("HDET"),
        QStringLiteral("HCAB"),
        QStringLiteral("HF947NODOMIC"),
        QStringLiteral("HF915MOV_IME"),
        QStringLiteral("HF915MOVDA_IME"),
        QStringLiteral("HF947VEHIC"),
        QStringLiteral("HF915GNDOMRRTA"),
        QStringLiteral("HF915CASEF"),
        QStringLiteral("HF941MINERIA"),
        QStringLiteral("HF923OPERFIN"),
        QStringLiteral("HF915PEREXTRA"),
        QStringLiteral("HF915REGALIAS"),
        QStringLiteral("HF947RTAFTEEXT"),
        QStringLiteral("HF915SOCIOS"),
        QStringLiteral("HF947ALQUILER"),
        QStringLiteral("HF921DISLEG"),
        QStringLiteral("HF941ADMINH"),
        QStringLiteral("HF941DEMINH"),
        QStringLiteral("HF923DESUSO"),
        QStringLiteral("HF923OTRAS"),
        QStringLiteral("HF923REOEMP"),
        QStringLiteral("HF947BALANCE"),
        QStringLiteral("HF929DONAC"),
        QStringLiteral("HF947EXPORTA"),
        QStringLiteral("HF947OTRGAS"),
        QStringLiteral("HF947COLCAB"),
        QStringLiteral("HF947COLDET"),
        QStringLiteral("HF947GASINV"),
        QStringLiteral("HF925ADICDEDUC"),
        QStringLiteral("HF915DETVAR"),
        QStringLiteral("HF921HIDROCAR"),
        QStringLiteral("HF929CREDITOS"),
        QStringLiteral("HF915MERMAS"),
        QStringLiteral("HF915DESMEDROS"),
        QStringLiteral("HF945GASREP"),
        QStringLiteral("HF945DETBAS"),
    };
    return tablas;
}

void EliminarDeclaracionEnviada(
    const QString& ruc, const QString& periodo, const QString& formulario, const QString& correl)
{
    // The header goes third: a failure after it would leave sent rows no list shows, so the
    // whole send goes in one transaction.
    jet::Database& db = shared::db();
    // Bound in this order to the four placeholders; the document type is fixed at 6 in the
    // statement text itself.
    const QList<basic::Variant> clave { ruc, periodo, formulario, correl };
    jet::Transaction trans(db);
    for (const QString& tabla : TablasDeclaracionEnviada())
        db.Execute(QStringLiteral("DELETE * FROM ") + tabla
                + QStringLiteral(" WHERE DOC_ID_D=? AND TIP_DOC_D=6 AND PERIODO=? AND FORMULARIO=? AND CORREL=?"),
            clave, jet::dbFailOnError);
    // Reached only when every table's delete has run; dbFailOnError makes a failing statement
    // raise before this.
    trans.commit();
}

} // namespace shell
