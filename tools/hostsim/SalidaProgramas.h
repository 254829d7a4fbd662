#pragma once

#include <QString>
#include <QStringList>

namespace hostsim
{

// What a started program wrote to its error output, split in two: the notices of the
// platform libraries (Qt's own warnings, such as the runtime folder it defaulted to), which
// say nothing about the program's work, and the program's own messages.
struct SalidaDeError {
    QStringList avisos;
    QStringList mensajes;
};
SalidaDeError SepararSalidaDeError(const QString& texto);

// CAB.ESTADO in words: 0 "válida", 9 "con inconsistencias", anything else "estado N".
QString TextoEstado(const QString& estado);

} // namespace hostsim
