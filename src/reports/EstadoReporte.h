#pragma once

// The state of a report job, shared by the print-choice dialog, the print job and the pages.
// Each job sets all of it before its first page and leaves it for the next job to overwrite.
// The period and form code are shared::gsPeriodo and shared::gsFormulario; the print menu's
// choice of sent returns is shell::gbImpEnviadas; the writer's file, target and page index
// are in reports/core/EscritorReporte.h.

#include "basic/Variant.h"
#include "reports/core/EscritorReporte.h"

#include <QList>
#include <QString>
#include <array>
#include <cstdint>

namespace reports
{

// Set by the print-choice dialog from the chosen row.
extern QString gsRuc; // the taxpayer's RUC
extern QString gsRazonSocial; // the taxpayer's name
extern QString gsCorrel; // the correlative of a sent return ("" for a stored one)
extern QString gsControlRep; // the control number of a sent return
extern bool gbConAnexos; // the report with annexes (VQN071)
extern QString gsNombreArchivo; // the report file name, eight digits and ".PRN"

// Set by the print job.
extern int16_t giNroHojasRep; // the page count of the last job written (kept after a failure)
extern int16_t giTotalHojas; // the page estimate of the job in hand

// The box values of the printed return: entry i holds box i + 1 (boxes 1 to 899), the text
// of its box row as stored; a box without a row is "".
extern std::array<QString, 899> gaCasillasRep;
extern bool gbHistRep; // the printed return is a sent one: pages read the H tables of gsCorrel
extern QString gsOrdenRep; // the order number of the printed sent return (NORDEN of HCAB)
extern QString gsBancoRep; // the payment's bank code, for the debt and payment page

// The range of pages of a viewer opened by the page-range dialog (numbered from 1); every
// other viewer shows and prints the whole file (gbRangoHojas false).
extern bool gbRangoHojas;
extern int16_t giHojaDesde;
extern int16_t giHojaHasta;

// One flag per listing of the complementary information: true when the printed return has
// rows in the listing's table (set by pPrepararReporte before any page is written).
extern bool gbHayNoDomic;
extern bool gbHayDesuso;
extern bool gbHayPerExtra;
extern bool gbHaySocios;
extern bool gbHayMermas;
extern bool gbHayDesmedros;
extern bool gbHayRegalias;
extern bool gbHayOperFin1;
extern bool gbHayOperFin2;
extern bool gbHayAlquiler;
extern bool gbHayReoEmp;
extern bool gbHayVehic;
extern bool gbHayGasInv;
extern bool gbHayColDet;
extern bool gbHayGasRep;
extern bool gbHayDonac;
extern bool gbHayExporta;

// The name of a table for the printed return: H and the name while gbHistRep is set.
QString TablaRep(const QString& tabla);
// The key of the printed return as a condition (" WHERE TIP_DOC_D=6 AND DOC_ID_D=? AND
// PERIODO=? AND FORMULARIO=?", plus " AND CORREL=?" while gbHistRep is set), and its values
// in that order.
QString CondicionRep();
QList<basic::Variant> ParametrosRep();

} // namespace reports
