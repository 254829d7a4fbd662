// Times switching tabs in the return window: every visible, enabled tab of every tab set, the
// first tab of each set included, is clicked in turn on a return with its identification
// answered and its sales and costs entered, as a user would, and the time runs until the
// window has handled the click and painted the page. A tab already in front is first left
// for another (untimed). Each run reports, per tab, the median of its switches; the slowest of
// those medians ("peor_mediana_ms") and its ratio to a fixed target of one frame, 16 ms
// ("razon"); and the slowest single switch of any tab ("peor_cambio_ms").
#include "BenchWorkspace.h"
#include "DeclaracionContestada.h"
#include "Muestras.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TabStrip.h"
#include "returnform/Frm917.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace
{

constexpr int kVueltas = 15;
constexpr double kObjetivoMs = 16; // one frame

// A visible, enabled tab of the set other than `i`.
int OtraPestana(const ui::TabStrip& s, int i)
{
    for (int j = 1; j < s.Tabs(); ++j) {
        const int k = (i + j) % s.Tabs();
        if (s.TabVisible(k) && s.TabEnabled(k))
            return k;
    }
    return i;
}

void BM_Pestanas(benchmark::State& state)
{
    BenchWorkspace espacio;
    returnform::Frm917 f;
    if (!ContestarDeclaracion(f)) {
        state.SkipWithError("the return did not take its identification, sales and costs");
        return;
    }

    // "set name/tab" -> the time of each switch to it, in ms.
    std::map<std::string, Muestras> veces;
    const std::pair<std::string, ui::TabStrip*> conjuntos[] = { { "SSTab1", f.SSTab1 }, { "SSTab2", f.SSTab2 },
        { "SSTab3", f.SSTab3 }, { "SSTab4", f.SSTab4 }, { "SSTab6", f.SSTab6 }, { "SSTab7", f.SSTab7 },
        { "sTabInvestigacion", f.sTabInvestigacion } };
    for (auto _ : state) {
        double vuelta = 0;
        for (const auto& [nombre, s] : conjuntos) {
            for (int i = 0; i < s->Tabs(); ++i) {
                if (!s->TabVisible(i) || !s->TabEnabled(i))
                    continue;
                ui::TraerAlFrente(*s); // untimed: the set's own page in front, another tab than i
                if (s->Tab() == i) {
                    const int otra = OtraPestana(*s, i);
                    if (otra == i)
                        continue; // a set of one tab has nothing to switch
                    QTest::mouseClick(s->tabButton(otra), Qt::LeftButton);
                }
                ui::DoEvents();
                if (s->Tab() == i || !s->isVisible()) {
                    state.SkipWithError("a tab could not be left for another");
                    return;
                }
                const auto t0 = std::chrono::steady_clock::now();
                QTest::mouseClick(s->tabButton(i), Qt::LeftButton);
                ui::DoEvents(); // the painting of the new page
                const double ms
                    = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
                if (s->Tab() != i) {
                    state.SkipWithError("a tab refused the click");
                    return;
                }
                veces[nombre + "/" + std::to_string(i)].agregar(ms);
                vuelta += ms;
            }
        }
        state.SetIterationTime(vuelta / 1000);
    }
    double peorMediana = 0, peorCambio = 0;
    for (const auto& [pestana, v] : veces) {
        state.counters[pestana + "_ms"] = v.mediana();
        peorMediana = std::max(peorMediana, v.mediana());
        peorCambio = std::max(peorCambio, v.peor());
    }
    state.SetLabel(QStringLiteral("pestanas=%1").arg(veces.size()).toStdString());
    state.counters["peor_mediana_ms"] = peorMediana;
    state.counters["peor_cambio_ms"] = peorCambio;
    state.counters["razon"] = peorMediana / kObjetivoMs;
}
BENCHMARK(BM_Pestanas)->UseManualTime()->Iterations(kVueltas)->Unit(benchmark::kMillisecond);

} // namespace
