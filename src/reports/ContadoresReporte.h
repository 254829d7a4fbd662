#pragma once

#include <QList>
#include <QString>

#include "basic/Variant.h"

namespace reports
{

// Row counters of the annex tables of the printed return: one count(*) each, on the stored
// table with the return key, or on its sent twin (H…) with the correlative while gbHistRep
// is set. The query text is left in shared::gsSql. Database errors are thrown.

// Pages of n rows at k a page: n ÷ k, plus 1 when there is a remainder; 0 for no rows.
int PaginasDe(int filas, int porPagina);

// Rows of `tabla` (or its sent twin) of the printed return, with an extra condition
// (" AND …" with its own parameters).
int ContarFilasRep(const QString& tabla, const QString& condicion = QString(),
    const QList<basic::Variant>& parametros = {});

// Pages at 50 rows of the counterparty or detail rows of a box (F947RTAFTEEXT for 123,
// F929CREDITOS for 125 and 136, F915CASEF otherwise); 1 for boxes 103 and 105, without a
// query.
int PaginasCasilla(int casilla);
int PaginasOtrasAdicDeduc(); // F923OTRAS, 50 a page
int CuentaAnexoHidrocarburos(); // F921HIDROCAR rows
int CuentaAnexoMineria(); // F941MINERIA rows
int CuentaAdicionesConcesion(); // F941ADMINH rows
int PaginasDeduccionesConcesion(); // F941DEMINH, 2 a page
int PaginasDistribucionLegal(); // F921DISLEG, 4 a page
int CuentaAlquileres(); // F947ALQUILER rows
// Rows of the named table of the printed return; its H twin of gsCorrel when `enviada`.
int CuentaRegistrosTabla(const QString& tabla, bool enviada);

} // namespace reports
