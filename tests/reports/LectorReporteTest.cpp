/*
 * Tests the two readings of a report file. LeerVistaPrevia turns it into preview pages, each with
 * its drawings, background colour and orientation; LeerImpresion turns it into a flat list of
 * printing steps. Both take an optional range { flag, from, to } whose bounds count pages from 1,
 * while preview page numbers count from 0, and both return the name of an incomplete section. Each
 * test writes its file into the fixture's temporary folder first, either with
 * EscribirReporteDePrueba or byte for byte with writeFile.
 */
#include "reports/core/LectorReporte.h"

#include "ReporteDePrueba.h"
#include "support/TempFolderTest.h"

using namespace reports;

namespace
{

class LectorReporteTest : public TempFolderTest
{
protected:
    // Lists the zero-based page numbers of a preview in order, so a range can be compared as a
    // whole list.
    QList<int> paginas(const VistaPrevia& v)
    {
        QList<int> r;
        for (const PaginaPrevia& p : v.paginas)
            r << p.pagina;
        return r;
    }
};

TEST_F(LectorReporteTest, PreviewPagesOfTheWholeFileAndOfRanges)
{
    // As the expectations show, this makes ten pages of three drawings each, with every page from
    // index 4 on landscape.
    EscribirReporteDePrueba(path("r.PRN"), 10, 4);
    const VistaPrevia todo = LeerVistaPrevia(path("r.PRN"));
    EXPECT_EQ(paginas(todo), (QList<int> { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 }));
    ASSERT_EQ(todo.paginas[3].dibujos.size(), 3);
    EXPECT_EQ(todo.paginas[3].dibujos[0].texto, "Página 4");
    EXPECT_EQ(todo.paginas[3].dibujos[2].texto, "   columna"); // leading blanks kept
    EXPECT_EQ(todo.paginas[0].fondo, kFondoPagina); // the closing colour tag changes nothing
    // Each page knows the sheet it prints on, so that the preview fits it to that sheet.
    EXPECT_FALSE(todo.paginas[3].apaisada);
    EXPECT_TRUE(todo.paginas[4].apaisada);
    EXPECT_TRUE(todo.paginas[9].apaisada);

    // Bounds are inclusive and one-based: 3..5 gives indices 2, 3 and 4; a bound past the last
    // page, as 40, stops at index 9; 10..10 gives index 9 alone.
    const struct {
        int desde, hasta;
        QList<int> paginas;
    } rangos[] = {
        { 3, 5, { 2, 3, 4 } },
        { 1, 2, { 0, 1 } },
        { 8, 40, { 7, 8, 9 } },
        { 10, 10, { 9 } },
    };
    for (const auto& r : rangos) {
        const VistaPrevia v = LeerVistaPrevia(path("r.PRN"), { true, r.desde, r.hasta });
        EXPECT_EQ(paginas(v), r.paginas) << r.desde << ".." << r.hasta;
        // The first drawing of a page reads "Página <n>" with n counted from 1, so the range
        // starts at the requested page.
        EXPECT_EQ(v.paginas.first().dibujos.first().texto, QStringLiteral("Página %1").arg(r.desde));
        // The last page is landscape exactly when the range reaches page 5 (index 4), the first
        // landscape page.
        EXPECT_EQ(v.paginas.last().apaisada, r.hasta >= 5) << r.desde << ".." << r.hasta;
    }
}

TEST_F(LectorReporteTest, ColourTagAtTheStartColoursThePages)
{
    // The colour tag comes before any drawing; "false" in lower case still reads; the last pPos
    // line lacks its final field, and the trailing bold tag is no drawing.
    writeFile("s.PRN",
        "<!font!>Courier New<!/font!>\r\n<!nHojas!>1<!/nHojas!>\r\n<!Orientacion!>V<!/Orientacion!>\r\n"
        "<!Color!>&H80000005&<!/Color!>\r\npPos|300|350|15/03/2016|False|10|0|\r\n"
        "pPos|300|600|09:05:07|false|10|0|\r\npNuevaHoja\r\npPosVerti|10|20|AB|True|8|1|\r\n"
        "pPos|300|350|roto|True|8\r\n<!bold!>\r\n");
    const VistaPrevia v = LeerVistaPrevia(path("s.PRN"));
    ASSERT_EQ(v.paginas.size(), 2);
    EXPECT_EQ(v.paginas[0].fondo, 0x80000005u);
    EXPECT_EQ(v.paginas[1].fondo, 0x80000005u);
    EXPECT_EQ(v.paginas[0].dibujos.size(), 2);
    EXPECT_EQ(v.paginas[1].dibujos[0].tipo, LineaReporte::Tipo::PosVerti);
    // Only the short pPos line counts as unreadable; the stray tag does not.
    EXPECT_EQ(v.lineasIlegibles, 1);
}

TEST_F(LectorReporteTest, PrintingStepsKeepOrientationAndBreakOnlyInsideTheRange)
{
    EscribirReporteDePrueba(path("r.PRN"), 10, 4);
    using T = PasoImpresion::Tipo;
    const auto cuenta = [](const Impresion& imp, T tipo) {
        return std::count_if(imp.pasos.begin(), imp.pasos.end(), [tipo](const PasoImpresion& p) { return p.tipo == tipo; });
    };
    const Impresion todo = LeerImpresion(path("r.PRN"));
    // Ten pages give nine breaks, thirty drawings, and one orientation step for the whole file.
    EXPECT_EQ(cuenta(todo, T::NuevaHoja), 9);
    EXPECT_EQ(cuenta(todo, T::Dibujo), 30);
    EXPECT_EQ(cuenta(todo, T::Orientacion), 1);
    const Impresion rango = LeerImpresion(path("r.PRN"), { true, 3, 5 });
    // Pages 3 to 5 hold three drawings each.
    EXPECT_EQ(cuenta(rango, T::Dibujo), 9);
    // Breaks after pages 3, 4 and 5 of the file; the one after 5 leaves no blank sheet.
    EXPECT_EQ(cuenta(rango, T::NuevaHoja), 3);
}

TEST_F(LectorReporteTest, IncompleteReportSaysWhichSection)
{
    writeFile("i.PRN", "<!font!>Courier New<!/font!>\r\npPos|1|2|x|False|8|0|\r\n" + LineaIncompleto(QStringLiteral("Estado de Resultados")).toLatin1() + "\r\n");
    EXPECT_EQ(LeerVistaPrevia(path("i.PRN")).incompleto, "Estado de Resultados");
    EXPECT_EQ(LeerImpresion(path("i.PRN")).incompleto, "Estado de Resultados");
    // A range past the file's only page still yields a first page, with no drawings.
    EXPECT_TRUE(LeerVistaPrevia(path("i.PRN"), { true, 5, 6 }).paginas.first().dibujos.isEmpty());
}

} // namespace
