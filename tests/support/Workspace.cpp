#include "support/Workspace.h"

#include "InitWorkspace.h"
#include "jet/Database.h"

#include <QDir>
#include <filesystem>
#include <mutex>
#include <stdexcept>

namespace test {
namespace {

struct Plantilla {
    QTemporaryDir dir;
    QString error;
};

Plantilla& plantilla()
{
    static Plantilla p;
    static std::once_flag hecho;
    std::call_once(hecho, [] {
        if (!p.dir.isValid()) {
            p.error = QStringLiteral("cannot make a temporary folder");
            return;
        }
        try {
            const auto r = hostsim::InitWorkspace(p.dir.path());
            if (r.estadoSetup != 0)
                p.error = QStringLiteral("decsetup reported failures while building the template workspace");
        } catch (const std::exception& e) {
            p.error = QString::fromUtf8(e.what());
        }
    });
    return p;
}

} // namespace

QString Workspace::templateDir()
{
    Plantilla& p = plantilla();
    if (!p.error.isEmpty())
        throw std::runtime_error("workspace template: " + p.error.toStdString());
    return p.dir.path();
}

Workspace::Workspace()
{
    const QString origen = templateDir();
    if (!m_dir.isValid())
        throw std::runtime_error("cannot make a temporary folder");
    namespace fs = std::filesystem;
    // copy_symlinks keeps sys/tmp a link to TMP inside the copy.
    fs::copy(fs::path(origen.toStdString()), fs::path(m_dir.path().toStdString()),
             fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    hostsim::EscribirIni(hostsim::RutasWorkspace(root()), true);

    m_hadWindir = qEnvironmentVariableIsSet("WINDIR");
    m_oldWindir = qgetenv("WINDIR");
    qputenv("WINDIR", windowsDir().toLocal8Bit());
}

Workspace::~Workspace()
{
    if (m_hadWindir)
        qputenv("WINDIR", m_oldWindir);
    else
        qunsetenv("WINDIR");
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
