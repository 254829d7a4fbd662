/*
 * Plans and drives the printing of the return report. pPrepararReporte loads the box values and
 * counts each listing in kListados into its has-rows flag. It then sums an estimated page total
 * into giTotalHojas and hands over to pImprimeDeclaracion. That runs EscribirSecciones over the
 * fixed list from SeccionesDeclaracion: five form sections, then five annex sections that run only
 * with gbConAnexos. The estimate and the annex sections both pick their box lists from the chart
 * of accounts in box 870, so counting and printing follow the same choice.
 */
#include "reports/OrdenSecciones.h"

#include "platform/win/MsgBox.h"
#include "reports/CasillasReporte.h"
#include "reports/ContadoresReporte.h"
#include "reports/EstadoReporte.h"
#include "reports/PaginasAnexos.h"
#include "reports/PaginasDeclaracion.h"
#include "shell/ErrorComando.h"

#include <QCoreApplication>
#include <functional>

namespace reports
{

namespace
{

// The listings of the complementary information, counted in this order.
struct Listado {
    // Points at the global has-rows flag that pPrepararReporte sets from this listing's count;
    // contar and paginasListado also compare the pointer to recognise their special listings.
    bool* hay;
    const char* tabla;
    int filasPorPagina;
    // Optional SQL text appended to the count query with one bound parameter taken from valor;
    // nullptr counts every row of the return.
    const char* condicion;
    int valor; // of the extra condition
};

// Counted once per report in this order; F923OPERFIN appears twice, split by ind_tipo_oper 1 and
// 2, so each half gets its own flag and page count.
const Listado kListados[] = {
    { &gbHayNoDomic, "F947NODOMIC", 24, nullptr, 0 },
    { &gbHayDesuso, "F923DESUSO", 50, nullptr, 0 },
    { &gbHayPerExtra, "F915PEREXTRA", 50, nullptr, 0 },
    { &gbHaySocios, "F915SOCIOS", 50, nullptr, 0 },
    { &gbHayMermas, "F915MERMAS", 50, nullptr, 0 },
    { &gbHayDesmedros, "F915DESMEDROS", 50, nullptr, 0 },
    { &gbHayRegalias, "F915REGALIAS", 50, nullptr, 0 },
    { &gbHayOperFin1, "F923OPERFIN", 30, " AND ind_tipo_oper=?", 1 },
    { &gbHayOperFin2, "F923OPERFIN", 30, " AND ind_tipo_oper=?", 2 },
    { &gbHayAlquiler, "F947ALQUILER", 50, nullptr, 0 },
    { &gbHayReoEmp, "F923REOEMP", 50, " AND Casilla=?", 278 },
    { &gbHayVehic, "F947VEHIC", 23, nullptr, 0 },
    { &gbHayGasInv, "F947GASINV", 23, nullptr, 0 },
    { &gbHayColDet, "F947COLDET", 23, nullptr, 0 },
    { &gbHayGasRep, "F945GASREP", 23, nullptr, 0 },
    { &gbHayDonac, "F929DONAC", 50, nullptr, 0 },
    { &gbHayExporta, "F947EXPORTA", 50, nullptr, 0 },
};

int contar(const Listado& l)
{
    const QString tabla = QString::fromLatin1(l.tabla);
    // The exports listing is counted through CuentaRegistrosTabla with gbHistRep rather than
    // through the report's own row counter.
    if (l.hay == &gbHayExporta)
        return CuentaRegistrosTabla(tabla, gbHistRep);
    if (!l.condicion)
        return ContarFilasRep(tabla);
    // F923REOEMP keeps its box as text: the condition compares it as the text "278".
    const basic::Variant valor = l.hay == &gbHayReoEmp ? basic::Variant(QString::number(l.valor))
                                                        : basic::Variant(int32_t(l.valor));
    return ContarFilasRep(tabla, QString::fromLatin1(l.condicion), { valor });
}

// Pages of the non-domiciled listing: its first page holds 23 rows and every further one 24.
int paginasListado(const Listado& l, int filas)
{
    // Worked: 23 rows give 23/24+1 = 1 page, 24 give 2, 47 give 2, 48 give 3; zero rows give no
    // page.
    if (l.hay == &gbHayNoDomic)
        return filas == 0 ? 0 : filas / 24 + 1;
    return PaginasDe(filas, l.filasPorPagina);
}

bool planRevisado()
{
    return CasillaRep(870) == u"1";
}

const QList<int>& casillasEstados()
{
    static const QList<int> revisado { 301, 304, 303, 335, 337 };
    static const QList<int> empresarial { 361, 362, 364, 365, 367, 404, 405, 407, 408 };
    // Both lists are built once; box 870 decides which one the estimate and anexosCasillas walk.
    return planRevisado() ? revisado : empresarial;
}

int estimarAnexos()
{
    // A fixed base of 14 pages plus what each box annex and concession annex reports; the
    // additions of concessions are counted twice.
    int paginas = 14;
    for (int c : casillasEstados())
        paginas += PaginasCasilla(c);
    if (!planRevisado())
        paginas += 2;
    for (int c : { 123, 125, 136, 103, 105 })
        paginas += PaginasCasilla(c);
    return paginas + CuentaAnexoHidrocarburos() + CuentaAnexoMineria() + 2 * CuentaAdicionesConcesion()
        + PaginasDeduccionesConcesion() + PaginasDistribucionLegal() + PaginasOtrasAdicDeduc()
        + CuentaAlquileres();
}

void inicioAnexos()
{
    // The annex part opens a fresh sheet numbered with the next page; giPagina is the running page
    // shared with the form pages, so numbering continues from them.
    ++giPagina;
    pEscribePos(0, 0, "pNuevaHoja", false, 8, giPagina);
    pEscribeLinea(QStringLiteral("<!Orientacion!>V<!/Orientacion!>"));
    pImprimeAdicionesDeducciones();
}

void asistentes()
{
    const QStringList casillas = planRevisado()
        ? QStringList { QStringLiteral("317"), QStringLiteral("328") }
        : QStringList { QStringLiteral("380"), QStringLiteral("381"), QStringLiteral("382"), QStringLiteral("383") };
    for (const QString& c : casillas + QStringList { QStringLiteral("126"), QStringLiteral("128"), QStringLiteral("131") })
        pImprimeAsistenteCasilla(c);
}

void anexosCasillas()
{
    for (int c : casillasEstados())
        if (PaginasCasilla(c) > 0)
            pImprimeAnexoCasilla(int16_t(c));
}

void detallesCasillas()
{
    for (int c : { 123, 136, 125 })
        if (PaginasCasilla(c) > 0)
            pImprimeDetalleCasilla(int16_t(c));
}

void concesiones()
{
    const std::pair<int (*)(), void (*)()> anexos[] = {
        { CuentaAnexoHidrocarburos, pImprimeAnexoHidrocarburos },
        { CuentaAnexoMineria, pImprimeAnexoMineria },
        { CuentaAdicionesConcesion, pImprimeAdicionesConcesion },
        { PaginasDeduccionesConcesion, pImprimeDeduccionesConcesion },
        { PaginasDistribucionLegal, pImprimeDistribucionLegal },
        { PaginasOtrasAdicDeduc, pImprimeOtrasAdicDeduc },
    };
    // Each counter is called again here, so an annex that counts zero writes no page.
    for (const auto& [contador, pagina] : anexos)
        if (contador() > 0)
            pagina();
}

void mostrarFallo(const std::exception& e, const QString& seccion)
{
    const shell::DatosError d = shell::LeerError(e);
    const QString texto = (d.numero == 482 || d.numero == 484) ? QStringLiteral("Error - ") + d.descripcion
                                                                 : d.descripcion;
    win::MsgBox(texto + QStringLiteral("\n\nEl reporte está incompleto: no se escribió la sección ") + seccion
            + QStringLiteral(" ni las que le siguen."),
        win::vbCritical);
}

} // namespace

QString pPrepararReporte()
{
    // Box values must be loaded before the 819 check and the estimate, which read them.
    pCargaCasillas();
    int paginasListados = 0;
    for (const Listado& l : kListados) {
        const int filas = contar(l);
        *l.hay = filas != 0;
        // Donation pages join the total only when box 819 is "1", the same box that moves the
        // complementary page past the donations list.
        if (l.hay != &gbHayDonac || CasillaRep(819) == u"1")
            paginasListados += paginasListado(l, filas);
    }
    // Without annexes the annex part counts as a fixed 5 pages.
    const int estimado = (gbConAnexos ? estimarAnexos() : 5) + paginasListados;
    // Clamped so the sum fits the int16_t giTotalHojas; an estimate of 40000 stores 32767.
    giTotalHojas = int16_t(qMin(estimado, 32767));
    return pImprimeDeclaracion();
}

const QList<SeccionReporte>& SeccionesDeclaracion()
{
    // The entries marked true form the annex part, which EscribirSecciones skips when gbConAnexos
    // is off.
    static const QList<SeccionReporte> secciones {
        { QStringLiteral("Cabecera y Balance General"), pImprimeCabecera },
        { QStringLiteral("Estado de Resultados"), pImprimeResultados },
        { QStringLiteral("Determinación de la Deuda Tributaria"), pImprimeDeterminacion },
        { QStringLiteral("Identificación"), pImprimeIdentificacion },
        { QStringLiteral("Información Complementaria"), pImprimeInfComplementaria },
        { QStringLiteral("Anexos: Adiciones y Deducciones"), inicioAnexos, true },
        { QStringLiteral("Anexos: Asistentes de Casillas"), asistentes, true },
        { QStringLiteral("Anexos: Anexos de Casillas"), anexosCasillas, true },
        { QStringLiteral("Anexos: Detalle de Casillas"), detallesCasillas, true },
        { QStringLiteral("Anexos: Concesiones y Contratos"), concesiones, true },
    };
    return secciones;
}

QString pImprimeDeclaracion()
{
    return EscribirSecciones(SeccionesDeclaracion());
}

QString EscribirSecciones(const QList<SeccionReporte>& secciones)
{
    for (const SeccionReporte& s : secciones) {
        if (s.anexo && !gbConAnexos)
            continue;
        // Only std::exception is caught; the first failure shows its message and returns that
        // section's name, so later sections are never written.
        try {
            s.escribir();
        } catch (const std::exception& e) {
            mostrarFallo(e, s.nombre);
            return s.nombre;
        }
    }
    // Reached only when no section failed; lets pending events run before the empty name is
    // returned.
    QCoreApplication::processEvents();
    return QString();
}

} // namespace reports
