#pragma once

#include <QList>
#include <QString>

namespace test
{

// One cell of a test workbook. Kinds: 't' text (kept as text even when it reads as a number;
// 'a' the same written in 8-bit characters, when it has none past U+00FF),
// 'n' number, 'd' date given as yyyy-mm-dd and shown dd/mm/yyyy, 'z' a number shown with the
// leading zeros of `valor` ("010101").
struct CeldaXls {
    int fila; // from 1, as the sheet shows it
    int columna; // 1 is A
    char tipo;
    QString valor;
    int hoja = 0;
};

// Writes a real .xls workbook with those cells (through the workbook writer of the test machine).
// Returns false and says why in `error` when it cannot.
bool EscribirLibroXls(const QString& ruta, const QList<CeldaXls>& celdas, QString* error = nullptr);

// How FreeXL fails in the workbook reader's process from now on (tests/support/capas/Office.cpp):
// `Caida` ends the process by SIGSEGV where FreeXL would open the workbook, `NoAbre` has FreeXL
// refuse it. A test puts back `Ninguna` before it ends.
enum class FallaFreeXL { Ninguna, Caida, NoAbre };
void SimularFallaFreeXL(FallaFreeXL falla);

// The processes this program has started that are still there, running or ended but not waited
// for (the workbook reader's children must never stay behind).
int ProcesosHijos();

} // namespace test
