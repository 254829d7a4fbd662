#pragma once

namespace reports
{

// The form pages of the return report, written by the section driver pImprimeDeclaracion in
// this order. Each opens its own pages through the writer (reports/core/EscritorReporte.h),
// reads the box values (reports/CasillasReporte.h) and the job state (reports/EstadoReporte.h),
// leaves giPagina on the last page it wrote and handles no error: an error goes up to the
// section driver, which names the section and stops there.

// Page 0: heading and balance sheet.
void pImprimeCabecera();
// Page 1: equity and income statement.
void pImprimeResultados();
// Page 2: tax determination, credits, debt, payment and ITF.
void pImprimeDeterminacion();
// Page 3: identification (and page 4, the donations list, when box 819 is "1").
void pImprimeIdentificacion();
// The mining, hydrocarbon and complementary information page and every annex listing
// (the has-rows flags say which); leaves giPagina on the last page of the form part.
void pImprimeInfComplementaria();

} // namespace reports
