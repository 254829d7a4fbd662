#include "win/HostWindow.h"

#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>

#include <unistd.h>

namespace win {

namespace {

QString defaultPrefix()
{
    const QString env = qEnvironmentVariable("DEC_HOST_WINDOW_PREFIX");
    return env.isEmpty() ? QStringLiteral("decform-window-") : env;
}

// Abstract sockets leave no file behind when a program dies.
constexpr bool kAbstract =
#ifdef Q_OS_LINUX
    true;
#else
    false;
#endif

} // namespace

QString HostWindowSocketName(const QString& title, const QString& prefix)
{
    // The title must match exactly (case and blanks included), so the name carries it
    // whole: letters and digits as they are, any other character as its code point.
    QString exact;
    for (QChar c : title) {
        const bool plain = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
        exact += plain ? QString(c) : QStringLiteral("_%1_").arg(c.unicode(), 0, 16);
    }
    // Socket names are short; a long title is named by its digest instead.
    if (exact.size() > 48)
        exact = QString::fromLatin1(QCryptographicHash::hash(title.toUtf8(), QCryptographicHash::Sha1).toHex());
    return (prefix.isEmpty() ? defaultPrefix() : prefix) + exact + QLatin1Char('-') + QString::number(::getuid());
}

bool cWindows::ExisteVentana(const QString& title) const
{
    QLocalSocket socket;
    if (kAbstract)
        socket.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
    socket.connectToServer(HostWindowSocketName(title, m_prefix), QIODevice::ReadOnly);
    const bool found = socket.waitForConnected(1000);
    socket.abort();
    return found;
}

HostWindowAnnouncer::HostWindowAnnouncer(const QString& title, const QString& prefix, QObject* parent)
    : QObject(parent)
    , m_name(HostWindowSocketName(title, prefix))
    , m_server(new QLocalServer(this))
{
    if (kAbstract) {
        m_server->setSocketOptions(QLocalServer::AbstractNamespaceOption);
    } else {
        m_server->setSocketOptions(QLocalServer::UserAccessOption);
        QLocalServer::removeServer(m_name); // a file left by a program that died
    }
    // Lookups only need the connection to succeed; answer and hang up.
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* s = m_server->nextPendingConnection()) {
            s->disconnectFromServer();
            s->deleteLater();
        }
    });
    m_server->listen(m_name);
}

HostWindowAnnouncer::~HostWindowAnnouncer()
{
    m_server->close();
}

bool HostWindowAnnouncer::isAnnouncing() const
{
    return m_server->isListening();
}

QString HostWindowAnnouncer::errorString() const
{
    return m_server->errorString();
}

} // namespace win
