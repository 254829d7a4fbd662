#include "win/FindFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace win;

namespace {

void touch(const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

} // namespace

TEST(FindFile, MatchesEachComponentInAnyCase)
{
    QTemporaryDir tmp;
    const QString root = tmp.path();
    QDir(root).mkpath(QStringLiteral("Sys/RPT"));
    touch(root + QStringLiteral("/Sys/RPT/Mens.TXT"));
    touch(root + QStringLiteral("/Sys/a.txt"));
    touch(root + QStringLiteral("/Sys/A.txt"));

    const struct {
        const char* given;
        const char* resolved; // relative to root
        bool exists;
    } cases[] = {
        {"/Sys/RPT/Mens.TXT", "/Sys/RPT/Mens.TXT", true},
        {"/sys/rpt/mens.txt", "/Sys/RPT/Mens.TXT", true},
        {"/SYS/Rpt/MENS.txt", "/Sys/RPT/Mens.TXT", true},
        {"/sys/rpt/", "/Sys/RPT/", true},
        {"/sys//rpt/mens.txt", "/Sys/RPT/Mens.TXT", true},
        {"/sys/A.txt", "/Sys/A.txt", true}, // an exact match wins over another case
        {"/sys/a.txt", "/Sys/a.txt", true},
        {"/sys/rpt/nuevo.prn", "/Sys/RPT/nuevo.prn", false}, // a file to create: folder resolved
        {"/sys/nada/mens.txt", "/Sys/nada/mens.txt", false},
    };
    for (const auto& c : cases) {
        const QString given = root + QString::fromUtf8(c.given);
        EXPECT_EQ(ResolvePath(given), root + QString::fromUtf8(c.resolved)) << c.given;
        EXPECT_EQ(FindFileAnyCase(given), c.exists ? root + QString::fromUtf8(c.resolved) : QString()) << c.given;
    }
    EXPECT_EQ(FindFileAnyCase(QString()), QString());
}

TEST(FindFile, RelativeNamesResolveInTheCurrentFolder)
{
    QTemporaryDir tmp;
    touch(tmp.path() + QStringLiteral("/Trace.txt"));
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(tmp.path()));
    const QString found = FindFileAnyCase(QStringLiteral("TRACE.TXT"));
    QDir::setCurrent(previous);
    EXPECT_EQ(found, QStringLiteral("Trace.txt"));
}
