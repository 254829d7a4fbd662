// Listings of destroyed goods, royalties, financial operations, rentals, reorganised
// companies and exports.

#include "reports/Listados.h"

#include "reports/EstadoReporte.h"
#include "reports/ListadoBusquedas.h"

#include "basic/Conversions.h"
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

// Reads a row column formatted with the given pattern.
QString Monto(jet::Recordset& rs, const char* campo, const char* patron)
{
    return CampoFormato(rs, QString::fromLatin1(campo), QString::fromLatin1(patron));
}

void FilaDesmedros(const Posicion& p, jet::Recordset& rs)
{
    // The destruction code is printed as it is; the legend after the last row explains codes 1 and
    // 2.
    Columna(p, 190, Izq(T(rs, "ind_destruccion"), 5));
    Columna(p, 900, Izq(AbrevTipoDoc(T(rs, "tip_documento")), 12));
    Columna(p, 2050, Izq(T(rs, "num_documento"), 15));
    Columna(p, 3600, Izq(T(rs, "des_ape_nom"), 23));
    // The court name is cut to 15 characters to fit its column.
    Columna(p, 5800, Izq(basic::Left(T(rs, "id_juzg_paz"), 15), 15));
    Columna(p, 7450, Izq(Fecha(rs, "fec_com_zuvan"), 11));
    Columna(p, 8600, Izq(Fecha(rs, "fec_destruccion"), 11));
    Columna(p, 9300, Der(Monto(rs, "mto_desmedro", "######,###,###"), 18));
}

void FilaRegalias(const Posicion& p, jet::Recordset& rs)
{
    Columna(p, 190, Izq(Fecha(rs, "fec_contrato"), 11));
    Columna(p, 1900, Izq(AbrevTipoDoc(T(rs, "tip_documento")), 12));
    Columna(p, 3300, Izq(T(rs, "num_documento"), 15));
    Columna(p, 5800, Izq(basic::Left(T(rs, "des_ape_nom"), 30), 30));
    // The accrued royalty is printed with two decimals.
    Columna(p, 9300, Der(Monto(rs, "mto_regalia", "###,###,###,###.#0"), 18));
}

void FilaOperFin(const Posicion& p, jet::Recordset& rs)
{
    Columna(p, 190, Izq(AbrevTipoDoc(T(rs, "tip_documento")), 12));
    Columna(p, 1400, Izq(T(rs, "num_documento"), 15));
    Columna(p, 3000, Izq(basic::Left(T(rs, "des_nom_razon"), 23), 23));
    // A term code whose number is 1 prints SI; any other, empty included, prints NO.
    Columna(p, 7400, basic::Val(T(rs, "ind_plazo")) == 1 ? QStringLiteral("SI") : QStringLiteral("NO"));
    Columna(p, 9300, Der(Fecha(rs, "fec_ini_contrato"), 11));
    // The end date is written only when present, since a contract of indefinite term may have
    // none.
    if (!CampoNulo(rs, QStringLiteral("fec_fin_contrato")))
        Columna(p, 11950, Der(Fecha(rs, "fec_fin_contrato"), 11));
}

void FilaAlquiler(const Posicion& p, jet::Recordset& rs)
{
    // The goods type is read once, and it picks both the type text and which of the two layouts
    // follows.
    const QString tipo = T(rs, "tip_bien");
    Columna(p, 250, Relleno(AbrevTipoDoc(T(rs, "tipo_doc")), 10));
    // The document number and the identification are completed, never cut: their
    // columns hold more than the widths they are completed to.
    Columna(p, 1500, RellenaDerecha(T(rs, "nro_doc"), 5));
    Columna(p, 3350, Der(Monto(rs, "mto_alquiler", "############,###"), 15));
    Columna(p, 5200, Relleno(TextoTipoBien(tipo), 20));
    // The branch trims the type before comparing it, so "2" with blanks around it also takes it.
    // In that case the type text is written again at 5200, followed by up to 26 characters of the
    // location name, and the address goes at 9200. Any other type gets the goods class and its
    // identification.
    if (basic::Trim(tipo) == QLatin1String("2")) {
        Columna(p, 5200,
            TextoTipoBien(tipo) + u' '
                + basic::Left(shared::TextoUbigeo(basic::Trim(T(rs, "cod_ubigeo"))), 26));
        // The address leaves out the road and zone type abbreviations, and it is trimmed.
        Columna(p, 9200, basic::Trim(TextoDireccion(rs, false)));
    } else {
        Columna(p, 7500, Relleno(TextoClaseBien(T(rs, "des_bien"), tipo), 25));
        Columna(p, 10000, RellenaDerecha(T(rs, "des_identificacion"), 10));
    }
}

// The surnames and given names are each trimmed and joined as "A B, C". Blank parts still leave
// their separators, so an empty row gives " , ".
QString NombrePersona(jet::Recordset& rs)
{
    return basic::Trim(T(rs, "des_ape_pat")) + u' ' + basic::Trim(T(rs, "des_ape_mat")) + QStringLiteral(", ")
        + basic::Trim(T(rs, "des_nombres"));
}

void FilaReorganizacion(const Posicion& p, jet::Recordset& rs)
{
    Columna(p, 190, Izq(T(rs, "nro_ruc"), 15));
    const QString razon = T(rs, "des_razon");
    // A business name that trims to empty means the row names a person, printed in 15 characters.
    // Otherwise the business name is printed in 45.
    if (basic::Trim(razon).isEmpty())
        Columna(p, 2000, Izq(NombrePersona(rs), 15));
    else
        Columna(p, 2000, Izq(razon, 45));
}

// Each export row holds the shipment date, the customs declaration and its amount, and then the
// invoice and its amount.
void FilaExportacion(const Posicion& p, jet::Recordset& rs)
{
    Columna(p, 300, Izq(Fecha(rs, "fec_embarque"), 11));
    Columna(p, 2500, Izq(T(rs, "num_dam"), 18));
    Columna(p, 4500, Der(Monto(rs, "mto_dam", "###,###,###,###"), 18));
    Columna(p, 6500, Izq(T(rs, "num_factura"), 15));
    Columna(p, 9500, Der(Monto(rs, "mto_factura", "###,###,###,###"), 18));
}

// Both financial listings read the same table and differ only in the extra condition, for example
// " AND ind_tipo_oper=2", and in the title. Type 1 tests its own flag, and any other type tests
// the second flag.
DefListado OperacionesFinancieras(int tipo)
{
    return DefListado { [tipo] { return bool(tipo == 1 ? gbHayOperFin1 : gbHayOperFin2); },
        QStringLiteral("F923OPERFIN"), QStringLiteral(" AND ind_tipo_oper=%1").arg(tipo), true, kFilasOperFin,
        tipo == 1 ? QStringLiteral("OPERACIONES FINANCIERAS QUE LE HAN ADMINISTRADO")
                  : QStringLiteral("OPERACIONES FINANCIERAS ADMINISTRADAS A TERCEROS"),
        { { 200, 1250 }, { 200, 3000 }, { 200, 6050 }, { 200, 9050 }, { 200, 11500 }, { 200, 14500 } },
        { { 500, 0, "Tipo" }, { 250, 1, "Documento" }, { 1350, 0, "Nro. Documento" },
            { 3100, 0, "Nombre o Razon Social" }, { 6050, 0, "     ¿Plazo de " },
            { 6050, 1, "    duración indefinido ?" }, { 9050, 0, " Fecha Inicial del" },
            { 9200, 1, "  Contrato" }, { 11650, 0, " Fecha Final del " }, { 11450, 1, "     Contrato" } },
        false, FilaOperFin, nullptr };
}

} // namespace

// The listings print in the order they are pushed: destroyed goods, royalties, the two financial
// listings, rentals and reorganised companies.
std::vector<DefListado> ListadosOperaciones()
{
    std::vector<DefListado> v;
    // Destroyed goods are portrait with 50 rows a page. They end with a legend for the destruction
    // codes.
    v.push_back(DefListado { [] { return bool(gbHayDesmedros); }, QStringLiteral("F915DESMEDROS"), QString(),
        false, kFilasPorHoja, QStringLiteral("DETALLE DE DESMEDROS"),
        { { 200, 11200 }, { 200, 800 }, { 200, 2000 }, { 200, 3500 }, { 200, 5700 }, { 200, 7350 },
            { 200, 8500 }, { 200, 9600 } },
        { { 250, 0, "Dest." }, { 250, 1, "Ante" }, { 900, 0, "Tipo" }, { 900, 1, "Documento" },
            { 2050, 0, "Nro.Documento" }, { 3600, 0, "Nombre o" }, { 3600, 1, "Razón social" },
            { 5800, 0, "Juzgado Paz" }, { 7450, 0, "Fecha" }, { 7450, 1, "ZUVAN" }, { 8600, 0, "Fecha" },
            { 8600, 1, "Destruc." }, { 9700, 0, "Imp.Desmedro" } },
        false, FilaDesmedros,
        [](Posicion& p) { Leyenda(p, "Destrucción efectuada ante :", "Notario Publico", "Juez de Paz"); } });
    v.push_back(DefListado { [] { return bool(gbHayRegalias); }, QStringLiteral("F915REGALIAS"), QString(),
        false, kFilasPorHoja, QStringLiteral("REGALIAS A BENEFICIARIOS DOMICILIADOS"),
        { { 200, 11200 }, { 200, 1800 }, { 200, 3200 }, { 200, 5700 }, { 200, 9000 } },
        { { 250, 0, "Fecha" }, { 250, 1, "Contrato" }, { 1900, 0, "Tipo" }, { 1900, 1, "Documento" },
            { 3300, 0, "Nro.Documento" }, { 5800, 0, "Nombre Beneficiario" }, { 5800, 1, "Domiciliado" },
            { 9100, 0, "Monto Devengado" } },
        false, FilaRegalias, nullptr });
    v.push_back(OperacionesFinancieras(1));
    v.push_back(OperacionesFinancieras(2));
    // Rentals are landscape with 38 rows a page and a single header rectangle. Their header writes
    // the landscape tag itself, so continuation pages get it as well.
    v.push_back(DefListado { [] { return bool(gbHayAlquiler); }, QStringLiteral("F947ALQUILER"), QString(),
        true, kFilasAlquiler, QStringLiteral("ALQUILERES PAGADOS"), { { 200, 13700 } },
        { { 250, 0, "Tipo de" }, { 250, 1, "Documento" }, { 1500, 0, "Número de" }, { 1500, 1, "Documento" },
            { 3300, 0, " Monto anual de" }, { 3300, 1, " alquiler(S/.)" },
            { 5250, 0, "Dirección del Predio ó descripción e identificación del bien " } },
        true, FilaAlquiler, nullptr });
    // Reorganised companies read only the rows of box 278. Their header is two boxes side by side
    // inside the full-width one.
    v.push_back(DefListado { [] { return bool(gbHayReoEmp); }, QStringLiteral("F923REOEMP"),
        QStringLiteral(" AND Casilla='278'"), false, kFilasPorHoja,
        QStringLiteral("REORGANIZACIÓN DE SOCIEDADES"), { { 200, 10500 }, { 200, 1600 }, { 1600, 10500 } },
        { { 250, 0, "Número de RUC" }, { 5350, 0, "Apellidos y Nombres / Razón social" } }, false,
        FilaReorganizacion, nullptr });
    return v;
}

// The exports listing is printed on its own between the representation expenses and the vehicles,
// in portrait with 40 rows a page.
DefListado ListadoExportaciones()
{
    return DefListado { [] { return bool(gbHayExporta); }, QStringLiteral("F947EXPORTA"), QString(), false,
        kFilasExportacion, QStringLiteral("DETALLE DE LAS EXPORTACIONES EMBARCADAS"), { { 200, 11500 } },
        { { 300, 0, "Fecha de embarque" }, { 2500, 0, "Número de DAM" }, { 4500, 0, "Importe de la DAM" },
            { 6500, 0, "Número de factura" }, { 9100, 0, "Importe de la factura" } },
        false, FilaExportacion, nullptr };
}

} // namespace reports
