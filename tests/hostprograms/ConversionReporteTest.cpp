// The flow-text conversion on real files in a temporary report folder.
#include "hostprograms/ConversionReporte.h"
#include "hostprograms/SalidaTexto.h"
#include "hostprograms/TextoResumen.h"
#include "reports/core/DialectoReporte.h"

#include "basic/Strings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace hostprograms;

namespace
{

// Each test gets its own temporary folder with an RPT subfolder, where escribir puts the input and
// leer reads the output.
class ConversionReporteTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    // The path ends in a slash and is passed as is as ConvertirReporte's folder.
    QString rpt() const { return dir.path() + QStringLiteral("/RPT/"); }

    void SetUp() override { ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("RPT"))); }

    // Overwrites the file on every call; an ASSERT failure here returns only from this helper.
    void escribir(const QString& nombre, const QByteArray& bytes)
    {
        QFile f(rpt() + nombre);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // A missing file is a test failure and reads as empty bytes.
    QByteArray leer(const QString& nombre)
    {
        QFile f(rpt() + nombre);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nombre.toStdString();
        return f.readAll();
    }
};

TEST_F(ConversionReporteTest, ConvertsFlowTextLineByLine)
{
    struct Caso {
        const char* que;
        QByteArray entrada;
        QByteArray salida;
    };
    // Every output line ends in CR LF, the last one too, even without its own line end. A line
    // that contains "<!" is dropped whole, while "<!np!>" is kept as a pending 0x0F line written
    // just before the next line. Repeated page breaks give one such line, and one at the end gives
    // none.
    const QList<Caso> casos {
        { "text lines keep their blanks; empty and blank lines become one blank", "  uno  \r\n\r\n   \r\ndos",
            "  uno  \r\n \r\n \r\ndos\r\n" },
        { "a page break comes before the next line written", "<!np!>\r\ntexto\r\n", "\x0f\r\ntexto\r\n" },
        { "two page breaks in a row give one", "<!np!>\r\n<!np!>\r\ntexto\r\n", "\x0f\r\ntexto\r\n" },
        { "a page break at the end gives nothing", "texto\r\n<!np!>\r\n", "texto\r\n" },
        { "a page break before an empty line", "<!np!>\r\n\r\n", "\x0f\r\n \r\n" },
        { "a control line disappears whole, its text included", "antes<!bold!>despues\r\nfin\r\n",
            "fin\r\n" },
        { "a tag in capitals is not recognised and still drops its line", "<!BOLD!>\r\n<!np!>x\r\ny\r\n",
            "\x0f\r\ny\r\n" },
        { "the tag may end in the ! of its own <!", "<!>\r\nz\r\n", "z\r\n" },
        { "style and header tags drop their lines",
            "<!font!>Courier New<!/font!>\r\n<!fontsize!>8<!/fontsize!>\r\n<!nHojas!>1<!/nHojas!>\r\nx\r\n",
            "x\r\n" },
        { "a lone CR ends a line; Windows-1252 passes through", "a\rFec.Generaci\xf3n",
            "a\r\nFec.Generaci\xf3n\r\n" },
        { "an empty input gives an empty output", "", "" },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        // The same FLUJO.PRN is overwritten in each case and converted to FLUJO.txt.
        escribir(QStringLiteral("FLUJO.PRN"), c.entrada);
        SalidaTexto salida;
        const ResultadoConversion r = ConvertirReporte(rpt(), QStringLiteral("FLUJO.PRN"), salida);
        EXPECT_TRUE(r.ok());
        EXPECT_EQ(leer(QStringLiteral("FLUJO.txt")), c.salida);
    }
}

TEST_F(ConversionReporteTest, OutputIsNamedUpToTheFirstPeriod)
{
    escribir(QStringLiteral("ABC.DEF.PRN"), "x\r\n");
    SalidaTexto salida;
    EXPECT_TRUE(ConvertirReporte(rpt(), QStringLiteral("ABC.DEF.PRN"), salida).ok());
    // "ABC.DEF.PRN" becomes "ABC.txt": everything from the first period on is replaced.
    EXPECT_EQ(leer(QStringLiteral("ABC.txt")), QByteArray("x\r\n"));
}

TEST_F(ConversionReporteTest, MissingInputLeavesAnEmptyOutputAndSaysSo)
{
    SalidaTexto salida;
    const ResultadoConversion r = ConvertirReporte(rpt(), QStringLiteral("NADA.PRN"), salida);
    EXPECT_EQ(r.estado, ResultadoConversion::Estado::FaltaEntrada);
    // The output file is created even though the input is missing.
    EXPECT_EQ(leer(QStringLiteral("NADA.txt")), QByteArray());
}

// A broken control line ends the conversion as a failure, keeping what was written.
TEST_F(ConversionReporteTest, BrokenControlLineFailsTheConversion)
{
    // An unterminated tag, a font tag never closed, and a fontsize that is not a number; each
    // follows a good line.
    for (const QByteArray& roto :
        { QByteArray("uno\r\n<!bold\r\ndos\r\n"), QByteArray("uno\r\n<!font!>Courier New\r\ndos\r\n"),
            QByteArray("uno\r\n<!fontsize!>ocho<!/fontsize!>\r\ndos\r\n") }) {
        SCOPED_TRACE(roto.toStdString());
        escribir(QStringLiteral("MAL.PRN"), roto);
        SalidaTexto salida;
        const ResultadoConversion r = ConvertirReporte(rpt(), QStringLiteral("MAL.PRN"), salida);
        EXPECT_EQ(r.estado, ResultadoConversion::Estado::Error);
        EXPECT_NE(r.numeroError, 0);
        // The line before the broken one stays written in the output.
        EXPECT_EQ(leer(QStringLiteral("MAL.txt")), QByteArray("uno\r\n"));
    }
}

TEST(AlinearDerecha, PadsOnTheLeftUpToTheWidthAndAtMostEightyBlanks)
{
    // "abc" to width 6 gets three blanks; "1234567" is wider than 5 and stays as it is; padding
    // stops at 80 blanks even for width 100.
    EXPECT_EQ(AlinearDerecha(QStringLiteral("abc"), 6), QStringLiteral("   abc"));
    EXPECT_EQ(AlinearDerecha(QStringLiteral("1234567"), 5), QStringLiteral("1234567"));
    EXPECT_EQ(AlinearDerecha(QString(), 100), QString(80, u' '));
}

// A taxpayer's name is written into both summaries as it is: it never turns a line into a tag
// line or breaks the fields of a positioned line, and the plain text shows it unchanged.
TEST_F(ConversionReporteTest, NamesKeepTheirCharactersThroughBothSummaries)
{
    // The name mixes a page-break tag, '&', '|' and an entity-like "&#33;", none of which may be
    // taken for markup.
    const QString nombre = QStringLiteral("Sur <!np!> & Cía | Hnos. &#33;");
    DatosResumen d;
    d.nombre = nombre;
    const LineaComando l = LineaComando::cortar(QStringLiteral("0620100047218    09472015001NC000123"));
    const QDateTime ahora(QDate(2016, 3, 15), QTime(9, 5, 7));
    // Every positioned line must still parse as Pos; the line at y = 1750 is the one that carries
    // the name.
    for (const QString& linea : CuerpoPosicionado(l, d, ahora)) {
        const reports::LineaReporte leida = reports::LeerLineaReporte(linea);
        ASSERT_EQ(leida.tipo, reports::LineaReporte::Tipo::Pos) << linea.toStdString();
        if (leida.y == 1750)
            EXPECT_EQ(leida.texto, QStringLiteral("RAZON SOCIAL    : ") + nombre);
    }
    {
        // The flow lines are written through SalidaTexto to FLUJO.PRN as a host program would
        // write them, then converted.
        SalidaTexto salida;
        salida.abrir(rpt() + QStringLiteral("FLUJO.PRN"));
        for (const QString& linea : LineasFlujo(l, d, ahora))
            salida.escribirLinea(linea);
        salida.cerrar();
        ASSERT_TRUE(ConvertirReporte(rpt(), QStringLiteral("FLUJO.PRN"), salida).ok());
    }
    const QByteArray texto = leer(QStringLiteral("FLUJO.txt"));
    // The flow text's label has three blanks before the colon, the positioned one four; toLatin1
    // matches the Windows-1252 bytes for "í".
    EXPECT_TRUE(texto.contains(QStringLiteral("RAZON SOCIAL   : ").toLatin1() + nombre.toLatin1() + "\r\n"))
        << texto.toStdString();
}

} // namespace
