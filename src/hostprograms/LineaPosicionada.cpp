/*
 * Builds one pipe-separated positioned-text line; numbers go in decimal, and the text and bold
 * fields go in as given.
 */
#include "hostprograms/LineaPosicionada.h"

namespace hostprograms
{

QString LineaPosicionada(int x, int y, const QString& texto, const QString& negrita, int tamano, int pagina)
{
    return QStringLiteral("pPos|%1|%2|%3|%4|%5|%6|")
        .arg(QString::number(x), QString::number(y), texto, negrita, QString::number(tamano),
            QString::number(pagina));
}

} // namespace hostprograms
