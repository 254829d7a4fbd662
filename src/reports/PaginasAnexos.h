#pragma once

#include <QString>
#include <cstdint>

namespace reports
{

// The annex part of the return report ("Con Anexos"), as the section driver calls it. Each
// routine starts its own pages after giPagina, leaves giPagina on the last page it wrote and
// handles no error. The driver runs the counters that guard them (ContadoresReporte.h)
// before each call.

void pImprimeAdicionesDeducciones();
void pImprimeAsistenteCasilla(const QString& casilla);
void pImprimeAnexoCasilla(int16_t casilla);
void pImprimeDetalleCasilla(int16_t casilla);
void pImprimeAnexoHidrocarburos();
void pImprimeAnexoMineria();
void pImprimeAdicionesConcesion();
void pImprimeDeduccionesConcesion();
void pImprimeDistribucionLegal();
void pImprimeOtrasAdicDeduc();

} // namespace reports
