#pragma once

#include <QString>
#include <QStringList>

namespace shell
{

// The sent tables of a return, in the order a deletion empties them: HACTA, HDET, HCAB,
// then the sent twins of the annexes.
const QStringList& TablasDeclaracionEnviada();

// Deletes one send (correlative) of the return (RUC, period, form code) from every sent
// table in one transaction on shared::db(): all of it goes or none of it. Other
// correlatives and the stored return stay. A failure rolls back and is thrown.
void EliminarDeclaracionEnviada(
    const QString& ruc, const QString& periodo, const QString& formulario, const QString& correl);

} // namespace shell
