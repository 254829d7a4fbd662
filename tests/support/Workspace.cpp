#include "support/Workspace.h"

#include "InitWorkspace.h"
#include "jet/Database.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSet>
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace test
{

// A process that uses a template holds a shared lock on its "<key>.uso" file for as long as it
// runs (the descriptor is never closed); a template is deleted only under an exclusive lock on
// that file, so a suite that may still copy it (another build of the same program sharing this
// folder, a moved or copied build folder run beside its original) never loses it.
int AbrirUsoPlantilla(const QString& ruta, int operacion)
{
    const QByteArray nativa = QFile::encodeName(ruta);
    for (;;) {
        const int fd = ::open(nativa.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0)
            return -1;
        if (::flock(fd, operacion) != 0) {
            ::close(fd);
            return -1;
        }
        // A cleaner may have unlinked the file between open and flock: lock the live one.
        struct stat abierto = {};
        struct stat actual = {};
        if (::fstat(fd, &abierto) == 0 && ::stat(nativa.constData(), &actual) == 0
            && abierto.st_ino == actual.st_ino && abierto.st_dev == actual.st_dev)
            return fd;
        ::close(fd);
    }
}

// Deletes the templates (and half-built leftovers) of other builds of this program that no
// process uses. Runs under the cache's build lock.
void QuitarPlantillasSinUso(const QString& cache, const QString& prefijo, const QString& clave)
{
    QDir carpeta(cache);
    QSet<QString> claves;
    for (const QString& nombre :
        carpeta.entryList({ prefijo + u'*' }, QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot)) {
        QString c = nombre;
        for (const QString fin : { QStringLiteral(".build"), QStringLiteral(".uso") })
            if (c.endsWith(fin))
                c.chop(fin.size());
        if (c != clave)
            claves.insert(c);
    }
    for (const QString& c : claves) {
        const QString uso = cache + u'/' + c + QStringLiteral(".uso");
        const int fd = AbrirUsoPlantilla(uso, LOCK_EX | LOCK_NB);
        if (fd < 0)
            continue; // in use, or not ours to lock
        // The mark first: a cleaner killed midway leaves a template that is rebuilt, never one
        // that is copied half deleted.
        QFile::remove(cache + u'/' + c + QStringLiteral("/READY"));
        QDir(cache + u'/' + c).removeRecursively();
        QDir(cache + u'/' + c + QStringLiteral(".build")).removeRecursively();
        QFile::remove(uso);
        ::close(fd);
    }
}

namespace
{

namespace fs = std::filesystem;

// CTest runs every test case in its own process, so a template kept in memory would be
// rebuilt (a full decsetup run) for each case. The template is kept on disk instead, one
// per test program, and keyed by the program file: relinking the program (new setup or
// stand-in code) gives a new key and a new template.
QString carpetaCache()
{
#ifdef DEC_BINARY_DIR
    return QStringLiteral(DEC_BINARY_DIR "/workspace-templates");
#else
    return QDir::tempPath() + QStringLiteral("/dec-workspace-templates");
#endif
}

QString clavePrograma()
{
    const QFileInfo exe(QCoreApplication::applicationFilePath());
    const QByteArray firma = (exe.absoluteFilePath() + u'|' + QString::number(exe.size()) + u'|'
        + QString::number(exe.lastModified().toMSecsSinceEpoch()))
                                 .toUtf8();
    return exe.fileName() + u'-' + QCryptographicHash::hash(firma, QCryptographicHash::Sha1).toHex().left(12);
}

QString construirPlantilla()
{
    const QString cache = carpetaCache();
    const QString clave = clavePrograma();
    const QString destino = cache + u'/' + clave;
    const QString listo = destino + QStringLiteral("/READY");
    if (!QDir().mkpath(cache))
        throw std::runtime_error("cannot make " + cache.toStdString());
    if (AbrirUsoPlantilla(destino + QStringLiteral(".uso"), LOCK_SH) < 0) // held until the process ends
        throw std::runtime_error("cannot lock the workspace template " + destino.toStdString());
    if (QFileInfo::exists(listo))
        return destino;

    const QString programa = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    QLockFile candado(cache + u'/' + programa + ".lock");
    candado.setStaleLockTime(10 * 60 * 1000);
    if (!candado.lock())
        throw std::runtime_error("cannot lock the workspace template cache");
    if (QFileInfo::exists(listo)) // another process of the same program built it meanwhile
        return destino;

    QuitarPlantillasSinUso(cache, programa + u'-', clave);

    const QString obra = destino + QStringLiteral(".build");
    QDir(obra).removeRecursively();
    const auto r = hostsim::InitWorkspace(obra);
    if (r.estadoSetup != 0) {
        QDir(obra).removeRecursively();
        throw std::runtime_error("decsetup reported failures while building the template workspace");
    }
    // The INI names the build folder; each copy rewrites the paths anyway.
    QFile marca(obra + QStringLiteral("/READY"));
    marca.open(QIODevice::WriteOnly);
    marca.close();
    QDir(destino).removeRecursively(); // a template left without its mark by a killed cleaner
    if (!QDir().rename(obra, destino))
        throw std::runtime_error("cannot move the workspace template into place");
    return destino;
}

} // namespace

QString Workspace::templateDir()
{
    static const QString dir = [] {
        try {
            return construirPlantilla();
        } catch (const std::exception& e) {
            return QStringLiteral("!") + QString::fromUtf8(e.what());
        }
    }();
    if (dir.startsWith(u'!'))
        throw std::runtime_error("workspace template: " + dir.mid(1).toStdString());
    return dir;
}

Workspace::Workspace()
    : m_carpeta(QDir::currentPath())
{
    const QString origen = templateDir();
    if (!m_dir.isValid())
        throw std::runtime_error("cannot make a temporary folder");
    // copy_symlinks keeps sys/tmp a link to TMP inside the copy.
    fs::copy(fs::path(origen.toStdString()), fs::path(m_dir.path().toStdString()),
        fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    QFile::remove(m_dir.path() + QStringLiteral("/READY"));
    hostsim::EscribirIni(hostsim::RutasWorkspace(root()), true);

    poner("WINDIR", windowsDir());
    poner("XDG_CONFIG_HOME", m_dir.path() + QStringLiteral("/config"));
    // The single-instance locks live in the runtime folder: one of its own per workspace, so
    // programs that tests run side by side never take each other for a running copy.
    const QString runtime = m_dir.path() + QStringLiteral("/runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    poner("XDG_RUNTIME_DIR", runtime);
}

void Workspace::poner(const char* nombre, const QString& valor)
{
    m_variables.push_back(std::make_unique<support::VariableDeEntorno>(nombre, valor.toLocal8Bit()));
}

Workspace::~Workspace()
{
    QDir::setCurrent(m_carpeta);
    while (!m_variables.empty()) // the last set first
        m_variables.pop_back();
}

QString Workspace::root() const { return hostsim::RutasWorkspace(m_dir.path()).raiz; }
QString Workspace::windowsDir() const { return hostsim::RutasWorkspace(root()).windowsDir(); }
QString Workspace::iniPath() const { return hostsim::RutasWorkspace(root()).iniPath(); }
QString Workspace::sysPath() const { return hostsim::RutasWorkspace(root()).sysPath(); }
QString Workspace::dbPath() const { return hostsim::RutasWorkspace(root()).dbPath(); }
QString Workspace::tmpDir() const { return hostsim::RutasWorkspace(root()).tmpDir(); }
QString Workspace::rptDir() const { return hostsim::RutasWorkspace(root()).rptDir(); }

std::unique_ptr<jet::Database> Workspace::openDb() const
{
    return jet::Database::open(dbPath());
}

} // namespace test
