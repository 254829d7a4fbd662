/*
 * Finds the system folder in QZ000.INI, opens the database named there and runs the whole setup
 * against it. RunSetup stops with exit code 1 before any database work when the folder is blank or
 * the open fails. Otherwise it wraps the open database in SetupDb, runs ActualizarBaseDatos,
 * closes the database and turns the failures SetupDb counted into the exit code.
 */
#include "setup/ConectarBaseDatos.h"

#include "setup/SetupDb.h"

#include "jet/Database.h"
#include "jet/JetError.h"
#include "win/MsgBox.h"
#include "win/ProfileString.h"

#include <cstdio>
#include <exception>

namespace setup
{

namespace
{

const QString kIni = QStringLiteral("QZ000.INI");
const QString kSeccion = QStringLiteral("Options");

QString QuitarBlancosIniciales(const QString& s)
{
    int i = 0;
    while (i < s.size() && s.at(i) == QLatin1Char(' '))
        ++i;
    return s.mid(i);
}

} // namespace

QString LeerSysPath()
{
    QString sysPath = QuitarBlancosIniciales(
        win::GetPrivateProfileString(kSeccion, QStringLiteral("SysPath"), QString(), kIni, 255));
    // A value of only blanks counts as missing; the returned text itself is not trimmed at its
    // end.
    if (sysPath.trimmed().isEmpty())
        return QString();
    if (sysPath.endsWith(QLatin1String("//")))
        sysPath.chop(1); // only one character is ever removed
    return sysPath;
}

std::unique_ptr<jet::Database> ConectarBaseDatos(const QString& sysPath, int esperaMs)
{
    // No account is assembled: the database file needs none.
    const QString dbName
        = win::GetPrivateProfileString(kSeccion, QStringLiteral("DBName"), QString(), kIni, 255);
    try {
        jet::OpenOptions opciones;
        opciones.create = false;
        opciones.busyTimeoutMs = esperaMs;
        // Folder and file name are joined as they are, so the SysPath value must end with its
        // separator.
        return jet::Database::open(sysPath + dbName, opciones);
    } catch (const jet::JetError& e) {
        const QString texto = e.number() == jet::errLocked
            ? QStringLiteral(" 3051- Base de datos esta bloqueda")
            : e.description() + QChar(10) + QLatin1Char(' ') + QString::number(e.number());
        win::MsgBox(texto, win::vbOKOnly, QStringLiteral("Error de Conección"));
        return nullptr;
    }
}

int RunSetup()
{
    const QString sysPath = LeerSysPath();
    if (sysPath.isEmpty()) {
        win::MsgBox(QStringLiteral("Debe instalar primero el QAF "), win::vbInformation | win::vbOKOnly,
            QStringLiteral("Mensaje"));
        return 1;
    }
    std::unique_ptr<jet::Database> db = ConectarBaseDatos(sysPath);
    if (!db)
        return 1;
    SetupDb s(*db, sysPath);
    try {
        ActualizarBaseDatos(s);
    } catch (const std::exception& e) {
        // Whatever escaped a step: the open transaction has rolled back; say so and fail.
        s.MostrarFallo(QString::fromLocal8Bit(e.what()));
    }
    // The close runs both after a clean run and after a caught failure.
    db->Close();
    // The exit code is 0 only when fallosMostrados reports zero once the database is closed.
    return s.fallosMostrados() == 0 ? 0 : 1;
}

} // namespace setup
