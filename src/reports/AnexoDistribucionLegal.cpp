// The last annex pages: the legal distribution of each concession's income (four
// concessions a page) and the other additions and deductions of all of them (50 a page).
#include "reports/PaginasAnexos.h"

#include "reports/PaginaComun.h"
#include "reports/core/EscritorReporte.h"

#include "jet/Recordset.h"
#include "shared/core/Catalogo.h"

namespace reports
{

namespace
{

// Pairs the caption printed on a line of a concession's block with the F921DISLEG column whose
// amount goes beside it.
struct Participacion {
    const char* caption;
    const char* columna;
};

// The five lines of each block, printed in this order under the concession heading.
const Participacion kDistribucion[] = {
    { "Participación de los Trabajadores", "mto_tra" },
    { "Participación Comunidad Laboral", "mto_com" },
    { "Participación Patrimonial de los Trabajadores", "mto_pat" },
    { "Investigación Científica y Tecnológica", "mto_inv" },
    { "Distribución Legal de la Renta Neta, ACM", "mto_dis" },
};

// Draws one concession's block from the current row: the heading, the five amounts and a blank
// line, seven steps of 270 in all (1890). y is the text line and t the rectangle top, which the
// caller keeps 50 apart. Four blocks starting at y 350 end at y 7910.
void BloqueDistribucion(jet::Recordset& rs, int& y, int& t)
{
    // The block goes on the page last opened. The caller must have called NuevaHoja for giPagina.
    const int n = giPagina;
    Texto(300, y,
        QStringLiteral("DISTRIBUCIÓN LEGAL DE LA RENTA: CONCESIÓN ") + anexos::Campo(rs, "num_conc_lote"), n,
        true, 9);
    // The heading's frame spans the full width, 150 to 8500. Each amount line splits that width
    // into caption, a narrow middle cell and amount cells.
    Cuadro(150, t, 8500, t + 270, n);
    y += 270;
    t += 270;
    for (const Participacion& p : kDistribucion) {
        Texto(300, y, QString::fromUtf8(p.caption), n);
        Cuadro(150, t, 6000, t + 270, n);
        Cuadro(6000, t, 6400, t + 270, n);
        Texto(6500, y, anexos::MontoSigno(anexos::Campo(rs, p.columna)), n);
        Cuadro(6400, t, 8500, t + 270, n);
        y += 270;
        t += 270;
    }
    // The blank step separates this block from the next one on the page.
    y += 270;
    t += 270;
}

} // namespace

// Draws a framed title and then a two-line column header. The header is five nested rectangles
// that all start at 200, so their right edges make the column lines at 2300, 3900, 6700, 9400 and
// 11200. Only the title's 270 is added to rectTop and lineY. The caller must step past the 540 of
// the header itself.
void pCabeceraOtrasAdicDeduc(int16_t& rectTop, int16_t& lineY, int tamano, int16_t pagina)
{
    Texto(300, lineY, QStringLiteral("OTRAS ADICIONES Y DEDUCCIONES DE MINERIA E HIDROCARBUROS"), pagina,
        true, 9);
    Cuadro(200, rectTop, 11200, rectTop + 270, pagina);
    lineY = int16_t(lineY + 270);
    rectTop = int16_t(rectTop + 270);
    for (int derecha : { 11200, 2300, 3900, 6700, 9400 })
        Cuadro(200, rectTop, derecha, rectTop + 540, pagina);
    // Each caption starts just right of its column's left line.
    const std::pair<int, const char*> captions[] = { { 250, "Concesión" }, { 2400, "Tipo Adi/Ded" },
        { 4000, "Tipo de norma" }, { 6800, "Número" }, { 9500, "Monto" } };
    for (const auto& [x, texto] : captions)
        Texto(x, lineY, QString::fromUtf8(texto), pagina, false, tamano);
}

// Opens a new page before row 0, 4, 8 and so on, resetting y and t, so that 9 rows take 3 pages
// (the count PaginasDistribucionLegal gives). No rows print no page.
void pImprimeDistribucionLegal()
{
    auto rs = anexos::Filas(QStringLiteral("F921DISLEG"));
    int y = 350, t = 300;
    for (int c = 0; !rs->IsEOF(); rs->MoveNext(), ++c) {
        if (c % 4 == 0) {
            NuevaHoja(++giPagina);
            y = 350;
            t = 300;
        }
        BloqueDistribucion(*rs, y, t);
    }
    rs->Close();
}

// Page numbers are counted in pagina and written back to giPagina only at the end. cabecera opens
// a page, draws the header and returns 890, the line above the first row. The first row is printed
// at 1160, below the header's bottom edge at 1110. The header page is drawn even when there are no
// rows.
void pImprimeOtrasAdicDeduc()
{
    anexos::MarcarEnviada();
    int16_t pagina = int16_t(giPagina + 1);
    const auto cabecera = [&pagina]() {
        NuevaHoja(pagina);
        int16_t top = 300, linea = 350;
        pCabeceraOtrasAdicDeduc(top, linea, 8, pagina);
        return linea + 270;
    };
    int y = cabecera();
    auto rs = anexos::Filas(
        QStringLiteral("F923OTRAS"), QString(), {}, QStringLiteral(" ORDER BY num_conc_lote,tip_adi_ded "));
    int n = 0;
    for (; !rs->IsEOF(); rs->MoveNext()) {
        // n is raised before the test, so rows 1 to 50 stay on the page and row 51 opens the next
        // page as its row 1.
        if (++n > 50) {
            ++pagina;
            y = cabecera();
            n = 1;
        }
        y += 270;
        // Only the text "1" counts as an addition; any other value prints as Deducción.
        const bool adicion = anexos::Campo(*rs, "tip_adi_ded") == u"1";
        const QString norma
            = shared::FuncionParam(QStringLiteral("833"), anexos::Campo(*rs, "tip_norma"), 20, 1);
        Texto(250, y, anexos::Izquierda(anexos::Campo(*rs, "num_conc_lote"), 15), pagina);
        Texto(2400, y,
            anexos::Izquierda(adicion ? QStringLiteral("Adición") : QStringLiteral("Deducción"), 9), pagina);
        Texto(4000, y, anexos::Izquierda(norma, 20), pagina);
        Texto(6800, y, anexos::Izquierda(anexos::Campo(*rs, "num_norma"), 15), pagina);
        Texto(9400, y, anexos::Monto(anexos::Campo(*rs, "mto_credito"), "###,###,###,###", 15), pagina);
    }
    rs->Close();
    // Later pages number on from the last page this listing used.
    giPagina = pagina;
}

} // namespace reports
