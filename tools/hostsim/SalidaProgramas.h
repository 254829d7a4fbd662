#pragma once

#include <QDateTime>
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

// What a run of deccheck found, as one line for the log, from its exit status (-1 when it
// did not end normally) and the list of inconsistencies at `rutaErr`, counted only when that
// run wrote it (not before `inicio`): no inconsistencies, how many and where the list is, or a
// check that was not completed.
QString VeredictoRevision(int estado, const QString& rutaErr, const QDateTime& inicio);

// CAB.ESTADO in words: 0 "válida", 9 "con inconsistencias", anything else "estado N".
QString TextoEstado(const QString& estado);

} // namespace hostsim
