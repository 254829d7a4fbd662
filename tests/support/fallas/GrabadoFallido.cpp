// Preloaded (LD_PRELOAD) by tests into a program they start, so that its flushes to the disk can
// fail without any test code in the program: fsync and fdatasync fail with EIO, as on a disk
// that cannot write, for every file or folder whose path matches one of the patterns of the
// environment variable DEC_FALLA_GRABADO (fnmatch patterns separated by ':'; "*" also matches
// "/"). The others go to the system's own functions.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fnmatch.h>
#include <unistd.h>

namespace
{

// Whether the file open as `fd` is one whose flush must fail.
bool debeFallar(int fd)
{
    const char* patrones = std::getenv("DEC_FALLA_GRABADO");
    if (!patrones || !*patrones)
        return false;
    char enlace[64];
    std::snprintf(enlace, sizeof enlace, "/proc/self/fd/%d", fd);
    char ruta[PATH_MAX];
    const ssize_t n = ::readlink(enlace, ruta, sizeof ruta - 1);
    if (n <= 0)
        return false;
    ruta[n] = '\0';
    char patron[PATH_MAX];
    for (const char* p = patrones; *p;) {
        const char* fin = std::strchr(p, ':');
        const size_t largo = fin ? size_t(fin - p) : std::strlen(p);
        if (largo > 0 && largo < sizeof patron) {
            std::memcpy(patron, p, largo);
            patron[largo] = '\0';
            if (::fnmatch(patron, ruta, 0) == 0)
                return true;
        }
        p += largo + (fin ? 1 : 0);
    }
    return false;
}

using Funcion = int (*)(int);

int grabar(int fd, const char* nombre)
{
    const int guardado = errno;
    if (debeFallar(fd)) {
        errno = EIO;
        return -1;
    }
    errno = guardado;
    const auto real = reinterpret_cast<Funcion>(::dlsym(RTLD_NEXT, nombre));
    if (!real) {
        errno = ENOSYS;
        return -1;
    }
    return real(fd);
}

} // namespace

extern "C" int fsync(int fd)
{
    return grabar(fd, "fsync");
}

extern "C" int fdatasync(int fd)
{
    return grabar(fd, "fdatasync");
}
