/*
 * Defines the shared report-job state declared in the header, with its starting values, and three
 * helpers that every page query uses to reach the printed return. TablaRep, CondicionRep and
 * ParametrosRep all follow gbHistRep, so one query text serves both stored and sent returns,
 * provided the three are called while the flag holds the same value.
 */
#include "reports/EstadoReporte.h"

#include "basic/Strings.h"
#include "basic/Variant.h"
#include "shared/core/Globals.h"

#include <QList>

namespace reports
{

QString gsRuc;
QString gsRazonSocial;
QString gsCorrel;
QString gsControlRep;
bool gbConAnexos = false;
QString gsNombreArchivo;

int16_t giNroHojasRep = 0;
int16_t giTotalHojas = 0;

std::array<QString, 899> gaCasillasRep;
bool gbHistRep = false;
QString gsOrdenRep;
QString gsBancoRep;

bool gbRangoHojas = false;
int16_t giHojaDesde = 0;
int16_t giHojaHasta = 0;

bool gbHayNoDomic = false;
bool gbHayDesuso = false;
bool gbHayPerExtra = false;
bool gbHaySocios = false;
bool gbHayMermas = false;
bool gbHayDesmedros = false;
bool gbHayRegalias = false;
bool gbHayOperFin1 = false;
bool gbHayOperFin2 = false;
bool gbHayAlquiler = false;
bool gbHayReoEmp = false;
bool gbHayVehic = false;
bool gbHayGasInv = false;
bool gbHayColDet = false;
bool gbHayGasRep = false;
bool gbHayDonac = false;
bool gbHayExporta = false;

QString TablaRep(const QString& tabla)
{
    // For example, "F947COLCAB" becomes "HF947COLCAB" for a sent return.
    return gbHistRep ? QStringLiteral("H") + tabla : tabla;
}

QString CondicionRep()
{
    QString c = QStringLiteral(" WHERE TIP_DOC_D=6 AND DOC_ID_D=? AND PERIODO=? AND FORMULARIO=?");
    // This extra placeholder is matched by gsCorrel, which ParametrosRep appends under the same
    // flag; the values are bound by position, so both must change together.
    if (gbHistRep)
        c += QStringLiteral(" AND CORREL=?");
    return c;
}

QList<basic::Variant> ParametrosRep()
{
    // The RUC is compared trimmed, as the return key is stored.
    QList<basic::Variant> p { basic::Trim(gsRuc), shared::gsPeriodo, shared::gsFormulario };
    // The correlative goes last, after the RUC, period and form code, in the same order as the
    // placeholders.
    if (gbHistRep)
        p.append(gsCorrel);
    return p;
}

} // namespace reports
