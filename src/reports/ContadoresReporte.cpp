/*
 * Counts the rows of the annex tables of the printed return and turns those counts into page
 * counts. Each count is one count(*) query, built from TablaRep and CondicionRep plus an optional
 * extra condition. Its text is left in shared::gsSql. CuentaRegistrosTabla switches gbHistRep just
 * for its own count.
 */
#include "reports/ContadoresReporte.h"

#include "basic/Conversions.h"
#include "jet/Database.h"
#include "jet/JetTypes.h"
#include "jet/Recordset.h"
#include "reports/EstadoReporte.h"
#include "shared/core/Globals.h"

namespace reports
{

int PaginasDe(int filas, int porPagina)
{
    // Rounds up: 101 rows at 50 a page give 2 + 1 = 3 pages, and 100 rows give 2.
    return filas / porPagina + (filas % porPagina > 0 ? 1 : 0);
}

int ContarFilasRep(const QString& tabla, const QString& condicion, const QList<basic::Variant>& parametros)
{
    shared::gsSql = QStringLiteral("SELECT count(*) as NumReg FROM ") + TablaRep(tabla) + CondicionRep()
        + condicion;
    // The return key's parameters come first, then the extra condition's, matching the order of
    // the "?" marks in the text.
    auto rs = shared::db().OpenRecordset(shared::gsSql, jet::dbOpenSnapshot, ParametrosRep() + parametros);
    const int n = rs->IsEOF() ? 0 : basic::CLng(rs->Fields(QStringLiteral("NumReg")).Value());
    rs->Close();
    return n;
}

int PaginasCasilla(int casilla)
{
    if (casilla == 103 || casilla == 105)
        return 1;
    const QString tabla = casilla == 123             ? QStringLiteral("F947RTAFTEEXT")
        : (casilla == 125 || casilla == 136) ? QStringLiteral("F929CREDITOS")
                                             : QStringLiteral("F915CASEF");
    // Val(CASILLA) compares the stored box number as a number with the requested box.
    return PaginasDe(ContarFilasRep(tabla, QStringLiteral(" AND Val(CASILLA)=?"), { casilla }), 50);
}

int PaginasOtrasAdicDeduc()
{
    return PaginasDe(ContarFilasRep(QStringLiteral("F923OTRAS")), 50);
}

int CuentaAnexoHidrocarburos()
{
    return ContarFilasRep(QStringLiteral("F921HIDROCAR"));
}

int CuentaAnexoMineria()
{
    return ContarFilasRep(QStringLiteral("F941MINERIA"));
}

int CuentaAdicionesConcesion()
{
    return ContarFilasRep(QStringLiteral("F941ADMINH"));
}

int PaginasDeduccionesConcesion()
{
    return PaginasDe(ContarFilasRep(QStringLiteral("F941DEMINH")), 2);
}

int PaginasDistribucionLegal()
{
    return PaginasDe(ContarFilasRep(QStringLiteral("F921DISLEG")), 4);
}

int CuentaAlquileres()
{
    return ContarFilasRep(QStringLiteral("F947ALQUILER"));
}

int CuentaRegistrosTabla(const QString& tabla, bool enviada)
{
    const bool anterior = gbHistRep;
    gbHistRep = enviada;
    // The destructor puts the previous gbHistRep back even when the count throws.
    struct Restaurar {
        bool valor;
        ~Restaurar() { gbHistRep = valor; }
    } restaurar { anterior };
    return ContarFilasRep(tabla);
}

} // namespace reports
