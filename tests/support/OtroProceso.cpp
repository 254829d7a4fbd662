#include "support/OtroProceso.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace support
{

OtroProceso::OtroProceso(Retiene retiene, const QString& lugar, const QString& nombre)
{
    const QString que = retiene == Retiene::Bloqueo ? QStringLiteral("bloqueo") : QStringLiteral("anuncio");
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    // What to hold, one item a line: no path or title holds a line end.
    entorno.insert(QString::fromLatin1(kVariableRetener), que + u'\n' + lugar + u'\n' + nombre);
    m_proceso.setProcessEnvironment(entorno);
    m_proceso.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // No test runs in the child, should it not take the hold.
    m_proceso.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--gtest_filter=-*") });
    while (m_proceso.waitForReadyRead(15000) || m_proceso.canReadLine()) {
        if (!m_proceso.canReadLine())
            continue;
        const QByteArray linea = m_proceso.readLine().trimmed();
        m_listo = linea == "listo";
        if (!m_listo)
            ADD_FAILURE() << "the other process could not hold " << que.toStdString() << " "
                          << nombre.toStdString() << ": " << linea.toStdString();
        return;
    }
    ADD_FAILURE() << "the other process did not say it holds " << que.toStdString() << " "
                  << nombre.toStdString();
}

void OtroProceso::matar()
{
    if (m_proceso.state() == QProcess::NotRunning)
        return;
    m_proceso.kill();
    m_proceso.waitForFinished(15000);
}

OtroProceso::~OtroProceso()
{
    matar();
}

} // namespace support
