#pragma once

// The heap's peak during a piece of work: how far the bytes held in allocated blocks (every
// malloc of the process: Qt, SQLite, the C++ library) rose above what they were when the count
// began. The allocation functions of the benchmark program (PicoMemoria.cpp) count only while a
// PicoMemoria lives, so the other benchmarks pay one relaxed load per call. The counting slows
// each allocation a little: count a run that is not timed. One count at a time.
#include <cstddef>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define DEC_SANITIZADOR_MEMORIA 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define DEC_SANITIZADOR_MEMORIA 1
#endif

class PicoMemoria
{
public:
    // A sanitizer brings its own allocation functions: then nothing is counted.
#ifdef DEC_SANITIZADOR_MEMORIA
    static constexpr bool kCuenta = false;
#else
    static constexpr bool kCuenta = true;
#endif

    PicoMemoria();
    ~PicoMemoria();
    PicoMemoria(const PicoMemoria&) = delete;
    PicoMemoria& operator=(const PicoMemoria&) = delete;

    // The highest the held bytes rose above their count at the start, so far (0 if they never
    // rose; blocks freed that were allocated before the start lower the count).
    std::size_t bytes() const;
};
