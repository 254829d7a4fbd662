#pragma once

#include "basic/Variant.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <memory>

class QProcess;

namespace jet
{
class Database;
}
namespace test
{
class Workspace;
}

namespace hostprogtest
{

// The moment the programs' clock is fixed to in these tests (DEC_FIXED_NOW).
inline constexpr auto kAhora = "2016-03-15T09:05:07";

// The taxpayer of the stored returns: a RUC of the workspace's CONT.
inline constexpr auto kRuc = "20100047218";

struct Corrida {
    int estado = -1;
    QString error; // standard error: where the messages go without a display
};

// Starts decsummary or deccheck as a process on the workspace (its QZ000.INI through
// WINDIR, its own runtime folder for the previous-instance lock, the fixed clock) and
// waits for it. Processes given different runtime folders do not see each other's lock.
// A `limiteArchivo` of bytes stops every write past that size in a file, as a full disk
// would (the process's file-size limit).
Corrida ejecutar(const test::Workspace& ws, const QString& programa, const QStringList& argumentos,
    const QString& runtime = QStringLiteral("run"), qint64 limiteArchivo = -1);

// Runs the program as ejecutar() does, with a library preloaded that makes its flushes to the
// disk (fsync, fdatasync) fail with EIO for every file or folder whose path matches one of
// `patrones` (fnmatch patterns in which "*" also matches "/").
Corrida ejecutarSinGrabar(const test::Workspace& ws, const QString& programa, const QStringList& argumentos,
    const QStringList& patrones);

// Starts the program as ejecutar() does and returns at once, the process running.
std::unique_ptr<QProcess> iniciar(
    const test::Workspace& ws, const QString& programa, const QStringList& argumentos);

// Every file of a folder, hidden ones included, with its bytes.
QMap<QString, QByteArray> contenidoCarpeta(const QString& carpeta);

// The runtime folder ejecutar() gives the programs, made when missing.
QString carpetaRuntime(const test::Workspace& ws, const QString& runtime = QStringLiteral("run"));

// The 36-character command line: document type, number padded to 15, form, period,
// indicator, code (cut or padded to 8).
QString lineaComando(const QString& periodo = QStringLiteral("201500"),
    const QString& ruc = QLatin1String(kRuc), const QString& indicador = QStringLiteral("1"),
    const QString& codigo = QStringLiteral("NC000123"), const QString& tipoDoc = QStringLiteral("06"));

using Valores = QList<QPair<QString, basic::Variant>>;

// Adds one row to a table: the return key of the taxpayer kRuc (TIP_DOC_D 6, the RUC,
// the period, form 0947) followed by the given columns.
void agregarFila(jet::Database& db, const QString& tabla, const Valores& valores,
    const QString& periodo = QStringLiteral("2015"));

// A stored return: its CAB row with the given columns and one DET row per box.
void grabarDeclaracion(jet::Database& db, const Valores& cabecera, const QMap<QString, QString>& casillas,
    const QString& periodo = QStringLiteral("2015"));

QByteArray leerArchivo(const QString& ruta);

// Compares bytes with tests/golden/hostprograms/<caso>/<nombre>. With DEC_UPDATE_GOLDEN=1
// in the environment the golden file is written instead; a missing golden file fails.
void compararConGolden(const QString& caso, const QString& nombre, const QByteArray& real);

// The lines of a Windows-1252 CR LF file.
QStringList lineasDe(const QString& ruta);

} // namespace hostprogtest
