// The first annex pages: the additions of box 103 (three pages and their total), the monthly
// bases of boxes 539 and 731, the deductions of box 105 and the "Otros" detail lists of both,
// then the loss compensation and income split pages.
#include "reports/PaginasAnexos.h"

#include "reports/ContadoresReporte.h"
#include "reports/PaginaComun.h"
#include "reports/core/EscritorReporte.h"

#include "basic/Conversions.h"
#include "basic/Strings.h"
#include "jet/Recordset.h"

#include <map>

namespace reports
{

namespace
{

// A caption of the additions list: the lines of its description, its legal basis and the
// box whose amount its line shows.
struct Adicion {
    // The box whose stored amount the caption's line shows, looked up in LeerCasillas's map.
    int casilla;
    // Holds one to three lines, which TextoCaption joins into one caption and LineasCaption splits
    // back.
    QStringList descripcion;
    // An empty base, as for "Otros", adds nothing to the caption.
    const char* base;
};

// clang-format off
const Adicion kAdiciones[47] = {
    {536, {"La parte de los intereses que no excede el monto de los ingresos por intereses exonerados"}, "Base Legal: inciso a) del artículo 37º del TUO de la Ley del Impuesto a la Renta."}, // 0
    {727, {"Exceso de gasto de movilidad de trabajadores."}, "Base Legal: inciso a.1) del artículo 37º del TUO de la Ley del Impuesto a la Renta."}, // 1
    {728, {"Exceso de gasto por aporte voluntario con fin previsional de los trabajadores dependientes."}, "Base Legal: inciso a.2) del artículo 37º del TUO de la Ley del Impuesto a la Renta."}, // 2
    {729, {"Exceso de gasto en proyectos de investigación científica, tecnológica e innovac. tecnológica."}, "Base Legal: inciso a.3) del artículo 37º del TUO de la Ley del Impuesto a la Renta."}, // 3
    {521, {"Depreciaciones en exceso del activo fijo"}, "Base Legal:inciso f)del artículo 37º,39º y 40º del TUO de la Ley del Impuesto a la Renta."}, // 4
    {522, {"Mermas y desmedros de existencias no sustentados"}, "Base Legal: inciso f) del artículo 37ºdel TUO de la Ley del Impuesto a la Renta"}, // 5
    {537, {"Castigos por deudas incobrables que incumplen con los requisitos legales."}, "Base Legal: inciso i) del artículo 37º del TUO de la Ley del Impuesto a la Renta."}, // 6
    {538, {"Provisiones por deudas de cobranza dudosa que incumplen con los requisitos legales."}, "Base Legal: inciso i) del artículo 37º del TUO de la Ley del Impuesto a la Renta."}, // 7
    {730, {"Bonificaciones, gratificaciones y retrib. acordados al personal no pagados en el ejercicio."}, "Base Legal: inciso i) del artículo 37º del TUO de la Ley del Impuesto a la Renta."}, // 8
    {731, {"Exceso de gastos recreativos (0.5% de los ingresos netos; límite máximo de 40 UIT)."}, "Base Legal: inciso ll) del artículo 37º del TUO de la Ley del Impuesto a la Renta."}, // 9
    {539, {"Exceso de remuneraciones al directorio (máximo 6% de la utilidad comercial)."}, "Base Legal: inciso m) del artículo 37º del TUO de la Ley del Impuesto a la Renta."}, // 10
    {732, {"Exceso de valor de mercado de remuneraciones que corresponde a titular de EIRL,accionista,", "socios o asociados."}, "Base Legal: inciso n) del artículo 37º del TUO de la Ley del Impuesto a la Renta."}, // 11
    {733, {"Exceso de valor de mercado de cónyuge, concubino o parientes hasta 4to. grado consanguinidad", "/2do. afinidad."}, "Base Legal: inciso ñ) del artículo 37º del TUO de la Ley del Impuesto a la Renta."}, // 12
    {540, {"Exceso de gastos de Representación (0.5  %  ingresos  brutos,  límite 40 UIT)"}, "Base Legal: inciso q) del artículo 37º del TUO de la Ley del Impuesto a la Renta."}, // 13
    {541, {"Exceso de viáticos cargados a gastos."}, "Base Legal: inciso r) del artículo 37º del TUO de la Ley del Impuesto a la Renta."}, // 14
    {734, {"Gastos por premios, en dinero o en especie que no cumplen condiciones establecidas en la LIR."}, "Base Legal: inciso u) del artículo 37º del TUO de la Ley del Impuesto a la Renta."}, // 15
    {735, {"Gastos o costos de segunda, cuarta o quinta categoría que no cumplen condiciones", "establecidas en la LIR y en el Rglamto."}, "Base Legal: inciso v) del artículo 37º del TUO de la Ley del Impuesto a la Renta."}, // 16
    {736, {"Gastos incurridos en vehículos de las categorías A2, A3 y A4 que no cumplen condiciones", "establecidas en la LIR y en el Rglmto."}, "Base Legal: inciso w) del artículo 37º del TUO de la Ley del Impuesto a la Renta."}, // 17
    {737, {"Exceso de gastos por donaciones otorgadas al SPN y entidades sin fines de lucro (máximo 10%", "de la renta neta de 3ra.)"}, "Base Legal: inciso x) del artículo 37º del TUO de la Ley del Impuesto a la Renta."}, // 18
    {542, {"Exceso de gastos sustentados con Boleta de Venta."}, "Base Legal: penúltimo párrafo del artículo 37º del TUO de la Ley del Impuesto a la Renta"}, // 19
    {526, {"Gastos personales y de sustento de contribuyente y sus familiares"}, "Base Legal: inciso a) del artículo 44º del TUO de la Ley del Impuesto a la Renta"}, // 20
    {527, {"El Impuesto a la Renta"}, "Base Legal: inciso b) del artículo 44º del TUO de la Ley del Impuesto a la Renta"}, // 21
    {528, {"Multas, recargos, intereses moratorios previstos en el Código Tributario y sanciones", "aplicadas por  el Sector Público"}, "Base Legal: inciso c) del artículo 44º del TUO de la Ley del Impuesto a la Renta"}, // 22
    {529, {"Las donaciones y cualquier otro acto de liberalidad en dinero o en especie"}, "Base Legal: inciso d) del artículo 44º del TUO de la Ley del Impuesto a la Renta"}, // 23
    {530, {"Sumas invertidas en la adquisición de bienes o costos posteriores incorporados al activo"}, "Base Legal: inciso e) del artículo 44º del TUO de la Ley del Impuesto a la Renta"}, // 24
    {531, {"Asig. destinadas a la constitución de reservas o provisiones cuya deducción no admite la LIR."}, "Base Legal: inciso f) del artículo 44º del TUO de la Ley del Impuesto a la Renta"}, // 25
    {524, {"Amortización de llaves, marcas, patentes, procedimientos de fabricación, juanillos y otros", "activos  intangibles similares."}, "Base Legal: inciso g) del artículo 44º del TUO de la Ley del Impuesto a la Renta"}, // 26
    {532, {"Parte que excede el porcentaje usual de comisiones mercantiles originadas en el exterior."}, "Base Legal: inciso h) del artículo 44º del TUO de la Ley del Impuesto a la Renta"}, // 27
    {738, {"Pérdida originada en la venta de valores adquiridos con beneficio tributario."}, "Base Legal: inciso i) del artículo 44º del TUO de la Ley del Impuesto a la Renta"}, // 28
    {533, {"Gastos cuya documentación sustentatoria no cumpla con requisitos y características", "establecidas en  Reg. Comp. Pago."}, "Base Legal: inciso j) del artículo 44º del TUO de la Ley del Impuesto a la Renta"}, // 29
    {534, {"El IGV, el IPM y el ISC que graven el retiro de bienes."}, "Base Legal: inciso k) del artículo 44º del TUO de la Ley del Impuesto a la Renta"}, // 30
    {520, {"Mayor depreciación como consecuencia de revaluaciones voluntarias."}, "Base Legal: inciso l) del artículo 44º del TUO de la Ley del Impuesto a la Renta"}, // 31
    {739, {"Gastos provenientes de operaciones efectuadas con sujetos residentes de países o territorios", "de baja o nula imposición."}, "Base Legal: inciso m) del artículo 44º del TUO de la Ley del Impuesto a la Renta"}, // 32
    {740, {"Pérdidas originadas en la venta de acciones recibidas por reexpresión de capital producto", "del ajuste por inflación."}, "Base Legal: inciso p) del artículo 44º del TUO de la Ley del Impuesto a la Renta"}, // 33
    {741, {"Pérdidas de capital originadas en la enajenación de valores mobiliarios conforme a los", "supuestos establecidos en la LIR."}, "Base Legal: inciso r) del artículo 44º del TUO de la Ley del Impuesto a la Renta"}, // 34
    {742, {"Gastos por la diferencia entre el valor nominal del crédito originado entre vinculados y el", "valor de transferencia a 3ros. que asuman el riesgo crediticio del deudor."}, "Base Legal: inciso s) del artículo 44º del TUO de la Ley del Impuesto a la Renta"}, // 35
    {535, {"Impuesto a la Renta asumido por el contribuyente."}, "Base Legal: artículo 47º del TUO de la Ley del Impuesto a la Renta"}, // 36
    {543, {"Gastos no devengados cargados a resultados."}, "Base Legal: inciso a) del artículo 57º del TUO de la Ley del Impuesto a la Renta"}, // 37
    {544, {"Gastos de ejercicios anteriores."}, "Base Legal: artículo 57º del TUO de la Ley del Impuesto a la Renta"}, // 38
    {744, {"Toda suma o entrega en especie que resulte renta gravable de la tercera categoría, en tant", "o signifique una disposición indirecta de dicha renta no susceptible de posterior control", "tributario, incluyendo las sumas cargadas a gastos e ingresos no declarados"}, "Base Legal: inciso g) Artículo 24-A° del TUO de la Ley del Impuesto a la Renta"}, // 39
    {745, {"Comprobante de Pago de contribuyentes no habidos."}, "Base Legal: inciso j) Artículo 44° numeral i) del TUO de la Ley del Impuesto a la Renta"}, // 40
    {746, {"Comprobante de Pago de contribuyentes que lo emitieron luego de la Baja del RUC."}, "Base Legal: inciso j) Artículo 44° numeral ii) del TUO de la Ley del Impuesto a la Renta"}, // 41
    {545, {"Costos y/o gastos pagados sin utilizar los medios de pago a que se refiere la Ley del ITF."}, "Base Legal: artículo 8º del TUO de la Ley 28194"}, // 42
    {590, {"Ajustes por aplicación de las normas de Precios de Transferencia."}, "Base Legal: artículo 32º-A del TUO de la Ley del Impuesto a la Renta"}, // 43
    {525, {"Agregados según lo señalado en el artículo 63º para empresas de construcción o similares."}, "Base Legal: artículo 63º del TUO de la Ley del Impuesto a la Renta"}, // 44
    {523, {"Adiciones por arrendamiento financiero"}, "Base Legal: Decreto Legislativo Nº 299 y normas modificatorias"}, // 45
    {546, {"Otros"}, ""}, // 46
};

// The ten deductions of box 105 with the box each shows and the concession column of the
// same item (mto_deduc_N).
const QList<Deduccion> kDeducciones = {
    {551, 5, {"Dividendos percibidos.", "Artículo 24-B del TUO de la Ley del Impuesto a la Renta"}},
    {552, 6, {"Ingresos financieros exonerados.", "Base Legal: inciso a) del artículo 37º del TUO de la Ley del ", "Impuesto a la Renta "}},
    {743, 10, {"Deducción por intereses de deuda en la parte que exceda el monto de intereses", "exonerados o inafectos. ", "Base Legal : Inc. a) del Artículo 37 del TUO de la Ley del Impuesto a la Renta "}},
    {553, 7, {"Deducciones por personal con discapacidad empleado.", "Base Legal: Inc. z) del Artículo 37 del TUO de la Ley del Impuesto a la Renta."}},
    {549, 3, {"La amortización de llaves, marcas,patentes,procedimientos de", "fabricación,juanillos y otros activos intangibles similares.", "Base Legal :  Inc. g) del Artículo 44 del TUO de la Ley del Impuesto a la Renta", "e Inc. a) del Artículo 25 del Reglamento"}},
    {550, 4, {"Deducciones  para lo señalado en el Artículo 63 ", "en empresas de construcción o similares.", "Base Legal : Artículo 63 del TUO de la Ley del Impuesto a la Renta ", "y Artículo 36 del Reglamento"}},
    {600, 9, {"Ajustes por aplicación de las normas de Precios de Transferencia", "Base Legal: Artículo 32 A del TUO de la Ley del Impuesto a la Renta."}},
    {548, 2, {"Deducciones por arrendamiento financiero.", "Base Legal : Artículo 19 del D.Leg 299 y D.S. 559-84-EFC"}},
    {547, 1, {"Depreciaciones de activo fijo.", "Base Legal : Inc. f) del Artículo 37, 39 y 40  ", "del TUO de la Ley del Impuesto a la Renta y Artículo 22 del Reglamento"}},
    {554, 8, {"Otros"}},
};
// clang-format on

const char* const kFormato = "###,###,###,##0";

// The caption as one text: a description of two lines is its first line filled to 100
// characters and the second; of three lines, the first two filled to 90 and the third.
QString TextoCaption(const Adicion& a)
{
    const QStringList& d = a.descripcion;
    QString texto;
    // The fill widths are the ones LineasCaption cuts at. Caption 11's first line is filled to 100
    // and followed by "socios o asociados."; the cut at 100 gives both lines back.
    if (d.size() == 1)
        texto = d[0];
    else if (d.size() == 2)
        texto = Relleno(d[0], 100) + d[1];
    else
        texto = Relleno(d[0], 90) + Relleno(d[1], 90) + d[2];
    const QString base = QString::fromUtf8(a.base);
    // Three spaces join the description and its base; LineasCaption finds the base again by its
    // first "Base".
    return base.isEmpty() ? texto : texto + QStringLiteral("   ") + base;
}

// The stored values of the boxes that a condition selects, and their whole-number total.
struct Importes {
    // Holds the stored I_VALOR text by box number, for ImporteDe.
    std::map<int, QString> valor;
    double total = 0;
};

// Reads every DET row the condition selects (the condition starts with AND and narrows
// anexos::Filas's selection) and closes the recordset before returning.
Importes LeerCasillas(const QString& condicion)
{
    Importes r;
    auto rs = anexos::Filas(QStringLiteral("DET"), condicion);
    for (; !rs->IsEOF(); rs->MoveNext()) {
        const QString v = anexos::Campo(*rs, "I_VALOR");
        // A box read twice keeps only its last value in the map but counts both times in the
        // total.
        r.valor[int(basic::Val(anexos::Campo(*rs, "CASILLA")))] = v;
        r.total += anexos::Entero(v);
    }
    rs->Close();
    return r;
}

QString ImporteDe(const Importes& i, int casilla)
{
    const auto it = i.valor.find(casilla);
    // A box with no row is passed to Monto as an empty value.
    return anexos::Monto(it == i.valor.end() ? QString() : it->second, kFormato, 16);
}

// Lines 270 apart at x 300 from the position's text y.
void EscribirLineas(const Posicion& p, const QStringList& lineas)
{
    for (int i = 0; i < lineas.size(); ++i)
        Texto(300, p.y + 270 * i, lineas[i], p.pagina);
}

// Callers set p.pagina first; this starts that sheet after p.inicioHoja().
void NuevaPagina(Posicion& p)
{
    p.inicioHoja();
    NuevaHoja(p.pagina);
}

void SeccionAdiciones(Posicion& p)
{
    // The condition selects exactly the 47 boxes of kAdiciones (27 + 16 + 3 + 1), so the total
    // below adds the amounts listed.
    const Importes importes = LeerCasillas(
        QStringLiteral(" AND ((VAL(CASILLA) >= 520 AND VAL(CASILLA) <= 546) OR VAL(CASILLA)=590"
                       " OR (VAL(CASILLA) >= 727 AND VAL(CASILLA) <= 742) OR (VAL(CASILLA) >= 744 AND "
                       "VAL(CASILLA) <= 746))"));
    // Drawn on p.pagina as it stands; the first page is not started here.
    Texto(300, 350,
        QStringLiteral("I.-  ASISTENTE DE LA CASILLA 103 (Adiciones para determinar la Renta Imponible)"),
        p.pagina, true, 9);
    Cuadro(150, 300, 11700, 570, p.pagina);
    Cuadro(150, 570, 11700, 570, p.pagina);
    Texto(10400, 620, QStringLiteral("   Monto"), p.pagina, true);
    Cuadro(10000, 570, 11700, 840, p.pagina);
    p.y = 890;
    p.top = 840;
    // Fills gaTextoRep[0..46] with the captions; the concession additions pages read the same
    // slots.
    pCargaTextosAdiciones();
    for (int k = 0; k < 47; ++k)
        gaTextoRep[size_t(101 + k)] = QString::number(kAdiciones[k].casilla);
    for (int k = 0; k < 47; ++k) {
        const QStringList lineas = LineasCaption(gaTextoRep[size_t(k)]);
        // A caption's height is 270 per line, legal basis included. Caption 39 has three
        // description lines and its base, so it is 1080 high.
        const int h = 270 * int(lineas.size());
        EscribirLineas(p, lineas);
        Cuadro(150, p.top, 11700, p.top + h, p.pagina);
        Texto(9800, p.y, ImporteDe(importes, gaTextoRep[size_t(101 + k)].toInt()), p.pagina);
        Cuadro(10000, p.top, 11700, p.top + h, p.pagina);
        p.avanzar(h);
        // Captions 0-21, 22-42 and 43-46 fill three pages, and each break takes the next global
        // page number.
        if (k == 21 || k == 42) {
            p.pagina = ++giPagina;
            NuevaPagina(p);
        }
    }
    Texto(300, p.y, QStringLiteral("TOTAL ADICIONES"), p.pagina);
    // The total row is 540 high, two text lines.
    Cuadro(150, p.top, 11700, p.top + 540, p.pagina);
    Texto(10100, p.y, anexos::Monto(QString::number(importes.total, 'f', 0), kFormato, 16), p.pagina);
    Cuadro(10000, p.top, 11700, p.top + 540, p.pagina);
}

// Expects p.pagina to be a sheet already started; the heading is drawn at fixed y, and p.y and
// p.top are then reset below it.
void SeccionDeducciones(Posicion& p, const Importes& importes)
{
    Texto(300, 350,
        QStringLiteral("II.-  ASISTENTE DE LA CASILLA 105 (Deducciones para determinar la Renta Imponible)"),
        p.pagina, true, 9);
    Cuadro(150, 300, 11000, 570, p.pagina);
    Cuadro(150, 570, 11000, 570, p.pagina);
    Texto(9400, 620, QStringLiteral("    Monto"), p.pagina, true);
    Cuadro(8900, 570, 11000, 840, p.pagina);
    p.y = 890;
    p.top = 840;
    for (const Deduccion& d : kDeducciones) {
        const int h = 270 * int(d.lineas.size());
        // The deduction texts are already split into lines, so they skip LineasCaption.
        EscribirLineas(p, d.lineas);
        Cuadro(150, p.top, 11000, p.top + h, p.pagina);
        Texto(9000, p.y, ImporteDe(importes, d.casilla), p.pagina);
        Cuadro(8900, p.top, 11000, p.top + h, p.pagina);
        p.avanzar(h);
    }
    Texto(300, p.y, QStringLiteral("TOTAL DEDUCCIONES"), p.pagina);
    Cuadro(150, p.top, 11000, p.top + 270, p.pagina);
    // The condition in pImprimeAdicionesDeducciones selects exactly the ten boxes listed, so this
    // total adds the amounts shown.
    Texto(9000, p.y, anexos::Monto(QString::number(importes.total, 'f', 0), kFormato, 16), p.pagina);
    Cuadro(8900, p.top, 11000, p.top + 270, p.pagina);
}

} // namespace

// The same list drives the concession deductions pages, which read mto_deduc_N by each item's
// column.
const QList<Deduccion>& Deducciones()
{
    return kDeducciones;
}

void pCargaTextosAdiciones()
{
    // Overwrites gaTextoRep[0..46]; anything stored there before is lost.
    for (int k = 0; k < 47; ++k)
        gaTextoRep[size_t(k)] = TextoCaption(kAdiciones[k]);
}

QStringList LineasCaption(const QString& caption)
{
    // The first "Base" splits the caption: what precedes it is the description and the trimmed
    // rest is the legal line. Without a "Base", all of the caption is the description and the
    // legal line is empty.
    const int base = caption.indexOf(QStringLiteral("Base"));
    const QString antes = base < 0 ? caption : caption.left(base);
    const QString legal = base < 0 ? QString() : basic::Trim(caption.mid(base));
    const QString descripcion = basic::Trim(antes);
    QStringList lineas;
    // The line count follows the trimmed description's length: under 101 gives one line, under 200
    // gives two cut at 100, and anything longer gives three cut at 90 and 180. The cuts are taken
    // from the untrimmed text, and each piece is then trimmed.
    if (descripcion.size() < 101)
        lineas << descripcion;
    else if (descripcion.size() < 200)
        lineas << basic::Trim(antes.left(100)) << basic::Trim(antes.mid(100));
    else
        lineas << basic::Trim(antes.left(90)) << basic::Trim(antes.mid(90, 90))
               << basic::Trim(antes.mid(180));
    // The legal line is always appended, even when empty, so "Otros", which has no base, gives
    // {"Otros", ""} and a 540-high row.
    return lineas << legal;
}

void pImprimeAdicionesDeducciones()
{
    anexos::MarcarEnviada();
    Posicion p;
    p.pagina = giPagina;
    SeccionAdiciones(p);
    // The deduction boxes are read before the bases pages are printed and kept until section II.
    const Importes deducciones = LeerCasillas(QStringLiteral(
        " AND ((VAL(CASILLA) >= 547 AND VAL(CASILLA) <= 554) OR VAL(CASILLA)=600 OR VAL(CASILLA)=743)"));

    // The bases pages number themselves from giPagina: both counters step back one first
    // and forward one after, so that section II follows the second bases page.
    int16_t n = int16_t(p.pagina - 1);
    --giPagina;
    int16_t padre = 103;
    for (int16_t casilla : { int16_t(539), int16_t(731) })
        pImprimeBasesMensuales(casilla, padre, n);
    ++giPagina;
    // Section II goes on page n + 1, and NuevaPagina starts that sheet.
    p.pagina = ++n;
    NuevaPagina(p);
    SeccionDeducciones(p, deducciones);

    // A box's detail pages print only when PaginasCasilla reports any; 103 comes before 105.
    for (int16_t casilla : { int16_t(103), int16_t(105) })
        if (PaginasCasilla(casilla) > 0)
            pImprimeDetalleCasilla(casilla);
    // The loss compensation pages and then the distribution pages close the annex.
    pImprimePerdidasCompensables();
    pImprimeDistribucionCasillas();
}

} // namespace reports
