/*
 * Tests the print job piece by piece: ceiling division, the page counters, the page estimate of
 * the job's first step, the whole file it writes, and how a database or section failure ends it.
 * Rows come from the fixture's filas and casilla. trabajo runs pImprimirReporte into a named file
 * and reads it back, while preparar runs only pPrepararReporte into a file of its own. The job's
 * counters and flags are globals, so each test reads them right after the call that set them.
 */
#include "reports/ContadoresReporte.h"
#include "reports/OrdenSecciones.h"
#include "reports/TrabajoImpresion.h"

#include "ReporteFixture.h"
#include "basic/RuntimeError.h"
#include "reports/core/EscritorReporte.h"
#include "reports/core/LectorReporte.h"
#include "support/ScriptedMessages.h"
#include "win/TextFile.h"

using namespace reports;

namespace
{

class TrabajoImpresionTest : public ReporteFixture
{
protected:
    // Setting gsNombreArchivo is what sends the job's output to that file; the result is kept for
    // the test to check.
    QStringList trabajo(const QString& archivo = QStringLiteral("00000001.PRN"))
    {
        gsNombreArchivo = archivo;
        resultado = pImprimirReporte();
        return win::TextFile::readLines(ws.rptDir() + archivo);
    }
    // The job's first step alone, into a report file of its own, for the estimate of its pages:
    // the sections it goes on to write meet a return this fixture does not fill, and the box
    // that names the first one that fails is answered here.
    void preparar()
    {
        support::ScriptedMessages mensajes;
        // The file is opened and closed around the step, so each estimate leaves nothing open for
        // the next one.
        AbrirArchivoReporte(ws.rptDir() + QStringLiteral("ESTIMADO.PRN"));
        pPrepararReporte();
        CerrarArchivoReporte();
    }

    // Starts as Fallido, so a test that never ran the job cannot read as complete.
    ResultadoImpresion resultado = ResultadoImpresion::Fallido;
};

TEST(PaginasDeTest, CeilingDivision)
{
    // Each row is {rows, rows per page, pages}: for example, 51 rows at 50 a page take 2 pages,
    // and 0 rows take none.
    const int casos[][3] = { { 0, 50, 0 }, { 1, 50, 1 }, { 50, 50, 1 }, { 51, 50, 2 }, { 100, 50, 2 },
        { 120, 50, 3 }, { 1, 4, 1 }, { 4, 4, 1 }, { 5, 4, 2 }, { 2, 2, 1 }, { 3, 2, 2 }, { 30, 30, 1 } };
    for (const auto& c : casos)
        EXPECT_EQ(PaginasDe(c[0], c[1]), c[2]) << c[0] << " / " << c[1];
}

TEST_F(TrabajoImpresionTest, CountersSeeTheReturnAndItsCorrelativeOnly)
{
    // Box 123 gets 120 rows and box 124 gets 7. Box 123 counts 3 pages from its own rows only,
    // which matches 50 rows a page.
    filas(QStringLiteral("F947RTAFTEEXT"), 120, QStringLiteral("CASILLA"), { 123 });
    filas(QStringLiteral("F947RTAFTEEXT"), 7, QStringLiteral("CASILLA"), { 124 });
    // Box 361 is stored as text while PaginasCasilla takes an int; its 51 rows still count 2
    // pages.
    filas(QStringLiteral("F915CASEF"), 51, QStringLiteral("CASILLA"), { QStringLiteral("361") });
    // Five rows and three rows each count 2 pages in the checks below.
    filas(QStringLiteral("F921DISLEG"), 5);
    filas(QStringLiteral("F941DEMINH"), 3);
    filas(QStringLiteral("F947EXPORTA"), 2);
    // The rows of correlatives 003 and 004 go only to HF947EXPORTA. The stored count sees its 2
    // rows, and the sent count with gsCorrel 003 sees 4, not 5.
    filas(QStringLiteral("F947EXPORTA"), 4, QString(), {}, QStringLiteral("003"));
    filas(QStringLiteral("F947EXPORTA"), 1, QString(), {}, QStringLiteral("004"));
    EXPECT_EQ(PaginasCasilla(123), 3);
    EXPECT_EQ(PaginasCasilla(361), 2);
    EXPECT_EQ(PaginasCasilla(362), 0);
    EXPECT_EQ(PaginasDistribucionLegal(), 2);
    EXPECT_EQ(PaginasDeduccionesConcesion(), 2);
    EXPECT_EQ(CuentaRegistrosTabla(QStringLiteral("F947EXPORTA"), false), 2);
    gsCorrel = QStringLiteral("003");
    EXPECT_EQ(CuentaRegistrosTabla(QStringLiteral("F947EXPORTA"), true), 4);
    // Setting gsCorrel alone leaves gbHistRep false; the second argument is what picks the sent
    // table.
    EXPECT_FALSE(gbHistRep);
    // Boxes 103 and 105 count one page without touching any table.
    shared::db().ExecuteRaw(QStringLiteral("DROP TABLE F915CASEF"));
    EXPECT_EQ(PaginasCasilla(103), 1);
    EXPECT_EQ(PaginasCasilla(105), 1);
}

TEST_F(TrabajoImpresionTest, EstimateFromTheListingsAndTheAnnexPart)
{
    // An empty return without annexes estimates 5 pages and raises no listing flag.
    preparar();
    EXPECT_EQ(giTotalHojas, 5);
    EXPECT_FALSE(gbHayNoDomic || gbHayDesuso || gbHayOperFin1 || gbHayDonac || gbHayExporta);
    gbConAnexos = true;
    preparar();
    EXPECT_EQ(giTotalHojas, 18); // 14 + 2 for the business chart + boxes 103 and 105
    // Box 870 "1" lowers the estimate with annexes from 18 pages to 16.
    casilla(QStringLiteral("870"), QStringLiteral("1"));
    preparar();
    EXPECT_EQ(giTotalHojas, 16);

    gbConAnexos = false;
    // 24 rows for non-domiciled subjects, 30 operations of type 1 and 60 donations. The F923REOEMP
    // row under box 277 still leaves gbHayReoEmp false.
    filas(QStringLiteral("F947NODOMIC"), 24);
    filas(QStringLiteral("F923OPERFIN"), 30, QStringLiteral("ind_tipo_oper"), { 1 });
    filas(QStringLiteral("F929DONAC"), 60);
    filas(QStringLiteral("F923REOEMP"), 1, QStringLiteral("Casilla"), { QStringLiteral("277") });
    preparar();
    EXPECT_TRUE(gbHayNoDomic);
    EXPECT_TRUE(gbHayOperFin1);
    EXPECT_FALSE(gbHayOperFin2);
    EXPECT_TRUE(gbHayDonac);
    EXPECT_FALSE(gbHayReoEmp);
    EXPECT_EQ(giTotalHojas, 5 + 2 + 1); // donations count only with box 819 "1"
    casilla(QStringLiteral("819"), QStringLiteral("1"));
    // Box 819 "1" adds the 60 donations as 2 more pages.
    preparar();
    EXPECT_EQ(giTotalHojas, 5 + 2 + 1 + 2);
}

TEST_F(TrabajoImpresionTest, FileRunsFromItsFontTagToItsCountAndColourTags)
{
    // Captured so the test can assert that the job raised no box.
    support::ScriptedMessages mensajes;
    const QStringList lineas = trabajo();
    EXPECT_EQ(resultado, ResultadoImpresion::Completo);
    ASSERT_GE(lineas.size(), 3);
    EXPECT_EQ(lineas.first(), "<!font!>Courier New<!/font!>");
    // giPagina is zero-based, so the page count written is one more than it.
    EXPECT_EQ(lineas.at(lineas.size() - 2), QStringLiteral("<!nHojas!>%1<!/nHojas!>").arg(giPagina + 1));
    EXPECT_EQ(lineas.last(), "<!Color!>&H00FFFFC0&<!/Color!>");
    EXPECT_EQ(giNroHojasRep, giPagina + 1);
    EXPECT_TRUE(mensajes.boxes().empty());
    // A second job writes its own file and leaves the first as it was.
    const QByteArray primero = win::TextFile::readAll(ws.rptDir() + QStringLiteral("00000001.PRN")).toLatin1();
    trabajo(QStringLiteral("00000002.PRN"));
    EXPECT_EQ(win::TextFile::readAll(ws.rptDir() + QStringLiteral("00000001.PRN")).toLatin1(), primero);
}

TEST_F(TrabajoImpresionTest, DatabaseFailureWhileCountingEndsTheJobAndSaysSo)
{
    support::ScriptedMessages mensajes;
    // The failed job must leave this value as it was.
    giNroHojasRep = 42;
    // Dropping a table the counting reads makes the job fail before any section is written.
    shared::db().ExecuteRaw(QStringLiteral("DROP TABLE F915SOCIOS"));
    const QStringList lineas = trabajo();
    EXPECT_EQ(resultado, ResultadoImpresion::Fallido);
    ASSERT_EQ(mensajes.boxes().size(), 1u);
    EXPECT_TRUE(mensajes.boxes()[0].text.startsWith(QStringLiteral("Error Técnico : (")))
        << mensajes.boxes()[0];
    EXPECT_EQ(mensajes.boxes()[0].title, "Impresión");
    EXPECT_EQ(mensajes.boxes()[0].icon, win::vbCritical);
    // The file holds only the font tag and the incomplete-report line; no page-count or colour tag
    // follows.
    EXPECT_EQ(lineas,
        (QStringList { QStringLiteral("<!font!>Courier New<!/font!>"), LineaIncompleto(QStringLiteral("Impresión")) }));
    EXPECT_EQ(giNroHojasRep, 42);
    // The file was closed: the next job opens its own.
    shared::db().ExecuteRaw(QStringLiteral("CREATE TABLE F915SOCIOS (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO)"));
    trabajo(QStringLiteral("00000002.PRN"));
    EXPECT_EQ(resultado, ResultadoImpresion::Completo);
}

TEST_F(TrabajoImpresionTest, SectionFailureStopsTheSectionsAfterItAndNamesIt)
{
    support::ScriptedMessages mensajes;
    AbrirArchivoReporte(ws.rptDir() + QStringLiteral("00000004.PRN"));
    QStringList escritas;
    // Each section records its name and throws when given a nonzero error; nombre points to a
    // string literal, so it outlives the lambdas.
    const auto seccion = [&](const char* nombre, int error) {
        return SeccionReporte { QString::fromUtf8(nombre), [&escritas, nombre, error] {
                                   escritas << QString::fromUtf8(nombre);
                                   if (error)
                                       throw basic::RuntimeError(error, QStringLiteral("Falla de prueba"));
                               } };
    };
    // Dos throws, Tres never runs, and the failed section's name is returned; an empty name means
    // every section ran.
    EXPECT_EQ(EscribirSecciones({ seccion("Uno", 0), seccion("Dos", 94), seccion("Tres", 0) }), "Dos");
    EXPECT_EQ(escritas, (QStringList { "Uno", "Dos" }));
    EXPECT_EQ(EscribirSecciones({ seccion("Cuatro", 482) }), "Cuatro");
    EXPECT_EQ(EscribirSecciones({ seccion("Cinco", 0) }), "");
    CerrarArchivoReporte();
    // Two boxes are raised, one for Dos and one for Cuatro's error, with different texts; Cinco
    // raises none.
    ASSERT_EQ(mensajes.boxes().size(), 2u);
    EXPECT_EQ(mensajes.boxes()[0].text,
        "Falla de prueba\n\nEl reporte está incompleto: no se escribió la sección Dos ni las que le siguen.");
    EXPECT_TRUE(mensajes.boxes()[1].text.startsWith(QStringLiteral("Error - Falla de prueba\n")));
    EXPECT_EQ(mensajes.boxes()[0].icon, win::vbCritical);
}

} // namespace
