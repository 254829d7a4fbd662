// Times the save command of the return window on a fresh workspace: a new return with every
// box of the box list filled and 0, 5,000 or 50,000 vehicle annex rows in the working table,
// saved again each iteration (header, box rows, answers, monthly rows and annex families, one
// transaction). Beside it, in the same run, its limit: the very rows the save stored, put back
// set-based as the save copies its annex families: per table, the return's rows deleted and
// the same rows inserted again by one INSERT…SELECT from a copy made beforehand, all in one
// transaction, into plain twins of the tables on a plain connection (LimitePlano.h); and the
// ratio of the two, by the clock and by the thread's processor time ("razon_cpu"), which a
// machine busy with other work does not skew. The save and its limit run
// 5 times each: the best run ("_mejor_ms") and the median one ("_mediana_ms") are printed; the
// ratios divide the best by the best.
#include "BenchWorkspace.h"
#include "LimitePlano.h"
#include "Muestras.h"
#include "basic/Conversions.h"
#include "jet/Database.h"
#include "returnform/Frm917.h"
#include "shared/core/Globals.h"

#include <QElapsedTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <ctime>
#include <sqlite3.h>
#include <vector>

namespace
{

// One table holding rows of the return.
struct Tabla {
    QByteArray nombre;
    QByteArray columnas; // quoted, comma separated
    int filas = 0;
    jet::TableDef def;
};

class Reloj
{
public:
    Reloj()
    {
        m_pared.start();
        m_cpu = Cpu();
    }
    // Adds the time since the clock started to `t`.
    void medir(Tiempos& t) const { t.agregar(m_pared.nsecsElapsed() / 1e6, Cpu() - m_cpu); }

private:
    static double Cpu()
    {
        timespec t {};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
    }
    QElapsedTimer m_pared;
    double m_cpu;
};

void Correr(sqlite3* db, const QByteArray& sql)
{
    if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        qFatal("%s: %s", sql.constData(), sqlite3_errmsg(db));
}

// The return's rows of a table (`ruc` is the benchmark's own digits).
QByteArray Donde(const QByteArray& ruc)
{
    return " WHERE TIP_DOC_D = 6 AND DOC_ID_D = '" + ruc + "' AND PERIODO = '2015' AND FORMULARIO = '0947'";
}

// Every table (working tables aside) with rows of the return, each with a copy of those rows
// ("copia_" and its name) made now, untimed.
std::vector<Tabla> CopiarGrabadas(jet::Database& jdb, const QByteArray& ruc)
{
    std::vector<Tabla> todas;
    for (const QString& t : jdb.TableNames()) {
        if (t.startsWith(QLatin1String("TMP"), Qt::CaseInsensitive))
            continue;
        const jet::TableDef def = jdb.GetTableDef(t);
        if (def.indexOf(QStringLiteral("DOC_ID_D")) < 0 || def.indexOf(QStringLiteral("FORMULARIO")) < 0
            || def.indexOf(QStringLiteral("TIP_DOC_D")) < 0 || def.indexOf(QStringLiteral("PERIODO")) < 0)
            continue;
        Tabla tabla;
        tabla.nombre = t.toUtf8();
        QStringList cols;
        for (const jet::FieldDef& c : def.fields)
            cols << QLatin1Char('"') + c.name + QLatin1Char('"');
        tabla.columnas = cols.join(QLatin1Char(',')).toUtf8();
        tabla.def = def;
        const QByteArray contar = "SELECT COUNT(*) FROM \"" + tabla.nombre + "\"" + Donde(ruc);
        tabla.filas = basic::CStr(jdb.Lookup(QString::fromUtf8(contar))).toInt();
        if (tabla.filas == 0)
            continue;
        Correr(jdb.handle(),
            "CREATE TABLE \"copia_" + tabla.nombre + "\" AS SELECT " + tabla.columnas + " FROM \"" + tabla.nombre
                + "\"" + Donde(ruc));
        todas.push_back(std::move(tabla));
    }
    return todas;
}

// The limit's tables: for each table a plain twin ("limite_" and its name, see LimitePlano.h)
// holding the same rows, on a plain connection.
void PrepararLimite(const ConexionPlana& plana, const std::vector<Tabla>& todas)
{
    for (const Tabla& t : todas) {
        plana.crearPlana(QStringLiteral("limite_") + QString::fromUtf8(t.nombre), t.def);
        plana.ejecutar("INSERT INTO \"limite_" + t.nombre + "\" (" + t.columnas + ") SELECT " + t.columnas
            + " FROM \"copia_" + t.nombre + "\"");
    }
}

// The raw work: each twin's rows of the return deleted and put back from their copy by one
// INSERT…SELECT, all in one transaction.
void Limite(
    const ConexionPlana& plana, const std::vector<Tabla>& todas, const QByteArray& ruc, Tiempos& limite)
{
    const Reloj reloj;
    plana.ejecutar("BEGIN IMMEDIATE");
    for (const Tabla& t : todas) {
        plana.ejecutar("DELETE FROM \"limite_" + t.nombre + "\"" + Donde(ruc));
        plana.ejecutar("INSERT INTO \"limite_" + t.nombre + "\" (" + t.columnas + ") SELECT " + t.columnas
            + " FROM \"copia_" + t.nombre + "\"");
    }
    plana.ejecutar("COMMIT");
    reloj.medir(limite);
}

// The runs of each side, each printed by its best (which a busy machine skews least) and its
// median.
constexpr int kVeces = 5;

void BM_GrabarDeclaracion(benchmark::State& state)
{
    const int filasAnexo = int(state.range(0));
    BenchWorkspace espacio;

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
    for (int i = 0; i < filasAnexo; ++i)
        db.Execute(QStringLiteral("INSERT INTO TMPF947VEHIC (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, semana, "
                                  "cod_categ, des_placa, fec_ing, mto_adq, cnumero) VALUES (6, ?, '2015', "
                                  "'0947', 1, 'M1', ?, '2015-03-01', '25000', '000000')"),
            { f.RucClave(), QStringLiteral("P%1").arg(i, 6, 10, QLatin1Char('0')) });
    db.CommitTrans();

    Tiempos grabar;
    for (auto _ : state) {
        const Reloj reloj;
        if (!f.Grabar())
            state.SkipWithError("the save did not go through");
        reloj.medir(grabar);
    }
    if (basic::CStr(db.Lookup(QStringLiteral("SELECT COUNT(*) FROM F947VEHIC"))).toInt() != filasAnexo)
        state.SkipWithError("the annex rows were not stored");

    const QByteArray ruc = f.RucClave().toUtf8();
    const std::vector<Tabla> todas = CopiarGrabadas(db, ruc);
    int filas = 0;
    for (const Tabla& t : todas)
        filas += t.filas;
    const ConexionPlana plana(db.Name());
    PrepararLimite(plana, todas);
    Tiempos limite;
    for (int i = 0; i < kVeces; ++i)
        Limite(plana, todas, ruc, limite);

    state.SetLabel(QStringLiteral("casillas=%1 filas=%2")
                       .arg(returnform::Frm917::ListaCasillas().size())
                       .arg(filas)
                       .toStdString());
    FrenteAlLimite(state, "grabar", grabar, limite);
}
BENCHMARK(BM_GrabarDeclaracion)
    ->Arg(0)
    ->Arg(5000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kVeces);

} // namespace
