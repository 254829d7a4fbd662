/*
 * Helpers for the host-program tests that start decsummary or deccheck as child processes on a
 * test workspace, plus ones that fill its database and read what the programs leave. preparar
 * builds each process, with a copy of the system environment that points WINDIR at the workspace,
 * gives it its own runtime folder, fixes the clock and drops DISPLAY. iniciar, ejecutar and
 * ejecutarSinGrabar add their own settings to it and start it. esperar turns the finished process
 * into a Corrida. The remaining functions insert CAB and DET rows under the kRuc return key, build
 * the 36-character command line, and read files or compare them with golden copies.
 */
#include "AyudaProgramas.h"

#include "support/Workspace.h"

#include "basic/Strings.h"
#include "jet/Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>
#include <memory>

#include <csignal>
#include <cstring>
#include <link.h>
#include <sys/resource.h>

namespace hostprogtest
{

// Creates ws.root()/runtime when it is missing and gives it owner-only read, write and search
// permissions (mode 0700), the mode a runtime folder is expected to have.
QString carpetaRuntime(const test::Workspace& ws, const QString& runtime)
{
    const QString ruta = ws.root() + u'/' + runtime;
    QDir().mkpath(ruta);
    QFile::setPermissions(ruta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return ruta;
}

namespace
{

// The program's process as ejecutar() and iniciar() start it, not yet started.
std::unique_ptr<QProcess> preparar(const test::Workspace& ws, const QString& runtimeNombre)
{
    // Each workspace has its own runtime folder, so tests running side by side do not
    // take each other for a previous instance.
    const QString runtime = carpetaRuntime(ws, runtimeNombre);
    // Starting from the system environment keeps PATH and the rest; only these four variables
    // differ.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("WINDIR"), ws.windowsDir());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("DEC_FIXED_NOW"), QLatin1String(kAhora));
    // Without DISPLAY the program has no window, and its messages go to standard error, which
    // esperar reads.
    env.remove(QStringLiteral("DISPLAY"));
    auto p = std::make_unique<QProcess>();
    p->setProcessEnvironment(env);
    p->setWorkingDirectory(ws.root());
    return p;
}

QString binario(const QString& programa)
{
    // DEC_BINARY_DIR is a compile-time string literal, so this is literal concatenation: the
    // build's src/apps/<programa>.
    return QStringLiteral(DEC_BINARY_DIR "/src/apps/") + programa;
}

} // namespace

std::unique_ptr<QProcess> iniciar(
    const test::Workspace& ws, const QString& programa, const QStringList& argumentos)
{
    // Always uses the "run" runtime folder, the same one ejecutar uses by default, so a started
    // program holds the lock that ejecutar's runs meet.
    auto p = preparar(ws, QStringLiteral("run"));
    p->start(binario(programa), argumentos);
    // A start failure is recorded as a test failure, but the process is still returned.
    EXPECT_TRUE(p->waitForStarted()) << binario(programa).toStdString();
    return p;
}

namespace
{

// Waits for the started program and takes its exit status and messages.
Corrida esperar(QProcess& p, const QString& programa)
{
    Corrida c;
    // Waits up to 60 seconds; on timeout the process is killed and the Corrida keeps estado −1 and
    // an empty error.
    if (!p.waitForFinished(60000)) {
        ADD_FAILURE() << "did not finish: " << binario(programa).toStdString();
        p.kill();
        return c;
    }
    // estado is the exit code after a normal exit, and −2 after a crash or kill.
    c.estado = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    c.error = QString::fromUtf8(p.readAllStandardError());
    return c;
}

// The AddressSanitizer runtime this process runs with, "" when none is loaded as a library. A
// program built with it must find it first among its libraries, before any other preloaded one.
QString runtimeDeAsan()
{
    QString ruta;
    ::dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* dato) {
            // Objects without a name, such as the main program's empty one, are skipped; returning
            // 1 stops dl_iterate_phdr at the first match, returning 0 goes on.
            if (!info->dlpi_name || !std::strstr(info->dlpi_name, "/libasan.so"))
                return 0;
            *static_cast<QString*>(dato) = QFile::decodeName(info->dlpi_name);
            return 1;
        },
        &ruta);
    return ruta;
}

} // namespace

Corrida ejecutar(const test::Workspace& ws, const QString& programa, const QStringList& argumentos,
    const QString& runtimeNombre, qint64 limiteArchivo)
{
    const auto p = preparar(ws, runtimeNombre);
    // A negative limit, the default, leaves the child unlimited; the modifier runs in the child
    // after fork and before exec.
    if (limiteArchivo >= 0)
        p->setChildProcessModifier([limiteArchivo] {
            // A write past the limit fails with EFBIG instead of ending the process.
            ::signal(SIGXFSZ, SIG_IGN);
            // Soft and hard limits are both set, so the program cannot raise the limit again.
            const rlimit limite { rlim_t(limiteArchivo), rlim_t(limiteArchivo) };
            ::setrlimit(RLIMIT_FSIZE, &limite);
        });
    p->start(binario(programa), argumentos);
    return esperar(*p, programa);
}

Corrida ejecutarSinGrabar(const test::Workspace& ws, const QString& programa, const QStringList& argumentos,
    const QStringList& patrones)
{
    const auto p = preparar(ws, QStringLiteral("run"));
    QProcessEnvironment env = p->processEnvironment();
    // The LD_PRELOAD list is joined with ':', with the ASan runtime put first when this test
    // binary runs with one.
    QStringList precargas { QStringLiteral(DEC_BINARY_DIR "/tests/libdec_grabado_fallido.so") };
    if (const QString asan = runtimeDeAsan(); !asan.isEmpty())
        precargas.prepend(asan);
    env.insert(QStringLiteral("LD_PRELOAD"), precargas.join(u':'));
    // The patterns are joined with ':' for the preloaded library to read.
    env.insert(QStringLiteral("DEC_FALLA_GRABADO"), patrones.join(u':'));
    p->setProcessEnvironment(env);
    p->start(binario(programa), argumentos);
    return esperar(*p, programa);
}

QString lineaComando(const QString& periodo, const QString& ruc, const QString& indicador,
    const QString& codigo, const QString& tipoDoc)
{
    // With the defaults: "06" + "20100047218    " (15) + "0947" + "201500" + "1" + "NC000123"
    // gives 36 characters; the `true` argument cuts a longer RUC or code instead of letting the
    // line grow.
    return tipoDoc + ruc.leftJustified(15, u' ', true) + QStringLiteral("0947") + periodo + indicador
        + codigo.leftJustified(8, u' ', true);
}

// The four key columns come first, then `valores` in order, with one '?' per column; table and
// column names go into the SQL text and only the values are bound.
void agregarFila(jet::Database& db, const QString& tabla, const Valores& valores, const QString& periodo)
{
    QStringList columnas { QStringLiteral("TIP_DOC_D"), QStringLiteral("DOC_ID_D"), QStringLiteral("PERIODO"),
        QStringLiteral("FORMULARIO") };
    QList<basic::Variant> parametros { basic::Variant::fromByte(6), QString::fromLatin1(kRuc), periodo,
        QStringLiteral("0947") };
    for (const auto& [columna, valor] : valores) {
        columnas << columna;
        parametros << valor;
    }
    QStringList marcas;
    for (int i = 0; i < columnas.size(); ++i)
        marcas << QStringLiteral("?");
    db.Execute(
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabla, columnas.join(u','), marcas.join(u',')),
        parametros);
}

void grabarDeclaracion(jet::Database& db, const Valores& cabecera, const QMap<QString, QString>& casillas,
    const QString& periodo)
{
    // cNumero 123456 is appended after the given header columns.
    agregarFila(db, QStringLiteral("CAB"),
        cabecera + Valores { { QStringLiteral("cNumero"), QStringLiteral("123456") } }, periodo);
    // QMap iterates in key order, so the DET rows are inserted in string order of box number; each
    // has idcasilla "01" and cNumero "000000".
    for (auto it = casillas.begin(); it != casillas.end(); ++it)
        agregarFila(db, QStringLiteral("DET"),
            { { QStringLiteral("CASILLA"), it.key() }, { QStringLiteral("I_VALOR"), it.value() },
                { QStringLiteral("idcasilla"), QStringLiteral("01") },
                { QStringLiteral("cNumero"), QStringLiteral("000000") } },
            periodo);
}

QMap<QString, QByteArray> contenidoCarpeta(const QString& carpeta)
{
    QMap<QString, QByteArray> contenido;
    // Hidden files are included so that the dot-files a run leaves behind show up; the keys are
    // bare file names.
    for (const QFileInfo& f : QDir(carpeta).entryInfoList(QDir::Files | QDir::Hidden))
        contenido.insert(f.fileName(), leerArchivo(f.filePath()));
    return contenido;
}

QByteArray leerArchivo(const QString& ruta)
{
    QFile f(ruta);
    // An unreadable file is a test failure and reads as empty bytes.
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << ruta.toStdString();
        return {};
    }
    return f.readAll();
}

void compararConGolden(const QString& caso, const QString& nombre, const QByteArray& real)
{
    const QString ruta = QStringLiteral(DEC_SOURCE_DIR "/tests/golden/hostprograms/") + caso + u'/' + nombre;
    // Only the exact value "1" writes the golden file, creating its folders; that run then
    // compares nothing.
    if (qEnvironmentVariable("DEC_UPDATE_GOLDEN") == QLatin1String("1")) {
        QDir().mkpath(QFileInfo(ruta).path());
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << ruta.toStdString();
        f.write(real);
        return;
    }
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly))
        << "golden file missing: " << ruta.toStdString()
        << " (create it on purpose with DEC_UPDATE_GOLDEN=1, see tests/golden/hostprograms/README.md)";
    const QByteArray esperado = f.readAll();
    // On a mismatch the actual bytes are also shown decoded as Windows-1252.
    EXPECT_EQ(esperado, real) << "differs from " << ruta.toStdString() << "\n--- actual ---\n"
                              << basic::FromWindows1252(real).toStdString();
}

QStringList lineasDe(const QString& ruta)
{
    QString texto = basic::FromWindows1252(leerArchivo(ruta));
    // Only one trailing CR LF is dropped, so "a\r\nb\r\n" gives {"a", "b"} with no empty last
    // element; an empty or unreadable file gives an empty list.
    if (texto.endsWith(QLatin1String("\r\n")))
        texto.chop(2);
    if (texto.isEmpty())
        return {};
    return texto.split(QStringLiteral("\r\n"));
}

} // namespace hostprogtest
