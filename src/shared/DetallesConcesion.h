#pragma once

#include "basic/Variant.h"

#include <QList>
#include <QString>

namespace shared
{

// The mining concessions (TMPF941MINERIA) and hydrocarbon blocks (TMPF921HIDROCAR) of the
// open return keep their detail rows in working tables shared by both kinds (additions
// TMPF941ADMINH, deductions TMPF941DEMINH, other additions and deductions TMPF923OTRAS, legal
// distribution TMPF921DISLEG, and for concessions the other expenses TMPF947OTRGAS), tied to
// their concession or block by `num_conc_lote` alone: those tables have no column for the kind.
// So the rule is:
//  - a number names one concession or one block of the return, never both: a new concession
//    or block whose number either working table holds is refused (NumeroConcesionEnUso);
//  - every condition on the detail rows names the kind as well (CondicionDetalle): the rows of
//    a number that the other kind holds are never read, changed or deleted through this kind.
// Everything here works on shared::db() with bound values; failures reach the caller.
enum class TipoConcesion { Mineria, Hidrocarburos };

// "M" or "H", the kind as the detail dialogs take it (sTipo); any other text is mining.
TipoConcesion TipoDeTexto(const QString& sTipo);

// True when the return of `ruc` holds `numero` as a concession or as a block.
bool NumeroConcesionEnUso(const QString& ruc, const QString& numero);

// The condition (text after WHERE) of the detail rows of `numero` of one kind: the return key,
// num_conc_lote = numero, and num_conc_lote not a number of the other kind. Its values are
// appended to `parametros`.
QString CondicionDetalle(
    TipoConcesion tipo, const QString& ruc, const QString& numero, QList<basic::Variant>& parametros);

// The detail tables of a kind (mining also has its other expenses).
QList<QString> TablasDetalle(TipoConcesion tipo);

// Deletes every detail row of `numero` of one kind. Runs in the caller's transaction.
void BorrarDetallesConcesion(TipoConcesion tipo, const QString& ruc, const QString& numero);

// The largest annex number of the return in TMPF941MINERIA or TMPF921HIDROCAR (0 when none):
// a new annex takes the next one, so a number freed by a delete is never given twice.
int MayorAnexo(TipoConcesion tipo, const QString& ruc);

} // namespace shared
