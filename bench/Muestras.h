#pragma once

// The runs of one timed piece of work, in ms: the best run (the one least disturbed by other
// work on the machine), the median run (the typical one) and the slowest.
#include <algorithm>
#include <benchmark/benchmark.h>
#include <string>
#include <vector>

struct Muestras {
    std::vector<double> ms;

    void agregar(double m) { ms.push_back(m); }
    double mejor() const { return ms.empty() ? 0 : *std::min_element(ms.begin(), ms.end()); }
    double peor() const { return ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end()); }
    // The middle run; of an even number of runs, the mean of the two middle ones.
    double mediana() const
    {
        if (ms.empty())
            return 0;
        std::vector<double> v = ms;
        std::sort(v.begin(), v.end());
        const size_t n = v.size();
        return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    }
};

// Wall-clock and thread processor time of the same runs.
struct Tiempos {
    Muestras pared, cpu;

    void agregar(double p, double c)
    {
        pared.agregar(p);
        cpu.agregar(c);
    }
};

// A timed piece of work beside its limit measured in the same run: the best and the median of
// each (`NOMBRE_mejor_ms`, `limite_mediana_ms` ...), and the ratios of the best runs by the clock
// (`razon`) and by processor time (`razon_cpu`).
inline void FrenteAlLimite(
    benchmark::State& state, const std::string& nombre, const Tiempos& trabajo, const Tiempos& limite)
{
    for (const auto& [n, t] :
        { std::pair { nombre, &trabajo }, std::pair { std::string("limite"), &limite } }) {
        state.counters[n + "_mejor_ms"] = t->pared.mejor();
        state.counters[n + "_mediana_ms"] = t->pared.mediana();
    }
    state.counters["razon"] = trabajo.pared.mejor() / limite.pared.mejor();
    state.counters["razon_cpu"] = trabajo.cpu.mejor() / limite.cpu.mejor();
}
