/*
 * Runs the start-up checks. Arranque tests for the integrator's window and then takes the
 * single-instance lock; it hands the lock to the caller only when both pass. ConfiguracionFaltante
 * inspects QZ000.INI step by step and returns the first problem found as a message for the user.
 */
#include "shell/Arranque.h"

#include "platform/win/HostWindow.h"
#include "platform/win/MsgBox.h"
#include "platform/win/ProfileString.h"
#include "platform/win/SingleInstance.h"

#include <QDir>
#include <QFileInfo>

namespace shell
{

bool Arranque(std::unique_ptr<win::SingleInstance>& instancia, const OpcionesArranque& opciones)
{
    const win::cWindows ventanas(opciones.prefijoVentanas);
    // The host check runs before the lock object is created, so a start refused here never touches
    // the lock folder.
    if (!ventanas.ExisteVentana(kTituloIntegrador)) {
        win::MsgBox(QStringLiteral("Debe ejecutar este módulo desde el Integrador del QAF"), win::vbCritical,
            QStringLiteral("Error al ejecutar el módulo"));
        return false;
    }
    const QString titulo = QStringLiteral("Declaración Pago Anual Impuesto a la Renta");
    auto lock = std::make_unique<win::SingleInstance>(QStringLiteral("decform"), opciones.carpetaBloqueo);
    // A running copy is reported as information rather than as an error. The local lock is
    // destroyed on return.
    if (lock->PrevInstance()) {
        win::MsgBox(QStringLiteral("La Aplicación ya se encuentra en ejecución"), win::vbInformation, titulo);
        return false;
    }
    // Without the lock a second copy could not be told: none runs unknowingly beside another.
    if (!lock->holdsLock()) {
        win::MsgBox(lock->errorString(), win::vbCritical, titulo);
        return false;
    }
    // Ownership passes to the caller only here; every refusal leaves instancia as it was.
    instancia = std::move(lock);
    return true;
}

QString ConfiguracionFaltante()
{
    // The checks run in order: file present, SysPath set, SysPath an existing folder, DBName set.
    // The first failure returns its message.
    const QString nombre = QStringLiteral("QZ000.INI");
    const QString ini = QDir::toNativeSeparators(win::ProfileFilePath(nombre));
    // The message shows the Windows folder, where the file is expected, in native separators.
    if (!QFileInfo(ini).isFile())
        return QStringLiteral("No se encuentra el archivo de configuración %1 en la carpeta %2.\n"
                              "Ejecute este módulo desde el Integrador del QAF, que crea ese archivo.")
            .arg(nombre, QDir::toNativeSeparators(win::WindowsFolder()));
    // Each key is read from [Options] by file name with an empty default. It is trimmed, so a
    // value made only of spaces counts as missing.
    auto clave = [&](const char* c) {
        return win::GetPrivateProfileString(
            QStringLiteral("Options"), QString::fromLatin1(c), QString(), nombre)
            .trimmed();
    };
    const QString sistema = clave("SysPath");
    if (sistema.isEmpty())
        return QStringLiteral("El archivo de configuración %1 no indica la carpeta del sistema "
                              "(clave SysPath de la sección [Options]).")
            .arg(ini);
    if (!QFileInfo(sistema).isDir())
        return QStringLiteral(
            "No existe la carpeta del sistema %1, que indica la clave SysPath del archivo %2.")
            .arg(sistema, ini);
    // Only DBName is read at this point; whether the database actually opens is left to the open.
    if (clave("DBName").isEmpty())
        return QStringLiteral("El archivo de configuración %1 no indica la base de datos "
                              "(claves DBPath y DBName de la sección [Options]).")
            .arg(ini);
    // An empty string tells the caller that the settings are usable.
    return {};
}

} // namespace shell
