/*
 * Lists the stored tables of a return and deletes one return from all of them inside a single
 * transaction. The list is built once, on the first call, and its order is the order of the
 * deletions. Each table is handled by shared::BorrarDeclaracionTabla with the same RUC, period and
 * form code.
 */
#include "shell/EliminarDeclaracion.h"

#include "platform/jet/Database.h"
#include "platform/jet/Transaction.h"
#include "shared/core/BaseDatos.h"
#include "shared/core/Globals.h"

namespace shell
{

const QStringList& TablasDeclaracionGuardada()
{
    // Function-local static: built on first use and shared by every later call.
    static const QStringList tablas = {
        // header, boxes, monthly rows and the annexes shared with other forms
        QStringLiteral("F915GNDOMRRTA"),
        QStringLiteral("F915CASEF"),
        QStringLiteral("F915MOV_IME"),
        QStringLiteral("F915MOVDA_IME"),
        QStringLiteral("F941MINERIA"),
        QStringLiteral("F923OPERFIN"),
        QStringLiteral("F915PEREXTRA"),
        QStringLiteral("F915REGALIAS"),
        QStringLiteral("F915SOCIOS"),
        QStringLiteral("ACTA"),
        QStringLiteral("DET"),
        QStringLiteral("CAB"),
        QStringLiteral("F921DISLEG"),
        QStringLiteral("F941ADMINH"),
        QStringLiteral("F941DEMINH"),
        QStringLiteral("F923DESUSO"),
        QStringLiteral("F923OTRAS"),
        QStringLiteral("F923REOEMP"),
        QStringLiteral("F925ADICDEDUC"),
        QStringLiteral("F929DONAC"),
        QStringLiteral("F915DETVAR"),
        QStringLiteral("F921HIDROCAR"),
        QStringLiteral("F929CREDITOS"),
        QStringLiteral("F915MERMAS"),
        QStringLiteral("F915DESMEDROS"),
        QStringLiteral("F945GASREP"),
        QStringLiteral("F945DETBAS"),
        // this form's own annexes
        QStringLiteral("F947VEHIC"),
        QStringLiteral("F947EXPORTA"),
        QStringLiteral("F947ALQUILER"),
        QStringLiteral("F947OTRGAS"),
        QStringLiteral("F947COLCAB"),
        QStringLiteral("F947COLDET"),
        QStringLiteral("F947NODOMIC"),
        QStringLiteral("F947GASINV"),
        QStringLiteral("F947BALANCE"),
        QStringLiteral("F947RTAFTEEXT"),
    };
    return tablas;
}

void EliminarDeclaracionGuardada(const QString& ruc, const QString& periodo, const QString& formulario)
{
    // A return left half deleted (header gone, annexes kept) could be neither listed nor
    // deleted again, so every table goes in one transaction.
    jet::Transaction trans(shared::db());
    // Adding a table name to the list is all it takes to include that table in the deletion.
    for (const QString& tabla : TablasDeclaracionGuardada())
        shared::BorrarDeclaracionTabla(tabla, ruc, periodo, formulario);
    trans.commit();
}

} // namespace shell
