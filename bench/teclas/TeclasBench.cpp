// Times one keystroke in the return window: a digit typed into an income-statement box
// (461 to 493, those a new return leaves open) or into box 113, and the whole recomputation
// chain the box's change runs (box 113, locked, by writing its text). The open boxes of the
// statement hold an amount first, so the chains reach the result, the taxable income and the
// tax. Each run reports the median and the 99th percentile of its keystrokes, per box; the box
// is emptied (untimed) before every key.
#include "BenchWorkspace.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TabStrip.h"
#include "returnform/Frm917.h"

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

namespace
{

constexpr int kTeclas = 300;

// Brings the box's tab pages to the front and gives it the focus, as a user clicking it.
void Enfocar(QWidget& c)
{
    ui::TraerAlFrente(c);
    c.setFocus(Qt::TabFocusReason);
    ui::DoEvents();
}

double Percentil(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5));
    return v[i];
}

void BM_Tecla(benchmark::State& state)
{
    const int caja = int(state.range(0));
    BenchWorkspace espacio;
    returnform::Frm917 f;
    f.iAccion = 0;
    f.Load();
    f.sRuc = QStringLiteral("20100047218");
    f.show();
    for (int n = 461; n <= 493; ++n)
        if (f.txtValor.exists(n) && f.txtValor(n).isEnabled() && !f.txtValor(n).Locked())
            f.txtValor(n).setText(QStringLiteral("1,000"));
    ui::DoEvents();
    if (!f.txtValor.exists(caja)) {
        state.SkipWithError("the window has no such box");
        return;
    }
    ui::TextBox& c = f.txtValor(int16_t(caja));
    // Box 113 is computed and locked on a new return: its change is raised by writing its
    // text, as the chain that computes it does; the other boxes take a real key.
    const bool escrita = caja == 113;
    if (!c.isEnabled() || (c.Locked() && !escrita)) {
        state.SkipWithError("the box is closed on a new return");
        return;
    }
    Enfocar(c);

    std::vector<double> ms;
    ms.reserve(kTeclas);
    for (auto _ : state) {
        c.setText(QString()); // untimed: the chain of emptying the box
        c.setCursorPosition(0);
        ui::DoEvents();
        const auto t0 = std::chrono::steady_clock::now();
        if (escrita)
            c.setText(QStringLiteral("5"));
        else
            QTest::keyClick(&c, Qt::Key_5);
        const auto t1 = std::chrono::steady_clock::now();
        const double s = std::chrono::duration<double>(t1 - t0).count();
        state.SetIterationTime(s);
        ms.push_back(s * 1000);
        ui::DoEvents(); // the painting the chain left for after it
    }
    if (c.Text() != QLatin1String("5"))
        state.SkipWithError("the key did not reach the box");
    state.counters["p50_ms"] = Percentil(ms, 0.50);
    state.counters["p99_ms"] = Percentil(ms, 0.99);
}

void Cajas(benchmark::internal::Benchmark* b)
{
    for (int n = 461; n <= 493; ++n)
        b->Arg(n);
    b->Arg(113);
}

BENCHMARK(BM_Tecla)->Apply(Cajas)->UseManualTime()->Iterations(kTeclas)->Unit(benchmark::kMicrosecond);

} // namespace
