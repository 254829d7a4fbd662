#pragma once

#include <QString>
#include <memory>

namespace win {

class FileLock;

// The previous-instance check: a lock per program name, `<programName>.lock` in the user's
// private runtime folder (win::PrivateRuntimeFolder) or in a given folder, which must be as
// private. The lock is taken on construction and held while the object lives. Only a running
// holder counts as a previous instance: a lock file left by a program that died, whatever it
// holds, is taken over. When no private folder can be had the program runs without the lock
// rather than not at all.
class SingleInstance {
public:
    explicit SingleInstance(const QString& programName, const QString& folder = QString());
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when another instance of the program holds the lock.
    bool PrevInstance() const;
    // True when this object holds the lock.
    bool holdsLock() const;
    QString lockFilePath() const { return m_path; }

private:
    QString m_path;
    std::unique_ptr<FileLock> m_lock;
};

} // namespace win
