#include "KitTestForm.h"

#include "platform/ui/FileLists.h"

#include <QApplication>
#include <QDir>
#include <QScrollBar>
#include <QTest>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ui;

namespace
{

TEST(FileListsTest, FolderAndFileListsFollowPathAndPattern)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("RPT");
    for (const char* name : { "0947201000472180SOCIOS.TXT", "b.xls", "c.doc", "a.txt" }) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    ui::Form form;
    FileList files(&form);
    files.setPath(dir.path());
    files.setPattern("*.txt;*.xls");
    ASSERT_EQ(files.ListCount(), 3);
    EXPECT_EQ(files.List(0), "0947201000472180SOCIOS.TXT") << "patterns match in any case";
    EXPECT_EQ(files.List(1), "a.txt");
    EXPECT_EQ(files.List(2), "b.xls");
    files.setFileName("A.TXT");
    EXPECT_EQ(files.FileName(), "a.txt");
    files.setPattern("*.*");
    EXPECT_EQ(files.ListCount(), 4);

    DirList dirs(&form);
    int changes = 0;
    dirs.Change = [&] { ++changes; };
    dirs.setPath(dir.path());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(dirs.List(dirs.ListCount() - 1), QDir::cleanPath(dir.filePath("RPT")));
    EXPECT_EQ(dirs.List(0), "/");
    try {
        dirs.setPath(dir.filePath("no-such"));
        FAIL();
    } catch (const basic::RuntimeError& e) {
        EXPECT_EQ(e.number(), 76);
    }

    DriveList drives(&form);
    EXPECT_GE(drives.count(), 2);
    drives.setDrive(QDir::homePath());
    EXPECT_EQ(drives.Drive(), QDir::homePath());
}

// Lists a user can work with from the keyboard: typing the first letters of a folder or file goes
// to it (the folder list shows names, not indented paths); Enter or the right arrow opens the
// chosen folder and Backspace its parent. The file list asks for the room its pattern's names need, so a .TXT
// and an .xls of the same name can be told apart; a name wider than that loses its middle.
TEST(FileListsTest, TypingGoesToANameAndNamesShowWhole)
{
    QTemporaryDir dir;
    for (const char* name : { "alfa", "Beta", "boletas", "zeta" })
        QDir(dir.path()).mkdir(name);
    const QString txt = QStringLiteral("094720100047218ALQUILERES.TXT");
    const QString xls = QStringLiteral("094720100047218ALQUILERES.xls");
    for (const QString& name : { txt, xls, QStringLiteral("094720100047218GASTOSREP.TXT") }) {
        QFile f(QDir(dir.path()).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    ui::Form form;
    DirList dirs(&form);
    FileList files(&form);
    dirs.Change = [&] { files.setPath(dirs.Path()); };
    files.setPattern(txt + u';' + xls);
    dirs.setPath(dir.path());
    form.show();

    dirs.setFocus();
    QTest::keyClicks(&dirs, "bo");
    EXPECT_EQ(dirs.currentItem()->text(), "boletas");
    QTest::keyClick(&dirs, Qt::Key_Return);
    EXPECT_EQ(dirs.Path(), QDir::cleanPath(dir.filePath("boletas")));
    QTest::keyClick(&dirs, Qt::Key_Backspace);
    EXPECT_EQ(dirs.Path(), QDir::cleanPath(dir.path()));

    files.setFocus();
    QTest::keyClicks(&files, "0947");
    EXPECT_EQ(files.FileName(), txt);
    QTest::qWait(QApplication::keyboardInputInterval() + 50);
    QTest::keyClicks(&files, "094720100047218ALQUILERES.x");
    EXPECT_EQ(files.FileName(), xls);

    const int ancho = std::max(files.fontMetrics().horizontalAdvance(txt), files.fontMetrics().horizontalAdvance(xls));
    EXPECT_GE(files.minimumSizeHint().width(), ancho + files.verticalScrollBar()->sizeHint().width());
    EXPECT_EQ(files.textElideMode(), Qt::ElideMiddle);
    EXPECT_EQ(files.item(0)->toolTip(), files.List(0))
        << "a name cut in its middle shows whole in its tool tip";

    // The right arrow opens the chosen folder as Enter does; each folder's tool tip is its path.
    dirs.setFocus();
    QTest::keyClicks(&dirs, "ze");
    QTest::keyClick(&dirs, Qt::Key_Right);
    EXPECT_EQ(dirs.Path(), QDir::cleanPath(dir.filePath("zeta")));
    EXPECT_EQ(dirs.item(0)->toolTip(), "/");
    EXPECT_EQ(dirs.item(dirs.count() - 1)->toolTip(), QDir::cleanPath(dir.filePath("zeta")));

    DriveList drives(&form);
    EXPECT_EQ(drives.DriveOf(dir.path()), dir.path().startsWith(QDir::homePath() + u'/') ? QDir::homePath() : "/");
    EXPECT_EQ(drives.DriveOf(QDir::homePath()), QDir::homePath());
    EXPECT_EQ(drives.DriveOf("/usr"), "/");
}

// The folder box names a folder as a user types it: blanks around it, "~" for the home folder,
// a path relative to the list's folder.
TEST(FileListsTest, FolderBoxReadsTheFolderAsTyped)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("alfa");
    ui::Form form;
    DirList dirs(&form);
    FolderBox caja(&dirs, nullptr, &form);
    dirs.setPath(dir.path());
    EXPECT_EQ(caja.text(), QDir::cleanPath(dir.path())) << "the box shows the list's folder";
    const struct {
        QString escrito, carpeta;
    } casos[] = {
        { "  " + dir.filePath("alfa") + "  ", QDir::cleanPath(dir.filePath("alfa")) },
        { "alfa", QDir::cleanPath(dir.filePath("alfa")) },
        { "../", QDir::cleanPath(dir.path() + "/..") },
        { "~", QDir::homePath() },
        { "~/docs", QDir::homePath() + "/docs" },
        { "", QString() },
    };
    for (const auto& c : casos) {
        caja.setText(c.escrito);
        EXPECT_EQ(caja.Target(), c.carpeta) << c.escrito.toStdString();
    }
}

} // namespace
