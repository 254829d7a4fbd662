#include "SalidaProgramas.h"

#include <QRegularExpression>

namespace hostsim
{

namespace
{

// Lines the platform libraries print on their own account.
bool esAvisoDePlataforma(const QString& linea)
{
    static const QRegularExpression patron(QStringLiteral(
        "^(QStandardPaths: |qt\\.[a-z0-9_.]+: |This plugin does not support |Fontconfig (warning|error): |"
        "QSocketNotifier: |dbind-WARNING|Gtk-Message: |libEGL warning: |MESA-LOADER: )"));
    return patron.match(linea).hasMatch();
}

} // namespace

SalidaDeError SepararSalidaDeError(const QString& texto)
{
    SalidaDeError s;
    for (const QString& linea : texto.split(QLatin1Char('\n'))) {
        const QString l = linea.trimmed();
        if (l.isEmpty())
            continue;
        (esAvisoDePlataforma(l) ? s.avisos : s.mensajes) << l;
    }
    return s;
}

QString TextoEstado(const QString& estado)
{
    if (estado == u"0")
        return QStringLiteral("válida");
    if (estado == u"9")
        return QStringLiteral("con inconsistencias");
    return QStringLiteral("estado %1").arg(estado);
}

} // namespace hostsim
