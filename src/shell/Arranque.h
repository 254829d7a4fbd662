#pragma once

#include <QString>
#include <memory>

namespace win
{
class SingleInstance;
}

namespace shell
{

// The start routine's checks, before the main window exists: decform runs only while the host
// integrator's window "Zelmora" is open, and only once: a start that cannot take the instance lock
// is refused too, with a message naming it. The host check comes first.
// On a refusal the message is shown (through win::MsgBox) and false comes back: the caller
// ends the program at once, before reading any setting or opening the database.
// On success `instancia` holds the instance lock for as long as the caller keeps it.
struct OpcionesArranque {
    QString prefijoVentanas; // socket prefix of the announced windows (tests); empty: the default
    QString carpetaBloqueo; // folder of the instance lock (tests); empty: the runtime folder
};

inline const QString kTituloIntegrador = QStringLiteral("Zelmora");

bool Arranque(std::unique_ptr<win::SingleInstance>& instancia, const OpcionesArranque& opciones = {});

// What keeps decform from its settings, told so that the user can mend it: QZ000.INI missing
// from the Windows folder, its SysPath naming no folder, or no database named (DBName). The
// empty text when the settings are usable; a database file that cannot be opened is left to
// the database open, whose message names it.
QString ConfiguracionFaltante();
inline const QString kTituloConexion = QStringLiteral("Error de Conección");

} // namespace shell
