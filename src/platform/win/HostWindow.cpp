#include "win/HostWindow.h"

#include "win/FileLock.h"
#include "win/RuntimeFolder.h"

#include <QCryptographicHash>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace win {

namespace {

QString defaultPrefix()
{
    const QString env = qEnvironmentVariable("DEC_HOST_WINDOW_PREFIX");
    return env.isEmpty() ? QStringLiteral("decform-window-") : env;
}

// The user the program at the other end of a connected local socket runs as.
std::optional<unsigned> peerUser(const QLocalSocket& socket)
{
    ucred peer {};
    socklen_t size = sizeof peer;
    if (::getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0
        || size != sizeof peer)
        return std::nullopt;
    return unsigned(peer.uid);
}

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

QString HostWindowSocketPath(const QString& title, const QString& prefix)
{
    const QString folder = PrivateRuntimeFolder();
    if (folder.isEmpty())
        return {};
    const QString name = HostWindowSocketName(title, prefix);
    const QString path = folder + QLatin1Char('/') + name;
    // A socket's path has a small limit (Qt keeps two bytes of the address's room); past it the
    // name's digest stands for the name.
    constexpr qsizetype limit = sizeof(sockaddr_un::sun_path) - 2;
    if (QFile::encodeName(path).size() <= limit)
        return path;
    return folder + QStringLiteral("/w-")
        + QString::fromLatin1(
            QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1).toHex().left(20));
}

bool cWindows::ExisteVentana(const QString& title) const
{
    const QString path = HostWindowSocketPath(title, m_prefix);
    if (path.isEmpty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(path, QIODevice::ReadOnly);
    const bool found
        = socket.waitForConnected(1000) && peerUser(socket) == m_owner.value_or(unsigned(::getuid()));
    socket.abort();
    return found;
}

HostWindowAnnouncer::HostWindowAnnouncer(const QString& title, const QString& prefix, QObject* parent)
    : QObject(parent)
    , m_path(HostWindowSocketPath(title, prefix))
    , m_server(new QLocalServer(this))
{
    // Lookups only need the connection to succeed; answer and hang up.
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* s = m_server->nextPendingConnection()) {
            s->disconnectFromServer();
            s->deleteLater();
        }
    });
    listen();
}

void HostWindowAnnouncer::listen()
{
    if (m_path.isEmpty()) {
        m_error = QStringLiteral("no hay una carpeta privada del usuario para anunciar la ventana");
        return;
    }
    // The lock says who announces the title: whoever holds it is alive, and a socket file at
    // the path while no one holds it is what an announcer that died left.
    m_guard = std::make_unique<FileLock>(m_path + QStringLiteral(".lock"));
    if (m_guard->state() != FileLock::State::Held) {
        m_error = m_guard->state() == FileLock::State::HeldElsewhere
            ? QStringLiteral("otro programa ya anuncia esta ventana")
            : QStringLiteral("no se pudo crear %1.lock").arg(m_path);
        m_guard.reset();
        return;
    }
    QLocalServer::removeServer(m_path);
    if (!m_server->listen(m_path)) {
        m_error = m_server->errorString();
        m_guard.reset();
    }
}

HostWindowAnnouncer::~HostWindowAnnouncer()
{
    // The socket file goes before the lock, so the next announcer finds the path free.
    m_server->close();
    m_guard.reset();
}

bool HostWindowAnnouncer::isAnnouncing() const
{
    return m_server->isListening();
}

QString HostWindowAnnouncer::errorString() const
{
    return m_error.isEmpty() ? m_server->errorString() : m_error;
}

} // namespace win
