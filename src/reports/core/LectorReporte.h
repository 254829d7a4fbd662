#pragma once

#include "reports/core/DialectoReporte.h"

#include <QList>
#include <QString>
#include <cstdint>

namespace reports
{

// The reader of report files: what the viewer shows (pages) and what it prints (a stream
// of sheets, orientations and drawings), from the same lines read one way.

// A range of pages numbered from 1; a command of page index p lies in it when
// desde <= p + 1 <= hasta. An inactive range takes every page.
struct RangoPaginas {
    bool activo = false;
    int desde = 0;
    int hasta = 0;
    bool contiene(int pagina) const { return !activo || (desde <= pagina + 1 && pagina + 1 <= hasta); }
};

// The design background of the preview pages (pale cyan, &H00FFFFC0&).
constexpr uint32_t kFondoPagina = 0x00FFFFC0;

// One preview page: the drawings of one page of the file (or of the range).
struct PaginaPrevia {
    int16_t pagina = 0; // the page index in the file
    uint32_t fondo = kFondoPagina; // 00BBGGRR, or 800000nn for a system colour
    bool apaisada = false; // the sheet it prints on is landscape (the orientation tag before it)
    QList<LineaReporte> dibujos; // Pos, Cuadro and PosVerti lines, in file order
};

struct VistaPrevia {
    QList<PaginaPrevia> paginas; // never empty: page 0 exists even for an empty file
    int lineasIlegibles = 0; // commands skipped because their fields could not be read
    QString incompleto; // the section named by an "<!Incompleto!>" tag, or ""
};

// Reads the file for the preview: the pages of the range stand in order from the first
// (page 3 of a range 3 to 5 is the first page). A "<!Color!>" tag sets the background of
// the first page and of the pages made after it. A page takes the orientation that printing
// gives its sheet: that of the last orientation tag before its first drawing. Throws runtime
// error 53 when the file is missing.
VistaPrevia LeerVistaPrevia(const QString& ruta, const RangoPaginas& rango = {});

// What printing does, in order.
struct PasoImpresion {
    enum class Tipo { Dibujo, NuevaHoja, Orientacion };
    Tipo tipo = Tipo::Dibujo;
    LineaReporte linea; // Dibujo
    bool apaisada = false; // Orientacion: "H" true, "V" false
};

struct Impresion {
    QList<PasoImpresion> pasos;
    QString incompleto;
};

// Reads the file for printing: commands outside the range are left out, and a page break
// counts only when the page of the drawing read last (0 before any) lies in the range.
// Orientation tags with "H" or "V" (blanks around ignored) are kept; others dropped.
Impresion LeerImpresion(const QString& ruta, const RangoPaginas& rango = {});

// The tag that marks a report whose writing stopped at a failure, and its line.
inline const QString kEtiquetaIncompleto = QStringLiteral("<!Incompleto!>");
QString LineaIncompleto(const QString& seccion);

} // namespace reports
