#pragma once

#include "setup/SetupDb.h"

#include <QString>

namespace setup {

// The chart of accounts of form "0947" in F925BALCUEN (plan "2", 1,285 accounts).
//
// CargarPlanCuentas deletes every chart row of form "0947" and writes the first 992
// accounts; CargarPlanCuentas2 writes the other 293. Rows of other forms are not touched.
// Every statement goes through SetupDb::EjecutarDDL with bound parameters; a failed
// statement leaves its row as it was and the load goes on. An error of the existence
// query (the table missing) is not caught here: it propagates to the caller.
void CargarPlanCuentas(SetupDb& s);
void CargarPlanCuentas2(SetupDb& s);

// Writes one account of form "0947": updates descrip and indica when the key
// (formulario, plan, codigo) exists, else inserts the row.
void GrabarCuenta(SetupDb& s, const QString& plan, const QString& codigo, const QString& descrip,
                  const QString& indica);

// True when F925BALCUEN holds a row of form "0947" with that plan and code.
bool ExisteCuenta(SetupDb& s, const QString& plan, const QString& codigo);

} // namespace setup
