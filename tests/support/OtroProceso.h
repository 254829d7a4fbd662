#pragma once

#include <QProcess>
#include <QString>

namespace support
{

// Another process of this user that holds what a running program holds: a program's
// single-instance lock, or the announcement of a window. It is this test program started
// again (the child side is in capas/Win.cpp), so it holds them through the program's own
// code; it holds them until it is killed or this object goes. Starting it fails the test when
// the child does not say it holds them.
class OtroProceso
{
public:
    enum class Retiene {
        Bloqueo, // the lock of program `nombre` in folder `lugar`, as win::SingleInstance takes it
        Anuncio, // the window titled `nombre` announced with prefix `lugar`, as
                 // win::HostWindowAnnouncer does, in the runtime folder of this process's environment
    };
    OtroProceso(Retiene que, const QString& lugar, const QString& nombre);
    ~OtroProceso();
    OtroProceso(const OtroProceso&) = delete;
    OtroProceso& operator=(const OtroProceso&) = delete;

    bool listo() const { return m_listo; }
    qint64 pid() const { return m_proceso.processId(); }
    // Ends it at once, as a crash would: whatever it left on disk stays.
    void matar();

private:
    QProcess m_proceso;
    bool m_listo = false;
};

// The child side: set in the child's environment.
inline constexpr char kVariableRetener[] = "DEC_PRUEBA_RETENER";

} // namespace support
