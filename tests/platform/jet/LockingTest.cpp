#include "JetTestDb.h"
#include "support/DiscoLleno.h"
#include "support/VariableDeEntorno.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <sqlite3.h>

namespace
{

class LockingTest : public JetDbTest
{
protected:
    std::unique_ptr<jet::Database> openAgain(int timeoutMs)
    {
        jet::OpenOptions o;
        o.busyTimeoutMs = timeoutMs;
        return jet::Database::open(path, o);
    }
};

// A change that waits in vain for another writer is the engine's "currently locked" (3218),
// not the failed opening of 3051.
TEST_F(LockingTest, ReadersWorkBesideAWriterAndASecondWriterGets3218)
{
    db->Execute(QStringLiteral("CREATE TABLE L (k Text(5))"));
    db->Execute(QStringLiteral("INSERT INTO L VALUES ('a')"));
    auto reader1 = openAgain(200);
    auto reader2 = openAgain(200);
    auto writer2 = openAgain(200);

    db->BeginTrans();
    db->Execute(QStringLiteral("INSERT INTO L VALUES ('b')"));
    // Readers see the committed rows while the write is open.
    EXPECT_EQ(reader1->Lookup(QStringLiteral("SELECT count(*) FROM L")).toLong(), 1);
    EXPECT_EQ(reader2->Lookup(QStringLiteral("SELECT count(*) FROM L")).toLong(), 1);
    QElapsedTimer waited;
    waited.start();
    try {
        writer2->Execute(QStringLiteral("INSERT INTO L VALUES ('c')"));
        ADD_FAILURE() << "wrote past another writer";
    } catch (const jet::JetError& e) {
        EXPECT_EQ(e.number(), 3218);
        EXPECT_EQ(e.description(), QStringLiteral("Could not update; currently locked."));
    }
    EXPECT_GE(waited.elapsed(), 150);
    EXPECT_EQ(errorOf([&] { writer2->BeginTrans(); }), 3218);
    EXPECT_EQ(writer2->TransactionDepth(), 0);
    // A record set's change waits for the same lock.
    auto rs = writer2->OpenRecordset(QStringLiteral("L"));
    rs->AddNew();
    rs->Fields(QStringLiteral("k")) = basic::Variant(QStringLiteral("d"));
    EXPECT_EQ(errorOf([&] { rs->Update(); }), 3218);
    db->CommitTrans();

    writer2->Execute(QStringLiteral("INSERT INTO L VALUES ('c')"));
    EXPECT_EQ(reader1->Lookup(QStringLiteral("SELECT count(*) FROM L")).toLong(), 3);
}

TEST_F(LockingTest, OpeningFailsWithTheEngineNumbers)
{
    db.reset();
    EXPECT_EQ(errorOf([&] { jet::Database::open(dir.filePath(QStringLiteral("missing.db"))); }), 3024);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("missing.db"))));

    QFile junk(dir.filePath(QStringLiteral("junk.db")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(4096, 'x'));
    junk.close();
    EXPECT_EQ(errorOf([&] { jet::Database::open(junk.fileName()); }), 3343);

    // An empty file is damaged too, and stays empty.
    QFile vacio(dir.filePath(QStringLiteral("vacio.db")));
    ASSERT_TRUE(vacio.open(QIODevice::WriteOnly));
    vacio.close();
    EXPECT_EQ(errorOf([&] { jet::Database::open(vacio.fileName()); }), 3343);
    EXPECT_EQ(QFileInfo(vacio.fileName()).size(), 0);

    // A schema whose text is not SQL: a damaged database, not a syntax error.
    {
        const QByteArray roto = QFile::encodeName(dir.filePath(QStringLiteral("roto.db")));
        sqlite3* h = nullptr;
        ASSERT_EQ(sqlite3_open(roto.constData(), &h), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(h,
                      "CREATE TABLE t(a); PRAGMA writable_schema=ON;"
                      " UPDATE sqlite_master SET sql='CREATE TABLE t(a' WHERE name='t';",
                      nullptr, nullptr, nullptr),
            SQLITE_OK);
        sqlite3_close(h);
        EXPECT_EQ(errorOf([&] { jet::Database::open(QString::fromUtf8(roto)); }), 3343);
    }

    // A program holding the file exclusively (rollback-journal file with an exclusive lock).
    const QByteArray other = QFile::encodeName(dir.filePath(QStringLiteral("held.db")));
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(other.constData(), &holder), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(holder,
            "PRAGMA locking_mode=EXCLUSIVE; CREATE TABLE x(a); BEGIN EXCLUSIVE; INSERT INTO x VALUES (1);",
            nullptr, nullptr, nullptr),
        SQLITE_OK);
    jet::OpenOptions o;
    o.busyTimeoutMs = 100;
    try {
        jet::Database::open(QString::fromUtf8(other), o);
        ADD_FAILURE() << "opened a locked file";
    } catch (const jet::JetError& e) {
        EXPECT_EQ(e.number(), 3051);
        EXPECT_TRUE(e.description().contains(QStringLiteral("held.db")));
    }
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
}

} // namespace

namespace
{

using support::DiscoLleno;

// A full disk is the engine's "Not enough space on disk." (3026), whether a change meets it
// or the opening (the journal's shared memory cannot be made), and the rows stay as they were.
TEST_F(LockingTest, AFullDiskIs3026)
{
    db->Execute(QStringLiteral("CREATE TABLE F (t Memo)"));
    db->Execute(QStringLiteral("INSERT INTO F VALUES ('a')"));
    // SQLite's own limit on the file's pages.
    db->ExecuteRaw(QStringLiteral("PRAGMA max_page_count = ")
        + QString::number(db->QueryRaw(QStringLiteral("PRAGMA page_count")).at(0).at(0).toLong()));
    try {
        db->Execute(QStringLiteral("INSERT INTO F VALUES (?)"), { basic::Variant(QString(20000, u'x')) });
        ADD_FAILURE() << "wrote past the limit";
    } catch (const jet::JetError& e) {
        EXPECT_EQ(e.number(), 3026);
        EXPECT_EQ(e.description(), QStringLiteral("Not enough space on disk."));
    }
    EXPECT_EQ(count(QStringLiteral("F")), 1);
    db.reset();

    DiscoLleno disco;
    {
        auto abierta = openAgain(100);
        disco.llenar(true);
        EXPECT_EQ(errorOf([&] {
            abierta->Execute(
                QStringLiteral("INSERT INTO F VALUES (?)"), { basic::Variant(QString(9000, u'y')) });
            abierta->Execute(
                QStringLiteral("INSERT INTO F VALUES (?)"), { basic::Variant(QString(9000, u'y')) });
        }),
            3026);
        disco.llenar(false);
    }
    disco.llenar(true);
    EXPECT_EQ(errorOf([&] { openAgain(100); }), 3026);
    disco.llenar(false);
    EXPECT_EQ(openAgain(100)->Lookup(QStringLiteral("SELECT count(*) FROM F")).toLong(), 1);
}

// The wait for another program's lock: DEC_LOCK_WAIT_MS, which the test programs set, bounds
// every wait; without it each wait lasts as long as it was asked to.
TEST_F(LockingTest, TheTestsLockWaitBoundsEveryWaitOnlyWhileItIsSet)
{
    db->Execute(QStringLiteral("CREATE TABLE L (k Text(5))"));
    db->BeginTrans();
    db->Execute(QStringLiteral("INSERT INTO L VALUES ('a')"));
    const support::VariableDeEntorno tope("DEC_LOCK_WAIT_MS", QByteArray("200"));
    // How long a change waits on the held write lock, with the wait the opening asked for.
    const auto espera = [this](int pedidaMs) {
        auto otro = openAgain(pedidaMs);
        QElapsedTimer reloj;
        reloj.start();
        EXPECT_EQ(errorOf([&] { otro->Execute(QStringLiteral("INSERT INTO L VALUES ('b')")); }), 3218);
        return reloj.elapsed();
    };

    const qint64 acotada = espera(jet::OpenOptions().busyTimeoutMs);
    EXPECT_GE(acotada, 150);
    EXPECT_LT(acotada, 2000) << "the programs' own wait is " << jet::OpenOptions().busyTimeoutMs << " ms";

    tope.poner(std::nullopt);
    EXPECT_GE(espera(700), 650);
    db->Rollback();
}

} // namespace
