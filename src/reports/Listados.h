#pragma once

#include "reports/PaginaComun.h"

#include <QString>
#include <functional>
#include <vector>

namespace jet
{
class Recordset;
}

namespace reports
{

// The annex listings that close the form part of the return report. Each listing starts
// a new page of its own and is written only when the return holds rows for it (the
// has-rows flags of the job). The position's page runs on through all of them and is
// left on the last page written.
void ImprimirListadosAnexos(Posicion& p);

// Rows a page of the listings.
constexpr int kFilasNoDomiciliados = 24; // a break before every 24th row; the first page holds 23
constexpr int kFilasDesuso = 38; // landscape: as many as the rentals listing fits on a sheet
constexpr int kFilasPorHoja = 50; // portrait listings
constexpr int kFilasOperFin = 30;
constexpr int kFilasAlquiler = 38;
constexpr int kFilasExportacion = 40;
constexpr int kFilasGenerico = 24; // the generic listing breaks when its count reaches 24

// One caption of a listing's column header: line 0 at the text y, line 1 270 below.
struct CaptionListado {
    int x;
    int linea;
    const char* texto;
};

// A listing of the common layout: its title and column header, its query and its row.
struct DefListado {
    std::function<bool()> hay; // the has-rows flag
    QString tabla; // stored table; the sent twin is "H" and the name
    QString extra; // fixed extra condition of the query
    bool horizontal;
    int limite;
    QString titulo;
    std::vector<std::pair<int, int>> cuadros; // column-header rectangles, x1 and x2
    std::vector<CaptionListado> captions;
    bool etiquetaEnCabecera = false; // the header itself writes the landscape tag
    std::function<void(const Posicion&, jet::Recordset&)> fila;
    std::function<void(Posicion&)> pie; // lines after the last row
};

void ImprimirListado(Posicion& p, const DefListado& def);

// The listings of assets and losses and of operations, in the order they print.
std::vector<DefListado> ListadosActivos(); // disuse, extraordinary losses, partners, shrinkage
std::vector<DefListado> ListadosOperaciones(); // destroyed goods .. reorganised companies
DefListado ListadoExportaciones();

// The non-domiciled expenses listing, with its own header, two lines a row and totals.
void ImprimirNoDomiciliados(Posicion& p);

// The generic landscape listing of one annex table (collaboration contracts,
// representation expenses, vehicles, research expenses), starting on page `pagina`.
// Leaves the last page written in giPagina.
void pImprimeTablaAnexo(const QString& tabla, const QString& titulo, int pagina);

// Padding that never cuts: blanks on the right (left) up to `ancho`, at most 80 of them.
QString RellenaDerecha(const QString& texto, int ancho);
QString RellenaIzquierda(const QString& texto, int ancho);

// A legend of a listing's first column after its last row: the title 540 below it,
// then the codes 1 and 2 (each in 5 characters) with their texts.
void Leyenda(Posicion& p, const char* titulo, const char* uno, const char* dos);

// A column value written at the row's text y, not bold, size 8 (size 7 in the generic listing).
void Columna(const Posicion& p, int x, const QString& texto, int tamano = 8);

// An address from the columns tip_via .. lote of a row. `abreviar` puts the road and
// zone type's abbreviation before the name (the non-domiciled listing) instead of
// leaving it out (the rentals listing).
QString TextoDireccion(jet::Recordset& rs, bool abreviar);

} // namespace reports
