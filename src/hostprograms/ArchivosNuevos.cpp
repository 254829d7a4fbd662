#include "hostprograms/ArchivosNuevos.h"

#include "basic/MotivoDelSistema.h"
#include "basic/RuntimeError.h"
#include "win/FindFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <limits>
#include <sys/types.h>
#include <unistd.h>
#include <utility>

namespace hostprograms
{

namespace
{

constexpr int NoSeEscribe = 75;
constexpr int FaltaCarpeta = 76;

// Flushes the data of the file (or the entries of the folder) to the disk; returns the system's
// error number, 0 when done.
int sincronizar(const QString& ruta, int modo)
{
    const int fd = ::open(QFile::encodeName(ruta).constData(), modo | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const int error = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return error;
}

// How messages name the file standing for `destino` when the caller gives no name of its own.
QString nombrePorOmision(const QString& destino)
{
    return QStringLiteral("el archivo ") + destino;
}

// Writes all of `datos` to the open file; returns the system's error number, 0 when done.
int escribirTodo(int fd, const QByteArray& datos)
{
    for (qsizetype hecho = 0; hecho < datos.size();) {
        const ssize_t n = ::write(fd, datos.constData() + hecho, size_t(datos.size() - hecho));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        hecho += n;
    }
    return 0;
}

// The hidden name of a file standing for one named `nombre`, and the pattern that finds those
// of a program: ".<nombre>.nuevo-<programa>-<process>-<n>".
QString nombreAparte(const QString& nombre, const QString& programa, qint64 proceso, int n)
{
    return QStringLiteral(".%1.nuevo-%2-%3-%4").arg(nombre, programa).arg(proceso).arg(n);
}

QRegularExpression patronAparte(const QString& programa)
{
    return QRegularExpression(
        QStringLiteral("^\\..+\\.nuevo-%1-([0-9]+)-[0-9]+$").arg(QRegularExpression::escape(programa)));
}

// Whether a process of that number runs now (one of another user counts too).
bool procesoVivo(qint64 proceso)
{
    if (proceso <= 0 || proceso > std::numeric_limits<pid_t>::max())
        return false;
    return ::kill(pid_t(proceso), 0) == 0 || errno == EPERM;
}

// Reads the whole file into `datos`; returns the system's error number, 0 when done.
int leerTodo(const QString& ruta, QByteArray& datos)
{
    const int fd = ::open(QFile::encodeName(ruta).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    char bloque[65536];
    int error = 0;
    for (;;) {
        const ssize_t n = ::read(fd, bloque, sizeof bloque);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            error = n < 0 ? errno : 0;
            break;
        }
        datos.append(bloque, n);
    }
    ::close(fd);
    return error;
}

} // namespace

QString GrabarCarpeta(const QString& carpeta)
{
    const int error = sincronizar(carpeta, O_RDONLY | O_DIRECTORY);
    if (error == 0)
        return QString();
    return QStringLiteral("no se pudo grabar en el disco la carpeta %1: %2")
        .arg(carpeta, basic::MotivoDelSistema(error));
}

void QuitarArchivosDejados(const QString& programa, const QStringList& carpetas)
{
    const QRegularExpression patron = patronAparte(programa);
    for (const QString& carpeta : carpetas) {
        // The folder as it is on disk: the hidden files were written into it (aparte).
        const QDir dir(win::ResolvePath(carpeta));
        for (const QString& nombre : win::HiddenFiles(dir.path())) {
            const QRegularExpressionMatch m = patron.match(nombre);
            // A file of this very process number is a killed run's whose number came back: this
            // run has written nothing yet.
            const qint64 proceso = m.captured(1).toLongLong();
            if (m.hasMatch() && (proceso == QCoreApplication::applicationPid() || !procesoVivo(proceso)))
                QFile::remove(dir.filePath(nombre));
        }
    }
}

ArchivosNuevos::ArchivosNuevos(QString programa)
    : m_programa(std::move(programa))
{
}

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

QString ArchivosNuevos::aparte(const QString& destino, const QString& nombre)
{
    descartar(destino);
    const QString llamado = nombre.isEmpty() ? nombrePorOmision(destino) : nombre;
    // Only the folder is looked up now: the file it replaces is found when it is put in place.
    const QFileInfo dado(destino);
    const QFileInfo final(QDir(win::ResolvePath(dado.path())).filePath(dado.fileName()));
    if (!final.absoluteDir().exists())
        throw basic::RuntimeError(FaltaCarpeta);
    static int contador = 0;
    for (int intento = 0; intento < 100; ++intento) {
        const QString ruta = final.absoluteDir().filePath(
            nombreAparte(final.fileName(), m_programa, QCoreApplication::applicationPid(), ++contador));
        const int fd
            = ::open(QFile::encodeName(ruta).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            m_archivos.push_back({ destino, ruta, llamado });
            return ruta;
        }
        if (const int error = errno; error != EEXIST)
            throw basic::RuntimeError(NoSeEscribe,
                QStringLiteral("no se pudo crear %1: %2").arg(llamado, basic::MotivoDelSistema(error)));
    }
    throw basic::RuntimeError(NoSeEscribe, QStringLiteral("no se pudo crear %1").arg(llamado));
}

void ArchivosNuevos::escribir(const QString& destino, const QByteArray& contenido)
{
    const QString ruta = aparte(destino);
    const int fd = ::open(QFile::encodeName(ruta).constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    int error = fd < 0 ? errno : escribirTodo(fd, contenido);
    if (fd >= 0 && ::close(fd) != 0 && error == 0)
        error = errno;
    if (error != 0) {
        descartar(destino);
        throw basic::RuntimeError(NoSeEscribe,
            QStringLiteral("no se pudo escribir %1: %2")
                .arg(nombrePorOmision(destino), basic::MotivoDelSistema(error)));
    }
    listo(destino);
}

void ArchivosNuevos::copiar(const QString& origen, const QString& destino)
{
    const Archivo& a = *completo(origen);
    QByteArray contenido;
    if (const int error = leerTodo(a.aparte, contenido); error != 0)
        throw basic::RuntimeError(NoSeEscribe,
            QStringLiteral("no se pudo leer %1: %2").arg(a.nombre, basic::MotivoDelSistema(error)));
    escribir(destino, contenido);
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

std::vector<ArchivosNuevos::Archivo>::iterator ArchivosNuevos::completo(const QString& destino)
{
    const auto it = buscar(destino);
    if (it == m_archivos.end() || !it->listo)
        throw basic::RuntimeError(
            NoSeEscribe, QStringLiteral("no hay un archivo completo para %1").arg(destino));
    return it;
}

QString ArchivosNuevos::escrito(const QString& destino) const
{
    for (const Archivo& a : m_archivos)
        if (a.destino == destino && a.listo)
            return a.aparte;
    return QString();
}

void ArchivosNuevos::bajar(Archivo& a)
{
    if (a.enDisco)
        return;
    if (const int error = sincronizar(a.aparte, O_RDONLY); error != 0)
        throw basic::RuntimeError(NoSeEscribe,
            QStringLiteral("no se pudo grabar en el disco %1: %2")
                .arg(a.nombre, basic::MotivoDelSistema(error)));
    a.enDisco = true;
}

QString ArchivosNuevos::reemplazar(const Archivo& a, const QString& final)
{
    if (std::rename(QFile::encodeName(a.aparte).constData(), QFile::encodeName(final).constData()) != 0) {
        const int error = errno;
        return QStringLiteral("no se pudo poner en su lugar el archivo %1: %2")
            .arg(final, basic::MotivoDelSistema(error));
    }
    const QString aparte = a.aparte;
    std::erase_if(m_archivos, [&](const Archivo& x) { return x.aparte == aparte; });
    return QString();
}

QStringList ArchivosNuevos::completos() const
{
    QStringList destinos;
    for (const Archivo& a : m_archivos)
        if (a.listo)
            destinos << a.destino;
    return destinos;
}

void ArchivosNuevos::ponerEnLugar()
{
    std::vector<Archivo> pendientes;
    for (const Archivo& a : m_archivos)
        if (a.listo)
            pendientes.push_back(a);
    // The files the earlier run left, in whatever case they have, are the ones replaced.
    QStringList destinos;
    for (const Archivo& a : pendientes)
        destinos << a.destino;
    QList<bool> habia;
    const QStringList finales = win::ResolvePaths(destinos, &habia);
    m_existian.clear();
    for (qsizetype i = 0; i < destinos.size(); ++i)
        if (habia.at(i) && QFileInfo(finales.at(i)).isFile()) // a folder in the way is no earlier file
            m_existian << destinos.at(i);
    bajarAlDisco();
    QStringList fallas;
    QStringList carpetas;
    for (qsizetype i = 0; i < qsizetype(pendientes.size()); ++i) {
        const Archivo& a = pendientes[size_t(i)];
        const QString& final = finales.at(i);
        if (QString error = reemplazar(a, final); !error.isEmpty()) {
            fallas << error;
            break;
        }
        if (const QString carpeta = QFileInfo(final).absolutePath(); !carpetas.contains(carpeta))
            carpetas << carpeta;
    }
    for (const QString& carpeta : carpetas)
        if (QString error = GrabarCarpeta(carpeta); !error.isEmpty())
            fallas << error;
    if (!fallas.isEmpty())
        throw basic::RuntimeError(NoSeEscribe, fallas.join(QStringLiteral("; ")));
}

void ArchivosNuevos::ponerEnLugar(const QString& destino)
{
    const auto it = buscar(destino);
    if (it == m_archivos.end() || !it->listo)
        return;
    bajar(*it);
    const QString final = win::ResolvePath(it->destino);
    QString error = reemplazar(*it, final);
    if (error.isEmpty())
        error = GrabarCarpeta(QFileInfo(final).absolutePath());
    if (!error.isEmpty())
        throw basic::RuntimeError(NoSeEscribe, error);
}

void ArchivosNuevos::bajarAlDisco()
{
    for (Archivo& a : m_archivos)
        if (a.listo)
            bajar(a);
}

void ArchivosNuevos::bajarAlDisco(const QString& destino)
{
    bajar(*completo(destino));
}

QString ArchivosNuevos::ponerEnLugarComo(const QString& destino, const QString& nombre)
{
    const auto it = completo(destino);
    bajar(*it);
    // Beside the hidden file, whose folder is the one on disk: a new name needs no look-up of
    // the folder's entries.
    const QString carpeta = QFileInfo(it->aparte).absolutePath();
    const QString final = carpeta + u'/' + nombre;
    if (const QString error = reemplazar(*it, final); !error.isEmpty())
        throw basic::RuntimeError(NoSeEscribe, error);
    if (const QString error = GrabarCarpeta(carpeta); !error.isEmpty()) {
        QFile::remove(final); // not known to be on the disk: it stands for nothing
        throw basic::RuntimeError(NoSeEscribe, error);
    }
    return final;
}

} // namespace hostprograms
