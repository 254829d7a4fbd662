#include "support/LibroXlsPrueba.h"

#include <QProcess>

namespace test
{

bool EscribirLibroXls(const QString& ruta, const QList<CeldaXls>& celdas, QString* error)
{
    QByteArray entrada;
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
    perl.closeWriteChannel();
    const bool ok = perl.waitForFinished(30000) && perl.exitStatus() == QProcess::NormalExit && perl.exitCode() == 0;
    if (!ok && error)
        *error = QString::fromLocal8Bit(perl.readAllStandardError()) + perl.errorString();
    return ok;
}

} // namespace test
