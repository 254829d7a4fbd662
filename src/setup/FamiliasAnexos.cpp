/*
 * Holds the layouts of every annex table and the order in which setup makes them. Each Familia row
 * gives a stored table, and gemeloTrabajo and gemeloEnvio derive from it the working twin (name
 * prefixed TMP) and the sent twin (prefixed H). construir registers the tables in each family's
 * creation order, indexes them by upper-case name and expands the two step orders, where "X*"
 * stands for family X's tables. The public functions read one Registro built on first use.
 * claveActa and claveHActa are key-only layouts for ACTA and HACTA, which have no entry in
 * kFamilias.
 */
#include "setup/FamiliasAnexos.h"

#include <QHash>
#include <stdexcept>

namespace setup::FamiliasAnexos
{

namespace
{

// A family: the stored table and how its working (TMP) and sent (H) twins differ from it.
// Column and key lists use the compact form of parseColumnas/parseClave ("RK" is the
// return key). Working twin changes: "" same columns, "-col" drops a column ("-RK" the
// return key), "+col:type(n)>after" inserts a column after another; nullptr: no working
// twin. The working key is the stored key unless claveTrabajo says otherwise ("" none).
// The sent twin inserts correl text(3) after correlTras (nullptr: no sent twin) and may
// change the size of a column (cambiosEnvio, "col:type(n)").
struct Familia {
    // Name of the stored table as written; the twins prepend TMP or H, and an "X*" item in the
    // order strings must match it exactly, case included.
    const char* nombre;
    // Column list read by parseColumnas when the registry is built; a malformed item throws at
    // that first use.
    const char* columnas;
    // Key of the stored table, copied to the working twin unless claveTrabajo replaces it.
    const char* clave;
    // Changes apply left to right. "-cnumero" (F947OTRGAS) makes TMPF947OTRGAS the stored columns
    // without cnumero. "-RKP +descrip:text(100)>codigo" (F947BALANCE) drops the four leading
    // return-key columns and then puts descrip right after codigo.
    const char* trabajo;
    // nullptr keeps the stored key; "" parses to an empty key, so the twin is made with no primary
    // key. F947BALANCE uses "" because its working twin has lost the return-key columns that its
    // stored key names.
    const char* claveTrabajo;
    // The correl column lands right after this one: "semana" for F947VEHIC gives the return key,
    // semana, correl, cod_categ and so on. F923DESUSO keeps correl after formulario even though
    // its sent key lists correl third.
    const char* correlTras;
    // Full key of the sent twin in parseClave form. It is read only when correlTras is set, and it
    // replaces the stored key rather than extending it.
    const char* claveEnvio;
    // Each item replaces the column of the same name in place: for F941DEMINH,
    // HF941DEMINH.mto_deduc_9 is text(9) while the stored and working ones stay text(15).
    const char* cambiosEnvio;
    // Letters S, W and H. "SHW" registers the sent twin before the working one, and this order is
    // what "X*" expands to in the step orders.
    const char* orden; // creation order of the family's tables: S stored, W working, H sent
};

// clang-format off
const Familia kFamilias[] = {
    // This return's ten families.
    {"F947BALANCE",
     "RKP codigo:text(6) saldos_ini_d:text(20) saldos_ini_h:text(20) mov_ejerci_d:text(20) mov_ejerci_h:text(20) "
     "suma_mayor_d:text(20) suma_mayor_h:text(20) saldo_deudor:text(20) saldo_acreed:text(20) tran_cance_d:text(20) "
     "tran_cance_h:text(20) cuenta_bal_a:text(20) cuenta_bal_p:text(20) result_nat_p:text(20) result_nat_g:text(20) "
     "impli_niif_d:text(20) impli_niif_h:text(20) indica:text(1) cnumero:text(6)",
     "RKP codigo", "-RKP +descrip:text(100)>codigo", "", "formulario", "RKP correl codigo", "", "SHW"},
    {"F947NODOMIC",
     "RKP Semana:byte tipo_doc:text(2) nro_doc:text(20) tip_renta:text(2) cod_pais:text(4) cod_ubigeo:text(6) "
     "tip_via:text(2) des_via:text(25) tip_zona:text(2) des_zona:text(25) numero:text(4) kilometro:text(4) "
     "manzana:text(4) interior:text(4) departamento:text(4) lote:text(4) referencia:text(40) mto_tasa:text(6) "
     "mto_no_retencion:text(15) cnumero:text(6)",
     "RKP Semana tipo_doc nro_doc tip_renta", "", nullptr, "formulario", "RKP correl Semana tipo_doc nro_doc tip_renta",
     "", "SWH"},
    {"F947RTAFTEEXT",
     "RK casilla:integer tip_doc_ext:byte doc_id_ext:text(20) cod_pais:text(4) mto_impuesto:text(15) "
     "mto_alicuota:text(6) cnumero:text(6)",
     "RK casilla tip_doc_ext doc_id_ext cod_pais", "", nullptr, "formulario",
     "RK correl casilla tip_doc_ext doc_id_ext cod_pais", "", "SWH"},
    {"F947GASINV",
     "RK correl_proyecto:integer tip_proyecto:byte ind_vinculo:byte ind_parte:byte num_ruc:text(11) "
     "des_razon:text(40) num_concytec:text(20) des_centro:text(50) des_proyecto:text(50) fec_calificacion:date "
     "fec_autorizacion:date mto_total:text(15) mto_deducible:text(15) mto_no_deducible:text(15) cnumero:text(6)",
     "RK correl_proyecto tip_proyecto", "", nullptr, "formulario", "RK correl correl_proyecto tip_proyecto", "", "SWH"},
    {"F947EXPORTA",
     "RK num_dam:text(18) num_factura:text(8) fec_embarque:date mto_dam:text(15) mto_factura:text(15) cnumero:text(6)",
     "RK num_dam num_factura", "", nullptr, "formulario", "RK num_dam num_factura", "", "SWH"},
    {"F947ALQUILER",
     "RK correl_pred:integer tipo_doc:byte nro_doc:text(15) mto_alquiler:text(15) tip_bien:byte des_bien:text(2) "
     "des_identificacion:text(50) cod_ubigeo:text(6) tip_via:text(2) des_via:text(25) tip_zona:text(2) "
     "des_zona:text(25) numero:text(4) kilometro:text(4) manzana:text(4) interior:text(4) departamento:text(4) "
     "lote:text(4) referencia:text(40) num_mes:byte cnumero:text(6)",
     "RK correl_pred", "", nullptr, "correl_pred", "RK correl correl_pred", "", "SWH"},
    {"F947VEHIC",
     "RK semana:byte cod_categ:text(5) des_placa:text(20) fec_ing:date mto_adq:text(15) cod_condicion:text(2) "
     "cod_actividad:text(2) mto_alquiler:text(15) mto_dep:text(15) mto_man:text(15) mto_rep:text(15) "
     "mto_com:text(15) mto_gasto:text(15) cnumero:text(6)",
     "RK semana cod_categ des_placa", "", nullptr, "semana", "RK semana correl cod_categ des_placa", "", "SWH"},
    {"F947OTRGAS",
     "RK nro_anexo:byte num_conc_lote:text(15) mto_ventas:text(15) mto_gas_dir:text(15) mto_gas_ind:text(15) "
     "mto_tot:text(15) cnumero:text(6)",
     "RK nro_anexo num_conc_lote", "-cnumero", nullptr, "formulario", "RK nro_anexo num_conc_lote correl", "", "SWH"},
    {"F947COLDET",
     "RK semana:byte cod_contrato:text(10) tipo_doc:byte nro_doc:text(15) tipo:text(2) des_razon:text(100) "
     "por_participacion:text(6) cnumero:text(6)",
     "RK semana cod_contrato tipo_doc nro_doc tipo", "", nullptr, "semana",
     "RK correl semana cod_contrato tipo_doc nro_doc tipo", "", "SWH"},
    {"F947COLCAB", "RK semana:byte cod_contrato:text(10) des_contrato:text(100) cnumero:text(6)",
     "RK semana cod_contrato", "", nullptr, "semana", "RK semana cod_contrato correl", "", "SWH"},

    // Families carried over from earlier editions.
    {"F915MOV_IME",
     "RK semana:byte casilla:text(3) claseact:text(2) saldoini:text(15) AdiCompMej:text(15) AdiAportes:text(15) "
     "AdiCosto:text(15) AdiIncMayorVal:text(15) AdiIncRevVol:text(15) AdiOtras:text(15) RetVentas:text(15) "
     "RetOtros:text(15) SaldoFin:text(15) cnumero:text(6)",
     "RK semana casilla claseact", nullptr, nullptr, "semana", "RK semana correl casilla claseact", "", "SH"},
    {"F915MOVDA_IME",
     "RK semana:byte casilla:text(3) claseact:text(2) saldoini:text(15) Deprec:text(15) CarDPSaldoIni:text(15) "
     "CarDPCompMej:text(15) CarDPCosto:text(15) CarDPIncMayorVal:text(15) CarDPIncRevVol:text(15) "
     "CarDPOtras:text(15) CarDPTotCarPer:text(15) RetVentas:text(15) SaldoFin:text(15) cnumero:text(6)",
     "RK semana casilla claseact", nullptr, nullptr, "semana", "RK semana correl casilla claseact", "", "SH"},
    {"F915CASEF",
     "RK semana:byte Casilla:text(3) tipo_doc:byte nro_doc:text(15) tipo_des:text(1) des_apellido_p:text(20) "
     "des_apellido_m:text(20) des_nombres:text(20) des_razon:text(40) saldo:text(15) cnumero:text(6)",
     "RK semana casilla tipo_doc nro_doc", "+des_nom_razon:text(60)>tipo_des", nullptr, "semana",
     "RK semana correl casilla tipo_doc nro_doc", "", "SWH"},
    {"F915GNDOMRRTA",
     "RK semana:byte tipo_doc:text(15) nro_doc:text(15) cod_denom:text(2) mto_tasa:text(10) mto_base:text(15) "
     "mto_gasto_costo:text(15) mto_retenc:text(15) cnumero:text(6)",
     "RK semana tipo_doc nro_doc cod_denom", "", nullptr, "semana", "RK semana correl tipo_doc nro_doc cod_denom", "",
     "SWH"},
    {"F925ADICDEDUC",
     "RK anexo:text(3) casilla:text(3) tipo:text(1) mto_base_cont:text(15) mto_base_trib:text(15) "
     "mto_adic_deduc:text(15) cnumero:text(6)",
     "RK anexo casilla", "", nullptr, "formulario", "RK correl anexo casilla", "", "SHW"},
    {"F945GASREP",
     "RK semana:byte tipo_doc:byte nro_doc:text(15) des_razon:text(100) mto_anual:text(15) cnumero:text(6)",
     "RK semana tipo_doc nro_doc", "", nullptr, "semana", "RK semana correl tipo_doc nro_doc", "", "SWH"},
    {"F945DETBAS",
     "RK semana:byte cas_adi:text(3) cas_det:text(3) tipo:text(1) mes_base:byte mto_base_mes:text(15) cnumero:text(6)",
     "RK semana cas_adi cas_det mes_base", "", nullptr, "semana", "RK semana correl cas_adi cas_det mes_base", "",
     "SWH"},
    {"F915DETVAR", "RK Casilla:text(3) nro_ruc:text(11) des_razon:text(40) monto:text(15) cnumero:text(6)",
     "RK casilla nro_ruc", "", nullptr, "formulario", "RK correl casilla nro_ruc", "", "SWH"},
    {"F929CREDITOS",
     "RK casilla:text(3) tip_norma:byte num_norma:text(15) anho_norma:text(4) art_norma:text(5) tipo:text(1) "
     "mto_base_cont:text(15) mto_base_trib:text(15) mto_credito:text(15) cnumero:text(6)",
     "RK casilla tip_norma num_norma anho_norma art_norma", "", nullptr, "formulario",
     "RK correl casilla tip_norma num_norma anho_norma art_norma", "", "SWH"},
    {"F915SOCIOS",
     "RK tipo_socio:text(2) tipo_doc_socio:byte nro_doc_socio:text(15) des_nom_razon:text(40) fec_nac_socio:date "
     "cod_pais:text(4) porcentaje:text(6) fec_cosnt_socio:date cnumero:text(6)",
     "RK tipo_socio tipo_doc_socio nro_doc_socio", "", nullptr, "formulario",
     "RK correl tipo_socio tipo_doc_socio nro_doc_socio", "", "SWH"},
    {"F915MERMAS",
     "RK ind_inf_tecnico:byte num_inf_tecnico:text(15) fec_inf_tecnico:date tip_documento:byte "
     "num_documento:text(15) des_nom_razon:text(40) num_colegiatura:text(15) mto_merma:text(15) cnumero:text(6)",
     "RK ind_inf_tecnico num_inf_tecnico tip_documento num_documento", "", nullptr, "formulario",
     "RK correl ind_inf_tecnico num_inf_tecnico tip_documento num_documento", "", "SWH"},
    {"F915DESMEDROS",
     "RK num_corr_desm:integer ind_destruccion:byte tip_documento:byte num_documento:text(15) des_ape_nom:text(40) "
     "id_juzg_paz:text(20) fec_com_zuvan:date fec_destruccion:date mto_desmedro:text(15) cnumero:text(6)",
     "RK num_corr_desm ind_destruccion tip_documento num_documento id_juzg_paz", "", nullptr, "formulario",
     "RK correl num_corr_desm ind_destruccion tip_documento num_documento id_juzg_paz", "", "SWH"},
    {"F915REGALIAS",
     "RK tip_documento:byte num_documento:text(15) des_ape_nom:text(40) fec_contrato:date mto_regalia:text(15) "
     "cnumero:text(6)",
     "RK tip_documento num_documento fec_contrato", "", nullptr, "formulario",
     "RK correl tip_documento num_documento fec_contrato", "", "SWH"},
    {"F915PEREXTRA",
     "RK num_corr_perd:integer fec_perd_extra:date ind_perd_cub:text(1) ind_hech_delic:text(1) fec_res_judic:date "
     "ind_ident_juz:text(1) ind_hech_inut:text(1) mto_caso_fort:text(15) mto_del_comet:text(15) cnumero:text(6)",
     "RK num_corr_perd", "", nullptr, "formulario", "RK correl num_corr_perd", "", "SWH"},
    {"F923OPERFIN",
     "RK ind_tipo_oper:byte correl_cont:integer ind_plazo:text(1) tip_documento:byte num_documento:text(15) "
     "des_nom_razon:text(40) fec_ini_contrato:date fec_fin_contrato:date cnumero:text(6)",
     "RK ind_tipo_oper correl_cont", "", nullptr, "formulario", "RK correl ind_tipo_oper correl_cont", "", "SWH"},
    {"F929DONAC",
     "RK tip_donacion:byte tip_documento:byte num_documento:text(15) des_nom_razon:text(40) fec_donacion:date "
     "mto_donacion:text(15) des_donacion:text(30) cnumero:text(6)",
     "RK tip_donacion tip_documento num_documento fec_donacion", "", nullptr, "formulario",
     "RK correl tip_donacion tip_documento num_documento fec_donacion", "", "SWH"},
    {"F923DESUSO",
     "RK cod_activo:text(2) num_inf_tecnico:text(15) fec_inf_tecnico:date tip_documento:byte num_documento:text(15) "
     "des_nom_razon:text(40) num_colegiatura:text(15) fec_desuso:date mto_bien:text(15) cnumero:text(6)",
     "RK cod_activo num_inf_tecnico tip_documento num_documento", "", nullptr, "formulario",
     // The only sent key with correl in third place.
     "tip_doc_d doc_id_d correl periodo formulario cod_activo num_inf_tecnico tip_documento num_documento", "",
     "SWH"},
    {"F923REOEMP",
     "RK casilla:text(3) nro_ruc:text(11) des_razon:text(40) des_ape_pat:text(20) des_ape_mat:text(20) "
     "des_nombres:text(20) mto_total:text(15) cnumero:text(6)",
     "RK casilla nro_ruc", "", nullptr, "formulario", "RK correl casilla nro_ruc", "", "SWH"},

    // Mining and hydrocarbon families.
    {"F941MINERIA",
     "RK nro_anexo:byte nro_concesion:text(15) des_activ_rel:text(40) fec_firma_conv:date fec_vigen_conv:date "
     "num_plazo_dura:text(3) mto_tot_activo:text(15) mto_tot_pasivo:text(15) mto_tot_patrim:text(15) "
     "mto_vtas_netas:text(15) mto_cost_vntas:text(15) mto_otros_ingr:text(15) "
     "mto_rei_positi:text(15) mto_rei_negati:text(15) mto_otros_gast:text(15) "
     "mto_dis_le_rta:text(15) mto_res_utilid:text(15) mto_res_perdid:text(15) "
     "mto_perdid_con:text(15) mto_adiciones:text(15) mto_deduccione:text(15) "
     "mto_tot_renta:text(15) mto_tot_perdida:text(15) mto_per_ejer_a:text(15) "
     "mto_inv_amazon:text(15) mto_rta_neta_im:text(15) tasa_imp_renta:text(15) "
     "mto_imp_min_renta:text(15) mto_imp_renta:text(15) "
     "ind_sistema:text(1) cnumero:text(6)",
     "RK nro_anexo nro_concesion", "", nullptr, "formulario", "RK correl nro_anexo nro_concesion", "", "SWH"},
    {"F921HIDROCAR",
     "RK nro_anexo:byte nro_lote:text(15) des_activ_rel:text(40) fec_firma_conv:date fec_vigen_conv:date "
     "num_plazo_dura:text(3) mto_tot_activo:text(15) mto_tot_pasivo:text(15) mto_tot_patrim:text(15) "
     "mto_vtas_netas:text(15) mto_cost_vntas:text(15) mto_otros_ingr:text(15) "
     "mto_rei_positi:text(15) mto_rei_negati:text(15) mto_otros_gast:text(15) "
     "mto_dis_le_rta:text(15) mto_res_utilid:text(15) mto_res_perdid:text(15) "
     "mto_per_ot_cnt:text(15) mto_adiciones:text(15) mto_deduccione:text(15) "
     "mto_tot_renta:text(15) mto_tot_perdida:text(15) mto_per_ejer_a:text(15) "
     "mto_inv_amazon:text(15) mto_rta_neta_im:text(15) tasa_imp_renta:text(15) "
     "mto_imp_min_renta:text(15) mto_imp_renta:text(15) "
     "ind_sistema:text(1) cnumero:text(6)",
     "RK nro_anexo nro_lote", "", nullptr, "formulario", "RK correl nro_anexo nro_lote", "", "SWH"},
    {"F941ADMINH",
     "RK nro_anexo:byte num_conc_lote:text(15) mto_adicion_{1..44}:text(15) mto_adicion_tot:text(15) cnumero:text(6)",
     "RK nro_anexo num_conc_lote", "", nullptr, "formulario", "RK correl nro_anexo num_conc_lote", "", "SWH"},
    {"F941DEMINH",
     "RK nro_anexo:byte num_conc_lote:text(15) mto_deduc_{1..10}:text(15) mto_deduc_tot:text(15) cnumero:text(6)",
     "RK nro_anexo num_conc_lote", "", nullptr, "formulario", "RK correl nro_anexo num_conc_lote",
     "mto_deduc_9:text(9)", "SWH"},
    {"F921DISLEG",
     "RK nro_anexo:byte num_conc_lote:text(15) mto_tra:text(15) mto_com:text(15) mto_pat:text(15) mto_inv:text(15) "
     "mto_dis:text(15) mto_tot:text(15) cnumero:text(6)",
     "RK nro_anexo num_conc_lote", "-cnumero", nullptr, "formulario", "RK correl nro_anexo num_conc_lote", "", "SHW"},
    {"F923OTRAS",
     "RK nro_anexo:byte num_conc_lote:text(15) tip_adi_ded:byte tip_norma:byte num_norma:text(15) "
     "mto_credito:text(15) cnumero:text(6)",
     "RK nro_anexo num_conc_lote tip_adi_ded tip_norma num_norma", "-cnumero", nullptr, "formulario",
     "RK correl nro_anexo num_conc_lote tip_adi_ded tip_norma num_norma", "", "SWH"},

    // Single tables.
    {"TMPACTA",
     "per_pag:text(6) saluti:text(15) compen:text(15) otrcre:text(15) pago_r:text(15) pago_iean:text(15) "
     "pago_iean_r:text(15) tipo_asist:text(1) factor:double",
     "per_pag tipo_asist", nullptr, nullptr, nullptr, nullptr, nullptr, "S"},
    {"F925BALCUEN", "formulario:text(4) plan:text(1) codigo:text(6) descrip:text(100) indica:text(1)",
     "formulario plan codigo", nullptr, nullptr, nullptr, nullptr, nullptr, "S"},
    {"EFCONTROLNS",
     "RK semana:integer nomarc:text(50) rutarc:text(255) tamarc:long tab_d:text(50) marca:text(255) cnum:text(20) "
     "indice:byte num_tuplas:text(15) cnumero:text(6)",
     "RK semana nomarc", nullptr, nullptr, nullptr, nullptr, nullptr, "S"},
};
// clang-format on

// Step 1: this return's families. "X*" is family X in its own creation order.
const char* const kOrdenFormulario
    = "F947BALANCE* F947NODOMIC* F947RTAFTEEXT* F947GASINV* F947EXPORTA* F947ALQUILER* "
      "F947VEHIC* F947OTRGAS* F947COLDET* F947COLCAB*";
// Step 2: the carried-over, mining and single tables, with the two re-make points.
const char* const kOrdenAnexos
    = "F915MOV_IME F915MOVDA_IME HF915MOV_IME HF915MOVDA_IME F915CASEF* F915GNDOMRRTA* F925ADICDEDUC* "
      "F925BALCUEN "
      "F945GASREP* F945DETBAS* F915DETVAR* F941MINERIA* F921HIDROCAR* F941ADMINH* F941DEMINH* F929CREDITOS* "
      "F915SOCIOS* F915MERMAS* F915DESMEDROS* F915REGALIAS* F915PEREXTRA* F923OPERFIN* F929DONAC* @TMPACTA "
      "@ACTA "
      "F921DISLEG* EFCONTROLNS F923OTRAS* F923DESUSO* F923REOEMP*";

// Starts from the stored table's columns and key under the name TMP<name>, then applies the
// blank-separated changes in f.trabajo one by one, each seeing the columns left by the ones
// before. Trace for F947BALANCE: the stored columns are the four return-key columns, codigo,
// saldos_ini_d and so on. "-RKP" leaves codigo at index 0, and "+descrip:text(100)>codigo" then
// inserts descrip at index 1.
TablaDef gemeloTrabajo(const TablaDef& s, const Familia& f)
{
    TablaDef t { QStringLiteral("TMP") + s.nombre, s.columnas, s.clave };
    for (const QString& op : QString::fromLatin1(f.trabajo).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (op == QLatin1String("-RK") || op == QLatin1String("-RKP")) {
            // Removes the first four columns by position, not by name, so it relies on the stored
            // layout starting with RK or RKP, as it does in the one family that uses it.
            t.columnas.remove(0, 4);
        } else if (op.startsWith(QLatin1Char('-'))) {
            t.columnas.removeAt(t.indiceDe(op.mid(1)));
        } else if (op.startsWith(QLatin1Char('+'))) {
            const auto partes = op.mid(1).split(QLatin1Char('>'));
            // The anchor is looked up after the earlier changes, so it must be a column that
            // survived them.
            const int tras = t.indiceDe(partes.at(1));
            if (tras < 0)
                throw std::logic_error("bad working twin change");
            // Only the first column of the parsed text is used; the part before ">" is a single
            // "name:type(size)" item.
            t.columnas.insert(tras + 1, parseColumnas(partes.at(0).toLatin1().constData()).at(0));
        }
    }
    // An empty claveTrabajo gives an empty key, and sqlCrearTabla then writes no constraint.
    if (f.claveTrabajo)
        t.clave = parseClave(f.claveTrabajo);
    return t;
}

// Copies the stored columns under the name H<name>, takes claveEnvio as the whole key, inserts
// correl text(3) after correlTras and applies cambiosEnvio. Trace for F947ALQUILER: correl_pred
// sits at index 4 after the four return-key columns, so correl goes to index 5, between
// correl_pred and tipo_doc.
TablaDef gemeloEnvio(const TablaDef& s, const Familia& f)
{
    TablaDef h { QStringLiteral("H") + s.nombre, s.columnas, parseClave(f.claveEnvio) };
    const int tras = h.indiceDe(QString::fromLatin1(f.correlTras));
    if (tras < 0)
        throw std::logic_error("bad correl position");
    h.columnas.insert(tras + 1, { QStringLiteral("correl"), QStringLiteral("text"), 3 });
    // An empty cambiosEnvio parses to no columns; each change keeps the position of the column it
    // replaces.
    for (const ColumnaDef& c : parseColumnas(f.cambiosEnvio))
        h.columnas[h.indiceDe(c.nombre)] = c;
    return h;
}

// Everything construir derives: tablas in registration order, porNombre pointing into it, the two
// expanded step orders and each family's own table order.
struct Registro {
    QList<TablaDef> tablas;
    QHash<QString, int> porNombre; // upper-case name -> index
    QStringList formulario;
    QStringList anexos;
    QHash<QString, QStringList> ordenFamilia; // stored name -> its tables in creation order
};

// Items ending in "*" become the named family's tables in creation order, and an unknown family
// adds nothing. Every other item passes through as written: single tables, single twins like
// HF915MOV_IME and the "@TMPACTA"/"@ACTA" markers that CrearTablasAnexos handles. Example:
// "F947NODOMIC*" gives F947NODOMIC, TMPF947NODOMIC, HF947NODOMIC.
QStringList expandir(const Registro& r, const char* orden)
{
    QStringList out;
    for (const QString& it : QString::fromLatin1(orden).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (it.endsWith(QLatin1Char('*')))
            out += r.ordenFamilia.value(it.chopped(1));
        else
            out << it;
    }
    return out;
}

// Walks kFamilias in array order, builds the stored table and derives the twins its pointers call
// for. It then registers the tables in the order of f.orden. The step orders are expanded last,
// once every family's table order is known.
Registro construir()
{
    Registro r;
    for (const Familia& f : kFamilias) {
        TablaDef s { QString::fromLatin1(f.nombre), parseColumnas(f.columnas), parseClave(f.clave) };
        QHash<QChar, TablaDef> miembros { { QLatin1Char('S'), s } };
        if (f.trabajo)
            miembros.insert(QLatin1Char('W'), gemeloTrabajo(s, f));
        if (f.correlTras)
            miembros.insert(QLatin1Char('H'), gemeloEnvio(s, f));
        QStringList orden;
        for (const char* c = f.orden; *c; ++c) {
            const TablaDef& t = miembros.value(QLatin1Char(*c));
            // The index is the table's position before it is appended. The key is upper-case so
            // that tabla() ignores case, and a repeated name would overwrite the earlier index.
            r.porNombre.insert(t.nombre.toUpper(), int(r.tablas.size()));
            r.tablas << t;
            orden << t.nombre;
        }
        // Keyed by the name as written, so "X*" lookups in expandir are case-sensitive, unlike
        // tabla().
        r.ordenFamilia.insert(s.nombre, orden);
    }
    r.formulario = expandir(r, kOrdenFormulario);
    r.anexos = expandir(r, kOrdenAnexos);
    return r;
}

const Registro& registro()
{
    // Built on the first call from any accessor; static-local initialisation runs once even with
    // concurrent callers. If a layout throws, the exception reaches that caller and the next call
    // tries the build again.
    static const Registro r = construir();
    return r;
}

} // namespace

// Every registered table, families in array order and each family's tables in its creation order.
const QList<TablaDef>& tablas()
{
    return registro().tablas;
}

// Case-insensitive lookup; null means the name is unknown. The pointer refers into the static
// registry and stays valid for the rest of the program.
const TablaDef* tabla(const QString& nombre)
{
    const auto it = registro().porNombre.constFind(nombre.toUpper());
    return it == registro().porNombre.cend() ? nullptr : &registro().tablas.at(*it);
}

// Step 1 order, already expanded into table names.
const QStringList& ordenFormulario()
{
    return registro().formulario;
}
// Step 2 order, holding table names and the "@" markers.
const QStringList& ordenAnexos()
{
    return registro().anexos;
}

// Key-only layout with no columns, since it only feeds sqlAgregarClave, which needs just the name
// and the six key columns: the four return-key columns, per_pag and tipo_asist.
const TablaDef& claveActa()
{
    static const TablaDef t { QStringLiteral("ACTA"), {}, parseClave("RK per_pag tipo_asist") };
    return t;
}

// Same for HACTA, with correl between the return key and per_pag, giving seven key columns in all.
const TablaDef& claveHActa()
{
    static const TablaDef t { QStringLiteral("HACTA"), {}, parseClave("RK correl per_pag tipo_asist") };
    return t;
}

} // namespace setup::FamiliasAnexos
