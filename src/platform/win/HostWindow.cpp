#include "win/HostWindow.h"

#include "win/FileLock.h"
#include "win/RuntimeFolder.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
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

// The longest path a socket's address holds (Qt keeps two bytes of its room).
constexpr qsizetype kLongestAddress = sizeof(sockaddr_un::sun_path) - 2;
// Names up to this long are used whole; with "/proc/self/fd/<n>/" before them they still fit.
constexpr qsizetype kLongestName = 64;
// How often an announcer that waits for another to go looks whether it went.
constexpr int kRetryMs = 250;

} // namespace

// The address a socket at a path is bound and reached at: the path itself when it fits,
// otherwise the path through its folder, opened here and kept open while the address is used.
struct SocketAddress {
    explicit SocketAddress(const QString& path)
    {
        const QByteArray native = QFile::encodeName(path);
        if (native.size() <= kLongestAddress) {
            address = path;
            return;
        }
        const QFileInfo info(path);
        folder = ::open(QFile::encodeName(info.path()).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        const QString viaFolder = QStringLiteral("/proc/self/fd/%1").arg(folder);
        struct stat st;
        if (folder < 0 || ::stat(QFile::encodeName(viaFolder).constData(), &st) != 0
            || !S_ISDIR(st.st_mode)) {
            error
                = QStringLiteral("la ruta %1 es más larga de lo que admite un socket local (%2 bytes, caben "
                                 "%3) y no se pudo abreviar por /proc/self/fd")
                      .arg(path)
                      .arg(native.size())
                      .arg(kLongestAddress);
            return;
        }
        address = viaFolder + u'/' + info.fileName();
    }
    ~SocketAddress()
    {
        if (folder >= 0)
            ::close(folder);
    }
    SocketAddress(const SocketAddress&) = delete;
    SocketAddress& operator=(const SocketAddress&) = delete;

    int folder = -1;
    QString address; // empty when the socket cannot be reached: `error` says why
    QString error;
};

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
    if (QFile::encodeName(name).size() <= kLongestName)
        return folder + QLatin1Char('/') + name;
    return folder + QStringLiteral("/w-")
        + QString::fromLatin1(
            QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1).toHex().left(20));
}

bool cWindows::ExisteVentana(const QString& title) const
{
    const QString path = HostWindowSocketPath(title, m_prefix);
    if (path.isEmpty())
        return false;
    const SocketAddress address(path);
    if (address.address.isEmpty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(address.address, QIODevice::ReadOnly);
    const bool found
        = socket.waitForConnected(1000) && peerUser(socket) == m_owner.value_or(unsigned(::getuid()));
    socket.abort();
    return found;
}

HostWindowAnnouncer::HostWindowAnnouncer(const QString& title, const QString& prefix, QObject* parent)
    : QObject(parent)
    , m_path(HostWindowSocketPath(title, prefix))
    , m_server(new QLocalServer(this))
    , m_retry(new QTimer(this))
{
    // Lookups only need the connection to succeed; answer and hang up.
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* s = m_server->nextPendingConnection()) {
            s->disconnectFromServer();
            s->deleteLater();
        }
    });
    m_retry->setInterval(kRetryMs);
    // Once waiting, a try that fails for another reason (the folder out of reach for a moment)
    // does not end the wait: the title is announced as soon as it can be.
    connect(m_retry, &QTimer::timeout, this, [this] {
        listen();
        if (isAnnouncing())
            emit announced();
        else
            m_retry->start();
    });
    listen();
}

void HostWindowAnnouncer::listen()
{
    m_retry->stop();
    if (m_path.isEmpty()) {
        m_error = QStringLiteral("no hay una carpeta privada del usuario para anunciar la ventana");
        return;
    }
    // The lock says who announces the title: whoever holds it is alive, and a socket file at
    // the path while no one holds it is what an announcer that died left.
    m_guard = std::make_unique<FileLock>(m_path + QStringLiteral(".lock"));
    if (m_guard->state() != FileLock::State::Held) {
        const bool elsewhere = m_guard->state() == FileLock::State::HeldElsewhere;
        m_error = elsewhere
            ? QStringLiteral("otro programa ya anuncia esta ventana; se anunciará cuando termine")
            : QStringLiteral("no se pudo tomar %1: %2").arg(m_guard->path(), m_guard->errorString());
        m_guard.reset();
        if (elsewhere)
            m_retry->start();
        return;
    }
    m_address = std::make_unique<SocketAddress>(m_path);
    QLocalServer::removeServer(m_path);
    if (m_address->address.isEmpty() || !m_server->listen(m_address->address)) {
        m_error = m_address->address.isEmpty() ? m_address->error : m_server->errorString();
        m_address.reset();
        m_guard.reset();
        return;
    }
    m_error.clear();
}

HostWindowAnnouncer::~HostWindowAnnouncer()
{
    // The socket file goes (through its address) before the lock, so the next announcer finds
    // the path free.
    m_server->close();
    m_address.reset();
    m_guard.reset();
}

bool HostWindowAnnouncer::isWaiting() const
{
    return m_retry->isActive();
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
