#include "win/HostWindow.h"
#include "win/SingleInstance.h"

#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>

#include <memory>
#include <unistd.h>

using namespace win;

namespace {

QString uniquePrefix()
{
    return QStringLiteral("dectest-") + QUuid::createUuid().toString(QUuid::Id128).left(12) + QLatin1Char('-');
}

} // namespace

TEST(HostWindow, SocketNameIsSanitisedAndPerUser)
{
    EXPECT_EQ(HostWindowSocketName(QStringLiteral("Zelmora"), QStringLiteral("p-")),
              QStringLiteral("p-zelmora-") + QString::number(::getuid()));
    EXPECT_EQ(HostWindowSocketName(QStringLiteral(" Zel/mora ñ "), QStringLiteral("p-")),
              QStringLiteral("p-zel_mora__-") + QString::number(::getuid()));
}

TEST(HostWindow, FoundOnlyWhileAnnounced)
{
    const QString prefix = uniquePrefix();
    const cWindows windows(prefix);
    EXPECT_FALSE(windows.ExisteVentana(QStringLiteral("Zelmora")));
    {
        HostWindowAnnouncer host(QStringLiteral("Zelmora"), prefix);
        ASSERT_TRUE(host.isAnnouncing()) << host.errorString().toStdString();
        EXPECT_TRUE(windows.ExisteVentana(QStringLiteral("Zelmora")));
        EXPECT_TRUE(windows.ExisteVentana(QStringLiteral("ZELMORA"))); // titles compare without case
        EXPECT_FALSE(windows.ExisteVentana(QStringLiteral("Otra")));
        EXPECT_FALSE(cWindows(uniquePrefix()).ExisteVentana(QStringLiteral("Zelmora")));

        HostWindowAnnouncer second(QStringLiteral("Zelmora"), prefix); // the name is taken
        EXPECT_FALSE(second.isAnnouncing());
    }
    EXPECT_FALSE(windows.ExisteVentana(QStringLiteral("Zelmora")));
}

TEST(SingleInstance, SecondHolderSeesAPreviousInstance)
{
    QTemporaryDir tmp;
    auto first = std::make_unique<SingleInstance>(QStringLiteral("decform"), tmp.path());
    EXPECT_FALSE(first->PrevInstance());
    EXPECT_TRUE(SingleInstance(QStringLiteral("decform"), tmp.path()).PrevInstance());
    EXPECT_FALSE(SingleInstance(QStringLiteral("deccheck"), tmp.path()).PrevInstance());
    first.reset();
    EXPECT_FALSE(SingleInstance(QStringLiteral("decform"), tmp.path()).PrevInstance());
}
