/*
 * Holds the fixed rows of two annex lists, the additions and the deductions, as static tables, and
 * serves each table through a span. A row carries its description, its legal basis, a Descripcion
 * rule and a DialogoLinea kind. LineaAnexo::Caption joins the description with its legal basis,
 * and Tag derives a shorter label by the row's Descripcion rule. The data is constant and
 * read-only, so callers only iterate the spans.
 */
#include "assistants/LineasAdicDeduc.h"

namespace assistants
{

namespace
{

// Short aliases keep each table row on few lines. They are local to this file and mean Igual,
// SinPunto, Propia and the plain Linea dialog kind.
constexpr auto I = Descripcion::Igual;
constexpr auto S = Descripcion::SinPunto;
constexpr auto P = Descripcion::Propia;
constexpr auto L = DialogoLinea::Linea;

// Forty-seven rows. Their first values run 0 to 27 and then 31 to 49, so that value is not the
// array position from the 29th row on. Each row with Propia gives its own label text, and the rows
// with Igual or SinPunto leave it null because Tag never reads it for them. Two rows use
// DialogoLinea::Limite, one row uses DialogoLinea::Otros and all others use Linea.
const LineaAnexo kAdiciones[] = {
    { 0, 520, 3, 2, "Mayor depreciación como consecuencia de revaluaciones voluntarias.",
        "inciso l) del Articulo 44 del TUO de la Ley del impuesto a la Renta", S, nullptr, L },
    { 1, 521, 1, 5, "Depreciaciones en exceso del activo fijo",
        "inciso f) del artículo 37º, 39º y 40º del TUO de la Ley del Impuesto a la Renta.", I, nullptr, L },
    { 2, 522, 1, 6, "Mermas y desmedros de existencias no sustentados.",
        "inciso f) del artículo 37º del TUO de la Ley del Impuesto a la Renta", S, nullptr, L },
    { 3, 523, 4, 4, "Adiciones por arrendamiento financiero.",
        "Decreto Legislativo Nº 299 y normas modificatorias", S, nullptr, L },
    { 4, 524, 2, 11,
        "Amortización de llaves, marcas, patentes, procedimientos de fabricación, juanillos y otros activos "
        "intangibles similares.",
        "inciso g) del artículo 44º del TUO de la Ley del Impuesto a la Renta", P,
        "Amortización de llaves, marcas,patentes,procedimientos de fabricación,juanillos y otros activos "
        "intangibles similares",
        L },
    { 5, 525, 4, 3,
        "Agregados según lo señalado en el artículo 63º para empresas de construcción o similares.",
        "artículo 63º del TUO de la Ley del Impuesto a la Renta", P,
        "Agregados según lo señalado en el Artídulo 63 en empresas de construcción o similares", L },
    { 6, 526, 2, 5, "Gastos Personales y de sustento del contribuyente y sus familiares.",
        "Inc. a) del Artículo 44 del TUO de la Ley del Impuesto a la Renta", S, nullptr, L },
    { 7, 527, 2, 6, "El Impuesto a la Renta.",
        "inciso b) del artículo 44º del TUO de la Ley del Impuesto a la Renta", S, nullptr, L },
    { 8, 528, 2, 7, "Multas, recargos, intereses moratorios y sanciones.",
        "Inc. c) del Artículo 44 del TUO de la Ley del Impuesto a la Renta", S, nullptr, L },
    { 9, 529, 2, 8, "Las donaciones y cualquier otro acto de liberalidad en dinero o en especie",
        "inciso d) del artículo 44º del TUO de la Ley del Impuesto a la Renta", P,
        "Las Donaciones y cualquier otro acto de liberalidad en dinero o en especie", L },
    { 10, 530, 2, 9,
        "Sumas invertidas en la adquisición de bienes o costos posteriores incorporados al activo",
        "inciso e) del artículo 44º del TUO de la Ley del Impuesto a la Renta", P,
        "Sumas Invertidas en la adquisición de bienes o mejoras de carácter permanente cargado a gastos", L },
    { 11, 531, 2, 10,
        "Asignaciones destinadas a la constitución de reservas o provisiones cuya deducción no admite la "
        "LIR.",
        "inciso f) del artículo 44º del TUO de la Ley del Impuesto a la Renta", P,
        "Asignaciones destinadas a la constitución de reservas o provisiones cuya deducción no admite la Ley "
        "del "
        "Imp. a la Renta",
        L },
    { 12, 532, 2, 12,
        "Parte que exceda el porcentaje usual de comisiones mercantiles originadas en el exterior.",
        "inciso h) del artículo 44º del TUO de la Ley del Impuesto a la Renta", S, nullptr, L },
    { 13, 533, 2, 14,
        "Gastos cuya documentación sustentatoria no cumpla con requisitos y características establecidas en "
        "Reg. "
        "Comp. Pago.",
        "inciso j) del artículo 44º del TUO de la Ley del Impuesto a la Renta", P,
        "Gastos cuya documentación sustentatoria no cumpla con los requisitos y caract. establecidas en el "
        "Regl. de "
        "Comp. de Pago",
        L },
    { 14, 534, 3, 1, "El IGV, el IPM y el ISC que graven el retiro de bienes.",
        "inciso k) del artículo 44º del TUO de la Ley del Impuesto a la Renta", I, nullptr, L },
    { 15, 535, 3, 7, "Impuesto a la Renta asumido por el contribuyente.",
        "Artículo 47 del TUO de la Ley del Impuesto a la Renta", S, nullptr, L },
    { 16, 536, 1, 1,
        "La parte de los intereses que no excede el monto de los ingresos por intereses exonerados.",
        "inciso a) del artículo 37º del TUO de la Ley del Impuesto a la Renta.", I, nullptr, L },
    { 17, 537, 1, 7, "Castigos por deudas incobrables que incumplen con los requisitos legales.",
        "inciso i) del artículo 37º del TUO de la Ley del Impuesto a la Renta.", S, nullptr, L },
    { 18, 538, 1, 8, "Provisiones por  deudas de cobranza dudosa que incumplen con los requisitos legales.",
        "inciso i) del artículo 37º del TUO de la Ley del Impuesto a la Renta.", S, nullptr, L },
    { 19, 539, 1, 11, "Exceso de remuneraciones al Directorio (6% de la utilidad comercial).",
        "Inc. m) del Artículo 37 del TUO de la Ley del Impuesto a la Renta  e Inc. l) del Artículo 21 del "
        "Reglamento",
        S, nullptr, L },
    { 20, 540, 1, 14, "Exceso de gastos de Representación (0.5  %  ingresos  brutos,  límite 40 UIT) .",
        "inciso q) del artículo 37º del TUO de la Ley del Impuesto a la Renta.", S, nullptr,
        DialogoLinea::Limite },
    { 21, 541, 1, 15, "Exceso de viaticos cargados a gastos.",
        "inciso r) del artículo 37º del TUO de la Ley del Impuesto a la Renta", S, nullptr, L },
    { 22, 542, 2, 4, "Exceso de gastos sustentados con Boleta de Venta.",
        "penúltimo párrafo del artículo 37º del TUO de la Ley del Impuesto a la Renta", P,
        "Exceso de Gastos sustentados con boleta de venta", L },
    { 23, 543, 3, 8, "Gastos no devengados cargados a resultados.",
        "Inc. a) del Artículo 57 del TUO de la Ley del Impuesto a la Renta", S, nullptr, L },
    { 24, 544, 3, 9, "Gastos de ejercicios anteriores.",
        "Inc. a) del Artículo 57 del TUO de la Ley del Impuesto a la Renta", S, nullptr, L },
    { 25, 545, 4, 1,
        "Costos y/o gastos pagados sin utilizar los \"medios de pago\" a que se refiere la Ley del ITF.",
        "artículo 8° de la Ley 28194", I, nullptr, L },
    { 26, 546, 4, 5, "Otros", "", P, "", DialogoLinea::Otros },
    { 27, 590, 4, 2, "Ajustes por aplicación de las normas de Precios de Transferencia",
        "artículo 32º-A del TUO de la Ley del Impuesto a la Renta", I, nullptr, L },
    { 31, 727, 1, 2, "Exceso de gasto de movilidad de trabajadores.",
        "inciso a.1) del artículo 37º del TUO de la Ley del Impuesto a la Renta.", I, nullptr, L },
    { 32, 728, 1, 3,
        "Exceso de gasto por aporte voluntario con fin previsional de los trabajadores dependientes.",
        "inciso a.2) del artículo 37º del TUO de la Ley del Impuesto a la Renta.", I, nullptr, L },
    { 33, 729, 1, 4,
        "Exceso de gasto en proyectos de investigación científica, tecnológica e innovación tecnológica.",
        "inciso a.3) del artículo 37º del TUO de la Ley del Impuesto a la Renta.", I, nullptr, L },
    { 34, 730, 1, 9,
        "Bonificaciones, gratificaciones y retribuciones acordados al personal no pagados en el ejercicio.",
        "inciso l) del artículo 37º del TUO de la Ley del Impuesto a la Renta.", I, nullptr, L },
    { 35, 731, 1, 10, "Exceso de gastos recreativos (0.5% de los ingresos netos; límite máximo de 40 UIT).",
        "inciso ll) del artículo 37º del TUO de la Ley del Impuesto a la Renta.", I, nullptr,
        DialogoLinea::Limite },
    { 36, 732, 1, 12,
        "Exceso de valor de mercado de remuneraciones que corresponde a titular de EIRL, accionista, socios "
        "o "
        "asociados.",
        "inciso n) del artículo 37º del TUO de la Ley del Impuesto a la Renta.", I, nullptr, L },
    { 37, 733, 1, 13,
        "Exceso de valor de mercado de remuneraciones que corresponden al cónyuge, concubino o parientes "
        "hasta 4to. "
        "grado consanguinidad/2do. afinidad.",
        "inciso ñ) del artículo 37º del TUO de la Ley del Impuesto a la Renta.", P,
        "Exceso de valor de mercado de cónyuge, concubino o parientes hasta 4to. grado consanguinidad/2do. "
        "afinidad.",
        L },
    { 38, 734, 1, 16,
        "Gastos por premios, en dinero o en especie que no cumplen condiciones establecidas en la LIR.",
        "inciso u) del artículo 37º del TUO de la Ley del Impuesto a la Renta.", I, nullptr, L },
    { 39, 735, 2, 1,
        "Gastos o costos de segunda, cuarta o quinta categoría que no cumplen condiciones establecidas en la "
        "LIR y en "
        "el Reglamto.",
        "inciso v) del artículo 37º del TUO de la Ley del Impuesto a la Renta.", I, nullptr, L },
    { 40, 736, 2, 2,
        "Gastos incurridos en vehículos de las categorías A2, A3 y A4 que no cumplen condiciones "
        "establecidas en la "
        "LIR y en el Reglamento.",
        "inciso w) del artículo 37º del TUO de la Ley del Impuesto a la Renta.", I, nullptr, L },
    { 41, 737, 2, 3,
        "Exceso de gastos por donaciones otorgadas al SPN y entidades sin fines de lucro (máximo 10% de la "
        "renta neta "
        "de 3ra.)",
        "inciso x) del artículo 37º del TUO de la Ley del Impuesto a la Renta.", I, nullptr, L },
    { 42, 738, 2, 13, "Pérdida originada en la venta de valores adquiridos con beneficio tributario.",
        "inciso i) del artículo 44º del TUO de la Ley del Impuesto a la Renta", I, nullptr, L },
    { 43, 739, 3, 3,
        "Gastos provenientes de operaciones efectuadas con sujetos residentes de países o territorios de "
        "baja o nula "
        "imposición.",
        "inciso m) del artículo 44º del TUO de la Ley del Impuesto a la Renta", I, nullptr, L },
    { 44, 740, 3, 4,
        "Pérdidas originadas en la venta de acciones recibidas por reexpresión de capital producto del "
        "ajuste por "
        "inflación .",
        "inciso p) del artículo 44º del TUO de la Ley del Impuesto a la Renta", P,
        "Pérdidas originadas en la venta de acciones recibidas por reexpresión de capital producto del "
        "ajuste por "
        "inflación..",
        L },
    { 45, 741, 3, 5,
        "Pérdidas de capital originadas en la enajenación de valores mobiliarios conforme a los supuestos "
        "establecidos "
        "en la LIR.",
        "inciso r) del artículo 44º del TUO de la Ley del Impuesto a la Renta", I, nullptr, L },
    { 46, 742, 3, 6,
        "Gastos por la diferencia entre el valor nominal del crédito originado entre vinculados y el valor "
        "de "
        "transferencia a 3ros. que asuman el riesgo crediticio del deudor.",
        "artículo 47º del TUO de la Ley del Impuesto a la Renta", I, nullptr, L },
    { 47, 744, 3, 10,
        "Toda suma o entrega en especie que resulte renta gravable de la tercera categoría, en tanto "
        "signifique una "
        "disposición indirecta de dicha renta no susceptible de posterior control tributario, incluyendo las "
        "sumas "
        "cargadas a gastos e ingresos no declarados",
        "inciso g) Artículo 24-A°     del TUO de la Ley del Impuesto a la Renta", P,
        "Toda suma o entrega en especie que resulte renta gravable de la tercera categoría", L },
    { 48, 745, 3, 11, "Comprobante de Pago de contribuyentes no habidos.",
        "inciso j) Artículo 44° numeral i) del TUO de la Ley del Impuesto a la Renta", I, nullptr, L },
    { 49, 746, 3, 12, "Comprobante de Pago de contribuyentes que lo emitieron luego de la Baja del RUC.",
        "inciso j) Artículo 44° numeral ii) del TUO de la Ley del Impuesto a la Renta.", I, nullptr, L },
};

// Ten rows, whose first values are 0 to 9 in array order. One row uses DialogoLinea::Otros, no row
// uses Limite, and the rest use Linea. Every Propia row gives its own label text, as in the
// additions table.
const LineaAnexo kDeducciones[] = {
    { 0, 547, 1, 9, "Depreciaciones de activo fijo.",
        "Inc. f) del Artículo 37, 39 y 40 del TUO de la Ley del Impuesto a la Renta y Artículo 22 del "
        "Reglamento",
        S, nullptr, L },
    { 1, 548, 1, 8, "Deducciones por arrendamiento financiero",
        "Decreto Legislativo Nº 299 y normas modificatorias", I, nullptr, L },
    { 2, 549, 1, 5,
        "Amortización de llaves, marcas, patentes, procedimientos de fabricación, juanillos y otros activos "
        "intangibles similares.",
        "inciso g) del artículo 44º del TUO de la Ley del Impuesto a la Renta", P,
        "La amortización de llaves, marcas, patentes, procedimientos de fabricación, juanillos y otros "
        "activos "
        "intangibles similares",
        L },
    { 3, 550, 1, 6,
        "Deducciones según lo señalado en el artículo 63º para empresas de construcción o similares.",
        "artículo 63º del TUO de la Ley del Impuesto a la Renta", P,
        "Deducciones  para lo señalado en el Artículo 63 en empresas de construcción o similares", L },
    { 4, 551, 1, 1, "Dividendos percibidos     .",
        "artículo 24º-B  del TUO de la Ley del Impuesto a la Renta.", P, "Dividendos Percibidos", L },
    { 5, 552, 1, 2, "Ingresos financieros exonerados.",
        "Inc. a) del Artículo 37 del TUO de la Ley del Impuesto a la Renta", S, nullptr, L },
    { 6, 553, 1, 4, "Deducciones por personal empleado con discapacidad.",
        "inciso z) del artículo 37º del TUO de la Ley del Impuesto a la Renta.", P,
        "Deducciones por personal con discapacidad empleado", L },
    { 7, 554, 1, 10, "Otros", "", P, "", DialogoLinea::Otros },
    { 8, 600, 1, 7, "Ajustes por aplicación de las normas de precios de transferencia",
        "Artículo 32 A del TUO de la Ley del Impuesto a la Renta", I, nullptr, L },
    { 9, 743, 1, 3,
        "Deducción por intereses de deuda en la parte que exceda el monto de intereses exonerados o "
        "inafectos.",
        "inciso a) del artículo 37º del TUO de la Ley del Impuesto a la Renta.", I, nullptr, L },
};

} // namespace

// Caption dereferences baseLegal, so a row must never hold a null pointer there; every row in both
// tables gives a string.
QString LineaAnexo::Caption() const
{
    const QString d = QString::fromUtf8(descripcion);
    // A non-empty legal basis goes on a second line. For example, the "El Impuesto a la Renta."
    // row becomes that text, a line break, "Base Legal: " and its legal basis. When baseLegal is
    // empty, the caption is the description alone.
    return *baseLegal ? d + QStringLiteral("\nBase Legal: ") + QString::fromUtf8(baseLegal) : d;
}

// Derives the row's short label from the description or from its own text, as set by the row's
// Descripcion value.
QString LineaAnexo::Tag() const
{
    const QString d = QString::fromUtf8(descripcion);
    switch (etiqueta) {
    case Descripcion::SinPunto:
        // Only one trailing period is dropped. "Gastos de ejercicios anteriores." becomes "Gastos
        // de ejercicios anteriores", and a description without a final period comes back
        // unchanged.
        return d.endsWith(QLatin1Char('.')) ? d.chopped(1) : d;
    case Descripcion::Propia:
        // The row's own text replaces the description entirely. The "Dividendos percibidos     ."
        // row, with its padded spaces and period, yields "Dividendos Percibidos".
        return QString::fromUtf8(propia);
    // Igual keeps the description exactly, period included, and shares the return below with any
    // value the switch does not name.
    case Descripcion::Igual:
        break;
    }
    return d;
}

std::span<const LineaAnexo> LineasAdiciones()
{
    // The arrays have static storage, so the returned span stays valid for the whole run. Its size
    // is the full table of forty-seven rows.
    return kAdiciones;
}

std::span<const LineaAnexo> LineasDeducciones()
{
    // Same as LineasAdiciones, over the ten deduction rows.
    return kDeducciones;
}

} // namespace assistants
