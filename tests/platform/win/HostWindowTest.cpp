#include "win/HostWindow.h"

#include "support/OtroProceso.h"
#include "support/VariableDeEntorno.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace win;

namespace {

QString uniquePrefix()
{
    return QStringLiteral("dectest-") + QUuid::createUuid().toString(QUuid::Id128).left(12) + QLatin1Char('-');
}

// Each test announces in a runtime folder of its own, so what a killed announcer leaves stays
// with it.
class HostWindow : public ::testing::Test
{
protected:
    HostWindow() { ::chmod(QFile::encodeName(m_runtime.path()), 0700); }

    QTemporaryDir m_runtime;
    const support::VariableDeEntorno m_xdg { "XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()) };
    const QString prefix = uniquePrefix();
    const cWindows windows { prefix };
    const QString zelmora = QStringLiteral("Zelmora");
};

// What a program that dies with its socket open leaves at the path: a socket file no one listens on.
void leaveDeadSocket(const QString& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << path.toStdString();
    ::close(fd);
}

} // namespace

TEST(HostWindowName, CarriesTheExactTitleAndTheUser)
{
    EXPECT_EQ(HostWindowSocketName(QStringLiteral("Zelmora"), QStringLiteral("p-")),
              QStringLiteral("p-Zelmora-") + QString::number(::getuid()));
    EXPECT_EQ(HostWindowSocketName(QStringLiteral(" Zel/mora ñ"), QStringLiteral("p-")),
              QStringLiteral("p-_20_Zel_2f_mora_20__f1_-") + QString::number(::getuid()));
    const QString longTitle(100, QLatin1Char('x'));
    EXPECT_LT(HostWindowSocketName(longTitle, QStringLiteral("p-")).size(), 80);
}

TEST_F(HostWindow, FoundOnlyWhileAnnounced)
{
    EXPECT_FALSE(windows.ExisteVentana(zelmora));
    {
        HostWindowAnnouncer host(zelmora, prefix);
        ASSERT_TRUE(host.isAnnouncing()) << host.errorString().toStdString();
        EXPECT_EQ(QFileInfo(host.socketPath()).path(), m_runtime.path());
        EXPECT_TRUE(windows.ExisteVentana(zelmora));
        // Only the exact title counts: another case or a trailing blank is another window.
        EXPECT_FALSE(windows.ExisteVentana(QStringLiteral("ZELMORA")));
        EXPECT_FALSE(windows.ExisteVentana(QStringLiteral("zelmora")));
        EXPECT_FALSE(windows.ExisteVentana(QStringLiteral("Zelmora ")));
        EXPECT_FALSE(windows.ExisteVentana(QStringLiteral("Otra")));
        EXPECT_FALSE(cWindows(uniquePrefix()).ExisteVentana(zelmora));
        {
            HostWindowAnnouncer second(zelmora, prefix); // the name is taken, and stays the first's
            EXPECT_FALSE(second.isAnnouncing());
        }
        EXPECT_TRUE(windows.ExisteVentana(zelmora));
    }
    EXPECT_FALSE(windows.ExisteVentana(zelmora));
    EXPECT_TRUE(QDir(m_runtime.path()).isEmpty())
        << QDir(m_runtime.path()).entryList(QDir::System | QDir::Files).join(u' ').toStdString();
}

// Only a program of this user that announces the title in the user's private folder is the host:
// not one that answers as another user, not a listener on the name in the abstract namespace
// (where any user may bind it first), not a file at the path. None of these keeps the real host
// from announcing itself.
TEST_F(HostWindow, WhatIsNotThisUsersHostIsNotTakenForItNorBlocksIt)
{
    {
        HostWindowAnnouncer host(zelmora, prefix);
        ASSERT_TRUE(host.isAnnouncing()) << host.errorString().toStdString();
        EXPECT_FALSE(cWindows(prefix, unsigned(::getuid()) + 1).ExisteVentana(zelmora))
            << "a host answering as another user";
    }
    QLocalServer abstract;
    abstract.setSocketOptions(QLocalServer::AbstractNamespaceOption);
    ASSERT_TRUE(abstract.listen(HostWindowSocketName(zelmora, prefix)))
        << abstract.errorString().toStdString();
    EXPECT_FALSE(windows.ExisteVentana(zelmora)) << "a listener on the name in the abstract namespace";

    QFile plain(HostWindowSocketPath(zelmora, prefix));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    EXPECT_FALSE(windows.ExisteVentana(zelmora)) << "a plain file at the socket's path";

    HostWindowAnnouncer host(zelmora, prefix);
    ASSERT_TRUE(host.isAnnouncing()) << host.errorString().toStdString();
    EXPECT_TRUE(windows.ExisteVentana(zelmora));
}

// A host killed while announcing leaves its socket file: it is not a host, and the next host
// announces itself in its place. A host that runs is never displaced; one that started while
// another announced waits, and announces as soon as the other is gone, killed or closed.
TEST_F(HostWindow, AHostThatWaitsTakesOverWhenTheOtherIsGone)
{
    auto other
        = std::make_unique<support::OtroProceso>(support::OtroProceso::Retiene::Anuncio, prefix, zelmora);
    ASSERT_TRUE(other->listo());
    EXPECT_TRUE(windows.ExisteVentana(zelmora)) << "a host in another process of this user";
    auto second = std::make_unique<HostWindowAnnouncer>(zelmora, prefix);
    EXPECT_FALSE(second->isAnnouncing());
    EXPECT_TRUE(second->isWaiting()) << second->errorString().toStdString();
    QSignalSpy announced(second.get(), &HostWindowAnnouncer::announced);
    QTest::qWait(600);
    EXPECT_FALSE(second->isAnnouncing()) << "the running host keeps the title";
    EXPECT_TRUE(windows.ExisteVentana(zelmora));

    other->matar();
    const QString path = HostWindowSocketPath(zelmora, prefix);
    EXPECT_TRUE(QFile::exists(path)) << "the killed host's socket file";
    ASSERT_TRUE(QTest::qWaitFor([&] { return second->isAnnouncing(); }, 10000))
        << second->errorString().toStdString();
    EXPECT_EQ(announced.count(), 1);
    EXPECT_FALSE(second->isWaiting());
    EXPECT_TRUE(windows.ExisteVentana(zelmora));

    // The other way round: a host in another process that waits for this one to close.
    other = support::OtroProceso::enEspera(support::OtroProceso::Retiene::Anuncio, prefix, zelmora);
    other->soltar();
    EXPECT_TRUE(other->respuesta().startsWith("no anuncia: otro programa ya anuncia esta ventana"))
        << other->respuesta().toStdString();
    second.reset();
    EXPECT_TRUE(QTest::qWaitFor([&] { return windows.ExisteVentana(zelmora); }, 10000));
    other->matar();
    EXPECT_FALSE(windows.ExisteVentana(zelmora));

    // A socket file left by a program that never held the announcement.
    QFile::remove(path);
    QFile::remove(path + ".lock");
    leaveDeadSocket(path);
    EXPECT_FALSE(windows.ExisteVentana(zelmora));
    HostWindowAnnouncer host(zelmora, prefix);
    ASSERT_TRUE(host.isAnnouncing()) << host.errorString().toStdString();
    EXPECT_TRUE(windows.ExisteVentana(zelmora));
}

// A host that waits keeps waiting when one of its tries fails for another reason (its folder out
// of reach for a moment), and announces once the other host is gone.
TEST_F(HostWindow, AHostThatWaitsOutlivesATryThatFails)
{
    auto first = std::make_unique<HostWindowAnnouncer>(zelmora, prefix);
    ASSERT_TRUE(first->isAnnouncing()) << first->errorString().toStdString();
    HostWindowAnnouncer second(zelmora, prefix);
    ASSERT_TRUE(second.isWaiting());

    const QString aparte = m_runtime.path() + QStringLiteral("-aparte");
    ASSERT_TRUE(QDir().rename(m_runtime.path(), aparte));
    QTest::qWait(600); // a few tries with no folder
    ASSERT_TRUE(QDir().rename(aparte, m_runtime.path()));
    EXPECT_TRUE(second.isWaiting()) << second.errorString().toStdString();

    first.reset();
    EXPECT_TRUE(QTest::qWaitFor([&] { return second.isAnnouncing(); }, 10000))
        << second.errorString().toStdString();
    EXPECT_TRUE(windows.ExisteVentana(zelmora));
}

// A runtime folder longer than a socket's address holds (a long XDG_RUNTIME_DIR, or the fallback
// under a long home folder): the socket is still in it, announced and found, by this process and
// from another.
TEST_F(HostWindow, ARuntimeFolderLongerThanASocketAddressStillAnnounces)
{
    const QString deep = m_runtime.filePath(QString(150, u'r'));
    ASSERT_GT(QFile::encodeName(deep).size(), qsizetype(sizeof(sockaddr_un::sun_path)));
    QDir().mkpath(deep);
    ::chmod(QFile::encodeName(deep), 0700);
    const support::VariableDeEntorno xdg("XDG_RUNTIME_DIR", QFile::encodeName(deep));
    {
        HostWindowAnnouncer host(zelmora, prefix);
        ASSERT_TRUE(host.isAnnouncing()) << host.errorString().toStdString();
        EXPECT_EQ(host.socketPath(), deep + u'/' + HostWindowSocketName(zelmora, prefix));
        EXPECT_TRUE(QFileInfo::exists(host.socketPath()));
        EXPECT_TRUE(windows.ExisteVentana(zelmora));
        EXPECT_FALSE(windows.ExisteVentana(QStringLiteral("Otra")));
    }
    EXPECT_FALSE(windows.ExisteVentana(zelmora));
    EXPECT_TRUE(QDir(deep).isEmpty()) << "the socket file goes with its host";

    support::OtroProceso other(support::OtroProceso::Retiene::Anuncio, prefix, zelmora);
    ASSERT_TRUE(other.listo());
    EXPECT_TRUE(windows.ExisteVentana(zelmora)) << "announced by another process";
}
