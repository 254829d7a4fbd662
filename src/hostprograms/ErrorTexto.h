#pragma once

#include <QString>
#include <exception>

namespace hostprograms
{

// Number and description of a caught failure: a database error (jet::JetError), a
// runtime error (basic::RuntimeError) or any other exception (number 0 for those).
int numeroDeError(std::exception_ptr e);
QString descripcionDeError(std::exception_ptr e);

// "Error <number>: <description>", or the description alone when there is no number.
QString textoDeError(std::exception_ptr e);

} // namespace hostprograms
