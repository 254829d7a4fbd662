// The columns of the annex grids and the trial balance: for each grid the fields it shows, in
// layout order, with their captions, widths, number formats and the value lists of the window's
// own design, then the column groups, and the moves and hidden columns of the opening. The
// catalogue value lists are filled by the opening (Frm917Anexos.cpp), which finds the columns
// by field name, as the commands read the current row's values.
#include "returnform/ColumnasBalance.h"
#include "returnform/Frm917.h"

#include "shared/AbrirDetalle.h"

#include "platform/basic/Strings.h"
#include "shared/core/Globals.h"

#include <span>
#include <tuple>
#include <vector>

namespace returnform
{

namespace
{

// Value lists of the window's own design (the catalogue lists are filled by the opening).
struct Valor {
    // The value a cell holds; AgregarColumna reads it as Latin-1 text and pairs it with its
    // caption.
    const char* valor;
    const char* texto; // UTF-8
};
// Yes first, then No; used by the three extraordinary-loss questions and the ind_plazo columns of
// both administered-operation grids.
const Valor kSiNo[] = { { "1", "SI" }, { "0", "NO" } };
const Valor kTipoBien[]
    = { { "1", "MUEBLE" }, { "2", "BIEN INMUEBLE (PREDIOS)" }, { "3", "BIEN INMUEBLE DISTINTO DE PREDIOS" } };
// The kind of good followed by the good (sTip); an immovable property names no good.
const Valor kClaseBien[] = { { "11", "Vehículos" }, { "12", "Naves" }, { "13", "Aeronaves" },
    { "14", "Otros" }, { "31", "Concesión Minera" }, { "32", "Otros" }, { "2", " " } };
// Only the codes A2 to A4. Used by the second cod_categ column of grdVehiculos, while the first
// cod_categ column shows the raw code.
const Valor kCilindrada[]
    = { { "A2", "De 1,051 a 1,500 cc." }, { "A3", "De 1,501 a 2,000 cc." }, { "A4", "Mas de 2,000 cc." } };
// The cod_actividad column of grdVehiculos.
const Valor kActividad[] = { { "1", "DIRECCION" }, { "2", "ADMINISTRACION" }, { "3", "REPRESENTACION" } };
// Listed with 2 before 1; the ind_vinculo column ("Alternativa") of both project grids shows these
// captions.
const Valor kVinculo[] = { { "2", "No Vinculado" }, { "1", "Vinculado" } };

// Number formats: amounts, and the concessions' formats A (zero blank) and B (zero shown).
const char* const kMonto = "###,###,###,###";
// Positive section before the semicolon, negative amounts in parentheses; most amounts of the
// mining and hydrocarbon grids use it.
const char* const kA = "###,###,###,###;(###,###,###,###)";
// Same two sections ending in a 0 digit. Used for the results before tax, the minimum and income
// tax, and mining's total income and balances in favour.
const char* const kB = "###,###,###,##0;(###,###,###,##0)";

// One designed column. ColumnasGrillas appends entries in list order, so the column numbers in
// kGrupos, kMovimientos and the comments count every entry from 0, hidden and macro-expanded ones
// included. In grdAlquileres, for example, the three hidden keys are 0 to 2 and sTip is 22.
struct Columna {
    // The field the column binds to. The opening finds columns by this name, and two columns may
    // share it, as cod_categ does in grdVehiculos.
    const char* campo;
    const char* titulo; // UTF-8, as designed (blanks included)
    // AgregarColumna sizes the column only when this is above zero and hides it otherwise.
    int ancho; // twips; 0 hidden
    // Null sets no number format, as for the date, document and text columns.
    const char* formato = nullptr;
    // The design value list. An empty span adds no items, which leaves the column to the catalogue
    // lists the opening fills.
    std::span<const Valor> valores = {};
};

// clang-format off
// The return key, and a column shown by its bare name, hidden.
#define CLAVE { "TIP_DOC_D", "TIP_DOC_D", 0 }, { "DOC_ID_D", "DOC_ID_D", 0 }, { "PERIODO", "PERIODO", 0 }, \
    { "FORMULARIO", "FORMULARIO", 0 }
// Caption equal to the field and width 0, so AgregarColumna hides it; used for keys and
// correlatives.
#define OCULTA(campo) { campo, campo, 0 }

// Mining concessions and hydrocarbon blocks share columns 5 to 17.
#define ESTABILIZADA_BALANCE \
    {"num_plazo_dura", "Plazo de Duración", 1000}, \
    {"mto_tot_activo", "Total Activo", 1400, kA}, {"mto_tot_pasivo", "Total Pasivo", 1400, kA}, \
    {"mto_tot_patrim", "Total Patrimonio", 1400, kA}, {"mto_vtas_netas", "Ventas Netas", 1400, kA}, \
    {"mto_cost_vntas", "Costo de Ventas", 1400, kA}, {"mto_otros_ingr", "Otros Ingresos", 1400, kA}, \
    {"mto_rei_positi", "REI Positivo", 1400, kA}, {"mto_rei_negati", "REI Negativo", 1400, kA}, \
    {"mto_otros_gast", "Otros Gastos", 1400, kA}, {"mto_dis_le_rta", "Distribución Legal de la Renta", 1400, kA}, \
    {"mto_res_utilid", "Resultado antes de Impto (Utilidad)", 1400, kB}, \
    {"mto_res_perdid", "Resultado antes de Impto (Pérdida)", 1400, kB}

// Seven columns, from the alternative to the non-deductible amount. grdDirecto holds them as
// columns 1 to 7, after its correlative, and grdIndirecto as columns 5 to 11, after the centre's
// name.
#define PROYECTO_DESDE_ALTERNATIVA \
    {"ind_vinculo", "Alternativa", 1300, nullptr, kVinculo}, {"des_proyecto", "Descripción del proyecto", 3000}, \
    {"Fec_calificacion", "Fecha de calificación", 1300}, {"Fec_autorizacion", "Fecha de autorización", 1300}, \
    {"mto_total", "Importe Total", 1400}, {"mto_deducible", "Monto Deducible", 1400}, \
    {"mto_no_deducible", "Monto No deducible", 1400}

// A grid, by the name grid() finds it under, and its columns in layout order.
struct Grilla {
    const char* nombre;
    std::initializer_list<Columna> columnas;
};

// Every grid listed here gets its columns appended and two heading lines. Grids absent here, such
// as grdDistribucion, are not touched by ColumnasGrillas.
const Grilla kGrillas[] = {
    {"grdPricipalesSocios", {
        {"tipo_socio", "Tipo de socio, asociado, participacionista, otros", 2400},
        {"des_nom_razon", "Apellidos y Nombres, Denominación o Razón Social  ", 3600},
        {"tipo_doc_socio", "Tipo de Documento", 1200}, {"nro_doc_socio", "Número de Documento", 1500},
        {"fec_nac_socio", "Fecha de Nacimiento", 1300}, {"cod_pais", "País de Residencia", 2400},
        {"porcentaje", "% de Participación sobre el capital", 1400},
        {"fec_cosnt_socio", "Fecha en que se constituye como socio", 1500}}},
    // Columns 4, 5 and 6 move to the front, 8 and 9 give way to 22 (the kind with the good).
    {"grdAlquileres", {
        OCULTA("tip_doc_d"), OCULTA("doc_id_d"), OCULTA("periodo"),
        {"des_direccion", "Dirección del predio", 2400}, {"tipo_doc", "Tipo de Documento", 1200},
        {"nro_doc", "Número de Documento", 1500}, {"mto_alquiler", "Monto  anual del alquiler (S/.)", 1500, kMonto},
        {"tip_bien", "Tipo de Bien", 2200, nullptr, kTipoBien}, {"correl_pred", "Correlativo", 900},
        {"des_bien", "Descripción del Bien", 1500}, {"des_identificacion", "Matricula-Placa-Otros", 2200},
        {"cod_ubigeo", "Ubigeo", 3000}, {"tip_zona", "Tipo de Zona", 1500}, {"des_zona", "Zona", 1800},
        {"tip_via", "Tipo de vía", 1500}, {"des_via", "Vía", 1800}, {"Kilometro", "Kilometro", 900},
        {"Manzana", "Manzana", 900}, {"Interior", "Interior", 900}, {"Departamento", "Departamento", 1100},
        {"lote", "lote", 700}, {"Referencia", "Referencia", 2400},
        {"sTip", "Descripción del Bien", 1700, nullptr, kClaseBien}}},
    {"grdMermas", {
        CLAVE, {"ind_inf_tecnico", "Informe Técnico Elaborado por ", 2800},
        {"num_inf_tecnico", "Número de Informe Técnico", 1500}, {"fec_inf_tecnico", "Fecha de Informe Técnico", 1300},
        {"tip_documento", "Tipo de Documento", 1200}, {"num_documento", "Número de Documento", 1500},
        {"des_nom_razon", "Apellidos y Nombres o Razón Social", 3000},
        {"num_colegiatura", "N° Coleg. Profesional", 1400}, {"mto_merma", "Importe de la Merma en S/. ", 1500, kMonto}}},
    {"grdDesmedros", {
        CLAVE, OCULTA("num_corr_desm"), {"ind_destruccion", "Destrucción efectuada ante", 1600},
        {"tip_documento", "Tipo Documento", 1200}, {"num_documento", "Número Documento", 1500},
        {"des_ape_nom", "Apellidos y nombres", 3000}, {"id_juzg_paz", "Identificación Juzgado de Paz", 2000},
        {"fec_com_zuvan", "Fecha de comunicación previa a ZUVAN ", 1500},
        {"fec_destruccion", "Fecha de destrucción", 1300},
        {"mto_desmedro", "Importe del Desmedro en S/. ", 1500, kMonto}}},
    {"grdRegalias", {
        CLAVE, {"fec_contrato", "Fecha de Contrato", 1300}, {"tip_documento", "Tipo Doc.", 1200},
        {"num_documento", "Número Documento", 1500}, {"des_ape_nom", "Nombre del Beneficiario Domiciliado", 3600},
        {"mto_regalia", "Monto Devengado (S/.)", 1500, kMonto}}},
    {"grdPerdidasExtraord", {
        CLAVE, OCULTA("num_corr_perd"), {"fec_perd_extra", "Fecha de la Pérdida Extraordinaria", 1500},
        {"ind_perd_cub", "¿La Pérdida está cubierta por indemnizaciones o seguros?", 2000, nullptr, kSiNo},
        {"ind_hech_inut", "¿Es inútil ejercitar acción judicial por el hecho delictuoso?", 2000, nullptr, kSiNo},
        {"ind_hech_delic", "¿El hecho delictuoso ha sido probado judicialmente?", 2000, nullptr, kSiNo},
        {"fec_res_judic", "Fecha de Resolución Judicial", 1400}, {"ind_ident_juz", "Identificación del Juzgado", 1800},
        {"mto_caso_fort", "Monto Pérdida por Caso Fortuito o Fuerza Mayor", 1800, kMonto},
        {"mto_del_comet", "Monto por Delitos Cometidos por Dependientes o Terceros", 1800, kMonto}}},
    {"grdOperAdministradas", {
        CLAVE, OCULTA("ind_tipo_oper"), OCULTA("correl_cont"),
        {"tip_documento", "Tipo de Documento del Administrador", 1600},
        {"num_documento", "Número de Documento del Administrador", 1700},
        {"des_nom_razon", "Apellidos y Nombres o Razón Social del Administrador", 3600},
        {"fec_ini_contrato", "Fecha de Inicio del Contrato", 1400},
        {"ind_plazo", "Plazo de Duración Indefinido", 1400, nullptr, kSiNo},
        {"fec_fin_contrato", "Fecha de Fin del Contrato", 1400}}},
    {"grdAdmistOperaciones", {
        CLAVE, OCULTA("ind_tipo_oper"), OCULTA("correl_cont"),
        {"tip_documento", "Tipo de Documento del Administrado", 1600},
        {"num_documento", "Número de Documento del Administrado", 1700},
        {"des_nom_razon", "Apellidos y Nombres o Razón Social  del Administrado", 3600},
        {"fec_ini_contrato", "Fecha de Inicio del Contrato", 1400},
        {"ind_plazo", "Plazo de Duracion Indefinido", 1400, nullptr, kSiNo},
        {"fec_fin_contrato", "Fecha de Fin del Contrato", 1400}}},
    // Column 2 (the plate) moves to the front.
    {"grdVehiculos", {
        {"cod_categ", "Categoría de Vehículo", 1200}, {"cod_categ", "Centímetros Cúbicos (cc)", 2000, nullptr, kCilindrada},
        {"des_placa", "Placa", 1200}, {"des_marca", "Marca", 1500}, {"fec_ing", "Fecha de Ingreso al patrimonio", 1400},
        {"mto_adq", "Costo de Aqduisición", 1400, kMonto}, {"cod_condicion", "Condición", 1800},
        {"cod_actividad", "Actividad", 1700, nullptr, kActividad}, {"mto_alquiler", "Alquiler", 1300, kMonto},
        {"mto_dep", "Depreciación", 1300, kMonto}, {"mto_man", "Mantenimiento", 1400, kMonto},
        {"mto_rep", "Reparación", 1300, kMonto}, {"mto_com", "Combustible", 1300, kMonto},
        {"mto_gasto", "Gastos Contabilizados", 1400, kMonto}}},
    // Column 12 (the accountant's registration) moves before the value of the good.
    {"grdDesuso", {
        CLAVE, {"cod_activo", "Tipo de Activo", 2800}, {"num_inf_tecnico", "Número de Informe Técnico", 1500},
        {"fec_inf_tecnico", "Fecha de Informe Técnico", 1300}, {"tip_documento", "Tipo de Documento", 1200},
        {"num_documento", "Número de Documento", 1500}, {"des_nom_razon", "Apellidos y Nombres o Razón Social", 3000},
        {"mto_bien", "Valor del Bien a la fecha de retiro", 1500}, {"fec_desuso", "Fecha de desuso", 1300},
        {"num_colegiatura", "Nro. de Colegiatura", 1400}}},
    {"grdExportaciones", {
        {"fec_embarque", "Fecha de Embarque", 1300}, {"num_dam", "Número de DAM", 2000},
        {"mto_dam", "Importe de la DAM", 1500, kMonto}, {"Num_factura", "Número de la Factura", 1500},
        {"mto_factura", "Importe de la Factura ", 1500, kMonto}}},
    {"grdgastosPresent", {
        {"tipo_doc", "tipo doc", 900}, {"nro_doc", "Número de RUC", 1500}, {"des_razon", "Razón social", 4200},
        {"mto_anual", "Monto Anual", 1500}}},
    {"grdDirecto", {{"correl_proyecto", "Correlativo", 1100}, PROYECTO_DESDE_ALTERNATIVA}},
    {"grdIndirecto", {
        {"correl_proyecto", "Correlativo", 1100}, {"num_ruc", "RUC", 1400}, {"des_razon", "Razón Social", 3000},
        {"num_concytec", "Número de registro otorgado por el CONCYTEC", 1800},
        {"des_centro", "Nombre del Centro (I+D+I):", 3000}, PROYECTO_DESDE_ALTERNATIVA}},
    // The commands read the contract in the first column and its description in the third.
    {"grdColabEmpresarial", {
        {"cod_contrato", "Correlativo Contrato", 1300}, {"nro_doc", "Número de Documento", 1500},
        {"des_contrato", "Descripción del contrato", 5000},
        {"por_participacion", "%  de participacion de otros miembros", 1600, "###.00"}, {"tipo", "Tipo", 900},
        {"correl", "correl", 900}}},
    // Column 16 (the name) moves next to the country.
    {"grdGastos", {
        {"tipo_doc", "Tipo de Documento", 1500}, {"nro_doc", "Número de documento", 1500},
        {"tip_renta", "Tipo de Renta", 1000}, {"cod_pais", "País", 2400}, {"direccion", "Dirección", 2400},
        {"cod_ubigeo", "Ubigeo", 1000}, {"tip_zona", "Zona", 1500}, {"des_zona", "Nombre de la Zona", 1800},
        {"tip_via", "Tipo de Vía", 1500}, {"des_via", "Nombre de la Vía", 1800}, {"numero", "Número", 900},
        {"departamento", "Departamento", 1100}, {"interior", "Interior", 900}, {"kilometro", "kilometro", 900},
        {"manzana", "manzana", 900}, {"lote", "lote", 700}, {"referencia", "Nombre o Razón Social", 3000},
        {"mto_tasa", "Tasa de Impuesto", 1100},
        {"mto_no_retencion", "Gastos realizados con NO domiciliados (sólo mayores a 3 UIT)", 2400, kMonto}}},
    {"grdMineria", {
        {"nro_anexo", "Nro. de Anexo", 900}, {"nro_concesion", "Nro. Código de Concesión o U.E.A.", 1600},
        {"des_activ_rel", "Nombre de la Concesión o U.E.A.", 2800},
        {"fec_firma_conv", "Fecha de Firma del Convenio", 1300},
        {"fec_vigen_conv", "Fecha de Vigencia del Convenio", 1300}, ESTABILIZADA_BALANCE,
        {"mto_adiciones", "Adiciones", 1400, kA}, {"mto_deduccione", "Deducciones", 1400, kA},
        {"mto_tot_renta", "Total Renta Imponible ó Pérdida", 1400, kB},
        {"mto_per_ejer_a", "Pérdida de Ejercicios Anteriores", 1400, kA},
        {"mto_inv_amazon", "Inversiones en la Amazonía", 1400, kA},
        {"tasa_imp_renta", "Tasa del Impto a la Renta Aplicada (%)", 1300},
        {"mto_imp_min_renta", "Impuesto Mínimo a la Renta (de corresponder)", 1500, kB},
        {"mto_imp_renta", "Impuesto a la Renta", 1400, kB},
        {"mto_crd_sd_dev", "Otros Créditos s/der.Devolución", 1400, kA},
        {"mto_sld_ej_ant", "Saldo a favor del ejercicio anterior", 1400, kA},
        {"mto_pag_cuenta", "Pagos a Cuenta", 1400, kA}, {"mto_crd_cd_dev", "Otros Créditos c/der.Devolución", 1400, kA},
        {"mto_sub_total", "Sub-Total", 1400, kA},
        {"mto_pagos_itan", "Pagos ITAN contra Imp. de Regularización", 1400, kA},
        {"mto_sld_itan_na", "Saldo de ITAN no aplicado", 1400, kA},
        {"mto_sld_fa_fis", "Saldo a Favor del Fisco", 1400, kB},
        {"mto_sld_fa_con", "Saldo a favor del Contribuyente", 1400, kB}}},
    {"grdHidrocarburos", {
        {"nro_anexo", "nro_anexo", 900}, {"nro_lote", "N°de Lote en Exploración y Explotación", 1600},
        {"des_activ_rel", "Descripción de la Actividad Relacionada", 2800},
        {"fec_firma_conv", "Fecha Firma Convenio", 1300}, {"fec_vigen_conv", "Fecha Vigencia Convenio", 1300},
        ESTABILIZADA_BALANCE,
        {"mto_per_ot_cnt", "Pérdida de otros contratos o actividades", 1500, kA},
        {"mto_adiciones", "Adiciones", 1400, kA}, {"mto_deduccione", "Deducciones", 1400, kA},
        {"mto_tot_renta", "Total Renta Imponible", 1400, kA}, {"mto_tot_perdida", "Total Pérdida", 1400, kA},
        {"mto_per_ejer_a", "Pérdida de Ejercicios Anteriores", 1400, kA},
        {"mto_inv_amazon", "Inversiones en la Amazonía", 1400, kA},
        {"tasa_imp_renta", "Tasa del Impto a la Renta Aplicada (%)", 1300},
        {"mto_imp_min_renta", "Impuesto Mínimo a la Renta", 1500, kB},
        {"mto_imp_renta", "Impuesto a la Renta", 1400, kB}}},
    // The opening puts the period into the captions of columns 4, 5, 8 and 9.
    {"grdBalanceAPP", {
        {"codigo", "Codigo", 800}, {"descrip", "Cuentas", 4200},
        {"saldos_ini_d", "Saldos Iniciales Debe", 1400}, {"saldos_ini_h", "Saldos Iniciales    Haber", 1400},
        {"mov_ejerci_d", "Saldos al 31/12/2007 Debe", 1400}, {"mov_ejerci_h", "Saldos al 31/12/2007 Haber", 1400},
        {"suma_mayor_d", "Sumas del Mayor Debe", 1400}, {"suma_mayor_h", "Sumas del Mayor  Haber", 1400},
        {"saldo_deudor", "Saldos al 31/12/2007                Deudor             ", 1400},
        {"saldo_acreed", "Saldos al 31/12/2007                Acreedor         ", 1400},
        {"tran_cance_d", " Transferencias  y        Cancelaciones     Debe", 1400},
        {"tran_cance_h", "   Transferencias y         Cancelaciones       Haber", 1400},
        {"cuenta_bal_a", " Cuentas de Balance   Activo", 1400},
        {"cuenta_bal_p", " Cuentas de Balance     Pasivo", 1400},
        {"result_nat_p", "    Resultado por           Naturaleza      Pérdidas", 1400},
        {"result_nat_g", "    Resultado por              Naturaleza         Ganancias", 1400},
        {"impli_niif_d", "Ajustes por adecuación o Implicancia NIIF                      Debe", 1400},
        {"impli_niif_h", "Ajustes por adecuación o Implicancia NIIF                      Haber", 1400}}},
};

// The scrolling groups of the concession and block grids: (caption, first and last column).
struct Grupos {
    // The grid the groups go to; only the mining and hydrocarbon grids have them.
    const char* grilla;
    // A caption, then the first and last column numbered as in kGrillas. The last group ends at
    // the grid's last column: 34 for mining, 27 for hydrocarbons.
    std::initializer_list<std::tuple<const char*, int, int>> grupos;
};
// In grdMineria, the balance group 0 to 8 runs from nro_anexo to Total Patrimonio, and the income
// group 9 to 34 runs from Ventas Netas to Saldo a favor del Contribuyente. In grdHidrocarburos the
// second group ends at Impuesto a la Renta, column 27.
const Grupos kGrupos[] = {
    {"grdMineria", {{" Balance General", 0, 8}, {"Est. Gananc. y Pérdidas - Imp. a la Rta.", 9, 34}}},
    {"grdHidrocarburos", {{" Balance General", 0, 8}, {"Est. Gananc. y Pérdidas", 9, 27}}},
};

// Column moves of the opening, in order: (column, display position).
struct Movimientos {
    // The grid whose columns move.
    const char* grilla;
    std::initializer_list<std::pair<int, int>> pasos; // an aggregate keeps the list alive
};
// Each pair is (column number as in kGrillas, display position). In grdBalanceAPP, 16 and 17 (the
// NIIF adjustments) go to 12 and 13, before the balance accounts. In grdGastos, 16 (referencia,
// captioned as the name) goes to 4, right after the country at 3. In grdDesuso, 12
// (num_colegiatura) goes to 10, before mto_bien.
const Movimientos kMovimientos[] = {
    {"grdAlquileres", {{4, 0}, {5, 1}, {6, 4}, {22, 8}}},
    {"grdVehiculos", {{2, 0}}},
    {"grdGastos", {{16, 4}}},
    {"grdBalanceAPP", {{16, 12}, {17, 13}}},
    {"grdDesuso", {{12, 10}}},
};
// clang-format on

void AgregarColumna(ui::DataGrid& d, const Columna& c)
{
    // Appends the column with its UTF-8 caption and its Latin-1 field name; the returned reference
    // is then configured in place.
    ui::GridColumn& col = d.addColumn(QString::fromUtf8(c.titulo), QString::fromLatin1(c.campo));
    // A positive width sets the size; zero, as OCULTA and CLAVE give, hides the column instead.
    if (c.ancho > 0)
        col.setWidth(c.ancho);
    else
        col.setVisible(false);
    // Only columns that name a format get one.
    if (c.formato)
        col.setNumberFormat(QString::fromLatin1(c.formato));
    // Each design entry becomes a (stored value, shown caption) pair. The value is a Variant of
    // the Latin-1 text, so kSiNo stores the text 1 or 0.
    std::vector<std::pair<basic::Variant, QString>> valores;
    for (const Valor& v : c.valores)
        valores.emplace_back(QString::fromLatin1(v.valor), QString::fromUtf8(v.texto));
    // Only columns with a design list receive items, all in one call and in design order.
    if (!valores.empty())
        col.addValueItems(std::move(valores));
}

} // namespace

// Appends the columns of each designed grid and gives every grid two heading lines. Then it sets
// the column groups, hides columns 8 and 9 of the rentals grid, and registers the moves. The
// balance grid is finished last, so its three heading lines override the two set in the first
// loop.
void Frm917::ColumnasGrillas()
{
    for (const Grilla& g : kGrillas) {
        // Each kGrillas name must be a grid that grid() can find in the window.
        ui::DataGrid& d = grid(QString::fromLatin1(g.nombre));
        for (const Columna& c : g.columnas)
            AgregarColumna(d, c);
        // Two heading lines for every grid in the table; grdBalanceAPP is raised to three further
        // down.
        d.setHeadLines(2);
    }
    for (const auto& [nombre, grupos] : kGrupos) {
        // A grid's groups are collected first and handed over in a single call.
        std::vector<ui::DataGrid::ColumnGroup> g;
        for (const auto& [titulo, desde, hasta] : grupos)
            g.push_back({ QString::fromUtf8(titulo), desde, hasta });
        grid(QString::fromLatin1(nombre)).setColumnGroups(std::move(g));
    }
    // Columns 8 and 9 of the rentals grid (the correlative and the good) give way to sTip.
    for (int c : { 8, 9 })
        grid(QStringLiteral("grdAlquileres")).Columns(c).setVisible(false);
    // Each move list is copied, in its listed order, into the container setColumnMoves takes.
    for (const auto& [nombre, movs] : kMovimientos)
        grid(QString::fromLatin1(nombre)).setColumnMoves({ movs.begin(), movs.end() });

    // The trial balance grid gets its own settings on top of those from kGrillas.
    ui::DataGrid& balance = grid(QStringLiteral("grdBalanceAPP"));
    // The period is read once here and inserted into the captions of columns 8 and 9.
    const QString p = shared::gsPeriodo;
    // Three heading lines, overriding the two set for this grid in the first loop.
    balance.setHeadLines(3);
    // Footers are switched on so the descrip column can carry the subtotal label.
    balance.setColumnFooters(true);
    balance.Columns(QStringLiteral("descrip")).setFooterText(QStringLiteral("Sub Total Cuentas de Balance"));
    for (const char* importe : kColumnasBalance) // amounts, kept as texts, align as numbers
        balance.Columns(QString::fromLatin1(importe)).setAlignment(1);
    // Columns 4 and 5 lose the designed year-end caption and become the year's movement. Columns 8
    // and 9 keep "Saldos al 31/12/" followed by gsPeriodo, in place of the fixed year of the
    // design.
    const std::pair<int, QString> titulos[] = {
        { 4, QStringLiteral("   Movimiento del                Ejercicio         Debe") },
        { 5, QStringLiteral("   Movimiento del                Ejercicio          Haber") },
        { 8, QStringLiteral("Saldos al 31/12/") + p + QStringLiteral("                Deudor") },
        { 9, QStringLiteral("Saldos al 31/12/") + p + QStringLiteral("             Acreedor") },
    };
    // The headings are drawn centred.
    for (const auto& [c, t] : titulos)
        balance.Columns(c).setCaption(t);
}

// Wires OptPlan's click to OptPlan_Click with the option index. Then every command of the annex
// lists that still has no handler gets the not-available notice.
void Frm917::ConectarApertura()
{
    OptPlan.on(&ui::OptionButton::Click, [this](int i) { OptPlan_Click(i); });
    // The commands of the annex lists whose dialogs are not registered say so, rather
    // than doing nothing.
    const auto pendiente = [this](ui::CommandButton& b) {
        // A button that already has a handler keeps it; only buttons without one get the notice.
        if (!b.Click)
            b.Click = [this] { AvisoNoDisponible(); };
    };
    // Lists without commands are skipped; each command of a list is reached through its pointer.
    for (const ListaAnexo& l : std::as_const(m_listas))
        if (l.cmd)
            for (auto& [i, b] : *l.cmd)
                pendiente(*b);
}

// Shows the shared not-available notice under this window's caption.
void Frm917::AvisoNoDisponible()
{
    shared::AvisoNoDisponible(Caption());
}

} // namespace returnform
