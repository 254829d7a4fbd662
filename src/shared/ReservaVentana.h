#pragma once

#include "platform/ui/Form.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

namespace shared
{

// One window built ahead, while the program waits for the user, so that the opening the
// user waits for only loads it: building the return window (its thousands of controls, laid
// out and styled) takes several times as long as loading a return into it.
//
// Each prepared window serves one opening, exactly as a new one would: it is never loaded,
// shown or touched before it is taken, and after each opening the next one is built anew.
// Windows are prepared only once Activar names an owner, and none outlives that owner.
class ReservaVentana
{
public:
    using Fabrica = std::function<std::unique_ptr<ui::Form>()>;

    ReservaVentana() = default;
    ReservaVentana(const ReservaVentana&) = delete;
    ReservaVentana& operator=(const ReservaVentana&) = delete;
    ~ReservaVentana();

    void setFabrica(Fabrica fabrica);
    // From now on keeps one window prepared, for as long as `duenio` lives.
    void Activar(QObject* duenio);
    // The prepared window when there is one, else a new window.
    std::unique_ptr<ui::Form> Tomar();
    // Prepares the next window at the next idle moment: the opener calls it once the window
    // it took has closed, so that the building never interrupts the work in that window.
    void Reponer();
    bool Lista() const { return m_lista != nullptr; }

private:
    void preparar();

    Fabrica m_fabrica;
    QPointer<QObject> m_duenio;
    QList<QMetaObject::Connection> m_conexiones;
    std::unique_ptr<ui::Form> m_lista;
    bool m_programada = false; // the pause after an opening is running
    bool m_vencida = false; // the pause is over: the next idle moment builds
};

} // namespace shared
