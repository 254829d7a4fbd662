// FreeXL with the faults a test chooses (test::SimularFallaFreeXL): the test programs' own
// freexl_open, which the workbook reader's process calls in place of the library's, fails as
// chosen or passes the call on to the library's. The programs hold no switch for it. A test that
// leaves a fault chosen fails, and FreeXL reads again.
#include "support/Guardias.h"
#include "support/LibroXlsPrueba.h"

#include <dlfcn.h>
#include <freexl.h>
#include <signal.h>
#include <sys/prctl.h>

namespace
{

using Abrir = int (*)(const char*, const void**);

// The library's freexl_open, found once as the program loads (before any reader process starts).
const Abrir g_freexlOpen = reinterpret_cast<Abrir>(::dlsym(RTLD_NEXT, "freexl_open"));

test::FallaFreeXL g_falla = test::FallaFreeXL::Ninguna;

const bool registrada = [] {
    support::RegistrarArranque([] {
        // A program that loads the library passes the calls on to it.
        if (!g_freexlOpen && ::dlsym(RTLD_DEFAULT, "freexl_close"))
            support::FallarPrueba("the FreeXL library's freexl_open is not found after the test program's");
    });
    support::RegistrarGuardia([] {
        return []() -> std::string {
            if (g_falla == test::FallaFreeXL::Ninguna)
                return {};
            g_falla = test::FallaFreeXL::Ninguna;
            return "a FreeXL fault chosen (test::SimularFallaFreeXL)";
        };
    });
    return true;
}();

} // namespace

namespace test
{

void SimularFallaFreeXL(FallaFreeXL falla)
{
    g_falla = falla;
}

} // namespace test

extern "C" int freexl_open(const char* path, const void** xls_handle)
{
    switch (g_falla) {
    case test::FallaFreeXL::Caida:
        // A real fault: no handler of a sanitizer turns it into an ordinary exit.
        ::prctl(PR_SET_DUMPABLE, 0); // a crash on purpose leaves no core file
        ::signal(SIGSEGV, SIG_DFL);
        ::raise(SIGSEGV);
        break;
    case test::FallaFreeXL::NoAbre:
        return FREEXL_INVALID_CFBF_HEADER;
    case test::FallaFreeXL::Ninguna:
        break;
    }
    return g_freexlOpen ? g_freexlOpen(path, xls_handle) : FREEXL_NULL_ARGUMENT;
}
