#pragma once

#include <QString>
#include <QStringList>
#include <memory>

namespace win
{
class TextFile;
}

namespace hostprograms
{

class ArchivosNuevos;

// The current output text file of decsummary and deccheck (ArchivoSalida with its
// pending page break NuevaPagina): Windows-1252 with CR LF, one writer at a time.
// Failures throw basic::RuntimeError with the runtime's numbers (75 the file cannot
// be created or written, 52 a write with no file open).
//
// Given `nuevos`, each file is written beside the one it replaces (ArchivosNuevos.h) and
// declared whole when it closes without a failure; the caller puts the run's files in place.
class SalidaTexto
{
public:
    explicit SalidaTexto(ArchivosNuevos* nuevos = nullptr);
    ~SalidaTexto();

    // Creates or empties the file and makes it the current output. Given `nuevos`, messages
    // name the file by `nombre` when one is given (ArchivosNuevos::aparte).
    void abrir(const QString& ruta, const QString& nombre = QString());
    bool abierta() const;

    // Where a file this output wrote to `ruta` can be read back: the file itself, or the
    // whole file written beside it ("" when there is none).
    QString rutaDeLectura(const QString& ruta) const;

    // EscribirLinea: a pending page break first becomes a line holding character 15;
    // a line that is empty or blank is written as one blank; any other line unchanged.
    void escribirLinea(const QString& linea);
    void marcarNuevaPagina() { m_nuevaPagina = true; }

    // Closes the current file; nothing when none is open.
    void cerrar();

private:
    ArchivosNuevos* m_nuevos = nullptr;
    std::unique_ptr<win::TextFile> m_archivo;
    QString m_destino; // the file the current output stands for
    bool m_incompleta = false; // a line of the current file could not be written
    bool m_nuevaPagina = false;
};

// AlinearDerecha: the text preceded by blanks up to the width, at most 80 of them; a
// text as long as the width or longer comes back unchanged.
QString AlinearDerecha(const QString& texto, int ancho);

// The lines of a Windows-1252 text file. Throws basic::RuntimeError 53 when it is missing.
QStringList LeerLineasTexto(const QString& ruta);

} // namespace hostprograms
