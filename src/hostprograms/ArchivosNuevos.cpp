#include "hostprograms/ArchivosNuevos.h"

#include "basic/RuntimeError.h"
#include "win/FindFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace hostprograms
{

namespace
{

constexpr int NoSeEscribe = 75;
constexpr int FaltaCarpeta = 76;

// Whether the data of the file (or the entries of the folder) reached the disk.
bool bajarAlDisco(const QString& ruta, int modo)
{
    const int fd = ::open(QFile::encodeName(ruta).constData(), modo | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

QString textoErrno()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

ArchivosNuevos::~ArchivosNuevos()
{
    for (const Archivo& a : m_archivos)
        QFile::remove(a.aparte);
}

std::vector<ArchivosNuevos::Archivo>::iterator ArchivosNuevos::buscar(const QString& destino)
{
    for (auto it = m_archivos.begin(); it != m_archivos.end(); ++it)
        if (it->destino == destino)
            return it;
    return m_archivos.end();
}

QString ArchivosNuevos::aparte(const QString& destino)
{
    descartar(destino);
    const QFileInfo final(win::ResolvePath(destino));
    if (!final.absoluteDir().exists())
        throw basic::RuntimeError(FaltaCarpeta);
    static int contador = 0;
    for (int intento = 0; intento < 100; ++intento) {
        const QString ruta = final.absoluteDir().filePath(QStringLiteral(".%1.nuevo-%2-%3")
                                                              .arg(final.fileName())
                                                              .arg(QCoreApplication::applicationPid())
                                                              .arg(++contador));
        QFile f(ruta);
        if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            f.close();
            m_archivos.push_back({ destino, ruta });
            return ruta;
        }
        if (!f.exists())
            throw basic::RuntimeError(NoSeEscribe, QStringLiteral("%1: %2").arg(ruta, f.errorString()));
    }
    throw basic::RuntimeError(
        NoSeEscribe, QStringLiteral("no se pudo crear un archivo junto a %1").arg(destino));
}

void ArchivosNuevos::listo(const QString& destino)
{
    if (auto it = buscar(destino); it != m_archivos.end())
        it->listo = true;
}

void ArchivosNuevos::descartar(const QString& destino)
{
    if (auto it = buscar(destino); it != m_archivos.end()) {
        QFile::remove(it->aparte);
        m_archivos.erase(it);
    }
}

QString ArchivosNuevos::escrito(const QString& destino) const
{
    for (const Archivo& a : m_archivos)
        if (a.destino == destino && a.listo)
            return a.aparte;
    return QString();
}

void ArchivosNuevos::ponerEnLugar()
{
    std::vector<Archivo> pendientes;
    for (const Archivo& a : m_archivos) {
        if (!a.listo)
            continue;
        if (!bajarAlDisco(a.aparte, O_RDONLY))
            throw basic::RuntimeError(
                NoSeEscribe, QStringLiteral("no se pudo grabar %1: %2").arg(a.destino, textoErrno()));
        pendientes.push_back(a);
    }
    QSet<QString> carpetas;
    for (const Archivo& a : pendientes) {
        // The file the earlier run left, in whatever case it has, is the one replaced.
        const QString final = win::ResolvePath(a.destino);
        if (std::rename(QFile::encodeName(a.aparte).constData(), QFile::encodeName(final).constData()) != 0)
            throw basic::RuntimeError(
                NoSeEscribe, QStringLiteral("no se pudo reemplazar %1: %2").arg(final, textoErrno()));
        carpetas.insert(QFileInfo(final).absolutePath());
        std::erase_if(m_archivos, [&](const Archivo& x) { return x.aparte == a.aparte; });
    }
    for (const QString& carpeta : carpetas)
        bajarAlDisco(carpeta, O_RDONLY | O_DIRECTORY);
}

} // namespace hostprograms
