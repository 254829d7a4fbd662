/*
 * Loads a return's box values into the global array gaCasillasRep, where box k sits at index k -
 * 1, and formats them for the form pages. pCargaCasillas must run before CasillaRep, MontoRep or
 * pImprimeCasilla read anything. Each load clears every slot first, so boxes of a previously
 * printed return do not linger. The queries are built with TablaRep, CondicionRep and
 * ParametrosRep, which depend on gbHistRep, so that flag is set before any query runs.
 */
#include "reports/CasillasReporte.h"

#include "basic/Conversions.h"
#include "basic/Format.h"
#include "jet/Database.h"
#include "jet/JetTypes.h"
#include "jet/Recordset.h"
#include "reports/EstadoReporte.h"
#include "shared/core/Globals.h"
#include "shell/EstadoMenu.h"

namespace reports
{

namespace
{

// The part after ";" formats negative values, putting them in parentheses.
const QString kFormatoMonto = QStringLiteral("###,###,###,##0;(###,###,###,##0)");

// A Null field becomes "", so an empty box reads the same as a box without a row.
QString texto(const basic::Variant& v)
{
    return v.isNull() ? QString() : basic::CStr(v);
}

void leerNumeroOrden()
{
    auto rs = shared::db().OpenRecordset(
        QStringLiteral("SELECT NORDEN FROM HCAB") + CondicionRep(), jet::dbOpenSnapshot, ParametrosRep());
    if (!rs->IsEOF())
        gsOrdenRep = texto(rs->Fields(QStringLiteral("NORDEN")).Value());
    rs->Close();
}

} // namespace

void pCargaCasillas()
{
    // Set before the queries below, because the table and condition helpers follow it.
    gbHistRep = shell::gbImpEnviadas;
    for (QString& c : gaCasillasRep)
        c.clear();
    gsBancoRep.clear();
    if (gbHistRep)
        leerNumeroOrden();
    auto rs = shared::db().OpenRecordset(QStringLiteral("SELECT * FROM ") + TablaRep(QStringLiteral("DET"))
            + CondicionRep() + QStringLiteral(" ORDER BY Casilla"),
        jet::dbOpenSnapshot, ParametrosRep());
    while (!rs->IsEOF()) {
        // Val and Round turn a stored box number such as " 12" into 12. Box 0, negative boxes and
        // boxes above 899 are skipped by the range test.
        const double casilla = basic::Round(basic::Val(rs->Fields(QStringLiteral("CASILLA")).Value()));
        if (casilla >= 1 && casilla <= 899)
            gaCasillasRep[size_t(casilla) - 1] = texto(rs->Fields(QStringLiteral("I_VALOR")).Value());
        rs->MoveNext();
    }
    rs->Close();
}

const QString& CasillaRep(int casilla)
{
    // A static empty string lets out-of-range boxes be returned by reference.
    static const QString vacia;
    if (casilla < 1 || casilla > 899)
        return vacia;
    return gaCasillasRep[size_t(casilla) - 1];
}

QString MontoRep(const QString& valor)
{
    // "-1500" formats as "(1,500)". The closing parenthesis needs the 17th column.
    const int ancho = basic::Val(valor) < 0 ? 17 : 16;
    return shared::goUtil.CompletarIzquierda(basic::Format(basic::Variant(valor), kFormatoMonto), ancho);
}

QString MontoCasillaRep(int casilla)
{
    return MontoRep(CasillaRep(casilla));
}

QString SiNoCasillaRep(int casilla)
{
    return CasillaRep(casilla) == u"1" ? QStringLiteral("SI") : QStringLiteral("NO");
}

void pImprimeCasilla(
    int tamano, int16_t pagina, int16_t textoY, int16_t cuadroY, const QString& caption, int16_t casilla)
{
    const int16_t abajo = int16_t(cuadroY + 270);
    pEscribePos(300, textoY, caption, false, tamano, pagina);
    pEscribeCuadro(150, cuadroY, 6000, abajo, pagina);
    pEscribePos(6050, textoY, QString::number(casilla), false, tamano, pagina);
    pEscribeCuadro(6000, cuadroY, 6400, abajo, pagina);
    pEscribePos(6500, textoY, MontoCasillaRep(casilla), false, tamano, pagina);
    pEscribeCuadro(6400, cuadroY, 8500, abajo, pagina);
}

} // namespace reports
