#pragma once

#include <QString>
#include <QStringList>

namespace shell
{

// The stored tables of a return, in the order a deletion empties them: first the header,
// boxes, monthly rows and the shared annexes, then the ten annexes of this form.
// Sent tables (HCAB, HDET, HACTA, HF...) are not among them: a sent return stays.
const QStringList& TablasDeclaracionGuardada();

// Deletes the stored return of (RUC, period, form code) from every stored table in one
// transaction on shared::db(): all of it goes or none of it. A failure rolls back and is
// thrown (jet::JetError or basic::RuntimeError) for the window to show.
void EliminarDeclaracionGuardada(const QString& ruc, const QString& periodo, const QString& formulario);

} // namespace shell
