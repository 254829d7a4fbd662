// Times a full decsetup run (every step: annex tables, field rules, chart of accounts,
// catalogues, table list) on a fresh workspace that holds only the host tables.
#include "InitWorkspace.h"
#include "jet/Database.h"
#include "setup/SetupDb.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void BM_DecsetupFreshWorkspace(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        hostsim::InitWorkspace(dir.path(), {.ejecutarSetup = false});
        const hostsim::RutasWorkspace w(dir.path());
        auto db = jet::Database::open(w.dbPath());
        setup::SetupDb sdb(*db, w.sysPath());
        state.ResumeTiming();

        setup::ActualizarBaseDatos(sdb);

        state.PauseTiming();
        if (sdb.fallosMostrados() != 0)
            state.SkipWithError("decsetup reported failures");
        db.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DecsetupFreshWorkspace)->Unit(benchmark::kMillisecond)->Iterations(5);

// A second run over a complete database (what a re-install does).
void BM_DecsetupSecondRun(benchmark::State& state)
{
    QTemporaryDir dir;
    hostsim::InitWorkspace(dir.path());
    const hostsim::RutasWorkspace w(dir.path());
    auto db = jet::Database::open(w.dbPath());
    for (auto _ : state) {
        setup::SetupDb sdb(*db, w.sysPath());
        setup::ActualizarBaseDatos(sdb);
    }
}
BENCHMARK(BM_DecsetupSecondRun)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
