// The program's allocation functions: glibc's own, with the bytes of each block (its usable
// size) counted while a PicoMemoria lives. Defined in the executable, they take the place of
// glibc's for every library of the process, plugins loaded later included.
#include "PicoMemoria.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <malloc.h>

extern "C" {
void* __libc_malloc(size_t);
void __libc_free(void*);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void* __libc_memalign(size_t, size_t);
void* __libc_valloc(size_t);
void* __libc_pvalloc(size_t);
}

namespace
{

std::atomic<bool> gContando { false };
std::atomic<long long> gNeto { 0 }; // bytes allocated less bytes freed since the count began
std::atomic<long long> gPico { 0 };

bool Contando()
{
    return gContando.load(std::memory_order_relaxed);
}

void Cambiar(long long bytes)
{
    const long long neto = gNeto.fetch_add(bytes, std::memory_order_relaxed) + bytes;
    long long pico = gPico.load(std::memory_order_relaxed);
    while (neto > pico && !gPico.compare_exchange_weak(pico, neto, std::memory_order_relaxed)) { }
}

void* Sumar(void* p)
{
    if (p && Contando())
        Cambiar((long long)malloc_usable_size(p));
    return p;
}

} // namespace

PicoMemoria::PicoMemoria()
{
    gNeto.store(0);
    gPico.store(0);
    gContando.store(true);
}

PicoMemoria::~PicoMemoria()
{
    gContando.store(false);
}

std::size_t PicoMemoria::bytes() const
{
    return std::size_t(gPico.load());
}

#ifndef DEC_SANITIZADOR_MEMORIA
extern "C" {

void* malloc(size_t n) noexcept
{
    return Sumar(__libc_malloc(n));
}

void free(void* p) noexcept
{
    if (p && Contando())
        Cambiar(-(long long)malloc_usable_size(p));
    __libc_free(p);
}

void* calloc(size_t n, size_t tamano) noexcept
{
    return Sumar(__libc_calloc(n, tamano));
}

void* realloc(void* p, size_t n) noexcept
{
    const bool contando = Contando();
    const long long antes = p && contando ? (long long)malloc_usable_size(p) : 0;
    void* q = __libc_realloc(p, n);
    if (contando && (q || n == 0)) // n == 0 frees p; a failure keeps it
        Cambiar((q ? (long long)malloc_usable_size(q) : 0) - antes);
    return q;
}

void* memalign(size_t alineacion, size_t n) noexcept
{
    return Sumar(__libc_memalign(alineacion, n));
}

void* aligned_alloc(size_t alineacion, size_t n) noexcept
{
    return Sumar(__libc_memalign(alineacion, n));
}

int posix_memalign(void** p, size_t alineacion, size_t n) noexcept
{
    if (alineacion == 0 || alineacion % sizeof(void*) != 0 || (alineacion & (alineacion - 1)) != 0)
        return EINVAL;
    void* q = Sumar(__libc_memalign(alineacion, n));
    if (!q)
        return ENOMEM;
    *p = q;
    return 0;
}

void* valloc(size_t n) noexcept
{
    return Sumar(__libc_valloc(n));
}

void* pvalloc(size_t n) noexcept
{
    return Sumar(__libc_pvalloc(n));
}

} // extern "C"
#endif
