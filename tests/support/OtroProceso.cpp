/*
 * Starts this same test executable again as a child that holds a lock or a window announcement.
 * What to hold goes to the child through environment variables, and the child's one-line answer is
 * read from its standard output. The public constructor waits for that answer and fails the test
 * unless it is "listo". enEspera leaves the child waiting until soltar writes a line to its input.
 * respuesta keeps the first line it reads, and matar or the destructor kills a child that is still
 * running.
 */
#include "support/OtroProceso.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace support
{

OtroProceso::OtroProceso(Retiene retiene, const QString& lugar, const QString& nombre, bool enEspera)
    : m_que((retiene == Retiene::Bloqueo ? QByteArrayLiteral("bloqueo ") : QByteArrayLiteral("anuncio "))
        + nombre.toUtf8())
{
    const QString que = retiene == Retiene::Bloqueo ? QStringLiteral("bloqueo") : QStringLiteral("anuncio");
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    // What to hold, one item a line: no path or title holds a line end.
    entorno.insert(QString::fromLatin1(kVariableRetener), que + u'\n' + lugar + u'\n' + nombre);
    if (enEspera)
        entorno.insert(QString::fromLatin1(kVariableEsperar), QStringLiteral("1"));
    m_proceso.setProcessEnvironment(entorno);
    // Only the child's standard output carries its answer; its error output goes straight to this
    // process's, so it never mixes into the line read.
    m_proceso.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // No test runs in the child, should it not take the hold.
    m_proceso.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--gtest_filter=-*") });
}

OtroProceso::OtroProceso(Retiene retiene, const QString& lugar, const QString& nombre)
    : OtroProceso(retiene, lugar, nombre, false)
{
    // Blocks until the child answers or goes silent, so a test using this constructor starts with
    // the hold already taken.
    m_listo = respuesta() == "listo";
    if (!m_listo)
        ADD_FAILURE() << "the other process could not hold " << m_que.toStdString() << ": "
                      << m_respuesta.toStdString();
}

std::unique_ptr<OtroProceso> OtroProceso::enEspera(Retiene que, const QString& lugar, const QString& nombre)
{
    return std::unique_ptr<OtroProceso>(new OtroProceso(que, lugar, nombre, true));
}

void OtroProceso::soltar()
{
    m_proceso.write("\n");
    m_proceso.waitForBytesWritten(15000);
}

QByteArray OtroProceso::respuesta()
{
    // Each wait lasts up to 15 seconds for more output, and a partial line is left until it is
    // complete; once m_respuesta is set, later calls return it without reading.
    while (m_respuesta.isEmpty() && (m_proceso.canReadLine() || m_proceso.waitForReadyRead(15000))) {
        if (m_proceso.canReadLine())
            m_respuesta = m_proceso.readLine().trimmed();
    }
    // The child ended or stayed silent without a line, so the answer is never empty and listo
    // stays false.
    if (m_respuesta.isEmpty())
        m_respuesta = "(no answer)";
    m_listo = m_respuesta == "listo";
    return m_respuesta;
}

void OtroProceso::matar()
{
    if (m_proceso.state() == QProcess::NotRunning)
        return;
    m_proceso.kill();
    // Waits so the killed child is reaped and not left behind as an ended process nobody waited
    // for.
    m_proceso.waitForFinished(15000);
}

OtroProceso::~OtroProceso()
{
    matar();
}

} // namespace support
