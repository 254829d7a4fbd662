/*
 * Defines the program-wide globals. It keeps the open database and the program-ending action in
 * function-local statics, so each is built on first use and not during static initialization. db()
 * returns the current database or throws, UsarBaseDatos closes any earlier one before taking the
 * new one, and TerminarPrograma runs whatever EstablecerFinPrograma last installed.
 */
#include "shared/core/Globals.h"

#include "basic/RuntimeError.h"
#include "jet/Database.h"
#include "jet/JetError.h"

#include <cstdlib>

namespace shared {

QString gsPeriodo;
QString gsFormulario;
QString gsSysPath;
QString gsRutaTmp;
QString gsBaseDatos;
QString gsRutaRpt;
QString gsUsuario;
QString gsSql;
bool gbRecuperar = false;

cUtilitario goUtil;

namespace {

std::unique_ptr<jet::Database>& baseActual()
{
    static std::unique_ptr<jet::Database> base;
    return base;
}

FinPrograma& finActual()
{
    // The default calls std::exit, so static destructors still run but no code after the call in
    // the caller does.
    static FinPrograma fin = [](int estado) { std::exit(estado); };
    return fin;
}

} // namespace

jet::Database& db()
{
    auto& base = baseActual();
    if (!base)
        throw basic::RuntimeError(91); // object variable not set
    return *base;
}

bool HayBaseDatos() { return baseActual() != nullptr; }

void UsarBaseDatos(std::unique_ptr<jet::Database> base)
{
    // Closing first means a replaced connection gets Close() and is not only destroyed.
    CerrarBaseDatos();
    baseActual() = std::move(base);
}

void CerrarBaseDatos()
{
    auto& base = baseActual();
    if (base) {
        base->Close();
        base.reset();
    }
}

bool BaseDatosResponde()
{
    if (!HayBaseDatos())
        return false;
    try {
        db().QueryRaw(QStringLiteral("SELECT 1"));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void EstablecerFinPrograma(FinPrograma fin) { finActual() = std::move(fin); }

void TerminarPrograma(int estado) { finActual()(estado); }

} // namespace shared
