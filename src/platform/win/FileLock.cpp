#include "win/FileLock.h"

#include <QFile>

#include <cerrno>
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

void writePid(int fd)
{
    const QByteArray pid = QByteArray::number(qint64(::getpid())) + '\n';
    if (::ftruncate(fd, 0) == 0)
        (void)!::pwrite(fd, pid.constData(), size_t(pid.size()), 0);
}

} // namespace

FileLock::FileLock(const QString& path)
    : m_path(path)
{
    const QByteArray native = QFile::encodeName(path);
    // A holder that lets go removes the file: one that opened it just before may then lock a
    // file no longer at the path, and must try again on the file that is.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0) {
            // A file we may not open (mode 000, say) holds no lock of ours: replace it.
            if (errno == EACCES && attempt == 0 && ::unlink(native.constData()) == 0)
                continue;
            return;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            if (error == EWOULDBLOCK)
                m_state = State::HeldElsewhere;
            return;
        }
        struct stat opened;
        struct stat atPath;
        if (::fstat(fd, &opened) == 0 && ::lstat(native.constData(), &atPath) == 0
            && sameFile(opened, atPath)) {
            if (!S_ISREG(opened.st_mode) || opened.st_uid != ::geteuid()) {
                ::close(fd);
                return;
            }
            writePid(fd);
            m_fd = fd;
            m_state = State::Held;
            return;
        }
        ::close(fd);
    }
}

FileLock::~FileLock()
{
    if (m_fd < 0)
        return;
    // Removed while still held, so that no one locks the old file after us.
    ::unlink(QFile::encodeName(m_path).constData());
    ::close(m_fd);
}

} // namespace win
