#include "win/SingleInstance.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace win {

SingleInstance::SingleInstance(const QString& programName, const QString& folder)
{
    QString dir = folder;
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    QDir().mkpath(dir);
    QString name;
    for (QChar c : programName)
        name += (c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_')) ? c : QLatin1Char('_');
    m_path = QDir(dir).filePath(name + QStringLiteral(".lock"));
    m_lock = std::make_unique<QLockFile>(m_path);
    // A running program may hold the lock for days: only a dead holder makes it stale.
    m_lock->setStaleLockTime(0);
    // Only a lock held by a live program means a previous instance; a folder that
    // cannot be written must not keep the program from starting.
    m_previous = !m_lock->tryLock(0) && m_lock->error() == QLockFile::LockFailedError;
}

SingleInstance::~SingleInstance() = default;

} // namespace win
