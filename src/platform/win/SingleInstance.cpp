/*
 * Takes a lock file, named after the program, in a folder that only this user can use, so that a
 * second copy finds the lock held. The constructor picks the folder (the one given, else the
 * private runtime folder), builds the path and creates a FileLock. A failure is not thrown: it is
 * kept as a Spanish message in m_error. PrevInstance and holdsLock read the lock's state, and both
 * are false when no lock was made.
 */
#include "win/SingleInstance.h"

#include "win/FileLock.h"
#include "win/RuntimeFolder.h"

#include <QDir>
#include <QStringList>

namespace win
{

namespace
{

QString lockFileName(const QString& programName)
{
    QString name;
    // Every character other than a letter, a digit, "-" or "_" becomes "_": "Mi prog.exe" gives
    // "Mi_prog_exe.lock", so the name cannot reach into another folder.
    for (QChar c : programName)
        name += (c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_')) ? c
                                                                                         : QLatin1Char('_');
    return name + QStringLiteral(".lock");
}

QString refusal(const QString& paths, const QString& why)
{
    return QStringLiteral(
        "No se pudo tomar el archivo de bloqueo %1, que evita que se ejecuten dos copias del "
        "programa a la vez: %2.")
        .arg(paths, why);
}

// The message when no folder where the lock may live is private.
QString noPrivateFolder(const QStringList& folders, const QString& file)
{
    QStringList paths;
    for (const QString& folder : folders)
        paths << QDir(folder).filePath(file);
    // No candidate folder at all, so only the file's name can be shown.
    if (paths.isEmpty())
        return refusal(file, QStringLiteral("no hay una carpeta privada del usuario donde crearlo"));
    return refusal(paths.join(QStringLiteral(" ni ")),
        paths.size() == 1
            ? QStringLiteral(
                "su carpeta no es privada del usuario (suya y sin acceso para otros usuarios) ni "
                "se pudo crear así")
            : QStringLiteral(
                "sus carpetas no son privadas del usuario (suyas y sin acceso para otros usuarios) "
                "ni se pudieron crear así"));
}

} // namespace

SingleInstance::SingleInstance(const QString& programName, const QString& folder)
{
    const QString file = lockFileName(programName);
    // A folder given by the caller must pass the privacy check itself; when it fails, no other
    // folder is tried.
    const QString dir
        = folder.isEmpty() ? PrivateRuntimeFolder() : (MakePrivateFolder(folder) ? folder : QString());
    if (dir.isEmpty()) {
        m_error
            = noPrivateFolder(folder.isEmpty() ? RuntimeFolderCandidates() : QStringList { folder }, file);
        return;
    }
    m_path = QDir(dir).filePath(file);
    m_lock = std::make_unique<FileLock>(m_path);
    // Only Unavailable is an error; HeldElsewhere is how PrevInstance learns that another copy
    // runs.
    if (m_lock->state() == FileLock::State::Unavailable)
        m_error = refusal(m_path, m_lock->errorString());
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
