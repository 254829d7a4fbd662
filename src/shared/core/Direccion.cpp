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
    const auto lleno = [&valor](int i) { return !basic::Trim(valor(i)).isEmpty(); };
    QString direccion;
    for (int tipo : { kTipoVia, kTipoZona })
        if (lleno(tipo))
            direccion += (antesDelNombre ? antesDelNombre(tipo) : QString()) + valor(tipo + 1) + u' ';
    for (int i = kTipoZona + 2; i < int(std::size(kCamposDireccion)); ++i)
        if (lleno(i))
            direccion += etiquetas.at(i) + valor(i) + u' ';
    return direccion;
}

} // namespace shared
