#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class QLocalServer;
class QTimer;

namespace win {

class FileLock;
struct SocketAddress;

// Whether the host integrator's main window is open. Listing the windows of other
// programs is not possible on every Linux desktop, so the host announces its open
// main window on a local socket named after the window's title; cWindows looks for
// that socket. The socket is a file in the user's private runtime folder
// (win::PrivateRuntimeFolder), which no other user can enter, and the program that answers on
// it must run as this user: another user can neither pass as the host nor keep it from
// announcing itself. A folder of any length will do: a socket's address has room for a short
// path only, so a socket in a long one is bound and reached through the folder opened as
// /proc/self/fd/<n>. A prefix (by default "decform-window-", or the value of
// $DEC_HOST_WINDOW_PREFIX) lets tests keep to their own names.

// The socket name for a window title; titles match exactly (case and blanks count).
QString HostWindowSocketName(const QString& title, const QString& prefix = QString());
// Where that socket lives; empty when the user has no private runtime folder. A long name (a
// long prefix) is replaced by its digest.
QString HostWindowSocketPath(const QString& title, const QString& prefix = QString());

class cWindows {
public:
    cWindows() = default;
    // `owner`: the user the announcing program must run as; this user when not given.
    explicit cWindows(const QString& prefix, std::optional<unsigned> owner = std::nullopt)
        : m_prefix(prefix)
        , m_owner(owner)
    {
    }

    // True when a window with this title is announced and answering.
    bool ExisteVentana(const QString& title) const;

private:
    QString m_prefix;
    std::optional<unsigned> m_owner;
};

// Announces a window while it lives: the host stand-in keeps one for "Zelmora". Only one
// program announces a title at a time; a socket file left by an announcer that died is
// replaced, a living announcer's never. An announcer that finds the title announced by
// another waits, and announces it as soon as that other one is gone (closed or killed).
// Needs a running event loop to answer many lookups and to take over; a lookup succeeds
// without one.
class HostWindowAnnouncer : public QObject {
    Q_OBJECT
public:
    explicit HostWindowAnnouncer(const QString& title, const QString& prefix = QString(), QObject* parent = nullptr);
    ~HostWindowAnnouncer() override;

    bool isAnnouncing() const;
    // While it waits for another announcer to go: true.
    bool isWaiting() const;
    // Why it is not announcing, in words for the user.
    QString errorString() const;
    QString socketPath() const { return m_path; }

signals:
    // An announcer that waited now announces the title.
    void announced();

private:
    void listen();

    QString m_path;
    QString m_error;
    std::unique_ptr<FileLock> m_guard; // who announces the title; held while listening
    std::unique_ptr<SocketAddress> m_address; // what the socket is bound at; kept while listening
    QLocalServer* m_server;
    QTimer* m_retry; // runs while another program announces the title
};

} // namespace win
