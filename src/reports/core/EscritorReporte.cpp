/*
 * Holds the shared writer state and appends one line per call. Report lines go through
 * escribirReporte, which writes only when gsDestino is "ARCHIVO" and otherwise drops the line.
 * Listing lines go straight to giArchivoLista with no destination check. A missing or closed file
 * raises runtime error 52. AbrirArchivoReporte must come before the writes, and
 * CerrarArchivoReporte resets the pointer so the next open succeeds.
 */
#include "reports/core/EscritorReporte.h"

#include "basic/RuntimeError.h"
#include "reports/core/DialectoReporte.h"
#include "win/TextFile.h"

namespace reports
{

std::unique_ptr<win::TextFile> giArchivoRep;
QString gsDestino;
int16_t giPagina = 0;
std::unique_ptr<win::TextFile> giArchivoLista;

namespace
{

constexpr int kArchivoNoAbierto = 52; // bad file name or number
constexpr int kArchivoYaAbierto = 55;

void escribir(const std::unique_ptr<win::TextFile>& archivo, const QString& linea)
{
    if (!archivo || !archivo->isOpen())
        throw basic::RuntimeError(kArchivoNoAbierto);
    archivo->writeLine(linea);
}

void escribirReporte(const QString& linea)
{
    // The destination is checked before the file, so writing to another destination raises no
    // error even with no file open.
    if (gsDestino != kDestinoArchivo)
        return;
    escribir(giArchivoRep, linea);
}

} // namespace

void AbrirArchivoReporte(const QString& ruta)
{
    // A leftover pointer whose file is already closed is simply replaced.
    if (giArchivoRep && giArchivoRep->isOpen())
        throw basic::RuntimeError(kArchivoYaAbierto);
    giArchivoRep = std::make_unique<win::TextFile>(ruta, win::TextFile::Mode::Output);
}

void CerrarArchivoReporte()
{
    if (giArchivoRep)
        giArchivoRep->close();
    // The pointer is reset even when close fails silently, so no later write can reach a closed
    // file.
    giArchivoRep.reset();
}

void pEscribePos(int16_t x, int16_t y, const QString& texto, bool negrita, int tamano, int16_t pagina)
{
    escribirReporte(LineaPos(x, y, texto, negrita, tamano, pagina));
}

void pEscribePos(int16_t x, int16_t y, const char* literal, bool negrita, int tamano, int16_t pagina)
{
    const QString texto = QString::fromUtf8(literal);
    // Only the exact literal breaks the page. Values built at run time go through the QString
    // overload and are always drawn as text.
    if (texto == kNuevaHoja)
        pEscribeNuevaHoja();
    else if (texto.startsWith(u"<!"))
        pEscribeLinea(texto);
    else
        pEscribePos(x, y, texto, negrita, tamano, pagina);
}

void pEscribeNuevaHoja()
{
    escribirReporte(kNuevaHoja);
}

void pEscribeCuadro(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t pagina)
{
    escribirReporte(LineaCuadro(x1, y1, x2, y2, pagina));
}

void pEscribeLinea(const QString& etiqueta)
{
    escribirReporte(etiqueta);
}

void pEscribeArchivo(const QString& texto)
{
    escribir(giArchivoLista, texto);
}

} // namespace reports
