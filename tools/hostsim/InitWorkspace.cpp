/*
 * Builds or completes a workspace on disk. RutasWorkspace derives every path from one cleaned
 * absolute root, and InitWorkspace works through the folders, the tmp link, the table-list file,
 * the INI keys and then the database, in that order. It records in a ResultadoInit only what it
 * had to create. Each step in this file checks before it writes, and every failure here is thrown
 * as std::runtime_error through falla.
 */
#include "InitWorkspace.h"

#include "DatosIniciales.h"
#include "TablasHost.h"
#include "jet/Database.h"
#include "setup/SetupDb.h"
#include "win/ProfileString.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <stdexcept>

namespace hostsim {

// absolutePath resolves a relative dir against the current directory, and cleanPath drops a
// trailing "/" and "..", so the derived paths join with single slashes: "ws/" run from /home/u
// gives raiz "/home/u/ws" and sysPath "/home/u/ws/sys/".
RutasWorkspace::RutasWorkspace(const QString& dir) : raiz(QDir::cleanPath(QDir(dir).absolutePath())) {}
QString RutasWorkspace::windowsDir() const { return raiz + QStringLiteral("/windows"); }
QString RutasWorkspace::iniPath() const { return windowsDir() + QStringLiteral("/QZ000.INI"); }
QString RutasWorkspace::sysPath() const { return raiz + QStringLiteral("/sys/"); }
QString RutasWorkspace::dbName() const { return QString::fromLatin1(kNombreBase); }
QString RutasWorkspace::dbPath() const { return sysPath() + dbName(); }
QString RutasWorkspace::tmpDir() const { return sysPath() + QStringLiteral("TMP/"); }
QString RutasWorkspace::rptDir() const { return sysPath() + QStringLiteral("RPT/"); }

bool ResultadoInit::cambioAlgo() const
{
    // estadoSetup is left out: a setup that ran counts as a change whatever its result.
    return !carpetasCreadas.isEmpty() || !tablasCreadas.isEmpty() || filasSembradas > 0
        || !clavesIniEscritas.isEmpty() || envioEscrito || setupEjecutado;
}

namespace {

[[noreturn]] void falla(const QString& texto)
{
    throw std::runtime_error(texto.toStdString());
}

void crearCarpeta(const QString& ruta, ResultadoInit& r)
{
    // An existing folder is neither touched nor recorded; a plain file at that path makes mkpath
    // fail and throws.
    if (QFileInfo(ruta).isDir())
        return;
    if (!QDir().mkpath(ruta))
        falla(QStringLiteral("no se pudo crear la carpeta ") + ruta);
    r.carpetasCreadas += ruta;
}

// The programs name the folder "TMP" and "tmp" (one folder on Windows): a link makes
// both spellings reach the same folder.
void enlazarTmp(const RutasWorkspace& w, ResultadoInit& r)
{
    const QString enlace = w.sysPath() + QStringLiteral("tmp");
    // isSymLink is checked as well because exists() follows the link and is false for a dangling
    // one, and creating the link over that name would fail.
    if (QFileInfo(enlace).exists() || QFileInfo(enlace).isSymLink())
        return;
    // The target is the relative "TMP", so the link resolves inside sys/ and still works after the
    // workspace is moved.
    if (!QFile::link(QStringLiteral("TMP"), enlace))
        falla(QStringLiteral("no se pudo crear el enlace ") + enlace);
    r.carpetasCreadas += enlace;
}

// The table list decsetup loads. A file left empty or cut short by an interrupted run
// is written again; it is written under a temporary name and renamed, so a kill leaves
// either the old file or the whole new one.
void escribirEnvio(const RutasWorkspace& w, ResultadoInit& r)
{
    const QString ruta = w.tmpDir() + QStringLiteral("env947.txt");
    const QByteArray esperado = TextoEnv947().toLatin1();
    QFile actual(ruta);
    if (actual.open(QIODevice::ReadOnly)) {
        const QByteArray leido = actual.readAll();
        actual.close();
        // Only a strict prefix of the expected text counts as cut, and an empty file is a prefix
        // of anything. With 100 expected bytes, a file holding the first 40 is rewritten. A full
        // file with one edited line is kept. A file that cannot be opened, such as a missing one,
        // falls through to the write.
        const bool cortado = leido.size() < esperado.size() && esperado.startsWith(leido);
        if (!cortado)
            return;
    }
    QSaveFile f(ruta);
    if (!f.open(QIODevice::WriteOnly) || f.write(esperado) != esperado.size() || !f.commit())
        falla(QStringLiteral("no se pudo escribir ") + ruta);
    r.envioEscrito = true;
}

bool setupPendiente(jet::Database& db)
{
    // No form-0947 rows in envio_t means decsetup's table list was never loaded.
    return db.Lookup(QStringLiteral("SELECT COUNT(*) FROM envio_t WHERE formulario='0947'")).toLong() == 0;
}

} // namespace

QStringList EscribirIni(const RutasWorkspace& w, bool reemplazarRutas)
{
    const QString ini = w.iniPath();
    const QList<std::pair<QString, QString>> claves{
        {QStringLiteral("SysPath"), w.sysPath()},
        {QStringLiteral("DBPath"), w.sysPath()},
        {QStringLiteral("DBName"), w.dbName()},
        {QStringLiteral("SysUser"), QString::fromLatin1(kUsuarioSistema)},
        {QStringLiteral("SysVersion"), QStringLiteral("1.0")},
        {QStringLiteral("SysMenu"), QStringLiteral("1")},
        {QStringLiteral("SystemDB"), w.sysPath() + QStringLiteral("QZ000.MDW")},
    };
    // Only these three path keys are overwritten under reemplazarRutas; the other keys keep their
    // values even then.
    static const QStringList rutas{"SysPath", "DBPath", "SystemDB"};
    QStringList escritas;
    for (const auto& [clave, valor] : claves) {
        // A key that is present with an empty value reads as missing and is written.
        const bool existe = !win::GetPrivateProfileString("Options", clave, "", ini).isEmpty();
        if (existe && !(reemplazarRutas && rutas.contains(clave)))
            continue;
        if (!win::WritePrivateProfileString("Options", clave, valor, ini))
            falla(QStringLiteral("no se pudo escribir %1 en %2").arg(clave, ini));
        escritas += clave;
    }
    return escritas;
}

ResultadoInit InitWorkspace(const QString& dir, const OpcionesInit& opciones)
{
    // A dir made only of blanks is refused too.
    if (dir.trimmed().isEmpty())
        falla(QStringLiteral("falta la carpeta del workspace"));
    const RutasWorkspace w(dir);
    ResultadoInit r;
    // tmpDir must exist before escribirEnvio writes into it. raiz comes first, so it is recorded
    // when it is created and not hidden inside a child's mkpath.
    for (const QString& carpeta : {w.raiz, w.windowsDir(), w.sysPath(), w.tmpDir(), w.rptDir()})
        crearCarpeta(carpeta, r);
    enlazarTmp(w, r);
    escribirEnvio(w, r);
    r.clavesIniEscritas = EscribirIni(w, false);

    // The check comes before open, because opening with create makes the file.
    const bool baseNueva = !QFileInfo::exists(w.dbPath());
    auto db = jet::Database::open(w.dbPath(), {.create = true});
    // Tables and seed rows come before setup, since setupPendiente queries envio_t.
    r.tablasCreadas = CrearTablasHost(*db);
    r.filasSembradas = SembrarDatosIniciales(*db);
    if (opciones.ejecutarSetup && (baseNueva || setupPendiente(*db))) {
        setup::SetupDb sdb(*db, w.sysPath());
        setup::ActualizarBaseDatos(sdb);
        r.setupEjecutado = true;
        // Setup gets 1 when any failure was shown and 0 otherwise.
        r.estadoSetup = sdb.fallosMostrados() == 0 ? 0 : 1;
    }
    db->Close();
    return r;
}

QString WorkspacePorDefecto()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
         + QStringLiteral("/decform/workspace");
}

} // namespace hostsim
