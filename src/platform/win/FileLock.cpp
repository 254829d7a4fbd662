#include "win/FileLock.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace win
{

namespace
{

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// What a lock file may be: a plain file of this user's own with no other name. Anything else at
// the path was not made by a lock and is not locked through it: a file with another name (a hard
// link) is someone's data, which writing the process number would overwrite.
bool isLockFile(const struct stat& st)
{
    return S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && st.st_nlink == 1;
}

void writePid(int fd)
{
    const QByteArray pid = QByteArray::number(qint64(::getpid())) + '\n';
    if (::ftruncate(fd, 0) == 0)
        (void)!::pwrite(fd, pid.constData(), size_t(pid.size()), 0);
}

} // namespace

FileLock::FileLock(const QString& path)
    : m_path(path)
    , m_name(QFile::encodeName(QFileInfo(path).fileName()))
{
    // Everything is done relative to the folder, which is also what those who put aside what
    // stands at the path lock.
    m_folder
        = ::open(QFile::encodeName(QFileInfo(path).path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_folder < 0) {
        fail(QStringLiteral("no se pudo abrir su carpeta"), errno);
        return;
    }
    // A holder that lets go removes the file, and what is put aside leaves the path empty: each
    // of these sends us to look at the path again.
    bool done = false;
    for (int n = 0; n < 16 && !done; ++n)
        done = attempt() == Step::Done;
    if (!done) {
        m_state = State::Unavailable;
        m_error = QStringLiteral("lo que hay en esa ruta cambia sin cesar");
    }
    if (m_state != State::Held) {
        ::close(m_folder);
        m_folder = -1;
    }
}

FileLock::Step FileLock::attempt()
{
    struct stat found;
    int fd = -1;
    if (::fstatat(m_folder, m_name.constData(), &found, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT)
            return fail(QStringLiteral("no se pudo examinar"), errno);
        fd = ::openat(m_folder, m_name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0)
            return errno == EEXIST ? Step::Again : fail(QStringLiteral("no se pudo crear"), errno);
    } else {
        if (!isLockFile(found))
            return setAside(found.st_dev, found.st_ino);
        // O_NONBLOCK: should a pipe take the file's place meanwhile, the open does not wait.
        fd = ::openat(m_folder, m_name.constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0) {
            if (errno == ENOENT)
                return Step::Again;
            // A file we may not open (mode 000, say) holds no lock of ours.
            if (errno == EACCES)
                return setAside(found.st_dev, found.st_ino);
            return fail(QStringLiteral("no se pudo abrir"), errno);
        }
    }
    struct stat opened;
    if (::fstat(fd, &opened) != 0 || !isLockFile(opened)) { // replaced between the look and the open
        ::close(fd);
        return Step::Again;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error != EWOULDBLOCK)
            return fail(QStringLiteral("no se pudo bloquear"), error);
        m_state = State::HeldElsewhere;
        return Step::Done;
    }
    // The file locked may be one its holder removed just before: only the one at the path counts.
    struct stat atPath;
    if (::fstatat(m_folder, m_name.constData(), &atPath, AT_SYMLINK_NOFOLLOW) != 0
        || !sameFile(opened, atPath)) {
        ::close(fd);
        return Step::Again;
    }
    writePid(fd);
    m_fd = fd;
    m_state = State::Held;
    return Step::Done;
}

FileLock::Step FileLock::setAside(unsigned long long device, unsigned long long inode)
{
    // One at a time: without the folder's lock, a holder could put aside what another had just
    // put aside, and the lock file made meanwhile in its place with it.
    if (::flock(m_folder, LOCK_EX) != 0)
        return fail(QStringLiteral("no se pudo bloquear su carpeta"), errno);
    Step step = Step::Again;
    struct stat now;
    if (::fstatat(m_folder, m_name.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0 && now.st_dev == device
        && now.st_ino == inode) {
        const QByteArray prefix = m_name + ".apartado-" + QByteArray::number(qint64(::getpid())) + '-';
        for (int n = 0;; ++n) {
            const QByteArray aside = prefix + QByteArray::number(n);
            // The entry itself moves, whatever it is: a link is not followed, a folder keeps
            // what it holds. NOREPLACE: nothing already aside is overwritten.
            if (::renameat2(m_folder, m_name.constData(), m_folder, aside.constData(), RENAME_NOREPLACE) == 0)
                break;
            if (errno != EEXIST || n == 1000) {
                step = fail(QStringLiteral("lo que hay en esa ruta no es un archivo de bloqueo y no se pudo "
                                           "apartar"),
                    errno);
                break;
            }
        }
    }
    ::flock(m_folder, LOCK_UN);
    return step;
}

FileLock::Step FileLock::fail(const QString& what, int error)
{
    m_state = State::Unavailable;
    m_error = QStringLiteral("%1 (%2)").arg(what, qt_error_string(error));
    return Step::Done;
}

FileLock::~FileLock()
{
    if (m_fd >= 0) {
        // Removed while still held, so that no one locks the old file after us.
        ::unlinkat(m_folder, m_name.constData(), 0);
        ::close(m_fd);
    }
    if (m_folder >= 0)
        ::close(m_folder);
}

} // namespace win
