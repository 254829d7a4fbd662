/*
 * Fixed data for the run's relaxing of field rules, read by PermitirVacios.cpp. For each kCampos
 * name, the first kGrupos entry listing that upper-cased table name gives the text columns to
 * accept empty text, looked up by name and skipped when absent. Each kRangos entry gives column
 * positions instead: date and byte columns there are let be Null and text or memo columns accept
 * empty text. Both sets of names must stay upper case, since they are compared against upper-cased
 * names with a case-sensitive search.
 */
#include "setup/PermitirVaciosDatos.h"

namespace setup::PermitirVaciosDatos
{

// clang-format off
const Grupo kGrupos[16] = {
    {"F915NODOMIC HF915NODOMIC", "Beneficiario cod_pais direccion No_retencion retencion mto_retenido"},
    {"F915CASEF HF915CASEF F917REDUIT HF917REDUIT", "des_apellido_p des_apellido_m des_nombres des_razon"},
    {"TMPF915CASEF TMPF917REDUIT", "des_apellido_p des_apellido_m des_nombres des_razon des_nom_razon"},
    {"F947VEHIC TMPF947VEHIC HF947VEHIC", "anho_adquisic por_deprec mto_adq"},
    {"F947BALANCE HF947BALANCE TMPF947BALANCE",
     "summay_d summay_h saldos_d saldos_a trancan_d trancan_h cuebal_a cuebal_p resnat_p resnat_g adiciones "
     "deducciones rei_d rei_h impli_niif_d impli_niif_h indica"},
    {"F925ADICDEDUC HF925ADICDEDUC TMPF925ADICDEDUC", "mto_base_cont mto_base_trib"},
    {"F929CREDITOS HF929CREDITOS TMPF929CREDITOS", "tipo mto_base_cont mto_base_trib"},
    {"F915DETVAR TMPF915DETVAR HF915DETVAR", "des_razon monto"},
    {"F915SOCIOS TMPF915SOCIOS HF915SOCIOS", "tipo_doc_socio nro_doc_socio fec_nac_socio cod_pais"},
    {"F941MINERIA TMPF941MINERIA HF941MINERIA",
     "mto_tot_activo mto_tot_pasivo mto_tot_patrim mto_vtas_netas mto_cost_vntas mto_otros_ingr mto_otros_gast "
     "mto_dis_le_rta mto_res_utilid mto_res_perdid mto_adiciones mto_deduccione mto_tot_renta mto_tot_perdida "
     "mto_per_ejer_a mto_inv_amazon mto_rta_neta_im tasa_imp_renta mto_imp_renta mto_crd_sd_dev mto_sld_ej_ant "
     "mto_pag_cuenta mto_crd_cd_dev mto_deuda_trib mto_sld_fa_exp mto_pag_c_totd mto_inte_morat mto_sld_deudat "
     "mto_rei_positi mto_rei_negati fec_firma_conv fec_vigen_conv num_plazo_dura mto_imp_min_renta mto_act_saldo "
     "mto_sub_total mto_pagos_itan mto_sld_itan_na ind_sistema"},
    {"F921HIDROCAR TMPF921HIDROCAR HF921HIDROCAR",
     "mto_tot_activo mto_tot_pasivo mto_tot_patrim mto_vtas_netas mto_cost_vntas mto_otros_ingr mto_otros_gast "
     "mto_dis_le_rta mto_res_utilid mto_res_perdid mto_per_ot_cnt mto_adiciones mto_deduccione mto_tot_renta "
     "mto_tot_perdida mto_per_ejer_a mto_inv_amazon mto_rta_neta_im tasa_imp_renta mto_imp_renta mto_rei_positi "
     "mto_rei_negati fec_firma_conv fec_vigen_conv num_plazo_dura mto_imp_min_renta ind_sistema"},
    {"F915MERMAS TMPF915MERMAS HF915MERMAS", "num_colegiatura"},
    {"TMPF915DESMEDROS", "des_ape_nom id_juzg_paz"},
    {"F915DESMEDROS HF915DESMEDROS", "des_ape_nom"},
    {"F915PEREXTRA TMPF915PEREXTRA HF915PEREXTRA", "ind_ident_juz ind_hech_inut mto_caso_fort mto_del_comet ind_hech_delic"},
    {"F921DISLEG TMPF921DISLEG HF921DISLEG", "mto_tra mto_com mto_pat mto_inv mto_dis mto_tot"},
};

// Compared with the upper-cased call name, so it must be written in upper case to ever match; when
// it matches, the column below is relaxed on top of group 5's columns.
const char* const kBalanceTrabajo = "TMPF947BALANCE";
// Looked up by name like the group's columns; a layout without it is left unchanged.
const char* const kColumnaBalanceTrabajo = "descrip";

// A name that no group in kGrupos lists makes its call return without touching the table.
// F947VEHIC is listed here and in kRangos, so it gets both relaxings.
const char* const kCampos[53] = {
    "F915MOV_IME", "HF915MOV_IME", "F913MOVDA_IME", "HF913MOVDA_IME", "TMPACTA",
    "F915CASEF", "TMPF915CASEF", "HF915CASEF", "F917REDUIT", "TMPF917REDUIT", "HF917REDUIT",
    "F915GNDOMRRTA", "TMPF915GNDOMRRTA", "HF915GNDOMRRTA",
    "F947VEHIC", "TMPF947VEHIC", "HF947VEHIC",
    "F947BALANCE", "HF947BALANCE", "TMPF947BALANCE",
    "F945GASREP", "TMPF945GASREP", "HF945GASREP",
    "F925ADICDEDUC", "HF925ADICDEDUC", "TMPF925ADICDEDUC",
    "F929CREDITOS", "HF929CREDITOS", "TMPF929CREDITOS",
    "F915DETVAR", "TMPF915DETVAR", "HF915DETVAR",
    "F915SOCIOS", "TMPF915SOCIOS", "HF915SOCIOS",
    "F941MINERIA", "TMPF941MINERIA", "HF941MINERIA",
    "F921HIDROCAR", "TMPF921HIDROCAR", "HF921HIDROCAR",
    "F915MERMAS", "TMPF915MERMAS", "HF915MERMAS",
    "F915DESMEDROS", "TMPF915DESMEDROS", "HF915DESMEDROS",
    "F915PEREXTRA", "TMPF915PEREXTRA", "HF915PEREXTRA",
    "F921DISLEG", "TMPF921DISLEG", "HF921DISLEG",
};

// Covers 0-based positions primero through column count minus desplazamiento, inclusive. For
// example, {"F941ADMINH", 6, 2} on a 10-column table covers positions 6, 7 and 8. Positions
// outside the table, and columns that are neither date, byte, text nor memo, are left as they are.
const Rango kRangos[27] = {
    {"F941ADMINH", 6, 2},     {"HF941ADMINH", 7, 2},     {"TMPF941ADMINH", 6, 1},
    {"F941DEMINH", 6, 2},     {"HF941DEMINH", 7, 2},     {"TMPF941DEMINH", 6, 1},
    {"F923REOEMP", 6, 2},     {"HF923REOEMP", 7, 2},     {"TMPF923REOEMP", 6, 1},
    {"F923OPERFIN", 7, 2},    {"HF923OPERFIN", 8, 2},    {"TMPF923OPERFIN", 7, 1},
    {"F923DESUSO", 9, 3},     {"HF923DESUSO", 10, 3},    {"TMPF923DESUSO", 9, 2},
    {"F947ALQUILER", 4, 2},   {"HF947ALQUILER", 5, 2},   {"TMPF947ALQUILER", 4, 2},
    {"F947VEHIC", 12, 2},     {"HF947VEHIC", 13, 2},     {"TMPF947VEHIC", 12, 2},
    {"F947OTRGAS", 6, 2},     {"HF947OTRGAS", 7, 2},     {"TMPF947OTRGAS", 6, 2},
    {"F947GASINV", 7, 2},     {"HF947GASINV", 8, 2},     {"TMPF947GASINV", 7, 2},
};
// clang-format on

} // namespace setup::PermitirVaciosDatos
