#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace support
{

// What may stand at the path of a lock file instead of one, left by an accident or another
// tool: a folder (with a file in it), a link to a file (beside it, "<path>-destino"), a second
// name of a file (a hard link; its other name OtroNombre(path)), a link to nothing, a pipe
// (FIFO), a file of the user's own with mode 000 (root's, when root runs the tests: root may open
// it all the same), a file of another user (made only when this process runs as root).
struct EntradaAjena {
    const char* nombre;
    // Makes it at `ruta`; false when it cannot be made here (the other user's file, not root).
    std::function<bool(const QString& ruta)> dejar;
};
const std::vector<EntradaAjena>& EntradasAjenas();

// The other name a file at `ruta` is given by DarOtroNombre(): "<ruta>-otro-nombre".
QString OtroNombre(const QString& ruta);
// Gives the file at `ruta` a second name (a hard link), as a backup that links files does.
bool DarOtroNombre(const QString& ruta);

// What stands at `ruta`, unfollowed and without opening a pipe: its kind, owner, mode and bytes; a
// link's target and the bytes found there; a folder's entries and theirs. Equal descriptions
// before and after mean the entry was left whole, wherever it was moved.
QString Describir(const QString& ruta);

// Where what stood at a lock's path `ruta` was put aside (the one `<name>.apartado-…` beside
// it); empty when there is none, and a failure of the test when there are several.
QString Apartado(const QString& ruta);

} // namespace support
