// What the annex listings print for particular rows: rounding and totals, addresses, rental
// kinds, names that stand in for a missing business name, dates that are not written.

#include "reports/Listados.h"

#include "ReporteFixture.h"
#include "reports/core/EscritorReporte.h"
#include "reports/core/LectorReporte.h"

#include <QDir>

using namespace reports;

namespace
{

// Each test turns on one listing flag, inserts rows keyed to the fixture's RUC, period '2015' and
// form '0947', and reads back the texts the listings write at one x.
class ListadosTest : public ReporteFixture
{
protected:
    // Runs the listings of the flags set by the test into a report file and returns the
    // positioned texts written at x (in file order).
    QStringList listar(int x)
    {
        // Every call prints all enabled listings again into the same file, so several calls in one
        // test see the same rows.
        const QString ruta = QDir(shared::gsRutaRpt).filePath(QStringLiteral("00000009.PRN"));
        AbrirArchivoReporte(ruta);
        Posicion p { 350, 300, 4 };
        ImprimirListadosAnexos(p);
        CerrarArchivoReporte();
        QStringList textos;
        // Reads the file back through the preview reader and keeps only positioned texts at
        // exactly x, across all pages.
        for (const PaginaPrevia& pagina : LeerVistaPrevia(ruta).paginas)
            for (const LineaReporte& l : pagina.dibujos)
                if (l.tipo == LineaReporte::Tipo::Pos && l.x == x)
                    textos << l.texto;
        return textos;
    }

    // The four key columns are fixed; valores must hold one value per name in columnas, with one
    // placeholder added for each.
    void insertar(const QString& tabla, const QString& columnas, const QList<basic::Variant>& valores)
    {
        QString marcas;
        for (int i = 0; i < valores.size(); ++i)
            marcas += QStringLiteral(", ?");
        shared::db().Execute(QStringLiteral("INSERT INTO ") + tabla
                + QStringLiteral(" (TIP_DOC_D, DOC_ID_D, PERIODO, "
                                 "FORMULARIO, ")
                + columnas + QStringLiteral(") VALUES (6, ?, '2015', '0947'") + marcas + u')',
            QList<basic::Variant> { kRuc } + valores);
    }

    void SetUp() override
    {
        ReporteFixture::SetUp();
        // Clears every listing flag, so that only the listing a test turns on prints.
        for (bool* f : { &gbHayNoDomic, &gbHayDesuso, &gbHayPerExtra, &gbHaySocios, &gbHayMermas,
                 &gbHayDesmedros, &gbHayRegalias, &gbHayOperFin1, &gbHayOperFin2, &gbHayAlquiler,
                 &gbHayReoEmp, &gbHayVehic, &gbHayGasInv, &gbHayColDet, &gbHayGasRep, &gbHayExporta })
            *f = false;
    }
};

TEST_F(ListadosTest, NoDomiciliadosRedondeaCadaMontoYSumaLosRedondeados)
{
    gbHayNoDomic = true;
    const QString cols
        = QStringLiteral("Semana, tipo_doc, nro_doc, tip_renta, tip_via, des_via, tip_zona, des_zona, "
                         "numero, lote, mto_no_retencion");
    const basic::Variant nulo = basic::Variant::null();
    // A road type without its name, then a road name without its type and a zone.
    insertar(QStringLiteral("F947NODOMIC"), cols,
        { 1, "06", "A1", "01", "03", nulo, nulo, nulo, "12", "5", "1500.4" });
    insertar(QStringLiteral("F947NODOMIC"), cols,
        { 1, "06", "A2", "01", nulo, "SIN TIPO", "01", "LOS OLIVOS", nulo, nulo, "2500.6" });
    insertar(QStringLiteral("F947NODOMIC"), cols,
        { 1, "06", "A3", "01", nulo, nulo, nulo, nulo, nulo, nulo, "0" });
    // Each amount is rounded on its own: 1500.4 prints 1,500 and 2500.6 prints 2,501; a zero
    // amount prints 15 blanks.
    EXPECT_EQ(listar(9000),
        (QStringList {
            QStringLiteral("          1,500"), QStringLiteral("          2,501"), QString(15, u' ') }));
    // The last text at x 7500 is the listing's total.
    EXPECT_EQ(listar(7500).last(), QStringLiteral("          4,001"));
    // Addresses are padded to 30: road type 03 prints CAL with NUM. and LOT.; a road name without
    // its type is left out while zone 01 prints URB; a row with no address prints 30 blanks.
    EXPECT_EQ(listar(6700),
        (QStringList { QStringLiteral("CAL  NUM. 12 LOT. 5           "),
            QStringLiteral("URB LOS OLIVOS                "), QString(30, u' ') }));
}

TEST_F(ListadosTest, AlquileresSegunElTipoDeBien)
{
    gbHayAlquiler = true;
    const QString cols = QStringLiteral("correl_pred, tipo_doc, nro_doc, mto_alquiler, tip_bien, des_bien, "
                                        "des_identificacion, cod_ubigeo, tip_via, des_via, numero");
    const basic::Variant nulo = basic::Variant::null();
    // Two properties (tip_bien 2), the second with an empty ubigeo and a road name without type or
    // number, then a movable good (tip_bien 1) of class 1 with its identification.
    insertar(QStringLiteral("F947ALQUILER"), cols,
        { 1, 6, "20100000001", "12000", 2, nulo, nulo, "150122", "01", "LOS PINOS", "123" });
    insertar(QStringLiteral("F947ALQUILER"), cols,
        { 2, 6, "20100000002", "0", 2, nulo, nulo, "", nulo, "X", nulo });
    insertar(QStringLiteral("F947ALQUILER"), cols,
        { 3, 1, "40000001", "500", 1, "1", "PLACA ABC-123", nulo, nulo, nulo, nulo });
    // Kinds are padded to 20; the place comes from the ubigeo 150122, and an empty ubigeo leaves
    // "Predios" followed by two blanks only.
    const QStringList tipo = listar(5200);
    // Each property writes its kind twice at x 5200: padded, then with its place.
    EXPECT_EQ(tipo.mid(0, 5),
        (QStringList { QStringLiteral("Predios             "),
            QStringLiteral("Predios  LIMA-LIMA-MIRAFLORES"), QStringLiteral("Predios             "),
            QStringLiteral("Predios  "), QStringLiteral("Bien mueble         ") }));
    // Only properties write an address here; the second, a road name with no type, writes an empty
    // one.
    EXPECT_EQ(listar(9200), (QStringList { QStringLiteral("LOS PINOS NUM. 123"), QString() }));
    // Only the movable good writes its class, padded to 25.
    EXPECT_EQ(listar(7500), QStringList { QStringLiteral("Vehículos                ") });
    EXPECT_EQ(listar(10000), QStringList { QStringLiteral("PLACA ABC-123") });
    // The document number is completed to 5, never cut.
    EXPECT_EQ(listar(1500).mid(2),
        (QStringList {
            QStringLiteral("20100000001"), QStringLiteral("20100000002"), QStringLiteral("40000001") }));
}

TEST_F(ListadosTest, ReorganizacionSoloDeLaCasilla278YNombreDePersonaEn15)
{
    gbHayReoEmp = true;
    const QString cols = QStringLiteral("casilla, nro_ruc, des_razon, des_ape_pat, des_ape_mat, des_nombres");
    const basic::Variant nulo = basic::Variant::null();
    insertar(
        QStringLiteral("F923REOEMP"), cols, { "278", "10400000001", nulo, " GARCIA ", "MARQUEZ", "GABRIEL" });
    insertar(
        QStringLiteral("F923REOEMP"), cols, { "278", "20100000002", "ABSORBIDA S.A.", nulo, nulo, nulo });
    insertar(QStringLiteral("F923REOEMP"), cols, { "279", "20100000003", "OTRA CASILLA", nulo, nulo, nulo });
    // Only rows of casilla 278 are listed: a person's name joins trimmed surnames with a comma and
    // is cut at 15 characters, so "GARCIA MARQUEZ," drops the given name; a business name is
    // padded to 45.
    EXPECT_EQ(listar(2000),
        (QStringList {
            QStringLiteral("GARCIA MARQUEZ,"), QStringLiteral("ABSORBIDA S.A.") + QString(31, u' ') }));
}

TEST_F(ListadosTest, OperacionesSinFechaFinalNoLaEscriben)
{
    gbHayOperFin2 = true;
    const QString cols
        = QStringLiteral("ind_tipo_oper, correl_cont, ind_plazo, tip_documento, num_documento, "
                         "des_nom_razon, fec_ini_contrato, fec_fin_contrato");
    const basic::Variant nulo = basic::Variant::null();
    // Two rows of operation type 2, the first with plazo "1" and no end date, the second with no
    // plazo and an end date, then one row of type 1.
    insertar(QStringLiteral("F923OPERFIN"), cols, { 2, 1, "1", 6, "1", "A", "2015-01-01", nulo });
    insertar(QStringLiteral("F923OPERFIN"), cols, { 2, 2, nulo, 6, "2", "B", "2015-01-01", "2016-12-31" });
    insertar(QStringLiteral("F923OPERFIN"), cols, { 1, 3, "1", 6, "3", "C", "2015-01-01", "2016-12-31" });
    // Only the two type-2 rows are listed: plazo "1" prints SI and a missing plazo prints NO.
    EXPECT_EQ(listar(7400), (QStringList { QStringLiteral("SI"), QStringLiteral("NO") }));
    // Only the row with an end date writes it, as dd/mm/yyyy after one blank.
    EXPECT_EQ(listar(11950), QStringList { QStringLiteral(" 31/12/2016") });
}

} // namespace
