#pragma once

#include "platform/basic/Variant.h"

#include <QList>
#include <QString>

namespace annexes
{

// The detail rows of a concession or block live in tables shared by both kinds (TMPF941ADMINH,
// TMPF941DEMINH, TMPF923OTRAS, TMPF921DISLEG) and carry no kind, only the number in
// num_conc_lote. A number names one concession or one block of the return, never both, and
// every condition on the detail rows names the kind too: the rows of a number that the other
// kind holds are never read, changed or deleted through this kind. (The return window's lists
// follow the same rule.)

// The condition (text after WHERE) of the detail rows of `numero` of a block (`hidrocarburo`)
// or a concession: the return key, num_conc_lote = numero, and not a number of the other kind.
// Its values are appended to `parametros`.
QString CondicionDetalleMH(
    bool hidrocarburo, const QString& ruc, const QString& numero, QList<basic::Variant>& parametros);

// True when the return of `ruc` holds `numero` as a block or as a concession.
bool NumeroEnUsoMH(const QString& ruc, const QString& numero);

} // namespace annexes
