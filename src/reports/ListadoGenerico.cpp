// The generic landscape listing of the annex tables that have no listing of their own:
// collaboration contracts, representation expenses, vehicles and research expenses.

#include "reports/Listados.h"

#include "reports/EstadoReporte.h"
#include "reports/ListadoBusquedas.h"

#include "basic/Conversions.h"
#include "basic/Format.h"
#include "basic/Strings.h"
#include "jet/Recordset.h"

namespace reports
{

namespace
{

// The font size of the generic listings' captions and rows.
constexpr int kTamano = 7;

// The names as the caller passes them; the layouts are chosen by exact comparison.
const QString kContratos = QStringLiteral("F947COLDET");
// The vehicles name is lower case, and these tables compare case by case. So only "f947vehic"
// itself picks the vehicles layout.
const QString kRepresentacion = QStringLiteral("F945GASREP");
const QString kVehiculos = QStringLiteral("f947vehic");
const QString kInvestigacion = QStringLiteral("F947GASINV");

// An unknown name gets the empty vector, so the header box is drawn with no captions in it.
const std::vector<CaptionListado>& Captions(const QString& tabla)
{
    static const std::vector<CaptionListado> contratos { { 300, 0, "Correlativo" },
        { 1500, 0, "Descripción del contrato" }, { 5500, 0, "Tipo de Documento" }, { 7000, 0, "Número" },
        { 8000, 0, " Razón Social" }, { 11700, 0, "% de Participación" }, { 13500, 0, "Modalidad" } };
    static const std::vector<CaptionListado> representacion { { 300, 0, "RUC" }, { 2300, 0, "Razon Social" },
        { 13000, 0, "Monto Anual" } };
    static const std::vector<CaptionListado> vehiculos { { 300, 0, "Categoría" }, { 1800, 0, "Placa" },
        { 2300, 0, "Fec. Ing." }, { 3000, 0, "Costo de Adquisición" }, { 5000, 0, "Condición" },
        { 6000, 0, "Actividad" }, { 7000, 0, "    Alquiler" }, { 8300, 0, "Depreciación" },
        { 9300, 0, "Mantenimiento" }, { 10500, 0, "Reparación" }, { 11500, 0, "Combustible" },
        { 12800, 0, "Contabilizado" } };
    static const std::vector<CaptionListado> investigacion { { 300, 0, "Tip. Proy." }, { 1600, 0, "Vínculo" },
        { 2300, 0, "RUC" }, { 3300, 0, "Razón Social" }, { 5100, 0, "Num. Concytec" },
        { 6900, 0, "Nombre del Centro" }, { 8500, 0, "Proyecto" }, { 9800, 0, "Calificación" },
        { 11000, 0, "Autorización" }, { 12200, 0, "Importe total" }, { 13400, 0, "Monto Deducible" },
        { 14850, 0, "Monto no deducible" } };
    static const std::vector<CaptionListado> ninguno;
    if (tabla == kContratos)
        return contratos;
    if (tabla == kRepresentacion)
        return representacion;
    if (tabla == kVehiculos)
        return vehiculos;
    if (tabla == kInvestigacion)
        return investigacion;
    return ninguno;
}

void pImprimeTitulosAnexo(int pagina, int y, const QString& tabla, int tamano)
{
    for (const CaptionListado& c : Captions(tabla))
        Texto(c.x, y, QString::fromUtf8(c.texto), pagina, true, tamano);
}

// Reads a row column by its name as text.
QString T(jet::Recordset& rs, const char* campo)
{
    return CampoTexto(rs, QString::fromLatin1(campo));
}

QString Importe(jet::Recordset& rs, const char* campo)
{
    // The value is formatted as a whole amount with thousands groups, then blanks go on the left
    // up to 12 characters.
    return RellenaIzquierda(basic::Format(basic::Variant(T(rs, campo)), QStringLiteral("###,###,##0")), 12);
}

QString Decimal(jet::Recordset& rs, const char* campo)
{
    // Percentages and annual amounts keep two decimals.
    return Der(basic::Format(basic::Variant(T(rs, campo)), QStringLiteral("###,##0.00")), 15);
}

bool EsUno(const QString& valor)
{
    // The value is trimmed and read as a number, so "1" and " 1" both count. Any other value
    // counts as not one, and the caller then prints its second text.
    return basic::Val(basic::Trim(valor)) == 1;
}

void pImprimeFilaAnexo(int pagina, int y, jet::Recordset& rs, const QString& tabla, int tamano)
{
    // A Posicion is built just for this row, so Columna can write at the listing's y on this page.
    const Posicion p { y, y - 50, pagina };
    auto col = [&](int x, const QString& texto) { Columna(p, x, texto, tamano); };
    // An unknown table name writes nothing for the row.
    if (tabla == kContratos) {
        col(300, T(rs, "cod_contrato"));
        // The same contract code is printed twice: as it is at 300, and turned into its contract
        // description at 1500.
        col(1500, Relleno(NombreContrato(T(rs, "cod_contrato")), 40));
        col(5500, Izq(AbrevTipoDoc(T(rs, "tipo_doc")), 15));
        col(7000, Izq(T(rs, "nro_doc"), 17));
        col(8000, Izq(T(rs, "des_razon"), 100));
        col(12000, Decimal(rs, "por_participacion"));
        // A type whose number is 1 prints PARTICIPE; any other prints OPERADOR.
        col(13500, EsUno(T(rs, "tipo")) ? QStringLiteral("PARTICIPE") : QStringLiteral("OPERADOR"));
    } else if (tabla == kRepresentacion) {
        col(300, Izq(T(rs, "nro_doc"), 17));
        col(2300, Izq(T(rs, "des_razon"), 100));
        col(13000, Decimal(rs, "mto_anual"));
    } else if (tabla == kVehiculos) {
        col(300, Relleno(TextoCategoriaVehiculo(T(rs, "cod_categ")), 17));
        col(1800, Relleno(T(rs, "des_placa"), 20));
        col(2300, T(rs, "fec_ing"));
        col(3000, Importe(rs, "mto_adq"));
        col(5000, Relleno(TextoCondicionPropiedad(T(rs, "cod_condicion")), 10));
        col(6000, Relleno(TextoActividadVehiculo(T(rs, "cod_actividad")), 10));
        // The six vehicle amounts each go at a fixed x, in the same whole-number format.
        const std::pair<int, const char*> montos[] = { { 7300, "mto_alquiler" }, { 8300, "mto_dep" },
            { 9300, "mto_man" }, { 10500, "mto_rep" }, { 11300, "mto_com" }, { 12800, "mto_gasto" } };
        for (const auto& [x, campo] : montos)
            col(x, Importe(rs, campo));
    } else if (tabla == kInvestigacion) {
        // A project type of 1 prints "Directo"; any other value prints the text for projects run
        // through a centre.
        col(300,
            Relleno(
                EsUno(T(rs, "tip_proyecto")) ? QStringLiteral("Directo") : QStringLiteral("Través de CIT"),
                17));
        col(1800, Relleno(EsUno(T(rs, "ind_vinculo")) ? QStringLiteral("Si") : QStringLiteral("No"), 20));
        col(2300, T(rs, "num_ruc"));
        // The business name is cut to 10 characters so that the centre and project columns can
        // follow it.
        col(3300, basic::Left(T(rs, "des_razon"), 10));
        col(5100, Relleno(T(rs, "num_concytec"), 20));
        col(7000, basic::Left(Relleno(T(rs, "des_centro"), 10), 15));
        // The project name is padded to 12 and then cut to 15, so longer names are shortened.
        col(8500, basic::Left(RellenaDerecha(T(rs, "des_proyecto"), 12), 15));
        col(10000, T(rs, "fec_calificacion"));
        col(11100, T(rs, "fec_autorizacion"));
        col(12300, Importe(rs, "mto_total"));
        col(13700, Importe(rs, "mto_deducible"));
        col(15350, Importe(rs, "mto_no_deducible"));
    }
}

void Titulo(int pagina, int marco, int alto, int y, int x, int borde, const QString& titulo)
{
    // The title box always starts at x 290 and ends at the table's right border. It runs `alto`
    // down from `marco`, and the bold title is written at size 13.
    Cuadro(290, marco, borde, marco + alto, pagina);
    Texto(x, y, titulo, pagina, true, 13);
}

} // namespace

void pImprimeTablaAnexo(const QString& tabla, const QString& titulo, int pagina)
{
    auto rs = AbrirFilasDeclaracion(tabla);
    NuevaHoja(pagina);
    Etiqueta(true);
    // Only the border test upper-cases the name, so research expenses in any case get the wider
    // 16400 border. The layout choices elsewhere compare the name exactly.
    const int borde = basic::UCase(tabla) == kInvestigacion ? 16400 : 15200;
    const bool vehiculos = tabla == kVehiculos;
    // The title x is 4800 for vehicles and research, 4100 for contracts and 6100 for any other
    // table.
    const int xTitulo = vehiculos || tabla == kInvestigacion ? 4800 : tabla == kContratos ? 4100 : 6100;
    Titulo(pagina, 840, 370, 940, xTitulo, borde, titulo);
    // With no rows, the page shows only the title box, without column header or rows.
    if (!rs->IsEOF()) {
        Cuadro(290, 1210, borde, 1480, pagina);
        pImprimeTitulosAnexo(pagina, 1210, tabla, kTamano);
        int y = 1280;
        int filas = 0;
        for (; !rs->IsEOF(); rs->MoveNext()) {
            // The y advances before each row, so the first row sits at 1550, one line below the
            // header's 1280.
            y += 270;
            // The count starts again at 0 on every new page, so the first page holds 23 rows and
            // each later page 24. For example, row 24 opens page two at y 2830, and rows 24 to 47
            // fill it.
            if (++filas == kFilasGenerico) {
                ++pagina;
                NuevaHoja(pagina);
                Etiqueta(true);
                // The title and header of a continuation page sit lower than on the first page.
                // Their title x is 4800 for vehicles and 6100 for every other table.
                Titulo(pagina, 2160, 400, 2260, vehiculos ? 4800 : 6100, borde, titulo);
                Cuadro(290, 2560, borde, 2830, pagina);
                pImprimeTitulosAnexo(pagina, 2560, tabla, kTamano);
                filas = 0;
                y = 2830;
            }
            pImprimeFilaAnexo(pagina, y, *rs, tabla, kTamano);
        }
    }
    rs->Close();
    // The last page written is stored as a 16-bit value. Generico reads it back into the position.
    giPagina = int16_t(pagina);
}

} // namespace reports
