/*
 * Tests jet::Database, which runs Jet-dialect SQL on an SQLite file. The tests cover field rules
 * refused with Jet error numbers, dbInconsistent row skipping, case-insensitive text and bound
 * values. They also cover the runtime-library functions in expressions, the stored forms of dates
 * and yes/no, nested and rebuildable transactions, and deferred reads that run before a statement
 * changes their tables. Finally, they check the wording of errors for dropped columns and a full
 * file. Each test starts from JetDbTest's database plus table T; errorOf's results are compared
 * with error numbers.
 */
#include "JetTestDb.h"

#include "jet/Transaction.h"

#include <QFileInfo>
#include <algorithm>
#include <functional>

#include <csignal>
#include <sys/resource.h>

using basic::Variant;
using jet::JetError;

namespace
{

class DatabaseTest : public JetDbTest
{
protected:
    void SetUp() override
    {
        JetDbTest::SetUp();
        // T has one column for each rule the tests break: a five-character text key, a byte, an
        // integer, a date, a three-character text, a required text and a yes/no.
        db->Execute(QStringLiteral("CREATE TABLE T (k Text(5), b Byte, n INTEGER, d Date, t TEXT(3), "
                                   "r Text(5) NOT NULL, y YESNO, CONSTRAINT PK_T PRIMARY KEY (k))"));
    }
};

TEST_F(DatabaseTest, RefusesEachBrokenFieldRuleWithItsNumber)
{
    struct Case {
        const char* values;
        int number;
    } cases[] = {
        { "'a', 1, 1, Null, 'abcd', 'x', 0", 3163 }, // text longer than its size
        { "'a', 1, 1, Null, '', 'x', 0", 3315 }, // zero-length text not allowed
        { "'a', 1, 1, Null, 'x', Null, 0", 3314 }, // Null in a required field
        { "'a', 300, 1, Null, 'x', 'x', 0", 3349 }, // a byte of 300
        { "'a', 'abc', 1, Null, 'x', 'x', 0", 3464 }, // text in a number column
        { "'a', 1, 1, 'someday', 'x', 'x', 0", 3464 }, // text that is no date
        { "Null, 1, 1, Null, 'x', 'x', 0", 3058 }, // Null in the key
    };
    // Each case breaks exactly one rule in an otherwise valid row, so none may be stored, as the
    // count of 0 afterwards checks.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.values);
        EXPECT_EQ(errorOf([&] {
            db->Execute(QStringLiteral("INSERT INTO T VALUES (%1)").arg(QString::fromUtf8(c.values)));
        }),
            c.number);
    }
    EXPECT_EQ(count("T"), 0);
    // The edge values 255 and 2147483647 fit Byte and INTEGER, and 'abc' exactly fills Text(3).
    db->Execute(QStringLiteral("INSERT INTO T VALUES ('a', 255, 2147483647, Null, 'abc', 'x', 1)"));
    // 'A' differs from the stored 'a' only by case, yet the key refuses it.
    EXPECT_EQ(errorOf([&] { db->Execute(QStringLiteral("INSERT INTO T (k, r) VALUES ('A', 'x')")); }), 3022);
    // An update breaks the size rule with the same number as an insert.
    EXPECT_EQ(errorOf([&] { db->Execute(QStringLiteral("UPDATE T SET t = 'abcdef'")); }), 3163);
}

TEST_F(DatabaseTest, OptionInconsistentSkipsBadRowsAndKeepsTheOthers)
{
    db->Execute(QStringLiteral("CREATE TABLE S (k Text(10), t Text(10))"));
    // The rule given for S.t lets the '' row be stored in S, so that T.r is the rule that refuses
    // it.
    db->SetFieldRules(QStringLiteral("S"), { { QStringLiteral("t"), std::nullopt, true } });
    // "a" is already in T, "toolong" does not fit T.k, "B" collides with "b" (case), "e" has
    // a zero-length text for T.r: only "b" and "c" can go in.
    const char* rows[][2]
        = { { "a", "x" }, { "b", "x" }, { "toolong", "x" }, { "B", "x" }, { "c", "x" }, { "e", "" } };
    for (const auto& r : rows)
        db->Execute(QStringLiteral("INSERT INTO S VALUES (?, ?)"),
            { QString::fromUtf8(r[0]), QString::fromUtf8(r[1]) });
    db->Execute(QStringLiteral("INSERT INTO T (k, r) VALUES ('a', 'x')"));

    // With dbInconsistent the four bad rows are skipped: RecordsAffected is 2, and T holds a, b
    // and c.
    db->Execute(QStringLiteral("INSERT INTO T (k, r) SELECT k, t FROM S"), jet::dbInconsistent);
    EXPECT_EQ(db->RecordsAffected(), 2);
    EXPECT_EQ(count("T"), 3);

    // Without the option, or with dbFailOnError, the statement fails whole.
    db->Execute(QStringLiteral("DELETE * FROM T WHERE k <> 'a'"));
    // Plain Execute and dbFailOnError both fail the whole statement at the first bad row; the
    // count of 1 shows that neither b nor c went in.
    EXPECT_EQ(errorOf([&] { db->Execute(QStringLiteral("INSERT INTO T (k, r) SELECT k, t FROM S")); }), 3022);
    EXPECT_EQ(errorOf([&] {
        db->Execute(QStringLiteral("INSERT INTO T (k, r) SELECT k, t FROM S"),
            jet::dbInconsistent | jet::dbFailOnError);
    }),
        3022);
    EXPECT_EQ(count("T"), 1);
    // An update that would break the key for one row keeps the other rows' change.
    db->Execute(QStringLiteral("INSERT INTO T (k, r) VALUES ('b', 'x')"));
    // The one matching row would collide with 'a', so it is skipped whole: neither its r nor its k
    // changes, and RecordsAffected is 0.
    db->Execute(QStringLiteral("UPDATE T SET r = 'yy', k = 'a' WHERE k = 'b'"), jet::dbInconsistent);
    EXPECT_EQ(db->RecordsAffected(), 0);
    // A failure of the statement itself still raises.
    EXPECT_EQ(
        errorOf([&] { db->Execute(QStringLiteral("INSERT INTO Nowhere VALUES (1)"), jet::dbInconsistent); }),
        3078);
    EXPECT_EQ(errorOf([&] {
        db->Execute(QStringLiteral("DELETE * FROM T WHERE nocolumn = 1"), jet::dbInconsistent);
    }),
        3061);
}

TEST_F(DatabaseTest, TextKeysAndComparisonsIgnoreCase)
{
    db->Execute(QStringLiteral("INSERT INTO T (k, r) VALUES ('abc', 'Peña')"));
    EXPECT_EQ(
        errorOf([&] { db->Execute(QStringLiteral("INSERT INTO T (k, r) VALUES ('ABC', 'x')")); }), 3022);
    // Equality and trim compare without case: 'AbC' and 'ABC' both find 'abc'.
    EXPECT_EQ(db->Lookup(QStringLiteral("SELECT count(*) FROM T WHERE k = 'AbC'")).toLong(), 1);
    EXPECT_EQ(db->Lookup(QStringLiteral("SELECT count(*) FROM T WHERE trim(k) = 'ABC'")).toLong(), 1);
    EXPECT_EQ(db->Lookup(QStringLiteral("SELECT count(*) FROM T WHERE k Like 'A*'")).toLong(), 1);
    // In Like, ? matches one character and [a-b] one character from a range.
    EXPECT_EQ(
        db->Lookup(QStringLiteral("SELECT count(*) FROM T WHERE k Like 'a?c' AND k Like '[a-b]*'")).toLong(),
        1);
    // Like without wildcards must match the whole text, so 'a' does not find 'abc'.
    EXPECT_EQ(db->Lookup(QStringLiteral("SELECT count(*) FROM T WHERE k Like 'a'")).toLong(), 0);
}

TEST_F(DatabaseTest, KeyLookupsUseTheKeyIndex)
{
    db->Execute(QStringLiteral(
        "CREATE TABLE K (tip BYTE, ruc Text(15), v Text(5), CONSTRAINT PK_K PRIMARY KEY (tip, ruc))"));
    // The Jet text is translated first because EXPLAIN QUERY PLAN goes to SQLite raw; the last
    // column of the plan's first row describes how K is searched.
    const auto plan = db->QueryRaw(QStringLiteral("EXPLAIN QUERY PLAN ")
            + jet::Database::Translate(QStringLiteral("SELECT * FROM K WHERE tip = 6 AND ruc = ?")),
        { QStringLiteral("20100") });
    ASSERT_FALSE(plan.isEmpty());
    EXPECT_TRUE(plan.at(0).last().toString().contains(QStringLiteral("INDEX")))
        << plan.at(0).last().toString().toStdString();
}

TEST_F(DatabaseTest, BoundValuesAreStoredAndMatchedAsPlainText)
{
    const QString quote = QStringLiteral("O'Brien");
    const QString inject = QStringLiteral("' OR '1'='1");
    db->Execute(
        QStringLiteral("INSERT INTO T (k, r) VALUES (?, ?)"), { QStringLiteral("q1"), quote.left(5) });
    db->Execute(QStringLiteral("CREATE TABLE P (name Text(50))"));
    db->Execute(QStringLiteral("INSERT INTO P VALUES (?)"), { quote });
    db->Execute(QStringLiteral("INSERT INTO P VALUES (?)"), { inject });
    EXPECT_EQ(db->Lookup(QStringLiteral("SELECT count(*) FROM P WHERE name = ?"), { quote }).toLong(), 1);
    // The text with quotes and OR is matched as a literal value and read back unchanged.
    EXPECT_EQ(db->Lookup(QStringLiteral("SELECT name FROM P WHERE name = ?"), { inject }).toString(), inject);
    EXPECT_EQ(
        db->Lookup(QStringLiteral("SELECT count(*) FROM P WHERE name = ?"), { QStringLiteral("x") + inject })
            .toLong(),
        0);
    // Only the matching row is deleted, leaving the other one.
    db->Execute(QStringLiteral("DELETE * FROM P WHERE name = ?"), { inject });
    EXPECT_EQ(count("P"), 1);
    // A ? with no value bound is reported as 3061, the number a missing column also gets below.
    EXPECT_EQ(errorOf([&] { db->Execute(QStringLiteral("DELETE * FROM P WHERE name = ?")); }), 3061);
}

TEST_F(DatabaseTest, ExpressionsFollowTheRuntimeLibrary)
{
    db->Execute(QStringLiteral("CREATE TABLE A (x Text(20), y Text(20), d Date)"));
    // Three date forms are written: a #...# literal, a d/m/y text and Null.
    db->Execute(QStringLiteral("INSERT INTO A VALUES ('1,234', Null, #12/31/2015#)"));
    db->Execute(QStringLiteral("INSERT INTO A VALUES (' 1 2', '7', '01/02/2015')"));
    db->Execute(QStringLiteral("INSERT INTO A VALUES (Null, '0.5', Null)"));
    // val stops at the comma, so '1,234' gives 1; ' 1 2' skips spaces and gives 12; Null & '' is
    // '', whose val is 0; 1 + 12 + 0 = 13.
    EXPECT_DOUBLE_EQ(db->Lookup(QStringLiteral("SELECT sum(val(x & '')) FROM A")).toDouble(), 13.0);
    // & treats the Null y as empty text, so only the '|' is added.
    EXPECT_EQ(db->Lookup(QStringLiteral("SELECT x & y & '|' FROM A WHERE x = '1,234'")).toString(), "1,234|");
    EXPECT_EQ(db->Lookup(QStringLiteral("SELECT format(d, 'dd/mm/yyyy') FROM A WHERE y = '7'")).toString(),
        "01/02/2015");
    EXPECT_EQ(
        db->Lookup(QStringLiteral("SELECT format(val(y), '00') FROM A WHERE y = '7'")).toString(), "07");
    EXPECT_EQ(db->Lookup(QStringLiteral("SELECT count(*) FROM A WHERE d = #12/31/2015#")).toLong(), 1);
    // val('0.5') & '' turns the number into text without its leading zero: ".5".
    EXPECT_EQ(db->Lookup(QStringLiteral("SELECT val(y) & '' FROM A WHERE x Is Null")).toString(), ".5");
    // y is Null in this row, so iif picks 'none'.
    EXPECT_EQ(
        db->Lookup(QStringLiteral("SELECT iif(isnull(y), 'none', mid(x, 3, 3)) FROM A WHERE x = '1,234'"))
            .toString(),
        "none");
    // '1,234' is the longest value at five characters; max leaves out the Null row.
    EXPECT_EQ(db->Lookup(QStringLiteral("SELECT max(len(trim(x))) FROM A")).toLong(), 5);
    // / divides as real numbers even for two integers: 7 / 2 is 3.5, not 3.
    EXPECT_EQ(db->Lookup(QStringLiteral("SELECT 7 / 2 FROM A WHERE y = '7'")).toDouble(), 3.5);
    // Val of a Null amount counts as nothing in a sum, not an error that stops the query.
    EXPECT_DOUBLE_EQ(db->Lookup(QStringLiteral("SELECT sum(val(y)) FROM A")).toDouble(), 7.5);
    // A runtime error inside an expression reaches the caller with its number.
    EXPECT_EQ(errorOf([&] { db->Lookup(QStringLiteral("SELECT cdbl('abc') FROM A")); }), 13);
    const Variant d = db->Lookup(QStringLiteral("SELECT d FROM A WHERE y = '7'"));
    ASSERT_TRUE(d.isDate());
    // QDate(2015, 2, 1) shows that '01/02/2015' was read day first.
    EXPECT_EQ(d.rawDate().date(), QDate(2015, 2, 1));
}

// Val, Trim, Left and concatenation answer their commonest cells by a quicker road: each
// answer is the one of the general road, for texts they keep and texts they change alike.
TEST_F(DatabaseTest, QuickAnswersOfTextFunctionsAreTheGeneralOnes)
{
    struct Caso {
        const char* sql;
        Variant entrada;
        Variant esperado;
    };
    // Each row pairs an input with what the general function gives. The quick roads must agree on
    // Null, empty, spaced, tab-bearing, numeric and non-ASCII inputs.
    const Caso casos[] = {
        { "SELECT val(?)", Variant::null(), Variant::null() },
        { "SELECT val(?)", Variant(QString()), Variant(0.0) },
        { "SELECT val(?)", Variant(QStringLiteral(" 1 2")), Variant(12.0) },
        { "SELECT ? & ''", Variant::null(), Variant(QString()) },
        { "SELECT ? & ''", Variant(QString()), Variant(QString()) },
        { "SELECT ? & 'x'", Variant(QStringLiteral("a")), Variant(QStringLiteral("ax")) },
        { "SELECT trim(?)", Variant(QStringLiteral("abc")), Variant(QStringLiteral("abc")) },
        { "SELECT trim(?)", Variant(QStringLiteral(" a b ")), Variant(QStringLiteral("a b")) },
        { "SELECT trim(?)", Variant(QStringLiteral("a ")), Variant(QStringLiteral("a")) },
        { "SELECT trim(?)", Variant(QString()), Variant(QString()) },
        { "SELECT trim(?)", Variant(QStringLiteral("   ")), Variant(QString()) },
        { "SELECT trim(?)", Variant(QStringLiteral("\ta \t")), Variant(QStringLiteral("\ta \t")) },
        { "SELECT trim(?)", Variant(QString::fromUtf8("  ñandú ")), Variant(QString::fromUtf8("ñandú")) },
        { "SELECT trim(?)", Variant(12), Variant(QStringLiteral("12")) },
        { "SELECT trim(?)", Variant::null(), Variant::null() },
        { "SELECT left(?, 3)", Variant(QStringLiteral("ab")), Variant(QStringLiteral("ab")) },
        { "SELECT left(?, 3)", Variant(QStringLiteral("abcd")), Variant(QStringLiteral("abc")) },
        { "SELECT left(?, 3)", Variant(QString::fromUtf8("ñandú")), Variant(QString::fromUtf8("ñan")) },
        { "SELECT left(?, 3)", Variant::null(), Variant::null() },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 with %2")
                         .arg(QLatin1String(c.sql), c.entrada.isNull() ? "Null" : c.entrada.text())
                         .toStdString());
        const Variant v = db->Lookup(QLatin1String(c.sql), { c.entrada });
        // Null-ness is compared first, since a Null has no text to compare.
        ASSERT_EQ(v.isNull(), c.esperado.isNull());
        if (!v.isNull())
            EXPECT_EQ(v.text(), c.esperado.text());
    }
    // A negative length to left is refused with its runtime number instead of yielding a text.
    EXPECT_EQ(errorOf([&] { db->Lookup(QStringLiteral("SELECT left('ab', -1)")); }), 5);
}

TEST_F(DatabaseTest, DatesAndYesNoAreStoredInOneForm)
{
    // A d/m/y text with 1, and a Date value with true, must end in the same stored form.
    db->Execute(QStringLiteral("INSERT INTO T (k, r, d, y) VALUES (?, 'x', ?, 1)"),
        { QStringLiteral("a"), QStringLiteral("31/12/2015") });
    db->Execute(QStringLiteral("INSERT INTO T (k, r, d, y) VALUES (?, 'x', ?, ?)"),
        { QStringLiteral("b"), Variant::fromDate(QDate(2015, 12, 31)), Variant(true) });
    db->Execute(QStringLiteral("UPDATE T SET d = '1/2/2015' WHERE k = 'b'"));
    const auto raw = db->QueryRaw(QStringLiteral("SELECT d, y FROM T ORDER BY k"));
    ASSERT_EQ(raw.size(), 2);
    // Dates are stored as yyyy-mm-dd text and yes as -1, whatever form was written.
    EXPECT_EQ(raw[0][0].toString(), "2015-12-31");
    EXPECT_EQ(raw[0][1].toLong(), -1);
    // The update's '1/2/2015' is read day first: 2015-02-01.
    EXPECT_EQ(raw[1][0].toString(), "2015-02-01");
    EXPECT_EQ(raw[1][1].toLong(), -1);
    EXPECT_EQ(db->Lookup(QStringLiteral("SELECT count(*) FROM T WHERE y = True AND d = ?"),
                    { Variant::fromDate(QDate(2015, 2, 1)) })
                  .toLong(),
        1);
    // A lookup that finds no row yields Null.
    EXPECT_TRUE(db->Lookup(QStringLiteral("SELECT k FROM T WHERE k = 'zz'")).isNull());
}

// Values written in the stored form stay as they are; the others are brought to it.
TEST_F(DatabaseTest, DateTextsAndYesNoTakeTheStoredForm)
{
    struct Caso {
        Variant d, y;
        const char* fecha;
        int si;
    };
    // Each case gives the date and yes/no written and the text and number stored. A 00:00:00 time
    // is dropped, a T separator becomes a space, and missing seconds become :00. Year 987 is
    // padded to four digits. Any nonzero yes/no (5, 0.5) is stored as -1, and -99 marks a Null
    // yes/no.
    const Caso casos[] = {
        { QStringLiteral("2015-03-01"), 0, "2015-03-01", 0 },
        { QStringLiteral("2015-03-01 10:20:30"), -1, "2015-03-01 10:20:30", -1 },
        { QStringLiteral("2015-03-01 00:00:00"), 5, "2015-03-01", -1 },
        { QStringLiteral("2015-03-01T10:20:30"), 0.5, "2015-03-01 10:20:30", -1 },
        { QStringLiteral("2015-03-01 10:20"), Variant::null(), "2015-03-01 10:20:00", -99 },
        { QStringLiteral("1/3/2015"), 0.0, "2015-03-01", 0 },
        { Variant::fromDate(QDateTime(QDate(987, 6, 5), QTime(4, 3, 2))), 0, "0987-06-05 04:03:02", 0 },
    };
    int k = 0;
    for (const Caso& c : casos) {
        // A fresh key per case keeps the rows apart in the shared table T.
        const QString clave = QString::number(++k);
        db->Execute(QStringLiteral("INSERT INTO T (k, r, d, y) VALUES (?, 'x', ?, ?)"), { clave, c.d, c.y });
        const auto fila = db->QueryRaw(QStringLiteral("SELECT d, y FROM T WHERE k = ?"), { clave }).value(0);
        EXPECT_EQ(fila.value(0).toString(), c.fecha) << k;
        if (c.si == -99)
            EXPECT_TRUE(fila.value(1).isNull()) << k;
        else
            EXPECT_EQ(fila.value(1).toLong(), c.si) << k;
        // The same through an update of another column, and of the date itself.
        db->Execute(QStringLiteral("UPDATE T SET d = ? WHERE k = ?"), { c.d, clave });
        EXPECT_EQ(db->QueryRaw(QStringLiteral("SELECT d FROM T WHERE k = ?"), { clave })
                      .value(0)
                      .value(0)
                      .toString(),
            c.fecha)
            << k;
    }
    // Impossible dates and times are refused with 3464 like a text that is no date, not only badly
    // shaped ones.
    for (const char* mala : { "2015-02-30", "2015-13-01", "2015-03-01 10:61:00" })
        EXPECT_EQ(errorOf([&] {
            db->Execute(QStringLiteral("INSERT INTO T (k, r, d) VALUES ('z', 'x', ?)"),
                { QString::fromLatin1(mala) });
        }),
            3464)
            << mala;
}

TEST_F(DatabaseTest, TransactionsRollBackUnlessCommitted)
{
    {
        // A Transaction that leaves scope without commit() rolls back: the inner one undoes only
        // 'b', and the outer commit keeps 'a'.
        jet::Transaction tx(*db);
        db->Execute(QStringLiteral("INSERT INTO T (k, r) VALUES ('a', 'x')"));
        {
            jet::Transaction inner(*db);
            db->Execute(QStringLiteral("INSERT INTO T (k, r) VALUES ('b', 'x')"));
        } // inner rolled back
        tx.commit();
    }
    EXPECT_EQ(count("T"), 1);
    // The duplicate 'a' throws before commit, so leaving the scope rolls back 'c' too and the
    // depth returns to 0.
    try {
        jet::Transaction tx(*db);
        db->Execute(QStringLiteral("INSERT INTO T (k, r) VALUES ('c', 'x')"));
        db->Execute(QStringLiteral("INSERT INTO T (k, r) VALUES ('a', 'x')")); // 3022
        tx.commit();
    } catch (const JetError& e) {
        EXPECT_EQ(e.number(), 3022);
    }
    EXPECT_EQ(count("T"), 1);
    EXPECT_EQ(db->TransactionDepth(), 0);
    // Committing with no transaction open raises 3034.
    EXPECT_EQ(errorOf([&] { db->CommitTrans(); }), 3034);
}

// A read put off on table T runs before the first statement that would change what it reads,
// and sees T as it was; statements that leave T alone leave it pending.
TEST_F(DatabaseTest, DeferredReadRunsBeforeWhatChangesItsTables)
{
    db->Execute(QStringLiteral("CREATE TABLE U (k Text(5))"));
    db->Execute(QStringLiteral("CREATE TABLE V (k Text(5))"));
    // A TEMP trigger: the only kind the program's connection runs.
    db->ExecuteRaw(QStringLiteral("CREATE TEMP TRIGGER v_to_t AFTER INSERT ON V BEGIN "
                                  "INSERT INTO T (k, r) VALUES (new.k, 'x'); END"));
    db->Execute(QStringLiteral("INSERT INTO T (k, r) VALUES ('a', 'x')"));
    struct Caso {
        const char* sql;
        bool runs;
    };
    const Caso casos[] = {
        { "INSERT INTO U (k) VALUES ('u')", false },
        { "UPDATE U SET k = 'w'", false },
        { "SELECT count(*) FROM T", false },
        { "INSERT INTO T (k, r) VALUES ('b', 'x')", true },
        { "UPDATE T SET n = 1", true },
        { "DELETE FROM T WHERE k = 'zz'", true },
        { "INSERT INTO V (k) VALUES ('c')", true }, // its trigger writes T
        { "CREATE TABLE W (k Text(5))", true },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sql);
        const int before = count("T");
        int seen = -1;
        // TablesRead is checked each round, so a failure points at the read rather than at the
        // deferral.
        ASSERT_EQ(db->TablesRead(QStringLiteral("SELECT k FROM T")), QStringList { QStringLiteral("T") });
        // The table is named in lower case here, so matching it against T ignores case. The
        // callback counts T when it runs, and seen stays -1 if it never runs.
        db->DeferRead(this, { QStringLiteral("t") }, [&] { seen = count("T"); });
        if (QByteArray(c.sql).startsWith("SELECT"))
            db->QueryRaw(QString::fromLatin1(c.sql));
        else
            db->Execute(QString::fromLatin1(c.sql));
        // A read that runs does so before the statement, so it sees the count from before.
        EXPECT_EQ(seen, c.runs ? before : -1);
        // Cancelling each round keeps a pending read from carrying into the next case.
        db->CancelDeferredRead(this);
    }
}

// A rebuildable transaction commits without waiting for the disk and puts the connection's
// level back however it ends; inside another transaction it changes nothing.
TEST_F(DatabaseTest, RebuildableTransactionPutsTheSyncLevelBackHoweverItEnds)
{
    const auto nivel = [&] { return db->Synchronous(); };
    const int antes = nivel();
    // The starting level must differ from 1, or the checks could not tell the rebuildable level
    // from the connection's own.
    ASSERT_NE(antes, 1);
    for (const bool confirmar : { true, false }) {
        db->BeginRebuildableTrans();
        EXPECT_EQ(nivel(), 1);
        // z1 is the committed row and z0 the rolled-back one.
        db->Execute(QStringLiteral("INSERT INTO T (k, r) VALUES (?, 'x')"), { confirmar ? "z1" : "z0" });
        if (confirmar)
            db->CommitTrans();
        else
            db->Rollback();
        EXPECT_EQ(nivel(), antes) << confirmar;
    }
    // Only the committed z1 row stays.
    EXPECT_EQ(db->Lookup(QStringLiteral("SELECT count(*) FROM T WHERE k LIKE 'z*'")).toLong(), 1);
    db->BeginTrans();
    // Inside BeginTrans the rebuildable one is only a savepoint and leaves the level alone; the
    // two CommitTrans calls close both.
    db->BeginRebuildableTrans();
    EXPECT_EQ(nivel(), antes) << "a savepoint inside a transaction";
    db->CommitTrans();
    db->CommitTrans();
    EXPECT_EQ(nivel(), antes);
}

TEST_F(DatabaseTest, DeferredReadSeesWhatARollbackOrCloseTakesAway)
{
    int seen = -1;
    db->BeginTrans();
    db->Execute(QStringLiteral("INSERT INTO T (k, r) VALUES ('a', 'x')"));
    // Deferred inside the transaction, the read runs before Rollback takes the row away, so it
    // sees 1.
    db->DeferRead(this, { QStringLiteral("T") }, [&] { seen = count("T"); });
    db->Rollback();
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(count("T"), 0);

    seen = -1;
    db->DeferRead(this, { QStringLiteral("T") }, [&] { seen = count("T"); });
    // Close also runs a pending read first; with T empty again, it sees 0.
    db->Close();
    EXPECT_EQ(seen, 0);
}

// A deferred read that runs many statements of its own empties the statement cache while the
// statement that set it off waits to run: that one is kept until it has run.
TEST_F(DatabaseTest, AStatementWaitingToRunOutlivesTheCacheBeingEmptied)
{
    // Each i gives a different statement text, so 300 statements pass through the cache while the
    // first INSERT waits.
    db->DeferRead(this, { QStringLiteral("T") }, [&] {
        for (int i = 0; i < 300; ++i)
            db->QueryRaw(QStringLiteral("SELECT %1 FROM T").arg(i));
    });
    db->Execute(QStringLiteral("INSERT INTO T (k, r) VALUES ('a', 'x')"));
    EXPECT_EQ(count("T"), 1);
    // A second insert shows the database still works after the cache was emptied.
    db->Execute(QStringLiteral("INSERT INTO T (k, r) VALUES ('b', 'x')"));
    EXPECT_EQ(count("T"), 2);
}

// A column the file no longer has (dropped by another tool) is Jet's 3061, and its text names
// the column, however the statement reaches it.
TEST_F(DatabaseTest, AMissingColumnIsNamedInTooFewParameters)
{
    db->Execute(QStringLiteral("CREATE TABLE V (k Text(5), gone Text(5), kept Text(5))"));
    db->Execute(QStringLiteral("INSERT INTO V VALUES ('a', 'x', 'y')"));
    // The column is dropped with ExecuteRaw, outside the Jet translation, as another tool would
    // drop it.
    db->ExecuteRaw(QStringLiteral("ALTER TABLE V DROP COLUMN gone"));
    // A recordset, an update, a delete and a lookup each reach the dropped column from a different
    // clause.
    const std::function<void()> usos[] = {
        [&] { db->OpenRecordset(QStringLiteral("SELECT k, gone FROM V")); },
        [&] { db->Execute(QStringLiteral("UPDATE V SET kept = 'z' WHERE gone = 'x'")); },
        [&] { db->Execute(QStringLiteral("DELETE * FROM V WHERE gone = 'x'")); },
        [&] { db->Lookup(QStringLiteral("SELECT count(*) FROM V WHERE V.gone Is Null")); },
    };
    for (const auto& uso : usos) {
        try {
            uso();
            ADD_FAILURE() << "no error";
        } catch (const JetError& e) {
            EXPECT_EQ(e.number(), 3061);
            EXPECT_TRUE(e.description().startsWith(QStringLiteral("Too few parameters. Expected 1.")))
                << e.description().toStdString();
            // The column may be named bare or with its table prefix, as the lookup writes V.gone.
            EXPECT_TRUE(e.description().contains(QStringLiteral("'gone'"))
                || e.description().contains(QStringLiteral("'V.gone'")))
                << e.description().toStdString();
        }
    }
}

// An INSERT that names the dropped column is Jet's 3127, which names it too.
TEST_F(DatabaseTest, AnInsertNamingAMissingColumnIsAnUnknownFieldName)
{
    db->Execute(QStringLiteral("CREATE TABLE V (k Text(5), gone Text(5))"));
    db->ExecuteRaw(QStringLiteral("ALTER TABLE V DROP COLUMN gone"));
    try {
        db->Execute(QStringLiteral("INSERT INTO V (k, gone) VALUES ('a', 'x')"));
        ADD_FAILURE() << "no error";
    } catch (const JetError& e) {
        EXPECT_EQ(e.number(), 3127);
        EXPECT_TRUE(e.description().startsWith(
            QStringLiteral("The INSERT INTO statement contains the following unknown field name: 'gone'.")))
            << e.description().toStdString();
    }
}

TEST_F(DatabaseTest, TablesReadNamesEverySourceAndFailsAsAnOpening)
{
    db->Execute(QStringLiteral("CREATE TABLE U (k Text(5))"));
    // Tables read by a subquery count as well.
    QStringList leidas = db->TablesRead(QStringLiteral("SELECT T.k FROM T WHERE T.k IN (SELECT k FROM U)"));
    leidas.sort();
    EXPECT_EQ(leidas, (QStringList { QStringLiteral("T"), QStringLiteral("U") }));
    // A bare table name is a source read whole.
    EXPECT_EQ(db->TablesRead(QStringLiteral("U")), QStringList { QStringLiteral("U") });
    // An unknown table fails with the same number OpenRecordset gives for it.
    EXPECT_EQ(errorOf([&] { db->TablesRead(QStringLiteral("SELECT * FROM Missing")); }),
        errorOf([&] { db->OpenRecordset(QStringLiteral("SELECT * FROM Missing")); }));
    // A DELETE cannot be opened as a read, so it is refused as invalid SQL.
    EXPECT_EQ(errorOf([&] { db->TablesRead(QStringLiteral("DELETE FROM T")); }), jet::errInvalidSql);
}

// While it lives, this process cannot make a file larger than `bytes`: a write past that fails
// with EFBIG, as on a file system whose files have a size limit.
class LimiteDeArchivo
{
public:
    // The limit and the SIGXFSZ handler in place are saved for the destructor. SIGXFSZ is ignored
    // so that a write past the limit fails with EFBIG instead of ending the process.
    explicit LimiteDeArchivo(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_antes);
        m_senal = ::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered; the hard limit stays, so the destructor can raise the
        // soft one back.
        const rlimit limite { bytes, m_antes.rlim_max };
        ::setrlimit(RLIMIT_FSIZE, &limite);
    }
    ~LimiteDeArchivo()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_antes);
        ::signal(SIGXFSZ, m_senal);
    }

private:
    rlimit m_antes {};
    sighandler_t m_senal;
};

// A write the file-size limit refuses names the database and says that its file has reached its
// size limit, in the words of the messages around it; the rows before it stay.
TEST_F(DatabaseTest, AWriteRefusedByTheFileSizeLimitSaysSo)
{
    db->Execute(QStringLiteral("CREATE TABLE G (t MEMO)"));
    QString texto;
    {
        // Room for a few rows past the files as they are.
        const qint64 mayor
            = std::max(QFileInfo(path).size(), QFileInfo(path + QStringLiteral("-wal")).size());
        // 32768 bytes past the base leave room for a few rows; 100 rows of 5000 characters cannot
        // fit, so some write must fail.
        const LimiteDeArchivo limite(rlim_t(mayor + 32768));
        try {
            for (int i = 0; i < 100; ++i)
                db->Execute(QStringLiteral("INSERT INTO G VALUES (?)"), { QString(5000, u'x') });
        } catch (const JetError& e) {
            EXPECT_EQ(e.number(), 3000);
            texto = e.description();
        }
    }
    // The limit's scope has closed, so the final insert can grow the file again.
    EXPECT_EQ(texto.toStdString(),
        QStringLiteral("No se pudo escribir en la base de datos %1: el archivo llegó a su tamaño máximo")
            .arg(path)
            .toStdString());
    // Rows written before the refused one stay.
    EXPECT_GT(count(QStringLiteral("G")), 0);
    EXPECT_NO_THROW(db->Execute(QStringLiteral("INSERT INTO G VALUES ('after')")));
}

} // namespace
