#include "win/SingleInstance.h"
#include "win/RuntimeFolder.h"

#include "support/OtroProceso.h"
#include "support/VariableDeEntorno.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using namespace win;

namespace
{

QByteArray contenido(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

void escribir(const QString& ruta, const QByteArray& bytes)
{
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << ruta.toStdString();
    f.write(bytes);
}

const QByteArray kMiPid = QByteArray::number(QCoreApplication::applicationPid()) + '\n';

} // namespace

// Every program's lock, in each state a lock file can be found in: only a running copy refuses.
// The others are what a program killed at any moment leaves (an empty file: killed between
// making the file and writing it), or files no copy holds, and are taken over.
TEST(SingleInstance, OnlyARunningCopyRefusesAnyLeftFileIsTakenOver)
{
    struct Estado {
        const char* nombre;
        std::function<void(const QString& carpeta, const QString& programa)> dejar;
        bool vivo;
    };
    std::unique_ptr<support::OtroProceso> otro;
    const Estado estados[] = {
        { "empty", [](const QString& c, const QString& p) { escribir(c + u'/' + p + ".lock", {}); }, false },
        { "garbage",
            [](const QString& c, const QString& p) {
                escribir(c + u'/' + p + ".lock", QByteArray("\xff\xfe\0zz\n", 6));
            },
            false },
        { "unreadable",
            [](const QString& c, const QString& p) {
                escribir(c + u'/' + p + ".lock", "1\n");
                QFile::setPermissions(c + u'/' + p + ".lock", {});
            },
            false },
        { "left by a copy that was killed",
            [&](const QString& c, const QString& p) {
                support::OtroProceso muerto(support::OtroProceso::Retiene::Bloqueo, c, p);
                ASSERT_TRUE(muerto.listo());
                EXPECT_EQ(contenido(c + u'/' + p + ".lock"), QByteArray::number(muerto.pid()) + '\n');
                muerto.matar();
                EXPECT_TRUE(QFile::exists(c + u'/' + p + ".lock"));
            },
            false },
        { "held by a running copy",
            [&](const QString& c, const QString& p) {
                otro = std::make_unique<support::OtroProceso>(support::OtroProceso::Retiene::Bloqueo, c, p);
                ASSERT_TRUE(otro->listo());
            },
            true },
    };
    for (const char* programa : { "decform", "decsummary", "deccheck" }) {
        for (const Estado& e : estados) {
            SCOPED_TRACE(std::string(programa) + ", lock file " + e.nombre);
            QTemporaryDir carpeta;
            const QString ruta = carpeta.filePath(QString::fromLatin1(programa) + ".lock");
            e.dejar(carpeta.path(), QString::fromLatin1(programa));
            const QByteArray antes = contenido(ruta);
            {
                const SingleInstance instancia(QString::fromLatin1(programa), carpeta.path());
                EXPECT_EQ(instancia.lockFilePath(), ruta);
                EXPECT_EQ(instancia.PrevInstance(), e.vivo);
                EXPECT_EQ(instancia.holdsLock(), !e.vivo);
                // The holder's process id, for people who look; a running copy's file is left alone.
                EXPECT_EQ(contenido(ruta), e.vivo ? antes : kMiPid);
                // Another program's lock is another lock.
                EXPECT_TRUE(SingleInstance(QStringLiteral("otro"), carpeta.path()).holdsLock());
            }
            EXPECT_EQ(QFile::exists(ruta), e.vivo) << "the lock file of a copy that ended stays";
            if (e.vivo) {
                EXPECT_TRUE(SingleInstance(QString::fromLatin1(programa), carpeta.path()).PrevInstance());
                otro->matar();
                EXPECT_TRUE(SingleInstance(QString::fromLatin1(programa), carpeta.path()).holdsLock());
            }
        }
    }
}

TEST(SingleInstance, TwoHoldersInOneProcessAreTwoCopies)
{
    QTemporaryDir tmp;
    auto first = std::make_unique<SingleInstance>(QStringLiteral("decform"), tmp.path());
    EXPECT_TRUE(first->holdsLock());
    EXPECT_TRUE(SingleInstance(QStringLiteral("decform"), tmp.path()).PrevInstance());
    first.reset();
    EXPECT_TRUE(SingleInstance(QStringLiteral("decform"), tmp.path()).holdsLock());
}

// A folder another user could write to, enter or swap would let them make the lock file first
// and keep the program out: the lock is only taken in a folder of the user's own. A program
// that cannot have one runs without it rather than not at all.
TEST(SingleInstance, OnlyAPrivateFolderOfTheUsersOwnIsUsed)
{
    QTemporaryDir tmp;
    const QString privada = tmp.filePath("privada");
    ASSERT_TRUE(MakePrivateFolder(privada)) << "a missing folder is made private";
    EXPECT_EQ(QFileInfo(privada).permissions() & 0x0077, 0);
    EXPECT_TRUE(MakePrivateFolder(privada)) << "and accepted again";

    const struct {
        const char* nombre;
        std::function<QString()> hacer;
    } ajenas[] = {
        { "world-writable",
            [&] {
                QDir().mkpath(tmp.filePath("abierta"));
                ::chmod(QFile::encodeName(tmp.filePath("abierta")), 01777);
                return tmp.filePath("abierta");
            } },
        { "others may enter",
            [&] {
                QDir().mkpath(tmp.filePath("legible"));
                ::chmod(QFile::encodeName(tmp.filePath("legible")), 0755);
                return tmp.filePath("legible");
            } },
        { "a link to a private folder",
            [&] {
                QFile::link(privada, tmp.filePath("enlace"));
                return tmp.filePath("enlace");
            } },
        { "a file",
            [&] {
                escribir(tmp.filePath("archivo"), "x");
                return tmp.filePath("archivo");
            } },
    };
    for (const auto& a : ajenas) {
        SCOPED_TRACE(a.nombre);
        const QString carpeta = a.hacer();
        EXPECT_FALSE(MakePrivateFolder(carpeta));
        const SingleInstance instancia(QStringLiteral("decform"), carpeta);
        EXPECT_FALSE(instancia.holdsLock());
        EXPECT_FALSE(instancia.PrevInstance());
        EXPECT_FALSE(QFile::exists(carpeta + "/decform.lock"));
    }
}

// The runtime folder named by the environment is used only when private; otherwise the
// per-user folder Qt takes in the temporary folder, and when another user made that one first,
// one under the user's cache folder.
TEST(SingleInstance, TheRuntimeFolderFallsBackToFoldersOfTheUsersOwn)
{
    QTemporaryDir tmp;
    for (const char* c : { "runtime", "temporal", "cache" })
        QDir(tmp.path()).mkdir(QString::fromLatin1(c));
    ::chmod(QFile::encodeName(tmp.filePath("runtime")), 0700);
    const support::VariableDeEntorno runtime("XDG_RUNTIME_DIR", QFile::encodeName(tmp.filePath("runtime")));
    const support::VariableDeEntorno temporal("TMPDIR", QFile::encodeName(tmp.filePath("temporal")));
    const support::VariableDeEntorno cache("XDG_CACHE_HOME", QFile::encodeName(tmp.filePath("cache")));
    EXPECT_EQ(PrivateRuntimeFolder(), tmp.filePath("runtime"));

    ::chmod(QFile::encodeName(tmp.filePath("runtime")), 01777);
    const QString deQt = PrivateRuntimeFolder();
    EXPECT_TRUE(deQt.startsWith(tmp.filePath("temporal/"))) << deQt.toStdString();
    EXPECT_TRUE(MakePrivateFolder(deQt));

    ::chmod(QFile::encodeName(deQt), 01777); // as if another user had made it
    const QString propia = PrivateRuntimeFolder();
    EXPECT_TRUE(propia.startsWith(tmp.filePath("cache/"))) << propia.toStdString();
    EXPECT_TRUE(MakePrivateFolder(propia));
    EXPECT_TRUE(QFileInfo(SingleInstance(QStringLiteral("decform")).lockFilePath()).path() == propia);
}
