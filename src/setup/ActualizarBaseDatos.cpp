#include "setup/CrearTablas.h"
#include "setup/PasoSetup.h"
#include "setup/PermitirVacios.h"
#include "setup/SetupDb.h"
#include "shared/core/Spool.h"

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
    // The report register is the host's table: when it is there, the indexes that number its
    // reports go with it (after every rebuilding above, which would drop them).
    EnPaso(s, [&] {
        if (s.ExisteTabla(QStringLiteral("SPOOL")))
            shared::CrearIndicesSpool(s.db());
    });
    // The chart is deleted and written again: both halves in one transaction, so a failure
    // leaves the chart of the previous run rather than half a chart.
    EnTransaccion(s, [&] {
        CargarPlanCuentas(s);
        CargarPlanCuentas2(s);
    });
    EnTransaccion(s, [&] { CargarCatalogos(s); });
}

} // namespace setup
