#include "hostprograms/SalidaTexto.h"

#include "basic/RuntimeError.h"
#include "basic/Strings.h"
#include "win/TextFile.h"

namespace hostprograms
{

namespace
{
constexpr int ArchivoNoAbierto = 52;
}

SalidaTexto::SalidaTexto() = default;
SalidaTexto::~SalidaTexto() = default;

void SalidaTexto::abrir(const QString& ruta)
{
    m_archivo.reset();
    m_archivo = std::make_unique<win::TextFile>(ruta, win::TextFile::Mode::Output);
}

bool SalidaTexto::abierta() const
{
    return m_archivo && m_archivo->isOpen();
}

void SalidaTexto::escribirLinea(const QString& linea)
{
    if (!abierta())
        throw basic::RuntimeError(ArchivoNoAbierto);
    if (m_nuevaPagina) {
        m_archivo->writeLine(QString(QChar(15)));
        m_nuevaPagina = false;
    }
    m_archivo->writeLine(basic::Trim(linea).isEmpty() ? QStringLiteral(" ") : linea);
}

void SalidaTexto::cerrar()
{
    if (!m_archivo)
        return;
    auto archivo = std::move(m_archivo);
    archivo->close();
}

QStringList LeerLineasTexto(const QString& ruta)
{
    return win::TextFile::readLines(ruta);
}

QString AlinearDerecha(const QString& texto, int ancho)
{
    if (ancho <= texto.size())
        return texto;
    return QString(std::min<qsizetype>(ancho - texto.size(), 80), u' ') + texto;
}

} // namespace hostprograms
