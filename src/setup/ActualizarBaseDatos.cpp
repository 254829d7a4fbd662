#include "setup/CrearTablas.h"
#include "setup/PasoSetup.h"
#include "setup/PermitirVacios.h"
#include "setup/SetupDb.h"

namespace setup
{

void ActualizarBaseDatos(SetupDb& s)
{
    // A file made by an earlier version gets the rules of this one (rules any SQLite tool can
    // check, which take every date form the README names): every such table, or none.
    EnPaso(s, [&] { s.db().RebuildTablesOfEarlierRules(); });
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
