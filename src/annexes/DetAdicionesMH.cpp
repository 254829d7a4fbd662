#include "annexes/DetAdicionesMH.h"

namespace annexes
{

namespace
{

// clang-format off
const LineaAjusteMH kLineas[] = {
    { 16, 1, 1, "La parte de los intereses que no excede el monto de los ingresos por intereses exonerados.",
        "Base Legal: inciso a) del artículo 37º del TUO de la Ley del Impuesto a la Renta." },
    { 28, 1, 2, "Exceso de gasto de movilidad de trabajadores.",
        "Base Legal: inciso a.1) del artículo 37º del TUO de la Ley del Impuesto a la Renta." },
    { 29, 1, 3, "Exceso de gasto por aporte voluntario con fin previsional de los trabajadores dependientes.",
        "Base Legal: inciso a.2) del artículo 37º del TUO de la Ley del Impuesto a la Renta." },
    { 30, 1, 4, "Exceso de gasto en proyectos de investigación científica, tecnológica e innovación tecnológica.",
        "Base Legal: inciso a.3) del artículo 37º del TUO de la Ley del Impuesto a la Renta." },
    { 1, 1, 5, "Depreciaciones en exceso del activo fijo",
        "Base Legal: inciso f) del artículo 37º, 39º y 40º del TUO de la Ley del Impuesto a la Renta." },
    { 2, 1, 6, "Mermas y desmedros de existencias no sustentados.",
        "Base Legal: inciso f) del artículo 37º del TUO de la Ley del Impuesto a la Renta" },
    { 17, 1, 7, "Castigos por deudas incobrables que incumplen con los requisitos legales.",
        "Base Legal: inciso i) del artículo 37º del TUO de la Ley del Impuesto a la Renta." },
    { 18, 1, 8, "Provisiones por  deudas de cobranza dudosa que incumplen con los requisitos legales.",
        "Base Legal: inciso i) del artículo 37º del TUO de la Ley del Impuesto a la Renta." },
    { 31, 1, 9, "Bonificaciones, gratificaciones y retribuciones acordados al personal no pagados en el ejercicio.",
        "Base Legal: inciso l) del artículo 37º del TUO de la Ley del Impuesto a la Renta" },
    { 32, 1, 10, "Exceso de gastos recreativos (0.5% de los ingresos netos; límite máximo de 40 UIT).",
        "Base Legal: inciso ll) del artículo 37º del TUO de la Ley del Impuesto a la Renta." },
    { 19, 1, 11, "Exceso de remuneraciones al Directorio (6% de la utilidad comercial).",
        "Base Legal : Inc. m) del Artículo 37 del TUO de la Ley del Impuesto a la Renta  e Inc. l) del Artículo 21 del Reglamento" },
    { 33, 1, 12, "Exceso de valor de mercado de remuneraciones que corresponde a titular de EIRL, accionista, socios o asociados.",
        "Base Legal: inciso n) del artículo 37º del TUO de la Ley del Impuesto a la Renta." },
    { 34, 1, 13, "Exceso de valor de mercado de cónyuge, concubino o parientes hasta 4to. grado consanguinidad/2do. afinidad.",
        "Base Legal: inciso ñ) del artículo 37º del TUO de la Ley del Impuesto a la Renta." },
    { 20, 1, 14, "Exceso de gastos de Representación (0.5  %  ingresos  brutos,  límite 40 UIT) .",
        "Base Legal : Inc. q) del Artículo 37 del TUO de la Ley del Impuesto a la Renta  e Inc. m)  del Artículo 21 del Reglamento" },
    { 21, 1, 15, "Exceso de viaticos cargados a gastos.",
        "Base Legal: inciso r) del artículo 37º del TUO de la Ley del Impuesto a la Renta." },
    { 35, 1, 16, "Gastos por premios, en dinero o en especie que no cumplen condiciones establecidas en la LIR.",
        "Base Legal: inciso u) del artículo 37º del TUO de la Ley del Impuesto a la Renta." },
    { 36, 2, 1, "Gastos o costos de segunda, cuarta o quinta categoría que no cumplen condiciones establecidas en la LIR y en el Reglamto.",
        "Base Legal: inciso v) del artículo 37º del TUO de la Ley del Impuesto a la Renta." },
    { 37, 2, 2, "Gastos incurridos en vehículos de las categorías A2, A3 y A4 que no cumplen condiciones establecidas en la LIR y en el Reglamento.",
        "Base Legal: inciso w) del artículo 37º del TUO de la Ley del Impuesto a la Renta." },
    { 38, 2, 3, "Exceso de gastos por donaciones otorgadas al SPN y entidades sin fines de lucro (máximo 10% de la renta neta de 3ra.)",
        "Base Legal: inciso x) del artículo 37º del TUO de la Ley del Impuesto a la Renta." },
    { 22, 2, 4, "Exceso de gastos sustentados con Boleta de Venta.",
        "Base Legal: penúltimo párrafo del artículo 37º del TUO de la Ley del Impuesto a la Renta" },
    { 6, 2, 5, "Gastos Personales y de sustento del contribuyente y sus familiares.",
        "Base Legal: inciso a) del artículo 44º del TUO de la Ley del Impuesto a la Renta" },
    { 7, 2, 6, "El Impuesto a la Renta.",
        "Base Legal: inciso b) del artículo 44º del TUO de la Ley del Impuesto a la Renta" },
    { 8, 2, 7, "Multas, recargos, intereses moratorios previstos en el Código Tributario y sanciones aplicadas por el Sector Público",
        "Base Legal: inciso c) del artículo 44º del TUO de la Ley del Impuesto a la Renta" },
    { 9, 2, 8, "Las donaciones y cualquier otro acto de liberalidad en dinero o en especie",
        "Base Legal: inciso d) del artículo 44º del TUO de la Ley del Impuesto a la Renta" },
    { 10, 2, 9, "Sumas invertidas en la adquisición de bienes o costos posteriores incorporados al activo",
        "Base Legal: inciso e) del artículo 44º del TUO de la Ley del Impuesto a la Renta" },
    { 11, 2, 10, "Asignaciones destinadas a la constitución de reservas o provisiones cuya deducción no admite la LIR.",
        "Base Legal: inciso f) del artículo 44º del TUO de la Ley del Impuesto a la Renta" },
    { 4, 2, 11, "Amortización de llaves, marcas, patentes, procedimientos de fabricación, juanillos y otros activos intangibles similares.",
        "Base Legal: inciso g) del artículo 44º del TUO de la Ley del Impuesto a la Renta" },
    { 12, 2, 12, "Parte que exceda el porcentaje usual de comisiones mercantiles originadas en el exterior.",
        "Base Legal : Inc. h) del Artículo 44 del TUO de la Ley del Impuesto a la Renta" },
    { 39, 2, 13, "Pérdida originada en la venta de valores adquiridos con beneficio tributario.",
        "Base Legal: inciso i) del artículo 44º del TUO de la Ley del Impuesto a la Renta" },
    { 13, 2, 14, "Gastos cuya documentación sustentatoria no cumpla con los requisitos y caract. establecidas en el Regl. de Comp. de Pago.",
        "Base Legal : Inc j) del Artículo 44 del TUO de la Ley del Impuesto a la Renta" },
    { 14, 3, 1, "El IGV, el IPM y el ISC que graven el retiro de bienes.",
        "Base Legal: inciso k) del artículo 44º del TUO de la Ley del Impuesto a la Renta" },
    { 0, 3, 2, "Mayor depreciación como consecuencia de revaluaciones voluntarias.",
        "Base legal: inciso l) del Articulo 44 del TUO de la Ley del impuesto a la Renta" },
    { 40, 3, 3, "Gastos provenientes de operaciones efectuadas con sujetos residentes de países o territorios de baja o nula imposición.",
        "Base Legal: inciso m) del artículo 44º del TUO de la Ley del Impuesto a la Renta" },
    { 41, 3, 4, "Pérdidas originadas en la venta de acciones recibidas por reexpresión de capital producto del ajuste por inflación..",
        "Base Legal: inciso p) del artículo 44º del TUO de la Ley del Impuesto a la Renta" },
    { 42, 3, 5, "Pérdidas de capital originadas en la enajenación de valores mobiliarios conforme a los supuestos establecidos en la LIR.",
        "Base Legal: inciso r) del artículo 44º del TUO de la Ley del Impuesto a la Renta" },
    { 43, 3, 6, "Gastos por la diferencia entre el valor nominal del crédito originado entre vinculados y el valor de transferencia a 3ros. que asuman el riesgo crediticio del deudor.",
        "Base Legal: inciso s) del artículo 44º del TUO de la Ley del Impuesto a la Renta" },
    { 15, 3, 7, "Impuesto a la Renta asumido por el contribuyente.",
        "Base Legal: artículo 47º del TUO de la Ley del Impuesto a la Renta" },
    { 23, 3, 8, "Gastos no devengados cargados a resultados.",
        "Base Legal: inciso a) del artículo 57º del TUO de la Ley del Impuesto a la Renta" },
    { 24, 3, 9, "Gastos de ejercicios anteriores.",
        "Base Legal :  Inc. a) del Artículo 57 del TUO de la Ley del Impuesto a la Renta" },
    { 25, 3, 10, "Costos y/o gastos pagados sin utilizar los \"medios de pago\" a que se refiere la Ley del ITF",
        "Base Legal: artículo 8º del TUO de la Ley 28194" },
    { 27, 3, 11, "Ajustes por aplicación de las normas de precios de transferencia",
        "Base Legal: artículo 32º-A del TUO de la Ley del Impuesto a la Renta" },
    { 5, 3, 12, "Agregados según lo señalado en el artículo 63º para empresas de construcción o similares.",
        "Base Legal: artículo 63º del TUO de la Ley del Impuesto a la Renta" },
    { 3, 3, 13, "Adiciones por arrendamiento financiero.",
        "Base Legal: Decreto Legislativo Nº 299 y normas modificatorias" },
    { 26, 3, 14, "Otros",
        "" },
};
// clang-format on

const AjustesMH kDetAdicionesMH { "TMPF941ADMINH", "mto_adicion_", "mto_adicion_tot", 26, "1",
    " - Asistente de Cálculo de Adiciones - Anexo ", "Tipo de Adición", "Total Adiciones :", kLineas };

} // namespace

DetAdicionesMH::DetAdicionesMH(QWidget* parent)
    : DetAjustesMH(kDetAdicionesMH, parent)
{
}

} // namespace annexes
