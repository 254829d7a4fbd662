#include "shared/ReservaVentana.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTimer>

namespace shared
{

namespace
{

// The pause before building: the window that just closed and the one below it are repainted
// first.
constexpr int kEsperaMs = 50;

} // namespace

// A program that ends without unwinding (std::exit) destroys the reserve among its statics:
// a window still held then goes with the program, unless the application is already gone
// and no widget may be destroyed any more.
ReservaVentana::~ReservaVentana()
{
    if (!QCoreApplication::instance()) {
        (void)m_lista.release();
        return;
    }
    for (const auto& c : m_conexiones)
        QObject::disconnect(c);
}

void ReservaVentana::setFabrica(Fabrica fabrica)
{
    m_lista.reset(); // a window of the former kind is of no use any more
    m_fabrica = std::move(fabrica);
    Reponer();
}

void ReservaVentana::Activar(QObject* duenio)
{
    for (const auto& c : m_conexiones)
        QObject::disconnect(c);
    m_conexiones.clear();
    m_lista.reset();
    m_programada = m_vencida = false; // a timer of the former owner finds nothing to do
    m_duenio = duenio;
    if (!duenio)
        return;
    m_conexiones << QObject::connect(duenio, &QObject::destroyed, [this] {
        m_lista.reset();
        m_programada = m_vencida = false;
    });
    // The window is built when an event loop has nothing left to do and is about to wait,
    // never inside a DoEvents of some chain of work, which does not wait.
    if (auto* despachador = QAbstractEventDispatcher::instance())
        m_conexiones << QObject::connect(despachador, &QAbstractEventDispatcher::aboutToBlock, duenio, [this] {
            if (m_vencida)
                preparar();
        });
    Reponer();
}

std::unique_ptr<ui::Form> ReservaVentana::Tomar()
{
    if (m_lista)
        return std::move(m_lista);
    return m_fabrica ? m_fabrica() : nullptr;
}

void ReservaVentana::Reponer()
{
    if (!m_duenio || !m_fabrica || m_lista || m_programada)
        return;
    m_programada = true;
    // Tied to the owner: a timer still waiting when the owner goes never fires.
    QTimer::singleShot(kEsperaMs, m_duenio.data(), [this] { m_vencida = true; });
}

void ReservaVentana::preparar()
{
    m_programada = m_vencida = false;
    if (!m_duenio || !m_fabrica || m_lista)
        return;
    try {
        m_lista = m_fabrica();
    } catch (...) {
        // A window that cannot be built is left to the opening, which reports why.
        m_lista.reset();
    }
}

} // namespace shared
