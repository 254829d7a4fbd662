#pragma once

// The timed runs of the return's report over a seeded workspace, shared by the report
// benchmarks: the whole print job into its report file, by the best and the median of its runs.
// No limit stands beside it: no other way of producing the same pages does the same work. The
// input (annex rows) and what the job wrote (pages, bytes) are the label.
#include "BenchWorkspace.h"
#include "Muestras.h"
#include "jet/Database.h"
#include "reports/EstadoReporte.h"
#include "reports/TrabajoImpresion.h"
#include "shared/core/Globals.h"
#include "shell/EstadoMenu.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <benchmark/benchmark.h>

namespace bench
{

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
    Muestras reporte;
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
        bytes = QFileInfo(shared::gsRutaRpt + QLatin1Char('/') + reports::gsNombreArchivo).size();
    }
    reports::gbConAnexos = false;
    state.SetLabel(QStringLiteral("filas_anexo=%1 paginas=%2 bytes=%3")
                       .arg(state.range(0))
                       .arg(reports::giPagina + 1)
                       .arg(bytes)
                       .toStdString());
    state.counters["reporte_mejor_ms"] = reporte.mejor();
    state.counters["reporte_mediana_ms"] = reporte.mediana();
}

} // namespace bench
