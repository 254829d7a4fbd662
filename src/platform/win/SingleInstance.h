#pragma once

#include <QString>
#include <memory>

class QLockFile;

namespace win {

// The previous-instance check: a lock file per program name in the user's runtime
// folder (or a given folder). The lock is taken on construction and held while the
// object lives; a lock left by a program that died is taken over.
class SingleInstance {
public:
    explicit SingleInstance(const QString& programName, const QString& folder = QString());
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when another instance of the program holds the lock.
    bool PrevInstance() const { return m_previous; }
    QString lockFilePath() const { return m_path; }

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
    bool m_previous = false;
};

} // namespace win
