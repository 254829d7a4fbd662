// Whole report files of stored and sent returns, byte for byte (tests/golden/reports).

#include "ReporteGolden.h"

#include "support/ScriptedMessages.h"

namespace
{

class PaginasGolden : public ReporteGolden, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(PaginasGolden, ReporteIgualAlGolden)
{
    support::ScriptedMessages mensajes;
    const QString caso = QString::fromLatin1(GetParam());
    compararConGolden(caso, imprimir(caso));
    EXPECT_TRUE(mensajes.boxes().empty()) << mensajes.boxes().front();
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Casos, PaginasGolden, ::testing::Values(
    "minima-plan1",                // chart 1, no box rows beyond the chart: every caption, blank values
    "minima-plan2",                // chart 2 with amounts, negatives and decimals, sent-return lines absent
    "donaciones",                  // box 819 "1" with rows (an unknown kind, a Null amount)
    "donaciones-sin-filas",        // box 819 "1" and no rows: page 4 with headings only
    "efectivo",                    // cash (bank code one blank) and box 215 "1"
    "cheque-banco-desconocido",    // cheque of a bank the catalogue lacks, box 215 "0" with its three rows
    "enviada-dos-correlativos",    // sent return 002 beside 001: its own boxes, payment, order and annex rows
    "listados-en-el-limite",       // every listing filling exactly one page, one after another
    "listados-pasado-el-limite",   // one row more: each listing breaks, repeating its header
    "donaciones-varias-hojas",     // 51 donations: a second donations page, the next page numbered after it
    "desuso-50-y-socios",          // disuse over two landscape pages, Nulls printed blank, then partners
    "socios-nombres-largos"),      // partners' names of 40 characters cut to their column, a share of 100.00
    NombreDeCaso);
// clang-format on

} // namespace

#include "reports/core/LectorReporte.h"

namespace
{

// Every drawing of the report lies on its sheet, A4 in the orientation that the last
// orientation tag before it chose, inside a quarter-inch margin that printers cannot
// reach: no row of a long listing falls off the page.
class HojaListados : public ReporteGolden, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(HojaListados, NingunDibujoSaleDeLaHoja)
{
    constexpr int kMargen = 360;
    support::ScriptedMessages mensajes;
    imprimir(QString::fromLatin1(GetParam()));
    const reports::Impresion impresion = reports::LeerImpresion(rutaReporte());
    bool apaisada = false;
    int dibujos = 0;
    for (const reports::PasoImpresion& paso : impresion.pasos) {
        if (paso.tipo == reports::PasoImpresion::Tipo::Orientacion)
            apaisada = paso.apaisada;
        if (paso.tipo != reports::PasoImpresion::Tipo::Dibujo)
            continue;
        const reports::LineaReporte& l = paso.linea;
        const int ancho = (apaisada ? 16838 : 11906) - kMargen;
        const int alto = (apaisada ? 11906 : 16838) - kMargen;
        // A text reaches about its size in points times 20 twips below its top.
        const int abajo
            = l.tipo == reports::LineaReporte::Tipo::Cuadro ? std::max(l.y, l.y2) : l.y + l.tamano * 20;
        const int derecha = l.tipo == reports::LineaReporte::Tipo::Cuadro ? std::max(l.x, l.x2) : l.x;
        EXPECT_LE(abajo, alto) << "page " << l.pagina << ": " << l.texto.toStdString() << " at y " << l.y;
        EXPECT_LT(derecha, ancho) << "page " << l.pagina << ": " << l.texto.toStdString() << " at x " << l.x;
        ++dibujos;
    }
    EXPECT_GT(dibujos, 1000);
}

INSTANTIATE_TEST_SUITE_P(Listados, HojaListados,
    ::testing::Values("listados-pasado-el-limite", "desuso-50-y-socios", "donaciones-varias-hojas"));

} // namespace
