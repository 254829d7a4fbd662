#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace support
{

// What may stand at the path of a lock file instead of one, left by an accident or another
// tool: a folder (with a file in it), a link to a file (beside it, "<path>-destino"), a second
// name of a file (a hard link; its first name "<path>-otro-nombre" beside it), a link to nothing, a pipe (FIFO), a file of another user (made only when this process runs as root).
struct EntradaAjena {
    const char* nombre;
    // Makes it at `ruta`; false when it cannot be made here (the other user's file, not root).
    std::function<bool(const QString& ruta)> dejar;
};
const std::vector<EntradaAjena>& EntradasAjenas();

// What stands at `ruta`, unfollowed and without opening a pipe: its kind, owner and bytes; a
// link's target and the bytes found there; a folder's entries and theirs. Equal descriptions
// before and after mean the entry was left whole, wherever it was moved.
QString Describir(const QString& ruta);

// Where what stood at a lock's path `ruta` was put aside (the one `<name>.apartado-…` beside
// it); empty when there is none, and a failure of the test when there are several.
QString Apartado(const QString& ruta);

} // namespace support
