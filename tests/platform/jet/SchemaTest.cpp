#include "JetTestDb.h"

#include <QStringList>

using basic::Variant;

namespace
{

class SchemaTest : public JetDbTest
{
protected:
    void SetUp() override
    {
        JetDbTest::SetUp();
        db->Execute(QStringLiteral("CREATE TABLE ACTA (tip_doc_d BYTE, doc_id_d TEXT(15), per_pag Text(06), "
                                   "saluti Text(15), fec date, cnumero text(6))"));
        db->Execute(
            QStringLiteral("INSERT INTO ACTA VALUES (6, '20100', '201501', '10', #1/31/2015#, '000000')"));
        db->Execute(QStringLiteral("INSERT INTO ACTA VALUES (6, '20100', '201502', Null, Null, '000000')"));
    }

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
    EXPECT_TRUE(db->TableExists(QStringLiteral("acta")));
    EXPECT_EQ(db->TableNames(), QStringList { "ACTA" });
    const jet::TableDef def = db->GetTableDef(QStringLiteral("Acta"));
    QStringList names;
    for (const auto& f : def.fields)
        names << f.name;
    EXPECT_EQ(names, QStringList({ "tip_doc_d", "doc_id_d", "per_pag", "saluti", "fec", "cnumero" }));
    EXPECT_EQ(def.Fields(QStringLiteral("TIP_DOC_D")).type, jet::dbByte);
    EXPECT_EQ(def.Fields(2).size, 6);
    EXPECT_EQ(def.Fields(4).type, jet::dbDate);
    EXPECT_FALSE(def.Fields(3).allowZeroLength);
    EXPECT_FALSE(def.hasPrimaryKey());
    EXPECT_EQ(errorOf([&] { db->GetTableDef(QStringLiteral("nowhere")); }), 3265);
}

TEST_F(SchemaTest, CreateAndDropReportTheEngineNumbers)
{
    EXPECT_EQ(errorOf([&] { db->Execute(QStringLiteral("CREATE TABLE acta (a Text(1))")); }), 3010);
    EXPECT_EQ(errorOf([&] { db->Execute(QStringLiteral("DROP TABLE TMPACTA")); }), 3376);
    db->Execute(QStringLiteral("CREATE TABLE TMPACTA (a Text(1))"));
    db->Execute(QStringLiteral("DROP TABLE TMPACTA"));
    EXPECT_FALSE(db->TableExists(QStringLiteral("TMPACTA")));
    EXPECT_EQ(errorOf([&] { db->Execute(QStringLiteral("SELECT * FROM TMPACTA")); }), 3065);
    EXPECT_EQ(errorOf([&] { db->OpenRecordset(QStringLiteral("SELECT * FROM TMPACTA")); }), 3078);
}

TEST_F(SchemaTest, PrimaryKeyIsAddedAndDroppedKeepingRowsAndOrder)
{
    const QStringList before = rows();
    db->Execute(
        QStringLiteral("ALTER TABLE ACTA ADD CONSTRAINT PK_ACTA PRIMARY KEY (tip_doc_d, doc_id_d, per_pag)"));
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
    EXPECT_EQ(errorOf([&] {
        db->Execute(QStringLiteral("ALTER TABLE ACTA ADD CONSTRAINT PK2 PRIMARY KEY (per_pag)"));
    }),
        3283);
    EXPECT_EQ(
        errorOf([&] { db->Execute(QStringLiteral("ALTER TABLE ACTA DROP Constraint PrimaryKey")); }), 3371);
    db->Execute(QStringLiteral("ALTER TABLE ACTA DROP Constraint PK_ACTA"));
    EXPECT_FALSE(db->GetTableDef(QStringLiteral("ACTA")).hasPrimaryKey());
    EXPECT_EQ(rows(), before);

    // Rows that break the new key: 3022, and the table is left as it was.
    db->Execute(
        QStringLiteral("INSERT INTO ACTA (tip_doc_d, doc_id_d, per_pag) VALUES (6, '20100', '201501')"));
    const QStringList withDuplicate = rows();
    EXPECT_EQ(errorOf([&] {
        db->Execute(QStringLiteral(
            "ALTER TABLE ACTA ADD CONSTRAINT PK_ACTA PRIMARY KEY (tip_doc_d, doc_id_d, per_pag)"));
    }),
        3022);
    EXPECT_FALSE(db->GetTableDef(QStringLiteral("ACTA")).hasPrimaryKey());
    EXPECT_EQ(rows(), withDuplicate);
}

TEST_F(SchemaTest, FieldRulesChangeOnATableWithRows)
{
    const QStringList before = rows();
    EXPECT_EQ(errorOf([&] { db->Execute(QStringLiteral("UPDATE ACTA SET saluti = ''")); }), 3315);
    db->SetFieldRules(QStringLiteral("ACTA"),
        { { QStringLiteral("saluti"), std::nullopt, true },
            { QStringLiteral("fec"), false, true } }); // AZL ignored on a date
    EXPECT_EQ(rows(), before);
    jet::TableDef def = db->GetTableDef(QStringLiteral("ACTA"));
    EXPECT_TRUE(def.Fields(QStringLiteral("saluti")).allowZeroLength);
    EXPECT_FALSE(def.Fields(QStringLiteral("fec")).allowZeroLength);
    db->Execute(QStringLiteral("UPDATE ACTA SET saluti = '' WHERE per_pag = '201502'"));
    EXPECT_EQ(db->Lookup(QStringLiteral("SELECT count(*) FROM ACTA WHERE saluti = ''")).toLong(), 1);

    // Required on a column holding Null fails with 3314 and changes nothing.
    EXPECT_EQ(errorOf([&] {
        db->SetFieldRules(QStringLiteral("ACTA"), { { QStringLiteral("fec"), true, std::nullopt } });
    }),
        3314);
    EXPECT_FALSE(db->GetTableDef(QStringLiteral("ACTA")).Fields(QStringLiteral("fec")).required);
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
    EXPECT_EQ(errorOf([&] { db->Execute(QStringLiteral("ALTER TABLE ACTA ADD factor Text(10)")); }), 3380);
}

TEST_F(SchemaTest, SelectIntoCopiesTypesAndRows)
{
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
