#pragma once

#include <QString>
#include <memory>

namespace jet
{
class Database;
}

namespace setup
{

// The system folder from QZ000.INI (key SysPath of section "Options"), with leading blanks
// removed and a doubled trailing "/" made single. Empty when the file or key is missing
// or blank.
QString LeerSysPath();

// Opens the return database, SysPath followed by DBName (QZ000.INI), shared. On failure
// shows the box titled "Error de Conección" (" 3051- Base de datos esta bloqueda" for a
// locked database; otherwise the engine's text, a line feed and the number with a leading
// blank) and returns null. A missing file is an error, never created.
// esperaMs: how long a lock held by another program is waited for before 3051.
std::unique_ptr<jet::Database> ConectarBaseDatos(const QString& sysPath, int esperaMs = 5000);

} // namespace setup
