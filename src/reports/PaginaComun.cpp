/*
 * Holds the shared helpers of the report pages: box lookups, the yes/no mapping and column fitting
 * through shared::goUtil. It also passes text and rectangles to the report writer's calls and
 * opens an annex table's rows for the printed return. EscribirFilas is what the form pages build
 * on: each FilaFormulario becomes a caption frame plus, by kind, a box-number cell and a value
 * cell at the current Posicion, which then moves down one row.
 */
#include "reports/PaginaComun.h"

#include "reports/CasillasReporte.h"
#include "reports/EstadoReporte.h"
#include "reports/core/EscritorReporte.h"

#include "basic/Conversions.h"
#include "basic/Format.h"
#include "jet/Database.h"
#include "jet/Recordset.h"
#include "shared/core/Globals.h"

namespace reports
{

QString gsChequeRep;

QString ValorCasilla(int casilla)
{
    return CasillaRep(casilla);
}

QString TextoMonto(const QString& valor)
{
    return MontoRep(valor);
}

QString SiNo(const QString& valor)
{
    return valor == QLatin1String("1") ? QStringLiteral("SI") : QStringLiteral("NO");
}

QString Izq(const QString& texto, int ancho)
{
    return shared::goUtil.CompletarDerecha(texto, ancho);
}

QString Der(const QString& texto, int ancho)
{
    // A text longer than its column is printed whole: keeping only its last characters
    // would leave a name or a description without its beginning.
    if (texto.size() > ancho)
        return texto;
    // A text up to ancho is padded on the left through shared::goUtil, so values line up at the
    // right edge of their column.
    return shared::goUtil.CompletarIzquierda(texto, ancho);
}

QString Relleno(const QString& texto, int ancho)
{
    return shared::goUtil.CompletarDerechaCon(texto, ancho, QStringLiteral(" "));
}

void Texto(int x, int y, const QString& texto, int pagina, bool negrita, int tamano)
{
    pEscribePos(int16_t(x), int16_t(y), texto, negrita, tamano, int16_t(pagina));
}

void Cuadro(int x1, int y1, int x2, int y2, int pagina)
{
    pEscribeCuadro(int16_t(x1), int16_t(y1), int16_t(x2), int16_t(y2), int16_t(pagina));
}

// The page argument is not used; each call writes one new-sheet mark.
void NuevaHoja(int)
{
    pEscribeNuevaHoja();
}

void Etiqueta(bool horizontal)
{
    pEscribeLinea(horizontal ? QStringLiteral("<!Orientacion!>H<!/Orientacion!>")
                             : QStringLiteral("<!Orientacion!>V<!/Orientacion!>"));
}

void FilaCaption(const Posicion& p, const QString& caption, bool negrita, int tamano)
{
    Texto(300, p.y, caption, p.pagina, negrita, tamano);
    // The frame is 270 tall, one row, matching Posicion's default advance.
    Cuadro(150, p.top, 11000, p.top + 270, p.pagina);
}

void CeldaNumero(const Posicion& p, int casilla)
{
    // The box number is zero-padded to three digits: 7 prints 007, 215 prints 215.
    Texto(8550, p.y, QStringLiteral("%1").arg(casilla, 3, 10, QLatin1Char('0')), p.pagina);
    Cuadro(8500, p.top, 8900, p.top + 270, p.pagina);
}

void CeldaValor(const Posicion& p, const QString* valor, int xValor)
{
    if (valor)
        Texto(xValor, p.y, *valor, p.pagina);
    // The value cell is drawn even for a null value, so an empty answer still shows its frame.
    Cuadro(8900, p.top, 11000, p.top + 270, p.pagina);
}

void EscribirFilas(Posicion& p, const std::vector<FilaFormulario>& filas)
{
    for (const FilaFormulario& f : filas) {
        FilaCaption(p, f.caption, f.negrita, f.tamano);
        switch (f.clase) {
        case FilaFormulario::Encabezado:
            break;
        case FilaFormulario::Casilla:
            CeldaNumero(p, f.casilla);
            CeldaValor(p, f.valor ? &*f.valor : nullptr);
            break;
        case FilaFormulario::Respuesta:
            CeldaValor(p, f.valor ? &*f.valor : nullptr);
            break;
        case FilaFormulario::Nombre:
            CeldaValor(p, f.valor ? &*f.valor : nullptr, 8950);
            break;
        // A description writes its text at x 6700 inside the caption frame, with neither number
        // nor value cells.
        case FilaFormulario::Descripcion:
            if (f.valor)
                Texto(6700, p.y, *f.valor, p.pagina);
            break;
        }
        // Every kind, headings included, moves down exactly one row.
        p.avanzar();
    }
}

QString CampoTexto(jet::Recordset& rs, const QString& campo)
{
    const basic::Variant v = rs.Fields(campo).Value();
    // Dates come back as dd/mm/yyyy; any other value uses its text form.
    if (v.isDate())
        return basic::Format(v, QStringLiteral("dd/mm/yyyy"));
    return v.text();
}

bool CampoNulo(jet::Recordset& rs, const QString& campo)
{
    return rs.Fields(campo).Value().isNull();
}

QString CampoFormato(jet::Recordset& rs, const QString& campo, const QString& patron)
{
    const basic::Variant v = rs.Fields(campo).Value();
    // Null is caught before formatting, giving the empty text.
    if (v.isNull())
        return QString();
    return basic::Format(v, patron);
}

QString CampoFecha(jet::Recordset& rs, const QString& campo)
{
    return CampoFormato(rs, campo, QStringLiteral("dd/mm/yyyy"));
}

std::unique_ptr<jet::Recordset> AbrirFilasDeclaracion(
    const QString& tabla, const QString& extra, const QString& orden)
{
    // The pieces are joined with no separator, so extra must start with a space and its own
    // connective, like the " AND ..." conditions in kListados, and orden likewise with its own
    // leading space.
    const QString sql = QStringLiteral("SELECT * FROM ") + TablaRep(tabla) + CondicionRep() + extra + orden;
    // The statement is kept in shared::gsSql before the open.
    shared::gsSql = sql;
    // A snapshot recordset bound to the parameters from ParametrosRep; the caller owns it through
    // the unique_ptr.
    return shared::db().OpenRecordset(sql, jet::dbOpenSnapshot, ParametrosRep());
}

} // namespace reports
