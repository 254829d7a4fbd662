// The annex lists and the trial balance of a stored return, as the user reads them: each grid's
// captions, the texts of its value lists (catalogue codes, kinds of good, SI/NO), its amounts in
// their formats, the group captions of the concession and block grids and the trial balance's
// footers; and every caption, cell and footer shown whole in its room.
#include "AbrirDeclaracionPrueba.h"
#include "returnform/Frm917.h"

#include "platform/basic/Conversions.h"
#include "platform/jet/Database.h"
#include "shared/core/Globals.h"
#include "support/ConBaseCompartida.h"
#include "support/GrillaEntera.h"
#include "support/ScriptedMessages.h"

#include <QHeaderView>
#include <gtest/gtest.h>

using basic::Variant;
using returnform::Frm917;

namespace
{

// The taxpayer of the stored return. It fills DOC_ID_D in every row that fila writes, and it also
// appears as a document number inside several rows.
const QString kRuc = QStringLiteral("20100047218");

using Valores = std::initializer_list<std::pair<const char*, Variant>>;

// The grids of the lists and of the trial balance.
const char* const kGrillas[] = { "grdPricipalesSocios", "grdAlquileres", "grdMermas", "grdDesmedros",
    "grdRegalias", "grdPerdidasExtraord", "grdOperAdministradas", "grdAdmistOperaciones", "grdVehiculos",
    "grdDesuso", "grdExportaciones", "grdgastosPresent", "grdDirecto", "grdIndirecto", "grdColabEmpresarial",
    "grdGastos", "grdMineria", "grdHidrocarburos", "grdBalanceAPP" };

// Writes working rows straight into the shared database before the return is opened. The tests
// then read back what the opened window's grids show for those rows.
class GrillasAnexos : public ConBaseCompartida
{
protected:
    // Inserts one row into `tabla`. The column names and the placeholders are built to the same
    // length, so each value in `valores` binds to its own column in order.
    static void fila(const char* tabla, Valores valores)
    {
        // Each row starts with the same four key columns (document type 6, kRuc, period 2015, form
        // 0947). This puts every row under the one return that abrirConFilas opens.
        QStringList columnas { "TIP_DOC_D", "DOC_ID_D", "PERIODO", "FORMULARIO" };
        QList<Variant> datos { 6, kRuc, QStringLiteral("2015"), QStringLiteral("0947") };
        QStringList marcas { "?", "?", "?", "?" };
        // Appends the caller's columns after the key. Each pair adds one column name, one bound
        // value and one "?" placeholder.
        for (const auto& [c, v] : valores) {
            columnas << QString::fromLatin1(c);
            datos << v;
            marcas << QStringLiteral("?");
        }
        // Only the table and column names go into the SQL text. Every value, including the key,
        // travels as a bound parameter in `datos`.
        shared::db().Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                 .arg(QString::fromLatin1(tabla), columnas.join(','), marcas.join(',')),
            datos);
    }

    // A stored return with rows in every list and amounts in its trial balance.
    std::unique_ptr<Frm917> abrirConFilas()
    {
        // One partner row. The first test expects its type, country and percentage texts in row 0
        // of grdPricipalesSocios.
        fila("F915SOCIOS",
            { { "tipo_socio", "02" }, { "tipo_doc_socio", 6 }, { "nro_doc_socio", "20601778891" },
                { "des_nom_razon", "TRANSPORTES ANDINOS DEL SUR SAC" }, { "cod_pais", "9013" },
                { "porcentaje", "60" } });
        // A property with a full address. The grid expects des_direccion built from des_via,
        // des_zona, numero and lote as "LARCO SAN ANTONIO NUM. 123 LOT. 5", and the road type
        // shown in its own column.
        fila("F947ALQUILER",
            { { "correl_pred", 1 }, { "tipo_doc", 6 }, { "nro_doc", "20100047218" },
                { "mto_alquiler", "24000" }, { "tip_bien", 2 }, { "cod_ubigeo", "150122" },
                { "tip_via", "01" }, { "des_via", "LARCO" }, { "tip_zona", "01" },
                { "des_zona", "SAN ANTONIO" }, { "numero", "123" }, { "lote", "5" } });
        // A movable good keeps what the hidden address block held.
        fila("F947ALQUILER",
            { { "correl_pred", 2 }, { "tipo_doc", 1 }, { "nro_doc", "40711234" }, { "mto_alquiler", "1500" },
                { "tip_bien", 1 }, { "des_bien", "1" }, { "des_identificacion", "ABC-123" },
                { "numero", "9" } });
        // A road name without its type.
        fila("F947ALQUILER",
            { { "correl_pred", 3 }, { "tipo_doc", 6 }, { "nro_doc", "20601778891" },
                { "mto_alquiler", "800" }, { "tip_bien", 2 }, { "cod_ubigeo", "150122" },
                { "des_via", "SIN TIPO" }, { "kilometro", "12" }, { "manzana", "B" } });
        // Feeds grdMermas. mto_merma "2600" is expected back as "2,600", with a thousands
        // separator.
        fila("F915MERMAS",
            { { "ind_inf_tecnico", 1 }, { "num_inf_tecnico", "IT-7" }, { "tip_documento", 6 },
                { "num_documento", "20601778891" }, { "mto_merma", "2600" } });
        // Feeds grdDesmedros. The amount "12345" is expected as "12,345".
        fila("F915DESMEDROS",
            { { "num_corr_desm", 1 }, { "ind_destruccion", 2 }, { "tip_documento", 1 },
                { "num_documento", "40711234" }, { "id_juzg_paz", "JUZGADO PAZ SURCO" },
                { "mto_desmedro", "12345" } });
        // The contract date is stored as a date for 1 March 2015. It is expected back as
        // "01/03/2015", day first.
        fila("F915REGALIAS",
            { { "tip_documento", 6 }, { "num_documento", "20100047218" },
                { "fec_contrato", Variant::fromDate(QDate(2015, 3, 1)) }, { "mto_regalia", "7000" } });
        // Feeds grdPerdidasExtraord. The "1" and "0" flags are expected as "SI" and "NO", and the
        // amount "50000" as "50,000".
        fila("F915PEREXTRA",
            { { "num_corr_perd", 1 }, { "ind_perd_cub", "1" }, { "ind_hech_inut", "0" },
                { "ind_hech_delic", "1" }, { "ind_ident_juz", "2" }, { "mto_caso_fort", "50000" } });
        // Two rows of the same table differ only in ind_tipo_oper (1 and 2) and in their other
        // values. The test expects the first in grdOperAdministradas with ind_plazo "SI", and the
        // second in grdAdmistOperaciones with "NO".
        fila("F923OPERFIN",
            { { "ind_tipo_oper", 1 }, { "correl_cont", 1 }, { "ind_plazo", "1" }, { "tip_documento", 6 },
                { "num_documento", "20100047218" } });
        fila("F923OPERFIN",
            { { "ind_tipo_oper", 2 }, { "correl_cont", 2 }, { "ind_plazo", "0" }, { "tip_documento", 1 },
                { "num_documento", "40711234" } });
        // cod_categ shows in two columns of grdVehiculos. This is why the expectations address
        // those columns by index 0 and 1 rather than by field.
        fila("F947VEHIC",
            { { "semana", 0 }, { "cod_categ", "A3" }, { "des_placa", "ABC-123" }, { "mto_adq", "45000" },
                { "cod_condicion", "2" }, { "cod_actividad", "2" }, { "mto_gasto", "1900" } });
        // mto_bien "8000" is expected back unchanged, as "8000". This grid does not add the
        // thousands separator the other amount columns get.
        fila("F923DESUSO",
            { { "cod_activo", "3" }, { "num_inf_tecnico", "D-1" }, { "tip_documento", 6 },
                { "num_documento", "20601778891" }, { "mto_bien", "8000" } });
        // Feeds grdExportaciones. mto_dam "48000" is expected as "48,000".
        fila("F947EXPORTA",
            { { "num_dam", "118-2015-40-000123" }, { "num_factura", "00000077" }, { "mto_dam", "48000" },
                { "mto_factura", "48000" } });
        // Feeds grdgastosPresent. Its nro_doc is expected as the plain RUC.
        fila("F945GASREP",
            { { "semana", 0 }, { "tipo_doc", 6 }, { "nro_doc", "20601778891" }, { "des_razon", "EVENTOS" },
                { "mto_anual", "3500" } });
        // Two project rows with tip_proyecto 1 and 2. The expectations place them in grdDirecto
        // and grdIndirecto respectively, each with its own ind_vinculo text.
        fila("F947GASINV",
            { { "correl_proyecto", 1 }, { "tip_proyecto", 1 }, { "ind_vinculo", 2 },
                { "des_proyecto", "PLANTA PILOTO" } });
        fila("F947GASINV",
            { { "correl_proyecto", 2 }, { "tip_proyecto", 2 }, { "ind_vinculo", 1 },
                { "num_ruc", "20100047218" } });
        // A contract header for grdColabEmpresarial. des_contrato is looked up at column index 2.
        fila(
            "F947COLCAB", { { "semana", 0 }, { "cod_contrato", "1" }, { "des_contrato", "CONSORCIO VIAL" } });
        // This table's week column is written "Semana" with a capital letter. tipo_doc is given as
        // a string.
        fila("F947NODOMIC",
            { { "Semana", 0 }, { "tipo_doc", "1" }, { "nro_doc", "P1234567" }, { "tip_renta", "04" },
                { "cod_pais", "9013" }, { "referencia", "HANS MULLER" }, { "mto_no_retencion", "16000" } });
        // Zeros and negatives drive the two amount formats. mto_tot_activo 0 is expected blank and
        // mto_res_utilid 0 as "0". The negatives -1500 and -400000 are expected in parentheses as
        // "(1,500)" and "(400,000)".
        fila("F941MINERIA",
            { { "nro_anexo", 1 }, { "nro_concesion", "C-01" }, { "mto_tot_activo", "0" },
                { "mto_tot_pasivo", "-1500" }, { "mto_res_utilid", "0" }, { "mto_res_perdid", "-400000" },
                { "mto_imp_renta", "150000" } });
        // mto_tot_renta 0 is expected blank, and -70000 as "(70,000)". mto_per_ot_cnt 2500 is
        // expected as "2,500".
        fila("F921HIDROCAR",
            { { "nro_anexo", 1 }, { "nro_lote", "Z-2" }, { "mto_per_ot_cnt", "2500" },
                { "mto_tot_renta", "0" }, { "mto_imp_renta", "-70000" } });
        // Two accounts, 0111 with 1500000 and 0112 with 250, each written to both saldos_ini_d and
        // cuenta_bal_a. The cuenta_bal_a footer is expected to be their sum: 1500000 + 250 =
        // "1500250".
        for (const auto& [codigo, debe] : { std::pair { "0111", "1500000" }, std::pair { "0112", "250" } })
            fila("F947BALANCE", { { "codigo", codigo }, { "saldos_ini_d", debe }, { "cuenta_bal_a", debe } });
        // The rows are stored first, so the return opened here loads them into its grids.
        return AbrirDeclaracionPrueba(1, kRuc);
    }

    // A fixture member, so it is in place before abrirConFilas runs and lasts through every check
    // of the test.
    support::ScriptedMessages mensajes;
};

// The texts each grid shows: a column (by field, or by index where a field shows twice) with
// its caption and the text of one row.
struct Celda {
    // Name of the grid, as the form's grid() lookup takes it.
    const char* grilla;
    // Expected data field of the column, compared without regard to case.
    const char* campo;
    // A non-negative index picks the column by position instead of by field.
    int columna; // -1: by field
    // Expected caption, matched exactly, spaces included.
    const char* titulo;
    // Row whose cell text is read.
    int fila;
    // Expected text, compared against the trimmed cell text.
    const char* texto; // trimmed
};

// Each expected cell is checked on its caption, its bound field and its text. Afterwards come the
// hidden and moved columns, the column counts, the group captions and the trial balance footers.
TEST_F(GrillasAnexos, CadaListaMuestraSusTitulosValoresYFormatos)
{
    // Opens the return with every list and the trial balance filled.
    auto f = abrirConFilas();
    // clang-format off
    const Celda celdas[] = {
        {"grdPricipalesSocios", "tipo_socio", -1, "Tipo de socio, asociado, participacionista, otros", 0,
            "Persona Juridica Domiciliado"},
        {"grdPricipalesSocios", "cod_pais", -1, "País de Residencia", 0, "ALEMANIA"},
        {"grdPricipalesSocios", "porcentaje", -1, "% de Participación sobre el capital", 0, "60"},
        {"grdAlquileres", "tip_bien", -1, "Tipo de Bien", 0, "BIEN INMUEBLE (PREDIOS)"},
        {"grdAlquileres", "tip_bien", -1, "Tipo de Bien", 1, "MUEBLE"},
        {"grdAlquileres", "sTip", -1, "Descripción del Bien", 0, ""},
        {"grdAlquileres", "sTip", -1, "Descripción del Bien", 1, "Vehículos"},
        {"grdAlquileres", "mto_alquiler", -1, "Monto  anual del alquiler (S/.)", 0, "24,000"},
        {"grdAlquileres", "tipo_doc", -1, "Tipo de Documento", 0, "RUC"},
        {"grdAlquileres", "tip_via", -1, "Tipo de vía", 0, "AV.  AVENIDA"},
        {"grdAlquileres", "cod_ubigeo", -1, "Ubigeo", 0, "LIMA-LIMA-MIRAFLORES"},
        // A property's address as the printed rentals listing composes it; none for other goods.
        {"grdAlquileres", "des_direccion", -1, "Dirección del predio", 0, "LARCO SAN ANTONIO NUM. 123 LOT. 5"},
        {"grdAlquileres", "des_direccion", -1, "Dirección del predio", 1, ""},
        {"grdAlquileres", "des_direccion", -1, "Dirección del predio", 2, "KIL. 12 MAN. B"},
        {"grdMermas", "ind_inf_tecnico", -1, "Informe Técnico Elaborado por ", 0,
            "Profesional Independiente competente y colegi"},
        {"grdMermas", "mto_merma", -1, "Importe de la Merma en S/. ", 0, "2,600"},
        {"grdDesmedros", "ind_destruccion", -1, "Destrucción efectuada ante", 0, "Juez de Paz"},
        {"grdDesmedros", "mto_desmedro", -1, "Importe del Desmedro en S/. ", 0, "12,345"},
        {"grdRegalias", "mto_regalia", -1, "Monto Devengado (S/.)", 0, "7,000"},
        {"grdRegalias", "fec_contrato", -1, "Fecha de Contrato", 0, "01/03/2015"},
        {"grdPerdidasExtraord", "ind_perd_cub", -1, "¿La Pérdida está cubierta por indemnizaciones o seguros?", 0,
            "SI"},
        {"grdPerdidasExtraord", "ind_hech_inut", -1, "¿Es inútil ejercitar acción judicial por el hecho delictuoso?",
            0, "NO"},
        {"grdPerdidasExtraord", "ind_ident_juz", -1, "Identificación del Juzgado", 0, "Juzgado Penal"},
        {"grdPerdidasExtraord", "mto_caso_fort", -1, "Monto Pérdida por Caso Fortuito o Fuerza Mayor", 0, "50,000"},
        {"grdOperAdministradas", "ind_plazo", -1, "Plazo de Duración Indefinido", 0, "SI"},
        {"grdAdmistOperaciones", "ind_plazo", -1, "Plazo de Duracion Indefinido", 0, "NO"},
        {"grdVehiculos", "cod_categ", 0, "Categoría de Vehículo", 0, "A3"},
        {"grdVehiculos", "cod_categ", 1, "Centímetros Cúbicos (cc)", 0, "De 1,501 a 2,000 cc."},
        {"grdVehiculos", "cod_condicion", -1, "Condición", 0, "Alquilado"},
        {"grdVehiculos", "cod_actividad", -1, "Actividad", 0, "ADMINISTRACION"},
        {"grdVehiculos", "mto_adq", -1, "Costo de Aqduisición", 0, "45,000"},
        {"grdDesuso", "cod_activo", -1, "Tipo de Activo", 0,
            "3. Maquinaria y equipo utilizados por las act"},
        {"grdDesuso", "mto_bien", -1, "Valor del Bien a la fecha de retiro", 0, "8000"},
        {"grdExportaciones", "mto_dam", -1, "Importe de la DAM", 0, "48,000"},
        {"grdgastosPresent", "nro_doc", -1, "Número de RUC", 0, "20601778891"},
        {"grdDirecto", "ind_vinculo", -1, "Alternativa", 0, "No Vinculado"},
        {"grdIndirecto", "ind_vinculo", -1, "Alternativa", 0, "Vinculado"},
        {"grdIndirecto", "num_ruc", -1, "RUC", 0, "20100047218"},
        {"grdColabEmpresarial", "des_contrato", 2, "Descripción del contrato", 0, "CONSORCIO VIAL"},
        {"grdGastos", "cod_pais", -1, "País", 0, "ALEMANIA"},
        {"grdGastos", "referencia", -1, "Nombre o Razón Social", 0, "HANS MULLER"},
        {"grdGastos", "mto_no_retencion", -1, "Gastos realizados con NO domiciliados (sólo mayores a 3 UIT)", 0,
            "16,000"},
        // Format A shows zero blank, format B shows it; both put a negative in parentheses.
        {"grdMineria", "nro_anexo", 0, "Nro. de Anexo", 0, "1"},
        {"grdMineria", "mto_tot_activo", 6, "Total Activo", 0, ""},
        {"grdMineria", "mto_tot_pasivo", 7, "Total Pasivo", 0, "(1,500)"},
        {"grdMineria", "mto_res_utilid", 16, "Resultado antes de Impto (Utilidad)", 0, "0"},
        {"grdMineria", "mto_res_perdid", 17, "Resultado antes de Impto (Pérdida)", 0, "(400,000)"},
        {"grdMineria", "mto_imp_renta", 25, "Impuesto a la Renta", 0, "150,000"},
        {"grdMineria", "mto_sld_fa_con", 34, "Saldo a favor del Contribuyente", 0, ""},
        {"grdHidrocarburos", "mto_per_ot_cnt", 18, "Pérdida de otros contratos o actividades", 0, "2,500"},
        {"grdHidrocarburos", "mto_tot_renta", 21, "Total Renta Imponible", 0, ""},
        {"grdHidrocarburos", "mto_imp_renta", 27, "Impuesto a la Renta", 0, "(70,000)"},
        {"grdBalanceAPP", "codigo", 0, "Codigo", 0, "0111"},
        {"grdBalanceAPP", "saldos_ini_d", 2, "Saldos Iniciales Debe", 0, "1500000"},
        {"grdBalanceAPP", "mov_ejerci_d", 4, "   Movimiento del                Ejercicio         Debe", 0, ""},
        {"grdBalanceAPP", "saldo_acreed", 9, "Saldos al 31/12/2015             Acreedor", 0, ""},
        {"grdBalanceAPP", "impli_niif_h", 17,
            "Ajustes por adecuación o Implicancia NIIF                      Haber", 0, ""},
    };
    // clang-format on
    for (const Celda& c : celdas) {
        // Looks the grid up by name on the opened form.
        const ui::DataGrid& g = f->grid(QString::fromLatin1(c.grilla));
        const QString campo = QString::fromLatin1(c.campo);
        // Picks the column by index or by field, as the Celda's columna says.
        const ui::GridColumn& col = c.columna < 0 ? g.Columns(campo) : g.Columns(c.columna);
        const std::string donde = std::string(c.grilla) + " " + c.campo;
        // Checking the field also proves that an index-addressed column lands on the expected
        // field.
        EXPECT_EQ(col.DataField().toLower(), campo.toLower()) << donde;
        EXPECT_EQ(col.Caption(), QString::fromUtf8(c.titulo)) << donde;
        // Trimming hides padding around the shown text. An empty expected text means the cell
        // shows nothing, as for zeros in format A.
        EXPECT_EQ(col.CellText(c.fila).trimmed(), QString::fromUtf8(c.texto)) << donde;
    }

    // What the opening hides or moves: the return key, the correlative and the good in two
    // parts of the rentals (the kind with the good shows in their place), the mining columns
    // 26 to 34.
    const ui::DataGrid& alq = f->grid(QStringLiteral("grdAlquileres"));
    // Collects the first six visible fields in the order the header displays them.
    QStringList visibles;
    for (int i = 0; i < alq.ColumnCount(); ++i) {
        // The visual position is mapped to the logical column, since the opening has moved
        // columns. The expected order puts des_direccion before tip_bien and sTip.
        const int c = alq.horizontalHeader()->logicalIndex(i);
        // Hidden columns are skipped, so the return key and the correlative do not count toward
        // the six.
        if (!alq.isColumnHidden(c))
            visibles << alq.Columns(c).DataField();
        // Stops at six, so columns after sTip are not checked here.
        if (visibles.size() == 6)
            break;
    }
    // Parentheses keep the braced list a single macro argument.
    EXPECT_EQ(visibles,
        (QStringList { "tipo_doc", "nro_doc", "mto_alquiler", "des_direccion", "tip_bien", "sTip" }));
    // The mining grid has indexes 0 to 34. Index 25 is the last one left visible, and 26 is the
    // first one hidden.
    const ui::DataGrid& mineria = f->grid(QStringLiteral("grdMineria"));
    EXPECT_EQ(mineria.ColumnCount(), 35);
    EXPECT_TRUE(mineria.Columns(25).Visible());
    EXPECT_FALSE(mineria.Columns(26).Visible());
    // The hydrocarbon grid's expectations go up to index 27, its last column.
    EXPECT_EQ(f->grid(QStringLiteral("grdHidrocarburos")).ColumnCount(), 28);

    // Group captions and footers.
    const auto& grupos = mineria.ColumnGroups();
    // Asserted, not expected, so grupos[1] below is never read from a shorter list.
    ASSERT_EQ(grupos.size(), size_t(2));
    // The caption keeps its leading space.
    EXPECT_EQ(grupos[0].caption, QStringLiteral(" Balance General"));
    EXPECT_EQ(grupos[1].caption, QString::fromUtf8("Est. Gananc. y Pérdidas - Imp. a la Rta."));
    EXPECT_EQ(f->grid(QStringLiteral("grdHidrocarburos")).ColumnGroups().at(1).caption,
        QString::fromUtf8("Est. Gananc. y Pérdidas"));
    // The descrip footer holds the subtotal label. The cuenta_bal_a footer holds the sum of the
    // two stored accounts.
    const ui::DataGrid& balance = f->grid(QStringLiteral("grdBalanceAPP"));
    EXPECT_EQ(balance.Columns(QStringLiteral("descrip")).FooterText(),
        QStringLiteral("Sub Total Cuentas de Balance"));
    EXPECT_EQ(balance.Columns(QStringLiteral("cuenta_bal_a")).FooterText(), QStringLiteral("1500250"));
}

// Every caption, cell, footer and group caption of the grids shows whole.
TEST_F(GrillasAnexos, TitulosCeldasYPiesSeVenEnteros)
{
    // The same filled return as the first test, so every grid has text to measure.
    auto f = abrirConFilas();
    // Every grid in kGrillas is checked, the trial balance included. The name is passed so
    // failures say which grid.
    for (const char* nombre : kGrillas)
        support::ExpectGridShowsWholeTexts(f->grid(QString::fromLatin1(nombre)), nombre);
}

} // namespace
