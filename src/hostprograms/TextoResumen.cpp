/*
 * Builds the summary of one return in two shapes from the same content. The positioned report is
 * CabeceraResumen followed by CuerpoPosicionado, and the flow text is LineasFlujo. Both take their
 * lines from renglones and differ only in the Medidas they pass and in how the lines are wrapped.
 * The file also formats periods and amounts for display and composes the text of the header query.
 */
#include "hostprograms/TextoResumen.h"

#include "hostprograms/SalidaTexto.h"

#include "basic/Format.h"
#include "reports/core/DialectoReporte.h"

namespace hostprograms
{

namespace
{

const QString Titulo = QStringLiteral("Resumen de declaración generada - Formulario 0947");

QString fecha(const QDateTime& ahora)
{
    // fecha and hora format the same QDateTime, so the date and time shown agree.
    return basic::Format(basic::Variant::fromDate(ahora), QStringLiteral("dd/mm/yyyy"));
}

QString hora(const QDateTime& ahora)
{
    return basic::Format(basic::Variant::fromDate(ahora), QStringLiteral("hh:mm:ss"));
}

bool lleno(const std::optional<QString>& columna)
{
    // An absent column is neither lleno nor vacio. So with the cash column absent and the cheque
    // column empty, no payment line is written at all.
    return columna && !columna->trimmed().isEmpty();
}
bool vacio(const std::optional<QString>& columna)
{
    return columna && columna->trimmed().isEmpty();
}

// The lines of the summary with their labels padded to `ancho` before ": ", and the y
// of each line in the positioned file. Both files show the same content; only the
// label width, the amount widths and the column headings differ.
struct Renglon {
    int y;
    QString texto;
};

struct Medidas {
    int etiqueta; // label width before ": "
    int resultado; // width of the resulting-amount column
    int pago; // width of the paid-amount column
    QString titulos;
};

QString etiqueta(const QString& palabra, int ancho)
{
    // leftJustified pads but never cuts, so a label longer than the width stays whole and pushes
    // ": " to the right.
    return palabra.leftJustified(ancho, u' ') + QStringLiteral(": ");
}

QList<Renglon> renglones(
    const LineaComando& l, const DatosResumen& d, const QDateTime& ahora, const Medidas& m)
{
    QList<Renglon> r;
    const QString numero = l.numeroDocRecortado();
    r.append({ 1500,
        etiqueta(QStringLiteral("DOCUMENTO"), m.etiqueta) + d.abrevDocumento + QStringLiteral("  ")
            + numero });
    r.append({ 1750, etiqueta(QStringLiteral("RAZON SOCIAL"), m.etiqueta) + d.nombre });
    r.append({ 2000,
        etiqueta(QStringLiteral("FORMULARIO"), m.etiqueta) + l.formulario
            + QStringLiteral("-QAF RENTA TERCERA CATEGORIA ") + l.periodo.left(4) });
    r.append({ 2250, etiqueta(QStringLiteral("PERIODO"), m.etiqueta) + PeriodoMostrado(l.periodo) });

    const PagoResumen& p = d.pago;
    const QString efectivo
        = etiqueta(QStringLiteral("FORMA DE PAGO"), m.etiqueta) + QStringLiteral("EFECTIVO");
    // Cash and cheque are tested separately: with both filled, two FORMA DE PAGO lines share y
    // 2500.
    if (lleno(p.efectivo))
        r.append({ 2500, efectivo });
    if (lleno(p.cheque)) {
        r.append({ 2500, etiqueta(QStringLiteral("FORMA DE PAGO"), m.etiqueta) + QStringLiteral("CHEQUE") });
        r.append({ 2750,
            etiqueta(QStringLiteral("BANCO"), m.etiqueta) + p.banco + QStringLiteral(" - ")
                + p.nombreBanco });
        r.append({ 3000, etiqueta(QStringLiteral("NUMERO CHEQUE"), m.etiqueta) + p.numeroCheque });
    }
    // Both columns present but blank still show EFECTIVO.
    if (vacio(p.efectivo) && vacio(p.cheque))
        r.append({ 2500, efectivo });
    r.append({ 3250,
        etiqueta(QStringLiteral("RECTIFICATORIA"), m.etiqueta)
            + (p.rectifica ? QStringLiteral("SI") : QStringLiteral("NO")) });
    // CuerpoPosicionado skips empty texts, so this y is left free in the report.
    r.append({ 3500, QString() }); // a blank line in the flow text only
    r.append({ 3750, m.titulos });
    r.append({ 4000,
        QStringLiteral("Renta ") + AlinearDerecha(MontoResumen(d.renta), m.resultado)
            + AlinearDerecha(MontoResumen(d.rentaPagada), m.pago) });
    r.append({ 4250,
        QStringLiteral("ITF   ") + AlinearDerecha(MontoResumen(d.itf), m.resultado)
            + AlinearDerecha(MontoResumen(d.itfPagado), m.pago) });
    // The totals are recomputed from the two rows shown above, not read from the return.
    r.append({ 4500,
        QStringLiteral("TOTAL ") + AlinearDerecha(MontoResumen(d.renta + d.itf), m.resultado)
            + AlinearDerecha(MontoResumen(d.rentaPagada + d.itfPagado), m.pago) });
    r.append({ 4750, QString() }); // a blank line in the flow text only
    r.append(
        { 5000, QStringLiteral("NC ") + l.codigoNC + QStringLiteral("  Fec.Generación: ") + fecha(ahora) });
    return r;
}

} // namespace

QString PeriodoClave(const QString& periodo)
{
    // A period whose last two characters are "00" is reduced to its first four characters, which
    // is how the header query matches an annual return. Any other period is used whole.
    return periodo.right(2) == QLatin1String("00") ? periodo.left(4) : periodo;
}

QString PeriodoMostrado(const QString& periodo)
{
    if (periodo.right(2) == QLatin1String("00"))
        return periodo.left(4);
    // Shows characters 5 and 6, a slash, then the first four characters; an annual period shows
    // only its first four.
    return periodo.mid(4, 2) + QStringLiteral("/") + periodo.left(4);
}

QString MontoResumen(double monto)
{
    // The amount passes through a currency value and is shown with no decimals and with grouping.
    return basic::Format(basic::Variant::fromCurrency(monto), QStringLiteral("###,###,###,##0"));
}

QStringList CabeceraResumen(const QDateTime& ahora)
{
    // The tag lines come first, then the fixed positions of the date, the page mark, the time and
    // the title. The page mark is always "Pag. 01/01" because the report is one sheet.
    return {
        QStringLiteral("<!font!>Courier New<!/font!>"),
        QStringLiteral("<!nHojas!>1<!/nHojas!>"),
        QStringLiteral("<!Orientacion!>V<!/Orientacion!>"),
        QStringLiteral("<!Color!>&H80000005&<!/Color!>"),
        reports::LineaPos(300, 350, fecha(ahora), QStringLiteral("False"), 10, 0),
        reports::LineaPos(5500, 350, QStringLiteral("Pag. 01/01"), QStringLiteral("False"), 10, 0),
        reports::LineaPos(300, 600, hora(ahora), QStringLiteral("false"), 10, 0),
        reports::LineaPos(1300, 1100, Titulo, QStringLiteral("false"), 10, 0),
    };
}

QStringList CuerpoPosicionado(const LineaComando& linea, const DatosResumen& datos, const QDateTime& ahora)
{
    // The positioned report uses wider labels and amount columns than the flow text, with headings
    // spaced to match.
    const Medidas m { 16, 21, 18, QStringLiteral("TRIBUTO          IMP.RESULT.     MONTO PAGO") };
    QStringList lineas;
    for (const Renglon& r : renglones(linea, datos, ahora, m)) {
        if (!r.texto.isEmpty())
            lineas << reports::LineaPos(300, r.y, r.texto, QStringLiteral("False"), 10, 0);
    }
    return lineas;
}

QStringList LineasFlujo(const LineaComando& linea, const DatosResumen& datos, const QDateTime& ahora)
{
    const Medidas m { 15, 17, 16, QStringLiteral("TRIBUTO    IMP.RESULT.     MONTO PAGO") };
    QStringList lineas;
    // Protected as text lines: a "<!" in a name never turns a line into a tag line.
    for (const Renglon& r : renglones(linea, datos, ahora, m))
        lineas << reports::ProtegerTexto(r.texto);
    return lineas;
}

QString TextoConsultaCabecera(const LineaComando& l)
{
    // The period goes through PeriodoClave, so an annual return is looked up by its four
    // characters. The document number is the trimmed one used in the report.
    return QStringLiteral("SELECT * FROM CAB WHERE ") + QStringLiteral("Tip_doc_d=")
        + QString::number(l.tipoDocNumero()) + QStringLiteral(" AND Doc_id_d='") + l.numeroDocRecortado()
        + QStringLiteral("' ") + QStringLiteral(" AND PERIODO='") + PeriodoClave(l.periodo)
        + QStringLiteral("' AND Formulario='") + l.formulario + QStringLiteral("'");
}

} // namespace hostprograms
