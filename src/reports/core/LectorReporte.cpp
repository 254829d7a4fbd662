/*
 * Reads a report file line by line through LeerLineaReporte into two shapes: preview pages and an
 * ordered list of print steps. Orientation is tracked as running state. The preview stamps it on a
 * page at that page's first drawing, while printing emits it as its own step. The incomplete mark
 * is a token the dialect leaves as Otra, so both readers look for it on the raw line.
 * LineaIncompleto writes that mark with the section protected, so the section name comes back
 * whole through RestaurarTexto.
 */
#include "reports/core/LectorReporte.h"

#include "win/TextFile.h"

namespace reports
{

namespace
{

const QString kCierreIncompleto = QStringLiteral("<!/Incompleto!>");

bool esDibujo(LineaReporte::Tipo t)
{
    return t == LineaReporte::Tipo::Pos || t == LineaReporte::Tipo::Cuadro || t == LineaReporte::Tipo::PosVerti;
}

// The orientation an "<!Orientacion!>" value sets: "H" or "V", blanks around ignored; any
// other value changes nothing.
bool LeerOrientacion(const QString& valor, bool& apaisada)
{
    const QString v = valor.trimmed();
    if (v != u"H" && v != u"V")
        return false;
    apaisada = v == u"H";
    return true;
}

// A drawing goes on a page; its first drawing gives the page its orientation.
void AnadirDibujo(PaginaPrevia& p, const LineaReporte& l, bool apaisada)
{
    // Later orientation tags do not change a page that already has a drawing.
    if (p.dibujos.isEmpty())
        p.apaisada = apaisada;
    p.dibujos.append(l);
}

// The section an "<!Incompleto!>" line names, or a null text for any other line.
QString seccionIncompleta(const QString& linea)
{
    if (!linea.startsWith(kEtiquetaIncompleto))
        return QString();
    const qsizetype desde = kEtiquetaIncompleto.size();
    const qsizetype fin = linea.indexOf(kCierreIncompleto, desde);
    const QString valor = linea.mid(desde, (fin < 0 ? linea.size() : fin) - desde);
    // An empty section name becomes " ", so the report still counts as incomplete for callers that
    // test for a non-empty value.
    return valor.isEmpty() ? QStringLiteral(" ") : valor;
}

} // namespace

QString LineaIncompleto(const QString& seccion)
{
    return kEtiquetaIncompleto + ProtegerTexto(seccion) + kCierreIncompleto;
}

VistaPrevia LeerVistaPrevia(const QString& ruta, const RangoPaginas& rango)
{
    VistaPrevia v;
    // The first page exists before any line is read. A colour tag therefore always has a page to
    // set, and an empty file still previews one page.
    v.paginas.append(PaginaPrevia {});
    int nroHoja = 0; // the highest page index met so far
    bool primeraDelRango = true;
    bool apaisada = false;
    for (const QString& texto : win::TextFile::readLines(ruta)) {
        const LineaReporte l = LeerLineaReporte(texto);
        if (l.tipo == LineaReporte::Tipo::Orientacion) {
            // A value other than H or V leaves the previous orientation in force.
            LeerOrientacion(l.texto, apaisada);
            continue;
        }
        if (l.tipo == LineaReporte::Tipo::Ilegible) {
            ++v.lineasIlegibles;
            continue;
        }
        if (l.tipo == LineaReporte::Tipo::Color) {
            uint32_t color = 0;
            if (LeerColor(l.texto, color))
                v.paginas.first().fondo = color;
            continue;
        }
        if (l.tipo == LineaReporte::Tipo::Otra) {
            if (const QString s = seccionIncompleta(texto); !s.isNull())
                v.incompleto = RestaurarTexto(s);
            continue;
        }
        // Sheet breaks, font and page-count tags are skipped, and so are drawings outside the
        // range.
        if (!esDibujo(l.tipo) || !rango.contiene(l.pagina))
            continue;
        if (!rango.activo) {
            // Pages stand at their own index; a page after a gap brings the missing ones.
            while (v.paginas.size() <= l.pagina) {
                PaginaPrevia p;
                p.pagina = int16_t(v.paginas.size());
                p.fondo = v.paginas.first().fondo;
                v.paginas.append(p);
            }
            nroHoja = qMax(nroHoja, int(l.pagina));
            if (l.pagina >= 0)
                AnadirDibujo(v.paginas[l.pagina], l, apaisada);
            continue;
        }
        // A page is started only when the index exceeds the highest seen so far, so a drawing of a
        // lower page goes onto the last page made.
        if (l.pagina > nroHoja) {
            // For a range starting past 1, the page made up front takes the first drawing's index.
            // With range 3 to 5, a first drawing on index 2 renumbers that page to 2, so no empty
            // page 0 appears.
            if (primeraDelRango && rango.desde > 1) {
                v.paginas.first().pagina = l.pagina;
            } else {
                PaginaPrevia p;
                p.pagina = l.pagina;
                p.fondo = v.paginas.first().fondo;
                v.paginas.append(p);
            }
            nroHoja = l.pagina;
        }
        primeraDelRango = false;
        AnadirDibujo(v.paginas.last(), l, apaisada);
    }
    return v;
}

Impresion LeerImpresion(const QString& ruta, const RangoPaginas& rango)
{
    Impresion imp;
    int ultimaPagina = 0; // of the drawing command read last
    for (const QString& texto : win::TextFile::readLines(ruta)) {
        const LineaReporte l = LeerLineaReporte(texto);
        PasoImpresion paso;
        switch (l.tipo) {
        case LineaReporte::Tipo::Pos:
        case LineaReporte::Tipo::Cuadro:
        case LineaReporte::Tipo::PosVerti:
            // The page is recorded even for drawings outside the range. A break after page index 0
            // with range 2 to 2 is therefore dropped, while a break after page index 1 is kept.
            ultimaPagina = l.pagina;
            if (!rango.contiene(l.pagina))
                continue;
            paso.linea = l;
            break;
        case LineaReporte::Tipo::NuevaHoja:
            if (!rango.contiene(ultimaPagina))
                continue;
            paso.tipo = PasoImpresion::Tipo::NuevaHoja;
            break;
        case LineaReporte::Tipo::Orientacion:
            // Orientation steps are kept whatever the range, so a sheet printed after them still
            // gets the right orientation.
            if (!LeerOrientacion(l.texto, paso.apaisada))
                continue;
            paso.tipo = PasoImpresion::Tipo::Orientacion;
            break;
        case LineaReporte::Tipo::Otra:
            if (const QString s = seccionIncompleta(texto); !s.isNull())
                imp.incompleto = RestaurarTexto(s);
            continue;
        // Colour, font, page-count and unreadable lines do not affect printing.
        default:
            continue;
        }
        imp.pasos.append(paso);
    }
    return imp;
}

} // namespace reports
