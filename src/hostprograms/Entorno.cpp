/*
 * Builds the program's settings record: keys come from section "Options" of QZ000.INI, SysPath
 * becomes the current folder, the database is opened, and the report and temporary folders are
 * formed from SysPath. LeerOpciones fills the record in this order because ConectarBase reads
 * sysPath and archivoBase from it. Any failure reaches the caller as a FallaInicio that carries
 * the message to show.
 */
#include "hostprograms/Entorno.h"

#include "hostprograms/ErrorTexto.h"

#include "jet/Database.h"
#include "jet/JetError.h"
#include "win/MsgBox.h"
#include "win/ProfileString.h"

#include <QDir>

namespace hostprograms
{

namespace
{

const QString Ini = QStringLiteral("QZ000.INI");
const QString Seccion = QStringLiteral("Options");

QString leer(const QString& clave)
{
    // An absent key reads as an empty text, which callers trim and test.
    return win::GetPrivateProfileString(Seccion, clave, QString(), Ini);
}

// ConectarBase. No workgroup account is used: the database needs none.
std::unique_ptr<jet::Database> ConectarBase(const Entorno& e, bool escribirSystemDB)
{
    // The SystemDB entry is written before the open is tried, so it stays even when the open then
    // fails.
    if (escribirSystemDB)
        win::WritePrivateProfileString(
            Seccion, QStringLiteral("SystemDB"), e.sysPath + QStringLiteral("QZ000.MDW"), Ini);
    try {
        // An empty path is raised as a file-not-found error, so it gets the same catch and wording
        // as a failed open.
        if (e.archivoBase.isEmpty())
            throw jet::JetError(jet::errFileNotFound, QStringList { e.archivoBase });
        return jet::Database::open(e.archivoBase);
    } catch (...) {
        const int numero = numeroDeError(std::current_exception());
        const QString texto = numero == jet::errLocked
            ? QString::number(numero) + QStringLiteral("- Base esta bloqueda")
            : descripcionDeError(std::current_exception()) + QLatin1Char('\n') + QString::number(numero);
        throw FallaInicio({ texto, QStringLiteral("Error de Conección"), win::vbOKOnly });
    }
}

} // namespace

Entorno::Entorno() = default;
Entorno::~Entorno() = default;
Entorno::Entorno(Entorno&&) noexcept = default;

Entorno LeerOpciones(bool escribirSystemDB)
{
    Entorno e;
    e.sysPath = leer(QStringLiteral("SysPath")).trimmed();
    // Files named without a folder (Trace.txt) belong in the system folder.
    if (e.sysPath.isEmpty() || !QDir::setCurrent(e.sysPath))
        throw FallaInicio(
            { QStringLiteral("Error 76\nNo se encontró la ruta del sistema \"%1\" (SysPath de %2).")
                    .arg(e.sysPath, win::ProfileFilePath(Ini)),
                QStringLiteral("Error de Ejecución"), win::vbOKOnly | win::vbCritical });
    // The two values are joined with no separator: "D/" and "B.MDB" give "D/B.MDB".
    e.archivoBase = leer(QStringLiteral("DBPath")).trimmed() + leer(QStringLiteral("DBName")).trimmed();
    e.base = ConectarBase(e, escribirSystemDB);
    e.rutaReportes = e.sysPath + QStringLiteral("RPT/");
    e.rutaTemporal = e.sysPath + QStringLiteral("TMP/");
    e.usuarioSistema = leer(QStringLiteral("SysUser"));
    return e;
}

} // namespace hostprograms
