/*
 * Writes the current output text file line by line, optionally through ArchivosNuevos. abrir opens
 * the file beside its destination, escribirLinea records any failed write in m_incompleta, and
 * cerrar closes the file and then tells ArchivosNuevos either to keep it (listo) or to drop it
 * (descartar). The expected order is abrir, any number of escribirLinea calls, then cerrar.
 */
#include "hostprograms/SalidaTexto.h"

#include "hostprograms/ArchivosNuevos.h"

#include "basic/RuntimeError.h"
#include "basic/Strings.h"
#include "win/TextFile.h"

#include <utility>

namespace hostprograms
{

namespace
{
constexpr int ArchivoNoAbierto = 52;
}

SalidaTexto::SalidaTexto(ArchivosNuevos* nuevos)
    : m_nuevos(nuevos)
{
}

SalidaTexto::~SalidaTexto() = default;

void SalidaTexto::abrir(const QString& ruta, const QString& nombre)
{
    // A file left open is not whole: it is never put in place.
    m_archivo.reset();
    m_incompleta = false;
    m_destino = ruta;
    m_archivo = std::make_unique<win::TextFile>(
        m_nuevos ? m_nuevos->aparte(ruta, nombre) : ruta, win::TextFile::Mode::Output);
}

QString SalidaTexto::rutaDeLectura(const QString& ruta) const
{
    return m_nuevos ? m_nuevos->escrito(ruta) : ruta;
}

bool SalidaTexto::abierta() const
{
    return m_archivo && m_archivo->isOpen();
}

void SalidaTexto::escribirLinea(const QString& linea)
{
    if (!abierta())
        throw basic::RuntimeError(ArchivoNoAbierto);
    try {
        if (m_nuevaPagina) {
            m_archivo->writeLine(QString(QChar(15)));
            m_nuevaPagina = false;
        }
        m_archivo->writeLine(basic::Trim(linea).isEmpty() ? QStringLiteral(" ") : linea);
    } catch (...) {
        m_incompleta = true;
        throw;
    }
}

void SalidaTexto::cerrar()
{
    if (!m_archivo)
        return;
    // The file is moved out before closing, so even a failed close leaves no current output:
    // abierta turns false and a second cerrar does nothing.
    auto archivo = std::move(m_archivo);
    const bool incompleta = std::exchange(m_incompleta, false);
    try {
        archivo->close();
    } catch (...) {
        // A file whose close failed is dropped before the error is rethrown, so it is never put in
        // place.
        if (m_nuevos)
            m_nuevos->descartar(m_destino);
        throw;
    }
    if (!m_nuevos)
        return;
    if (incompleta)
        m_nuevos->descartar(m_destino);
    else
        m_nuevos->listo(m_destino);
}

QStringList LeerLineasTexto(const QString& ruta)
{
    return win::TextFile::readLines(ruta);
}

QString AlinearDerecha(const QString& texto, int ancho)
{
    if (ancho <= texto.size())
        return texto;
    // The padding is capped. A width of 100 with a 5-character text gives 80 blanks, 85 characters
    // in all.
    return QString(std::min<qsizetype>(ancho - texto.size(), 80), u' ') + texto;
}

} // namespace hostprograms
