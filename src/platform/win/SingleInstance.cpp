#include "win/SingleInstance.h"

#include "win/FileLock.h"
#include "win/RuntimeFolder.h"

#include <QDir>

namespace win {

SingleInstance::SingleInstance(const QString& programName, const QString& folder)
{
    const QString dir
        = folder.isEmpty() ? PrivateRuntimeFolder() : (MakePrivateFolder(folder) ? folder : QString());
    if (dir.isEmpty())
        return;
    QString name;
    for (QChar c : programName)
        name += (c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_')) ? c : QLatin1Char('_');
    m_path = QDir(dir).filePath(name + QStringLiteral(".lock"));
    m_lock = std::make_unique<FileLock>(m_path);
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::PrevInstance() const
{
    return m_lock && m_lock->state() == FileLock::State::HeldElsewhere;
}

bool SingleInstance::holdsLock() const
{
    return m_lock && m_lock->state() == FileLock::State::Held;
}

} // namespace win
