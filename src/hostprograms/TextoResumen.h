#pragma once

#include "hostprograms/LineaComando.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

namespace hostprograms
{

// Form of payment and rectification of the header row, as the summary tests them.
// A payment column is "filled" when its trimmed text is not empty, "empty" when it is,
// and neither when it is Null.
struct PagoResumen {
    std::optional<QString> efectivo; // Efectivo; nullopt for Null
    std::optional<QString> cheque; // Cheque; nullopt for Null
    QString banco; // bcolibrad trimmed
    QString nombreBanco; // short name from catalogue 004, or ""
    QString numeroCheque; // nrocheque trimmed
    bool rectifica = false; // Rectifica not zero
};

// Everything the summary shows of one stored return besides the command line.
struct DatosResumen {
    QString abrevDocumento; // short name of the document type from catalogue 044, or "RUC"
    QString nombre; // taxpayer name from CONT, or ""
    PagoResumen pago;
    // Amounts of boxes 146 (Renta resulting), 180 (Renta paid), 165 (ITF resulting) and
    // 181 (ITF paid), in whole units with four decimals as the currency type holds them.
    double renta = 0, rentaPagada = 0, itf = 0, itfPagado = 0;
};

// The derived texts of the period field: the key of the queries (the year alone for
// month "00"), the period shown (yyyy or mm/yyyy) and the year shown.
QString PeriodoClave(const QString& periodo);
QString PeriodoMostrado(const QString& periodo);

// The amount format of the summary, "###,###,###,##0".
QString MontoResumen(double monto);

// The eight heading lines of the positioned summary (CabeceraResumen).
QStringList CabeceraResumen(const QDateTime& ahora);

// The body lines of the positioned summary for one header row, from y 1500 to y 5000.
QStringList CuerpoPosicionado(const LineaComando& linea, const DatosResumen& datos, const QDateTime& ahora);

// The lines of the flow-text summary, each protected as a text line (reports::ProtegerTexto),
// so that no name turns one into a tag line.
QStringList LineasFlujo(const LineaComando& linea, const DatosResumen& datos, const QDateTime& ahora);

// The text of the header query as the trace file records it. The query itself runs
// with bound parameters; this text only documents it.
QString TextoConsultaCabecera(const LineaComando& linea);

} // namespace hostprograms
