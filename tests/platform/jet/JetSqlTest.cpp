/*
 * Tests JetSql::translate, which turns Jet-dialect SQL text into a JetStatement. The statement
 * holds SQLite text in which Jet functions become jet_ helpers and comparisons take NOCASE. It
 * also records the column each written value goes to, the parsed table definition, and the details
 * of ALTER, DROP and SELECT INTO. It names the single updatable base table of a simple query. Text
 * the translator cannot read, or that nests too deep, raises a Jet error number.
 */
#include "jet/JetSql.h"

#include "jet/JetError.h"

#include <gtest/gtest.h>

using jet::JetSql;
using jet::JetStatement;

namespace
{

// One translation pair. The two texts are compared as whole strings, so spacing and parentheses
// must match exactly.
struct Case {
    const char* jet;
    const char* sqlite;
};

// Jet constructs as the programs write them, and the SQLite text they become.
const Case cases[] = {
    { "DELETE * FROM TMPACTA", "DELETE FROM TMPACTA" },
    { "DELETE t.* FROM t WHERE a=1", "DELETE FROM t WHERE (a = (1) COLLATE NOCASE)" },
    { "Update Param Set Funcion=\"a'b\", Correl_param='1' Where Numero='404'",
        "UPDATE Param SET Funcion = 'a''b', Correl_param = '1' WHERE (Numero = ('404') COLLATE NOCASE)" },
    { "select sum(val(x & '')) as s from T", "SELECT sum(jet_val((jet_cat(x) || jet_cat('')))) AS s FROM T" },
    { "SELECT (tip_bien & des_bien) as sTip FROM A",
        "SELECT ((jet_cat(tip_bien) || jet_cat(des_bien))) AS sTip FROM A" },
    { "SELECT * FROM PARAM WHERE Argumento Like '*'", "SELECT * FROM PARAM WHERE jet_like(Argumento, '*')" },
    { "SELECT * FROM P WHERE a NOT LIKE 'x?'", "SELECT * FROM P WHERE (NOT jet_like(a, 'x?'))" },
    { "SELECT max(left(Archivo,8)) FROM SPOOL", "SELECT max(jet_left(Archivo, 8)) FROM SPOOL" },
    { "SELECT right(a, 2) FROM t", "SELECT jet_right(a, 2) FROM t" },
    { "SELECT format(trim(Par1.Argumento),'00') FROM PARAM Par1",
        "SELECT jet_format(jet_trim(Par1.Argumento), '00') FROM PARAM Par1" },
    { "SELECT * FROM PARAM WHERE mid(Funcion,82,1)='1'",
        "SELECT * FROM PARAM WHERE (jet_mid(Funcion, 82, 1) = ('1') COLLATE NOCASE)" },
    { "SELECT * FROM T WHERE len(trim(Doc_id_d))=11",
        "SELECT * FROM T WHERE (jet_len(jet_trim(Doc_id_d)) = (11) COLLATE NOCASE)" },
    { "SELECT max(art_norma*1) AS m FROM T", "SELECT max((art_norma * 1)) AS m FROM T" },
    { "SELECT a FROM T ORDER BY 1", "SELECT a FROM T ORDER BY 1" },
    { "SELECT *, a & b AS c FROM A, B WHERE A.k = B.k",
        "SELECT *, (jet_cat(a) || jet_cat(b)) AS c FROM A, B WHERE (A.k = (B.k) COLLATE NOCASE)" },
    { "SELECT TOP 5 a FROM T ORDER BY a DESC", "SELECT a FROM T ORDER BY a DESC LIMIT 5" },
    { "SELECT * FROM T WHERE f = #12/31/2015#", "SELECT * FROM T WHERE (f = ('2015-12-31') COLLATE NOCASE)" },
    { "SELECT iif(isnull(a), 0, a) FROM T",
        "SELECT (CASE WHEN (CASE WHEN a IS NULL THEN -1 ELSE 0 END) THEN 0 ELSE a END) FROM T" },
    { "SELECT nz(a, 0), ucase(b), lcase(c), chr(65), abs(d), cstr(e), cdbl(f), instr(g, 'x') FROM T",
        "SELECT coalesce(a, 0), jet_ucase(b), jet_lcase(c), jet_chr(65), jet_abs(d), jet_cstr(e), "
        "jet_cdbl(f), jet_instr(g, 'x') FROM T" },
    { "SELECT a / 2, a \\ 2, a mod 2 FROM T",
        "SELECT (a / CAST(2 AS REAL)), jet_idiv(a, 2), jet_mod(a, 2) FROM T" },
    { "SELECT [my col] FROM [my table] WHERE x IS NOT NULL AND y = True",
        "SELECT \"my col\" FROM \"my table\" WHERE ((x IS NOT NULL) AND (y = (-1) COLLATE NOCASE))" },
    { "SELECT count(*) FROM T WHERE a IN ('1','2') AND b BETWEEN 1 AND 3",
        "SELECT count(*) FROM T WHERE (((a) COLLATE NOCASE IN ('1', '2')) AND ((b) COLLATE NOCASE BETWEEN 1 "
        "AND 3))" },
    { "INSERT INTO TMPX (a, b) SELECT a, b FROM X WHERE c = ?",
        "INSERT INTO TMPX (a, b) SELECT a, b FROM X WHERE (c = (?) COLLATE NOCASE)" },
    { "insert into Param values ('404','1',\"x\",'1')", "INSERT INTO Param VALUES ('404', '1', 'x', '1')" },
    { "SELECT DISTINCTROW a FROM t WHERE a IN (SELECT b FROM u)",
        "SELECT a FROM t WHERE ((a) COLLATE NOCASE IN (SELECT b FROM u))" },
    { "SELECT plan FROM F925BALCUEN", "SELECT \"plan\" FROM F925BALCUEN" },
};

// The expected texts show each rule. & becomes jet_cat on each side joined by ||. =, IN and
// BETWEEN get COLLATE NOCASE. Double-quoted strings become single-quoted, with ' doubled.
// [brackets] become double quotes. #m/d/y# dates become yyyy-mm-dd text, and True becomes -1.
TEST(JetSqlTest, TranslatesTheConstructsOfTheProgramsTable)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.jet);
        EXPECT_EQ(JetSql::translate(QString::fromUtf8(c.jet)).sql.toStdString(), std::string(c.sqlite));
    }
}

// The values an INSERT or UPDATE writes, each with its column (by name, or "#position" when
// the INSERT names none), as they stand in the SQLite text.
TEST(JetSqlTest, FindsTheValuesWrittenToEachColumn)
{
    // Each slot gives a column name or a position, plus the start and length of its value in the
    // translated SQL; the test rebuilds "column=text" from them.
    const struct {
        const char* jet;
        QStringList valores;
    } casos[] = {
        { "INSERT INTO t (a, [my d]) VALUES (?, Format(x, 'dd'))", { "a=?", "my d=jet_format(x, 'dd')" } },
        { "INSERT INTO t VALUES (1, #12/31/2015#)", { "#0=1", "#1='2015-12-31'" } },
        { "INSERT INTO t (a, d) SELECT TOP 2 x y, z & 'w' FROM u UNION SELECT 1, (SELECT max(d) FROM v)",
            { "a=x", "d=(jet_cat(z) || jet_cat('w'))", "a=1", "d=(SELECT max(d) FROM v)" } },
        { "INSERT INTO t SELECT k, u.* , d FROM u", { "#0=k" } },
        { "UPDATE t SET a = 1, t.d = IIf(b, ?, Null) WHERE k IN (SELECT k FROM u)",
            { "a=1", "d=(CASE WHEN b THEN ? ELSE NULL END)" } },
        { "DELETE FROM t WHERE d = ?", {} },
    };
    // A SELECT source gives a slot per select-list item in each UNION branch, and the alias y is
    // not part of x's value. A u.* item stops the matching, so only k gets a slot. t.d loses its
    // table prefix, and DELETE writes nothing.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.jet);
        const JetStatement st = JetSql::translate(QString::fromUtf8(c.jet));
        QStringList valores;
        // #position counts from 0 among the values of an INSERT that names no columns.
        for (const jet::ValueSlot& v : st.valueSlots)
            valores << (v.column.isEmpty() ? QStringLiteral("#%1").arg(v.position) : v.column)
                    + QLatin1Char('=') + st.sql.mid(v.start, v.length);
        EXPECT_EQ(valores, c.valores);
    }
}

TEST(JetSqlTest, ReadsCreateTableWithJetTypeWords)
{
    // Jet type words, a zero-padded size, a space before CHAR's size and a NOT NULL text without a
    // size, all in one statement.
    const JetStatement st = JetSql::translate(QStringLiteral(
        "CREATE TABLE F947X (tip_doc_d Byte, doc_id_d VarChar(15), periodo Text(04), n INTEGER, s SHORT, "
        "l LONG, d DOUBLE, g SINGLE, f DATE, m CURRENCY, y YESNO, o MEMO, c CHAR (3), t TEXT NOT NULL, "
        "CONSTRAINT PK_F947X PRIMARY KEY (tip_doc_d, doc_id_d))"));
    ASSERT_EQ(st.kind, JetStatement::Kind::CreateTable);
    const auto& f = st.definition.fields;
    ASSERT_EQ(f.size(), 14);
    // SHORT maps to dbInteger, while INTEGER and LONG both map to dbLong; VarChar, CHAR and TEXT
    // all become dbText.
    const int types[] = { jet::dbByte, jet::dbText, jet::dbText, jet::dbLong, jet::dbInteger, jet::dbLong,
        jet::dbDouble, jet::dbSingle, jet::dbDate, jet::dbCurrency, jet::dbBoolean, jet::dbMemo, jet::dbText,
        jet::dbText };
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(f[i].type, types[i]) << f[i].name.toStdString();
    // Sizes come from the parentheses: Text(04) reads as 4, and TEXT without one gets 255.
    EXPECT_EQ(f[1].size, 15);
    EXPECT_EQ(f[2].size, 4);
    EXPECT_EQ(f[12].size, 3);
    EXPECT_EQ(f[13].size, 255);
    // Only NOT NULL makes a field required, and a field without it still refuses zero-length text.
    EXPECT_TRUE(f[13].required);
    EXPECT_FALSE(f[1].required);
    EXPECT_FALSE(f[1].allowZeroLength);
    EXPECT_EQ(st.definition.primaryKeyName, "PK_F947X");
    EXPECT_EQ(st.definition.primaryKey, QStringList({ "tip_doc_d", "doc_id_d" }));
}

TEST(JetSqlTest, ReadsAlterAndDropStatements)
{
    JetStatement st
        = JetSql::translate(QStringLiteral("ALTER TABLE ACTA ADD CONSTRAINT PK_ACTA PRIMARY KEY (a, b)"));
    EXPECT_EQ(st.kind, JetStatement::Kind::AddPrimaryKey);
    EXPECT_EQ(st.table, "ACTA");
    EXPECT_EQ(st.constraintName, "PK_ACTA");
    EXPECT_EQ(st.columns, QStringList({ "a", "b" }));
    // The constraint name is kept as written; nothing ties it to the earlier ADD.
    st = JetSql::translate(QStringLiteral("ALTER TABLE ACTA DROP Constraint PrimaryKey"));
    EXPECT_EQ(st.kind, JetStatement::Kind::DropConstraint);
    EXPECT_EQ(st.constraintName, "PrimaryKey");
    st = JetSql::translate(QStringLiteral("DROP TABLE TMPACTA"));
    EXPECT_EQ(st.kind, JetStatement::Kind::DropTable);
    EXPECT_EQ(st.table, "TMPACTA");
    // SELECT ... INTO becomes SelectInto with the new table's name, and its sql is the SELECT with
    // INTO removed.
    st = JetSql::translate(QStringLiteral("SELECT a, b INTO NEWT FROM T WHERE a = 1"));
    EXPECT_EQ(st.kind, JetStatement::Kind::SelectInto);
    EXPECT_EQ(st.table, "NEWT");
    EXPECT_EQ(st.sql.toStdString(), "SELECT a, b FROM T WHERE (a = (1) COLLATE NOCASE)");
}

TEST(JetSqlTest, FindsTheUpdatableTableOfASimpleQuery)
{
    struct U {
        const char* sql;
        const char* base;
    } rows[] = {
        { "SELECT * FROM T WHERE a = 1 ORDER BY b", "T" },
        { "SELECT a FROM T AS x", "T" },
        { "SELECT a, b FROM T", "T" },
        { "SELECT count(*) FROM T", "" },
        { "SELECT DISTINCT a FROM T", "" },
        { "SELECT a FROM T, U", "" },
        { "SELECT a FROM T GROUP BY a", "" },
    };
    // A base table is found only for a one-table query without aggregates, DISTINCT or GROUP BY;
    // an alias still gives the real name, and every other row expects an empty one.
    for (const U& r : rows) {
        SCOPED_TRACE(r.sql);
        EXPECT_EQ(JetSql::translate(QString::fromUtf8(r.sql)).baseTable, QString::fromUtf8(r.base));
    }
}

TEST(JetSqlTest, RefusesWhatItCannotRead)
{
    struct E {
        const char* sql;
        int number;
    } rows[] = {
        { "SELEC a FROM T", 3129 },
        { "SELECT a FROM T WHERE 'open", 3075 },
        { "CREATE TABLE T (a WIDGET)", 3292 },
        { "ALTER TABLE T RENAME TO U", 3293 },
        { "INSERT INTO T (a VALUES (1)", 3134 },
    };
    // Each kind of unreadable text has its own number: a misspelled keyword, an unclosed quote, an
    // unknown type word, an ALTER form not read, and a broken column list.
    for (const E& r : rows) {
        SCOPED_TRACE(r.sql);
        try {
            JetSql::translate(QString::fromUtf8(r.sql));
            ADD_FAILURE() << "no error";
        } catch (const jet::JetError& e) {
            EXPECT_EQ(e.number(), r.number);
        }
    }
}

// Nesting deep enough to exhaust the stack is refused with the engine's number; a depth
// any real statement uses still reads.
TEST(JetSqlTest, RefusesNestingBeyondAFixedDepth)
{
    // Builds a WHERE with n openers before 1 and n closers after it; n = 2 gives ((1)) = 1.
    auto anidada = [](const QString& abre, const QString& cierra, int n) {
        return QStringLiteral("SELECT a FROM T WHERE ") + abre.repeated(n) + QStringLiteral("1") + cierra.repeated(n)
            + QStringLiteral(" = 1");
    };
    // Forty levels still translate.
    EXPECT_NO_THROW(JetSql::translate(anidada("(", ")", 40)));
    // Parentheses, unary minus, NOT and subqueries are each nested far past the limit, and each
    // must give 3360 instead of exhausting the stack.
    const QString rows[] = { anidada("(", ")", 100000), anidada("-", "", 100000), anidada("NOT ", "", 100000),
        anidada("(SELECT a FROM T WHERE a = ", ")", 5000) };
    for (const QString& sql : rows) {
        try {
            JetSql::translate(sql);
            ADD_FAILURE() << "no error";
        } catch (const jet::JetError& e) {
            EXPECT_EQ(e.number(), 3360);
        }
    }
}

} // namespace
