#pragma once

// The heap's peak during a piece of work: how far the bytes held in allocated blocks (every
// malloc of the process: Qt, SQLite, the C++ library) rose above what they were when the count
// began. The allocation functions of the benchmark program (PicoMemoria.cpp) count only while a
// PicoMemoria lives, so the other benchmarks pay one relaxed load per call. The counting slows
// each allocation a little: count a run that is not timed. One count at a time.
#include <cstddef>

class PicoMemoria
{
public:
    PicoMemoria();
    ~PicoMemoria();
    PicoMemoria(const PicoMemoria&) = delete;
    PicoMemoria& operator=(const PicoMemoria&) = delete;

    // The highest the held bytes rose above their count at the start, so far (0 if they never
    // rose; blocks freed that were allocated before the start lower the count).
    std::size_t bytes() const;
};
