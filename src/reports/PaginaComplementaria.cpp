// The last form page of the return report: mining, hydrocarbons, reorganisation and
// ITAN questions, section 7 (complementary information), then the annex listings.

#include "reports/Listados.h"
#include "reports/PaginaComun.h"
#include "reports/PaginasDeclaracion.h"

#include "reports/EstadoReporte.h"

#include "basic/Format.h"
#include "basic/Strings.h"
#include "shared/core/Globals.h"
#include "shell/EstadoMenu.h"

#include <algorithm>

namespace reports
{

namespace
{

using F = FilaFormulario;

F Encabezado(const char* caption, bool negrita = true, int tamano = 8)
{
    // A heading row: caption only, with no box number and no value; bold size 8 unless told
    // otherwise.
    return F { F::Encabezado, QString::fromUtf8(caption), 0, std::nullopt, negrita, tamano };
}

F Respuesta(const QString& caption, const QString& respuesta)
{
    // An answer row has no box-number cell; the answer is right-aligned in 16 characters in the
    // value cell.
    return F { F::Respuesta, caption, 0, Der(respuesta, 16) };
}

F Respuesta(const char* caption, const QString& respuesta)
{
    return Respuesta(QString::fromUtf8(caption), respuesta);
}

F SiNoFila(const char* caption, int casilla)
{
    // The box is read but its number is not printed: the row shows "SI" when the box holds "1" and
    // "NO" for anything else, the empty text included.
    return Respuesta(caption, SiNo(ValorCasilla(casilla)));
}

F Casilla(const char* caption, int casilla, const std::optional<QString>& valor)
{
    // A box row with its number cell; a nullopt value leaves the value cell empty.
    return F { F::Casilla, QString::fromUtf8(caption), casilla, valor };
}

F Casilla(const char* caption, int casilla)
{
    return Casilla(caption, casilla, Der(ValorCasilla(casilla), 16));
}

F Nombre(const char* caption, int casilla)
{
    // A name row has no box number, and its value starts at x 8950 instead of 9000.
    return F { F::Nombre, QString::fromUtf8(caption), 0, Der(ValorCasilla(casilla), 16) };
}

// Box 239 holds the date as yyyymmdd; it prints as dd/mm/yyyy.
std::optional<QString> FechaReorganizacion()
{
    const QString v = ValorCasilla(239);
    // An empty box prints no date at all rather than two bare slashes.
    if (v.isEmpty())
        return std::nullopt;
    // Right gives the two day characters, Mid from the fifth character the two month characters,
    // Left the four year characters; they are joined with slashes and right-aligned in 16.
    return Der(basic::Right(v, 2) + u'/' + basic::Mid(v, 5, 2) + u'/' + basic::Left(v, 4), 16);
}

std::vector<F> FilasMineria()
{
    return {
        Encabezado("MINERIA E HIDROCARBUROS"),
        Encabezado("Minería D.S. 014-92-EM"),
        SiNoFila("¿Cuenta con concesiones mineras de labor general o transporte minero?", 822),
        Casilla("Cantidad de concesiones y otras actividades no vinculadas con inversiones est.", 228),
        Casilla("Cantidad de concesiones y otras actividades vinculadas con inversiones estab.", 238),
        Encabezado("Hidrocarburos Ley 26221"),
        SiNoFila("¿Cuenta con Concesiones Mineras (D.S. 024-93-EM) ?", 820),
        Casilla("Cantidad de contratos", 275),
        Casilla("Cantidad de actividades relacionadas", 276),
        Casilla("Cantidad de otras actividades relacionadas", 277),
        Encabezado("REORGANIZACION DE SOCIEDADES"),
        Respuesta(QStringLiteral("¿Ha participado en un proceso de reorganización de sociedades durante el ")
                + shared::gsPeriodo + u'?',
            SiNo(ValorCasilla(823))),
        Casilla("Tipo de reorganización", 233),
        Casilla("Fecha de reorganización", 239, FechaReorganizacion()),
        Casilla("Empresas participantes", 278),
        Encabezado("ITAN"),
        SiNoFila("¿ Ha presentado el Formulario Virtual - QAF 909 del ITAN ?", 824),
        SiNoFila("¿Presentó Anexo aprobado por el Reg. del ITAN ( D.S.N° 025-2005 EF)?", 825),
        SiNoFila("Los pagos del ITAN son utilizados como gasto", 826),
        SiNoFila("Los pagos del ITAN son utilizados como crédito", 828),
    };
}

QString Mapa(const QString& valor, const char* uno, const char* otro, const char* valorOtro)
{
    // "1" gives uno, valorOtro gives otro, any other text gives the empty string; for box 215, "0"
    // prints "NO" and "5" prints blank.
    if (valor == QLatin1String("1"))
        return QString::fromUtf8(uno);
    if (valor == QLatin1String(valorOtro))
        return QString::fromUtf8(otro);
    return QString();
}

std::vector<F> FilasComplementaria()
{
    std::vector<F> filas {
        Encabezado("7.-  INFORMACIÓN COMPLEMENTARIA", true, 9),
        Encabezado("INFORMACIÓN GENERAL"),
        Encabezado("Datos del Contador", false),
        Nombre("Apellidos", 815),
        Nombre("Nombres", 814),
        Casilla("DNI", 207),
        Casilla("Código de zona de la colegiatura o registro", 209,
            Der(basic::Format(basic::Variant(ValorCasilla(209)), QStringLiteral("0#")), 16)),
        Casilla("RUC", 208),
        Casilla("C. P. C.  Nro.", 211),
        Casilla("¿El servicio fue prestado en relación de dependencia(Rta.de quinta categoría)?", 215,
            Der(Mapa(ValorCasilla(215), "SI", "NO", "0"), 16)),
    };
    // The three rows about who was paid are added only when box 215 is exactly "0", that is when
    // the service was not under dependency.
    if (ValorCasilla(215) == QLatin1String("0")) {
        filas.push_back(Casilla("Categoría de Renta pagada", 289,
            Der(Mapa(ValorCasilla(289), "Tercera categor.", "Cuarta categoría", "2"), 16)));
        filas.push_back(Casilla("RUC del  prestador del servicio", 290));
        // The amount is grouped in thousands and right-aligned in 15, one column less than the
        // other value cells.
        filas.push_back(Casilla("Monto de Renta Anual pagada", 291,
            Der(basic::Format(basic::Variant(ValorCasilla(291)), QStringLiteral("###,###,###,###")), 15)));
    }
    const std::vector<F> resto {
        Encabezado("Datos del Representante Legal"),
        Casilla("Tipo de Documento", 225),
        Casilla("Número de Documento", 226),
        Nombre("Apellidos", 817),
        Nombre("Nombres", 818),
        Encabezado("Instrumentos financieros derivados"),
        SiNoFila("Pérdida del ejerc. por inst. finan. deriv. con fines distintos a los de cobertura", 661),
        Respuesta(
            QStringLiteral("Arrastre de pérdidas del ejercicio ") + shared::gsPeriodo, ValorCasilla(662)),
        Encabezado("Empresa Constructora con Opciones - Art. 63 del Impuesto a la Renta"),
        Respuesta("Empresas Constructoras con opciones Metodo de Determinacion de la Renta Bruta ",
            ValorCasilla(293)),
    };
    // The representative and later sections always follow, whether or not the three rows were
    // added.
    filas.insert(filas.end(), resto.begin(), resto.end());
    return filas;
}

} // namespace

void pImprimeInfComplementaria()
{
    // The page after the identification, or after its donations list (which may take
    // more than one page).
    Posicion p { 350, 300, 4 };
    // When box 819 is "1", the page follows the last one written and is at least page 5: giPagina
    // 6 gives 7, giPagina 3 gives 5.
    if (ValorCasilla(819) == QLatin1String("1"))
        p.pagina = std::max(5, int(giPagina) + 1);
    // gbHistRep is set again from the print menu's sent-returns choice before the listings are
    // written.
    gbHistRep = shell::gbImpEnviadas;
    // NuevaHoja ignores its page argument and writes one new-sheet mark.
    NuevaHoja(p.pagina);
    EscribirFilas(p, FilasMineria());
    EscribirFilas(p, FilasComplementaria());
    ImprimirListadosAnexos(p);
    // giPagina takes the page p ended on, so later writers continue numbering from there.
    giPagina = int16_t(p.pagina);
}

} // namespace reports
