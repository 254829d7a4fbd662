// Times the save command of the return window on a fresh workspace: a new return with every
// box of the box list filled and 5,000 vehicle annex rows in the working table, saved again
// each iteration (header, box rows, answers, monthly rows and annex families, one transaction).
// Beside it, in the same run, its two limits: the very rows the save stored, deleted and
// inserted again raw (one transaction, one prepared statement a table) into the same tables,
// and into plain tables of the same columns and key; and the ratio to each. Each is timed by
// the clock and by the thread's processor time (the ratios "_cpu"), which a machine busy with
// other work does not skew.
#include "BenchWorkspace.h"
#include "basic/Conversions.h"
#include "jet/Database.h"
#include "platform/win/MsgBox.h"
#include "returnform/Frm917.h"
#include "shared/SharedState.h"
#include "shared/core/Globals.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <ctime>
#include <sqlite3.h>
#include <vector>

namespace
{

constexpr int kFilasAnexo = 5000;
const char* const kClave = " WHERE TIP_DOC_D = 6 AND DOC_ID_D = ?1 AND PERIODO = '2015' AND FORMULARIO = '0947'";

// One table's stored rows of the return, as SQLite values.
struct Filas {
    QByteArray tabla;
    QByteArray columnas; // quoted, comma separated
    int cuenta = 0;
    std::vector<sqlite3_value*> valores; // row after row
};

// Wall and thread processor time of one piece of work, in ms.
struct Tiempo {
    double pared = 0, cpu = 0;
};

class Reloj
{
public:
    Reloj()
    {
        m_pared.start();
        m_cpu = Cpu();
    }
    Tiempo medir() const { return { m_pared.nsecsElapsed() / 1e6, Cpu() - m_cpu }; }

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

void Mejor(Tiempo& mejor, const Tiempo& t)
{
    mejor.pared = std::min(mejor.pared, t.pared);
    mejor.cpu = std::min(mejor.cpu, t.cpu);
}

sqlite3_stmt* Preparar(sqlite3* db, const QByteArray& sql)
{
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &s, nullptr) != SQLITE_OK)
        qFatal("%s: %s", sql.constData(), sqlite3_errmsg(db));
    return s;
}

void Correr(sqlite3* db, const QByteArray& sql)
{
    if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        qFatal("%s: %s", sql.constData(), sqlite3_errmsg(db));
}

// Every table (working tables aside) with rows of the return.
std::vector<Filas> FilasGrabadas(jet::Database& jdb, const QString& ruc)
{
    sqlite3* db = jdb.handle();
    const QByteArray rucU = ruc.toUtf8();
    std::vector<Filas> todas;
    for (const QString& t : jdb.TableNames()) {
        if (t.startsWith(QLatin1String("TMP"), Qt::CaseInsensitive) || t.startsWith(QLatin1String("plain_")))
            continue;
        const jet::TableDef def = jdb.GetTableDef(t);
        if (def.indexOf(QStringLiteral("DOC_ID_D")) < 0 || def.indexOf(QStringLiteral("FORMULARIO")) < 0
            || def.indexOf(QStringLiteral("TIP_DOC_D")) < 0 || def.indexOf(QStringLiteral("PERIODO")) < 0)
            continue;
        Filas f;
        f.tabla = t.toUtf8();
        QStringList cols;
        for (const jet::FieldDef& c : def.fields)
            cols << QLatin1Char('"') + c.name + QLatin1Char('"');
        f.columnas = cols.join(QLatin1Char(',')).toUtf8();
        sqlite3_stmt* s = Preparar(db, "SELECT " + f.columnas + " FROM \"" + f.tabla + "\"" + kClave);
        sqlite3_bind_text(s, 1, rucU.constData(), int(rucU.size()), SQLITE_TRANSIENT);
        while (sqlite3_step(s) == SQLITE_ROW) {
            for (int i = 0; i < def.fields.size(); ++i)
                f.valores.push_back(sqlite3_value_dup(sqlite3_column_value(s, i)));
            ++f.cuenta;
        }
        sqlite3_finalize(s);
        if (f.cuenta > 0)
            todas.push_back(std::move(f));
    }
    return todas;
}

// The raw work: each table's rows of the return deleted and inserted again, one transaction.
Tiempo Limite(sqlite3* db, const std::vector<Filas>& todas, const QByteArray& ruc, const QByteArray& prefijo)
{
    const Reloj reloj;
    Correr(db, "BEGIN IMMEDIATE");
    for (const Filas& f : todas) {
        const QByteArray tabla = "\"" + prefijo + f.tabla + "\"";
        sqlite3_stmt* borrar = Preparar(db, "DELETE FROM " + tabla + kClave);
        sqlite3_bind_text(borrar, 1, ruc.constData(), int(ruc.size()), SQLITE_TRANSIENT);
        sqlite3_step(borrar);
        sqlite3_finalize(borrar);
        const int n = int(f.valores.size()) / f.cuenta;
        QByteArray marcas = "?";
        for (int i = 1; i < n; ++i)
            marcas += ",?";
        sqlite3_stmt* ins = Preparar(db, "INSERT INTO " + tabla + " (" + f.columnas + ") VALUES (" + marcas + ")");
        for (int r = 0; r < f.cuenta; ++r) {
            for (int i = 0; i < n; ++i)
                sqlite3_bind_value(ins, i + 1, f.valores[size_t(r * n + i)]);
            if (sqlite3_step(ins) != SQLITE_DONE)
                qFatal("%s: %s", f.tabla.constData(), sqlite3_errmsg(db));
            sqlite3_reset(ins);
        }
        sqlite3_finalize(ins);
    }
    Correr(db, "COMMIT");
    return reloj.medir();
}

// Plain twins: the same columns and key, no types, rules, collation or triggers.
void CrearPlanas(jet::Database& jdb, const std::vector<Filas>& todas)
{
    for (const Filas& f : todas) {
        const jet::TableDef def = jdb.GetTableDef(QString::fromUtf8(f.tabla));
        QStringList clave;
        for (const QString& k : def.primaryKey)
            clave << QLatin1Char('"') + k + QLatin1Char('"');
        QByteArray sql = "CREATE TABLE \"plain_" + f.tabla + "\" (" + f.columnas;
        if (!clave.isEmpty())
            sql += ", PRIMARY KEY (" + clave.join(QLatin1Char(',')).toUtf8() + ")";
        Correr(jdb.handle(), sql + ")");
    }
}

void BM_GrabarDeclaracion(benchmark::State& state)
{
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
    for (int i = 0; i < kFilasAnexo; ++i)
        db.Execute(QStringLiteral("INSERT INTO TMPF947VEHIC (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, semana, "
                                  "cod_categ, des_placa, fec_ing, mto_adq, cnumero) VALUES (6, ?, '2015', "
                                  "'0947', 1, 'M1', ?, '2015-03-01', '25000', '000000')"),
            { f.RucClave(), QStringLiteral("P%1").arg(i, 6, 10, QLatin1Char('0')) });
    db.CommitTrans();

    // The best of the runs on each side, so that a busy machine skews neither.
    Tiempo grabar { 1e12, 1e12 };
    for (auto _ : state) {
        const Reloj reloj;
        if (!f.Grabar())
            state.SkipWithError("the save did not go through");
        Mejor(grabar, reloj.medir());
    }
    if (basic::CStr(db.Lookup(QStringLiteral("SELECT COUNT(*) FROM F947VEHIC"))).toInt() != kFilasAnexo)
        state.SkipWithError("the annex rows were not stored");

    const QByteArray ruc = f.RucClave().toUtf8();
    std::vector<Filas> todas = FilasGrabadas(db, f.RucClave());
    int filas = 0;
    for (const Filas& t : todas)
        filas += t.cuenta;
    CrearPlanas(db, todas);
    Tiempo propias { 1e12, 1e12 }, planas { 1e12, 1e12 };
    for (int i = 0; i < 5; ++i) {
        Mejor(propias, Limite(db.handle(), todas, ruc, QByteArray()));
        Mejor(planas, Limite(db.handle(), todas, ruc, "plain_"));
    }
    for (Filas& t : todas)
        for (sqlite3_value* v : t.valores)
            sqlite3_value_free(v);

    state.counters["filas"] = filas;
    state.counters["casillas"] = double(returnform::Frm917::ListaCasillas().size());
    state.counters["grabar_ms"] = grabar.pared;
    state.counters["propias_ms"] = propias.pared;
    state.counters["planas_ms"] = planas.pared;
    state.counters["razon_propias"] = grabar.pared / propias.pared;
    state.counters["razon_propias_cpu"] = grabar.cpu / propias.cpu;
    state.counters["razon_propias_max"] = 1.5;
    state.counters["razon_planas"] = grabar.pared / planas.pared;
    state.counters["razon_planas_cpu"] = grabar.cpu / planas.cpu;
    state.counters["razon_planas_max"] = 3;
}
BENCHMARK(BM_GrabarDeclaracion)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
