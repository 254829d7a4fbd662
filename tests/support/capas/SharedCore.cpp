// The program's end (shared::TerminarPrograma) ends no test program: with no handler of the
// test's own it fails the test, and after every test the failing handler is back. The program's
// database is closed after every test: one left open names the test that left it.
#include "support/Guardias.h"

#include "shared/core/Globals.h"

#include <string>

namespace
{

void FinInesperado(int estado)
{
    support::FallarPrueba(
        "the program would end here with status " + std::to_string(estado) + ": no test expects it");
}

const bool registrada = [] {
    support::RegistrarArranque([] { shared::EstablecerFinPrograma(FinInesperado); });
    support::RegistrarGuardia([] {
        return []() -> std::string {
            shared::EstablecerFinPrograma(FinInesperado);
            if (!shared::HayBaseDatos())
                return {};
            shared::CerrarBaseDatos();
            return "the program's database open";
        };
    });
    return true;
}();

} // namespace
