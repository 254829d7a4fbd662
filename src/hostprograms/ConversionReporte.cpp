#include "hostprograms/ConversionReporte.h"

#include "hostprograms/ArchivoPresente.h"
#include "hostprograms/ErrorTexto.h"
#include "hostprograms/SalidaTexto.h"

#include "basic/Conversions.h"
#include "basic/RuntimeError.h"
#include "reports/core/DialectoReporte.h"

namespace hostprograms
{

namespace
{

// Invalid procedure call: what the conversion raises when a tag or its closing tag is
// missing from a control line.
constexpr int LlamadaNoValida = 5;

// The tag that starts at the first "<!": characters taken one at a time until the text
// collected ends in "!>" (which may be the "!" of the "<!" itself).
QString etiqueta(const QString& linea, int inicio)
{
    for (int fin = inicio + 2; fin <= linea.size(); ++fin) {
        const QString recogido = linea.mid(inicio, fin - inicio);
        if (recogido.endsWith(QLatin1String("!>")))
            return recogido;
    }
    throw basic::RuntimeError(LlamadaNoValida);
}

// The value between a tag and its closing tag on the same line.
QString valorEntre(const QString& linea, int desde, const QString& cierre)
{
    const int fin = linea.indexOf(cierre, desde);
    if (fin < 0)
        throw basic::RuntimeError(LlamadaNoValida);
    return linea.mid(desde, fin - desde);
}

void convertirLinea(const QString& linea, SalidaTexto& salida)
{
    const int inicio = linea.indexOf(QLatin1String("<!"));
    if (inicio < 0) {
        // A text line as the flow's writer protected it; a line break it carried stays on its line.
        QString texto = reports::RestaurarTexto(linea);
        texto.replace(u'\r', u' ').replace(u'\n', u' ');
        salida.escribirLinea(texto);
        return;
    }
    const QString tag = etiqueta(linea, inicio);
    const int valor = inicio + tag.size();
    // Style values are read as the flow text defines them, though plain text keeps none.
    if (tag == QLatin1String("<!font!>"))
        valorEntre(linea, valor, QStringLiteral("<!/font!>"));
    else if (tag == QLatin1String("<!fontsize!>"))
        basic::CInt(basic::Variant(valorEntre(linea, valor, QStringLiteral("<!/fontsize!>"))));
    else if (tag == QLatin1String("<!np!>"))
        salida.marcarNuevaPagina();
}

} // namespace

QString NombreTextoConvertido(const QString& nombre)
{
    const int punto = nombre.indexOf(u'.');
    return (punto < 0 ? nombre : nombre.left(punto)) + QStringLiteral(".txt");
}

ResultadoConversion ConvertirReporte(const QString& rutaReportes, const QString& nombre, SalidaTexto& salida)
{
    ResultadoConversion resultado;
    try {
        salida.abrir(rutaReportes + NombreTextoConvertido(nombre));
        // The flow text as this output wrote it, which may not be in its place yet.
        const QString entrada = salida.rutaDeLectura(rutaReportes + nombre);
        if (!ArchivoPresente(entrada)) {
            salida.cerrar();
            resultado.estado = ResultadoConversion::Estado::FaltaEntrada;
            return resultado;
        }
        for (const QString& linea : LeerLineasTexto(entrada))
            convertirLinea(linea, salida);
        salida.cerrar();
    } catch (...) {
        resultado.estado = ResultadoConversion::Estado::Error;
        resultado.numeroError = numeroDeError(std::current_exception());
        resultado.descripcion = descripcionDeError(std::current_exception());
        try {
            salida.cerrar();
        } catch (...) {
            // The conversion has already failed; a second failure adds nothing to report.
        }
    }
    return resultado;
}

} // namespace hostprograms
