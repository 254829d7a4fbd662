// First page of the return report: heading, sent-return numbers and the balance sheet
// (assets, then liabilities) of the chart of accounts chosen in box 870.

#include "reports/PaginaComun.h"
#include "reports/PaginasDeclaracion.h"

#include "reports/CasillasReporte.h"
#include "reports/EstadoReporte.h"

#include "shared/core/Globals.h"
#include "shell/EstadoMenu.h"

#include <span>

namespace reports
{

namespace
{

// A balance row of chart 1: the caption and the box that fills it; chart 1 boxes are not
// consecutive, so each row names its own box.
struct FilaBalance {
    const char* caption;
    int casilla;
};

// Every text and rectangle of this page goes to page 0, the first sheet of the report.
constexpr int kPagina = 0;

// clang-format off
const FilaBalance kActivo1[] = {
    {"Caja y Bancos", 300}, {"Clientes", 301}, {"Cuentas por cobrar accionistas y personal", 302},
    {"Cuentas por cobrar diversas", 304}, {"Provision de Cuentas por Cobranza Dudosa", 303},
    {"Mercaderías", 305}, {"Productos terminados", 306}, {"Subproductos, desechos y desperdicios", 307},
    {"Productos en proceso", 308}, {"Materia prima y Auxiliares", 310}, {"Envases y embalajes", 311},
    {"Suministros diversos", 313}, {"Existencias por recibir", 314}, {"Otras cuentas del activo corriente", 315},
    {"Valores", 316}, {"Inmuebles, Maquinarias y Equipos", 317},
    {"Depreciación de Inmueble Maquinaria y Equipo", 328}, {"Intangibles", 325},
    {"Amortización de Intangibles", 326}, {"Cargas Diferidas", 327},
    {"Otras cuentas del activo no corriente", 329}, {"TOTAL ACTIVO NETO", 330},
};
// Chart 2 prints boxes 359 to 390 in order.
const char* const kActivo2[] = {
    "Caja y Bancos", "Inv. valor razonab. y disp. P venta", "Cuentas por cobrar com.- terceros",
    "Ctas por cobrar com - relacionadas", "Ctas p cob per, acc, soc, dir y ger", "Cuentas por cobrar div. - terceros",
    "Ctas por cobrar div. - relacionadas", "Serv. y otros contratad. p anticip.", "Estimación de ctas cobranza dudosa",
    "Mercaderias", "Productos terminados", "Subproductos, desechos y desperdic.", "Productos en proceso",
    "Materias primas", "Mat. Auxiliar., sumin. y repuestos", "Envases y embalajes", "Existencias por recibir",
    "Desvalorización de existencias", "Activos no ctes manten. p la venta", "Otros activos corrientes",
    "Inversiones mobiliarias", "Inversiones inmobiliarias", "Activ. adq. en arrendamiento finan.",
    "Inmuebles, maquinaria y equipo", "Dep Inm, activ arren fin. e IME acum.", "Intangibles", "Activos biológicos",
    "Deprec. act. biol. amort y agota acum.", "Desvalorización de activo inmoviliz", "Activo diferido",
    "Otros activos no corrientes", "TOTAL ACTIVO NETO",
};
// Chart 1 liabilities: boxes 331 to 342 without 334, 11 rows, printed in this order.
const FilaBalance kPasivo1[] = {
    {"Sobregiros bancarios", 331}, {"Tributos por pagar", 332}, {"Remuneraciones y participaciones por pagar", 333},
    {"Proveedores", 335}, {"Dividendos por pagar", 336}, {"Cuentas por pagar diversas", 337},
    {"Beneficios sociales de los trabajadores", 338}, {"Provisiones diversas", 339}, {"Ganancias diferidas", 340},
    {"Otras cuentas del pasivo", 341}, {"TOTAL PASIVO", 342},
};
// Chart 2 prints boxes 401 to 412 in order.
const char* const kPasivo2[] = {
    "Sobregiros bancarios", "Trib y apor sis pen y salud p pagar", "Remuneraciones y participaciones por pagar",
    "Ctas p pagar comercial - terceros", "Ctas p pagar comer - relacionadas", "Ctas p pag acc, directrs y gerentes",
    "Ctas por pagar diversas - terceros", "Ctas p pagar divers - relacionadas", "Obligaciones financieras",
    "Provisiones", "Pasivo diferido", "TOTAL PASIVO",
};
// clang-format on

bool EsPlan1()
{
    // Exactly "1" selects chart 1; any other text, the empty one included, selects chart 2.
    return ValorCasilla(870) == QLatin1String("1");
}

// Writes the rows and leaves the position on the row after the last one (or on the
// last one when `avanzarUltima` is false).
void FilasCasilla(Posicion& p, std::span<const FilaBalance> filas, bool avanzarUltima = true)
{
    for (size_t i = 0; i < filas.size(); ++i) {
        pImprimeCasilla(8, p.pagina, p.y, p.top, QString::fromUtf8(filas[i].caption), filas[i].casilla);
        if (avanzarUltima || i + 1 < filas.size())
            p.avanzar();
    }
}

void FilasConsecutivas(
    Posicion& p, std::span<const char* const> captions, int primera, bool avanzarUltima = true)
{
    for (size_t i = 0; i < captions.size(); ++i) {
        // The box number comes from the index: with primera 359, caption 0 is box 359 and the 32nd
        // caption, TOTAL ACTIVO NETO, is box 390.
        pImprimeCasilla(8, p.pagina, p.y, p.top, QString::fromUtf8(captions[i]), primera + int(i));
        if (avanzarUltima || i + 1 < captions.size())
            p.avanzar();
    }
}

void Encabezado()
{
    // Only the last three characters of the form name are printed, in bold size 12, inside the
    // form-number frame.
    const QString formulario = shared::gsFormulario.right(3);
    const QString ejercicio = QStringLiteral("Ejercicio gravable ") + shared::gsPeriodo;
    Texto(300, 350, QStringLiteral("ZUVAN"), kPagina, true, 16);
    Texto(300, 750, QStringLiteral("DECLARACIÓN"), kPagina);
    Texto(550, 1100, QStringLiteral("PAGO"), kPagina);
    Texto(550, 1330, formulario, kPagina, true, 12);
    // The same frame is written twice, as with the two RUC frames below; dropping a repetition
    // changes what the writer receives.
    for (int i = 0; i < 2; ++i)
        Cuadro(150, 300, 1700, 1640, kPagina);
    Texto(3000, 400, QStringLiteral("DECLARACIÓN PAGO ANUAL IMPUESTO A LA RENTA"), kPagina, true, 9);
    Texto(4100, 600, QStringLiteral("TERCERA CATEGORIA"), kPagina, true, 11);
    Texto(4300, 850, ejercicio, kPagina, false, 7);
    Cuadro(1700, 300, 8500, 1100, kPagina);
    Texto(1750, 1170, QStringLiteral("RUC"), kPagina);
    Texto(3500, 1170, gsRuc, kPagina, true);
    for (int i = 0; i < 2; ++i)
        Cuadro(1700, 1100, 3400, 1370, kPagina);
    for (int i = 0; i < 2; ++i)
        Cuadro(3400, 1100, 8500, 1370, kPagina);
    Texto(1750, 1450, QStringLiteral("RAZON SOCIAL"), kPagina);
    Texto(3500, 1450, gsRazonSocial, kPagina, true);
    Cuadro(1700, 1370, 3400, 1640, kPagina);
    Cuadro(3400, 1370, 8500, 1640, kPagina);
    Texto(9000, 400, QStringLiteral("Copia para el"), kPagina);
    Texto(9000, 700, QStringLiteral("Contribuyente"), kPagina, false, 9);
    Cuadro(8500, 300, 11000, 1100, kPagina);
    Cuadro(8500, 1100, 11000, 1640, kPagina);
    Cuadro(8500, 1100, 11000, 1370, kPagina);
}

// Written only for a sent return: control and order numbers, each right-aligned in 10 characters.
void LineasEnviada()
{
    Texto(8600, 2000, QStringLiteral("Nro.Control:"), kPagina);
    Cuadro(8500, 2220, 11000, 2490, kPagina);
    Texto(9900, 2000, Der(gsControlRep, 10), kPagina);
    Texto(8600, 2270, QStringLiteral("Nro. Orden:"), kPagina);
    Texto(9900, 2270, Der(gsOrdenRep, 10), kPagina);
    Cuadro(8500, 1950, 11000, 2220, kPagina);
}

void TitulosActivo()
{
    Texto(300, 1730, QStringLiteral("1.-  ESTADOS FINANCIEROS"), kPagina, true, 9);
    Cuadro(150, 1680, 8500, 1950, kPagina);
    Texto(300, 2000, QStringLiteral("I.-Balance General "), kPagina);
    Cuadro(150, 1950, 8500, 2220, kPagina);
    Texto(2600, 2270, QStringLiteral("ACTIVO"), kPagina);
    // The ACTIVO header spans two rows, 2220 to 2760, the second holding the year line at y 2540;
    // the first asset row therefore starts at top 2760.
    Cuadro(150, 2220, 6000, 2760, kPagina);
    Texto(6400, 2270, QStringLiteral("Valor Histórico"), kPagina);
    Cuadro(6000, 2220, 8500, 2760, kPagina);
    Texto(6500, 2540, QStringLiteral("Al 31 Dic. de ") + shared::gsPeriodo, kPagina);
}

} // namespace

void pImprimePasivo(int16_t y, int16_t top)
{
    // The position continues from wherever the assets ended, so the liabilities follow directly
    // below them.
    Posicion p { y, top, kPagina };
    if (EsPlan1()) {
        Texto(2600, p.y, QStringLiteral("PASIVO"), kPagina);
        // Chart 1 uses a two-row header 540 tall, with title and year on separate lines; the two
        // advances move p below it.
        Cuadro(150, p.top, 6000, p.top + 540, kPagina);
        Texto(6400, p.y, QStringLiteral("Valor Histórico"), kPagina);
        Cuadro(6000, p.top, 8500, p.top + 540, kPagina);
        p.avanzar();
        Texto(6500, p.y, QStringLiteral("Al 31 Dic. de ") + shared::gsPeriodo, kPagina);
        p.avanzar();
        // p stays on the last of the 11 liability rows.
        FilasCasilla(p, kPasivo1, false);
    } else {
        Texto(2600, p.y, QStringLiteral("PASIVO"), kPagina);
        // Chart 2 fits title and year on one row 270 tall, so a single advance reaches the first
        // of boxes 401 to 412.
        Cuadro(150, p.top, 6000, p.top + 270, kPagina);
        Texto(6100, p.y, QStringLiteral("V.Histórico 31 Dic ") + shared::gsPeriodo, kPagina);
        Cuadro(6000, p.top, 8500, p.top + 270, kPagina);
        p.avanzar();
        FilasConsecutivas(p, kPasivo2, 401, false);
    }
}

void pImprimeCabecera()
{
    Encabezado();
    // gbHistRep follows the print menu's sent-returns choice and must be set before the
    // control-number lines are decided.
    gbHistRep = shell::gbImpEnviadas;
    if (gbHistRep)
        LineasEnviada();
    TitulosActivo();
    // The text sits 50 twips below the rectangle top, as Posicion keeps it; the first row lies
    // under the ACTIVO header, which ends at 2760.
    Posicion p { 2810, 2760, kPagina };
    if (EsPlan1())
        FilasCasilla(p, kActivo1);
    else
        FilasConsecutivas(p, kActivo2, 359);
    // Worked: chart 1 writes 22 asset rows, so y reaches 2810 + 22×270 = 8750 and top 8700; chart
    // 2 writes 32, reaching y 11450 and top 11400, both within int16_t.
    pImprimePasivo(int16_t(p.y), int16_t(p.top));
}

} // namespace reports
