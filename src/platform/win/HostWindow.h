#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

namespace win {

// Whether the host integrator's main window is open. Listing the windows of other
// programs is not possible on every Linux desktop, so the host announces its open
// main window on a local socket named after the window's title; cWindows looks for
// that socket. Socket names carry the user id, so users on one machine do not see
// each other's windows; a prefix (by default "decform-window-", or the value of
// $DEC_HOST_WINDOW_PREFIX) lets tests keep to their own names.

// The socket name for a window title; titles match exactly (case and blanks count).
QString HostWindowSocketName(const QString& title, const QString& prefix = QString());

class cWindows {
public:
    cWindows() = default;
    explicit cWindows(const QString& prefix)
        : m_prefix(prefix)
    {
    }

    // True when a window with this title is announced and answering.
    bool ExisteVentana(const QString& title) const;

private:
    QString m_prefix;
};

// Announces a window while it lives: the host stand-in keeps one for "Zelmora".
// Needs a running event loop to answer many lookups; a lookup succeeds without one.
class HostWindowAnnouncer : public QObject {
    Q_OBJECT
public:
    explicit HostWindowAnnouncer(const QString& title, const QString& prefix = QString(), QObject* parent = nullptr);
    ~HostWindowAnnouncer() override;

    bool isAnnouncing() const;
    QString errorString() const;
    QString socketName() const { return m_name; }

private:
    QString m_name;
    QLocalServer* m_server;
};

} // namespace win
