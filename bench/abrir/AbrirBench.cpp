// Times the opening of a stored return in the return window on a fresh workspace: the
// return's annex tables hold 5,000 rows in all (1,000 in each of five families shown in
// grids), which every opening copies into the working tables and binds to the grids,
// besides the trial balance rebuilt over the whole chart of accounts.
#include "BenchWorkspace.h"
#include "basic/Conversions.h"
#include "jet/Database.h"
#include "platform/win/MsgBox.h"
#include "returnform/Frm917.h"
#include "shared/SharedState.h"
#include "shared/core/Globals.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace
{

// Every message box answered with its default button, as a user pressing Enter.
const QString kRuc = QStringLiteral("20100047218");
constexpr int kPorFamilia = 1000;

// One family's rows: the table and its own columns after the return key (i numbers the row).
struct Familia {
    const char* tabla;
    const char* columnas;
    QList<basic::Variant> (*valores)(int i);
};

QString n(int i)
{
    return QString::number(i);
}

const Familia kFamilias[] = {
    { "F915SOCIOS", "tipo_socio, tipo_doc_socio, nro_doc_socio, des_nom_razon, porcentaje, cnumero",
        [](int i) { return QList<basic::Variant> { "01", 1, n(40000000 + i), "Socio " + n(i), "0.1", "000001" }; } },
    { "F915MERMAS", "ind_inf_tecnico, num_inf_tecnico, tip_documento, num_documento, mto_merma, cnumero",
        [](int i) { return QList<basic::Variant> { 1, n(i), 6, "20111111111", n(100 + i), "000001" }; } },
    { "F947VEHIC", "semana, cod_categ, des_placa, mto_adq, cod_condicion, cnumero",
        [](int i) { return QList<basic::Variant> { 1, "A2", "P" + n(i), "25000", "1", "000001" }; } },
    { "F947ALQUILER", "correl_pred, tipo_doc, nro_doc, mto_alquiler, tip_bien, des_bien, cnumero",
        [](int i) { return QList<basic::Variant> { i + 1, 6, "20111111111", "1200", 1, "01", "000001" }; } },
    { "F941MINERIA", "nro_anexo, nro_concesion, mto_imp_renta, cnumero",
        [](int i) { return QList<basic::Variant> { 1, "C" + n(i), "10", "000001" }; } },
};

void Sembrar(jet::Database& db)
{
    db.BeginTrans();
    db.Execute(QStringLiteral("INSERT INTO CAB (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO) VALUES (6, ?, '2015', "
                              "'0947')"),
        { kRuc });
    db.Execute(QStringLiteral("INSERT INTO DET (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, CASILLA, I_VALOR) VALUES "
                              "(6, ?, '2015', '0947', '100', '1500')"),
        { kRuc });
    for (const Familia& f : kFamilias) {
        const int propias = QString::fromLatin1(f.columnas).count(',') + 1;
        const QString sql = QStringLiteral("INSERT INTO %1 (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, %2) VALUES "
                                           "(6, ?, '2015', '0947'%3)")
                                .arg(QLatin1String(f.tabla), QLatin1String(f.columnas),
                                    QStringLiteral(", ?").repeated(propias));
        for (int i = 0; i < kPorFamilia; ++i)
            db.Execute(sql, QList<basic::Variant> { kRuc } + f.valores(i));
    }
    db.CommitTrans();
}

void BM_AbrirDeclaracion(benchmark::State& state)
{
    BenchWorkspace espacio;
    jet::Database& db = shared::db();
    Sembrar(db);

    int filas = 0;
    for (auto _ : state) {
        returnform::Frm917 f;
        f.iAccion = 1;
        f.sRuc = kRuc;
        f.sRazon = QStringLiteral("Compañía Minera");
        f.Load();
        filas = f.grid(QStringLiteral("grdPricipalesSocios")).RowCount()
            + f.grid(QStringLiteral("grdMermas")).RowCount() + f.grid(QStringLiteral("grdVehiculos")).RowCount()
            + f.grid(QStringLiteral("grdAlquileres")).RowCount() + f.grid(QStringLiteral("grdMineria")).RowCount();
    }
    if (filas != 5 * kPorFamilia)
        state.SkipWithError("the annex rows did not reach the grids");
    state.counters["filas_anexo"] = filas;
}
BENCHMARK(BM_AbrirDeclaracion)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
