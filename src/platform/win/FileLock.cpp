#include "win/FileLock.h"

#include "basic/MotivoDelSistema.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace win
{

namespace
{

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// What a lock file may be: a plain file of this user's own with no other name, that its owner
// may read and write. Anything else at the path was not made by a lock: a file with another name
// (a hard link) is someone's data, which writing the process number would overwrite, and one its
// owner may not use (mode 000) was put there as it is, root's own too, whom no mode stops.
bool isLockFile(const struct stat& st)
{
    return S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && st.st_nlink == 1
        && (st.st_mode & (S_IRUSR | S_IWUSR)) == (S_IRUSR | S_IWUSR);
}

// Whether any process holds an flock on the file, as the kernel lists the locks it holds
// (/proc/locks: "<n>: FLOCK  ADVISORY  WRITE <pid> <major>:<minor>:<inode> 0 EOF", the numbers
// of the device in hex; a waiter's line has "->" before the kind). False when the list cannot be
// read.
bool lockedByAnyone(const struct stat& file)
{
    FILE* locks = std::fopen("/proc/locks", "re");
    if (!locks)
        return false;
    char* line = nullptr;
    size_t size = 0;
    bool held = false;
    while (!held && ::getline(&line, &size, locks) > 0) {
        char kind[16] = {};
        unsigned int major = 0, minor = 0;
        unsigned long long inode = 0;
        held = std::sscanf(line, "%*d: %15s %*s %*s %*d %x:%x:%llu", kind, &major, &minor, &inode) == 4
            && std::strcmp(kind, "FLOCK") == 0 && major == ::major(file.st_dev)
            && minor == ::minor(file.st_dev) && inode == file.st_ino;
    }
    std::free(line);
    std::fclose(locks);
    return held;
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
    if (::fstatat(m_folder, m_name.constData(), &found, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT)
            return fail(QStringLiteral("no se pudo examinar"), errno);
        const int fd = ::openat(
            m_folder, m_name.constData(), O_RDONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0)
            return errno == EEXIST ? Step::Again : fail(QStringLiteral("no se pudo crear"), errno);
        return take(fd, true);
    }
    // Only a plain file can hold a lock: anything else is put aside unopened.
    if (!S_ISREG(found.st_mode))
        return setAside(found);
    // Read-only, so that trying the lock writes nothing; O_NONBLOCK: should a pipe take the
    // file's place meanwhile, the open does not wait.
    const int fd = ::openat(m_folder, m_name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT || errno == ELOOP) // gone, or a link now
            return Step::Again;
        // A file this user may not open (a running copy's, its mode changed since): its lock
        // cannot be tried, so the kernel's list of locks says whether someone holds it.
        if (errno == EACCES) {
            if (!lockedByAnyone(found))
                return setAside(found);
            m_state = State::HeldElsewhere;
            return Step::Done;
        }
        return fail(QStringLiteral("no se pudo abrir"), errno);
    }
    return take(fd, false);
}

// Tries the lock on the file open on `fd` (read-only; `made` when just created here) and, once
// it is held here, judges it: the lock file is kept, anything else put aside.
FileLock::Step FileLock::take(int fd, bool made)
{
    // Whatever the umask, the file made is one a later holder takes for a lock file.
    if (made)
        ::fchmod(fd, 0600);
    struct stat opened;
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) { // replaced between the look and the open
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
    // The file locked may be one its holder removed, or someone put aside, just before: only the
    // one at the path counts.
    if (!namesAtPath(opened)) {
        ::close(fd);
        return Step::Again;
    }
    if (!isLockFile(opened)) {
        // Put aside while its lock is held here, so that no one takes it meanwhile.
        const Step step = setAside(opened);
        ::close(fd);
        return step;
    }
    // The process id goes through a second descriptor: the first, which holds the lock, is
    // read-only.
    const int writer = ::openat(m_folder, m_name.constData(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (writer < 0) {
        const int error = errno;
        ::close(fd);
        return error == ENOENT || error == ELOOP ? Step::Again
                                                 : fail(QStringLiteral("no se pudo abrir"), error);
    }
    struct stat written;
    const bool same = ::fstat(writer, &written) == 0 && sameFile(opened, written);
    if (same)
        writePid(writer);
    ::close(writer);
    if (!same) {
        ::close(fd);
        return Step::Again;
    }
    m_fd = fd;
    m_state = State::Held;
    return Step::Done;
}

bool FileLock::namesAtPath(const struct stat& file) const
{
    struct stat atPath;
    return ::fstatat(m_folder, m_name.constData(), &atPath, AT_SYMLINK_NOFOLLOW) == 0
        && sameFile(file, atPath);
}

FileLock::Step FileLock::setAside(const struct stat& entry)
{
    // One at a time: without the folder's lock, a holder could put aside what another had just
    // put aside, and the lock file made meanwhile in its place with it.
    if (::flock(m_folder, LOCK_EX) != 0)
        return fail(QStringLiteral("no se pudo bloquear su carpeta"), errno);
    Step step = Step::Again;
    if (namesAtPath(entry)) {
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
    m_error = QStringLiteral("%1 (%2)").arg(what, basic::MotivoDelSistema(error));
    return Step::Done;
}

FileLock::~FileLock()
{
    if (m_fd >= 0) {
        // Removed while still held, so that no one locks the old file after us; and only while
        // the path still names it, so that the file of a holder after us (made there once ours
        // was moved or replaced) stays. Looked at and removed under the folder's lock, which
        // those who put entries aside take.
        struct stat mine;
        if (::fstat(m_fd, &mine) == 0 && ::flock(m_folder, LOCK_EX) == 0) {
            if (namesAtPath(mine))
                ::unlinkat(m_folder, m_name.constData(), 0);
            ::flock(m_folder, LOCK_UN);
        }
        ::close(m_fd);
    }
    if (m_folder >= 0)
        ::close(m_folder);
}

} // namespace win
