/*
 * Checks how a spreadsheet workbook becomes the pipe-separated lines an import reads. Each test
 * writes a small .xls from listed cells into a temporary folder, converts it with a format code,
 * and compares the returned lines; failures are checked by the runtime error number thrown.
 */
#include "imports/ConvertirExcelATexto.h"
#include "platform/basic/RuntimeError.h"
#include "shared/core/Globals.h"
#include "support/LibroXlsPrueba.h"
#include "support/TempFolderTest.h"

#include <QDir>
#include <gtest/gtest.h>

namespace
{

using test::CeldaXls;

class ConvertirExcelATextoTest : public TempFolderTest
{
protected:
    void SetUp() override { shared::gsPeriodo = QStringLiteral("2015"); }

    QStringList Convertir(const QString& formato, const QList<CeldaXls>& celdas)
    {
        // The workbook is named 0947 plus the format code, e.g. 09471.xls for format 1, the one
        // file the partners test expects to find afterwards.
        const QString ruta = path(QStringLiteral("0947") + formato + QStringLiteral(".xls"));
        QString error;
        EXPECT_TRUE(test::EscribirLibroXls(ruta, celdas, &error)) << error.toStdString();
        return imports::ConvertirExcelATexto(ruta, formato);
    }
};

// Tx makes a cell of kind 't' from UTF-8 text and Nu one of kind 'n' from Latin-1, so amounts can
// be tested both as typed text and as numbers.
CeldaXls Tx(int fila, int col, const char* valor) { return { fila, col, 't', QString::fromUtf8(valor) }; }
CeldaXls Nu(int fila, int col, const char* valor) { return { fila, col, 'n', QString::fromLatin1(valor) }; }

TEST_F(ConvertirExcelATextoTest, AmountsAndEmptyRowsOfASimpleLayout)
{
    QList<CeldaXls> celdas;
    for (int fila = 4; fila <= 10; ++fila)
        if (fila != 7)
            celdas << Tx(fila, 1, "6") << Tx(fila, 2, " 20100100100 ");
    // The expected lines show text amounts read with thousands commas: "1,500" gives 1500 and "
    // -1,234.50 " gives -1234.5, while "1500abc" and "12,34" give an empty field; row 7, with no
    // cells, gives no line.
    celdas << Nu(4, 3, "1500") << Nu(5, 3, "-200") << Tx(6, 3, "1,500") << Tx(8, 3, "1500abc")
           << Tx(9, 3, " -1,234.50 ") << Tx(10, 3, "12,34");
    EXPECT_EQ(Convertir(QStringLiteral("3"), celdas),
        QStringList({ "6|20100100100|1500|", "6|20100100100|-200|", "6|20100100100|1500|", "6|20100100100||",
            "6|20100100100|-1234.5|", "6|20100100100||" }));
}

TEST_F(ConvertirExcelATextoTest, TotalRowsAreSkippedOnlyWhenTheCellIsTheWord)
{
    const QStringList lineas = Convertir(QStringLiteral("5"),
        { Tx(4, 1, "001"), Tx(4, 2, "F001-1"), Nu(4, 3, "100"), Tx(4, 4, "US"), Nu(4, 5, "3.5"), Tx(5, 1, "ToTaL"),
            Nu(5, 3, "100"), Tx(6, 1, " TOTAL"), Nu(6, 3, "100"), Tx(7, 1, "002"), Nu(7, 3, "7") });
    // "ToTaL" in row 5 is dropped whatever its case, but " TOTAL" in row 6, with its leading
    // blank, stays a data line written as TOTAL.
    EXPECT_EQ(lineas, QStringList({ "001|F001-1|100|US|3.5|", "TOTAL||100|||", "002||7|||" }));
}

TEST_F(ConvertirExcelATextoTest, MonthsOfTheYear)
{
    // The month comes from MM/YYYY text or from a date cell (2015-05-31 gives 201505); row 5, with
    // no amount, gives no line.
    EXPECT_EQ(Convertir(QStringLiteral("9"),
                  { Tx(4, 1, "03/2015"), Nu(4, 2, "250"), Tx(5, 1, "04/2015"), { 6, 1, 'd', QStringLiteral("2015-05-31") },
                      Nu(6, 2, "12.5") }),
        QStringList({ "201503|250|", "201505|12.5|" }));

    const QStringList ocho = Convertir(QStringLiteral("8"), { Tx(5, 2, "X"), Nu(5, 3, "10") });
    // Format 8 yields 16 lines, 201501 to 201604, whether or not their rows hold cells; row 5
    // fills the second month.
    ASSERT_EQ(ocho.size(), 16);
    EXPECT_EQ(ocho[0], QStringLiteral("201501|||||||"));
    EXPECT_EQ(ocho[1], QStringLiteral("201502|X|10|||||"));
    EXPECT_EQ(ocho[11], QStringLiteral("201512|||||||"));
    EXPECT_EQ(ocho[12], QStringLiteral("201601|||||||"));
    EXPECT_EQ(ocho[15], QStringLiteral("201604|||||||"));
}

TEST_F(ConvertirExcelATextoTest, RowNumbersOfTheAssetGrids)
{
    EXPECT_EQ(Convertir(QStringLiteral("6"), { Nu(7, 2, "5"), Nu(7, 10, "9") }), QStringList({ "2|5||||||||9|" }));
    // Column J is not read in the second grid; K is its last field.
    EXPECT_EQ(Convertir(QStringLiteral("7"), { Nu(6, 10, "1"), Nu(6, 11, "4") }), QStringList({ "1|||||||||4|" }));
}

TEST_F(ConvertirExcelATextoTest, CounterpartyNameIndicator)
{
    const QStringList lineas = Convertir(QStringLiteral("4"),
        { Tx(4, 1, "06 - RUC"), Tx(4, 2, "20100100100"), Tx(4, 6, "EMPRESA SAC"), Nu(4, 7, "100"),
            Tx(5, 1, "1"), Tx(5, 2, "10203040"), Tx(5, 3, "PEREZ"), Tx(5, 5, "JUAN"), Nu(5, 7, "-5"),
            Tx(6, 1, "99"), Tx(6, 3, "ABC"), Nu(6, 7, "1"), Tx(7, 3, "SOLO APELLIDO") });
    // The type keeps only the code before " - "; the third field is 1 on the type 1 row and 0 on
    // the others, "ABC" comes out as AB, and row 7 with only a surname gives no line.
    EXPECT_EQ(lineas,
        QStringList({ "06|20100100100|0||||EMPRESA SAC|100|", "1|10203040|1|PEREZ||JUAN||-5|", "99||0|AB||||1|" }));
}

TEST_F(ConvertirExcelATextoTest, RentalsKeepTheZerosOfTheGeographicCode)
{
    QList<CeldaXls> celdas { Tx(4, 1, "6"), Tx(4, 2, "20100100100"), Nu(4, 3, "1200"), Nu(4, 4, "2"),
        { 4, 7, 'z', QStringLiteral("010101") }, Tx(4, 18, "FRENTE AL PARQUE") };
    EXPECT_EQ(Convertir(QStringLiteral("11"), celdas),
        QStringList({ "6|20100100100|1200|2|||010101|||||||||||FRENTE AL PARQUE|" }));
}

TEST_F(ConvertirExcelATextoTest, PartnersAndNothingWrittenBesideTheWorkbook)
{
    const QStringList lineas = Convertir(QStringLiteral("1"),
        { Nu(4, 1, "1"), Tx(4, 2, "6"), Tx(4, 3, "20100100100"), Tx(4, 4, "SOCIO SA"), Tx(4, 6, "9589 PERU"),
            Nu(4, 7, "50.5"), { 4, 8, 'd', QStringLiteral("2010-01-15") } });
    // "9589 PERU" keeps only the code before the blank, and the date cell is written as
    // dd/MM/yyyy.
    EXPECT_EQ(lineas, QStringList({ "1|6|20100100100|SOCIO SA||9589|50.5|15/01/2010|" }));
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList({ "09471.xls" }));
}

TEST_F(ConvertirExcelATextoTest, FailuresReachTheCaller)
{
    const auto numero = [&](const QString& ruta, const QString& formato) {
        try {
            imports::ConvertirExcelATexto(ruta, formato);
        } catch (const basic::RuntimeError& e) {
            return e.number();
        }
        return 0;
    };
    // A missing workbook gives 53, format 2 on a valid book gives 5, and format 3 on the same book
    // converts with no error.
    EXPECT_EQ(numero(path(QStringLiteral("falta.xls")), QStringLiteral("3")), 53);
    ASSERT_TRUE(test::EscribirLibroXls(path(QStringLiteral("ok.xls")), { Tx(4, 1, "x") }));
    EXPECT_EQ(numero(path(QStringLiteral("ok.xls")), QStringLiteral("2")), 5);
    EXPECT_EQ(numero(path(QStringLiteral("ok.xls")), QStringLiteral("3")), 0);
}

} // namespace
