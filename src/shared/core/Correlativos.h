#pragma once

#include <QString>

namespace shared {

// Next numbers of the annex working tables and stored box values. Each reads one row
// through a read-only query on shared::db(); a database failure reaches the caller.
// None of them touches the shared buffer gsSql.

// One more than the largest number of the working table that `selector` names:
// "1" contracts (COD_CONTRATO of TMPF947COLCAB, compared as numbers, so "10" > "9"),
// "2" research projects (correl_proyecto of TMPF947GASINV), "3" rented properties
// (correl_pred of TMPF947ALQUILER); 1 when the table is empty. Any other selector
// throws basic::RuntimeError 5 (invalid procedure call).
double SiguienteCorrel(const QString& selector);

// One more than the largest art_norma (read as a number) of TMPF929CREDITOS among the
// rows of box `casilla`; 1 when there is none.
double SiguienteCorrelCreditos(const QString& casilla);

// The stored I_VALOR of a box (`casilla` as stored, three digits) of the return: from
// DET, or from HDET of correlative `correl` when `historico`. "0" when the box has no
// row; a Null I_VALOR gives the empty text (callers treat the result as text).
QString ValorCasillaDET(const QString& casilla, const QString& ruc, const QString& periodo,
                        const QString& formulario, bool historico, const QString& correl);

} // namespace shared
