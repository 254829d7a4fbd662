// Times the report "Con Anexos" of a stored return whose annex tables hold 5,000 rows in
// all (legal-norm items, counterparties, foreign-tax items, concession blocks, additions,
// deductions, distributions and other adjustments): the whole print job into its report
// file.
#include "CorridaReporte.h"
#include "jet/Database.h"
#include "reports/EstadoReporte.h"
#include "reports/TrabajoImpresion.h"
#include "reports/core/EscritorReporte.h"
#include "shared/core/Globals.h"
#include "shell/EstadoMenu.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <benchmark/benchmark.h>

namespace
{

const QString kRuc = QStringLiteral("20100047218");

QString n(int i)
{
    return QString::number(i);
}

// One annex table to seed: its name, its own columns after the four key columns, its share of the
// total rows and the values of row `i`, which must come in the order `columnas` names them. The
// shares of `kAnexos` add to 1000, so at 5,000 rows the tables get 1000, 1000, 500, 1000, 200,
// 300, 400, 300 and 300 rows.
struct Anexo {
    const char* tabla;
    const char* columnas;
    int parte; // rows in thousandths of the total
    QList<basic::Variant> (*valores)(int i);
};

// clang-format off
const Anexo kAnexos[] = {
    {"F929CREDITOS", "casilla, tip_norma, num_norma, anho_norma, art_norma, mto_credito", 200,
        [](int i) { return QList<basic::Variant>{ i % 2 ? "546" : "554", 1, "N" + n(i), "2015", "1", n(i * 10) }; }},
    {"F915CASEF", "semana, Casilla, tipo_doc, nro_doc, tipo_des, des_razon, saldo", 200,
        [](int i) { return QList<basic::Variant>{ 0, "361", 6, QString::number(20100000000LL + i), "2", "RAZON " + n(i), n(i) }; }},
    {"F947RTAFTEEXT", "casilla, tip_doc_ext, doc_id_ext, cod_pais, mto_impuesto, mto_alicuota", 100,
        [](int i) { return QList<basic::Variant>{ 123, 1, "TIN" + n(i), "9249", n(i), "10" }; }},
    {"F923OTRAS", "nro_anexo, num_conc_lote, tip_adi_ded, tip_norma, num_norma, mto_credito", 200,
        [](int i) { return QList<basic::Variant>{ 1, "C" + n(i % 40), 1 + i % 2, 1, n(i), n(i) }; }},
    {"F941ADMINH", "nro_anexo, num_conc_lote, mto_adicion_1, mto_adicion_27, mto_adicion_44", 40,
        [](int i) { return QList<basic::Variant>{ 1, "C" + n(i), n(i), "500", "-20" }; }},
    {"F941DEMINH", "nro_anexo, num_conc_lote, mto_deduc_1, mto_deduc_8", 60,
        [](int i) { return QList<basic::Variant>{ 1, "C" + n(i), n(i), "8" }; }},
    {"F921DISLEG", "nro_anexo, num_conc_lote, mto_tra, mto_com, mto_dis", 80,
        [](int i) { return QList<basic::Variant>{ 1, "C" + n(i), n(i), "-5", "100" }; }},
    {"F921HIDROCAR", "nro_anexo, nro_lote, des_activ_rel, mto_tot_activo, tasa_imp_renta, ind_sistema", 60,
        [](int i) { return QList<basic::Variant>{ 1, "L" + n(i), "ACTIVIDAD", n(i), "29.50", "1" }; }},
    {"F941MINERIA", "nro_anexo, nro_concesion, des_activ_rel, mto_tot_activo, tasa_imp_renta, ind_sistema", 60,
        [](int i) { return QList<basic::Variant>{ 1, "M" + n(i), "ACTIVIDAD", n(-i), "30", "1" }; }},
};
// clang-format on

void sembrar(jet::Database& db, int filas)
{
    // All seeding runs in one transaction, committed at the end.
    db.BeginTrans();
    db.Execute(
        QStringLiteral(
            "INSERT INTO CAB (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO) VALUES (6, ?, '2015', '0947')"),
        { kRuc });
    // From 100 in steps of 7 below 900 gives 115 boxes (100 to 898), each with the value c × 1000.
    for (int c = 100; c < 900; c += 7)
        db.Execute(
            QStringLiteral("INSERT INTO DET (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, CASILLA, I_VALOR) "
                           "VALUES (6, ?, '2015', '0947', ?, ?)"),
            { kRuc, n(c), n(c * 1000) });
    for (const Anexo& a : kAnexos) {
        // The placeholder count is one more than the commas in `columnas`; for example, F941DEMINH
        // has three commas and so four placeholders.
        const int propias = QString::fromLatin1(a.columnas).count(',') + 1;
        // The statement is built once per table and reused for every row: one placeholder for the
        // RUC, then one for each of the table's own columns.
        const QString sql
            = QStringLiteral("INSERT INTO %1 (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, %2) VALUES "
                             "(6, ?, '2015', '0947'%3)")
                  .arg(QLatin1String(a.tabla), QLatin1String(a.columnas),
                      QStringLiteral(", ?").repeated(propias));
        // The multiplication comes before the integer division, so 5000 × 40 / 1000 gives 200
        // rows; a small total can round a table down to none.
        for (int i = 0; i < filas * a.parte / 1000; ++i)
            db.Execute(sql, QList<basic::Variant> { kRuc } + a.valores(i));
    }
    db.CommitTrans();
}

void BM_ReporteConAnexos(benchmark::State& state)
{
    // This is the only report run with annexes turned on; CorrerReporte turns them off again after
    // its runs.
    bench::CorrerReporte(state, kRuc, sembrar, true);
}
// The argument of 5,000 becomes state.range(0), the total of the annex rows, over three runs timed
// by hand.
BENCHMARK(BM_ReporteConAnexos)->Arg(5000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
