/*
 * Tests the DAO-style record set over a small keyed table R: moving and positioning, field types
 * and typed values, writes through AddNew, Edit and Delete under the table's rules, naming of
 * same-named columns in a join, and paged reads through QueryPager. Each test gets a fresh file
 * from JetDbTest. This fixture's SetUp adds R, a zero-length rule on t and three rows keyed 1 to
 * 3. Failures are checked with errorOf, which returns the JetError number a call throws, so each
 * expectation names the engine number the call must raise.
 */
#include "JetTestDb.h"

#include "jet/QueryPager.h"
#include "jet/Recordset.h"

using basic::Variant;

namespace
{

class RecordsetTest : public JetDbTest
{
protected:
    void SetUp() override
    {
        // The base SetUp creates the file and db, so it must run before any table is made.
        JetDbTest::SetUp();
        db->Execute(
            QStringLiteral("CREATE TABLE R (k INTEGER, t Text(10), s SHORT, d Date, y YESNO, m CURRENCY, "
                           "CONSTRAINT PK_R PRIMARY KEY (k))"));
        // Leaves t's required rule unchanged (nullopt) and sets its zero-length rule to true, so
        // AddNewEditDeleteWriteThroughWithTheRules can store QString() in t and read it back as a
        // string rather than failing.
        db->SetFieldRules(QStringLiteral("R"), { { QStringLiteral("t"), std::nullopt, true } });
        for (int k = 1; k <= 3; ++k)
            db->Execute(
                QStringLiteral("INSERT INTO R (k, t) VALUES (?, ?)"), { k, QStringLiteral("r%1").arg(k) });
    }
};

TEST_F(RecordsetTest, MovesAndPositionsAsDao)
{
    auto rs = db->OpenRecordset(QStringLiteral("SELECT * FROM R ORDER BY k"), jet::dbOpenSnapshot);
    // The set opens on its first row, so it is not at BOF and a field can be read at once.
    EXPECT_FALSE(rs->IsBOF());
    EXPECT_EQ(rs->RecordCount(), 3);
    EXPECT_EQ(rs->Fields(QStringLiteral("K")).Value().toLong(), 1);
    rs->MoveNext();
    // AbsolutePosition counts from 0: after one MoveNext from k = 1, the row k = 2 is at position
    // 1.
    EXPECT_EQ(rs->AbsolutePosition(), 1);
    const auto mark = rs->bookmark();
    rs->MoveLast();
    // An integer index on the record set picks a field by ordinal: index 1 is t on the last row,
    // "r3".
    EXPECT_EQ((*rs)[1].Value().toString(), "r3");
    rs->MoveNext();
    EXPECT_TRUE(rs->IsEOF());
    // Moving or reading a field past EOF throws 3021 rather than clamping.
    EXPECT_EQ(errorOf([&] { rs->MoveNext(); }), 3021);
    EXPECT_EQ(errorOf([&] { rs->Fields(0).Value(); }), 3021);
    rs->setBookmark(mark);
    EXPECT_EQ((*rs)(QStringLiteral("t")).Value().toString(), "r2");
    // A Move that runs past the start lands on BOF instead of throwing: from position 1, -5 passes
    // the first row.
    rs->Move(-5);
    EXPECT_TRUE(rs->IsBOF());
    // Position 2 is the third row in k order, so field 0 reads 3.
    rs->setAbsolutePosition(2);
    EXPECT_EQ(rs->Fields(0).Value().toLong(), 3);
    EXPECT_EQ(errorOf([&] { rs->Fields(QStringLiteral("nope")); }), 3265);
    EXPECT_EQ(errorOf([&] { rs->Edit(); }), 3027); // a snapshot is read-only

    // With no rows, EOF and BOF are both true and MoveFirst throws the same 3021 as a move past
    // the end.
    auto empty = db->OpenRecordset(QStringLiteral("SELECT * FROM R WHERE k = 99"), jet::dbOpenSnapshot);
    EXPECT_TRUE(empty->IsEOF());
    EXPECT_TRUE(empty->IsBOF());
    EXPECT_EQ(empty->RecordCount(), 0);
    EXPECT_EQ(errorOf([&] { empty->MoveFirst(); }), 3021);
}

TEST_F(RecordsetTest, FieldsReportJetTypesAndTypedValues)
{
    // The #...# literal reads month first: #2/1/2015# is 1 February 2015, checked below.
    db->Execute(QStringLiteral("UPDATE R SET s = 7, d = #2/1/2015#, y = True, m = 12.5 WHERE k = 1"));
    auto rs = db->OpenRecordset(
        QStringLiteral("SELECT k, t, s, d, y, m, k * 2 AS twice, t & 'x' FROM R WHERE k = 1"));
    // A computed column takes the type of its result: k * 2 is dbLong and a text concatenation is
    // dbText.
    const int types[] = { jet::dbLong, jet::dbText, jet::dbInteger, jet::dbDate, jet::dbBoolean,
        jet::dbCurrency, jet::dbLong, jet::dbText };
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(rs->Fields(i).Type(), types[i]) << i;
    EXPECT_EQ(rs->Fields(1).Size(), 10);
    // The unnamed concatenation gets the generated name Expr1000.
    EXPECT_EQ(rs->Fields(7).Name(), "Expr1000");
    EXPECT_EQ(rs->Fields(2).Value().type(), Variant::Type::Integer);
    EXPECT_EQ(rs->Fields(3).Value().rawDate().date(), QDate(2015, 2, 1));
    EXPECT_EQ(rs->Fields(4).Value().type(), Variant::Type::Boolean);
    EXPECT_TRUE(rs->Fields(4).Value().rawBool());
    EXPECT_EQ(rs->Fields(5).Value().type(), Variant::Type::Currency);
}

TEST_F(RecordsetTest, AddNewEditDeleteWriteThroughWithTheRules)
{
    auto rs = db->OpenRecordset(QStringLiteral("SELECT * FROM R WHERE k >= 2 ORDER BY k"));
    ASSERT_TRUE(rs->Updatable());
    rs->AddNew();
    rs->Fields(QStringLiteral("k")) = Variant(10);
    // An empty string is accepted in t only because of the zero-length rule set in SetUp.
    rs->Fields(QStringLiteral("t")) = Variant(QString());
    // Text in a Date column is converted on Update: "31/12/2015" is read back as 31 December 2015.
    rs->Fields(QStringLiteral("d")) = Variant(QStringLiteral("31/12/2015"));
    rs->Update();
    // The set now holds k = 2, 3 and the new 10; the added row joins the set without moving the
    // current row.
    EXPECT_EQ(rs->RecordCount(), 3);
    EXPECT_EQ(rs->Fields(0).Value().toLong(), 2); // the current record stays where it was
    // LastModified gives a bookmark to the row just added, the way to reach it after Update.
    rs->setBookmark(rs->LastModified());
    EXPECT_EQ(rs->Fields(QStringLiteral("d")).Value().rawDate().date(), QDate(2015, 12, 31));
    EXPECT_TRUE(rs->Fields(QStringLiteral("t")).Value().isString()); // "" stays "", not Null
    EXPECT_TRUE(rs->Fields(QStringLiteral("s")).Value().isNull());

    // Rules and keys apply; a failed Update keeps the buffer.
    rs->AddNew();
    rs->Fields(QStringLiteral("k")) = Variant(2);
    // Key 2 already exists, so Update throws 3022; the set stays in add mode with its buffer, and
    // CancelUpdate is needed to leave it.
    EXPECT_EQ(errorOf([&] { rs->Update(); }), 3022);
    EXPECT_EQ(rs->editMode(), jet::Recordset::dbEditAdd);
    rs->CancelUpdate();
    rs->MoveFirst();
    rs->Edit();
    // Eleven characters overflow Text(10); the check runs at assignment, so the error comes before
    // Update.
    EXPECT_EQ(
        errorOf([&] { rs->Fields(QStringLiteral("t")) = Variant(QStringLiteral("elevenchars")); }), 3163);
    EXPECT_EQ(errorOf([&] { rs->Fields(QStringLiteral("s")) = Variant(QStringLiteral("abc")); }), 3421);
    rs->Fields(QStringLiteral("t")) = Variant(QStringLiteral("changed"));
    rs->Update();
    EXPECT_EQ(db->Lookup(QStringLiteral("SELECT t FROM R WHERE k = 2")).toString(), "changed");

    // After Delete the current row is the deleted one: reading it throws 3167 until the set moves.
    rs->Delete();
    EXPECT_EQ(errorOf([&] { rs->Fields(0).Value(); }), 3167);
    rs->MoveNext();
    EXPECT_EQ(rs->Fields(0).Value().toLong(), 3);
    // Only k = 3 and 10 remain, at positions 0 and 1.
    EXPECT_EQ(rs->RecordCount(), 2);
    EXPECT_EQ(rs->AbsolutePosition(), 0); // the deleted row no longer counts
    rs->setAbsolutePosition(1);
    EXPECT_EQ(rs->Fields(0).Value().toLong(), 10);
    EXPECT_EQ(count("R"), 3);
    // Assigning without Edit or AddNew throws 3020 even on a live row.
    EXPECT_EQ(errorOf([&] { rs->Fields(0) = Variant(5); }), 3020);

    auto agg = db->OpenRecordset(QStringLiteral("SELECT count(*) AS n FROM R"));
    // An aggregate cannot be written back, so AddNew throws 3027, as on a snapshot.
    EXPECT_FALSE(agg->Updatable());
    EXPECT_EQ(errorOf([&] { agg->AddNew(); }), 3027);
}

// The row a dynaset shows after its own AddNew or Edit is the row as stored: the same
// values and types a fresh read gives, on our own tables and on a table made elsewhere
// (here with a default and a row id key, which only a read can tell).
TEST_F(RecordsetTest, WrittenRowsShowAsStored)
{
    // W is made through the program with its own types; X is made raw with a row id key and a
    // default, so both paths of writing back are compared.
    db->Execute(QStringLiteral("CREATE TABLE W (c Text(5), s SHORT, d Date, y YESNO, m CURRENCY, f SINGLE, t Text(10), "
                               "CONSTRAINT PK_W PRIMARY KEY (c))"));
    db->ExecuteRaw(QStringLiteral("CREATE TABLE X (id INTEGER PRIMARY KEY, n INTEGER, t TEXT DEFAULT 'none', d TEXT)"));
    struct Caso {
        const char* consulta;
        const char* clave;
    };
    for (const Caso& c : { Caso { "SELECT * FROM W", "c" }, Caso { "SELECT * FROM X", "n" } }) {
        auto rs = db->OpenRecordset(QString::fromLatin1(c.consulta));
        // propia is true only for W, the table with the program's types.
        const bool propia = QByteArray(c.clave) == "c";
        rs->AddNew();
        // The key is given as text "20"; the later WHERE ... = 20 finds it in both tables, X's
        // INTEGER column included.
        rs->Fields(QString::fromLatin1(c.clave)) = Variant(QStringLiteral("20"));
        if (propia) {
            // Each value is of another type than its column (7.0 for SHORT, 5 for Yes/No, text for
            // currency), so the record set must show the converted, stored form.
            rs->Fields(QStringLiteral("s")) = Variant(7.0);
            rs->Fields(QStringLiteral("d")) = Variant(QStringLiteral("31/12/2015 10:20:30"));
            rs->Fields(QStringLiteral("y")) = Variant(5);
            rs->Fields(QStringLiteral("m")) = Variant(QStringLiteral("12.5"));
            rs->Fields(QStringLiteral("f")) = Variant(0.1);
        }
        rs->Update();
        rs->setBookmark(rs->LastModified());
        rs->Edit();
        rs->Fields(QStringLiteral("t")) = Variant(15);
        rs->Update();
        // A separate snapshot gives the fresh read the written row must match field by field.
        auto leido = db->OpenRecordset(
            QString::fromLatin1(c.consulta) + QStringLiteral(" WHERE %1 = 20").arg(QLatin1String(c.clave)),
            jet::dbOpenSnapshot);
        ASSERT_FALSE(leido->IsEOF()) << c.consulta;
        ASSERT_EQ(rs->FieldCount(), leido->FieldCount());
        for (int i = 0; i < rs->FieldCount(); ++i) {
            const Variant a = rs->Fields(i).Value(), b = leido->Fields(i).Value();
            EXPECT_EQ(a.type(), b.type()) << c.consulta << " " << i;
            // Nulls are compared as empty text so a Null on one side only still shows as a
            // mismatch of type above.
            EXPECT_EQ(a.isNull() ? QString() : a.toString(), b.isNull() ? QString() : b.toString())
                << c.consulta << " " << i;
        }
        if (!propia) {
            // X's row id is filled in by SQLite as 1 for the first row, and the record set shows
            // it after Update.
            EXPECT_EQ(rs->Fields(QStringLiteral("id")).Value().toLong(), 1);
            EXPECT_EQ(rs->Fields(QStringLiteral("t")).Value().toString(), "15");
            EXPECT_TRUE(rs->Fields(QStringLiteral("d")).Value().isNull());
        }
    }
}

TEST_F(RecordsetTest, ColumnsOfOneNameFromTwoTablesAreQualified)
{
    db->Execute(QStringLiteral(
        "CREATE TABLE PARAM (Numero Text(3), Argumento Text(10), Funcion Text(100), s Text(1))"));
    db->Execute(QStringLiteral("INSERT INTO PARAM VALUES ('976', 'r2', 'PERU', 'x')"));
    // Both tables have a column s, so the fields are qualified as A.s and B.s; Funcion is unique
    // and is found by its bare name in any case.
    auto rs = db->OpenRecordset(QStringLiteral("SELECT  *,MID(B.FUNCION,1,2) AS PAIS FROM R AS A, PARAM AS B "
                                               "WHERE B.NUMERO='976' AND B.ARGUMENTO = t"));
    // The join matches only R's row whose t is 'r2', so A.k is 2 and MID of 'PERU' from 1 for 2 is
    // "PE".
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_FALSE(rs->Updatable());
    EXPECT_EQ(rs->Fields(QStringLiteral("A.k")).Value().toLong(), 2);
    EXPECT_EQ(rs->Fields(QStringLiteral("Funcion")).Value().toString(), "PERU");
    EXPECT_EQ(rs->Fields(QStringLiteral("PAIS")).Value().toString(), "PE");
    EXPECT_EQ(rs->Fields(QStringLiteral("B.s")).Value().toString(), "x");
    EXPECT_TRUE(rs->Fields(QStringLiteral("A.s")).Value().isNull());
    // The bare name s is ambiguous between the two tables and is not found (3265).
    EXPECT_EQ(errorOf([&] { rs->Fields(QStringLiteral("s")); }), 3265);
}

TEST_F(RecordsetTest, BareTableNameAndPagedAccess)
{
    for (int k = 4; k <= 25; ++k)
        db->Execute(QStringLiteral("INSERT INTO R (k, t) VALUES (?, 'x')"), { k });
    // A bare table name opens the whole table: 25 rows and R's 6 columns.
    auto rs = db->OpenRecordset(QStringLiteral("R"), jet::dbOpenTable);
    EXPECT_EQ(rs->RecordCount(), 25);
    EXPECT_EQ(rs->FieldCount(), 6);

    jet::QueryPager pager(*db, QStringLiteral("SELECT k, t FROM R WHERE k > ? ORDER BY k"), { Variant(5) });
    // k > 5 leaves k = 6 to 25, 20 rows.
    EXPECT_EQ(pager.count(), 20);
    // fetch(10, 4) skips 10 rows and returns 4, so the first row is k = 16.
    const auto page = pager.fetch(10, 4);
    ASSERT_EQ(page.size(), 4);
    EXPECT_EQ(page.at(0).at(0).toLong(), 16);
    EXPECT_EQ(pager.fields().at(1).type, jet::dbText);
    // An offset past the 20 rows returns an empty page, not an error.
    EXPECT_TRUE(pager.fetch(30, 5).isEmpty());

    // An expression has the type of its value in the first row.
    jet::QueryPager expr(*db, QStringLiteral("SELECT t, k * 1.5 AS x FROM R ORDER BY k"));
    const QList<jet::FieldDef> campos = expr.fields();
    ASSERT_EQ(campos.size(), 2);
    EXPECT_EQ(campos.at(0).type, jet::dbText);
    // The first row has k = 1, so k * 1.5 is 1.5 and the column is dbDouble.
    EXPECT_EQ(campos.at(1).type, jet::dbDouble);
}

} // namespace
