// The fixed-asset pages of the box assistants: the movement of the nine asset classes
// (boxes 317, 380, 381, 382) and their accumulated depreciation (boxes 328, 383). Each is
// one page of two tables, one above the other, and the box total.
#include "reports/PaginasAnexos.h"

#include "reports/PaginaComun.h"
#include "reports/core/EscritorReporte.h"

#include "basic/Conversions.h"
#include "basic/Format.h"
#include "jet/Recordset.h"

#include <map>
#include <optional>
#include <vector>

namespace reports
{

namespace
{

using anexos::Rect;
using anexos::Trazo;
using anexos::Txt;

// Added to every row, label and amount y of the lower table: class 1's row, 2190 to 2730 above, is
// drawn from 8940 to 9480, right under the lower heading, which ends at 8940.
constexpr int kSegundaTabla = 6750; // the second table repeats the rows this far down

// Rows of the classes in the first table: top, bottom and the line of the amounts.
constexpr int kArriba[9] = { 2190, 2730, 3270, 4080, 4620, 5160, 5700, 6240, 6780 };
// Each class's bottom is the next class's top, so the nine rows stack without gaps from 2190 to
// 7320.
constexpr int kAbajo[9] = { 2730, 3270, 4080, 4620, 5160, 5700, 6240, 6780, 7320 };
// Each amount line lies 220 above its row's bottom, for example 2730 - 2510.
constexpr int kLineaMontos[9] = { 2510, 3050, 3860, 4400, 4940, 5480, 6020, 6560, 7100 };

// One line of a class label at its y. A class's last label line shares the y of its amount line
// ("otras construc." and the amounts are both at 3050); a one-line label sits 50 below the row's
// top instead.
struct Etiqueta {
    int y;
    const char* texto;
};
// clang-format off
const std::vector<Etiqueta> kEtiquetas[9] = {
    {{2240, "Terrenos"}},
    {{2780, "Edificios y"}, {3050, "otras construc."}},
    {{3320, "Maquinaria,"}, {3590, "Equipo y otras"}, {3860, "unid. de explot."}},
    {{4130, "Unidades de"}, {4400, "Transporte"}},
    {{4670, "Muebles y"}, {4940, "Enseres"}},
    {{5210, "Equipos Diversos"}},
    {{5750, "Unidades de"}, {6020, "Reemplazo"}},
    {{6290, "Unidades"}, {6560, "por recibir"}},
    {{6830, "Trabajos"}, {7100, "en curso"}},
};

// The upper movement heading runs from the title band at 570 down to 2190, where kArriba's first
// row starts; heading strokes never get the table's dy.
const Trazo kCabeceraMovimiento[] = {
    Txt(370, 890, "Valor Histórico al 31/12/{P}", true),
    Rect(300, 570, 11000, 840), Rect(300, 840, 11000, 1110),
    Txt(350, 1430, "Clase de Activo"), Txt(350, 1700, "     Fijo"), Txt(2150, 1430, " Saldos inic."),
    Txt(2150, 1700, "al 01/01/{P}"), Txt(5800, 1160, "ADICIONES"), Txt(3650, 1700, "  Compras y  "),
    Txt(3650, 1970, "   Mejoras  "), Txt(5150, 1970, "   Aportes"), Txt(6650, 1430, " Reorganiz. de Sociedades"),
    Txt(6650, 1970, "    Costo"), Txt(8150, 1700, " Incremento"), Txt(8150, 1970, " Mayor valor"),
    Rect(300, 1110, 2050, 2190), Rect(2050, 1110, 3550, 2190), Rect(3550, 1110, 9550, 1380),
    Rect(5050, 1380, 6550, 2190), Rect(6550, 1380, 9550, 1650), Rect(6550, 1650, 8050, 2190),
    Rect(8050, 1650, 9550, 2190),
};
// The lower movement heading is drawn at its own coordinates, 7860 to 8940, with the other
// additions, the two retirements and the closing balances.
const Trazo kSegundaMovimiento[] = {
    Txt(350, 8180, "Clase de Activo"), Txt(350, 8450, "     Fijo"), Txt(2950, 7910, "ADICIONES"),
    Txt(2150, 8180, "Incremento "), Txt(2150, 8450, "por revaluac."), Txt(2150, 8720, "voluntaria"),
    Txt(3650, 8720, "    Otras"), Txt(6100, 7910, "RETIROS"), Txt(5150, 8720, "   Ventas"), Txt(6650, 8720, "    Otros"),
    Txt(8150, 8180, "  Saldos   "), Txt(8150, 8450, " Finales al "), Txt(8150, 8720, " 31/12/{P}"),
    Rect(300, 7860, 2050, 8940), Rect(2050, 7860, 5050, 8130), Rect(2050, 7860, 9550, 8130),
    Rect(2050, 8130, 3550, 8940), Rect(2050, 8130, 5050, 8940), Rect(5050, 7860, 8050, 8130),
    Rect(6550, 8130, 8050, 8940), Rect(8050, 8130, 9550, 8940),
};

// The upper depreciation heading has six amount columns reaching x 11000, with the rate column
// between the initial balances and the charges on them.
const Trazo kCabeceraDepreciacion[] = {
    Rect(300, 570, 11000, 840),
    Txt(370, 890, "Valor Histórico al 31/12/{P}", true), Rect(300, 840, 11000, 1110),
    Txt(350, 1430, "Clase de Activo"), Txt(350, 1700, "     Fijo"), Rect(300, 1110, 2050, 2190),
    Txt(2150, 1430, " Saldos inic."), Txt(2150, 1700, "al 01/01/{P}"), Rect(2050, 1110, 3550, 2190),
    Txt(8000, 1160, "ADICIONES"), Rect(6550, 1110, 11000, 1380),
    Txt(3650, 1970, "  % Deprec."), Rect(3550, 1110, 5050, 2190),
    Txt(5150, 1730, "De Saldos "), Txt(5150, 1970, "Iniciales "), Rect(5050, 1110, 6550, 2190),
    Txt(8150, 1430, " Reorganiz. de Sociedades"), Txt(6650, 1700, "Compras  Mej."), Txt(6650, 1970, "y Aportes"),
    Rect(6550, 1380, 8050, 2190), Rect(8050, 1380, 11000, 1650),
    Txt(8150, 1700, "   Costo   "), Rect(9550, 1650, 11000, 2190),
    Txt(9650, 1700, " Incremento"), Txt(9650, 1970, " Mayor valor"),
};
// The lower depreciation heading has a total charge column and one retirement column for sales and
// others.
const Trazo kSegundaDepreciacion[] = {
    Txt(350, 8180, "Clase de Activo"), Txt(350, 8450, "     Fijo"), Rect(300, 7860, 2050, 8940),
    Txt(2950, 7910, "ADICIONES"), Rect(2050, 7860, 5050, 8130), Rect(2050, 7860, 9550, 8130),
    Txt(2150, 8180, "Incremento "), Txt(2150, 8450, "por revaluac."), Txt(2150, 8720, "voluntaria"),
    Rect(2050, 8130, 3550, 8940),
    Txt(3650, 8720, "    Otras"), Rect(2050, 8130, 5050, 8940),
    Txt(5150, 8180, " Total"), Txt(5150, 8450, "Cargos del"), Txt(5150, 8720, " periodo"),
    Txt(6650, 8180, " Retiros"), Txt(6650, 8450, "por Ventas"), Txt(6650, 8720, " y otros"),
    Rect(6550, 8130, 8050, 8940),
    Txt(8150, 8180, "  Saldos   "), Txt(8150, 8450, " Finales al "), Txt(8150, 8720, " 31/12/{P} "),
    Rect(8050, 8130, 9550, 8940),
};
// clang-format on

// The cells of one class row; an absent cell writes nothing.
using Celdas = std::vector<std::optional<QString>>;

// One of the two tables of a page: its heading, the class labels, and per class the row's
// rectangles (x1, x2 pairs) and its cells at the given x.
struct Tabla {
    // The heading strokes form a half-open range, built from std::begin and std::end of one of the
    // arrays above.
    const Trazo* cabecera;
    const Trazo* finCabecera;
    int dy;
    // These are the (x1, x2) of the boxes drawn over every class row from its top to its bottom;
    // the last pair spans the whole row.
    std::vector<std::pair<int, int>> marcos;
    // This is the x of each amount: cell i of a row is written at x[i], so every row needs at
    // least x.size() cells.
    std::vector<int> x;
};

void EscribirTabla(const Tabla& t, const Celdas (&filas)[9], int pagina, bool comaMaquinaria)
{
    anexos::Trazar(t.cabecera, t.finCabecera, pagina);
    for (int c = 0; c < 9; ++c)
        for (const Etiqueta& e : kEtiquetas[c]) {
            QString texto = QString::fromLatin1(e.texto);
            // Only the lower movement table passes false, printing "Maquinaria" without its comma;
            // the test is on the exact label text.
            if (!comaMaquinaria && texto == u"Maquinaria,")
                texto.chop(1);
            Texto(350, e.y + t.dy, texto, pagina);
        }
    for (int c = 0; c < 9; ++c) {
        for (const auto& [x1, x2] : t.marcos)
            Cuadro(x1, kArriba[c] + t.dy, x2, kAbajo[c] + t.dy, pagina);
        // A nullopt cell skips the write; an empty string is still passed through Derecha and
        // written like any amount.
        for (size_t i = 0; i < t.x.size(); ++i)
            if (filas[c][i])
                Texto(t.x[i], kLineaMontos[c] + t.dy, anexos::Derecha(*filas[c][i], 14), pagina);
    }
}

// The first row of a class of the box, or none.
std::unique_ptr<jet::Recordset> FilaClase(const char* tabla, const QString& casilla, int clase)
{
    // The box and the 1-based class number fill the two ? in that order; the callers read only the
    // current row.
    return anexos::Filas(QString::fromLatin1(tabla), QStringLiteral(" AND CASILLA=? AND CLASEACT=?"),
        { casilla, QString::number(clase) });
}

QString Formato(jet::Recordset& rs, const char* campo, const char* patron = "#,###,###,##0")
{
    return basic::Format(basic::Variant(anexos::Campo(rs, campo)), QString::fromLatin1(patron));
}

// A retirement, stored negative, in parentheses by its absolute value; none when empty.
std::optional<QString> Retiro(const QString& formateado)
{
    if (formateado.isEmpty())
        return std::nullopt;
    // Works from the text Formato made: anexos::Entero turns it back into a number, Abs drops the
    // stored minus, and the pattern prints it in parentheses without thousands separators.
    return basic::Format(
        basic::Variant(basic::Abs(anexos::Entero(formateado))), QStringLiteral("(##########)"));
}

// The page's title, its two tables and the total line of the closing balances.
void EscribirPagina(const QString& casilla, const QString& titulo, const Tabla& primera, const Celdas (&p)[9],
    const Tabla& segunda, const Celdas (&s)[9], double total, bool comaEnSegunda)
{
    // Takes the next page number from the global giPagina and starts that sheet before anything is
    // drawn on it.
    const int pagina = ++giPagina;
    NuevaHoja(pagina);
    Texto(350, 620, titulo, pagina, true);
    // The upper table always keeps "Maquinaria,"; comaEnSegunda decides only for the lower one.
    EscribirTabla(primera, p, pagina, true);
    EscribirTabla(segunda, s, pagina, comaEnSegunda);
    // A negative total keeps its sign: printing 0 would hide the balances it adds up.
    Texto(4650, 14120, anexos::Derecha(QStringLiteral("TOTAL Casilla ") + casilla, 14), pagina, true);
    // total is a sum of whole amounts, so printing it with no decimals hands Monto a plain number
    // to format at width 19.
    Texto(7550, 14120, anexos::Monto(QString::number(total, 'f', 0), "#,###,###,##0", 19), pagina, true);
    Cuadro(300, 14070, 9550, 14340, pagina);
}

} // namespace

void pImprimeMovimientoActivos(const QString& casilla)
{
    // titulos.at below throws std::out_of_range for any other box. It runs while the arguments to
    // EscribirPagina are built, after the nine queries but before a page number is taken.
    static const std::map<QString, const char*> titulos {
        { QStringLiteral("317"),
            "IX.-  ASISTENTE DE LA CASILLA 317 (MOVIMIENTO DE INMUEBLES, MAQUINARIA Y  EQUIPO)" },
        { QStringLiteral("380"),
            "IX.-  ASISTENTE DE LA CASILLA 380 (MOVIMIENTO DE INVERSIONES INMOBILIARIAS)" },
        { QStringLiteral("381"),
            "IX.-  ASISTENTE DE LA CASILLA 381 (MOVIMIENTO DE ACTIVOS ADQUIRIDOS EN ARRENDAMIENTO "
            "FINANCIERO)" },
        { QStringLiteral("382"),
            "IX.-  ASISTENTE DE LA CASILLA 382 (MOVIMIENTO DE INMUEBLES, MAQUINARIA Y  EQUIPO)" },
    };
    Celdas primera[9], segunda[9];
    double total = 0;
    for (int c = 0; c < 9; ++c) {
        // A class without a row gets five empty upper cells. Below, its cells are empty strings
        // except the two retirements, which stay absent and write nothing.
        primera[c] = Celdas(5, QString());
        segunda[c] = Celdas { QString(), QString(), std::nullopt, std::nullopt, QString() };
        auto rs = FilaClase("F915MOV_IME", casilla, c + 1);
        if (!rs->IsEOF()) {
            primera[c] = { Formato(*rs, "SaldoIni"), Formato(*rs, "AdiCompMej"), Formato(*rs, "AdiAportes"),
                Formato(*rs, "AdiCosto"), Formato(*rs, "AdiIncMayorVal") };
            // The closing balance is formatted once and used twice: as the last lower cell and,
            // through Entero, in the box total.
            const QString final = Formato(*rs, "SaldoFin");
            segunda[c] = { Formato(*rs, "AdiIncRevVol"), Formato(*rs, "AdiOtras"),
                Retiro(Formato(*rs, "RetVentas")), Retiro(Formato(*rs, "RetOtros")), final };
            total += anexos::Entero(final);
        }
        rs->Close();
    }
    // Both movement tables share these boxes and the five amount columns, so the rows above and
    // below line up.
    const std::vector<std::pair<int, int>> marcos { { 300, 2050 }, { 2050, 3550 }, { 3550, 5050 },
        { 5050, 6550 }, { 5050, 8050 }, { 300, 9550 } };
    const std::vector<int> x { 2050, 3550, 5050, 6500, 8050 };
    const Tabla a { std::begin(kCabeceraMovimiento), std::end(kCabeceraMovimiento), 0, marcos, x };
    const Tabla b { std::begin(kSegundaMovimiento), std::end(kSegundaMovimiento), kSegundaTabla, marcos, x };
    EscribirPagina(casilla, QString::fromUtf8(titulos.at(casilla)), a, primera, b, segunda, total, false);
}

void pImprimeDepreciacion(const QString& casilla)
{
    // Any box other than "328" gets the box 383 title.
    const QString titulo = casilla == u"328"
        ? QStringLiteral(
            "X .-  ASISTENTE DE LA CASILLA 328 (MOV. DE LA DEPREC. ACUMULADA INMUEBLES, MAQUINARIA Y  "
            "EQUIPO)")
        : QStringLiteral(
            "X .-  ASISTENTE DE LA CASILLA 383 (MOV. DE LA DEPREC.INVER.INMOB, ACTIVOS ADQUIRIDOS EN "
            "ARREND. FINANC. E IME ACUM.)");
    Celdas primera[9], segunda[9];
    double total = 0;
    for (int c = 0; c < 9; ++c) {
        primera[c] = Celdas(6, QString());
        // Depreciation defaults are six empty upper cells, and below four empty strings with the
        // sales retirement absent.
        segunda[c] = Celdas { QString(), QString(), QString(), std::nullopt, QString() };
        auto rs = FilaClase("F915MOVDA_IME", casilla, c + 1);
        if (!rs->IsEOF()) {
            // The rate "Deprec" is the only cell formatted with two decimals.
            primera[c] = { Formato(*rs, "SaldoIni"), Formato(*rs, "Deprec", "###,##0.00"),
                Formato(*rs, "CarDPSaldoIni"), Formato(*rs, "CarDPCompMej"), Formato(*rs, "CarDPCosto"),
                Formato(*rs, "CarDPIncMayorVal") };
            const QString final = Formato(*rs, "SaldoFin");
            // The third lower cell is the period's total charge; only sales retirements are read,
            // shown in parentheses.
            segunda[c] = { Formato(*rs, "CarDPIncRevVol"), Formato(*rs, "CarDPOtras"),
                Formato(*rs, "CarDPTotCarPer"), Retiro(Formato(*rs, "RetVentas")), final };
            total += anexos::Entero(final);
        }
        rs->Close();
    }
    const Tabla a { std::begin(kCabeceraDepreciacion), std::end(kCabeceraDepreciacion), 0,
        { { 300, 2050 }, { 2050, 3550 }, { 3550, 5050 }, { 5050, 6550 }, { 5050, 8050 }, { 5050, 9550 },
            { 300, 11000 } },
        { 2050, 3550, 5050, 6500, 8050, 9500 } };
    const Tabla b { std::begin(kSegundaDepreciacion), std::end(kSegundaDepreciacion), kSegundaTabla,
        { { 300, 2050 }, { 2050, 3550 }, { 3550, 5050 }, { 5050, 6550 }, { 5050, 8050 }, { 300, 9550 } },
        { 2050, 3550, 5050, 6500, 8050 } };
    EscribirPagina(casilla, titulo, a, primera, b, segunda, total, true);
}

} // namespace reports
