#pragma once

// A full disk for tests. While a DiscoLleno lives it is SQLite's default file system, so the
// connections opened meanwhile use it; llenar(true) makes their disk full.
#include <cerrno>
#include <sqlite3.h>

namespace support
{

// Each kind of file (database, journal) keeps its own methods: the wrapper of a kind is a copy
// of them with writing and the shared memory put in front.
struct Envoltura {
    const sqlite3_io_methods* original = nullptr;
    sqlite3_io_methods copia {};
};

// The default file system of SQLite with a switch that makes the disk full: a write fails with
// SQLITE_FULL and the journal's shared memory cannot grow (an I/O error with ENOSPC), as on a
// real full disk.
class DiscoLleno
{
public:
    DiscoLleno()
    {
        s_real = sqlite3_vfs_find(nullptr);
        s_vfs = *s_real;
        s_vfs.zName = "disco-lleno";
        s_vfs.xOpen = abrir;
        s_vfs.xGetLastError = ultimoError;
        sqlite3_vfs_register(&s_vfs, 1);
    }
    ~DiscoLleno()
    {
        sqlite3_vfs_register(s_real, 1);
        sqlite3_vfs_unregister(&s_vfs);
        s_lleno = false;
    }
    void llenar(bool lleno) { s_lleno = lleno; }

private:
    static const sqlite3_io_methods* original(sqlite3_file* f)
    {
        for (const Envoltura& e : s_envolturas)
            if (&e.copia == f->pMethods)
                return e.original;
        return f->pMethods;
    }
    static int abrir(sqlite3_vfs*, const char* nombre, sqlite3_file* f, int flags, int* salida)
    {
        const int rc = s_real->xOpen(s_real, nombre, f, flags, salida);
        if (rc != SQLITE_OK || !f->pMethods)
            return rc;
        for (Envoltura& e : s_envolturas) {
            if (e.original == f->pMethods || !e.original) {
                if (!e.original) {
                    e.original = f->pMethods;
                    e.copia = *f->pMethods;
                    e.copia.xWrite = escribir;
                    if (e.copia.xShmMap)
                        e.copia.xShmMap = mapear;
                }
                f->pMethods = &e.copia;
                break;
            }
        }
        return rc;
    }
    static int escribir(sqlite3_file* f, const void* datos, int n, sqlite3_int64 en)
    {
        if (s_lleno) {
            errno = ENOSPC;
            return SQLITE_FULL;
        }
        return original(f)->xWrite(f, datos, n, en);
    }
    static int mapear(sqlite3_file* f, int pagina, int tamano, int extender, void volatile** p)
    {
        if (s_lleno) {
            errno = ENOSPC;
            return SQLITE_IOERR_SHMSIZE;
        }
        return original(f)->xShmMap(f, pagina, tamano, extender, p);
    }
    static int ultimoError(sqlite3_vfs*, int n, char* texto)
    {
        return s_lleno ? ENOSPC : s_real->xGetLastError(s_real, n, texto);
    }

    static inline sqlite3_vfs* s_real = nullptr;
    static inline sqlite3_vfs s_vfs {};
    static inline Envoltura s_envolturas[4] {};
    static inline bool s_lleno = false;
};

} // namespace support
