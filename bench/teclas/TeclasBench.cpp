// Times one keystroke in the return window as the user waits for it: an amount entered into
// each box of the income statement that the user fills, and into box 113, with the whole
// recomputation chain the box's change runs and the repaint of what the chain changed. The
// open boxes take a real key; the locked ones are written, as their assistant's Aceptar writes
// them (and box 113 as the chain that computes it does). The return has its identification
// answered and its sales and cost of sales entered, so the chains run through the result, the
// taxable income and the tax. The box is emptied (untimed) before every key. Each run reports
// the median and the 99th percentile of its keystrokes, per box, and the ratio of the 99th
// percentile to a fixed target of 2 ms ("razon").
#include "BenchWorkspace.h"
#include "DeclaracionContestada.h"
#include "platform/ui/Screen.h"
#include "returnform/Frm917.h"

#include <QTest>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <iterator>
#include <vector>

namespace
{

constexpr int kTeclas = 300;
constexpr double kObjetivoMs = 2;

// The statement's boxes that take a key, and the locked boxes written by an assistant (461,
// 473, 475, 476, 477, 486) or by a chain (113). The statement's other boxes are computed.
constexpr int kTecleadas[] = { 462, 464, 468, 469, 472, 478, 480, 481, 483, 490 };
constexpr int kEscritas[] = { 461, 473, 475, 476, 477, 486, 113 };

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
    if (!ContestarDeclaracion(f)) {
        state.SkipWithError("the return did not take its identification, sales and costs");
        return;
    }
    if (!f.txtValor.exists(caja)) {
        state.SkipWithError("the window has no such box");
        return;
    }
    ui::TextBox& c = f.txtValor(int16_t(caja));
    const bool escrita = std::find(std::begin(kEscritas), std::end(kEscritas), caja) != std::end(kEscritas);
    if (!c.isEnabled() || (c.Locked() && !escrita)) {
        state.SkipWithError("the box is closed on this return");
        return;
    }
    Enfocar(c);

    std::vector<double> ms;
    ms.reserve(kTeclas);
    for (auto _ : state) {
        c.setText(QString()); // untimed: the chain of emptying the box and its painting
        c.setCursorPosition(0);
        ui::DoEvents();
        const auto t0 = std::chrono::steady_clock::now();
        if (escrita)
            c.setText(QStringLiteral("5"));
        else
            QTest::keyClick(&c, Qt::Key_5);
        ui::DoEvents(); // the painting the chain left for after it
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.SetIterationTime(s);
        ms.push_back(s * 1000);
    }
    if (c.Text() != QLatin1String("5"))
        state.SkipWithError("the key did not reach the box");
    state.counters["p50_ms"] = Percentil(ms, 0.50);
    state.counters["p99_ms"] = Percentil(ms, 0.99);
    state.counters["razon"] = Percentil(ms, 0.99) / kObjetivoMs;
}

void Cajas(benchmark::internal::Benchmark* b)
{
    for (int n : kTecleadas)
        b->Arg(n);
    for (int n : kEscritas)
        b->Arg(n);
}

BENCHMARK(BM_Tecla)->Apply(Cajas)->UseManualTime()->Iterations(kTeclas)->Unit(benchmark::kMicrosecond);

} // namespace
