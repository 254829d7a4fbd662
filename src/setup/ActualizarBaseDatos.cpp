#include "setup/CrearTablas.h"
#include "setup/PasoSetup.h"
#include "setup/PermitirVacios.h"
#include "setup/SetupDb.h"

namespace setup
{

void ActualizarBaseDatos(SetupDb& s)
{
    // A file made by an earlier version, whose rules and triggers call the program's own SQL
    // functions, gets rules any SQLite tool can check: every such table, or none.
    EnPaso(s, [&] { s.db().RebuildTablesCallingProgramFunctions(); });
    EnPaso(s, [&] { CrearTablasFormulario(s); });
    EnPaso(s, [&] { CrearTablasAnexos(s); });
    EnPaso(s, [&] { PermitirVaciosTodos(s); });
    // The chart is deleted and written again: both halves in one transaction, so a failure
    // leaves the chart of the previous run rather than half a chart.
    EnTransaccion(s, [&] {
        CargarPlanCuentas(s);
        CargarPlanCuentas2(s);
    });
    EnTransaccion(s, [&] { CargarCatalogos(s); });
}

} // namespace setup
