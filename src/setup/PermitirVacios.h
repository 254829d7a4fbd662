#pragma once

#include <QString>
#include <cstdint>

namespace jet
{
struct TableDef;
}

namespace setup
{

class SetupDb;

// Relaxing of field rules on annex tables, so that the programs can store empty text and
// missing values: a relaxed text column accepts "" (AllowZeroLength), a relaxed date or
// byte column accepts Null (Required off). Both routines are silent: a missing table or
// column, or a rule the engine refuses, is skipped. A rule already relaxed is left as is,
// so a repeated run changes nothing.

// Relaxes the columns of the fixed group that the table's name selects (case-insensitive).
void PermitirVaciosCampos(SetupDb& s, const QString& tabla);
// Relaxes the columns at 0-based positions primero .. (column count - desplazamiento).
void PermitirVaciosRango(SetupDb& s, const QString& tabla, int16_t primero, int16_t desplazamiento);

// The run's relaxing step: the 53 PermitirVaciosCampos calls, then the 27 PermitirVaciosRango
// calls, each in its own transaction.
void PermitirVaciosTodos(SetupDb& s);

// Applies to a definition in memory what the run's relaxing step would do to that table,
// so that a table made in this run is created with its final rules (the step then finds
// nothing left to change on it) instead of being rebuilt right after its creation.
void RelajarDefinicion(jet::TableDef& def);

} // namespace setup
