#pragma once

#include <QString>

namespace win
{

// An exclusive kernel lock (flock) on a file, held while the object lives. The kernel lets go
// of it when its holder ends in any way, so a file left by a program that was killed, whatever
// it holds (nothing, garbage, the id of a process long gone), never keeps the next one out:
// only a living holder does. The file is created with mode 0600 and, while held, holds the
// holder's process id for people who look; the holder removes it when it lets go.
//
// Whatever else stands at the path (a folder, a link, a pipe, a file of another user or one
// that cannot be opened) is no lock file: it is renamed aside, whole and unfollowed, to
// `<name>.apartado-<pid>-<n>` beside it, and the lock file made in its place. Holders that
// meet such an entry at once put it aside one after the other, under a lock on the folder.
class FileLock
{
public:
    enum class State {
        Held, // this object holds the lock
        HeldElsewhere, // another living holder has it (another process, or another object here)
        Unavailable, // the file cannot be made or opened: errorString() says why
    };

    explicit FileLock(const QString& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    State state() const { return m_state; }
    QString path() const { return m_path; }
    // Why the lock is Unavailable, in words for the user; empty otherwise.
    QString errorString() const { return m_error; }

private:
    enum class Step { Done, Again };
    Step attempt();
    Step setAside(unsigned long long device, unsigned long long inode);
    Step fail(const QString& what, int error);

    QString m_path;
    QByteArray m_name; // the file's name in its folder
    int m_folder = -1; // the folder, open while the lock is held
    int m_fd = -1;
    State m_state = State::Unavailable;
    QString m_error;
};

} // namespace win
