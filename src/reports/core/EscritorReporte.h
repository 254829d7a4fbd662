#pragma once

#include <QString>
#include <cstdint>
#include <memory>

namespace win
{
class TextFile;
}

namespace reports
{

// The writer primitives of the reports of decform, and their state. The producer of a
// report (the print job, an import report) opens the file into giArchivoRep, sets gsDestino
// to "ARCHIVO" and closes the file; the writers only append one line each. A write with no
// file open is runtime error 52 to the caller; with gsDestino other than "ARCHIVO" the
// writers write nothing.
extern std::unique_ptr<win::TextFile> giArchivoRep;
extern QString gsDestino;
// The index of the last page the return report has written (the job sets it to 0).
extern int16_t giPagina;
// The trial-balance listing file (opened and closed by its producer).
extern std::unique_ptr<win::TextFile> giArchivoLista;

inline const QString kDestinoArchivo = QStringLiteral("ARCHIVO");

// Opens (creates or empties) the report file at `ruta` into giArchivoRep. Runtime error 55
// when one is open already, 75/76 when it cannot be created.
void AbrirArchivoReporte(const QString& ruta);
// Closes giArchivoRep; nothing when none is open.
void CerrarArchivoReporte();

// A positioned text. The text is always drawn as text: a value read from the database or
// typed by a user can never become a page break, a tag or a broken line (see
// DialectoReporte.h). `negrita` true writes "True", false "False".
void pEscribePos(int16_t x, int16_t y, const QString& texto, bool negrita, int tamano, int16_t pagina);

// The same for a text written in the program's source. A literal is the page routines' own
// command: exactly "pNuevaHoja" writes the page break (the bare word; the other arguments
// are not written), one that begins with "<!" is written unchanged as a tag line, and any
// other literal is a positioned text. So the page routines' `pEscribePos(0, 0, "pNuevaHoja", …)`
// breaks the page while `pEscribePos(x, y, sValor, …)` only ever draws sValor.
void pEscribePos(int16_t x, int16_t y, const char* literal, bool negrita, int tamano, int16_t pagina);

// The page break ("pNuevaHoja"), spelt out.
void pEscribeNuevaHoja();

// A rectangle with corners (x1, y1) and (x2, y2).
void pEscribeCuadro(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t pagina);

// A tag line, written unchanged ("<!Orientacion!>H<!/Orientacion!>").
void pEscribeLinea(const QString& etiqueta);

// One plain line into the trial-balance listing file giArchivoLista.
void pEscribeArchivo(const QString& texto);

} // namespace reports
