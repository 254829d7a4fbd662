#include "hostprograms/LineaComando.h"

#include "basic/Conversions.h"
#include "basic/Strings.h"

#include <stdexcept>

namespace hostprograms
{

LineaComando LineaComando::cortar(const QString& linea)
{
    // Mid(): a start past the end gives "", a short tail gives what is left.
    auto campo = [&linea](int inicio, int ancho) { return linea.mid(inicio - 1, ancho); };
    LineaComando l;
    l.tipoDoc = campo(1, 2);
    l.numeroDoc = campo(3, 15);
    l.formulario = campo(18, 4);
    l.periodo = campo(22, 6);
    l.indicador = campo(28, 1);
    l.codigoNC = campo(29, 8);
    return l;
}

QString LineaComando::desdeArgumentos(const QStringList& argumentos)
{
    if (argumentos.isEmpty())
        return QString();
    if (argumentos.size() > 1)
        throw std::invalid_argument("more than one argument");
    // The argument is the record itself: the blanks that separated it from the program
    // name on a command line are not part of it, and a blank document type must not
    // shift the fields that follow.
    return argumentos.first();
}

double LineaComando::tipoDocNumero() const
{
    return basic::Val(tipoDoc);
}

QString LineaComando::numeroDocRecortado() const
{
    return basic::Trim(numeroDoc);
}

QString LineaComando::claveResumen() const
{
    return formulario + periodo + indicador + codigoNC;
}

QString LineaComando::claveInconsistencias() const
{
    return tipoDoc + numeroDocRecortado() + formulario + periodo + indicador;
}

QString problemaEnNombreArchivo(const QString& texto)
{
    static const QString prohibidos = QStringLiteral("/\\*?:<>|\"");
    for (QChar c : texto) {
        if (c == u'/' || c == u'\\')
            return QStringLiteral("contiene un separador de carpetas");
        if (c == u'*' || c == u'?')
            return QStringLiteral("contiene un comodín");
        if (prohibidos.contains(c))
            return QStringLiteral("contiene el carácter no permitido %1").arg(c);
        if (c.unicode() < 32 || c.unicode() == 127)
            return QStringLiteral("contiene un carácter de control");
    }
    return QString();
}

} // namespace hostprograms
