#include "shared/core/Direccion.h"

#include "basic/Strings.h"

#include <iterator>

namespace shared
{

QString ComponerDireccion(
    const std::function<QString(int)>& valor, const std::function<QString(int)>& antesDelNombre)
{
    static const QStringList etiquetas = [] {
        QStringList e;
        for (const char* campo : kCamposDireccion)
            e << basic::UCase(QString::fromLatin1(campo).left(3)) + QStringLiteral(". ");
        return e;
    }();
    const auto lleno = [](const QString& texto) { return !basic::Trim(texto).isEmpty(); };
    QString direccion;
    for (int tipo : { kTipoVia, kTipoZona })
        if (lleno(valor(tipo)))
            direccion += (antesDelNombre ? antesDelNombre(tipo) : QString()) + valor(tipo + 1) + u' ';
    for (int i = kTipoZona + 2; i < int(std::size(kCamposDireccion)); ++i)
        if (const QString texto = valor(i); lleno(texto))
            direccion += etiquetas.at(i) + texto + u' ';
    return direccion;
}

} // namespace shared
