/*
 * Turns a system error number into a Spanish phrase that fits inside a user message. It does this
 * by a linear scan of a fixed table, where the first matching entry wins, so EACCES and EPERM
 * share one text.
 */
#include "basic/MotivoDelSistema.h"

#include <cerrno>

namespace basic
{

namespace
{

struct Motivo {
    int error;
    const char* texto;
};

constexpr Motivo kMotivos[] = {
    { EISDIR, "hay una carpeta con ese nombre" },
    { EACCES, "no tiene permiso" },
    { EPERM, "no tiene permiso" },
    { EROFS, "el disco es de solo lectura" },
    { ENOSPC, "el disco está lleno" },
    { EDQUOT, "se agotó el espacio en disco asignado al usuario" },
    { EIO, "el disco no pudo leer o escribir los datos" },
    { EFBIG, "el archivo llegó a su tamaño máximo" },
    { ENOENT, "no existe el archivo o la carpeta" },
    { ENOTDIR, "una parte de la ruta no es una carpeta" },
    { ENAMETOOLONG, "el nombre es demasiado largo" },
};

} // namespace

QString MotivoDelSistema(int error)
{
    for (const Motivo& m : kMotivos)
        if (m.error == error)
            return QString::fromUtf8(m.texto);
    // A number not in the table falls back to a general text that keeps the number, so the result
    // is never empty.
    return QStringLiteral("error del sistema número %1").arg(error);
}

} // namespace basic
