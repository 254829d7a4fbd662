// The detail lists of a box: the foreign-source tax items of box 123, the legal-norm credits
// of boxes 136 and 125, and the "Otros" items of the additions (103) and deductions (105).
#include "reports/PaginasAnexos.h"

#include "reports/PaginaComun.h"
#include "reports/core/EscritorReporte.h"

#include "jet/Recordset.h"
#include "shared/core/Catalogo.h"

namespace reports
{

namespace
{

constexpr int kFilasPorHoja = 50;

// Boxes 103 and 105 get a section title row above the column heading.
bool EsOtros(int casilla)
{
    return casilla == 103 || casilla == 105;
}

QString Catalogo(const char* numero, const QString& codigo, int16_t largo)
{
    return shared::FuncionParam(QString::fromLatin1(numero), codigo, largo, 1);
}

void FilaCredito(jet::Recordset& rs, int y, int pagina)
{
    Texto(250, y, anexos::Izquierda(Catalogo("833", anexos::Campo(rs, "tip_norma"), 20), 20), pagina);
    Texto(2500, y, anexos::Izquierda(anexos::Campo(rs, "num_norma"), 15), pagina);
    Texto(4800, y, anexos::Izquierda(anexos::Campo(rs, "anho_norma"), 15), pagina);
    Texto(6200, y, anexos::Izquierda(anexos::Campo(rs, "art_norma"), 15), pagina);
    Texto(9400, y, anexos::Monto(anexos::Campo(rs, "mto_credito"), "###,###,###,###", 15), pagina);
}

void FilaRentaExterior(jet::Recordset& rs, int y, int pagina)
{
    // A "0" is prefixed to the stored document type before the catalogue 605 lookup.
    const QString tipo = QStringLiteral("0") + anexos::Campo(rs, "tip_doc_ext");
    Texto(250, y, anexos::Izquierda(Catalogo("605", tipo, 20), 30), pagina);
    Texto(2500, y, anexos::Izquierda(anexos::Campo(rs, "DOC_ID_EXT"), 20), pagina);
    Texto(4800, y, anexos::Izquierda(Catalogo("976", anexos::Campo(rs, "cod_pais"), 21), 30), pagina);
    Texto(7900, y, anexos::Monto(anexos::Campo(rs, "mto_impuesto"), "###,###,###,###", 15), pagina);
    Texto(9900, y, anexos::Monto(anexos::Campo(rs, "mto_alicuota"), "###.#0", 15), pagina);
}

} // namespace

// Both coordinates are references: for 103 and 105 the title row moves them down 270, and the
// caller sees that shift. Other boxes print "Anexo Casilla" 270 above textoY and leave both
// unchanged.
void pImprimeCabeceraDetalle(int16_t& cuadroY, int16_t& textoY, int tamano, int16_t pagina, int16_t casilla)
{
    if (EsOtros(casilla)) {
        Texto(300, textoY,
            casilla == 103
                ? QStringLiteral("III.- DETALLE DEL RUBRO OTROS DEL ASISTENTE DE LA CASILLA 103(Adiciones "
                                 "para determinar la Renta Imponible)")
                : QStringLiteral("IV.-DETALLE DEL RUBRO OTROS DEL ASISTENTE DE LA CASILLA 105(Deducciones "
                                 "para determinar la Renta Imponible)"),
            pagina, true, 9);
        Cuadro(200, cuadroY, 11800, cuadroY + 270, pagina);
        cuadroY = int16_t(cuadroY + 270);
        textoY = int16_t(textoY + 270);
    } else {
        Texto(250, textoY - 270, QStringLiteral("Anexo Casilla ") + QString::number(casilla), pagina, true,
            tamano);
    }
    const bool exterior = casilla == 123;
    // Indexed by the bool: row 1 serves box 123, whose dividers at 7000 and 9800 bracket the tax
    // and rate columns printed at 7900 and 9900 by FilaRentaExterior.
    const int bordes[2][5] = { { 11800, 2300, 4700, 6000, 8800 }, { 11800, 2300, 4700, 7000, 9800 } };
    for (int derecha : bordes[exterior])
        Cuadro(200, cuadroY, derecha, cuadroY + 540, pagina);
    // linea moves a caption down by 270 lines, so the rate caption takes two rows.
    const auto caption = [&](int x, const char* texto, int linea = 0) {
        Texto(x, textoY + 270 * linea, QString::fromUtf8(texto), pagina, false, tamano);
    };
    if (exterior) {
        caption(250, "Tipo de documento");
        caption(2400, "Número de documento");
        caption(4800, "País");
        caption(7100, "Monto del Impuesto");
        caption(9900, "Monto de la ");
        caption(9900, "   alicuota", 1);
    } else {
        caption(250, "Tipo de norma");
        caption(2400, "Número");
        caption(4800, "Año");
        caption(6100, "Articulo");
        caption(10100, "Monto");
    }
}

void pImprimeDetalleCasilla(int16_t casilla)
{
    anexos::MarcarEnviada();
    // Box 103 starts at giPagina + 2, so one page number is skipped; every other box starts at
    // giPagina + 1.
    int16_t n = int16_t(giPagina + (casilla == 103 ? 2 : 1));
    // Opens page n and prints the heading, leaving ty on the first data line minus 270. Traced:
    // for plain boxes ty goes 350 → 620, so the first row lands at 890. For 103/105 the title
    // shifts ty to 620, then 890, so the first row lands at 1160.
    const auto cabecera = [&](int16_t& ty) {
        NuevaHoja(n);
        int16_t fy = 300;
        ty = 350;
        pImprimeCabeceraDetalle(fy, ty, 8, n, casilla);
        ty = int16_t(ty + 270);
    };
    int16_t y = 0;
    cabecera(y);

    // The value queried is 546 for box 103 and 554 for box 105; any other box queries its own
    // number.
    const int filas = casilla == 103 ? 546 : casilla == 105 ? 554 : casilla;
    auto rs = anexos::Filas(casilla == 123 ? QStringLiteral("F947RTAFTEEXT") : QStringLiteral("F929CREDITOS"),
        QStringLiteral(" AND VAL(CASILLA) = ?"), { filas });
    int contador = 0;
    for (; !rs->IsEOF(); rs->MoveNext()) {
        // After 50 rows the next row opens a new page with a fresh heading and restarts the count
        // at 1.
        if (++contador > kFilasPorHoja) {
            ++n;
            cabecera(y);
            contador = 1;
        }
        y = int16_t(y + 270);
        if (casilla == 123)
            FilaRentaExterior(*rs, y, n);
        else
            FilaCredito(*rs, y, n);
    }
    rs->Close();
    // giPagina ends on the last page printed, including the page skipped for box 103.
    giPagina = n;
}

} // namespace reports
