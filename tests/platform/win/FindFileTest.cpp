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

// `n` numbered reports in `folder`, as the report folder keeps them: 00000000.PRN, ...
void reports(const QString& folder, int n)
{
    for (int i = 0; i < n; ++i)
        touch(folder + QStringLiteral("/%1.PRN").arg(i, 8, 10, QLatin1Char('0')));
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

// Names beyond ASCII are compared as text, so their case folds as any other letter's does; an
// ASCII name is never taken for a longer or shorter one that it begins.
TEST(FindFile, MatchesWholeNamesBeyondAscii)
{
    QTemporaryDir tmp;
    const QString root = tmp.path();
    for (const char* name : {"Declaración.txt", "RPT.PRN.bak", "AB", "\xe2\x84\xaa.txt" /* Kelvin sign */})
        touch(root + u'/' + QString::fromUtf8(name));

    const struct {
        const char* given;
        const char* found; // "" when none
    } cases[] = {
        {"DECLARACIÓN.TXT", "Declaración.txt"},
        {"declaracion.txt", ""}, // another letter, not another case
        {"rpt.prn", ""},
        {"rpt.prn.bak.old", ""},
        {"a", ""},
        {"abc", ""},
        {"ab", "AB"},
        {"K.TXT", "\xe2\x84\xaa.txt"}, // folds to k
    };
    for (const auto& c : cases) {
        const QString found = QString::fromUtf8(c.found);
        EXPECT_EQ(FindFileAnyCase(root + u'/' + QString::fromUtf8(c.given)), found.isEmpty() ? QString() : root + u'/' + found)
            << c.given;
    }
}

// A folder of many entries: the one that differs in case is found among them, and a new name
// keeps its spelling.
TEST(FindFile, FindsOneNameAmongManyEntries)
{
    QTemporaryDir tmp;
    const QString root = tmp.path();
    reports(root, 3000);
    touch(root + QStringLiteral("/09472015001nc000123.prn"));

    EXPECT_EQ(ResolvePath(root + QStringLiteral("/09472015001NC000123.PRN")), root + QStringLiteral("/09472015001nc000123.prn"));
    EXPECT_EQ(ResolvePath(root + QStringLiteral("/00002999.prn")), root + QStringLiteral("/00002999.PRN"));
    EXPECT_EQ(ResolvePath(root + QStringLiteral("/00003000.prn")), root + QStringLiteral("/00003000.prn"));
    EXPECT_EQ(FindFileAnyCase(root + QStringLiteral("/00003000.PRN")), QString());
}

// Several files put in place one after another: each finds the file of any case it replaces,
// and one named again in another case replaces the one resolved before it.
TEST(FindFile, ResolvesPathsAsFilesCreatedInTurn)
{
    QTemporaryDir tmp;
    const QString root = tmp.path();
    QDir(root).mkpath(QStringLiteral("RPT"));
    QDir(root).mkpath(QStringLiteral("TMP"));
    touch(root + QStringLiteral("/RPT/resumen.prn"));
    touch(root + QStringLiteral("/TMP/Copia.TXT"));

    const QStringList given {root + QStringLiteral("/rpt/RESUMEN.PRN"), root + QStringLiteral("/rpt/Nuevo.txt"),
        root + QStringLiteral("/tmp/copia.txt"), root + QStringLiteral("/RPT/NUEVO.TXT"),
        root + QStringLiteral("/RPT/otro.txt")};
    const QStringList expected {root + QStringLiteral("/RPT/resumen.prn"), root + QStringLiteral("/RPT/Nuevo.txt"),
        root + QStringLiteral("/TMP/Copia.TXT"), root + QStringLiteral("/RPT/Nuevo.txt"),
        root + QStringLiteral("/RPT/otro.txt")};
    QList<bool> existing;
    EXPECT_EQ(ResolvePaths(given, &existing), expected);
    // Whether each was there before: a name resolved earlier in the call counts as there.
    EXPECT_EQ(existing, (QList<bool> {true, false, true, true, false}));
    EXPECT_EQ(ResolvePaths({}), QStringList());
    // Each call reads the folders as they are now.
    touch(root + QStringLiteral("/RPT/OTRO.TXT"));
    EXPECT_EQ(ResolvePaths({root + QStringLiteral("/RPT/otro.txt")}), QStringList {root + QStringLiteral("/RPT/OTRO.TXT")});
}

TEST(FindFile, HiddenFilesAreTheHiddenEntriesThatAreNoFolders)
{
    QTemporaryDir tmp;
    const QString root = tmp.path();
    reports(root, 500);
    touch(root + QStringLiteral("/.a.PRN.nuevo-decsummary-12-1"));
    touch(root + QStringLiteral("/.oculto"));
    QDir(root).mkpath(QStringLiteral(".carpeta"));
    QDir(root).mkpath(QStringLiteral("visible"));
    ASSERT_TRUE(QFile::link(root + QStringLiteral("/.carpeta"), root + QStringLiteral("/.enlace-carpeta")));
    ASSERT_TRUE(QFile::link(root + QStringLiteral("/.oculto"), root + QStringLiteral("/.enlace-archivo")));
    ASSERT_TRUE(QFile::link(root + QStringLiteral("/falta"), root + QStringLiteral("/.enlace-roto")));

    QStringList hidden = HiddenFiles(root);
    hidden.sort();
    EXPECT_EQ(hidden, (QStringList {QStringLiteral(".a.PRN.nuevo-decsummary-12-1"), QStringLiteral(".enlace-archivo"),
                          QStringLiteral(".enlace-roto"), QStringLiteral(".oculto")}));
    EXPECT_EQ(HiddenFiles(root + QStringLiteral("/falta")), QStringList());
}
