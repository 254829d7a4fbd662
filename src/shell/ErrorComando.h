#pragma once

#include <QString>
#include <exception>

namespace shell
{

// The error number and description of a failure, as the windows' handlers read them
// (a database error, a runtime error; anything else counts as error 440 with its text).
struct DatosError {
    int numero = 0;
    QString descripcion;
};
DatosError LeerError(const std::exception& e);

// The box of a failed command of the return lists: number, line feed, description;
// title "Error", OK only.
void MostrarErrorComando(const std::exception& e);

} // namespace shell
