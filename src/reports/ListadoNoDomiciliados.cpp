// The listing of expenses paid to non-domiciled persons: a portrait page with its header
// drawn inline, two lines a row, a page break before every 24th row and a totals line.

#include "reports/Listados.h"

#include "reports/EstadoReporte.h"

#include "basic/Conversions.h"
#include "basic/Format.h"
#include "basic/Strings.h"
#include "jet/Recordset.h"
#include "shared/core/Catalogo.h"

namespace reports
{

namespace
{

// The header is drawn from the current position. It advances the position past its three bands, so
// the first row starts below them.
void Cabecera(Posicion& p)
{
    const int pg = p.pagina;
    // A single band 270 high holds the listing's title across the page.
    Texto(300, p.y, QStringLiteral("GASTOS REALIZADOS CON NO DOMICILIADOS "), pg, true);
    Cuadro(150, p.top, 11000, p.top + 270, pg);
    p.avanzar();
    Texto(700, p.y, QStringLiteral("Tipo de Renta"), pg);
    Cuadro(150, p.top, 3350, p.top + 540, pg);
    Texto(6500, p.y, QStringLiteral("Domicilio"), pg);
    Cuadro(3350, p.top, 11000, p.top + 540, pg);
    Cuadro(3350, p.top + 270, 11000, p.top + 540, pg);
    Cuadro(3350, p.top + 270, 6500, p.top + 540, pg);
    Texto(4400, p.y + 270, QStringLiteral("Pais"), pg);
    Texto(8100, p.y + 270, QStringLiteral("Dirección"), pg);
    // The income-type and address band is two lines high, so the position moves 540 to the band of
    // identification and amount captions.
    p.avanzar(540);
    Cuadro(150, p.top, 11000, p.top + 540, pg);
    Texto(1200, p.y, QStringLiteral("Identificación Tributaria"), pg);
    Cuadro(150, p.top, 5000, p.top + 540, pg);
    Texto(6300, p.y, QStringLiteral("Gastos realizados con No Domiciliados (solo"), pg);
    Texto(7300, p.y + 270, QStringLiteral("mayores a 3 UIT)"), pg);
    Cuadro(3000, p.top + 540, 11000, p.top + 1080, pg);
    Cuadro(150, p.top + 540, 3000, p.top + 1080, pg);
    Texto(1300, p.y + 540, QStringLiteral("Tipo"), pg);
    Texto(1050, p.y + 810, QStringLiteral("Documento"), pg);
    Texto(5100, p.y + 810, QStringLiteral("del No Domiciliado"), pg);
    Texto(3350, p.y + 540, QStringLiteral("Nro. Documento"), pg);
    Cuadro(150, p.top + 540, 5000, p.top + 1080, pg);
    Texto(5100, p.y + 540, QStringLiteral("Nombre o Razón Social "), pg);
    Texto(8500, p.y + 540, QStringLiteral("Importe del gasto S/."), pg);
    // The position is left on the last caption line; Fila moves it on before writing each row.
    p.avanzar(810);
}

// Reads a row column by its name as text.
QString T(jet::Recordset& rs, const char* campo)
{
    return CampoTexto(rs, QString::fromLatin1(campo));
}

// Writes the two lines of a row and returns its amount rounded to a whole number.
double Fila(Posicion& p, jet::Recordset& rs)
{
    // The first line holds the income type and the country, each named from its catalogue, and
    // then the address with the road and zone type abbreviations.
    p.avanzar();
    Columna(p, 250, Izq(shared::FuncionParam(QStringLiteral("604"), T(rs, "tip_renta"), 20, 1), 25));
    Columna(p, 3400, Izq(shared::FuncionParam(QStringLiteral("976"), T(rs, "cod_pais"), 27, 1), 25));
    Columna(p, 6700, Izq(TextoDireccion(rs, true), 30));
    p.avanzar();
    Columna(p, 1000, Izq(T(rs, "tipo_doc"), 2));
    Columna(p, 3200, Izq(T(rs, "nro_doc"), 15));
    Columna(p, 5000, Izq(basic::Left(T(rs, "referencia"), 25), 25));
    // The second line holds the document, the reference, the rate and the amount with thousands
    // groups.
    Columna(p, 7500, Der(CampoFormato(rs, QStringLiteral("mto_tasa"), QStringLiteral("##0.#0")), 6));
    Columna(p, 9000,
        Der(CampoFormato(rs, QStringLiteral("mto_no_retencion"), QStringLiteral("###,###,###,###")), 15));
    // The amount is formatted again without groups, so that the number can be read back. The
    // totals therefore add up amounts already rounded to whole numbers.
    return basic::Val(
        CampoFormato(rs, QStringLiteral("mto_no_retencion"), QStringLiteral("##############0")));
}

} // namespace

void ImprimirNoDomiciliados(Posicion& p)
{
    // Without rows flagged for this listing, nothing is printed and the page is not moved.
    if (!gbHayNoDomic)
        return;
    ++p.pagina;
    NuevaHoja(p.pagina);
    p.inicioHoja();
    Cabecera(p);
    double total = 0;
    int filas = 0;
    // The rows are read in the order of their first column.
    auto rs = AbrirFilasDeclaracion(QStringLiteral("F947NODOMIC"), QString(), QStringLiteral(" ORDER BY 1"));
    for (; !rs->IsEOF(); rs->MoveNext()) {
        // The test looks at the row about to be written. With 24 rows a page, rows 24, 48, and so
        // on each start a new sheet, which leaves 23 rows on the first page and 24 on each later
        // one. Continuation sheets get no header of their own.
        if ((filas + 1) % kFilasNoDomiciliados == 0) {
            ++p.pagina;
            NuevaHoja(p.pagina);
            p.inicioHoja();
        }
        total += Fila(p, *rs);
        ++filas;
    }
    // The totals line goes two lines below the last row, and the total is formatted as a whole
    // amount with thousands groups.
    p.avanzar(540);
    Columna(p, 300, QStringLiteral("TOTALES:"));
    Columna(p, 7500, Der(basic::Format(basic::Variant(total), QStringLiteral("###,###,###,##0")), 15));
    rs->Close();
}

} // namespace reports
