#pragma once

// The timed runs of the return's report over a seeded workspace, shared by the report
// benchmarks: the whole print job into its report file, beside its limit (writing the same
// bytes with one buffered write), each by the median of its runs, and the ratio of the two
// medians.
#include "BenchWorkspace.h"
#include "Muestras.h"
#include "jet/Database.h"
#include "reports/EstadoReporte.h"
#include "reports/TrabajoImpresion.h"
#include "shared/core/Globals.h"
#include "shell/EstadoMenu.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <benchmark/benchmark.h>

namespace bench
{

inline double LimiteEscritura(const QByteArray& bytes, const QString& ruta)
{
    QElapsedTimer t;
    t.start();
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly))
        return 0;
    f.write(bytes);
    f.close();
    return double(t.nsecsElapsed()) / 1e6;
}

// `sembrar` fills the workspace's return with state.range(0) annex rows.
inline void CorrerReporte(benchmark::State& state, const QString& ruc, void (*sembrar)(jet::Database&, int),
    bool conAnexos)
{
    BenchWorkspace ws;
    sembrar(shared::db(), int(state.range(0)));
    shared::gsRutaRpt = shared::gsSysPath + QStringLiteral("RPT");
    QDir().mkpath(shared::gsRutaRpt);
    shell::gbImpEnviadas = false;
    reports::gsRuc = ruc;
    reports::gsCorrel.clear();
    reports::gbConAnexos = conAnexos;
    reports::gsDestino = reports::kDestinoArchivo;
    Muestras reporte, limite;
    qint64 bytes = 0;
    int i = 0;
    for (auto _ : state) {
        reports::gsNombreArchivo = QStringLiteral("%1.PRN").arg(++i, 8, 10, QLatin1Char('0'));
        QElapsedTimer t;
        t.start();
        if (reports::pImprimirReporte() != reports::ResultadoImpresion::Completo)
            state.SkipWithError("the report was not written whole");
        const double ms = double(t.nsecsElapsed()) / 1e6;
        reporte.agregar(ms);
        state.SetIterationTime(ms / 1000);
        QFile f(shared::gsRutaRpt + QLatin1Char('/') + reports::gsNombreArchivo);
        f.open(QIODevice::ReadOnly);
        const QByteArray contenido = f.readAll();
        bytes = contenido.size();
        limite.agregar(LimiteEscritura(contenido, shared::gsRutaRpt + QStringLiteral("/limite.PRN")));
    }
    reports::gbConAnexos = false;
    state.counters["filas_anexo"] = double(state.range(0));
    state.counters["paginas"] = double(reports::giPagina + 1);
    state.counters["bytes"] = double(bytes);
    state.counters["reporte_mediana_ms"] = reporte.mediana();
    state.counters["limite_mediana_ms"] = limite.mediana();
    state.counters["razon"] = limite.mediana() > 0 ? reporte.mediana() / limite.mediana() : 0;
}

} // namespace bench
