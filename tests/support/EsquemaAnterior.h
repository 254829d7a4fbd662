#pragma once

#include <QString>

namespace test
{

// Gives a database file the rules and triggers that earlier versions of the program made:
// the rule of every date column and the triggers of its table call the program's own
// jet_isodate, so that no other SQLite tool can check the file or write a date to it. Rows
// are left as they are. Works on a closed file.
void DarEsquemaAnterior(const QString& rutaBase);

// PRAGMA integrity_check run through a plain SQLite connection, without any function of the
// program: "ok" for a sound file, otherwise its findings, or the error that stopped it.
QString IntegridadSinFunciones(const QString& rutaBase);

// Runs statements through a plain SQLite connection with the rules switched off and a stand-in
// jet_isodate that gives its argument back (so the earlier triggers keep a row as written):
// a way to leave a row that no rule would take.
void EjecutarSinReglas(const QString& rutaBase, const QString& sql);

} // namespace test
