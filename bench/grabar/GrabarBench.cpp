// Times the save command of the return window on a fresh workspace: a new return with every
// box of the box list filled and 5,000 vehicle annex rows in the working table, saved again
// each iteration (header, box rows, answers, monthly rows and annex families, one transaction).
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
constexpr int kFilasAnexo = 5000;

void BM_GrabarDeclaracion(benchmark::State& state)
{
    BenchWorkspace espacio;

    {
        returnform::Frm917 f;
        f.iAccion = 0;
        f.Load();
        for (int i = 0; i < f.CmbRuc->ListCount(); ++i)
            if (!f.CmbRuc->List(i).trimmed().isEmpty()) {
                f.CmbRuc->setListIndex(i);
                break;
            }
        f.OptRectifica(0).setValue(true);
        f.OptITF(1).setValue(true);
        f.OptPlan(2).setValue(true);
        // Every box of the list, except the document numbers that the save checks.
        for (int16_t n : returnform::Frm917::ListaCasillas())
            if (n != 208 && n != 225 && n != 226 && n != 290)
                f.txtValor(n).setText(QString::number(1000 + n));

        jet::Database& db = shared::db();
        db.BeginTrans();
        for (int i = 0; i < kFilasAnexo; ++i)
            db.Execute(
                QStringLiteral("INSERT INTO TMPF947VEHIC (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, semana, "
                               "cod_categ, des_placa, fec_ing, mto_adq, cnumero) VALUES (6, ?, '2015', "
                               "'0947', 1, 'M1', ?, '2015-03-01', '25000', '000000')"),
                { f.RucClave(), QStringLiteral("P%1").arg(i, 6, 10, QLatin1Char('0')) });
        db.CommitTrans();

        for (auto _ : state)
            if (!f.Grabar())
                state.SkipWithError("the save did not go through");
        if (basic::CStr(db.Lookup(QStringLiteral("SELECT COUNT(*) FROM F947VEHIC"))).toInt() != kFilasAnexo)
            state.SkipWithError("the annex rows were not stored");
        state.counters["filas_anexo"] = kFilasAnexo;
        state.counters["casillas"] = double(returnform::Frm917::ListaCasillas().size());
    }
}
BENCHMARK(BM_GrabarDeclaracion)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
