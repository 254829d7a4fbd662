// The command lines of decsummary and deccheck (arguments split at NUL bytes): refused
// or cut into fields whose file names never leave their folder.
#include "hostprograms/LineaComando.h"

#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QStringList argumentos;
    for (const QByteArray& a : bytes.split('\0'))
        argumentos << QString::fromLocal8Bit(a);
    QString texto;
    try {
        texto = hostprograms::LineaComando::desdeArgumentos(argumentos);
    } catch (const std::invalid_argument&) {
        return 0;
    }
    const auto l = hostprograms::LineaComando::cortar(texto);
    for (const QString& nombre : { l.claveResumen(), l.claveInconsistencias() })
        if (hostprograms::problemaEnNombreArchivo(l.formulario).isEmpty()
            && hostprograms::problemaEnNombreArchivo(l.periodo).isEmpty()
            && hostprograms::problemaEnNombreArchivo(l.indicador).isEmpty()
            && hostprograms::problemaEnNombreArchivo(l.codigoNC).isEmpty()
            && hostprograms::problemaEnNombreArchivo(l.tipoDoc).isEmpty()
            && hostprograms::problemaEnNombreArchivo(l.numeroDoc).isEmpty() && nombre.contains(u'/'))
            std::abort();
    return 0;
}
