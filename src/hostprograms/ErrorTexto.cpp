/*
 * Turns a caught exception into a number and a description by rethrowing it into typed catch
 * clauses. All three public functions go through one reader, so each call rethrows the exception
 * again.
 */
#include "hostprograms/ErrorTexto.h"

#include "basic/RuntimeError.h"
#include "jet/JetError.h"

namespace hostprograms
{

namespace
{

struct Falla {
    int numero = 0;
    QString descripcion;
};

Falla leer(std::exception_ptr e)
{
    try {
        // A null pointer skips the rethrow and ends as number 0 with "Error desconocido".
        if (e)
            std::rethrow_exception(e);
    } catch (const jet::JetError& j) {
        return { j.number(), j.description() };
    } catch (const basic::RuntimeError& r) {
        return { r.number(), r.description() };
    } catch (const std::exception& x) {
        return { 0, QString::fromLocal8Bit(x.what()) };
    } catch (...) {
    }
    return { 0, QStringLiteral("Error desconocido") };
}

} // namespace

int numeroDeError(std::exception_ptr e)
{
    return leer(e).numero;
}

QString descripcionDeError(std::exception_ptr e)
{
    return leer(e).descripcion;
}

QString textoDeError(std::exception_ptr e)
{
    const Falla f = leer(e);
    if (f.numero == 0)
        return f.descripcion;
    // Number 3051 with description "x" gives "Error 3051: x".
    return QStringLiteral("Error %1: %2").arg(f.numero).arg(f.descripcion);
}

} // namespace hostprograms
