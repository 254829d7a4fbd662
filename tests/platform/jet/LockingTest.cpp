#include "JetTestDb.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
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

TEST_F(LockingTest, ReadersWorkBesideAWriterAndASecondWriterGets3051)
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
    EXPECT_EQ(errorOf([&] { writer2->Execute(QStringLiteral("INSERT INTO L VALUES ('c')")); }), 3051);
    EXPECT_GE(waited.elapsed(), 150);
    EXPECT_EQ(errorOf([&] { writer2->BeginTrans(); }), 3051);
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
