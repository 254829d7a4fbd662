// Times switching tabs in the return window: every visible, enabled tab of every tab set of a
// new return is clicked in turn, as a user would, and the time runs until the window has
// handled the click and painted the page. Each run reports, per tab, the median of its
// switches, and the slowest tab.
#include "BenchWorkspace.h"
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

double Mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void BM_Pestanas(benchmark::State& state)
{
    BenchWorkspace espacio;
    returnform::Frm917 f;
    f.iAccion = 0;
    f.Load();
    f.sRuc = QStringLiteral("20100047218");
    f.show();
    ui::DoEvents();

    // "set name/tab" -> the time of each switch to it, in ms.
    std::map<std::string, std::vector<double>> veces;
    const std::pair<std::string, ui::TabStrip*> conjuntos[] = { { "SSTab1", f.SSTab1 }, { "SSTab2", f.SSTab2 },
        { "SSTab3", f.SSTab3 }, { "SSTab4", f.SSTab4 }, { "SSTab6", f.SSTab6 }, { "SSTab7", f.SSTab7 },
        { "sTabInvestigacion", f.sTabInvestigacion } };
    for (auto _ : state) {
        double vuelta = 0;
        for (const auto& [nombre, s] : conjuntos) {
            for (int i = 0; i < s->Tabs(); ++i) {
                if (!s->TabVisible(i) || !s->TabEnabled(i))
                    continue;
                ui::TraerAlFrente(*s); // untimed: the set's own page in front
                ui::DoEvents();
                if (s->Tab() == i || !s->isVisible())
                    continue;
                const auto t0 = std::chrono::steady_clock::now();
                QTest::mouseClick(s->tabButton(i), Qt::LeftButton);
                ui::DoEvents(); // the painting of the new page
                const double ms
                    = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
                veces[nombre + "/" + std::to_string(i)].push_back(ms);
                vuelta += ms;
            }
        }
        state.SetIterationTime(vuelta / 1000);
    }
    double peor = 0;
    for (const auto& [pestana, v] : veces) {
        const double m = Mediana(v);
        state.counters[pestana + "_ms"] = m;
        peor = std::max(peor, m);
    }
    state.counters["pestanas"] = double(veces.size());
    state.counters["peor_ms"] = peor;
    state.counters["peor_max_ms"] = 16;
}
BENCHMARK(BM_Pestanas)->UseManualTime()->Iterations(kVueltas)->Unit(benchmark::kMillisecond);

} // namespace
