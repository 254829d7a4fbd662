/*
 * Tests the report writer and the reader of its dialect. AbrirArchivoReporte opens the one global
 * report file. pEscribePos, pEscribeCuadro and pEscribeLinea append pipe-separated command lines,
 * each with a trailing pipe and CR LF, but only while gsDestino is kDestinoArchivo.
 * CerrarArchivoReporte closes the file. LeerLineaReporte parses a line back into a LineaReporte
 * and LeerColor reads a colour value, so any user text the writer protects must read back
 * unchanged.
 */
#include "reports/core/DialectoReporte.h"
#include "reports/core/EscritorReporte.h"

#include "support/ErrorOf.h"
#include "support/TempFolderTest.h"
#include "win/TextFile.h"

#include <gtest/gtest.h>

using namespace reports;

namespace
{

class EscritorReporteTest : public TempFolderTest
{
protected:
    // Each test starts with the file target set and 00000001.PRN open. TearDown closes again after
    // escrito has already closed, so a second close must not throw.
    void SetUp() override
    {
        gsDestino = kDestinoArchivo;
        AbrirArchivoReporte(path("00000001.PRN"));
    }
    void TearDown() override { CerrarArchivoReporte(); }
    QByteArray escrito()
    {
        CerrarArchivoReporte();
        return readFile("00000001.PRN");
    }
};

TEST_F(EscritorReporteTest, CommandsAsTheViewerReadsThem)
{
    // Bold comes out as "True" or "False", the text keeps its blanks, and negative coordinates and
    // empty text are kept. pCuadro has no text or bold field.
    pEscribePos(300, 350, QStringLiteral("  Razón "), true, 8, 0);
    pEscribePos(-15, 0, QString(), false, 8, 2);
    pEscribeCuadro(150, 300, 6000, 570, 1);
    // Passed as plain literals at 0,0, "pNuevaHoja" and the sheet-count tag come out as bare
    // lines. The same text passed as a QString is drawn as pPos text in the next test.
    pEscribePos(0, 0, "pNuevaHoja", false, 8, 1);
    pEscribeLinea(QStringLiteral("<!Orientacion!>H<!/Orientacion!>"));
    pEscribePos(0, 0, "<!nHojas!>1<!/nHojas!>", false, 8, 0);
    pEscribePos(300, 620, "ACTIVO", false, 8, 0);
    EXPECT_EQ(escrito(),
        QByteArray("pPos|300|350|  Raz\xf3n |True|8|0|\r\n"
                   "pPos|-15|0||False|8|2|\r\n"
                   "pCuadro|150|300|6000|570|1|\r\n"
                   "pNuevaHoja\r\n"
                   "<!Orientacion!>H<!/Orientacion!>\r\n"
                   "<!nHojas!>1<!/nHojas!>\r\n"
                   "pPos|300|620|ACTIVO|False|8|0|\r\n"));
}

// A value from the database or typed by a user is drawn as it is, whatever it holds.
TEST_F(EscritorReporteTest, UserTextNeverChangesTheFileStructure)
{
    // Each text looks like a dialect command, a tag, a pipe, line breaks or an escape. Every one
    // must read back as a single Pos line holding exactly that text.
    const QString textos[] = {
        QStringLiteral("pNuevaHoja"),
        QStringLiteral("<!Orientacion!>H<!/Orientacion!>"),
        QStringLiteral("A|B"),
        QStringLiteral("línea 1\r\nlínea 2\rfin\n"),
        QStringLiteral("&#124; literal & Cía"),
        QStringLiteral("|"),
    };
    for (const QString& t : textos)
        pEscribePos(300, 350, t, false, 8, 0);
    CerrarArchivoReporte();
    const QStringList lineas = win::TextFile::readLines(path("00000001.PRN"));
    // One file line per text shows that the embedded CR and LF did not split any line.
    ASSERT_EQ(lineas.size(), std::size(textos));
    for (int i = 0; i < lineas.size(); ++i) {
        const LineaReporte l = LeerLineaReporte(lineas[i]);
        EXPECT_EQ(l.tipo, LineaReporte::Tipo::Pos) << lineas[i].toStdString();
        EXPECT_EQ(l.texto, textos[i]);
        EXPECT_EQ(l.pagina, 0);
    }
    // Ordinary text, "&" included, is written unchanged.
    EXPECT_EQ(ProtegerTexto(QStringLiteral("Cía & Hnos. S.A. <x>")), QStringLiteral("Cía & Hnos. S.A. <x>"));
}

TEST_F(EscritorReporteTest, WritesNeedTheOpenFileAndTheFileTarget)
{
    // With any other destination the write is skipped without error and the file stays empty.
    gsDestino = QStringLiteral("PANTALLA");
    pEscribePos(300, 350, QStringLiteral("x"), false, 8, 0);
    EXPECT_EQ(escrito(), QByteArray());
    gsDestino = kDestinoArchivo;
    // escrito has closed the file, so writes now throw 52. Opening a second report while one is
    // open throws 55, and 00000002.PRN stays open until TearDown.
    EXPECT_EQ(errorOf([] { pEscribeCuadro(1, 2, 3, 4, 0); }), 52);
    EXPECT_EQ(errorOf([] { pEscribeArchivo(QStringLiteral("x")); }), 52);
    AbrirArchivoReporte(path("00000002.PRN"));
    EXPECT_EQ(errorOf([this] { AbrirArchivoReporte(path("00000003.PRN")); }), 55);
}

// One expected parse result. The position, page, text and bold fields are checked only for types
// other than Ilegible and Otra.
struct CasoLinea {
    const char* linea;
    LineaReporte::Tipo tipo;
    int x, y, pagina;
    const char* texto;
    bool negrita;
};

TEST(DialectoReporteTest, ReadsEveryKindOfLine)
{
    using T = LineaReporte::Tipo;
    // Bold is read as True or False in any case, and the last number is the page. pCuadro yields
    // x, y and page, plus x2 and y2. Tags give their inner text with its blanks, and Color drops
    // the trailing "&". Unknown commands or tags and plain text are Otra. A known command with a
    // missing field, a non-number, a bad bold value or a coordinate of 40000 is Ilegible.
    const CasoLinea casos[] = {
        { "pPos|300|350|  dos blancos  |True|8|4|", T::Pos, 300, 350, 4, "  dos blancos  ", true },
        { "pPos|1300|1100|Resumen|false|10|0|", T::Pos, 1300, 1100, 0, "Resumen", false },
        { "pPos|-100|-5||FALSE|8|0|", T::Pos, -100, -5, 0, "", false },
        { "pPosVerti|10|20|ABC|True|9|1|", T::PosVerti, 10, 20, 1, "ABC", true },
        { "pCuadro|150|300|6000|570|3|", T::Cuadro, 150, 300, 3, "", false },
        { "pNuevaHoja", T::NuevaHoja, 0, 0, 0, "", false },
        { "<!font!>Arial<!/font!>", T::Fuente, 0, 0, 0, "Arial", false },
        { "<!nHojas!>12<!/nHojas!>", T::NumeroHojas, 0, 0, 0, "12", false },
        { "<!Color!>&H00FFFFC0&<!/Color!>", T::Color, 0, 0, 0, "&H00FFFFC0", false },
        { "<!Orientacion!> H <!/Orientacion!>", T::Orientacion, 0, 0, 0, " H ", false },
        { "<!bold!>", T::Otra, 0, 0, 0, "", false },
        { "pLinea|1|2|", T::Otra, 0, 0, 0, "", false },
        { "", T::Otra, 0, 0, 0, "", false },
        { "texto suelto", T::Otra, 0, 0, 0, "", false },
        { "pPos|300|350|sin cierre", T::Ilegible, 0, 0, 0, "", false },
        { "pPos|x|350|t|True|8|0|", T::Ilegible, 0, 0, 0, "", false },
        { "pPos|300|350|t|quizas|8|0|", T::Ilegible, 0, 0, 0, "", false },
        { "pPos|40000|350|t|True|8|0|", T::Ilegible, 0, 0, 0, "", false },
    };
    for (const CasoLinea& c : casos) {
        SCOPED_TRACE(c.linea);
        const LineaReporte l = LeerLineaReporte(QString::fromUtf8(c.linea));
        EXPECT_EQ(l.tipo, c.tipo);
        if (c.tipo == T::Ilegible || c.tipo == T::Otra)
            continue;
        EXPECT_EQ(l.x, c.x);
        EXPECT_EQ(l.y, c.y);
        EXPECT_EQ(l.pagina, c.pagina);
        EXPECT_EQ(l.texto, QString::fromUtf8(c.texto));
        EXPECT_EQ(l.negrita, c.negrita);
    }
    const LineaReporte cuadro = LeerLineaReporte(QStringLiteral("pCuadro|150|300|6000|570|3|"));
    EXPECT_EQ(cuadro.x2, 6000);
    EXPECT_EQ(cuadro.y2, 570);
}

TEST(DialectoReporteTest, ColourValues)
{
    uint32_t c = 0;
    // "&H" plus hex digits fills the whole 32 bits, the top bit included.
    ASSERT_TRUE(LeerColor(QStringLiteral("&H00FFFFC0"), c));
    EXPECT_EQ(c, 0x00FFFFC0u);
    ASSERT_TRUE(LeerColor(QStringLiteral("&H80000005"), c));
    EXPECT_EQ(c, 0x80000005u);
    // Written without its closing "&", the value loses its last digit on reading.
    const LineaReporte sinCierre = LeerLineaReporte(QStringLiteral("<!Color!>&H00FFFFC0<!/Color!>"));
    ASSERT_TRUE(LeerColor(sinCierre.texto, c));
    EXPECT_EQ(c, 0x000FFFFCu);
    EXPECT_FALSE(LeerColor(QStringLiteral("blanco"), c));
}

} // namespace
