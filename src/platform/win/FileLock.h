#pragma once

#include <QString>

struct stat;

namespace win
{

// An exclusive kernel lock (flock) on a file, held while the object lives. The kernel lets go
// of it when its holder ends in any way, so a file left by a program that was killed, whatever
// it holds (nothing, garbage, the id of a process long gone), never keeps the next one out:
// only a living holder does. The file is created with mode 0600 and, while held, holds the
// holder's process id for people who look.
//
// A plain file at the path has its lock tried first, through a descriptor that writes nothing
// (one this user may not open is looked for in the kernel's list of locks): when a living holder
// has it, that is the answer, whatever became of the file meanwhile (a second name, another
// mode). Only once no one holds it is it judged: a file of this user's own with one name that
// its owner may read and write is the lock file; anything else (a file with a second name, of
// another user, of mode 000) is no lock file, and neither is what is no plain file (a folder, a
// link, a pipe). Such an entry is
// renamed aside, whole and unfollowed, to `<name>.apartado-<pid>-<n>` beside it, and the lock
// file made in its place. Holders that meet such an entry at once put it aside one after the
// other, under a lock on the folder.
//
// The holder removes the file when it lets go, but only while the path still names that file,
// so that a later holder's file there stays.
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
    Step take(int fd, bool made);
    Step setAside(const struct stat& entry);
    bool namesAtPath(const struct stat& file) const;
    Step fail(const QString& what, int error);

    QString m_path;
    QByteArray m_name; // the file's name in its folder
    int m_folder = -1; // the folder, open while the lock is held
    int m_fd = -1;
    State m_state = State::Unavailable;
    QString m_error;
};

} // namespace win
