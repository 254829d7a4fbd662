#pragma once

#include <QString>
#include <QStringList>

namespace jet
{
class Database;
}

namespace shelltest
{

// Writes one row of a return (key TIP_DOC_D 6, the RUC, "2015", "0947") into each table
// given, filling the key and every required or primary-key column with a plain value of
// its type (texts "1" cut to size, numbers 1, dates 1 Jan 2015).
void GrabarFilas(jet::Database& db, const QStringList& tablas, const QString& ruc,
    const QString& periodo = QStringLiteral("2015"));

// Rows of the return key in a table.
int ContarFilas(jet::Database& db, const QString& tabla, const QString& ruc,
    const QString& periodo = QStringLiteral("2015"));

} // namespace shelltest
