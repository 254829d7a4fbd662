// Every test program runs inside a QApplication on the offscreen platform, so
// widgets, clipboard and event loop behave as in the real program. Its screen is the users'
// 1366x768 desktop (pantalla.json): Qt bounds a window's size by the screen it opens on, so a
// window too large for the desktop shows as such in the tests too.
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    const QByteArray plataforma = qgetenv("QT_QPA_PLATFORM");
    if (plataforma.isEmpty() || plataforma == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" DEC_SOURCE_DIR "/tests/support/pantalla.json");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
