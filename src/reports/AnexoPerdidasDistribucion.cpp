// The last two pages of the additions and deductions routine: the loss balances and
// compensations of box 108 year by year, and the detail boxes of the income split boxes.
// Both read only the box values of the printed return.
#include "reports/PaginasAnexos.h"

#include "reports/CasillasReporte.h"
#include "reports/PaginaComun.h"
#include "reports/core/EscritorReporte.h"

#include "basic/Conversions.h"
#include "basic/Strings.h"
#include "shared/core/Globals.h"

namespace reports
{

namespace
{

struct Perdida {
    const char* anio;
    int saldo;
    int compensacion;
};

const Perdida kPerdidas[] = {
    { "2002", 881, 885 },
    { "2003", 882, 886 },
    { "2004", 883, 887 },
    { "2005", 884, 888 },
    { "2006", 889, 890 },
    { "2007", 891, 892 },
    { "2008", 893, 894 },
    { "2009", 896, 897 },
    { "2010", 898, 899 },
    { "2011", 861, 862 },
    { "2012", 863, 864 },
    { "2013", 865, 866 },
    { "2014", 867, 868 },
};

// A line of the income split page: a section title, a row showing a box, or one of the two
// rows of box 464, whose value depends on boxes 676 to 678.
struct LineaDistribucion {
    int casilla;
    const char* texto;
};

constexpr int kTitulo = -1;
constexpr int kCostoExistencia = -2;
constexpr int kCostoProduccion = -3;

// clang-format off
const LineaDistribucion kDistribucion[] = {
    {kTitulo, "VI.- ASISTENTE DE LA CASILLA 461 (Ventas netas por  Ingresos o servicios)"},
    {670, "Fuente Peruana"},
    {671, "Fuente extranjera"},
    {kTitulo, "VII.- ASISTENTE DE LA CASILLA 464 (Costo de ventas)"},
    {676, "Compras"},
    {677, "Inventario Inicial"},
    {678, "Inventario Final"},
    {kCostoExistencia, "Costo de existencia"},
    {679, "Materiales"},
    {680, "Mano de obra"},
    {681, "Otros gastos directos"},
    {682, "Gastos de Producción Indirectos"},
    {683, "Total consumo de producción"},
    {684, "Inventario Inicial de productos en proceso"},
    {685, "Inventario Final de productos en proceso"},
    {kCostoProduccion, "Costo de producción"},
    {kTitulo, "VIII.- ASISTENTE DE LA CASILLA 473 (Ingresos financieros gravados)"},
    {652, "ingresos financieros gravados Fuente Peruana"},
    {653, "ingresos financieros gravados Fuente Extranjera"},
    {654, "Ganancia Neta por Diferencia de Cambio fuente per."},
    {655, "Ganancia Neta por Diferencia de Cambio fuente ext."},
    {kTitulo, "IX.- ASISTENTE DE LA CASILLA 475 (Otros Ingresos  gravados)"},
    {672, "Fuente Peruana"},
    {673, "Fuente extranjera"},
    {kTitulo, "X.- ASISTENTE DE LA CASILLA 476 (Otros Ingresos no gravados)"},
    {674, "Fuente Peruana"},
    {675, "Fuente extranjera"},
    {kTitulo, "XI.- ASISTENTE DE LA CASILLA 477 (Enajen. de val. y bienes del act. f.)"},
    {432, "Ingresos Afectos"},
    {433, "Ingresos exonerados"},
    {kTitulo, "XII.- ASISTENTE DE LA CASILLA 486 (Distribución Legal)"},
    {434, "Participación de los Trabajadores"},
    {435, "Participación Comunidad Laboral"},
    {436, "Participación Patrimonial de los Trabajadores"},
    {437, "Investigación Científica y Tecnológica"},
    {438, "Distribución Legal de la Renta Neta, ACM"},
};
// clang-format on

QString Importe(const QString& valor)
{
    return anexos::Monto(valor, "###,###,###,##0", 16);
}

// The value of a row of the split page: box 464 stands on the cost-of-goods row when any
// of the purchase and inventory boxes is filled, else on the cost-of-production row.
QString ValorDistribucion(int casilla)
{
    if (casilla > 0)
        return anexos::MontoSigno(CasillaRep(casilla));
    bool existencias = false;
    for (int c : { 676, 677, 678 })
        existencias = existencias || !basic::Trim(CasillaRep(c)).isEmpty();
    const bool muestra = (casilla == kCostoExistencia) == existencias;
    return muestra ? anexos::MontoSigno(CasillaRep(464)) : QString();
}

} // namespace

void pImprimePerdidasCompensables()
{
    const int n = ++giPagina;
    NuevaHoja(n);
    Texto(300, 350,
        QStringLiteral(
            "V.-  ASISTENTE DE LA CASILLA 108 (Pérdida Tributaria compensable de ejercicios anteriores)"),
        n, true, 9);
    Cuadro(150, 300, 10000, 570, n);
    Cuadro(3400, 570, 10000, 840, n);
    Texto(3600, 620, QStringLiteral("Saldo de pérdidas al 31/12/") + shared::gsPeriodo, n, true);
    Cuadro(150, 570, 10000, 570, n);
    Texto(7200, 620, QStringLiteral("Compensación de Pérdidas"), n, true);
    Cuadro(150, 570, 10000, 840, n);
    Cuadro(7000, 570, 10000, 840, n);

    double saldos = 0;
    int y = 890;
    for (const Perdida& p : kPerdidas) {
        Texto(300, y, QString::fromLatin1(p.anio), n);
        Texto(5150, y, Importe(CasillaRep(p.saldo)), n);
        Texto(8100, y, Importe(CasillaRep(p.compensacion)), n);
        saldos += anexos::Entero(CasillaRep(p.saldo));
        y += 270;
    }
    // Both totals keep their sign: an unsigned total would turn a negative balance into a loss.
    Texto(300, 4400, QStringLiteral("Total"), n);
    Texto(5150, 4400, Importe(QString::number(saldos, 'f', 0)), n);
    const QString compensacion = basic::Trim(CasillaRep(108));
    if (compensacion.isEmpty())
        Texto(8100, 4400, Importe(QStringLiteral("0")), n);
    else if (basic::IsNumeric(basic::Variant(compensacion)))
        Texto(8100, 4400, Importe(compensacion), n);
}

void pImprimeDistribucionCasillas()
{
    const int n = ++giPagina;
    NuevaHoja(n);
    int y = 350;
    for (const LineaDistribucion& l : kDistribucion) {
        const QString texto = QString::fromUtf8(l.texto);
        if (l.casilla == kTitulo) {
            Texto(300, y, texto, n, true, 9);
            Cuadro(150, y - 50, 8500, y + 220, n);
        } else {
            Texto(300, y, texto, n);
            Cuadro(150, y - 50, 6000, y + 220, n);
            Texto(6050, y, l.casilla > 0 ? QString::number(l.casilla) : QString(), n);
            Cuadro(6000, y - 50, 6400, y + 220, n);
            Texto(6500, y, ValorDistribucion(l.casilla), n);
            Cuadro(6400, y - 50, 8500, y + 220, n);
        }
        y += 270;
    }
}

} // namespace reports
