// The hydrocarbon blocks and the mining concessions under a stability agreement: one page
// a block or concession, a small return of it line by line.
#include "reports/PaginasAnexos.h"

#include "reports/PaginaComun.h"
#include "reports/core/EscritorReporte.h"

#include "basic/Format.h"
#include "basic/Strings.h"
#include "jet/Recordset.h"

#include <optional>
#include <vector>

namespace reports
{

namespace
{

// How a line shows its column: right-aligned text, the activity (left-aligned from x
// 4700), a date or the term (padded, blank when Null), a mining date or term (nothing when
// Null; the term as stored), an amount, the rate, or no value.
enum class Clase { Texto, Descripcion, Fecha, Plazo, FechaSiHay, PlazoSiHay, Monto, Tasa, Titulo };

// Describes one printed row. caption goes in the left column. columna names the recordset field
// shown in the value column and is nullptr only on Titulo lines, which ValorDe leaves before
// reading any field. clase picks how ValorDe turns the field into text.
struct Linea {
    const char* caption;
    const char* columna;
    Clase clase;
};

// clang-format off
const std::vector<Linea> kHidrocarburos = {
    {"N° de Lote en Exploración y/o Explotación", "nro_lote", Clase::Texto},
    {"Descripción de la actividad relacionada:", "des_activ_rel", Clase::Descripcion},
    {"Fecha de firma del convenio", "fec_firma_conv", Clase::Fecha},
    {"Fecha de vigencia del convenio", "fec_vigen_conv", Clase::Fecha},
    {"Plazo de duración del convenio (Años)", "num_plazo_dura", Clase::Plazo},
    {"I.-BALANCE GENERAL", nullptr, Clase::Titulo},
    {"Total Activo", "mto_tot_activo", Clase::Monto},
    {"Total Pasivo", "mto_tot_pasivo", Clase::Monto},
    {"Total Patrimonio", "mto_tot_patrim", Clase::Monto},
    {"II.-ESTADO GANANCIAS Y PERDIDAS", nullptr, Clase::Titulo},
    {"Ventas Netas", "mto_vtas_netas", Clase::Monto},
    {"Costo de Ventas", "mto_cost_vntas", Clase::Monto},
    {"Otros Ingresos", "mto_otros_ingr", Clase::Monto},
    {"REI del ejercicio positivo", "mto_rei_positi", Clase::Monto},
    {"REI del ejercicio negativo", "mto_rei_negati", Clase::Monto},
    {"Otros Gastos", "mto_otros_gast", Clase::Monto},
    {"Distribución Legal de la renta", "mto_dis_le_rta", Clase::Monto},
    {"Resultado antes de Impto. (Utilidad)", "mto_res_utilid", Clase::Monto},
    {"Resultado antes de Impto. (Pérdida)", "mto_res_perdid", Clase::Monto},
    {"Pérdida de otros contratos o actividades", "mto_per_ot_cnt", Clase::Monto},
    {"Adiciones", "mto_adiciones", Clase::Monto},
    {"Deducciones", "mto_deduccione", Clase::Monto},
    {"Total renta imponible", "mto_tot_renta", Clase::Monto},
    {"Total pérdida", "mto_tot_perdida", Clase::Monto},
    {"Pérdida de ejercicios anteriores", "mto_per_ejer_a", Clase::Monto},
    {"Inversiones en la Amazonía", "mto_inv_amazon", Clase::Monto},
    {"Renta Neta imponible", "mto_rta_neta_im", Clase::Monto},
    {"Tasa del Impto. a la Renta aplicada", "tasa_imp_renta", Clase::Tasa},
    {"Impuesto Minimo a la Renta", "mto_imp_min_renta", Clase::Monto},
    {"Impuesto a la Renta", "mto_imp_renta", Clase::Monto},
};

// Same layout as kHidrocarburos with three differences: the dates and term use the SiHay classes,
// the "Pérdida de otros contratos" line is absent, and the minimum-tax caption differs. That gives
// 29 lines against 30, so the last line sits at y 620 + 28·270 = 8180 instead of 8450.
const std::vector<Linea> kMineria = {
    {"N° de Código de Concesión o U.E.A.", "nro_concesion", Clase::Texto},
    {"Descripción de la actividad relacionada:", "des_activ_rel", Clase::Descripcion},
    {"Fecha de firma del convenio", "fec_firma_conv", Clase::FechaSiHay},
    {"Fecha de vigencia del convenio", "fec_vigen_conv", Clase::FechaSiHay},
    {"Plazo de duración del convenio (Años)", "num_plazo_dura", Clase::PlazoSiHay},
    {"I.-BALANCE GENERAL", nullptr, Clase::Titulo},
    {"Total Activo", "mto_tot_activo", Clase::Monto},
    {"Total Pasivo", "mto_tot_pasivo", Clase::Monto},
    {"Total Patrimonio", "mto_tot_patrim", Clase::Monto},
    {"II.-ESTADO GANANCIAS Y PERDIDAS", nullptr, Clase::Titulo},
    {"Ventas Netas", "mto_vtas_netas", Clase::Monto},
    {"Costo de Ventas", "mto_cost_vntas", Clase::Monto},
    {"Otros Ingresos", "mto_otros_ingr", Clase::Monto},
    {"REI del ejercicio positivo", "mto_rei_positi", Clase::Monto},
    {"REI del ejercicio negativo", "mto_rei_negati", Clase::Monto},
    {"Otros Gastos", "mto_otros_gast", Clase::Monto},
    {"Distribución Legal de la renta", "mto_dis_le_rta", Clase::Monto},
    {"Resultado antes de Impto. (Utilidad)", "mto_res_utilid", Clase::Monto},
    {"Resultado antes de Impto. (Pérdida)", "mto_res_perdid", Clase::Monto},
    {"Adiciones", "mto_adiciones", Clase::Monto},
    {"Deducciones", "mto_deduccione", Clase::Monto},
    {"Total renta imponible", "mto_tot_renta", Clase::Monto},
    {"Total pérdida", "mto_tot_perdida", Clase::Monto},
    {"Pérdida de ejercicios anteriores", "mto_per_ejer_a", Clase::Monto},
    {"Inversiones en la Amazonía", "mto_inv_amazon", Clase::Monto},
    {"Renta Neta imponible", "mto_rta_neta_im", Clase::Monto},
    {"Tasa del Impto. a la Renta aplicada", "tasa_imp_renta", Clase::Tasa},
    {"Impuesto Mínimo a la Renta (de corresponder)", "mto_imp_min_renta", Clase::Monto},
    {"Impuesto a la Renta", "mto_imp_renta", Clase::Monto},
};
// clang-format on

// The value text of a line and where it stands; none when the line writes no value.
struct Valor {
    // When empty, PaginasBloques writes no text for the line; whether the value frame is drawn
    // still depends only on the class.
    std::optional<QString> texto;
    // Default x 6500 falls inside the value frame (6400–8500); only Descripcion moves it to 4700.
    int x = 6500;
};

// Reads the field of the current row and formats it by class; Titulo lines return before any field
// access.
Valor ValorDe(jet::Recordset& rs, const Linea& l)
{
    if (l.clase == Clase::Titulo)
        return {};
    const QString v = anexos::Campo(rs, l.columna);
    // The null flag is read for every class, but only PlazoSiHay, FechaSiHay, Tasa and the amount
    // default act on it; Texto, Descripcion, Fecha and Plazo print whatever Campo returns for a
    // Null field, padded.
    const bool nulo = anexos::Nulo(rs, l.columna);
    switch (l.clase) {
    case Clase::Texto:
        return { anexos::Derecha(v, 16) };
    case Clase::Descripcion:
        // Cut to 30 characters, then padded to 30 and placed at x 4700; no value frame is drawn
        // for this class, so the text may run past 6400.
        return { anexos::Izquierda(basic::Left(v, 30), 30), 4700 };
    case Clase::PlazoSiHay:
        // The mining term is shown exactly as stored, with no padding.
        return { nulo ? std::nullopt : std::optional<QString>(v) };
    case Clase::FechaSiHay:
        return { nulo ? std::nullopt : std::optional<QString>(anexos::Derecha(v, 16)) };
    case Clase::Fecha:
    case Clase::Plazo:
        return { anexos::Derecha(v, 16) };
    case Clase::Tasa:
        // The rate as applied, with its decimals: a whole number would show 30 for 29.60.
        if (nulo)
            return {};
        return { anexos::Monto(v, "##0.00", 16) };
    // Only Monto reaches here, since Titulo returned at the top.
    default:
        if (nulo)
            return {};
        return { anexos::MontoSigno(v) };
    }
}

// One page per row of `tabla`, titled `titulo`; the first page is begun before the query.
void PaginasBloques(const char* tabla, const QString& titulo, const std::vector<Linea>& lineas)
{
    anexos::MarcarEnviada();
    // The first page is opened before the query, so an empty table still leaves one page carrying
    // only the title.
    int pagina = giPagina + 1;
    NuevaHoja(pagina);
    Texto(300, 350, titulo, pagina, true);
    auto rs = anexos::Filas(QString::fromLatin1(tabla));
    // The first row uses the page already opened; each later row opens the next page number and
    // repeats the title.
    for (bool primero = true; !rs->IsEOF(); rs->MoveNext(), primero = false) {
        if (!primero) {
            NuevaHoja(++pagina);
            Texto(300, 350, titulo, pagina, true);
        }
        // Every row restarts at y 620, and each line steps 270, the same height as its frames, so
        // the frames touch.
        int y = 620;
        for (const Linea& l : lineas) {
            Texto(300, y, QString::fromUtf8(l.caption), pagina);
            Cuadro(150, y - 50, 8500, y + 220, pagina);
            const Valor v = ValorDe(*rs, l);
            if (v.texto)
                Texto(v.x, y, *v.texto, pagina);
            // The value frame is drawn even when ValorDe gives no text, so a Null amount shows as
            // an empty box.
            if (l.clase != Clase::Titulo && l.clase != Clase::Descripcion)
                Cuadro(6400, y - 50, 8500, y + 220, pagina);
            y += 270;
        }
    }
    rs->Close();
    // giPagina ends on the last page used. For example, with giPagina 4 and three rows, pages 5, 6
    // and 7 are printed and giPagina becomes 7.
    giPagina = int16_t(pagina);
}

} // namespace

// Differs from pImprimeAnexoMineria only in table, title and line set.
void pImprimeAnexoHidrocarburos()
{
    PaginasBloques("F921HIDROCAR", QStringLiteral("Anexo de Hidrocarburos"), kHidrocarburos);
}

void pImprimeAnexoMineria()
{
    PaginasBloques("F941MINERIA", QStringLiteral("Anexo de Minería"), kMineria);
}

} // namespace reports
