#pragma once

#include "support/VariableDeEntorno.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace jet {
class Database;
}

namespace test {

// A private copy of a complete workspace, as `hostsim init` plus decsetup make it: the
// Windows folder with QZ000.INI, the system folder (TMP/, RPT/, tmp/env947.txt) and the
// database with the host tables, seed rows (taxpayers in CONT, users "CONTADOR" of type
// "1" and "ADMIN" of type "0" in CLAVES, ERROR texts, PARAM seeds) and everything decsetup
// adds. SysUser is "CONTADOR".
//
// The template is built once per test program (kept on disk under the build folder, in
// workspace-templates/, until the program is relinked) and copied for each Workspace, so
// tests may change anything. While a Workspace lives, WINDIR points at its Windows folder, so
// the programs' QZ000.INI look-ups land in it, and XDG_CONFIG_HOME at a folder of its own, so
// the user's settings the programs keep land there too, and XDG_RUNTIME_DIR at a private folder,
// where the programs' single-instance locks land; the previous values come back after,
// and so does the current folder, which the programs move into the workspace.
class Workspace {
public:
    Workspace();
    ~Workspace();
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

    QString root() const;       // the workspace folder
    QString windowsDir() const; // WINDIR while this object lives
    QString iniPath() const;    // windowsDir()/QZ000.INI
    QString sysPath() const;    // SysPath and DBPath; ends with "/"
    QString dbPath() const;     // sysPath() + DBName
    QString tmpDir() const;     // sysPath() + "TMP/"
    QString rptDir() const;     // sysPath() + "RPT/"

    // A new connection to the workspace's database.
    std::unique_ptr<jet::Database> openDb() const;

    // The template folder (built on first use); read-only for tests.
    static QString templateDir();

private:
    // An environment variable set while the workspace lives.
    void poner(const char* nombre, const QString& valor);

    QTemporaryDir m_dir;
    std::vector<std::unique_ptr<support::VariableDeEntorno>> m_variables;
    QString m_carpeta; // the current folder when the workspace was made
};

// The template cache's bookkeeping, public for its own tests. A process that uses a template holds
// a shared lock on "<template>.uso" while it runs; AbrirUsoPlantilla opens and locks that file
// (flock operation `operacion`) and returns its descriptor, or -1 when the lock is not had.
int AbrirUsoPlantilla(const QString& ruta, int operacion);
// Deletes under `cache` the templates and half-built leftovers whose names start with `prefijo`
// ("<program>-") and whose key is not `clave`, unless a process holds them in use.
void QuitarPlantillasSinUso(const QString& cache, const QString& prefijo, const QString& clave);

// A test fixture with a fresh workspace per test.
class WorkspaceTest : public ::testing::Test {
protected:
    Workspace ws;
};

} // namespace test
