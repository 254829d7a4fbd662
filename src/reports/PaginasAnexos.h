#pragma once

#include "basic/Variant.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>

namespace jet
{
class Recordset;
}

namespace reports
{

// The annex part of the return report ("Con Anexos"), as the section driver calls it. Each
// routine starts its own pages after giPagina, leaves giPagina on the last page it wrote and
// handles no error. The driver runs the counters that guard them (ContadoresReporte.h)
// before each call. A Null in any annex row prints as an empty value and the page goes on.

void pImprimeAdicionesDeducciones();
void pImprimeAsistenteCasilla(const QString& casilla);
void pImprimeAnexoCasilla(int16_t casilla);
void pImprimeDetalleCasilla(int16_t casilla);
void pImprimeAnexoHidrocarburos();
void pImprimeAnexoMineria();
void pImprimeAdicionesConcesion();
void pImprimeDeduccionesConcesion();
void pImprimeDistribucionLegal();
void pImprimeOtrasAdicDeduc();

// --- pieces of the annex pages, shared between their files ---

// Caption table of the run: entries 0 to 46 the captions of the additions of box 103 (a
// description, blanks, then its legal basis from the word "Base"); entries 101 to 147 one
// number per caption (the box on the box-103 page, the column on the concession page).
extern std::array<QString, 148> gaTextoRep;
void pCargaTextosAdiciones();
// The printed lines of a caption: its description on one, two or three lines (cut at 100,
// or at 90 and 180 from 200 characters on), then its legal basis ("" for none).
QStringList LineasCaption(const QString& caption);

// The ten deductions of box 105, in print order: their lines, the box of the return and
// the column of the concession deductions that each shows.
struct Deduccion {
    int casilla;
    int columna; // mto_deduc_N
    QStringList lineas;
};
const QList<Deduccion>& Deducciones();

// One page of monthly bases of an addition of box 103 (539 or 731). Adds 1 to giPagina and
// hands back in `pagina` the page it wrote, one more than giPagina.
void pImprimeBasesMensuales(int16_t& casilla, int16_t& casillaPadre, int16_t& pagina);
// The loss compensation page and the income split page that close pImprimeAdicionesDeducciones.
void pImprimePerdidasCompensables();
void pImprimeDistribucionCasillas();
// The heading of a page of a box detail list; moves both positions down one line for the
// "Otros" lists of boxes 103 and 105.
void pImprimeCabeceraDetalle(int16_t& cuadroY, int16_t& textoY, int tamano, int16_t pagina, int16_t casilla);

// The heading of a page of other concession adjustments; moves both positions down one line.
void pCabeceraOtrasAdicDeduc(int16_t& rectTop, int16_t& lineY, int tamano, int16_t pagina);

// Listings of the box assistants, chosen by pImprimeAsistenteCasilla.
void pImprimeMovimientoActivos(const QString& casilla); // 317, 380, 381, 382
void pImprimeDepreciacion(const QString& casilla); // 328, 383
void pImprimePagos126();
void pImprimePagos128();
void pImprimePagos131();

namespace anexos
{

// gbHistRep from the print menu's choice, as every annex routine sets it on entry.
void MarcarEnviada();

// The rows of the printed return in `tabla` (its sent twin of gsCorrel while gbHistRep is
// set), the RUC compared trimmed. `extra` is a fixed condition of the caller with its own
// bound values; `orden` a fixed ORDER BY. The query text stays in shared::gsSql.
std::unique_ptr<jet::Recordset> Filas(const QString& tabla, const QString& extra = QString(),
    const QList<basic::Variant>& valores = {}, const QString& orden = QString());

// A column as text: Null gives "", a date dd/mm/yyyy.
QString Campo(jet::Recordset& rs, const char* campo);
bool Nulo(jet::Recordset& rs, const char* campo);

// A stored amount formatted with `patron` and right-aligned in `ancho` characters; a text
// longer than the width comes back whole.
QString Monto(const QString& valor, const char* patron, int ancho);
// "###,###,###,##0;(###,###,###,##0)" in 16 characters, or 17 when the value is below 0 so
// that the closing parenthesis stands one column to the right of the digits.
QString MontoSigno(const QString& valor);
// The whole-number value of a stored amount ("#########0" read back); "" and Null count 0.
double Entero(const QString& valor);
// Right-aligned in `ancho` (a longer text whole) and left-aligned in exactly `ancho`.
QString Derecha(const QString& texto, int ancho);
QString Izquierda(const QString& texto, int ancho);

// One drawing of a fixed layout: a text at (x, y), or with `texto` null a rectangle from
// (x, y) to (x2, y2). "{P}" in a text stands for the period.
struct Trazo {
    int x;
    int y;
    int x2;
    int y2;
    const char* texto;
    bool negrita;
};
inline constexpr Trazo Txt(int x, int y, const char* texto, bool negrita = false)
{
    return { x, y, 0, 0, texto, negrita };
}
inline constexpr Trazo Rect(int x1, int y1, int x2, int y2)
{
    return { x1, y1, x2, y2, nullptr, false };
}
// Writes the drawings in order on `pagina`, moved down by `dy`; texts in size `tamano`.
void Trazar(const Trazo* desde, const Trazo* hasta, int pagina, int dy = 0, int tamano = 8);
template <size_t N> void Trazar(const Trazo (&t)[N], int pagina, int dy = 0, int tamano = 8)
{
    Trazar(t, t + N, pagina, dy, tamano);
}

} // namespace anexos

} // namespace reports
