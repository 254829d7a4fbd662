#pragma once

#include <QString>
#include <memory>

namespace win
{

class FileLock;

// The previous-instance check: a lock per program name, `<programName>.lock` in the user's
// private runtime folder (win::PrivateRuntimeFolder) or in a given folder, which must be as
// private. The lock is taken on construction and held while the object lives. Only a running
// holder counts as a previous instance, and it counts whatever became of its file (a second
// name, say): a lock file left by a program that died, whatever it holds, is taken over, and
// whatever else stands at the path with no holder is put aside (win::FileLock).
// When the lock can be had neither way (no private folder, a file that cannot be made) the
// program does not run: errorString() is the message that says so, naming the path.
class SingleInstance
{
public:
    explicit SingleInstance(const QString& programName, const QString& folder = QString());
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when another instance of the program holds the lock.
    bool PrevInstance() const;
    // True when this object holds the lock.
    bool holdsLock() const;
    // Why the lock could not be had, as the message for the user; empty when it is held here or
    // by another instance.
    QString errorString() const { return m_error; }
    QString lockFilePath() const { return m_path; }

private:
    QString m_path;
    QString m_error;
    std::unique_ptr<FileLock> m_lock;
};

} // namespace win
