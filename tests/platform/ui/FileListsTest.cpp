#include "KitTestForm.h"

#include "platform/ui/FileLists.h"

#include <QDir>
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

} // namespace
