#pragma once

#include "jet/Database.h"
#include "jet/JetError.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// A fresh database file in a temporary folder for each test.
class JetDbTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("test.db"));
        jet::OpenOptions o;
        o.create = true;
        db = jet::Database::open(path, o);
    }

    // The Jet error number a callable throws, or 0.
    template <typename F> static int errorOf(F&& f)
    {
        try {
            f();
        } catch (const jet::JetError& e) {
            return e.number();
        }
        return 0;
    }

    int count(const QString& table)
    {
        return int(db->Lookup(QStringLiteral("SELECT count(*) FROM ") + table).toLong());
    }

    QTemporaryDir dir;
    QString path;
    std::unique_ptr<jet::Database> db;
};
