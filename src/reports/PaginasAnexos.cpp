// The annex pages are not in this version: each routine writes nothing yet, while the
// section driver still runs their guards and page counters. Their bodies replace these.
#include "reports/PaginasAnexos.h"

namespace reports
{

void pImprimeAdicionesDeducciones() { }
void pImprimeAsistenteCasilla(const QString&) { }
void pImprimeAnexoCasilla(int16_t) { }
void pImprimeDetalleCasilla(int16_t) { }
void pImprimeAnexoHidrocarburos() { }
void pImprimeAnexoMineria() { }
void pImprimeAdicionesConcesion() { }
void pImprimeDeduccionesConcesion() { }
void pImprimeDistribucionLegal() { }
void pImprimeOtrasAdicDeduc() { }

} // namespace reports
