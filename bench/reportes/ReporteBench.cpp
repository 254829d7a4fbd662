// Times the report of a stored return whose annex listings hold 5,000 rows in all (a fifth in
// each of five families): the whole print job (box values, counts, estimate, every section,
// the tags) into its report file. Then the preview: a 100-page report of 50 rows a
// page read into the viewer, and the time to turn to each page and draw the whole page.
#include "CorridaReporte.h"
#include "jet/Database.h"
#include "reports/EstadoReporte.h"
#include "reports/HojaPrevia.h"
#include "reports/TrabajoImpresion.h"
#include "reports/core/EscritorReporte.h"
#include "reports/frmPreview.h"
#include "shared/core/Globals.h"
#include "shell/EstadoMenu.h"

#include <QDir>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPixmap>
#include <benchmark/benchmark.h>

namespace
{

const QString kRuc = QStringLiteral("20100047218");

QString n(int i)
{
    return QString::number(i);
}

// One annex listing to seed; every family gets the same share of the rows, and the values of row
// `i` follow the order of `columnas`.
struct Familia {
    const char* tabla;
    const char* columnas;
    QList<basic::Variant> (*valores)(int i);
};

// Every row's values end with the same cnumero, "000001".
const Familia kFamilias[] = {
    { "F915SOCIOS", "tipo_socio, tipo_doc_socio, nro_doc_socio, des_nom_razon, porcentaje, cnumero",
        [](int i) { return QList<basic::Variant> { "01", 1, n(40000000 + i), "Socio " + n(i), "0.1", "000001" }; } },
    { "F915MERMAS", "ind_inf_tecnico, num_inf_tecnico, tip_documento, num_documento, mto_merma, cnumero",
        [](int i) { return QList<basic::Variant> { 1, n(i), 6, "20111111111", n(100 + i), "000001" }; } },
    { "F947VEHIC", "semana, cod_categ, des_placa, mto_adq, cod_condicion, cnumero",
        [](int i) { return QList<basic::Variant> { 1, "A2", "P" + n(i), "25000", "1", "000001" }; } },
    { "F947ALQUILER", "correl_pred, tipo_doc, nro_doc, mto_alquiler, tip_bien, des_bien, cnumero",
        [](int i) { return QList<basic::Variant> { i + 1, 6, "20111111111", "1200", 1, "01", "000001" }; } },
    { "F915DESMEDROS", "num_corr_desm, ind_destruccion, tip_documento, num_documento, des_ape_nom, id_juzg_paz, "
                       "mto_desmedro, cnumero",
        [](int i) { return QList<basic::Variant> { i + 1, 1, 6, "20111111111", "Destruccion " + n(i), "J1", "300", "000001" }; } },
};

void sembrar(jet::Database& db, int filas)
{
    db.BeginTrans();
    db.Execute(QStringLiteral("INSERT INTO CAB (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO) VALUES (6, ?, '2015', '0947')"),
        { kRuc });
    // These are the same 115 boxes that the annex benchmark seeds (100 to 898 in steps of 7).
    for (int c = 100; c < 900; c += 7)
        db.Execute(QStringLiteral("INSERT INTO DET (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, CASILLA, I_VALOR) "
                                  "VALUES (6, ?, '2015', '0947', ?, ?)"),
            { kRuc, n(c), n(c * 1000) });
    for (const Familia& f : kFamilias) {
        // The placeholder count is the commas in `columnas` plus one, and the statement adds one
        // more placeholder for the RUC.
        const int propias = QString::fromLatin1(f.columnas).count(',') + 1;
        const QString sql = QStringLiteral("INSERT INTO %1 (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, %2) VALUES "
                                           "(6, ?, '2015', '0947'%3)")
                                .arg(QLatin1String(f.tabla), QLatin1String(f.columnas),
                                    QStringLiteral(", ?").repeated(propias));
        // Each of the five families gets filas / 5 rows, 1000 at 5,000; a total that is not a
        // multiple of five loses its remainder.
        for (int i = 0; i < filas / 5; ++i)
            db.Execute(sql, QList<basic::Variant> { kRuc } + f.valores(i));
    }
    db.CommitTrans();
}

void BM_ReporteDeclaracion(benchmark::State& state)
{
    // The return is printed without annexes.
    bench::CorrerReporte(state, kRuc, sembrar, false);
}
BENCHMARK(BM_ReporteDeclaracion)->Arg(5000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// A report of `hojas` pages of 50 listing rows each, as the listings write them.
void escribirListado(const QString& ruta, int hojas)
{
    using namespace reports;
    // The destination is set to a file before the report file is opened; the writes then go into
    // it until CerrarArchivoReporte.
    gsDestino = kDestinoArchivo;
    AbrirArchivoReporte(ruta);
    pEscribeLinea(QStringLiteral("<!font!>Courier New<!/font!>"));
    for (int16_t p = 0; p < hojas; ++p) {
        // Every page but the first opens with the page-break call, so 100 pages carry 99 breaks.
        if (p > 0)
            pEscribePos(0, 0, "pNuevaHoja", false, 8, p);
        pEscribePos(300, 350, QStringLiteral("LISTADO DE PRUEBA - PAGINA %1").arg(p + 1), true, 9, p);
        for (int16_t r = 0; r < 50; ++r) {
            // Rows sit 270 units apart: row 0 is at 890 and row 49 at 14120. Each box runs from 50
            // above to 220 below its row, so neighbouring boxes touch.
            const int16_t y = int16_t(890 + r * 270);
            pEscribeCuadro(290, int16_t(y - 50), 11000, int16_t(y + 220), p);
            // The row number is right-justified in five characters.
            pEscribePos(300, y, QStringLiteral("%1").arg(r + 1, 5), false, 8, p);
            pEscribePos(900, y, QStringLiteral("20111111111"), false, 8, p);
            pEscribePos(2500, y, QStringLiteral("Razón social de la fila %1").arg(r), false, 8, p);
            pEscribePos(8000, y, QStringLiteral("      1,234,567"), false, 8, p);
        }
    }
    // A tag at the end of the file carries the page count.
    pEscribeLinea(QStringLiteral("<!nHojas!>%1<!/nHojas!>").arg(hojas));
    pEscribeLinea(QStringLiteral("<!Color!>&H00FFFFC0&<!/Color!>"));
    CerrarArchivoReporte();
}

void BM_PasarPaginasVistaPrevia(benchmark::State& state)
{
    QTemporaryDir dir;
    // The viewer resolves `sRut` against this folder, so the listing is written into it under the
    // same name.
    shared::gsRutaRpt = dir.path();
    reports::gbRangoHojas = false;
    const int hojas = int(state.range(0));
    escribirListado(dir.path() + QStringLiteral("/00000001.PRN"), hojas);
    double cargaMs = 0, peorMs = 0, totalMs = 0;
    QSize pintada;
    for (auto _ : state) {
        // A new viewer is made for each run, so every load starts from nothing.
        reports::frmPreview v;
        v.sRut = QStringLiteral("00000001.PRN");
        QElapsedTimer t;
        t.start();
        v.Load();
        // The load time is overwritten on each run, so `carga_ms` reports the last one.
        cargaMs = double(t.nsecsElapsed()) / 1e6;
        // The total is reset for each run, but the worst time is kept across runs, so
        // `pagina_peor_ms` covers both runs and `pagina_media_ms` covers only the last.
        totalMs = 0;
        // Starting from the page the load shows, the loop makes hojas − 1 turns, 99 for 100 pages.
        for (int p = 1; p < hojas; ++p) {
            QElapsedTimer paso;
            paso.start();
            v.tlbPrevia_ButtonClick(3);
            const QPixmap hoja = v.hoja()->grab(); // the whole page, not only what the window shows
            // The measured time covers both the turn and the drawing of the whole page.
            const double ms = double(paso.nsecsElapsed()) / 1e6;
            pintada = hoja.size();
            totalMs += ms;
            peorMs = std::max(peorMs, ms);
        }
        // The hand-set time is the sum of the turns alone; the load is left out.
        state.SetIterationTime(totalMs / 1000);
    }
    state.SetLabel(QStringLiteral("paginas=%1 hoja=%2x%3px")
                       .arg(hojas)
                       .arg(pintada.width())
                       .arg(pintada.height())
                       .toStdString());
    state.counters["carga_ms"] = cargaMs;
    // The mean is taken over the turns of the last run, for example its total divided by 99.
    state.counters["pagina_media_ms"] = totalMs / (hojas - 1);
    state.counters["pagina_peor_ms"] = peorMs;
}
// 100 pages, two runs.
BENCHMARK(BM_PasarPaginasVistaPrevia)->Arg(100)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
