// The monthly payment assistants: box 126 (payments credited against the ITAN), box 128
// with the withholdings of box 130 and the prior-year balance of box 127, and box 131 (ITAN
// payments). Sixteen months: January of the period to April of the next year.
#include "reports/PaginasAnexos.h"

#include "reports/CasillasReporte.h"
#include "reports/PaginaComun.h"
#include "reports/core/EscritorReporte.h"

#include "basic/Conversions.h"
#include "basic/Format.h"
#include "basic/Strings.h"
#include "jet/Recordset.h"
#include "shared/core/Globals.h"

#include <optional>
#include <vector>

namespace reports
{

namespace
{

// The format of every amount in these lists. The last digit is forced, so a zero prints "0".
const char* const kFormato = "#,###,###,##0";

// The period year is the numeric value of shared::gsPeriodo.
int Anio()
{
    return int(basic::Val(shared::gsPeriodo));
}

// Months 1 to 16 are counted from January of the period. Months 13 to 16 map to months 1 to 4 of
// the next year. With period year A, m = 14 gives A+1 followed by "02", the PER_PAG key.
QString PerPag(int m)
{
    const int anio = m <= 12 ? Anio() : Anio() + 1;
    return QString::number(anio) + QStringLiteral("%1").arg(m <= 12 ? m : m - 12, 2, 10, QLatin1Char('0'));
}

// The same month mapping as PerPag, printed as two-digit month, hyphen and year. For example m =
// 13 gives "01-" followed by A+1.
QString Etiqueta(int m)
{
    const int anio = m <= 12 ? Anio() : Anio() + 1;
    return QStringLiteral("%1").arg(m <= 12 ? m : m - 12, 2, 10, QLatin1Char('0')) + u'-'
        + QString::number(anio);
}

// The text is trimmed before formatting, so padded stored values still read as numbers.
QString Formateado(const QString& valor)
{
    return basic::Format(basic::Variant(basic::Trim(valor)), QString::fromLatin1(kFormato));
}

// The formatted amounts of the month's row of a kind, or none without a row.
std::optional<std::vector<QString>> Mes(int m, const char* tipo, std::initializer_list<const char*> campos)
{
    // Only the first matching ACTA row of that month and TIPO_ASIST is read. Its values come back
    // in the order of campos, so callers index them by that order.
    auto rs = anexos::Filas(QStringLiteral("ACTA"), QStringLiteral(" AND PER_PAG=? AND TIPO_ASIST=?"),
        { PerPag(m), QString::fromLatin1(tipo) });
    // Stays empty when no row matches. Callers print a missing month as blanks or as 0.
    std::optional<std::vector<QString>> r;
    if (!rs->IsEOF()) {
        r.emplace();
        for (const char* c : campos)
            r->push_back(Formateado(anexos::Campo(*rs, c)));
    }
    rs->Close();
    return r;
}

// Right-aligns an amount in ancho characters, 14 for a row.
QString Importe(const QString& formateado, int ancho = 14)
{
    return anexos::Derecha(formateado, ancho);
}

// A list total keeps its sign: printing 0 for a negative sum would hide the payments' balance.
QString Total(double total)
{
    // A total is padded to 19 characters, wider than a row amount.
    return Importe(basic::Format(basic::Variant(total), QString::fromLatin1(kFormato)), 19);
}

// The page of a listing and its running position (text y, rectangle top 50 above it).
struct Hoja : Posicion {
    // Every Hoja opens and numbers a fresh page, so each listing that constructs one starts on a
    // new page.
    Hoja()
    {
        pagina = ++giPagina;
        NuevaHoja(pagina);
    }
    // dy moves the text without moving the position; callers pass 270 to write a caption's second
    // line.
    void txt(int x, const QString& t, bool negrita = false, int dy = 0, int tamano = 8) const
    {
        Texto(x, y + dy, t, pagina, negrita, tamano);
    }
    // Frames each x1..x2 pair from top to top + alto. Nested pairs that share the left edge 300
    // make their right edges the column lines of the row.
    void marcos(std::initializer_list<std::pair<int, int>> xs, int alto = 270) const
    {
        for (const auto& [x1, x2] : xs)
            Cuadro(x1, top, x2, top + alto, pagina);
    }
};

// A heading of two bold lines, each framed from 300 to `derecha`.
void Titulos(Hoja& h, const QString& primero, const QString& segundo, int derecha, int xPrimero = 350)
{
    // A blank step of 540 comes before the first heading line, and 270 before the second.
    h.avanzar(540);
    h.txt(xPrimero, primero, true);
    h.marcos({ { 300, derecha } });
    h.avanzar(270);
    h.txt(370, segundo, true);
    h.marcos({ { 300, derecha } });
}

// A list of one amount a month (boxes 130 and 131): label, amount and the total row.
void ListaSimple(Hoja& h, int desde, const char* tipo, int derecha)
{
    // The amounts are gathered first and the rows printed afterwards. A month without a row prints
    // blank and adds nothing to the total.
    std::vector<QString> montos;
    double total = 0;
    for (int m = desde; m <= 16; ++m) {
        const auto fila = Mes(m, tipo, { "saluti" });
        montos.push_back(fila ? (*fila)[0] : QString());
        // The total is built from the formatted texts read back through anexos::Entero, so it
        // matches what is printed.
        total += anexos::Entero(montos.back());
    }
    // The 540 steps past the two-line column header that the caller drew.
    h.avanzar(540);
    for (int m = desde; m <= 16; ++m) {
        h.txt(400, Etiqueta(m));
        h.txt(1300, Importe(montos[size_t(m - desde)]));
        h.marcos({ { 300, 1250 }, { 300, derecha } });
        h.avanzar();
    }
    h.txt(400, anexos::Izquierda(QStringLiteral("TOTAL"), 8), true);
    h.txt(770, Total(total), true);
    h.marcos({ { 300, 1250 }, { 300, derecha } });
}

// Box 127: the prior-year balance and what of it the period and the next year applied.
void Casilla127(Hoja& h)
{
    // The labels name the year before the period, the period itself and the year after it.
    const QString anterior = QString::number(Anio() - 1);
    const QString anio = QString::number(Anio());
    const QString siguiente = QString::number(Anio() + 1);
    // Three labelled rows for boxes 202 to 204, then an unlabelled row holding box 127 itself.
    const std::pair<QString, int> filas[] = {
        { QStringLiteral("Saldo a favor del ejercicio ") + anterior, 202 },
        { QStringLiteral("(-) Saldo a favor del ejercicio ") + anterior
                + QStringLiteral(" aplicado en el ejercicio ") + anio,
            203 },
        { QStringLiteral("(-) Saldo a favor del ejercicio ") + anterior
                + QStringLiteral(" aplicado en el ejercicio ") + siguiente,
            204 },
        { QString(), 127 },
    };
    h.avanzar(540);
    h.txt(300, QStringLiteral("Saldos a favor no aplicado del ejercicio anterior"), true, 0, 9);
    h.marcos({ { 150, 11000 } });
    for (const auto& [texto, casilla] : filas) {
        h.avanzar();
        h.txt(300, texto);
        h.txt(8550, QString::number(casilla));
        // Each row has three frames: the whole width, the box-number cell from 8500 to 8900 and
        // the amount cell up to 11000.
        h.marcos({ { 150, 11000 }, { 8500, 8900 }, { 8900, 11000 } });
        // CasillaRep reads gaCasillasRep, so pCargaCasillas must have loaded the return's boxes
        // first.
        h.txt(9000, anexos::MontoSigno(CasillaRep(casilla)));
    }
}

} // namespace

// Uses the type "7" row of each of the 16 months. Unlike ListaSimple, a missing month becomes 0
// and prints "0". With a single component per month, the Pago Efectivo and Total columns show the
// same value.
void pImprimePagos126()
{
    std::vector<QString> efectivo;
    double total = 0;
    for (int m = 1; m <= 16; ++m) {
        const auto fila = Mes(m, "7", { "saluti" });
        const double valor = fila ? anexos::Entero((*fila)[0]) : 0;
        efectivo.push_back(basic::Format(basic::Variant(valor), QString::fromLatin1(kFormato)));
        total += valor;
    }
    Hoja h;
    Titulos(h, QStringLiteral("XI .-  ASISTENTE DE LA CASILLA 126 "),
        QStringLiteral("(PAGOS A CUENTA DEL IMPUESTO A LA RENTA ACREDITADOS CONTRA EL ITAN) ")
            + shared::gsPeriodo,
        11000);
    h.avanzar();
    h.txt(350, QStringLiteral(" Mes de"));
    h.txt(350, QStringLiteral("  Pago"), false, 270);
    h.txt(1300, QStringLiteral("Pago Efectivo"));
    h.txt(3100, QStringLiteral("Total "));
    // The header frames are two lines high (540) so they hold both caption lines.
    h.marcos({ { 300, 1250 }, { 2900, 4950 }, { 300, 4950 } }, 540);
    h.avanzar(540);
    for (int m = 1; m <= 16; ++m) {
        h.txt(400, Etiqueta(m));
        h.txt(1300, Importe(efectivo[size_t(m - 1)]));
        h.txt(3250, Importe(efectivo[size_t(m - 1)]));
        h.marcos({ { 300, 1250 }, { 2900, 4950 }, { 300, 4950 } });
        h.avanzar();
    }
    h.txt(350, anexos::Derecha(QStringLiteral("TOTAL IMPORTE "), 14), true);
    h.txt(2700, Total(total), true);
    h.marcos({ { 300, 4950 } });
}

// Uses the type "4" row of each month and its six amounts. The month's Total is their sum,
// appended as a seventh value, and the grand total adds the sixteen sums. A missing month has six
// empty texts, so its cells print blank and its Total prints "0".
void pImprimePagos128()
{
    // The header cell runs from x1 to x2. linea1 is printed at x and the optional linea2 one line
    // lower at x2Linea. xValor is where the month's value goes in the body rows.
    struct Columna {
        int x1, x2;
        const char* linea1;
        int x;
        const char* linea2;
        int x2Linea;
        int xValor;
    };
    // clang-format off
    static const Columna kColumnas[] = {
        {300, 1150, " Mes de", 350, "  Pago", 350, 400},
        {1150, 2600, "Utilización", 1250, "saldo a favor", 1250, 1150},
        {2600, 4050, "Compensación", 2700, "    SFMB", 2700, 2600},
        {4050, 5500, "Compensación", 4150, "    ITAN", 4150, 4050},
        {5500, 6900, "Compensación", 5600, "LEY 28843", 5800, 5450},
        {6900, 8400, "Otros créditos", 6950, nullptr, 0, 6900},
        {8400, 9800, "Monto", 8850, "Pagado", 8850, 8350},
        {9800, 11300, "Total", 10300, nullptr, 0, 9650},
    };
    // clang-format on
    std::vector<std::vector<QString>> meses;
    double total = 0;
    for (int m = 1; m <= 16; ++m) {
        const auto fila = Mes(m, "4", { "saluti", "compen", "pago_iean", "pago_iean_r", "otrcre", "pago_r" });
        // Six empty texts stand in for a missing month, keeping every month at seven values once
        // the sum is appended.
        std::vector<QString> valores = fila ? *fila : std::vector<QString>(6);
        double suma = 0;
        for (const QString& v : valores)
            suma += anexos::Entero(v);
        valores.push_back(basic::Format(basic::Variant(suma), QString::fromLatin1(kFormato)));
        total += suma;
        meses.push_back(valores);
    }
    Hoja h;
    Titulos(h, QStringLiteral("XII.-  ASISTENTE DE LA CASILLA 128 (Pagos a cuenta mensuales del Ejercicio)"),
        QStringLiteral("PAGOS A CUENTA DEL IMPUESTO A LA RENTA DEL EJERCICIO ") + shared::gsPeriodo, 11300);
    h.avanzar();
    for (const Columna& c : kColumnas) {
        h.txt(c.x, QString::fromUtf8(c.linea1));
        if (c.linea2)
            h.txt(c.x2Linea, QString::fromUtf8(c.linea2), false, 270);
    }
    // The header cells are drawn side by side, 540 high, at the current top.
    for (const Columna& c : kColumnas)
        Cuadro(c.x1, h.top, c.x2, h.top + 540, h.pagina);
    h.marcos({ { 300, 11300 } }, 540);
    h.avanzar(540);
    for (int m = 1; m <= 16; ++m) {
        h.txt(400, Etiqueta(m));
        // i starts at 1 to skip the month column. Column i shows value i - 1, so the last column,
        // Total, gets the appended sum.
        for (size_t i = 1; i < std::size(kColumnas); ++i)
            h.txt(kColumnas[i].xValor, Importe(meses[size_t(m - 1)][i - 1]));
        // The cells 1150..2600 and 4050..5500 are not listed, but their neighbours' edges still
        // draw their column lines.
        h.marcos({ { 300, 1150 }, { 2600, 4050 }, { 5500, 6900 }, { 6900, 8400 }, { 8400, 9800 },
            { 9800, 11300 }, { 300, 11300 } });
        h.avanzar();
    }
    h.txt(7000, anexos::Derecha(QStringLiteral("TOTAL IMPORTE"), 14), true);
    h.txt(9300, Total(total), true);
    h.marcos({ { 300, 11300 } });

    // Box 130 follows on the same page, under the box 128 listing.
    Titulos(h, QStringLiteral("ASISTENTE DE LA CASILLA 130"),
        QStringLiteral("Retenciones renta de tercera categoría"), 9400);
    h.avanzar();
    h.txt(350, QStringLiteral("  Mes"));
    h.txt(335, QStringLiteral("Retención"), false, 270);
    h.txt(1310, QStringLiteral("  Monto de"));
    h.txt(1310, QStringLiteral(" la Retención"), false, 270);
    h.marcos({ { 300, 1250 }, { 1250, 2900 }, { 300, 2900 } }, 540);
    // Uses the type "8" withholding of every month from 1 to 16.
    ListaSimple(h, 1, "8", 2900);
    // Box 127 closes the page, below the withholdings.
    Casilla127(h);
}

// Opens its own page and lists the type "9" ITAN payments from month 3 to month 16 (March of the
// period to April of the next year), 14 rows.
void pImprimePagos131()
{
    Hoja h;
    Titulos(h, QStringLiteral("ASISTENTE DE LA CASILLA 131"), QStringLiteral("Pagos del ITAN"), 3300);
    h.avanzar();
    h.txt(350, QStringLiteral(" Mes de"));
    h.txt(335, QStringLiteral("  Pago"), false, 270);
    h.txt(1310, QStringLiteral("    Monto"));
    h.txt(1310, QStringLiteral("    Pago"), false, 270);
    h.marcos({ { 300, 1250 }, { 1250, 3300 }, { 300, 3300 } }, 540);
    ListaSimple(h, 3, "9", 3300);
}

} // namespace reports
