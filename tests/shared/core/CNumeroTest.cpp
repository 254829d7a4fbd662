#include "BaseDePrueba.h"

#include "jet/Database.h"
#include "jet/Recordset.h"
#include "shared/core/CNumero.h"
#include "shared/core/Globals.h"

#include <QDate>

using basic::Variant;
using shared::CalcularCNumero;

namespace {

const Variant kCodigo = Variant("999999"); // the cNumero column: never part of the code

TEST(CNumeroTest, WorkedExample)
{
    const QList<Variant> fila = {Variant::fromInteger(6), Variant("2015"), Variant(" AB "),
                                 Variant::fromDate(QDate(2015, 12, 31)), kCodigo};
    EXPECT_EQ(CalcularCNumero(fila, 2), "021996");
}

TEST(CNumeroTest, EdgeCases)
{
    struct Caso {
        const char* nombre;
        QList<Variant> fila;
        int n;
        const char* esperado;
    };
    const Caso casos[] = {
        {"fields after n that are Null, Empty or yes/no fold to 000",
         {Variant("7"), Variant::null(), Variant(), Variant::fromBool(true), kCodigo}, 1, "007000"},
        {"a stored 1500.5 folds as its text 1500.5 (1039)", {Variant("0"), Variant(1500.5), kCodigo}, 1, "000039"},
        {"a negative first sum keeps its digits", {Variant(-2021), Variant::fromLong(0), kCodigo}, 2, "021000"},
        {"outer blanks count for nothing, inner blanks as code 32",
         {Variant("0"), Variant("  A B  "), kCodigo}, 1, "000327"}, // 65 + 2*32 + 3*66
        {"n = count - 1 leaves the second sum at 0", {Variant("12"), Variant("AB"), kCodigo}, 2, "012000"},
        {"n past the last field never takes cNumero in", {Variant("12"), Variant("5")}, 5, "012000"},
        {"a text in the first n that is not a number adds 0", {Variant("A1"), Variant("5"), kCodigo}, 2, "005000"},
        {"digit texts count by value, an 11-digit RUC included",
         {Variant("0947"), Variant("20100066603"), kCodigo}, 2, "550000"}, // 20100067550
        {"sums round half away from zero", {Variant(1.5), Variant(1), kCodigo}, 2, "003000"},
        {"1000 gives 000", {Variant(1000), kCodigo}, 1, "000000"},
        {"a Single folds with 7 significant digits", {Variant("0"), Variant::fromSingle(0.1f), kCodigo}, 1, "000144"},
        {"Currency folds as its number", {Variant("0"), Variant::fromCurrency(12.5), kCodigo}, 1, "000499"},
        {"number texts with an exponent, a bare point or a sign count by value",
         {Variant("1E+3"), Variant("5."), Variant("+.5"), kCodigo}, 3, "006000"}, // 1005.5
        {"texts that only look like numbers add 0",
         {Variant("5e"), Variant("."), Variant("-"), Variant("1,5"), Variant("7"), kCodigo}, 5, "007000"},
        {"a whole Double from 10^15 up counts by its 15-digit text",
         {Variant(1234567890123456.0), kCodigo}, 1, "460000"}, // 1.23456789012346E+15
        {"a whole Double folds as its digits", {Variant("0"), Variant(-1500.0), kCodigo}, 1, "000734"},
        {"a date in the first n adds its yyyymmdd number",
         {Variant::fromDate(QDate(2015, 1, 2)), kCodigo}, 1, "102000"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(CalcularCNumero(c.fila, c.n), c.esperado) << c.nombre;
}

TEST(CNumeroTest, LongTextsWithHighCodesAreComputedWide)
{
    // 300 letters "z": products up to 300 x 122 exceed 16 bits; the sum is
    // 122 x 300 x 301 / 2 = 5,508,300.
    const QList<Variant> fila = {Variant("1"), Variant(QString(300, QLatin1Char('z'))), kCodigo};
    EXPECT_EQ(CalcularCNumero(fila, 1), "001300");
    // An accented letter counts by its Windows-1252 code (ú = 250).
    EXPECT_EQ(CalcularCNumero({Variant("1"), Variant(QString::fromUtf8("ú")), kCodigo}, 1), "001250");
}

class CNumeroRecordsetTest : public BaseDePrueba {};

TEST_F(CNumeroRecordsetTest, ReadsTheRowInColumnOrderWithItsTypes)
{
    // A DET row: the key and I_VALOR summed (n = 6), idcasilla folded, cNumero left out.
    insertar("DET", {6, "20100066603", "2015", "0947", "015", "1500", "01", "ZZZZZZ"});
    auto rs = shared::db().OpenRecordset("SELECT * FROM DET", jet::dbOpenSnapshot);
    // 6 + 20100066603 + 2015 + 947 + 15 + 1500 = 20100071086; "01" = 48 + 2 x 49 = 146.
    EXPECT_EQ(CalcularCNumero(*rs, 6), "086146");
}

TEST_F(CNumeroRecordsetTest, WorkedExampleThroughAStoredRowAndAnEditBuffer)
{
    tabla("FILA", {numero("entero", jet::dbInteger), texto("anio", 4), texto("letras", 10), numero("fecha", jet::dbDate),
                   numero("monto", jet::dbDouble), texto("cNumero", 6)});
    insertar("FILA", {6, "2015", " AB ", basic::Variant::fromDate(QDate(2015, 12, 31)), basic::Variant::null(), "X"});
    auto rs = shared::db().OpenRecordset("SELECT * FROM FILA", jet::dbOpenDynaset);
    EXPECT_EQ(CalcularCNumero(*rs, 2), "021996");

    // A writer computes the code on the row it is adding, before storing it.
    rs->AddNew();
    rs->Fields("entero") = Variant::fromInteger(6);
    rs->Fields("anio") = Variant("2015");
    rs->Fields("letras") = Variant("AB");
    rs->Fields("fecha") = Variant::fromDate(QDate(2015, 12, 31));
    rs->Fields("monto") = Variant(1500.5);
    const QString codigo = CalcularCNumero(*rs, 2);
    EXPECT_EQ(codigo, "021035"); // 1996 + 1039
    rs->Fields("cNumero") = Variant(codigo);
    rs->Update();
    EXPECT_EQ(shared::db().Lookup("SELECT cNumero FROM FILA WHERE monto=1500.5").text(), "021035");
}

TEST_F(CNumeroRecordsetTest, NoCurrentRowIsPassedOn)
{
    auto rs = shared::db().OpenRecordset("SELECT * FROM DET", jet::dbOpenSnapshot);
    EXPECT_ANY_THROW(CalcularCNumero(*rs, 6));
}

// The code computed in SQL, as a save copies rows in one statement, is the code over the row
// read back through a record set, for every kind of column and for Nulls.
TEST_F(CNumeroRecordsetTest, TheSqlExpressionGivesTheCodeOfTheStoredRow)
{
    tabla("FILA", {numero("entero", jet::dbInteger), numero("largo", jet::dbLong), numero("simple", jet::dbSingle),
                   numero("moneda", jet::dbCurrency), numero("doble", jet::dbDouble), numero("fecha", jet::dbDate),
                   numero("sino", jet::dbBoolean), texto("letras", 20), texto("cNumero", 6)});
    insertar("FILA", {6, 20100066603.0 / 1e4, 0.1, 12.3456, 1500.5, Variant::fromDate(QDate(2015, 12, 31)), true,
                      QString::fromUtf8(" Ñandú "), "X"});
    insertar("FILA", {Variant::null(), Variant::null(), Variant::null(), Variant::null(), Variant::null(),
                      Variant::null(), Variant::null(), Variant::null(), Variant::null()});
    insertar("FILA", {-3, 7, 1.0 / 3, -0.5, 1e20, Variant::fromDate(QDate(1899, 12, 30)), false, "12", "Y"});
    jet::Database& db = shared::db();
    const jet::TableDef def = db.GetTableDef("FILA");
    QStringList campos;
    for (const jet::FieldDef& f : def.fields)
        campos << (f.name == "cNumero" ? QStringLiteral("NULL") : QLatin1Char('"') + f.name + QLatin1Char('"'));
    for (int16_t n : {int16_t(0), int16_t(3), int16_t(5), int16_t(9)}) {
        const auto sql = db.QueryRaw(QStringLiteral("SELECT %1 FROM FILA ORDER BY rowid")
                                         .arg(shared::ExpresionCNumero(db, def, n, campos)));
        auto rs = db.OpenRecordset("SELECT * FROM FILA", jet::dbOpenSnapshot);
        for (int fila = 0; !rs->IsEOF(); rs->MoveNext(), ++fila)
            EXPECT_EQ(sql.at(fila).at(0).text(), CalcularCNumero(*rs, n)) << "row " << fila << ", n " << n;
    }
}

} // namespace
