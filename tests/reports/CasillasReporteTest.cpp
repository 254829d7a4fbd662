/*
 * Tests the box layer of the report. pCargaCasillas fills the global gaCasillasRep from the stored
 * or the sent return, CasillaRep reads an entry back by box number, MontoRep formats an amount to
 * a fixed width, and pImprimeCasilla writes one boxed line to the open report file. The
 * ReporteFixture helpers casilla and enviada put the rows in the database before each load, and
 * the loader also sets the globals gbHistRep and gsOrdenRep.
 */
#include "reports/CasillasReporte.h"

#include "ReporteFixture.h"
#include "reports/core/EscritorReporte.h"
#include "win/TextFile.h"

using namespace reports;

namespace
{

class CasillasReporteTest : public ReporteFixture
{
};

TEST_F(CasillasReporteTest, LoadsTheBoxRowsOfTheReturnOnly)
{
    casilla(QStringLiteral("015"), QStringLiteral("1500000"));
    casilla(QStringLiteral("819"), QStringLiteral("1"));
    casilla(QStringLiteral("950"), QStringLiteral("9"));
    casilla(QStringLiteral("113"), basic::Variant::null());
    shared::db().Execute(QStringLiteral("INSERT INTO DET (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, CASILLA, "
                                        "I_VALOR) VALUES (6, '20500123452', '2015', '0947', '016', '7')"));
    // Index 869 holds box 870, because the array is offset by one: gaCasillasRep[4] prints as box
    // 5 further down. The load must clear this stale entry.
    gaCasillasRep[869] = QStringLiteral("left by an earlier job");
    pCargaCasillas();
    // Box 113, stored as Null, reads empty. Box 016, which is only in DET, reads empty. Box 950
    // reads empty even though it is stored.
    EXPECT_EQ(CasillaRep(15), "1500000");
    EXPECT_EQ(CasillaRep(819), "1");
    EXPECT_EQ(CasillaRep(113), "");
    EXPECT_EQ(CasillaRep(16), "");
    EXPECT_EQ(CasillaRep(870), "");
    EXPECT_EQ(CasillaRep(950), "");
    // A stored return leaves gbHistRep false.
    EXPECT_FALSE(gbHistRep);
}

// With sent correlative 002 chosen, the load takes that correlative's value (20) over 001's and
// the stored 30, and takes its NORDEN into gsOrdenRep.
TEST_F(CasillasReporteTest, SentReturnReadsItsCorrelativeAndOrderNumber)
{
    shared::db().Execute(QStringLiteral("INSERT INTO HCAB (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, CORREL, "
                                        "NORDEN) VALUES (6, ?, '2015', '0947', '002', '778899')"),
        { kRuc });
    casilla(QStringLiteral("015"), QStringLiteral("10"), QStringLiteral("001"));
    casilla(QStringLiteral("015"), QStringLiteral("20"), QStringLiteral("002"));
    casilla(QStringLiteral("015"), QStringLiteral("30"));
    enviada(QStringLiteral("002"));
    pCargaCasillas();
    EXPECT_TRUE(gbHistRep);
    EXPECT_EQ(CasillaRep(15), "20");
    EXPECT_EQ(gsOrdenRep, "778899");
}

TEST_F(CasillasReporteTest, AmountsLineUpByTheirLastDigit)
{
    // The worked widths: "1,500,000" is padded to 16 characters, while "(2,500)" is 17, so its ")"
    // sticks out one place. Empty text gives 16 blanks, and text that is not a number is
    // right-aligned unchanged.
    const struct {
        const char* valor;
        const char* impreso;
    } casos[] = {
        { "1500000", "       1,500,000" },
        { "-2500", "          (2,500)" },
        { "0", "               0" },
        { "", "                " },
        { "ABC", "             ABC" },
    };
    for (const auto& c : casos)
        EXPECT_EQ(MontoRep(QString::fromUtf8(c.valor)), QString::fromUtf8(c.impreso)) << c.valor;
}

// Caption, box number and value each come out as a pPos at y 350 followed by its rectangle, from
// 300 to 570 down. Across, the rectangles run 150–6000, 6000–6400 and 6400–8500. The value is box
// 5's entry formatted by MontoRep.
TEST_F(CasillasReporteTest, BoxedLineWritesCaptionNumberAndValueInTheirRectangles)
{
    gaCasillasRep[4] = QStringLiteral("-2500");
    AbrirArchivoReporte(ws.rptDir() + QStringLiteral("00000009.PRN"));
    pImprimeCasilla(8, 0, 350, 300, QStringLiteral("Caja y Bancos"), 5);
    CerrarArchivoReporte();
    EXPECT_EQ(win::TextFile::readLines(ws.rptDir() + QStringLiteral("00000009.PRN")),
        (QStringList { QStringLiteral("pPos|300|350|Caja y Bancos|False|8|0|"),
            QStringLiteral("pCuadro|150|300|6000|570|0|"), QStringLiteral("pPos|6050|350|5|False|8|0|"),
            QStringLiteral("pCuadro|6000|300|6400|570|0|"),
            QStringLiteral("pPos|6500|350|          (2,500)|False|8|0|"),
            QStringLiteral("pCuadro|6400|300|8500|570|0|") }));
}

} // namespace
