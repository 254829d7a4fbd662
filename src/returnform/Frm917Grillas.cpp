// The columns of the annex grids: for each grid the fields it shows, in layout order, with
// their captions and widths, then the moves and hidden columns of the opening. The value
// lists of the coded columns are filled by the opening (Frm917Anexos.cpp), which finds the
// columns by field name.
#include "returnform/Frm917.h"

#include "shared/AbrirDetalle.h"

#include "platform/basic/Strings.h"
#include "shared/core/Globals.h"

#include <vector>

namespace returnform
{

namespace
{

struct Columna {
    const char* campo;
    const char* titulo; // UTF-8; padded captions wrap over the heading lines
    int ancho; // twips; 0 hidden
};

#define CLAVE { "TIP_DOC_D", "Tipo", 0 }, { "DOC_ID_D", "RUC", 0 }, { "PERIODO", "Periodo", 0 }, \
    { "FORMULARIO", "Formulario", 0 }

// Mining concessions and hydrocarbon blocks: every field, the unit (concession or block) second.
#define EMPRESA_ESTABILIZADA(unidad, titulo, perdida)                                                        \
    CLAVE, { "nro_anexo", "Anexo", 600 }, { unidad, titulo, 1300 }, { "des_activ_rel", "Actividad", 2000 },   \
        { "fec_firma_conv", "Firma del convenio", 1100 }, { "fec_vigen_conv", "Vigencia", 1100 },             \
        { "num_plazo_dura", "Plazo", 600 }, { "mto_tot_activo", "Total activo", 1200 },                        \
        { "mto_tot_pasivo", "Total pasivo", 1200 }, { "mto_tot_patrim", "Patrimonio", 1200 },                   \
        { "mto_vtas_netas", "Ventas netas", 1200 }, { "mto_cost_vntas", "Costo de ventas", 1200 },             \
        { "mto_otros_ingr", "Otros ingresos", 1200 }, { "mto_rei_positi", "REI positivo", 1200 },              \
        { "mto_rei_negati", "REI negativo", 1200 }, { "mto_otros_gast", "Otros gastos", 1200 },                \
        { "mto_dis_le_rta", "Distribución legal", 1200 }, { "mto_res_utilid", "Utilidad", 1200 },              \
        { "mto_res_perdid", "Pérdida", 1200 }, { perdida, "Pérdidas compensables", 1200 },                      \
        { "mto_adiciones", "Adiciones", 1200 }, { "mto_deduccione", "Deducciones", 1200 },                     \
        { "mto_tot_renta", "Renta neta", 1200 }, { "mto_tot_perdida", "Pérdida tributaria", 1200 },            \
        { "mto_per_ejer_a", "Pérdidas de ejercicios anteriores", 1200 },                                        \
        { "mto_inv_amazon", "Inversión en la Amazonía", 1200 }, { "mto_rta_neta_im", "Renta neta imponible", 1200 }, \
        { "tasa_imp_renta", "Tasa", 700 }, { "mto_imp_min_renta", "Impuesto mínimo", 1200 },                   \
        { "mto_imp_renta", "Impuesto a la renta", 1200 }, { "ind_sistema", "Sistema", 700 },                   \
        { "cnumero", "Control", 0 }

#define DOMICILIO                                                                                              \
    { "tip_via", "Tipo vía", 900 }, { "des_via", "Nombre de la vía", 1600 }, { "tip_zona", "Tipo zona", 900 }, \
        { "des_zona", "Nombre de la zona", 1600 }, { "numero", "Número", 800 }, { "kilometro", "Km.", 600 },  \
        { "manzana", "Mz.", 600 }, { "interior", "Int.", 600 }, { "departamento", "Dpto.", 700 },              \
        { "lote", "Lote", 600 }

#define PROYECTO                                                                                               \
    { "correl_proyecto", "Nº", 500 }, { "num_ruc", "RUC", 1200 }, { "des_razon", "Razón social", 2200 },      \
        { "num_concytec", "Nro. de registro", 1300 }, { "des_centro", "Centro de investigación", 2000 },       \
        { "des_proyecto", "Proyecto", 2200 }, { "fec_calificacion", "Fecha de calificación", 1200 },           \
        { "fec_autorizacion", "Fecha de autorización", 1200 }, { "mto_total", "Gasto total", 1200 },          \
        { "mto_deducible", "Deducible", 1200 }, { "mto_no_deducible", "No deducible", 1200 }

#define OPERACION                                                                                              \
    { "correl_cont", "Nº", 500 }, { "ind_plazo", "Plazo", 700 }, { "tip_documento", "Tipo Doc.", 1000 },      \
        { "num_documento", "Nro. Documento", 1400 }, { "des_nom_razon", "Nombre o razón social", 2600 },       \
        { "fec_ini_contrato", "Inicio del contrato", 1200 }, { "fec_fin_contrato", "Fin del contrato", 1200 }

struct Grilla {
    const char* nombre;
    std::initializer_list<Columna> columnas;
};

// clang-format off
const Grilla kGrillas[] = {
    {"grdColabEmpresarial", {{"semana", "Nº", 500}, {"cod_contrato", "Código del contrato", 1600},
        {"des_contrato", "Descripción del contrato", 5000}}},
    {"grdVehiculos", {{"semana", "Nº", 500}, {"cod_categ", "Categoría", 900}, {"des_placa", "Placa", 1100},
        {"fec_ing", "Fecha de ingreso", 1100}, {"mto_adq", "Valor de adquisición", 1200},
        {"cod_condicion", "Condición", 1500}, {"cod_actividad", "Actividad", 900},
        {"mto_alquiler", "Alquiler", 1100}, {"mto_dep", "Depreciación", 1100}, {"mto_man", "Mantenimiento", 1100},
        {"mto_rep", "Reparación", 1100}, {"mto_com", "Combustible", 1100}, {"mto_gasto", "Total gasto", 1200}}},
    // Column 22 is the kind of good as one code (sTip), shown in place of its two parts.
    {"grdAlquileres", {CLAVE, {"correl_pred", "Nº", 500}, {"tipo_doc", "Tipo Doc.", 1000},
        {"nro_doc", "Nro. Documento", 1400}, {"mto_alquiler", "Monto del alquiler", 1300},
        {"tip_bien", "Tipo de bien", 900}, {"des_bien", "Bien", 1500},
        {"des_identificacion", "Identificación del bien", 2200}, {"cod_ubigeo", "Ubigeo", 2600}, DOMICILIO,
        {"sTip", "Tipo de bien", 900}, {"referencia", "Referencia", 2000}, {"num_mes", "Meses", 600}}},
    {"grdExportaciones", {{"num_dam", "Nro. DAM", 1800}, {"num_factura", "Nro. factura", 1200},
        {"fec_embarque", "Fecha de embarque", 1200}, {"mto_dam", "Monto DAM", 1300},
        {"mto_factura", "Monto factura", 1300}}},
    {"grdDirecto", {PROYECTO}},
    {"grdIndirecto", {PROYECTO}},
    // Column 16 (kind of income) moves next to the country.
    {"grdGastos", {{"Semana", "Nº", 500}, {"tipo_doc", "Tipo Doc.", 1300}, {"nro_doc", "Nro. Documento", 1400},
        {"cod_pais", "País", 1600}, {"cod_ubigeo", "Ubigeo", 800}, DOMICILIO,
        {"referencia", "Referencia", 2000}, {"tip_renta", "Tipo de renta", 900}, {"mto_tasa", "Tasa", 700},
        {"mto_no_retencion", "Monto no sujeto a retención", 1500}}},
    {"grdgastosPresent", {{"semana", "Nº", 500}, {"tipo_doc", "Tipo Doc.", 1000},
        {"nro_doc", "Nro. Documento", 1400}, {"des_razon", "Nombre o razón social", 3500},
        {"mto_anual", "Monto anual", 1300}}},
    {"grdPricipalesSocios", {{"tipo_socio", "Tipo", 1800}, {"tipo_doc_socio", "Tipo Doc.", 1000},
        {"nro_doc_socio", "Nro. Documento", 1400}, {"des_nom_razon", "Nombre o razón social", 3000},
        {"fec_nac_socio", "Fecha de nacimiento", 1200}, {"cod_pais", "País", 1800},
        {"porcentaje", "Porcentaje", 900}, {"fec_cosnt_socio", "Fecha de constitución", 1200}}},
    {"grdMermas", {{"ind_inf_tecnico", "Emisor del informe", 2500}, {"num_inf_tecnico", "Nro. informe", 1300},
        {"fec_inf_tecnico", "Fecha del informe", 1200}, {"tip_documento", "Tipo Doc.", 1000},
        {"num_documento", "Nro. Documento", 1400}, {"des_nom_razon", "Nombre o razón social", 2600},
        {"num_colegiatura", "Nro. colegiatura", 1300}, {"mto_merma", "Monto de la merma", 1300}}},
    {"grdDesmedros", {{"num_corr_desm", "Nº", 500}, {"ind_destruccion", "Destrucción ante", 1400},
        {"tip_documento", "Tipo Doc.", 1000}, {"num_documento", "Nro. Documento", 1400},
        {"des_ape_nom", "Apellidos y nombres", 2600}, {"id_juzg_paz", "Juzgado de paz", 1500},
        {"fec_com_zuvan", "Fecha de comunicación", 1200}, {"fec_destruccion", "Fecha de destrucción", 1200},
        {"mto_desmedro", "Monto del desmedro", 1300}}},
    {"grdRegalias", {{"tip_documento", "Tipo Doc.", 1000}, {"num_documento", "Nro. Documento", 1400},
        {"des_ape_nom", "Apellidos y nombres o razón social", 3200}, {"fec_contrato", "Fecha del contrato", 1200},
        {"mto_regalia", "Monto de la regalía", 1400}}},
    {"grdPerdidasExtraord", {{"num_corr_perd", "Nº", 500}, {"fec_perd_extra", "Fecha de la pérdida", 1200},
        {"ind_perd_cub", "Cubierta", 800}, {"ind_hech_delic", "Hecho delictivo", 900},
        {"fec_res_judic", "Fecha de la resolución", 1200}, {"ind_ident_juz", "Juzgado", 1500},
        {"ind_hech_inut", "Hecho inútil", 900}, {"mto_caso_fort", "Caso fortuito", 1300},
        {"mto_del_comet", "Delitos cometidos", 1300}}},
    // Column 12 (the value of the good) moves before the accountant's registration.
    {"grdDesuso", {CLAVE, {"cod_activo", "Clase de activo", 2500}, {"num_inf_tecnico", "Nro. informe", 1300},
        {"fec_inf_tecnico", "Fecha del informe", 1200}, {"tip_documento", "Tipo Doc.", 1000},
        {"num_documento", "Nro. Documento", 1400}, {"des_nom_razon", "Nombre o razón social", 2600},
        {"num_colegiatura", "Nro. colegiatura", 1300}, {"fec_desuso", "Fecha de desuso", 1200},
        {"mto_bien", "Valor del bien", 1300}}},
    {"grdMineria", {EMPRESA_ESTABILIZADA("nro_concesion", "Concesión", "mto_perdid_con")}},
    {"grdHidrocarburos", {EMPRESA_ESTABILIZADA("nro_lote", "Lote", "mto_per_ot_cnt")}},
    {"grdOperAdministradas", {OPERACION}},
    {"grdAdmistOperaciones", {OPERACION}},
    {"grdBalanceAPP", {{"codigo", "Cuenta", 800}, {"descrip", "Descripción", 3000},
        {"saldos_ini_d", "Saldos iniciales             Debe", 1300},
        {"saldos_ini_h", "Saldos iniciales             Haber", 1300},
        {"mov_ejerci_d", "", 1300}, {"mov_ejerci_h", "", 1300},
        {"suma_mayor_d", "Sumas del mayor              Debe", 1300},
        {"suma_mayor_h", "Sumas del mayor              Haber", 1300},
        {"saldo_deudor", "", 1300}, {"saldo_acreed", "", 1300},
        {"tran_cance_d", "Transferencias y cancelaciones Debe", 1300},
        {"tran_cance_h", "Transferencias y cancelaciones Haber", 1300},
        {"cuenta_bal_a", "Cuentas de balance          Activo", 1300},
        {"cuenta_bal_p", "Cuentas de balance          Pasivo", 1300},
        {"result_nat_p", "Resultado por naturaleza   Pérdidas", 1300},
        {"result_nat_g", "Resultado por naturaleza   Ganancias", 1300},
        {"impli_niif_d", "Implicancias NIIF           Debe", 1300},
        {"impli_niif_h", "Implicancias NIIF           Haber", 1300},
        {"indica", "Indicador", 0}, {"cnumero", "Control", 0}}},
};

// Column moves of the opening, in order: (column, display position).
struct Movimientos {
    const char* grilla;
    std::initializer_list<std::pair<int, int>> pasos; // an aggregate keeps the list alive
};
const Movimientos kMovimientos[] = {
    {"grdAlquileres", {{4, 0}, {5, 1}, {6, 4}, {22, 8}}},
    {"grdVehiculos", {{2, 0}}},
    {"grdGastos", {{16, 4}}},
    {"grdBalanceAPP", {{16, 12}, {17, 13}}},
    {"grdDesuso", {{12, 10}}},
};
// clang-format on

} // namespace

void Frm917::ColumnasGrillas()
{
    for (const Grilla& g : kGrillas) {
        ui::DataGrid& d = grid(QString::fromLatin1(g.nombre));
        for (const Columna& c : g.columnas) {
            ui::GridColumn& col = d.addColumn(QString::fromUtf8(c.titulo), QString::fromLatin1(c.campo));
            if (c.ancho > 0)
                col.setWidth(c.ancho);
            else
                col.setVisible(false);
        }
        d.setHeadLines(2);
    }
    // Columns 8 and 9 of the rentals grid (the kind of good in two parts) give way to sTip.
    for (int c : { 8, 9 })
        grid(QStringLiteral("grdAlquileres")).Columns(c).setVisible(false);
    for (const auto& [nombre, movs] : kMovimientos)
        grid(QString::fromLatin1(nombre)).setColumnMoves({ movs.begin(), movs.end() });

    ui::DataGrid& balance = grid(QStringLiteral("grdBalanceAPP"));
    const QString p = shared::gsPeriodo;
    balance.setHeadLines(3);
    balance.setColumnFooters(true);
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

void Frm917::ConectarApertura()
{
    OptPlan.on(&ui::OptionButton::Click, [this](int i) { OptPlan_Click(i); });
    // The commands of the annex lists whose dialogs are not registered say so, rather
    // than doing nothing.
    const auto pendiente = [this](ui::CommandButton& b) {
        if (!b.Click)
            b.Click = [this] { AvisoNoDisponible(); };
    };
    for (const ListaAnexo& l : std::as_const(m_listas))
        if (l.cmd)
            for (auto& [i, b] : *l.cmd)
                pendiente(*b);
}

void Frm917::AvisoNoDisponible()
{
    shared::AvisoNoDisponible(Caption());
}

} // namespace returnform
