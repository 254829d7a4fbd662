#pragma once

#include <QProcess>
#include <QString>

#include <memory>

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
    // Started and left waiting: it tries to take the hold when told to (soltar), so that copies
    // started this way try at the same moment; whether it took it is read with respuesta(), and
    // not taking it fails no test.
    static std::unique_ptr<OtroProceso> enEspera(Retiene que, const QString& lugar, const QString& nombre);
    ~OtroProceso();
    OtroProceso(const OtroProceso&) = delete;
    OtroProceso& operator=(const OtroProceso&) = delete;

    void soltar();
    // Its answer once it tried: "listo" when it holds, "ocupado" when a running copy holds the
    // lock, what kept it from holding otherwise ("no anuncia: …" for a window announced
    // elsewhere, which it announces once the other is gone).
    QByteArray respuesta();
    bool listo() const { return m_listo; }
    qint64 pid() const { return m_proceso.processId(); }
    // Ends it at once, as a crash would: whatever it left on disk stays.
    void matar();

private:
    OtroProceso(Retiene que, const QString& lugar, const QString& nombre, bool enEspera);

    QProcess m_proceso;
    QByteArray m_que;
    QByteArray m_respuesta;
    bool m_listo = false;
};

// The child side: set in the child's environment. With kVariableEsperar set too, the child
// waits for a line on its input before it tries.
inline constexpr char kVariableRetener[] = "DEC_PRUEBA_RETENER";
inline constexpr char kVariableEsperar[] = "DEC_PRUEBA_ESPERAR";

} // namespace support
