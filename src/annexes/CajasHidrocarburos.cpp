#include "annexes/CajasHidrocarburos.h"

namespace annexes
{

namespace
{

using E = Entrada;
using V = Vista;

// clang-format off
const CajaHidrocarburo kCajas[] = {
    { 0, "N°de Lote en Exploración y/o Explotación o Actividad", "nro_lote", E::Clave, V::TalCual },
    { 1, "Descripción del Lote en Exploración y/o Explotación o Actividad", "des_activ_rel", E::Texto, V::TalCual },
    { 4, "Plazo de Duración del Convenio (Años)", "num_plazo_dura", E::Digitos, V::TalCual },
    { 5, "Total Activo", "mto_tot_activo", E::ConSigno, V::PorSigno },
    { 6, "Total Pasivo", "mto_tot_pasivo", E::Digitos, V::Plano },
    { 7, "Total Patrimonio", "mto_tot_patrim", E::ConSigno, V::PorSigno },
    { 8, "Ventas Netas", "mto_vtas_netas", E::Digitos, V::Plano },
    { 9, "Costo de Ventas", "mto_cost_vntas", E::Digitos, V::Parentesis },
    { 10, "Otros Ingresos", "mto_otros_ingr", E::Digitos, V::Plano },
    { 11, "REI del ejercicio positivo", "mto_rei_positi", E::Digitos, V::Plano },
    { 12, "REI del ejercicio negativo", "mto_rei_negati", E::Digitos, V::Parentesis },
    { 13, "Otros Gastos", "mto_otros_gast", E::Digitos, V::Parentesis },
    { 14, "Distribución Legal de la Renta", "mto_dis_le_rta", E::Asistente, V::Parentesis },
    { 15, "Resultado antes de Impto (Utilidad)", "mto_res_utilid", E::Calculada, V::Plano },
    { 16, "Resultado antes de Impto (Pérdida)", "mto_res_perdid", E::Calculada, V::Parentesis },
    { 17, "Pérdida de otros contratos o activid. relacionad.", "mto_per_ot_cnt", E::Digitos, V::Parentesis },
    { 18, "Adiciones", "mto_adiciones", E::Asistente, V::Plano },
    { 19, "Deducciones", "mto_deduccione", E::Asistente, V::Parentesis },
    { 20, "Total Renta Imponible", "mto_tot_renta", E::Calculada, V::Plano },
    { 21, "Total Pérdida ", "mto_tot_perdida", E::Calculada, V::Parentesis },
    { 22, "Pérdida de Ejercicios anteriores", "mto_per_ejer_a", E::Digitos, V::Parentesis },
    { 23, "Inversiones en la Amazonía", "mto_inv_amazon", E::Digitos, V::Parentesis },
    { 24, "Renta Neta Imponible", "mto_rta_neta_im", E::Calculada, V::Plano },
    { 25, "Tasa del Impto a la Renta aplicada", "tasa_imp_renta", E::Tasa, V::Tasa },
    { 26, "Impuesto Mínimo a la Renta", "mto_imp_min_renta", E::Digitos, V::Plano },
    { 27, "Impuesto a la Renta", "mto_imp_renta", E::Calculada, V::Plano },
};
// clang-format on

} // namespace

std::span<const CajaHidrocarburo> CajasHidrocarburos()
{
    return kCajas;
}

const CajaHidrocarburo* BuscarCajaHidrocarburo(int indice)
{
    for (const CajaHidrocarburo& c : kCajas)
        if (c.indice == indice)
            return &c;
    return nullptr;
}

} // namespace annexes
