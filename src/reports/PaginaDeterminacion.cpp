// Third page of the return report: tax determination, credits, tax debt, payment form
// and ITF, on a grid of 270-twip slots.

#include "reports/PaginaComun.h"
#include "reports/PaginasDeclaracion.h"

#include "reports/EstadoReporte.h"

#include "basic/Strings.h"
#include "jet/Database.h"
#include "jet/Recordset.h"
#include "shared/core/Globals.h"
#include "shell/EstadoMenu.h"

namespace reports
{

namespace
{

// Lays out page 2 of the return in order: the rows of kDeterminacion, the section 4 tax-debt
// block, the payment form and the kITF rows, all through one Posicion that each step moves down.
// Table rows go through EscribirLinea, which picks the drawing by Tipo. The debt block mixes fixed
// coordinates (SaldoPorRegularizar) with table rows (kDeuda). The payment form reads the return's
// header row through fCargaPago, which fills gsBancoRep and gsChequeRep, and GetBanco turns the
// bank code into its name. Box numbers sit at x 6050 or 8550 and amounts at 6500 or 9000, in
// twips.
constexpr int kPagina = 2;

// How EscribirLinea draws a row. Seccion is a bold caption in size 9 and Subtitulo a plain
// caption. Monto adds a box number and a formatted amount. Marco is a framed empty row and Vacio
// an unframed gap. The two coefficient kinds print the box's raw text instead of an amount.
enum class Tipo { Seccion, Subtitulo, Monto, Marco, Vacio, Coeficiente610, Coeficiente686 };

// One row of kDeterminacion or kITF; caption is null for Marco and Vacio, and casilla is 0 where
// no box is printed.
struct Linea {
    Tipo tipo;
    const char* caption;
    int casilla;
};

// clang-format off
const Linea kDeterminacion[] = {
    {Tipo::Seccion, "2.-  DETERMINACION DEL IMPUESTO A LA RENTA", 0},
    {Tipo::Monto, "Utilidad antes de adiciones y deducciones", 100},
    {Tipo::Monto, "Pérdida antes de adiciones y deducciones", 101},
    {Tipo::Monto, "(+) Adiciones para determinar la renta imponible", 103},
    {Tipo::Monto, "(-) Deducciones para determinar la renta imponible", 105},
    {Tipo::Monto, "Renta neta del ejercicio", 106},
    {Tipo::Monto, "Pérdida del ejercicio", 107},
    {Tipo::Monto, "Ingresos Exonerados", 120},
    {Tipo::Monto, "Pérdidas netas compensables de ejercicios anteriores", 108},
    {Tipo::Marco, nullptr, 0},
    {Tipo::Monto, "Renta Neta Imponible", 110},
    {Tipo::Monto, "Total Impuesto a la Renta", 113},
    {Tipo::Monto, "Saldo de pérdidas no compensadas", 111},
    {Tipo::Coeficiente610, "Coeficiente o porcentaje para el cálculo del pago a cuenta ", 610},
    {Tipo::Coeficiente686, "Coeficiente ", 686},
    {Tipo::Vacio, nullptr, 0},
    {Tipo::Seccion, "3.-  DETERMINACION DE LA DEUDA TRIBUTARIA-CREDITOS CONTRA EL IMPUESTO A LA RENTA", 0},
    {Tipo::Subtitulo, "Créditos sin Devolución", 0},
    {Tipo::Monto, "(-) Crédito por impuesto a la Renta de fuente extranjera", 123},
    {Tipo::Monto, "(-) Crédito por reinversiones", 136},
    {Tipo::Monto, "(-) Crédito por Inversión y/o Reinversión - Ley del Libro", 134},
    {Tipo::Monto, "(-) Pago a cuenta del impuesto a la Renta acreditados contra el ITAN", 126},
    {Tipo::Monto, "(-) Otros créditos sin derecho a devolución", 125},
    {Tipo::Monto, "SUBTOTAL (Cas. 113 - (123+136+134+126+125))", 504},
    {Tipo::Subtitulo, "Créditos con devolución", 0},
    {Tipo::Monto, "(-) Saldo a favor no aplicado del ejercicio anterior", 127},
    {Tipo::Monto, "(-) Pagos a cuenta mensuales del ejercicio", 128},
    {Tipo::Monto, "Retenciones renta de tercera categoría", 130},
    {Tipo::Monto, "Ley 28843 (No incluir monto compensado contra pagos a cta. de Rta.)", 124},
    {Tipo::Monto, "(-) Otros créditos con derecho a devolución", 129},
    {Tipo::Monto, "SUBTOTAL ( Cas 504 - Cas (127+128+130+124+129)", 506},
    {Tipo::Monto, "Pagos del ITAN (No incluir monto compensado contra pagos a cta. de Rta.)", 131},
    {Tipo::Subtitulo, "Otros", 0},
    {Tipo::Monto, "Saldo del ITAN no aplicado como crédito", 279},
    {Tipo::Vacio, nullptr, 0},
};

// Section 5 is written after the payment form, so it starts two slots lower when a cheque adds its
// two rows.
const Linea kITF[] = {
    {Tipo::Seccion, "5.-  ITF - IMPUESTO A LAS TRANSACCIONES FINANCIERAS", 0},
    {Tipo::Monto, "Monto total de pagos realizados en el ejercicio gravable", 155},
    {Tipo::Monto, "Monto de pagos realiz. en el ejerc. gravable - utiliz. efect. o Medios de Pago", 156},
    {Tipo::Monto, "Pago efectuados con otros medios de pago", 157},
    {Tipo::Monto, "15% sobre el total de pagos realizados en el ejercicio gravable", 158},
    {Tipo::Monto, "Base Imponible - Alícuota del Ejercicio - Exceso del 15% Total de Pagos", 159},
    {Tipo::Monto, "ITF - Impuesto a Pagar - Base Imponible x  0.005 % x 2", 160},
};

// A row of the debt block: the box in the income tax column and, when itf is not 0, the box in the
// ITF column beside it on the same slot.
struct LineaDeuda {
    const char* caption;
    int renta;
    int itf; // 0: none
};

// Printed in this order; the row whose renta box is 180 is picked out by LineasDeuda and drawn
// indented and bold.
const LineaDeuda kDeuda[] = {
    {"Actualización del saldo", 142, 0},
    {"Total Deuda Tributaria", 505, 565},
    {"(-)Saldo a favor del exportador", 141, 143},
    {"(-)Pagos realizados antes de presentar este formulario", 144, 163},
    {"(+)Interés moratorio", 145, 164},
    {"SALDO DE LA DEUDA TRIBUTARIA", 146, 165},
    {"IMPORTE A PAGAR", 180, 181},
};
// clang-format on

QString Numero3(int casilla)
{
    // Pads the box number with zeros to three digits: 5 gives "005" and 12 gives "012"; a longer
    // number such as 1234 prints whole, because the width is only a minimum.
    return QStringLiteral("%1").arg(casilla, 3, 10, QLatin1Char('0'));
}

// The raw text of boxes 610 and 686, when it holds more than blanks.
bool TextoCrudo(int casilla, QString& texto)
{
    // Blank or space-only values return false so the value cell stays empty; any other text is
    // right-aligned in 16 characters, with no amount formatting.
    const QString valor = ValorCasilla(casilla);
    if (basic::Trim(valor).isEmpty())
        return false;
    texto = Der(valor, 16);
    return true;
}

void EscribirLinea(Posicion& p, const Linea& l)
{
    // Marco and Vacio rows carry no caption, so a null pointer becomes an empty string instead of
    // being read.
    const QString caption = l.caption ? QString::fromUtf8(l.caption) : QString();
    QString crudo;
    switch (l.tipo) {
    case Tipo::Seccion:
        FilaCaption(p, caption, true, 9);
        break;
    case Tipo::Subtitulo:
        FilaCaption(p, caption);
        break;
    // The box number goes in the cell 8500–8900 and the amount in 8900–11000, both framed on the
    // row's top.
    case Tipo::Monto:
        FilaCaption(p, caption);
        Texto(8550, p.y, Numero3(l.casilla), kPagina);
        Cuadro(8500, p.top, 8900, p.top + 270, kPagina);
        Texto(9000, p.y, TextoMonto(ValorCasilla(l.casilla)), kPagina);
        Cuadro(8900, p.top, 11000, p.top + 270, kPagina);
        break;
    // A framed row with no text across the full width, from 150 to 11000.
    case Tipo::Marco:
        Cuadro(150, p.top, 11000, p.top + 270, kPagina);
        break;
    // Nothing is drawn; only the advance below runs, leaving a blank slot.
    case Tipo::Vacio:
        break;
    // Box and caption as for Monto, but the value is the raw text and no rectangle frames the
    // value cell.
    case Tipo::Coeficiente610:
        Texto(8550, p.y, Numero3(l.casilla), kPagina);
        Cuadro(8500, p.top, 8900, p.top + 270, kPagina);
        FilaCaption(p, caption);
        if (TextoCrudo(l.casilla, crudo))
            Texto(9000, p.y, crudo, kPagina);
        break;
    // The caption is written straight at x 300 instead of through FilaCaption, and both a
    // full-width frame and the value cell frame are drawn.
    case Tipo::Coeficiente686:
        Texto(8550, p.y, Numero3(l.casilla), kPagina);
        Cuadro(8500, p.top, 8900, p.top + 270, kPagina);
        Texto(300, p.y, caption, kPagina);
        if (TextoCrudo(l.casilla, crudo))
            Texto(9000, p.y, crudo, kPagina);
        Cuadro(150, p.top, 11000, p.top + 270, kPagina);
        Cuadro(8900, p.top, 11000, p.top + 270, kPagina);
        break;
    }
    // Every kind, Vacio included, takes exactly one slot, so the table's length fixes where every
    // later block lands.
    p.avanzar();
}

// Draws a three-slot block from 10020 to 10830 at fixed coordinates: refund box 137 with its
// amount 138, and box 139 beside 161. It then puts p on the slot just below. The fixed tops assume
// kDeterminacion's 35 rows from top 300 plus the section 4 title: 300 + 36 × 270 = 10020. Adding
// or removing a row in that table therefore misaligns this block.
void SaldoPorRegularizar(Posicion& p)
{
    Texto(300, 10070, QStringLiteral(" SALDO POR"), kPagina);
    Cuadro(150, 10020, 1500, 10830, kPagina);
    Texto(1600, 10070, QStringLiteral(" A FAVOR DEL"), kPagina);
    Texto(3300, 10070, QStringLiteral("1.- Devolución"), kPagina);
    Cuadro(3200, 10020, 4950, 10560, kPagina);
    Texto(5000, 10170, QStringLiteral("137"), kPagina);
    Cuadro(3200, 10020, 5350, 10560, kPagina);
    // Box 137 is shown as raw text right-aligned in 5 characters, not as a formatted amount.
    Texto(5200, 10170, Der(ValorCasilla(137), 5), kPagina);
    Cuadro(6400, 10020, 8500, 10560, kPagina);
    Texto(6050, 10170, QStringLiteral("138"), kPagina);
    Cuadro(5350, 10020, 6000, 10560, kPagina);
    Texto(6500, 10170, TextoMonto(ValorCasilla(138)), kPagina);
    Cuadro(6000, 10020, 11000, 10560, kPagina);
    Cuadro(8500, 10020, 8900, 10560, kPagina);
    Texto(300, 10340, QStringLiteral("REGULARIZAR"), kPagina);
    Texto(1600, 10340, QStringLiteral("CONTRIBUYENTE"), kPagina);
    Texto(3300, 10340, QStringLiteral("2.- Aplic. F. P."), kPagina);
    Texto(1600, 10610, QStringLiteral(" A FAVOR DEL FISCO"), kPagina);
    Cuadro(1500, 10560, 6000, 10830, kPagina);
    Cuadro(1500, 10560, 6400, 10830, kPagina);
    Texto(6050, 10610, QStringLiteral("139"), kPagina);
    Cuadro(8500, 10560, 8900, 10830, kPagina);
    Texto(6500, 10610, TextoMonto(ValorCasilla(139)), kPagina);
    Cuadro(8900, 10560, 11000, 10830, kPagina);
    Texto(8550, 10610, QStringLiteral("161"), kPagina);
    Texto(9000, 10610, TextoMonto(ValorCasilla(161)), kPagina);
    Cuadro(150, 10830, 6400, 12720, kPagina);
    Cuadro(150, 10830, 6000, 12720, kPagina);
    // Restarts the row grid at top 10830, with the text 50 twips lower as in every other row.
    p = Posicion { 10880, 10830, kPagina };
}

void LineasDeuda(Posicion& p)
{
    for (const LineaDeuda& l : kDeuda) {
        // IMPORTE A PAGAR is recognised by its box number, so changing 180 in kDeuda would lose
        // its indent at x 3300 and its bold face.
        const bool importe = l.renta == 180;
        Texto(importe ? 3300 : 300, p.y, QString::fromUtf8(l.caption), kPagina, importe);
        Cuadro(150, p.top, 11000, p.top + 270, kPagina);
        Texto(6050, p.y, Numero3(l.renta), kPagina);
        Cuadro(8500, p.top, 8900, p.top + 270, kPagina);
        Texto(6500, p.y, TextoMonto(ValorCasilla(l.renta)), kPagina);
        Cuadro(8900, p.top, 11000, p.top + 270, kPagina);
        // With itf 0 the ITF cells stay framed but empty, as in the first row.
        if (l.itf) {
            Texto(8550, p.y, Numero3(l.itf), kPagina);
            Texto(9000, p.y, TextoMonto(ValorCasilla(l.itf)), kPagina);
        }
        p.avanzar();
    }
}

// Both options are always drawn. An X marks EFECTIVO when fCargaPago returns false and CHEQUE
// otherwise. The cheque case adds two rows: the cheque number (box 012) and the bank (box 015)
// with its code and its name. The block therefore takes one slot or three.
void FormaDePago(Posicion& p)
{
    Texto(300, p.y, QStringLiteral("Forma de Pago"), kPagina);
    Cuadro(150, p.top, 6000, p.top + 270, kPagina);
    Cuadro(6000, p.top, 6400, p.top + 270, kPagina);
    Texto(6500, p.y, QStringLiteral("EFECTIVO"), kPagina);
    Cuadro(6400, p.top, 8500, p.top + 270, kPagina);
    Cuadro(8500, p.top, 8900, p.top + 270, kPagina);
    Texto(9000, p.y, QStringLiteral("CHEQUE"), kPagina);
    Cuadro(8900, p.top, 11000, p.top + 270, kPagina);
    if (!fCargaPago()) {
        Texto(6050, p.y, QStringLiteral(" X "), kPagina);
        p.avanzar();
        return;
    }
    Texto(8550, p.y, QStringLiteral(" X "), kPagina);
    p.avanzar();
    Texto(300, p.y, QStringLiteral("Número de Cheque"), kPagina);
    Cuadro(150, p.top, 6000, p.top + 270, kPagina);
    Texto(8550, p.y, QStringLiteral("012"), kPagina);
    Cuadro(8500, p.top, 8900, p.top + 270, kPagina);
    Texto(9000, p.y, Der(gsChequeRep, 16), kPagina);
    Cuadro(8900, p.top, 11000, p.top + 270, kPagina);
    p.avanzar();
    Texto(300, p.y, QStringLiteral("Banco"), kPagina);
    Cuadro(150, p.top, 6000, p.top + 270, kPagina);
    Texto(6050, p.y, QStringLiteral("015"), kPagina);
    Cuadro(6000, p.top, 6400, p.top + 270, kPagina);
    Texto(6500, p.y, Der(gsBancoRep, 16), kPagina);
    Cuadro(6400, p.top, 8500, p.top + 270, kPagina);
    // The bank's name comes from GetBanco; a code with no PARAM row prints an empty name
    // right-aligned in 16.
    Texto(9000, p.y, Der(GetBanco(gsBancoRep), 16), kPagina);
    Cuadro(8500, p.top, 11000, p.top + 270, kPagina);
    p.avanzar();
}

} // namespace

// gbHistRep is set first because TablaRep and CondicionRep build the query from the report state.
// gsBancoRep and gsChequeRep are written only when the first row's bcolibrad is neither Null nor a
// single blank. The result tests gsBancoRep after that read.
bool fCargaPago()
{
    gbHistRep = shell::gbImpEnviadas;
    const QString sql = QStringLiteral("select * from ") + TablaRep(QStringLiteral("CAB")) + CondicionRep();
    auto rs = shared::db().OpenRecordset(sql, jet::dbOpenSnapshot, ParametrosRep());
    if (!rs->IsEOF()) {
        const basic::Variant banco = rs->Fields(QStringLiteral("bcolibrad")).Value();
        if (!banco.isNull() && banco.text() != QLatin1String(" ")) {
            gsBancoRep = banco.text();
            // A cheque row without its number prints an empty number.
            gsChequeRep = rs->Fields(QStringLiteral("nrocheque")).Value().text();
        }
    }
    rs->Close();
    return !gsBancoRep.isEmpty();
}

// Looks up the bank in PARAM entry 004 by its code and takes 12 characters of funcion from
// position 38, trimmed. No matching row gives an empty name. The query text is left in
// shared::gsSql.
QString GetBanco(const QString& codigo)
{
    shared::gsSql = QStringLiteral("SELECT * FROM PARAM WHERE Numero='004' AND Argumento=?");
    auto rs = shared::db().OpenRecordset(shared::gsSql, jet::dbOpenSnapshot, { codigo });
    QString nombre;
    // A snapshot that is both at EOF and at BOF holds no row; any other state means one was found.
    if (!(rs->IsEOF() && rs->IsBOF()))
        nombre = basic::Trim(basic::Mid(rs->Fields(QStringLiteral("funcion")).Value().text(), 38, 12));
    rs->Close();
    return nombre;
}

// The calls run in the page's top-to-bottom order, since each one continues from where the
// previous left p.
void pImprimeDeterminacion()
{
    NuevaHoja(kPagina);
    Posicion p { 350, 300, kPagina };
    for (const Linea& l : kDeterminacion)
        EscribirLinea(p, l);

    // The headings of the income tax and ITF columns are placed by runs of blanks inside the title
    // text itself.
    const QString titulo = QStringLiteral("4.- DEUDA TRIBUTARIA") + QString(40, QLatin1Char(' '))
        + QStringLiteral("Imp. Renta 3ra.") + QString(15, QLatin1Char(' ')) + QStringLiteral("ITF");
    FilaCaption(p, titulo, true, 9);
    p.avanzar();
    SaldoPorRegularizar(p);
    LineasDeuda(p);
    FormaDePago(p);
    for (const Linea& l : kITF)
        EscribirLinea(p, l);
}

} // namespace reports
