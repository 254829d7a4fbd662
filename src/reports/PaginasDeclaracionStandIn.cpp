// STAND-IN: empty form pages, so that the report engine links and runs before the pages
// exist. Delete this file when the real pages land.
#include "reports/PaginasDeclaracion.h"

namespace reports
{

void pImprimeCabecera() { }
void pImprimeResultados() { }
void pImprimeDeterminacion() { }
void pImprimeIdentificacion() { }
void pImprimeInfComplementaria() { }

} // namespace reports
