/*
 * Writes an .xls workbook for tests by piping its cells to a Perl script, and counts this
 * process's child processes from /proc.
 */
#include "support/LibroXlsPrueba.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <unistd.h>

namespace test
{

bool EscribirLibroXls(const QString& ruta, const QList<CeldaXls>& celdas, QString* error)
{
    QByteArray entrada;
    // One tab-separated line per cell: sheet, row, column, type letter and value.
    for (const CeldaXls& c : celdas)
        entrada += QStringLiteral("%1\t%2\t%3\t%4\t%5\n")
                       .arg(c.hoja)
                       .arg(c.fila)
                       .arg(c.columna)
                       .arg(QLatin1Char(c.tipo))
                       .arg(c.valor)
                       .toUtf8();
    QProcess perl;
    perl.start(QStringLiteral("perl"),
        { QStringLiteral(DEC_SOURCE_DIR "/tests/support/xls/escribir_xls.pl"), ruta });
    perl.write(entrada);
    // Closing the channel ends the script's input, so it can finish.
    perl.closeWriteChannel();
    // Success needs the script to finish within 30 seconds, exit normally and return 0.
    const bool ok = perl.waitForFinished(30000) && perl.exitStatus() == QProcess::NormalExit && perl.exitCode() == 0;
    // On failure, the script's error output and QProcess's error text go to error, when a pointer
    // is given.
    if (!ok && error)
        *error = QString::fromLocal8Bit(perl.readAllStandardError()) + perl.errorString();
    return ok;
}

int ProcesosHijos()
{
    int n = 0;
    const QString yo = QString::number(::getpid());
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/") + pid + QStringLiteral("/stat"));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // pid (name) state ppid ...: the name may hold blanks, so read after its closing ")".
        const QByteArray linea = stat.readAll();
        // After ") " the fields start at the state, so the second one is the parent pid: for "12
        // (a b) S 34 …" it is "34".
        const QList<QByteArray> resto = linea.mid(linea.lastIndexOf(')') + 2).split(' ');
        // Counts direct children only.
        if (resto.size() > 1 && resto.at(1) == yo.toLatin1())
            ++n;
    }
    return n;
}

} // namespace test
