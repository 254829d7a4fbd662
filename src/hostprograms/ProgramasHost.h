#pragma once

#include <QStringList>

namespace hostprograms
{

// The start procedures of the two programs the host integrator starts. Each takes the
// program's arguments (without the program name: the fixed-width command line as one
// argument) and returns the exit status: 0 when the program did its work, 1 when it
// could not (a second copy, a bad command line, no settings or database, a summary or
// check that could not read what it needed). Messages go through win::MsgBox, whose
// default presenter writes them to standard error without waiting for anyone.

// decsummary: the summary of a generated return in RPT and its plain-text copy in TMP. A
// return that is not stored leaves the host an empty copy (status 1); a run that fails
// otherwise keeps the last good files and registers nothing in SPOOL.
int EjecutarResumen(const QStringList& argumentos);

// deccheck: the pre-send check, its .ERR file and the "0947 ERROR" mark in TMP.
int EjecutarChequeo(const QStringList& argumentos);

// Test hook: when the environment variable DEC_FIXED_NOW holds a date and time
// ("yyyy-MM-ddTHH:mm:ss"), the programs' clock is fixed to it, so that files that show
// the date and time can be compared byte for byte. Unset in normal use.
void FijarRelojDePrueba();

} // namespace hostprograms
