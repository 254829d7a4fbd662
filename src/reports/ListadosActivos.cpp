// Listings of assets written off for disuse, extraordinary losses, principal partners
// and shrinkage.

#include "reports/Listados.h"

#include "reports/EstadoReporte.h"
#include "reports/ListadoBusquedas.h"

#include "basic/Strings.h"
#include "jet/Recordset.h"
#include "shared/core/Catalogo.h"

namespace reports
{

namespace
{

// Reads a row column by its name as text.
QString T(jet::Recordset& rs, const char* campo)
{
    return CampoTexto(rs, QString::fromLatin1(campo));
}

// Reads a row column by its name as a printed date.
QString Fecha(jet::Recordset& rs, const char* campo)
{
    return CampoFecha(rs, QString::fromLatin1(campo));
}

// Tells whether a row column holds null. The row writers use it to leave a column blank instead of
// printing it.
bool Nulo(jet::Recordset& rs, const char* campo)
{
    return CampoNulo(rs, QString::fromLatin1(campo));
}

// Reads a row column formatted with the given pattern.
QString Monto(jet::Recordset& rs, const char* campo, const char* patron)
{
    return CampoFormato(rs, QString::fromLatin1(campo), QString::fromLatin1(patron));
}

// "SI" for "1", "NO" for "0", two blanks otherwise.
QString Indicador(jet::Recordset& rs, const char* campo)
{
    // The comparison is exact, so " 1" or an empty value gives the two blanks. That keeps a blank
    // column the same width as "SI" or "NO".
    const QString v = T(rs, campo);
    if (v == QLatin1String("1"))
        return QStringLiteral("SI");
    if (v == QLatin1String("0"))
        return QStringLiteral("NO");
    return QStringLiteral("  ");
}

void FilaDesuso(const Posicion& p, jet::Recordset& rs)
{
    // The asset class code is printed as the class name from catalogue 848.
    Columna(p, 190, Izq(NombreClaseActivo(T(rs, "cod_activo")), 12));
    Columna(p, 3500, Izq(T(rs, "num_inf_tecnico"), 15));
    Columna(p, 4900, Izq(Fecha(rs, "fec_inf_tecnico"), 11));
    // The document type is printed as its short name. An unknown code prints an empty text.
    Columna(p, 6350, Izq(AbrevTipoDoc(T(rs, "tip_documento")), 12));
    Columna(p, 7600, Izq(T(rs, "num_documento"), 15));
    // The name is cut to 23 characters and then handed to the 18-character column.
    Columna(p, 9300, Izq(basic::Left(T(rs, "des_nom_razon"), 23), 18));
    Columna(p, 12300, Izq(T(rs, "num_colegiatura"), 15));
    Columna(p, 13000, Der(Monto(rs, "mto_bien", "###,###,###,###"), 15));
    Columna(p, 14700, Izq(Fecha(rs, "fec_desuso"), 11));
}

void FilaPerExtra(const Posicion& p, jet::Recordset& rs)
{
    Columna(p, 190, Izq(T(rs, "fec_perd_extra"), 12));
    Columna(p, 1400, Izq(Indicador(rs, "ind_perd_cub"), 8));
    Columna(p, 2300, Izq(Indicador(rs, "ind_hech_inut"), 8));
    Columna(p, 3300, Izq(Indicador(rs, "ind_hech_delic"), 8));
    Columna(p, 4400, Izq(T(rs, "fec_res_judic"), 23));
    // The court is named from catalogue 836, taking at most 15 characters of the name.
    Columna(p, 5700, Izq(shared::FuncionParam(QStringLiteral("836"), T(rs, "ind_ident_juz"), 15, 1), 15));
    // The two loss amounts are written only when present, so a null amount leaves its column blank
    // instead of printing a formatted empty value.
    if (!Nulo(rs, "mto_caso_fort"))
        Columna(p, 7500, Der(Monto(rs, "mto_caso_fort", "###,###,###,###.#0"), 18));
    if (!Nulo(rs, "mto_del_comet"))
        Columna(p, 9200, Der(Monto(rs, "mto_del_comet", "###,###,###,###.#0"), 18));
}

// The partner type is compared exactly with the two-digit codes, so "1" or " 01" gives an empty
// text.
QString TipoSocio(const QString& tipo)
{
    if (tipo == QLatin1String("01"))
        return QStringLiteral("PN Dom.");
    if (tipo == QLatin1String("02"))
        return QStringLiteral("PJ Dom.");
    if (tipo == QLatin1String("03"))
        return QStringLiteral("PN No Dom.");
    if (tipo == QLatin1String("04"))
        return QStringLiteral("PJ No Dom.");
    return QString();
}

void FilaSocios(const Posicion& p, jet::Recordset& rs)
{
    Columna(p, 190, Izq(TipoSocio(T(rs, "tipo_socio")), 12));
    Columna(p, 1400, Izq(AbrevTipoDoc(T(rs, "tipo_doc_socio")), 12));
    Columna(p, 2700, Izq(T(rs, "nro_doc_socio"), 15));
    Columna(p, 4200, Izq(basic::Left(T(rs, "des_nom_razon"), 25), 25));
    Columna(p, 6700, Izq(Fecha(rs, "fec_nac_socio"), 11));
    // The country is looked up in catalogue 976 only when the row has one. The name is then cut to
    // 17 characters.
    const QString pais = Nulo(rs, "cod_pais")
        ? QString()
        : shared::FuncionParam(QStringLiteral("976"), T(rs, "cod_pais"), 35, 1);
    Columna(p, 8000, Izq(basic::Left(pais, 17), 17));
    Columna(p, 9500, Der(T(rs, "porcentaje"), 5));
    // The date on which the person became a partner, right-aligned in 11 characters.
    Columna(p, 10050, Der(Fecha(rs, "fec_cosnt_socio"), 11));
}

void FilaMermas(const Posicion& p, jet::Recordset& rs)
{
    Columna(p, 190, Izq(T(rs, "ind_inf_tecnico"), 5));
    // The report number and the document number are written only when present, so null ones leave
    // their columns blank.
    if (!Nulo(rs, "num_inf_tecnico"))
        Columna(p, 500, Izq(T(rs, "num_inf_tecnico"), 15));
    Columna(p, 2000, Izq(Fecha(rs, "fec_inf_tecnico"), 11));
    Columna(p, 3100, Izq(AbrevTipoDoc(T(rs, "tip_documento")), 12));
    if (!Nulo(rs, "num_documento"))
        Columna(p, 4350, Izq(T(rs, "num_documento"), 15));
    Columna(p, 5850, Izq(basic::Left(T(rs, "des_nom_razon"), 20), 23));
    Columna(p, 8100, Izq(T(rs, "num_colegiatura"), 15));
    // The shrinkage amount is printed with no decimals and no thousands groups.
    Columna(p, 9400, Der(Monto(rs, "mto_merma", "############"), 18));
}

} // namespace

// A legend of a listing's first column, after its last row: the title and two codes.
void Leyenda(Posicion& p, const char* titulo, const char* uno, const char* dos)
{
    // The legend starts two lines below the last row, then the two code lines follow one line
    // apart. Each code is completed to 5 characters ahead of its text.
    p.avanzar(540);
    Columna(p, 190, QString::fromUtf8(titulo));
    p.avanzar();
    Columna(p, 190, Izq(QStringLiteral("1"), 5) + QString::fromUtf8(uno));
    p.avanzar();
    Columna(p, 190, Izq(QStringLiteral("2"), 5) + QString::fromUtf8(dos));
}

// The listings print in the order they are pushed. Each has-rows test is a lambda, so its flag is
// read when the listing is printed, not when this vector is built.
std::vector<DefListado> ListadosActivos()
{
    std::vector<DefListado> v;
    // The disuse listing is landscape with 38 rows a page. Its header rectangles all start at x
    // 200 and end at successive column edges.
    v.push_back(DefListado { [] { return bool(gbHayDesuso); }, QStringLiteral("F923DESUSO"), QString(), true,
        kFilasDesuso, QStringLiteral("DESUSO U OBSOLESCENCIA"),
        { { 200, 12200 }, { 200, 3450 }, { 200, 4800 }, { 200, 6350 }, { 200, 7500 }, { 200, 9200 },
            { 200, 13500 }, { 200, 14600 }, { 200, 15700 } },
        { { 1600, 0, "Tipo" }, { 1550, 1, "Activo" }, { 3500, 0, "Nro. Informe" }, { 3800, 1, "Técnico" },
            { 4900, 0, "Fecha Informe" }, { 5000, 1, "Técnico" }, { 6400, 0, "Tipo" },
            { 6400, 1, "Documento" }, { 8000, 0, "Número" }, { 8000, 1, "Documento" },
            { 9500, 0, "Apellidos y Nombres " }, { 9500, 1, " o Razón Social " }, { 12300, 0, "Número de" },
            { 12300, 1, "Colegiatura" }, { 13600, 0, "Valor del" }, { 13600, 1, " Bien" },
            { 14700, 0, "Fecha de" }, { 14700, 1, "Desuso" } },
        false, FilaDesuso, nullptr });
    // Extraordinary losses are portrait with 50 rows a page. Past the full-width box, their
    // rectangles sit side by side, each starting where the one before it ends.
    v.push_back(DefListado { [] { return bool(gbHayPerExtra); }, QStringLiteral("F915PEREXTRA"), QString(),
        false, kFilasPorHoja, QStringLiteral("DETALLE DE PERDIDAS EXTRAORDINARIAS"),
        { { 200, 11200 }, { 200, 1250 }, { 1250, 2200 }, { 2200, 3200 }, { 3200, 4300 }, { 4300, 5700 },
            { 5700, 7400 }, { 7400, 9600 } },
        { { 500, 0, "Fecha" }, { 250, 1, "Perd. Ext." }, { 1350, 0, "Perd." }, { 1350, 1, "Indem.S." },
            { 2300, 0, "H. Inut." }, { 2300, 1, "Acción J." }, { 3400, 0, "Hecho" }, { 3400, 1, "Prob. J." },
            { 4400, 0, "Fecha" }, { 4400, 1, "Res. Jud." }, { 5800, 0, "Identif." }, { 5800, 1, "Juzgado" },
            { 7600, 0, "Perdida Caso" }, { 7600, 1, "Fortuito, Fuerza" }, { 9700, 0, "Perdida delitos" },
            { 9700, 1, "Depend. o Terc." } },
        false, FilaPerExtra, nullptr });
    // Principal partners are portrait with 50 rows a page and have no lines after the last row.
    v.push_back(DefListado { [] { return bool(gbHaySocios); }, QStringLiteral("F915SOCIOS"), QString(), false,
        kFilasPorHoja, QStringLiteral("REGISTRO DE PRINCIPALES SOCIOS"),
        { { 200, 11200 }, { 200, 1250 }, { 200, 2500 }, { 200, 4150 }, { 200, 6700 }, { 200, 7800 },
            { 200, 9550 }, { 200, 10100 } },
        { { 250, 0, "Tipo de" }, { 250, 1, "Socio" }, { 1350, 0, "Tipo" }, { 1350, 1, "Documento" },
            { 2600, 0, "Nro. Documento" }, { 4200, 0, "Nombre o Razon Social" }, { 6800, 0, "Fecha Nac." },
            { 7900, 0, "Pais Resid." }, { 9650, 0, "Porc." }, { 9650, 1, "Part." }, { 10200, 0, "Fecha" },
            { 10200, 1, "Socio" } },
        false, FilaSocios, nullptr });
    // Shrinkage is portrait with 50 rows a page. After its last row it prints a legend for the
    // codes of its first column.
    v.push_back(DefListado { [] { return bool(gbHayMermas); }, QStringLiteral("F915MERMAS"), QString(), false,
        kFilasPorHoja, QStringLiteral("DETALLE DE MERMAS"),
        { { 200, 11200 }, { 200, 800 }, { 200, 2000 }, { 200, 3000 }, { 200, 4250 }, { 200, 5750 },
            { 200, 8000 }, { 200, 9600 } },
        { { 250, 0, "Inf." }, { 250, 1, "Elab." }, { 900, 0, "Nro. Inf." }, { 2100, 0, "Fecha" },
            { 2100, 1, "Informe" }, { 3100, 0, "Tipo" }, { 3100, 1, "Documento" }, { 4350, 0, "Número de " },
            { 4350, 1, "Documento" }, { 5850, 0, "Nombre o " }, { 5850, 1, "Razón Social" },
            { 8100, 0, "Número de" }, { 8100, 1, "Colegiatura" }, { 9700, 0, "Monto Merma" } },
        false, FilaMermas,
        [](Posicion& p) {
            // The legend explains the codes 1 and 2 of the technical report column.
            Leyenda(p, "Informe Técnico Elaborado por :", "Profesional Independiente competente y colegiado",
                "Organismo Técnico Competente");
        } });
    return v;
}

} // namespace reports
