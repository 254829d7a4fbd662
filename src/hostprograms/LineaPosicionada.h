#pragma once

#include <QString>

namespace hostprograms
{

// One positioned-text command of a report file: "pPos|" x "|" y "|" text "|" bold "|"
// size "|" page "|", coordinates in twips and page 0 for the first sheet. The bold field
// is written as given ("True", "False" or "false"; readers take it in any case).
QString LineaPosicionada(int x, int y, const QString& texto, const QString& negrita, int tamano, int pagina);
inline QString LineaPosicionada(int x, int y, const QString& texto, bool negrita, int tamano, int pagina)
{
    return LineaPosicionada(
        x, y, texto, negrita ? QStringLiteral("True") : QStringLiteral("False"), tamano, pagina);
}

} // namespace hostprograms
