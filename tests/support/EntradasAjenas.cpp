/*
 * Builds the entries that can stand where a lock file is expected, and the helpers that tell
 * afterwards what became of them. Describir reads an entry with lstat, so links are reported
 * rather than followed. Apartado finds the single entry that was moved aside next to a lock path.
 */
#include "support/EntradasAjenas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace support
{

namespace
{

// True only when the file opens and every byte is written; an existing file is truncated.
bool escribir(const QString& ruta, const QByteArray& bytes)
{
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// An unreadable or missing target reads as "(nada)", the same word Describir gives a missing
// entry, so a dangling link shows it.
QByteArray bytesDe(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(nada)");
}

// The user who owns the other user's file: "nobody" on most systems.
constexpr uid_t kOtroUsuario = 65534;

} // namespace

const std::vector<EntradaAjena>& EntradasAjenas()
{
    // Built on the first call and shared by every later one.
    static const std::vector<EntradaAjena> entradas = {
        { "a folder",
            [](const QString& r) {
                return QDir().mkdir(r) && escribir(r + "/dentro.txt", "de otro programa\n");
            } },
        { "a link to a file",
            [](const QString& r) {
                // The target is written first, then the link at r is made to point to it.
                return escribir(r + "-destino", "no se toca\n") && QFile::link(r + "-destino", r);
            } },
        { "a hard link to a file",
            [](const QString& r) { return escribir(r, "no se toca\n") && DarOtroNombre(r); } },
        { "a link to nothing", [](const QString& r) { return QFile::link(r + "-no-existe", r); } },
        { "a FIFO", [](const QString& r) { return ::mkfifo(QFile::encodeName(r).constData(), 0600) == 0; } },
        { "a file of the user's own of mode 000",
            [](const QString& r) {
                // An empty permission set gives mode 000.
                return escribir(r, "de otro programa\n") && QFile::setPermissions(r, {});
            } },
        { "a file of another user",
            [](const QString& r) {
                // Only root may give a file away, so other users return false before anything is
                // written.
                return ::geteuid() == 0 && escribir(r, "1\n")
                    && ::chown(QFile::encodeName(r).constData(), kOtroUsuario, kOtroUsuario) == 0;
            } },
    };
    return entradas;
}

QString OtroNombre(const QString& ruta)
{
    return ruta + QStringLiteral("-otro-nombre");
}

bool DarOtroNombre(const QString& ruta)
{
    // Fails when the other name already exists.
    return ::link(QFile::encodeName(ruta).constData(), QFile::encodeName(OtroNombre(ruta)).constData()) == 0;
}

QString Describir(const QString& ruta)
{
    struct stat st;
    if (::lstat(QFile::encodeName(ruta).constData(), &st) != 0)
        return QStringLiteral("(nada)");
    // The mode keeps its permission and special bits, written in octal, e.g. 0644 reads "644".
    const QString duenio = QStringLiteral(" de %1 modo %2").arg(st.st_uid).arg(st.st_mode & 07777, 0, 8);
    if (S_ISLNK(st.st_mode))
        return QStringLiteral("enlace%1 a %2: %3")
            .arg(duenio, QFileInfo(ruta).symLinkTarget(), QString::fromUtf8(bytesDe(ruta)));
    // A pipe is never opened, as opening one for reading would wait for a writer.
    if (S_ISFIFO(st.st_mode))
        return QStringLiteral("FIFO") + duenio;
    if (S_ISDIR(st.st_mode)) {
        QString d = QStringLiteral("carpeta") + duenio;
        for (const QString& n :
            QDir(ruta).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            d += u' ' + n + u'=' + QString::fromUtf8(bytesDe(ruta + u'/' + n));
        return d;
    }
    if (S_ISREG(st.st_mode))
        return QStringLiteral("archivo") + duenio + u' ' + QString::fromUtf8(bytesDe(ruta));
    return QStringLiteral("otra cosa") + duenio;
}

QString Apartado(const QString& ruta)
{
    const QFileInfo info(ruta);
    const QStringList hay = info.dir().entryList(
        { info.fileName() + QStringLiteral(".apartado-*") }, QDir::AllEntries | QDir::Hidden | QDir::System);
    // Several matches fail the test, yet the first one is still returned.
    EXPECT_LE(hay.size(), 1) << hay.join(u' ').toStdString();
    return hay.isEmpty() ? QString() : info.dir().filePath(hay.first());
}

} // namespace support
