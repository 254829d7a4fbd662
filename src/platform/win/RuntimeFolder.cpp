#include "win/RuntimeFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace win
{

bool MakePrivateFolder(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QString clean = QDir::cleanPath(path);
    QDir().mkpath(QFileInfo(clean).path());
    const QByteArray native = QFile::encodeName(clean);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    // lstat: a link, even to a folder of ours, could be changed under us by whoever owns it.
    struct stat st;
    if (::lstat(native.constData(), &st) != 0)
        return false;
    return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 0077) == 0;
}

namespace
{

// The folders PrivateRuntimeFolder tries, in order.
QStringList foldersTried()
{
    QStringList folders;
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty())
        folders << QDir::cleanPath(runtime);
    // A shared temporary folder where another user already made the per-user folder: the
    // user's own cache folder cannot be taken that way.
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (!cache.isEmpty())
        folders << QDir::cleanPath(
            cache + QStringLiteral("/decform-runtime-") + QString::number(::geteuid()));
    return folders;
}

} // namespace

QString PrivateRuntimeFolder()
{
    for (const QString& folder : foldersTried())
        if (MakePrivateFolder(folder))
            return folder;
    return {};
}

QStringList RuntimeFolderCandidates()
{
    QStringList folders = foldersTried();
    // Qt passes over a runtime folder it finds wrong, for one of its own: the user who named it
    // is told about it first.
    const QString named = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!named.isEmpty() && !folders.contains(QDir::cleanPath(named)))
        folders.prepend(QDir::cleanPath(named));
    return folders;
}

} // namespace win
