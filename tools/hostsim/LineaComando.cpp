/*
 * Builds the 36-character record field by field. campo pads each value with blanks to its width
 * and throws on overflow. PeriodoLinea and ClaveInconsistencias derive related strings from the
 * same fields.
 */
#include "LineaComando.h"

#include <stdexcept>

namespace hostsim {
namespace {

QString campo(const QString& valor, int ancho, const char* nombre)
{
    if (valor.size() > ancho)
        throw std::invalid_argument(std::string("command-line field too long: ") + nombre);
    return valor.leftJustified(ancho, u' ');
}

} // namespace

QString ArmarLineaComando(const DatosLinea& d)
{
    // numeroDoc is trimmed before padding: " 20123" becomes "20123" followed by 10 blanks.
    return campo(d.tipoDoc, 2, "tipoDoc") + campo(d.numeroDoc.trimmed(), 15, "numeroDoc")
         + campo(d.formulario, 4, "formulario") + campo(d.periodo, 6, "periodo")
         + campo(d.indicador, 1, "indicador") + campo(d.codigo, 8, "codigo");
}

QString PeriodoLinea(const QString& periodo)
{
    const QString p = periodo.trimmed();
    // Only a trimmed 4-character year gets "00"; any other value passes unchanged, and its width
    // is checked later by campo.
    return p.size() == 4 ? p + QStringLiteral("00") : p;
}

QString ClaveInconsistencias(const DatosLinea& d)
{
    // The key is unpadded, and only numeroDoc is trimmed.
    return d.tipoDoc + d.numeroDoc.trimmed() + d.formulario + d.periodo + d.indicador;
}

} // namespace hostsim
