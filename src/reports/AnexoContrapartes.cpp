// The counterparties of a financial-statement box: document, name and balance of each,
// 50 a page under a repeated heading.
#include "reports/PaginasAnexos.h"

#include "reports/ListadoBusquedas.h"
#include "reports/PaginaComun.h"
#include "reports/core/EscritorReporte.h"

#include "basic/Conversions.h"
#include "basic/Strings.h"
#include "jet/Recordset.h"
#include "shared/core/Globals.h"

namespace reports
{

namespace
{

// All four frames share left edge 200 and top rectTop and are 540 tall; their right edges 2300,
// 4700 and 8800 act as column dividers inside the 11200 outer frame. The captions are written at
// lineY and the title 270 above it.
void pCabeceraAnexoCasilla(int rectTop, int lineY, int tamano, int pagina, int16_t casilla)
{
    // The number keeps the sign position that the number-to-text conversion leaves before it.
    Texto(250, lineY - 270, QStringLiteral("Anexo Casilla ") + basic::Str(basic::Variant(int(casilla))),
        pagina, true, tamano);
    for (int derecha : { 11200, 2300, 4700, 8800 })
        Cuadro(200, rectTop, derecha, rectTop + 540, pagina);
    Texto(250, lineY, QStringLiteral("Tipo de documento"), pagina, false, tamano);
    Texto(2500, lineY, QStringLiteral("Número de documento"), pagina, false, tamano);
    Texto(4800, lineY, QStringLiteral("Nombre o Razón Social"), pagina, false, tamano);
    // The period text from shared::gsPeriodo completes the balance date caption.
    Texto(9100, lineY, QStringLiteral("Saldo al 31/12/") + shared::gsPeriodo, pagina, false, tamano);
}

// A natural person ("1") prints surnames and names, anything else the company name.
QString Nombre(jet::Recordset& rs)
{
    // tipo_des is trimmed before the comparison; the joined name is cut to 30 characters.
    if (basic::Trim(anexos::Campo(rs, "tipo_des")) == u"1")
        return basic::Left(anexos::Campo(rs, "des_apellido_p") + u' ' + anexos::Campo(rs, "des_apellido_m")
                + u' ' + anexos::Campo(rs, "des_nombres"),
            30);
    return anexos::Campo(rs, "des_razon");
}

} // namespace

void pImprimeAnexoCasilla(int16_t casilla)
{
    anexos::MarcarEnviada();
    int pagina = giPagina + 1;
    NuevaHoja(pagina);
    pCabeceraAnexoCasilla(300, 350, 8, pagina, casilla);
    int y = 620;
    auto rs = anexos::Filas(
        QStringLiteral("F915CASEF"), QStringLiteral(" AND VAL(CASILLA) = ?"), { int(casilla) });
    int n = 0;
    for (; !rs->IsEOF(); rs->MoveNext()) {
        // The 51st row of a page opens a new one, repeats the heading and counts itself as row 1.
        // For example, 120 rows print as 50, 50 and 20 over three pages.
        if (++n > 50) {
            ++pagina;
            NuevaHoja(pagina);
            pCabeceraAnexoCasilla(300, 350, 8, pagina, casilla);
            y = 620;
            n = 1;
        }
        // y is advanced before printing, so the first row lands at 890, below the heading frames
        // that span 300–840.
        y += 270;
        Texto(250, y, anexos::Izquierda(AbrevTipoDoc(anexos::Campo(*rs, "tipo_doc")), 12), pagina);
        Texto(2500, y, anexos::Izquierda(anexos::Campo(*rs, "nro_doc"), 15), pagina);
        Texto(4800, y, anexos::Izquierda(Nombre(*rs), 30), pagina);
        Texto(9400, y, anexos::Monto(anexos::Campo(*rs, "saldo"), "###,###,###,###", 15), pagina);
    }
    rs->Close();
    // Leaves giPagina on the last page written so the next section follows it.
    giPagina = int16_t(pagina);
}

} // namespace reports
