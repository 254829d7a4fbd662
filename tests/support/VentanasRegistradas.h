#pragma once

// The windows the program opens by name (shared::AbrirDetalle) and the window openers
// (shared::Abridores), as a test found them: what the test registers goes when this object
// does. The fixtures whose tests register windows hold one (ConBaseCompartida does), declared
// before anything that opens a window, so that it goes last. No test program registers a window
// before its tests, so the openers it finds are empty, and it empties them.

#include "shared/Abridores.h"
#include "shared/AbrirDetalle.h"

#include <QStringList>

namespace support
{

class VentanasRegistradas
{
public:
    VentanasRegistradas()
        : m_antes(shared::DetallesRegistrados())
    {
    }
    ~VentanasRegistradas() { reponer(); }
    VentanasRegistradas(const VentanasRegistradas&) = delete;
    VentanasRegistradas& operator=(const VentanasRegistradas&) = delete;

    // Puts the tables back as they were found; returns the names of the windows it removed.
    QStringList reponer()
    {
        QStringList quitados;
        for (const QString& nombre : shared::DetallesRegistrados())
            if (!m_antes.contains(nombre)) {
                quitados << nombre;
                shared::QuitarDetalle(nombre);
            }
        shared::EstablecerAbridorDeclaracion({});
        shared::EstablecerAbridorImpresion({});
        shared::EstablecerAbridorVistaReporte({});
        return quitados;
    }

private:
    QStringList m_antes;
};

} // namespace support
