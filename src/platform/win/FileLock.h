#pragma once

#include <QString>

namespace win
{

// An exclusive kernel lock (flock) on a file, held while the object lives. The kernel lets go
// of it when its holder ends in any way, so a file left by a program that was killed, whatever
// it holds (nothing, garbage, the id of a process long gone), never keeps the next one out:
// only a living holder does. The file is created with mode 0600 and, while held, holds the
// holder's process id for people who look; the holder removes it when it lets go.
class FileLock
{
public:
    enum class State {
        Held, // this object holds the lock
        HeldElsewhere, // another living holder has it (another process, or another object here)
        Unavailable, // the file cannot be made or opened
    };

    explicit FileLock(const QString& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    State state() const { return m_state; }
    QString path() const { return m_path; }

private:
    QString m_path;
    int m_fd = -1;
    State m_state = State::Unavailable;
};

} // namespace win
