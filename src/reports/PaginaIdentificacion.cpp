// Section 6 of the return report (identification) and, when the taxpayer deducts
// donations (box 819 "1"), the list of the return's donations.

#include "reports/PaginaComun.h"
#include "reports/PaginasDeclaracion.h"

#include "reports/EstadoReporte.h"

#include "basic/Strings.h"
#include "jet/Recordset.h"
#include "shared/core/Catalogo.h"
#include "shared/core/Globals.h"

namespace reports
{

namespace
{

// Writes page 3, the identification section, as a list of FilaFormulario rows built from the
// return's boxes and handed to EscribirFilas. When box 819 is "1" it then lists the rows of
// F929DONAC from page 4 on. Small builders turn boxes into answers: yes/no, three-way, fixed texts
// for currency, loss carry-forward and zone, and a place description from the location code. The
// donation list shares one Posicion across pages: CabeceraDonaciones starts each sheet and
// FilaDonacion draws one row without moving. giPagina ends on the last page written.
constexpr int kPagina = 3;

// Rows a page of the donations list: the 50th row's rectangle ends at y 14610, the
// lowest that a portrait sheet holds with the others' margins.
constexpr int kDonacionesPorHoja = 50;

using F = FilaFormulario;

// A bold heading row with no box and no answer; size 9 is used for the section title and 8 for the
// others.
F Encabezado(const char* caption, int tamano = 8)
{
    return F { F::Encabezado, QString::fromUtf8(caption), 0, std::nullopt, true, tamano };
}

// An absent answer stays absent instead of becoming an empty text; a present one is right-aligned
// in 16 characters.
F Respuesta(const QString& caption, const std::optional<QString>& respuesta)
{
    return F { F::Respuesta, caption, 0,
        respuesta ? std::optional<QString>(Der(*respuesta, 16)) : std::nullopt };
}

// Wraps any text as present, so an empty Moneda() still counts as an answer, while Arrastre can
// pass none.
F Respuesta(const char* caption, const QString& respuesta)
{
    return Respuesta(QString::fromUtf8(caption), std::optional<QString>(respuesta));
}

F Casilla(const QString& caption, int casilla)
{
    // The box's value, right-aligned in 16 characters, shown with its box number.
    return F { F::Casilla, caption, casilla, Der(ValorCasilla(casilla), 16) };
}

F Casilla(const char* caption, int casilla)
{
    return Casilla(QString::fromUtf8(caption), casilla);
}

QString SiNoCasilla(int casilla)
{
    return SiNo(ValorCasilla(casilla));
}

// A blank answer when the box has no value, else yes or no.
QString TresVias(int casilla)
{
    // Unlike Arrastre, a value made only of blanks is not empty here and goes to SiNo.
    const QString v = ValorCasilla(casilla);
    return v.isEmpty() ? QStringLiteral(" ") : SiNo(v);
}

QString Moneda()
{
    // Box 816: "1" and "2" name the currency; any other value, blank included, gives an empty
    // answer.
    const QString v = ValorCasilla(816);
    if (v == QLatin1String("1"))
        return QStringLiteral("MONEDA NACIONAL");
    if (v == QLatin1String("2"))
        return QStringLiteral("MONEDA EXTRANJERA");
    return QString();
}

std::optional<QString> Arrastre()
{
    // Box 880: blank or spaces give no answer, "1" gives B and every other value gives A.
    const QString v = ValorCasilla(880);
    if (basic::Trim(v).isEmpty())
        return std::nullopt;
    return v == QLatin1String("1") ? QStringLiteral("B") : QStringLiteral("A");
}

QString Zona()
{
    // Box 811: empty gives a blank, "0" gives ZONA 1 and any other value, "1" included, gives ZONA
    // 2.
    const QString v = ValorCasilla(811);
    if (v.isEmpty())
        return QStringLiteral(" ");
    return v == QLatin1String("0") ? QStringLiteral("ZONA 1") : QStringLiteral("ZONA 2");
}

QString DescripcionUbigeo()
{
    // Joins the department, the province cut to 25 characters and the district with " - ", then
    // cuts the result to 40, so a long district loses its end. An empty code yields an empty text
    // padded to 40.
    const QString codigo = ValorCasilla(812);
    QString texto;
    if (!basic::Trim(codigo).isEmpty())
        texto = basic::Trim(shared::NombreDepartamento(codigo)) + QStringLiteral(" - ")
            + basic::Trim(basic::Left(shared::NombreProvincia(codigo), 25)) + QStringLiteral(" - ")
            + basic::Trim(shared::NombreDistrito(codigo));
    return Der(basic::Left(texto, 40), 40);
}

std::vector<F> FilasIdentificacion()
{
    // The period is spliced into two captions: the loss carry-forward question and the fixed
    // assets date.
    const QString periodo = shared::gsPeriodo;
    return {
        Encabezado("6.-  IDENTIFICACION", 9),
        Encabezado("DATOS GENERALES"),
        Respuesta(
            "Está exonerado totalmente del Impuesto a la Renta por alguna norma legal", SiNoCasilla(803)),
        Casilla("Base Legal de la Exoneración", 210),
        Casilla("Otros-Especifique", 216),
        Respuesta("¿Está inafecto al Impuesto a la Renta por alguna norma legal?", SiNoCasilla(217)),
        Casilla("Base Legal", 221),
        Casilla("Otros-Especifique", 222),
        Respuesta("Convenio de Estabilidad", SiNoCasilla(804)),
        Casilla("Número de Orden del Formulario con el que comunica el convenio", 224),
        Respuesta("¿ Esta autorizado a llevar contabilidad en M.E. ?", SiNoCasilla(813)),
        Respuesta("La Presente Declaración está expresada en: ", Moneda()),
        Respuesta("La presente declaración rectifica o sustituye a otra", SiNoCasilla(5)),
        Respuesta("ITF por regularizar", SiNoCasilla(878)),
        Respuesta("Balance de Comprobación", SiNoCasilla(821)),
        Respuesta(QStringLiteral("Sistema de arrastre de pérdidas del ejercicio ") + periodo, Arrastre()),
        Encabezado("REGIMEN DE LA AMAZONIA"),
        Respuesta("Acogimiento a la Ley de la Amazonía", TresVias(810)),
        Respuesta("Contribuyente Ubicado en la Amazonía", TresVias(809)),
        Encabezado("Domicilio Fiscal"),
        Respuesta("Domicilio Fiscal ubicado en la Amazonía junto con su Administración y Contabilidad",
            TresVias(860)),
        Respuesta("Zona a la que corresponde la ubicación de su domicilio", Zona()),
        Casilla("Ubicación Geográfica de su Domicilio Fiscal", 812),
        F { F::Descripcion, QStringLiteral("Descripción de Ubicación Geográfica de su Domicilio Fiscal"), 0,
            DescripcionUbigeo() },
        Encabezado("Registros Públicos"),
        Casilla("Oficina Registral", 280),
        Casilla("Tomo o Ficha", 281),
        Casilla("Folio", 282),
        Casilla("Asiento", 283),
        Encabezado("Activos Fijos"),
        Casilla(QStringLiteral("Monto de Activos Fijos al 31/12/") + periodo
                + QStringLiteral(" ubicados en la Amazonía"),
            223),
        Encabezado("BENEFICIOS TRIBUTARIOS"),
        Respuesta("Está acogido a Beneficios Tributarios", SiNoCasilla(802)),
        Casilla("Rubro del beneficio", 199),
        Casilla("Otros-Especifique", 201),
        Encabezado("DONACIONES"),
        Respuesta("Está deduciendo gastos por concepto de donaciones ?", SiNoCasilla(819)),
        Casilla("Inf. Donaciones:", 227),
    };
}

// Starts a fresh sheet on p's page with the title and the column headings. p.inicioHoja runs
// before NuevaHoja. It then puts p on the first row under the headings: top 1110, with the text 50
// twips lower.
void CabeceraDonaciones(Posicion& p)
{
    const int pg = p.pagina;
    p.inicioHoja();
    NuevaHoja(pg);
    Texto(200, 350, QStringLiteral("DETALLE DE DONACIONES"), pg, true);
    Cuadro(150, 300, 11500, 570, pg);
    Texto(150, 620, QStringLiteral(" Tipo de Donación"), pg);
    Texto(2200, 620, QStringLiteral(" Número de RUC"), pg);
    Cuadro(150, 570, 11500, 1110, pg);
    Texto(4300, 620, QStringLiteral("Apellidos y Nombres o Razón social"), pg);
    Texto(8600, 620, QStringLiteral("Fecha de"), pg);
    Texto(8600, 890, QStringLiteral("Donación"), pg);
    Texto(10100, 620, QStringLiteral("Monto de"), pg);
    Texto(10100, 890, QStringLiteral("Donación"), pg);
    for (const auto& [x1, x2] :
        { std::pair { 2150, 4100 }, { 4100, 8500 }, { 8500, 10000 }, { 10000, 11500 } })
        Cuadro(x1, 570, x2, 1380, pg);
    p.y = 1160;
    p.top = 1110;
}

// Draws one donation on p's current slot in five framed columns; the caller advances p. RUC, date
// and amount are right-aligned in 12 characters, and the name is printed as read.
void FilaDonacion(const Posicion& p, jet::Recordset& rs)
{
    const int r = p.top;
    const int pg = p.pagina;
    // The kind's name is printed whole: fitting it into one character would leave a
    // single letter of it.
    Texto(250, p.y,
        shared::FuncionParam(QStringLiteral("860"), CampoTexto(rs, QStringLiteral("tip_donacion")), 20, 1),
        pg);
    Cuadro(150, r, 2150, r + 270, pg);
    Texto(2250, p.y, Der(CampoTexto(rs, QStringLiteral("num_documento")), 12), pg);
    Cuadro(2150, r, 4100, r + 270, pg);
    Texto(4300, p.y, CampoTexto(rs, QStringLiteral("des_nom_razon")), pg);
    Cuadro(4100, r, 8500, r + 270, pg);
    Texto(8600, p.y, Der(CampoFecha(rs, QStringLiteral("fec_donacion")), 12), pg);
    Cuadro(8500, r, 10000, r + 270, pg);
    Texto(10100, p.y, Der(CampoTexto(rs, QStringLiteral("mto_donacion")), 12), pg);
    Cuadro(10000, r, 11500, r + 270, pg);
}

// Writes the donations from page 4 on; a list longer than a page goes on over further
// pages, each with the title and headings again. Returns the last page written.
int ListaDonaciones()
{
    // Page 4 is the first list page, the one after the identification page.
    Posicion p { 350, 300, kPagina + 1 };
    auto rs = AbrirFilasDeclaracion(QStringLiteral("F929DONAC"));
    CabeceraDonaciones(p);
    int filas = 0;
    for (; !rs->IsEOF(); rs->MoveNext()) {
        // The 51st row of a page opens the next page. For example, 120 donations fill pages 4 and
        // 5 with 50 each, put 20 on page 6, and 6 is returned. With no rows the headings alone go
        // on page 4.
        if (++filas > kDonacionesPorHoja) {
            ++p.pagina;
            CabeceraDonaciones(p);
            filas = 1;
        }
        FilaDonacion(p, *rs);
        p.avanzar();
    }
    rs->Close();
    return p.pagina;
}

} // namespace

void pImprimeIdentificacion()
{
    NuevaHoja(kPagina);
    Posicion p { 350, 300, kPagina };
    EscribirFilas(p, FilasIdentificacion());
    int ultima = kPagina;
    // Only "1" prints the list; otherwise page 3 is recorded as the last page.
    if (ValorCasilla(819) == QLatin1String("1"))
        ultima = ListaDonaciones();
    giPagina = int16_t(ultima);
}

} // namespace reports
