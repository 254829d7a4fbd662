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

TEST(HostWindow, SocketNameCarriesTheExactTitleAndTheUser)
{
    EXPECT_EQ(HostWindowSocketName(QStringLiteral("Zelmora"), QStringLiteral("p-")),
              QStringLiteral("p-Zelmora-") + QString::number(::getuid()));
    EXPECT_EQ(HostWindowSocketName(QStringLiteral(" Zel/mora ñ"), QStringLiteral("p-")),
              QStringLiteral("p-_20_Zel_2f_mora_20__f1_-") + QString::number(::getuid()));
    const QString longTitle(100, QLatin1Char('x'));
    EXPECT_LT(HostWindowSocketName(longTitle, QStringLiteral("p-")).size(), 80);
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
        // Only the exact title counts: another case or a trailing blank is another window.
        EXPECT_FALSE(windows.ExisteVentana(QStringLiteral("ZELMORA")));
        EXPECT_FALSE(windows.ExisteVentana(QStringLiteral("zelmora")));
        EXPECT_FALSE(windows.ExisteVentana(QStringLiteral("Zelmora ")));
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
