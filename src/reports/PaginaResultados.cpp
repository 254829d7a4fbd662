// Second page of the return report: equity of the chosen chart and the income statement.

#include "reports/PaginaComun.h"
#include "reports/PaginasDeclaracion.h"

#include "reports/CasillasReporte.h"
#include "reports/EstadoReporte.h"

#include "shared/core/Globals.h"

namespace reports
{

namespace
{

// Writes page 1: a two-slot heading, then the equity rows of the chart chosen by box 870. A
// heading for the income statement follows, then its rows from kResultados, one slot each. Equity
// rows go through pImprimeCasilla and result rows through LineaResultado, which draws caption, box
// number and amount without advancing. The one Posicion moves down after every row, and giPagina
// is left at 1.
constexpr int kPagina = 1;

// An equity row under both charts: chart 1 prints caption1 with casilla1, chart 2 prints caption2
// with a box counted up from 414.
struct FilaPatrimonio {
    const char* caption1;
    int casilla1;
    const char* caption2; // chart 2 prints boxes 414 to 426 in order
};

// clang-format off
const FilaPatrimonio kPatrimonio[] = {
    {"Capital", 344, "Capital"},
    {"Accionariado laboral", 345, "Acciones de Inversión"},
    {"Capital adicional", 346, "Capital adicional positivo"},
    {"Excedente de revaluación", 347, "Capital adicional negativo"},
    {"Utilidades Reinvertidas - Ley 27394", 348, "Resultados no realizados"},
    {"Reservas", 349, "Excedente de revaluación"},
    {"Otras cuentas del patrimonio neto", 350, "Reservas"},
    {"Resultados acumulados positivo", 352, "Resultados acumulados positivo"},
    {"Resultados acumulados negativo", 353, "Resultados acumulados negativo"},
    {"Utilidad de ejercicio", 354, "Utilidad de ejercicio"},
    {"Pérdida del ejercicio", 355, "Pérdida del ejercicio"},
    {"TOTAL PATRIMONIO", 356, "TOTAL PATRIMONIO"},
    {"TOTAL PASIVO Y PATRIMONIO", 358, "TOTAL PASIVO Y PATRIMONIO"},
};

struct FilaResultado {
    const char* caption;
    int casilla;
};

const FilaResultado kResultados[] = {
    {"Ventas Netas o ingresos por servicios", 461},
    {"(-) Descuentos, rebajas y bonificaciones concedidas", 462},
    {"Ventas Netas", 463},
    {"(-) Costo de Ventas", 464},
    {"Resultado Bruto                      Utilidad", 466},
    {"                                     Pérdida", 467},
    {"(-) Gastos de venta", 468},
    {"(-) Gastos de administración", 469},
    {"Resultado de operación               Utilidad", 470},
    {"                                     Pérdida", 471},
    {"(-) Gastos financieros", 472},
    {"(+) Ingresos financieros gravados", 473},
    {"(+) Otros ingresos gravados", 475},
    {"(+) Otros ingresos no gravados", 476},
    {"(+) Enajenación de valores y bienes del activo fijo", 477},
    {"(-) Costo enajenación de valores y bienes activo fijo", 478},
    {"(-) Gastos diversos", 480},
    {"REI Positivo ", 481},
    {"REI Negativo ", 483},
    {"Resultado antes de participaciones   Utilidad", 484},
    {"                                     Pérdida", 485},
    {"(-) Distribución legal de la renta", 486},
    {"Resultado antes del impuesto         Utilidad", 487},
    {"                                     Pérdida", 489},
    {"(-) Impuesto a la Renta", 490},
    {"Resultado del ejercicio              Utilidad", 492},
    {"                                     Pérdida", 493},
};
// clang-format on

void LineaResultado(const Posicion& p, const FilaResultado& fila)
{
    // Caption, box number and amount go in three framed cells of one slot. The number is printed
    // without padding; every box in kResultados has three digits.
    Texto(300, p.y, QString::fromUtf8(fila.caption), kPagina);
    Cuadro(150, p.top, 6000, p.top + 270, kPagina);
    Texto(6050, p.y, QString::number(fila.casilla), kPagina);
    Cuadro(6000, p.top, 6400, p.top + 270, kPagina);
    Texto(6500, p.y, TextoMonto(ValorCasilla(fila.casilla)), kPagina);
    Cuadro(6400, p.top, 8500, p.top + 270, kPagina);
}

} // namespace

void pImprimeResultados()
{
    NuevaHoja(kPagina);
    Posicion p { 350, 300, kPagina };
    const QString alDia = QStringLiteral("Al 31 Dic. de ") + shared::gsPeriodo;

    Texto(2600, p.y, QStringLiteral("PATRIMONIO"), kPagina);
    // The PATRIMONIO and Valor Histórico cells span two slots (540 twips), with the date on the
    // second line of the value column.
    Cuadro(150, p.top, 6000, p.top + 540, kPagina);
    Texto(6400, p.y, QStringLiteral("Valor Histórico"), kPagina);
    Cuadro(6000, p.top, 8500, p.top + 540, kPagina);
    p.avanzar();
    Texto(6500, p.y, alDia, kPagina);
    p.avanzar();

    // Any value of box 870 other than "1", blank included, selects chart 2.
    const bool plan1 = ValorCasilla(870) == QLatin1String("1");
    int casilla2 = 414;
    for (const FilaPatrimonio& fila : kPatrimonio) {
        if (plan1)
            pImprimeCasilla(8, kPagina, p.y, p.top, QString::fromUtf8(fila.caption1), fila.casilla1);
        else
            pImprimeCasilla(8, kPagina, p.y, p.top, QString::fromUtf8(fila.caption2), casilla2);
        // Counted on every row whatever the chart, so chart 2's 13 rows read boxes 414 to 426.
        ++casilla2;
        p.avanzar();
    }
    // One blank slot separates equity from the income statement.
    p.avanzar();

    Texto(300, p.y, QStringLiteral("II.-Estado de Pérdidas y Ganancias-Valores Históricos"), kPagina);
    Cuadro(150, p.top, 8500, p.top + 270, kPagina);
    p.avanzar();
    Texto(6900, p.y, QStringLiteral("Importe"), kPagina);
    Cuadro(150, p.top, 6000, p.top + 540, kPagina);
    Cuadro(6000, p.top, 8500, p.top + 540, kPagina);
    p.avanzar();
    Texto(6250, p.y, alDia, kPagina);
    p.avanzar();

    for (const FilaResultado& fila : kResultados) {
        LineaResultado(p, fila);
        p.avanzar();
    }
    // Records page 1 as the last one written.
    giPagina = kPagina;
}

} // namespace reports
