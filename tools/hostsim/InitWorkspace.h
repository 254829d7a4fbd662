#pragma once

#include <QString>
#include <QStringList>

namespace hostsim {

// Layout of a workspace folder made by `hostsim init DIR`:
//   DIR/windows/QZ000.INI     the Windows folder (children get WINDIR=DIR/windows)
//   DIR/sys/                  SysPath and DBPath, with TMP/, RPT/ and the database file
//   DIR/sys/tmp -> TMP        the same folder under the other spelling the programs use
//   DIR/sys/TMP/env947.txt    the table list decsetup loads
struct RutasWorkspace {
    QString raiz;

    explicit RutasWorkspace(const QString& dir);
    QString windowsDir() const;  // no trailing "/"
    QString iniPath() const;     // windowsDir()/QZ000.INI
    QString sysPath() const;     // ends with "/"
    QString dbName() const;      // file name only
    QString dbPath() const;      // sysPath() + dbName()
    QString tmpDir() const;      // sysPath() + "TMP/"
    QString rptDir() const;      // sysPath() + "RPT/"
};

inline constexpr auto kNombreBase = "QZ000.DB";

struct OpcionesInit {
    bool ejecutarSetup = true; // run decsetup in-process after the host tables exist
};

struct ResultadoInit {
    QStringList carpetasCreadas;
    QStringList tablasCreadas;
    int filasSembradas = 0;
    QStringList clavesIniEscritas;
    bool envioEscrito = false;
    bool setupEjecutado = false;
    int estadoSetup = 0; // decsetup's exit status when it ran
    bool cambioAlgo() const;
};

// Makes (or completes) a workspace in dir. Only what is missing is created: existing
// folders, files, INI keys, tables and seed rows are left as they are. decsetup runs
// when the database had to be made or its table list for form 0947 is still empty.
// A table-list file found empty or cut short is written again. An empty dir is refused.
// Throws std::runtime_error or jet::JetError on a failure.
ResultadoInit InitWorkspace(const QString& dir, const OpcionesInit& opciones = {});

// Writes the "Options" keys of the workspace's QZ000.INI that are missing; with
// reemplazarRutas also rewrites SysPath, DBPath and SystemDB (a copied workspace).
// Returns the keys written.
QStringList EscribirIni(const RutasWorkspace& w, bool reemplazarRutas);

// The default workspace of `hostsim` and `./run`: $XDG_DATA_HOME/decform/workspace.
QString WorkspacePorDefecto();

} // namespace hostsim
