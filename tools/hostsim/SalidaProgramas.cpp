#include "SalidaProgramas.h"

#include "win/TextFile.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <exception>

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

// The numbered lines of a list of inconsistencies ("001) ..."), or -1 when there is no list of
// this run: none, or one left by an earlier run.
int LineasDeLaLista(const QString& ruta, const QDateTime& inicio)
{
    const QFileInfo lista(ruta);
    // File times are kept to a clock tick: a second of slack, far less than between two runs.
    if (!lista.isFile() || lista.lastModified() < inicio.addSecs(-1))
        return -1;
    static const QRegularExpression numerada(QStringLiteral("^\\d{3,}\\)"));
    int n = 0;
    try {
        for (const QString& linea : win::TextFile::readLines(ruta))
            n += numerada.match(linea).hasMatch() ? 1 : 0;
    } catch (const std::exception&) {
        return -1;
    }
    return n;
}

} // namespace

QString VeredictoRevision(int estado, const QString& rutaErr, const QDateTime& inicio)
{
    const int lineas = LineasDeLaLista(rutaErr, inicio);
    if (estado != 0)
        return lineas < 0
            ? QStringLiteral("veredicto: revisión incompleta, sin lista (vea los errores)")
            : QStringLiteral("veredicto: revisión incompleta, %1 %2 en %3 (vea los errores)")
                  .arg(lineas)
                  .arg(lineas == 1 ? QStringLiteral("línea") : QStringLiteral("líneas"), rutaErr);
    if (lineas <= 0)
        return QStringLiteral("veredicto: sin inconsistencias");
    return QStringLiteral("veredicto: %1 %2, detalle en %3")
        .arg(lineas)
        .arg(lineas == 1 ? QStringLiteral("inconsistencia") : QStringLiteral("inconsistencias"), rutaErr);
}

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
