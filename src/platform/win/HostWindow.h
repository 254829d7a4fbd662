#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class QLocalServer;

namespace win {

class FileLock;

// Whether the host integrator's main window is open. Listing the windows of other
// programs is not possible on every Linux desktop, so the host announces its open
// main window on a local socket named after the window's title; cWindows looks for
// that socket. The socket is a file in the user's private runtime folder
// (win::PrivateRuntimeFolder), which no other user can enter, and the program that answers on
// it must run as this user: another user can neither pass as the host nor keep it from
// announcing itself. A prefix (by default "decform-window-", or the value of
// $DEC_HOST_WINDOW_PREFIX) lets tests keep to their own names.

// The socket name for a window title; titles match exactly (case and blanks count).
QString HostWindowSocketName(const QString& title, const QString& prefix = QString());
// Where that socket lives; empty when the user has no private runtime folder.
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
// replaced, a living announcer's never.
// Needs a running event loop to answer many lookups; a lookup succeeds without one.
class HostWindowAnnouncer : public QObject {
    Q_OBJECT
public:
    explicit HostWindowAnnouncer(const QString& title, const QString& prefix = QString(), QObject* parent = nullptr);
    ~HostWindowAnnouncer() override;

    bool isAnnouncing() const;
    QString errorString() const;
    QString socketPath() const { return m_path; }

private:
    void listen();

    QString m_path;
    QString m_error;
    std::unique_ptr<FileLock> m_guard; // who announces the title; held while listening
    QLocalServer* m_server;
};

} // namespace win
