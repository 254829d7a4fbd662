// Times the import of a 10,000-line representation-expenses file (kind 3): read, check pass,
// report, each line judged (document, RUC, name, amount, existence) and stored, one transaction.
// Beside it, in the same run, its limit: the sqlite3 program's own .import of the same lines,
// with the return key and the stored columns filled in, into the same table; and the ratio.
#include "BenchWorkspace.h"
#include "imports/CicloImportacion.h"
#include "imports/TiposAnexo.h"
#include "jet/Database.h"
#include "platform/basic/Strings.h"
#include "shared/core/Globals.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace
{

constexpr int kLineas = 10000;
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

void Escribir(const QString& ruta, const QStringList& lineas, const QString& fin)
{
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(ruta));
    f.write(basic::ToWindows1252(lineas.join(fin) + fin));
}

void BM_ImportarGastos(benchmark::State& state)
{
    BenchWorkspace ws;
    QTemporaryDir dir;
    shared::gsRutaRpt = dir.path();
    QStringList lineas, crudas;
    for (int i = 0; i < kLineas; ++i) {
        const QString nombre = QStringLiteral("Proveedor numero %1 SAC").arg(i);
        const QString monto = QString::number(100 + i);
        lineas << Ruc(i) + u'|' + nombre + u'|' + monto + u'|';
        crudas << QStringLiteral("6|%1|2015|0947|0|6|%2|%3|%4|000000")
                      .arg(kRuc, Ruc(i), nombre.toUpper(), monto);
    }
    const QString archivo = dir.filePath(QStringLiteral("0947") + kRuc + QStringLiteral("GASTOSREP.TXT"));
    const QString crudo = dir.filePath(QStringLiteral("crudo.txt"));
    Escribir(archivo, lineas, QStringLiteral("\r\n"));
    Escribir(crudo, crudas, QStringLiteral("\n")); // .import takes a one-character row separator
    auto& db = shared::db();
    const QString base = shared::gsBaseDatos;

    double importar = 1e300, limite = 1e300;
    for (auto _ : state) {
        db.ExecuteRaw(QStringLiteral("DELETE FROM TMPF945GASREP"));
        QElapsedTimer t;
        t.start();
        auto tipo = imports::CrearTipoAnexo(QStringLiteral("3"), kRuc, QString());
        const imports::Resultado r = imports::Importar(imports::LeerArchivoTexto(archivo), *tipo, kRuc, {});
        importar = std::min(importar, t.nsecsElapsed() / 1e6);
        if (!r.completa || r.conteo.agregados != kLineas)
            state.SkipWithError("the import did not store every line");

        db.ExecuteRaw(QStringLiteral("DELETE FROM TMPF945GASREP"));
        QProcess sqlite;
        t.restart();
        sqlite.start(QStringLiteral("sqlite3"),
            { base, QStringLiteral(".timeout 5000"), QStringLiteral(".separator | \\n"),
                QStringLiteral(".import ") + crudo + QStringLiteral(" TMPF945GASREP") });
        if (!sqlite.waitForFinished(120000) || sqlite.exitCode() != 0)
            state.SkipWithError(qPrintable(QStringLiteral("sqlite3 .import failed: ")
                + QString::fromLocal8Bit(sqlite.readAllStandardError())));
        limite = std::min(limite, t.nsecsElapsed() / 1e6);
        const double filas
            = db.QueryRaw(QStringLiteral("SELECT count(*) FROM TMPF945GASREP")).first().first().toDouble();
        if (filas != kLineas)
            state.SkipWithError("sqlite3 .import did not load every line");
    }
    state.counters["lineas"] = kLineas;
    state.counters["importar_ms"] = importar;
    state.counters["sqlite3_import_ms"] = limite;
    state.counters["razon"] = importar / limite;
    state.counters["razon_max"] = 3;
}
BENCHMARK(BM_ImportarGastos)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
