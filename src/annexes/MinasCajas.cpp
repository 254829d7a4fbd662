/*
 * Holds the box table of the mining annex window and the text conversions its boxes use. Cajas
 * gives each box's index, column, load display, typing length, start state and side. Mostrar turns
 * a stored value into the text shown after a load, Guardar turns a box's text back into the text
 * its column stores, and ValorMonto reads an amount as a number for arithmetic. The colour helpers
 * and PintarFondo paint a box's background.
 */
#include "annexes/MinasCajas.h"

#include "platform/basic/Conversions.h"
#include "platform/basic/Format.h"
#include "platform/basic/Strings.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>
#include <cmath>

namespace annexes::minas
{

// Built once on the first call and then shared by reference. Rows are in window order, not index
// order: box 27 sits between 16 and 17, and the right-hand flag is true from box 14 onwards. A
// caller must therefore look a box up by its indice field, not by its position in the vector.
const std::vector<CajaMinera>& Cajas()
{
    using C = Carga;
    using I = Inicio;
    // clang-format off
    static const std::vector<CajaMinera> cajas {
        {0, "Nro. Código de Concesión o U.E.A.", "nro_concesion", C::Plano, 15, I::Tecleada, false},
        {1, "Nombre de la Concesión o U.E.A.", "des_activ_rel", C::Plano, 40, I::Tecleada, false},
        {4, "Plazo Duración del Convenio (Años)", "num_plazo_dura", C::Plano, 2, I::Tecleada, false},
        {5, "Total Activo", "mto_tot_activo", C::Plano, 12, I::Tecleada, false},
        {6, "Total Pasivo", "mto_tot_pasivo", C::Plano, 12, I::Tecleada, false},
        {7, "Total Patrimonio", "mto_tot_patrim", C::ConSigno, 12, I::Tecleada, false},
        {8, "Ventas Netas", "mto_vtas_netas", C::Plano, 12, I::Tecleada, false},
        {9, "Costo de Ventas", "mto_cost_vntas", C::Parentesis, 12, I::Tecleada, false},
        {10, "Otros Ingresos", "mto_otros_ingr", C::Plano, 12, I::Tecleada, false},
        {11, "REI del ejercicio positivo", "mto_rei_positi", C::Plano, 12, I::Tecleada, false},
        {12, "REI del ejercicio negativo", "mto_rei_negati", C::Parentesis, 12, I::Tecleada, false},
        {13, "Otros Gastos", "mto_otros_gast", C::Parentesis, 19, I::Detalle, false},
        {14, "Distribución Legal de la Renta", "mto_dis_le_rta", C::Parentesis, 12, I::Detalle, true},
        {15, "Resultado antes de Impto (Utilidad)", "mto_res_utilid", C::Plano, 15, I::Calculada, true},
        {16, "Resultado antes de Impto (Pérdida)", "mto_res_perdid", C::Parentesis, 17, I::Calculada, true},
        {27, "Pérdida de otras Concesiones Estab. UEA", "mto_perdid_con", C::Parentesis, 12, I::Tecleada, true},
        {17, "Adiciones", "mto_adiciones", C::Plano, 12, I::Detalle, true},
        {18, "Deducciones", "mto_deduccione", C::Parentesis, 12, I::Detalle, true},
        {19, "Total Renta Imponible", "mto_tot_renta", C::Plano, 15, I::Calculada, true},
        {20, "Total Pérdida ", "mto_tot_perdida", C::Parentesis, 17, I::Calculada, true},
        {21, "Pérdida de Ejercicios anteriores", "mto_per_ejer_a", C::Parentesis, 12, I::Tecleada, true},
        {22, "Inversiones en la Amazonía", "mto_inv_amazon", C::Parentesis, 12, I::Cerrada, true},
        {23, "Renta Neta Imponible", "mto_rta_neta_im", C::Plano, 15, I::Calculada, true},
        {24, "Tasa del Impto a la Renta aplicada  (%)", "tasa_imp_renta", C::Plano, 6, I::Tecleada, true},
        {25, "Impuesto Mínimo a la Renta (de corresponder)", "mto_imp_min_renta", C::Plano, 12, I::Tecleada, true},
        {26, "Impuesto a la Renta", "mto_imp_renta", C::Plano, 15, I::Calculada, true},
    };
    // clang-format on
    return cajas;
}

QString Mostrar(Carga carga, const QString& texto)
{
    // Blank, non-numeric and Plano texts come back unchanged, so a name or a partly typed value is
    // never reformatted.
    if (basic::Trim(texto).isEmpty() || carga == Carga::Plano || !basic::IsNumeric(basic::Variant(texto)))
        return texto;
    const double v = basic::CDbl(basic::Variant(texto));
    // Parentesis always shows the magnitude, so a stored 1500 and a stored -1500 both give
    // "(1,500)". ConSigno uses parentheses only for a negative and shows 1500 as "1,500".
    if (carga == Carga::Parentesis || v < 0)
        return basic::Format(basic::Variant(std::fabs(v)), QStringLiteral("(#####,###,###,##0)"));
    return basic::Format(basic::Variant(v), QStringLiteral("#####,###,###,##0"));
}

QString Guardar(int caja, const QString& texto)
{
    // Box 1 is tested before the blank check, so its text is kept exactly as typed, blanks
    // included, and is never formatted as a number.
    if (caja == 1)
        return texto;
    if (basic::Trim(texto).isEmpty())
        return QString();
    return basic::Format(basic::Variant(texto), caja == 24 ? QStringLiteral("##0.00") : QStringLiteral("###########0"));
}

double ValorMonto(const QString& texto, const QString& patron)
{
    if (basic::Trim(texto).isEmpty())
        return 0;
    // The rounding and the reading of parentheses come from Format with the given pattern; Val
    // then reads the formatted digits back as the number.
    return basic::Val(basic::Format(basic::Variant(texto), patron));
}

QColor ColorCian()
{
    return QColor(0, 255, 255);
}

QColor ColorBoton()
{
    return QApplication::palette().color(QPalette::Button);
}

void PintarFondo(QWidget& w, const QColor& c)
{
    QPalette p = w.palette();
    p.setColor(QPalette::Base, c);
    // Base is also set for the Disabled group, so a disabled box still shows the given colour.
    p.setColor(QPalette::Disabled, QPalette::Base, c);
    w.setPalette(p);
}

} // namespace annexes::minas
