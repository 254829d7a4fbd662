/*
 * Tests how table definitions, keys and field rules are kept in the SQLite file and how the rules
 * stored with each table behave. SchemaTest builds ACTA with two rows, and its rows() helper
 * renders every row through a snapshot so a test can show that a schema change kept the data.
 * ReglasSchemaTest adds the keyed table Z and opens the same file through a plain SQLite
 * connection, OtraHerramienta, so the stored rules are checked both with and without the program's
 * connection. Tests that use that connection first reset db and reopen it afterwards, and some
 * edit the stored schema to build files with the earlier rules.
 */
#include "JetTestDb.h"

#include "support/EsquemaAnterior.h"

#include <QStringList>
#include <functional>
#include <sqlite3.h>

using basic::Variant;

namespace
{

class SchemaTest : public JetDbTest
{
protected:
    void SetUp() override
    {
        JetDbTest::SetUp();
        // Text(06) gives per_pag a size of 6, checked in the table definition.
        db->Execute(QStringLiteral("CREATE TABLE ACTA (tip_doc_d BYTE, doc_id_d TEXT(15), per_pag Text(06), "
                                   "saluti Text(15), fec date, cnumero text(6))"));
        db->Execute(
            QStringLiteral("INSERT INTO ACTA VALUES (6, '20100', '201501', '10', #1/31/2015#, '000000')"));
        // The second row holds Null in saluti and fec, which the zero-length and required rule
        // tests rely on.
        db->Execute(QStringLiteral("INSERT INTO ACTA VALUES (6, '20100', '201502', Null, Null, '000000')"));
    }

    // Renders each row as fields joined by '|', with Null written as "Null" so it differs from an
    // empty string; ordered by per_pag so the order stays the same across key changes.
    QStringList rows()
    {
        QStringList out;
        auto rs
            = db->OpenRecordset(QStringLiteral("SELECT * FROM ACTA ORDER BY per_pag"), jet::dbOpenSnapshot);
        for (; !rs->IsEOF(); rs->MoveNext()) {
            QStringList cells;
            for (int i = 0; i < rs->FieldCount(); ++i)
                cells << (rs->Fields(i).Value().isNull() ? QStringLiteral("Null")
                                                         : rs->Fields(i).Value().toString());
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
};

TEST_F(SchemaTest, TableDefsKeepPhysicalOrderTypesAndRules)
{
    // Table lookups ignore case, while TableNames returns the name as it was created.
    EXPECT_TRUE(db->TableExists(QStringLiteral("acta")));
    EXPECT_EQ(db->TableNames(), QStringList { "ACTA" });
    const jet::TableDef def = db->GetTableDef(QStringLiteral("Acta"));
    QStringList names;
    for (const auto& f : def.fields)
        names << f.name;
    // Fields come back in the order of the CREATE TABLE.
    EXPECT_EQ(names, QStringList({ "tip_doc_d", "doc_id_d", "per_pag", "saluti", "fec", "cnumero" }));
    EXPECT_EQ(def.Fields(QStringLiteral("TIP_DOC_D")).type, jet::dbByte);
    EXPECT_EQ(def.Fields(2).size, 6);
    EXPECT_EQ(def.Fields(4).type, jet::dbDate);
    // A new text field refuses zero-length strings by default, which is why
    // FieldRulesChangeOnATableWithRows first gets 3315.
    EXPECT_FALSE(def.Fields(3).allowZeroLength);
    EXPECT_FALSE(def.hasPrimaryKey());
    EXPECT_EQ(errorOf([&] { db->GetTableDef(QStringLiteral("nowhere")); }), 3265);
}

TEST_F(SchemaTest, CreateAndDropReportTheEngineNumbers)
{
    // The name is taken in another case, so the create fails with 3010.
    EXPECT_EQ(errorOf([&] { db->Execute(QStringLiteral("CREATE TABLE acta (a Text(1))")); }), 3010);
    EXPECT_EQ(errorOf([&] { db->Execute(QStringLiteral("DROP TABLE TMPACTA")); }), 3376);
    db->Execute(QStringLiteral("CREATE TABLE TMPACTA (a Text(1))"));
    db->Execute(QStringLiteral("DROP TABLE TMPACTA"));
    EXPECT_FALSE(db->TableExists(QStringLiteral("TMPACTA")));
    // A missing table gives a different number by the call: 3065 from Execute, 3078 from
    // OpenRecordset.
    EXPECT_EQ(errorOf([&] { db->Execute(QStringLiteral("SELECT * FROM TMPACTA")); }), 3065);
    EXPECT_EQ(errorOf([&] { db->OpenRecordset(QStringLiteral("SELECT * FROM TMPACTA")); }), 3078);
}

TEST_F(SchemaTest, PrimaryKeyIsAddedAndDroppedKeepingRowsAndOrder)
{
    const QStringList before = rows();
    db->Execute(
        QStringLiteral("ALTER TABLE ACTA ADD CONSTRAINT PK_ACTA PRIMARY KEY (tip_doc_d, doc_id_d, per_pag)"));
    // Adding the key rebuilds nothing visible: the rows and their values are unchanged.
    EXPECT_EQ(rows(), before);
    jet::TableDef def = db->GetTableDef(QStringLiteral("ACTA"));
    EXPECT_EQ(def.primaryKeyName, "PK_ACTA");
    EXPECT_EQ(def.primaryKey, QStringList({ "tip_doc_d", "doc_id_d", "per_pag" }));
    EXPECT_EQ(def.Fields(4).type, jet::dbDate);
    EXPECT_EQ(errorOf([&] {
        db->Execute(
            QStringLiteral("INSERT INTO ACTA (tip_doc_d, doc_id_d, per_pag) VALUES (6, '20100', '201501')"));
    }),
        3022);
    // A table takes one primary key; a second one throws 3283.
    EXPECT_EQ(errorOf([&] {
        db->Execute(QStringLiteral("ALTER TABLE ACTA ADD CONSTRAINT PK2 PRIMARY KEY (per_pag)"));
    }),
        3283);
    // The key is dropped by its own name; the name PrimaryKey does not match PK_ACTA and gives
    // 3371.
    EXPECT_EQ(
        errorOf([&] { db->Execute(QStringLiteral("ALTER TABLE ACTA DROP Constraint PrimaryKey")); }), 3371);
    db->Execute(QStringLiteral("ALTER TABLE ACTA DROP Constraint PK_ACTA"));
    EXPECT_FALSE(db->GetTableDef(QStringLiteral("ACTA")).hasPrimaryKey());
    EXPECT_EQ(rows(), before);

    // Rows that break the new key: 3022, and the table is left as it was.
    db->Execute(
        QStringLiteral("INSERT INTO ACTA (tip_doc_d, doc_id_d, per_pag) VALUES (6, '20100', '201501')"));
    // With the key gone, a duplicate of the first row can be inserted and is kept in the snapshot
    // to compare against.
    const QStringList withDuplicate = rows();
    EXPECT_EQ(errorOf([&] {
        db->Execute(QStringLiteral(
            "ALTER TABLE ACTA ADD CONSTRAINT PK_ACTA PRIMARY KEY (tip_doc_d, doc_id_d, per_pag)"));
    }),
        3022);
    // The failed ADD CONSTRAINT left no key, and the rows, duplicate included, are as before.
    EXPECT_FALSE(db->GetTableDef(QStringLiteral("ACTA")).hasPrimaryKey());
    EXPECT_EQ(rows(), withDuplicate);
}

TEST_F(SchemaTest, FieldRulesChangeOnATableWithRows)
{
    const QStringList before = rows();
    // saluti refuses '' before its rules change.
    EXPECT_EQ(errorOf([&] { db->Execute(QStringLiteral("UPDATE ACTA SET saluti = ''")); }), 3315);
    // Each entry is a name, a required value and a zero-length value; nullopt leaves a rule as it
    // is.
    db->SetFieldRules(QStringLiteral("ACTA"),
        { { QStringLiteral("saluti"), std::nullopt, true },
            { QStringLiteral("fec"), false, true } }); // AZL ignored on a date
    EXPECT_EQ(rows(), before);
    jet::TableDef def = db->GetTableDef(QStringLiteral("ACTA"));
    EXPECT_TRUE(def.Fields(QStringLiteral("saluti")).allowZeroLength);
    EXPECT_FALSE(def.Fields(QStringLiteral("fec")).allowZeroLength);
    // Only row 201502 had a Null saluti, so exactly one row now holds ''.
    db->Execute(QStringLiteral("UPDATE ACTA SET saluti = '' WHERE per_pag = '201502'"));
    EXPECT_EQ(db->Lookup(QStringLiteral("SELECT count(*) FROM ACTA WHERE saluti = ''")).toLong(), 1);

    // Required on a column holding Null fails with 3314 and changes nothing.
    EXPECT_EQ(errorOf([&] {
        // Row 201502 holds Null in fec, so making it required fails and the required flag stays
        // false.
        db->SetFieldRules(QStringLiteral("ACTA"), { { QStringLiteral("fec"), true, std::nullopt } });
    }),
        3314);
    EXPECT_FALSE(db->GetTableDef(QStringLiteral("ACTA")).Fields(QStringLiteral("fec")).required);
    // Every row has '000000' in cnumero, so it can be made required, and a later Null is refused
    // with 3314.
    db->SetFieldRules(QStringLiteral("ACTA"), { { QStringLiteral("cnumero"), true, std::nullopt } });
    EXPECT_EQ(errorOf([&] { db->Execute(QStringLiteral("UPDATE ACTA SET cnumero = Null")); }), 3314);
    EXPECT_EQ(errorOf([&] {
        db->SetFieldRules(QStringLiteral("ACTA"), { { QStringLiteral("nope"), true, std::nullopt } });
    }),
        3265);
}

TEST_F(SchemaTest, AddColumnGoesLastAndKeepsRows)
{
    const QStringList before = rows();
    db->Execute(QStringLiteral("ALTER TABLE ACTA ADD COLUMN factor Text(10)"));
    const jet::TableDef def = db->GetTableDef(QStringLiteral("ACTA"));
    EXPECT_EQ(def.fields.last().name, "factor");
    EXPECT_EQ(def.fields.last().size, 10);
    QStringList expected;
    for (const QString& r : before)
        expected << r + QStringLiteral("|Null");
    EXPECT_EQ(rows(), expected);
    // ADD without the COLUMN keyword is also read as adding a column; the name already exists, so
    // 3380.
    EXPECT_EQ(errorOf([&] { db->Execute(QStringLiteral("ALTER TABLE ACTA ADD factor Text(10)")); }), 3380);
}

TEST_F(SchemaTest, SelectIntoCopiesTypesAndRows)
{
    // The new table's columns copy the source types and sizes, with the parameter picking only row
    // 201501.
    db->Execute(
        QStringLiteral("SELECT per_pag, fec, saluti & '' AS s INTO COPIA FROM ACTA WHERE per_pag = ?"),
        { QStringLiteral("201501") });
    const jet::TableDef def = db->GetTableDef(QStringLiteral("COPIA"));
    ASSERT_EQ(def.FieldCount(), 3);
    EXPECT_EQ(def.Fields(0).size, 6);
    EXPECT_EQ(def.Fields(1).type, jet::dbDate);
    EXPECT_EQ(count("COPIA"), 1);
}

} // namespace

namespace
{

// A plain SQLite connection, without the program's functions, as another tool opens the file.
struct OtraHerramienta {
    // The path is passed as UTF-8, and no program function is registered on this connection.
    explicit OtraHerramienta(const QString& ruta) { sqlite3_open(ruta.toUtf8().constData(), &h); }
    ~OtraHerramienta() { sqlite3_close(h); }
    // Copying is deleted so the handle is closed once, by one destructor.
    OtraHerramienta(const OtraHerramienta&) = delete;
    OtraHerramienta& operator=(const OtraHerramienta&) = delete;
    // The error message, or "" when the statement ran.
    QString ejecutar(const QString& sql)
    {
        char* error = nullptr;
        // sqlite3_exec runs each ';'-separated statement in turn and stops at the first error.
        const int rc = sqlite3_exec(h, sql.toUtf8().constData(), nullptr, nullptr, &error);
        const QString texto = rc == SQLITE_OK ? QString() : QString::fromUtf8(error ? error : "?");
        // sqlite3_free of a null pointer does nothing, so this runs whether or not an error was
        // set.
        sqlite3_free(error);
        return texto;
    }
    sqlite3* h = nullptr;
};

class ReglasSchemaTest : public SchemaTest
{
protected:
    void SetUp() override
    {
        SchemaTest::SetUp();
        db->Execute(QStringLiteral("CREATE TABLE Z (k Text(5), d Date, y YESNO, n Double, "
                                   "CONSTRAINT PK_Z PRIMARY KEY (k))"));
        // The date is passed as day-first text and is stored as 2015-12-31.
        db->Execute(QStringLiteral("INSERT INTO Z VALUES ('a', ?, 1, 1.5)"),
            { Variant(QStringLiteral("31/12/2015")) });
        db->Execute(QStringLiteral("INSERT INTO Z VALUES ('b', Null, 0, Null)"));
    }
    // Reads the stored values raw through QueryRaw: a date shows as its stored text and Yes as -1,
    // so row a, inserted with y = 1, shows "-1".
    QStringList filasZ()
    {
        QStringList out;
        for (const auto& f : db->QueryRaw(QStringLiteral("SELECT k, d, y, n FROM Z ORDER BY k"))) {
            QStringList celdas;
            for (const Variant& v : f)
                celdas << (v.isNull() ? QStringLiteral("Null") : v.toString());
            out << celdas.join(u'|');
        }
        return out;
    }
};

// The rules and triggers use SQLite's own functions only: another tool checks the file, writes
// a well-formed date (a day at midnight is stored as the day) and a Yes/No (which takes its
// stored form), and is refused any other date text with the rule of 3464, as the program is.
TEST_F(ReglasSchemaTest, AnySqliteToolChecksAndWritesTheFile)
{
    EXPECT_TRUE(db->TablesOfEarlierRules().isEmpty());
    // db is closed so the file is checked and written only by connections without the program's
    // functions.
    db.reset();
    EXPECT_EQ(test::IntegridadSinFunciones(path), QStringLiteral("ok"));

    OtraHerramienta otra(path);
    // A leap day is a valid date; y = 5 is accepted and stored in its Yes/No form.
    EXPECT_EQ(otra.ejecutar(QStringLiteral("INSERT INTO Z VALUES ('c', '2016-02-29', 5, 2)")), QString());
    EXPECT_EQ(
        otra.ejecutar(QStringLiteral("INSERT INTO Z VALUES ('e', '2016-02-29 10:20:30', 0, 2)")), QString());
    // A day at midnight written with its time is stored as the plain day '2015-03-01', as the rows
    // below show.
    EXPECT_EQ(
        otra.ejecutar(QStringLiteral("INSERT INTO Z VALUES ('f', '2015-03-01 00:00:00', 0, 2)")), QString());
    EXPECT_EQ(
        otra.ejecutar(QStringLiteral("UPDATE Z SET d = '2015-01-02 00:00:00' WHERE k = 'b'")), QString());
    EXPECT_EQ(otra.ejecutar(QStringLiteral("UPDATE Z SET d = '2016-01-05 00:00:00', y = 1 WHERE k = 'c'")),
        QString());
    // Each of these is refused: day-first text, impossible days (2015 is not a leap year), a 'T'
    // separator, hour 24, a time without seconds, 'now' and ''; the message names rule 3464 and
    // column d.
    for (const char* mala : { "31/12/2015", "2015-02-30", "2015-02-29", "2015-02-29 00:00:00",
             "2015-03-01T10:00:00", "2015-03-01 24:00:00", "2015-03-01 00:00", "now", "" }) {
        SCOPED_TRACE(mala);
        EXPECT_TRUE(
            otra.ejecutar(QStringLiteral("INSERT INTO Z VALUES ('x', '%1', 0, 0)").arg(QLatin1String(mala)))
                .contains(QStringLiteral("jet:3464:d")));
    }
    // A bare number is refused by the other tool, unlike the program, which takes a serial number.
    EXPECT_TRUE(otra.ejecutar(QStringLiteral("INSERT INTO Z VALUES ('x', 42369, 0, 0)"))
                    .contains(QStringLiteral("jet:3464:d")));
    // The day at midnight is the same key as the day: a second row of it is a duplicate.
    EXPECT_EQ(otra.ejecutar(QStringLiteral("CREATE UNIQUE INDEX ZD ON Z (d)")), QString());
    // Row f already holds '2015-03-01' from its midnight form, so the plain day collides in the
    // unique index.
    EXPECT_TRUE(otra.ejecutar(QStringLiteral("INSERT INTO Z VALUES ('g', '2015-03-01', 0, 0)"))
                    .contains(QStringLiteral("UNIQUE")));
    // The index is dropped so the file is left with only the program's own schema.
    EXPECT_EQ(otra.ejecutar(QStringLiteral("DROP INDEX ZD")), QString());

    db = jet::Database::open(path);
    EXPECT_EQ(filasZ(),
        QStringList({ "a|2015-12-31|-1|1.5", "b|2015-01-02|0|Null", "c|2016-01-05|-1|2",
            "e|2016-02-29 10:20:30|0|2", "f|2015-03-01|0|2" }));
    auto rs = db->OpenRecordset(QStringLiteral("SELECT d FROM Z WHERE k = 'f'"), jet::dbOpenSnapshot);
    ASSERT_TRUE(rs->Fields(0).Value().isDate());
    EXPECT_EQ(rs->Fields(0).Value().rawDate(), QDateTime(QDate(2015, 3, 1), QTime(0, 0)));
    // A midnight date parameter matches the day stored for row f, once.
    EXPECT_EQ(db->Lookup(QStringLiteral("SELECT count(*) FROM Z WHERE d = ?"),
                    { Variant::fromDate(QDateTime(QDate(2015, 3, 1), QTime(0, 0))) })
                  .toLong(),
        1);
}

// The program writes the date forms it accepts in the stored form on every way a row takes:
// a copy from a text column, a serial number, an update, and a skipped bad row among good ones.
TEST_F(ReglasSchemaTest, TheProgramStoresEveryDateFormItAccepts)
{
    db->Execute(QStringLiteral("CREATE TABLE S (k Text(5), t Text(30))"));
    const char* textos[][2] = { { "c", "1/3/2015" }, { "e", "2015-03-01T10:20" },
        { "f", "2015-03-01 00:00:00" }, { "g", "mañana" } };
    for (const auto& t : textos)
        db->Execute(QStringLiteral("INSERT INTO S VALUES (?, ?)"),
            { QString::fromUtf8(t[0]), QString::fromUtf8(t[1]) });
    // One text row, 'mañana', is not a date, so the whole INSERT ... SELECT fails and no row is
    // added.
    EXPECT_EQ(errorOf([&] { db->Execute(QStringLiteral("INSERT INTO Z (k, d) SELECT k, t FROM S")); }), 3464);
    EXPECT_EQ(count(QStringLiteral("Z")), 2);
    // Without row g every text is a date form; row h comes from the serial number.
    db->Execute(
        QStringLiteral("INSERT INTO Z (k, d) SELECT k, t FROM S WHERE k <> 'g' UNION SELECT 'h', 42369"));
    // With dbInconsistent the row made from 'mañana' is skipped and the other three are stored.
    db->Execute(QStringLiteral("INSERT INTO Z SELECT k & 'x', t, 0, 0 FROM S"), jet::dbInconsistent);
    // Text dates read day first: '5/6/2014' is 5 June 2014 and '1/3/2015' is 1 March 2015.
    db->Execute(QStringLiteral("UPDATE Z SET d = '5/6/2014' WHERE k = 'b'"));
    db->Execute(QStringLiteral("UPDATE Z SET d = (SELECT t FROM S WHERE k = 'c') WHERE k = 'h'"));
    // Rows inserted with only k and d hold Null in y and n; '2015-03-01T10:20' gains seconds in
    // its stored form.
    EXPECT_EQ(filasZ(),
        QStringList({ "a|2015-12-31|-1|1.5", "b|2014-06-05|0|Null", "c|2015-03-01|Null|Null",
            "cx|2015-03-01|0|0", "e|2015-03-01 10:20:00|Null|Null", "ex|2015-03-01 10:20:00|0|0",
            "f|2015-03-01|Null|Null", "fx|2015-03-01|0|0", "h|2015-03-01|Null|Null" }));
}

// The program's connection runs no trigger of the file: what it writes raw is stored as written.
TEST_F(ReglasSchemaTest, TheProgramsConnectionRunsNoTriggers)
{
    int triggers = -1;
    // A value of -1 reads the setting without changing it; 0 means triggers are off.
    sqlite3_db_config(db->handle(), SQLITE_DBCONFIG_ENABLE_TRIGGER, -1, &triggers);
    EXPECT_EQ(triggers, 0);
    // ExecuteRaw writes past the program's conversions, so the midnight time and the 5 are stored
    // as written; row r is third in k order.
    db->ExecuteRaw(QStringLiteral("INSERT INTO Z VALUES ('r', '2015-03-01 00:00:00', 5, 0)"));
    EXPECT_EQ(filasZ().value(2), QStringLiteral("r|2015-03-01 00:00:00|5|0"));
}

// With no trigger to help, every way the program writes a row stores a day at midnight as the
// day and a Yes/No as -1: parameters, literals, SQL functions, copies by columns and by "*",
// SELECT ... INTO from another tool's table, and record sets.
TEST_F(ReglasSchemaTest, EveryWayTheProgramWritesStoresTheStoredForms)
{
    db->Execute(QStringLiteral("CREATE TABLE S (k Text(5), t Text(30), n Double, m Double)"));
    db->Execute(QStringLiteral("INSERT INTO S VALUES ('c', '2015-03-01 00:00:00', 3, 1)"));
    db->ExecuteRaw(QStringLiteral("CREATE TABLE AJENA (k TEXT, d DATETIME, y BOOLEAN, n REAL)"));
    db->ExecuteRaw(QStringLiteral("INSERT INTO AJENA VALUES ('i', '2015-03-01 00:00:00', 1, 1)"));
    const QDateTime medianoche(QDate(2015, 3, 1), QTime(0, 0));
    struct Escritura {
        const char* como;
        std::function<void()> escribir;
    };
    const Escritura escrituras[] = {
        { "parameters",
            [&] {
                db->Execute(QStringLiteral("INSERT INTO Z (k, d, y) VALUES ('p', ?, ?)"),
                    { Variant::fromDate(medianoche), Variant(5) });
                // A text with a leading space still reads as a true Yes/No.
                db->Execute(QStringLiteral("INSERT INTO Z (k, d, y) VALUES ('q', ?, ?)"),
                    { QStringLiteral("2015-03-01 00:00:00"), Variant(QStringLiteral(" 1")) });
            } },
        { "literals",
            [&] {
                db->Execute(QStringLiteral("INSERT INTO Z (k, d, y) VALUES ('l', #3/1/2015 00:00:00#, 7)"));
                // Any nonzero Yes/No such as 0.5 becomes -1; row b's Null date becomes the day.
                db->Execute(QStringLiteral("UPDATE Z SET d = '2015-03-01 00:00:00', y = 0.5 WHERE k = 'b'"));
            } },
        { "functions",
            [&] {
                db->Execute(QStringLiteral(
                    "INSERT INTO Z (k, d, y) VALUES ('f', datetime('2015-03-01'), IIf(1 = 1, 1, 0))"));
            } },
        { "copies",
            [&] {
                db->Execute(QStringLiteral("INSERT INTO Z (k, d, y) SELECT k, t, n FROM S"));
                // Z's columns k, d, y, n line up with 'cx' and S's t, n, m, so the copy by "*"
                // writes one row.
                db->Execute(QStringLiteral("INSERT INTO Z SELECT 'cx', * FROM (SELECT t, n, m FROM S)"));
                EXPECT_EQ(db->RecordsAffected(), 1);
            } },
        { "select into",
            [&] {
                // COPIA is made from a raw table with SQLite type names; its row shows the day and
                // -1 already in its stored form.
                db->Execute(QStringLiteral("SELECT * INTO COPIA FROM AJENA"));
                db->Execute(QStringLiteral("INSERT INTO Z SELECT * FROM COPIA"));
            } },
        { "record sets",
            [&] {
                auto rs = db->OpenRecordset(QStringLiteral("Z"));
                rs->AddNew();
                rs->Fields(QStringLiteral("k")) = Variant(QStringLiteral("r"));
                rs->Fields(QStringLiteral("d")) = Variant::fromDate(medianoche);
                rs->Fields(QStringLiteral("y")) = Variant(9);
                rs->Update();
            } },
    };
    for (const Escritura& e : escrituras) {
        SCOPED_TRACE(e.como);
        e.escribir();
    }
    const auto texto = [&](const QString& sql) {
        QStringList filas;
        for (const auto& f : db->QueryRaw(sql)) {
            QStringList celdas;
            for (const Variant& v : f)
                celdas << v.toString();
            filas << celdas.join(u'|');
        }
        return filas.join(u' ').toStdString();
    };
    EXPECT_EQ(texto(QStringLiteral("SELECT k, d, typeof(y), y FROM COPIA")), "i|2015-03-01|integer|-1");
    std::string esperado;
    // Every row but a, which the fixture wrote, should read as the day with integer -1.
    for (const char* k : { "b", "c", "cx", "f", "i", "l", "p", "q", "r" })
        esperado += std::string(esperado.empty() ? "" : " ") + k + "|2015-03-01|integer|-1";
    EXPECT_EQ(texto(QStringLiteral("SELECT k, d, typeof(y), y FROM Z WHERE k <> 'a' ORDER BY k")), esperado);
}

// The date rule of the version before this one refused a day at midnight written with its time:
// such a table, and no table of another tool, is of the earlier rules; once rebuilt it takes
// that form as the day.
TEST_F(ReglasSchemaTest, ATableWhoseDateRuleRefusedMidnightIsRebuilt)
{
    db.reset();
    {
        OtraHerramienta otra(path);
        // A table of another tool with its own CHECK, which must not be reported as a table of the
        // earlier rules.
        ASSERT_EQ(otra.ejecutar(QStringLiteral("CREATE TABLE AJENA (x TEXT CHECK (x <> 'no'))")), QString());
        // A fragment of Z's stored date rule; the replace below adds a test that refuses a
        // midnight time, giving Z an earlier-style rule, with single quotes doubled for the SQL
        // literal.
        const QString regla = QStringLiteral("THEN datetime(\"d\", '+0 days') IS \"d\" ELSE 0 END");
        ASSERT_EQ(otra.ejecutar(QStringLiteral(
                      "PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = replace(sql, '%1', '%2') "
                      "WHERE name = 'Z'; PRAGMA writable_schema = OFF")
                                    .arg(QString(regla).replace(u'\'', QStringLiteral("''")),
                                        QString(regla)
                                            .replace(QStringLiteral(" ELSE"),
                                                QStringLiteral(" AND substr(\"d\", 12) <> '00:00:00' ELSE"))
                                            .replace(u'\'', QStringLiteral("''")))),
            QString());
    }
    {
        // A new connection reads the edited schema, so the midnight form is now refused.
        OtraHerramienta otra(path);
        EXPECT_TRUE(otra.ejecutar(QStringLiteral("INSERT INTO Z VALUES ('f', '2015-03-01 00:00:00', 0, 2)"))
                        .contains(QStringLiteral("jet:3464:d")));
    }
    db = jet::Database::open(path);
    // Only Z is reported; AJENA is not.
    EXPECT_EQ(db->TablesOfEarlierRules(), QStringList({ "Z" }));
    EXPECT_EQ(db->RebuildTablesOfEarlierRules(), 1);
    EXPECT_TRUE(db->TablesOfEarlierRules().isEmpty());
    db.reset();
    OtraHerramienta otra(path);
    EXPECT_EQ(
        otra.ejecutar(QStringLiteral("INSERT INTO Z VALUES ('f', '2015-03-01 00:00:00', 0, 2)")), QString());
    db = jet::Database::open(path);
    // Row b keeps its Null date and the midnight form of f is stored as the day.
    EXPECT_EQ(filasZ(), QStringList({ "a|2015-12-31|-1|1.5", "b|Null|0|Null", "f|2015-03-01|0|2" }));
}

// A file of the earlier rules (which call the program's jet_isodate) fails any other tool's
// check; rebuilding its tables gives the current rules with the rows and their dates kept,
// all tables or none. A table of another tool is no table of ours and is left as it is.
TEST_F(ReglasSchemaTest, TablesOfTheEarlierRulesAreRebuiltAllOrNone)
{
    // The rows are taken before the earlier schema replaces the current one, to compare after the
    // rebuild.
    const QStringList acta = rows();
    const QStringList z = filasZ();
    db.reset();
    test::DarEsquemaAnterior(path);
    // The check of the earlier schema fails, naming the program's function jet_isodate.
    EXPECT_TRUE(test::IntegridadSinFunciones(path).contains(QStringLiteral("jet_isodate")));
    // A row the earlier rules would have taken as a date form, and one no rule takes.
    test::EjecutarSinReglas(path,
        QStringLiteral("INSERT INTO ACTA (per_pag, fec) VALUES ('201503', '1/3/2015'); "
                       "INSERT INTO Z (k, d) VALUES ('m', 'mañana')"));
    db = jet::Database::open(path);
    EXPECT_EQ(db->TablesOfEarlierRules(), QStringList({ "ACTA", "Z" }));
    // The program still works with the earlier rules until the tables are rebuilt.
    db->Execute(
        QStringLiteral("INSERT INTO Z (k, d) VALUES ('n', ?)"), { Variant(QStringLiteral("2/1/2016")) });
    // The rebuild stops on a row no rule accepts and throws 3464; both tables stay listed and no
    // transaction is left open, so none was rebuilt.
    EXPECT_EQ(errorOf([&] { db->RebuildTablesOfEarlierRules(); }), 3464);
    EXPECT_EQ(db->TablesOfEarlierRules(), QStringList({ "ACTA", "Z" }));
    EXPECT_EQ(db->TransactionDepth(), 0);

    // With rows m and n gone, every remaining date is a form the rebuild accepts.
    db->Execute(QStringLiteral("DELETE FROM Z WHERE k IN ('m', 'n')"));
    EXPECT_EQ(db->RebuildTablesOfEarlierRules(), 2);
    EXPECT_TRUE(db->TablesOfEarlierRules().isEmpty());
    EXPECT_EQ(filasZ(), z);
    // ACTA's old rows sort first, and the added row 201503 comes after them.
    EXPECT_EQ(rows().mid(0, acta.size()), acta);
    // The rebuild stores the day-first '1/3/2015' as '2015-03-01'.
    EXPECT_EQ(db->QueryRaw(QStringLiteral("SELECT fec FROM ACTA WHERE per_pag = '201503'"))
                  .value(0)
                  .value(0)
                  .toString(),
        QStringLiteral("2015-03-01"));
    // The rebuilt Z keeps its key name PK_Z.
    EXPECT_EQ(db->GetTableDef(QStringLiteral("Z")).primaryKeyName, QStringLiteral("PK_Z"));
    db.reset();
    EXPECT_EQ(test::IntegridadSinFunciones(path), QStringLiteral("ok"));
}

} // namespace
