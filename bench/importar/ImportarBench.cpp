// Times the import of a representation-expenses file (kind 3) of 10,000 and 200,000 lines: the
// file read as a stream, the check pass, the report, each line judged (document, RUC, name,
// amount, existence) and stored, one transaction. Beside it, in the same process, its limit: the
// same file read line by line and its fields stored by SQLite alone (one prepared INSERT a line,
// the return key and the stored columns filled in, one transaction, the same connection); and the
// ratio of the two, by the clock and by the thread's processor time. One more import, untimed,
// counts the heap's peak during the run: how far the bytes the process held in allocated blocks
// rose above what they held before it, per MB of input. The input (lines and MB) is the label.
#include "BenchWorkspace.h"
#include "Muestras.h"
#include "PicoMemoria.h"
#include "imports/CicloImportacion.h"
#include "imports/TiposAnexo.h"
#include "jet/Database.h"
#include "platform/basic/Strings.h"
#include "shared/core/Globals.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <ctime>
#include <sqlite3.h>

namespace
{

const QString kRuc = QStringLiteral("20100047218");

// A RUC "20" + eight digits with its check digit.
QString Ruc(int i)
{
    const QString base = QStringLiteral("20%1").arg(30000000 + i, 8, 10, QLatin1Char('0'));
    const int pesos[] = { 5, 4, 3, 2, 7, 6, 5, 4, 3, 2 };
    int suma = 0;
    for (int k = 0; k < 10; ++k)
        suma += base.at(k).digitValue() * pesos[k];
    int d = 11 - suma % 11;
    d = d == 10 ? 0 : d == 11 ? 1 : d;
    return base + QString::number(d);
}

// The file's size in bytes.
qint64 Escribir(const QString& ruta, int lineas)
{
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(ruta));
    for (int i = 0; i < lineas; ++i)
        f.write(basic::ToWindows1252(
            Ruc(i) + QStringLiteral("|Proveedor numero %1 SAC|%2|\r\n").arg(i).arg(100 + i)));
    return f.size();
}

struct Tiempo {
    double pared; // ms by the clock
    double cpu; // ms of the thread's processor time
};

double CpuMs()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

class Reloj
{
public:
    Reloj()
        : m_cpu(CpuMs())
    {
        m_pared.start();
    }
    Tiempo medir() const { return { m_pared.nsecsElapsed() / 1e6, CpuMs() - m_cpu }; }

private:
    QElapsedTimer m_pared;
    double m_cpu;
};

void Agregar(Tiempos& tiempos, const Tiempo& t) { tiempos.agregar(t.pared, t.cpu); }

void Correr(sqlite3* db, const char* sql)
{
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        qFatal("%s: %s", sql, sqlite3_errmsg(db));
}

// The limit: the file read line by line, its three fields cut at "|" and stored with the return
// key by one prepared INSERT a line, all in one transaction.
Tiempo Limite(sqlite3* db, const QString& ruta, int& filas)
{
    const Reloj reloj;
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(ruta));
    sqlite3_stmt* insertar = nullptr;
    if (sqlite3_prepare_v2(db,
            "INSERT INTO TMPF945GASREP (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, semana, tipo_doc, nro_doc, "
            "des_razon, mto_anual, cNumero) VALUES (6, ?1, '2015', '0947', 0, 6, ?2, upper(?3), ?4, "
            "'000000')",
            -1, &insertar, nullptr)
        != SQLITE_OK)
        qFatal("%s", sqlite3_errmsg(db));
    const QByteArray ruc = kRuc.toUtf8();
    Correr(db, "BEGIN IMMEDIATE");
    filas = 0;
    while (!f.atEnd()) {
        const QByteArray linea = f.readLine();
        const QList<QByteArray> campos = linea.split('|');
        if (campos.size() < 4)
            continue;
        sqlite3_bind_text(insertar, 1, ruc.constData(), int(ruc.size()), SQLITE_STATIC);
        for (int i = 0; i < 3; ++i)
            sqlite3_bind_text(insertar, i + 2, campos[i].constData(), int(campos[i].size()), SQLITE_STATIC);
        if (sqlite3_step(insertar) != SQLITE_DONE)
            qFatal("%s", sqlite3_errmsg(db));
        sqlite3_reset(insertar);
        ++filas;
    }
    sqlite3_finalize(insertar);
    Correr(db, "COMMIT");
    return reloj.medir();
}

void BM_ImportarGastos(benchmark::State& state)
{
    const int lineas = int(state.range(0));
    BenchWorkspace ws;
    QTemporaryDir dir;
    shared::gsRutaRpt = dir.path();
    const QString archivo = dir.filePath(QStringLiteral("0947") + kRuc + QStringLiteral("GASTOSREP.TXT"));
    const double mb = double(Escribir(archivo, lineas)) / (1024 * 1024);
    auto& db = shared::db();

    // One import into the emptied working table, checked whole; `medir` starts and stops its
    // measure around the import alone.
    const auto importarUna = [&](auto&& medir) {
        db.ExecuteRaw(QStringLiteral("DELETE FROM TMPF945GASREP"));
        const imports::Resultado r = medir([&] {
            auto tipo = imports::CrearTipoAnexo(QStringLiteral("3"), kRuc, QString());
            return imports::Importar(*imports::LeerArchivoTexto(archivo), *tipo, kRuc, {});
        });
        if (!r.completa || r.conteo.agregados != lineas)
            state.SkipWithError("the import did not store every line");
    };

    Tiempos importar;
    for (auto _ : state)
        importarUna([&](auto&& importar1) {
            const Reloj reloj;
            auto r = importar1();
            Agregar(importar, reloj.medir());
            return r;
        });

    double picoMb = 0;
    importarUna([&](auto&& importar1) {
        const PicoMemoria pico;
        auto r = importar1();
        picoMb = double(pico.bytes()) / (1024 * 1024);
        return r;
    });

    Tiempos limite;
    for (int i = 0; i < 3; ++i) {
        db.ExecuteRaw(QStringLiteral("DELETE FROM TMPF945GASREP"));
        int filas = 0;
        Agregar(limite, Limite(db.handle(), archivo, filas));
        if (filas != lineas)
            state.SkipWithError("the limit did not store every line");
    }
    state.SetLabel(QStringLiteral("lineas=%1 entrada_mb=%2").arg(lineas).arg(mb, 0, 'f', 2).toStdString());
    FrenteAlLimite(state, "importar", importar, limite);
    if (PicoMemoria::kCuenta)
        state.counters["pico_mb_por_mb"] = picoMb / mb;
}
BENCHMARK(BM_ImportarGastos)->Arg(10000)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
