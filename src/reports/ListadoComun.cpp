// The shared layout of the annex listings and the order in which they print.

#include "reports/Listados.h"

#include "reports/EstadoReporte.h"
#include "reports/ListadoBusquedas.h"

#include "basic/Strings.h"
#include "jet/Recordset.h"
#include "shared/core/Direccion.h"

namespace reports
{

namespace
{

void CabeceraListado(const Posicion& p, const DefListado& def)
{
    // With the header flag set, the landscape tag is written again each time the header is drawn,
    // so every continuation page gets it too; ImprimirListado itself writes the tag only on the
    // first page.
    if (def.etiquetaEnCabecera)
        Etiqueta(true);
    Texto(250, p.y - 270, def.titulo, p.pagina, true);
    for (const auto& [x1, x2] : def.cuadros)
        Cuadro(x1, p.top, x2, p.top + 540, p.pagina);
    for (const CaptionListado& c : def.captions)
        Texto(c.x, p.y + 270 * c.linea, QString::fromUtf8(c.texto), p.pagina);
}

// Every listing sheet starts this way: the page number goes up by one, the position returns to the
// top of a sheet and the new sheet is opened under the new number.
void HojaListado(Posicion& p)
{
    ++p.pagina;
    p.inicioHoja();
    NuevaHoja(p.pagina);
}

// The generic listing of a table, numbered on from the listing before it.
void Generico(Posicion& p, bool hay, const char* tabla, const char* titulo)
{
    // When the has-rows flag is off, no page is started and the position's page is left as it is.
    if (!hay)
        return;
    // The generic listing starts on the page after the current one and stores its last page in
    // giPagina. Reading it back keeps the page count running on into the next listing.
    pImprimeTablaAnexo(QString::fromLatin1(tabla), QString::fromUtf8(titulo), p.pagina + 1);
    p.pagina = giPagina;
}

} // namespace

void Columna(const Posicion& p, int x, const QString& texto, int tamano)
{
    Texto(x, p.y, texto, p.pagina, false, tamano);
}

void ImprimirListado(Posicion& p, const DefListado& def)
{
    if (!def.hay())
        return;
    // A listing without rows prints nothing. One with rows always opens a sheet of its own, even
    // if it has a single row.
    HojaListado(p);
    Etiqueta(def.horizontal);
    CabeceraListado(p, def);
    p.avanzar();
    auto rs = AbrirFilasDeclaracion(def.tabla, def.extra);
    int filas = 0;
    for (; !rs->IsEOF(); rs->MoveNext()) {
        // The row counter allows `limite` rows a page. With a limit of 50, row 51 raises the count
        // to 51, which starts a new sheet and header and restarts the count at 1. Every page, the
        // first included, then holds 50 rows.
        if (++filas > def.limite) {
            HojaListado(p);
            CabeceraListado(p, def);
            filas = 1;
            p.avanzar();
        }
        p.avanzar();
        def.fila(p, *rs);
    }
    rs->Close();
    if (def.pie)
        def.pie(p);
}

// The listings print in a fixed order: non-domiciled, then assets and losses, then operations.
// Next come the contracts and representation tables, then exports, and last vehicles and research.
// Each one passes the position's page on to the next.
void ImprimirListadosAnexos(Posicion& p)
{
    ImprimirNoDomiciliados(p);
    for (const DefListado& def : ListadosActivos())
        ImprimirListado(p, def);
    for (const DefListado& def : ListadosOperaciones())
        ImprimirListado(p, def);
    Generico(p, gbHayColDet, "F947COLDET", "DETALLE DE CONTRATOS DE COLABORACIÓN EMPRESARIAL");
    Generico(p, gbHayGasRep, "F945GASREP", "DETALLE DE GASTOS DE REPRESENTACIÓN");
    ImprimirListado(p, ListadoExportaciones());
    Generico(p, gbHayVehic, "f947vehic", "DECLARACIÓN DE IDENTIFICACIÓN DE VEHICULOS");
    Generico(p, gbHayGasInv, "F947GASINV", "GASTOS DE INVESTIGACIÓN CIENTÍFICA Y TECNOLÓGICA");
}

QString RellenaDerecha(const QString& texto, int ancho)
{
    // A text already as wide as `ancho` or wider comes back whole. A text of 4 characters padded
    // to 10 gets 6 blanks, and no call adds more than 80.
    const int faltan = ancho - basic::Len(texto);
    return faltan <= 0 ? texto : texto + basic::Space(std::min(faltan, 80));
}

QString RellenaIzquierda(const QString& texto, int ancho)
{
    const int faltan = ancho - basic::Len(texto);
    return faltan <= 0 ? texto : basic::Space(std::min(faltan, 80)) + texto;
}

QString TextoDireccion(jet::Recordset& rs, bool abreviar)
{
    // Each address part is read from the row column that shared::kCamposDireccion names at that
    // index.
    auto valor = [&rs](int i) { return CampoTexto(rs, QString::fromLatin1(shared::kCamposDireccion[i])); };
    auto abreviatura = [&valor](int tipo) {
        // The road type index takes the road abbreviation; any other index takes the zone
        // abbreviation. A blank follows either one, to keep it apart from the name.
        return (tipo == shared::kTipoVia ? AbrevTipoVia(valor(tipo)) : AbrevTipoZona(valor(tipo))) + u' ';
    };
    return abreviar ? shared::ComponerDireccion(valor, abreviatura) : shared::ComponerDireccion(valor);
}

} // namespace reports
