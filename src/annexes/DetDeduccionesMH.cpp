/*
 * Supplies the deductions form of the shared amount dialog: ten lines, all on page 1 in rows 1 to
 * 10, each tied to a box index and a legal basis. They are stored in TMPF941DEMINH under
 * mto_deduc_1 to mto_deduc_10, with the total in mto_deduc_tot. Box 7, the "Otros" line, opens the
 * other-deductions register with casilla "2". Since every line is on page 1, the dialog builds a
 * single frame and no scroll bar.
 */
#include "annexes/DetDeduccionesMH.h"

namespace annexes
{

namespace
{

// clang-format off
const LineaAjusteMH kLineas[] = {
    { 4, 1, 1, "Dividendos Percibidos.",
        "Artículo 24-B del TUO de la Ley del Impuesto a la Renta" },
    { 5, 1, 2, "Ingresos financieros exonerados.",
        "Base Legal : Inc. a) del Artículo 37 del TUO de la Ley del Impuesto a la Renta" },
    { 9, 1, 3, "Deducción por intereses de deuda en la parte que exceda el monto de intereses exonerados o inafectos.",
        "Base Legal: inciso a) del artículo 37º del TUO de la Ley del Impuesto a la Renta." },
    { 6, 1, 4, "Deducciones por personal empleado con discapacidad.",
        "Base Legal: inciso z) del artículo 37º del TUO de la Ley del Impuesto a la Renta." },
    { 2, 1, 5, "Amortización de llaves, marcas, patentes, procedimientos de fabricación, juanillos y otros activos intangibles similares.",
        "Base Legal: inciso g) del artículo 44º del TUO de la Ley del Impuesto a la Renta" },
    { 3, 1, 6, "Deducciones según lo señalado en el artículo 63º para empresas de construcción o similares.",
        "Base Legal: artículo 63º del TUO de la Ley del Impuesto a la Renta" },
    { 8, 1, 7, "Ajustes por aplicación de las normas de precios de transferencia",
        "Base legal: Artículo 32 A del TUO de la Ley del Impuesto a la Renta" },
    { 1, 1, 8, "Deducciones por arrendamiento financiero",
        "Base Legal: Decreto Legislativo Nº 299 y normas modificatorias" },
    { 0, 1, 9, "Depreciaciones de Activo Fijo",
        "Base Legal: inciso f) del artículo 37°, 39° y 40° del TUO de la Ley del Impuesto a la Renta y artículo 22° del Rgmto." },
    { 7, 1, 10, "Otros",
        "" },
};
// clang-format on

const AjustesMH kDetDeduccionesMH { "TMPF941DEMINH", "mto_deduc_", "mto_deduc_tot", 7, "2",
    " - Asistente de Cálculo de Deducciones - Anexo ", "Tipo de Deducción", "Total Deducciones :", kLineas };

} // namespace

// kDetDeduccionesMH is a namespace-scope constant, so the reference the base keeps in m_ajustes
// stays valid for the form's whole life.
DetDeduccionesMH::DetDeduccionesMH(QWidget* parent)
    : DetAjustesMH(kDetDeduccionesMH, parent)
{
}

} // namespace annexes
