/*
 * Checks the stored boxes of one return against its stored annex details and writes one numbered
 * line per mismatch. RevisarInconsistencias opens the output, writes the date and heading lines,
 * and confirms that the header row exists. It then runs each Paso of catalogo in order through
 * ejecutarPaso, which turns any exception from a step into a numbered "No se pudo verificar" line.
 * Each Paso pairs the words its failure line uses with a lambda that reads the return through
 * Revision::d and reports through Revision::inconsistencia. That counter lives in the shared
 * ResultadoRevision, so numbering runs on across all steps. When the file could not be opened,
 * lines are dropped but counts and flags still build up.
 */
#include "hostprograms/RevisionInconsistencias.h"

#include "hostprograms/DatosDeclaracion.h"
#include "hostprograms/ErrorTexto.h"
#include "hostprograms/SalidaTexto.h"

#include "basic/Conversions.h"
#include "basic/DateTime.h"
#include "basic/Format.h"

#include <cmath>
#include <functional>
#include <vector>

namespace hostprograms
{

namespace
{

// %1 takes the box number. The text starts with ") " because inconsistencia puts the three-digit
// number in front, giving for example "004) El valor de la casilla 123 no coincide con el
// detalle."
const QString TextoGenerico = QStringLiteral(") El valor de la casilla %1 no coincide con el detalle.");

// One run of the checker: the data, the output and the numbering.
class Revision
{
public:
    // Holds references only, so the data, the output and the result must outlive the Revision, as
    // the locals of RevisarInconsistencias do.
    Revision(const DatosDeclaracion& datos, SalidaTexto& salida, ResultadoRevision& resultado)
        : d(datos)
        , m_salida(salida)
        , m_resultado(resultado)
    {
    }

    // Public so that the step lambdas can query the return as r.d.
    const DatosDeclaracion& d;

    // The counter is raised before it is formatted with "000", so the first line reads "001"
    // followed by the text. Every call, including those made through noVerificado, clears
    // consistente.
    void inconsistencia(const QString& texto)
    {
        m_resultado.consistente = false;
        ++m_resultado.inconsistencias;
        escribir(basic::Format(m_resultado.inconsistencias, QStringLiteral("000")) + texto);
    }

    // A check that could not run is never passed over: it is numbered and written as
    // an inconsistency would be, so the return cannot be taken for consistent.
    void noVerificado(const QString& que, const QString& error)
    {
        m_resultado.completa = false;
        const QString linea = QStringLiteral(") No se pudo verificar %1: %2").arg(que, error);
        // The message kept for the caller has no ") " prefix; only the line written to the file,
        // through inconsistencia, carries the number and ") ".
        m_resultado.fallas << QStringLiteral("No se pudo verificar %1: %2").arg(que, error);
        inconsistencia(linea);
    }

    // Drops the line when the file failed to open, so the checks still run and the counters still
    // count.
    void escribir(const QString& linea)
    {
        if (m_salida.abierta())
            m_salida.escribirLinea(linea);
    }

private:
    SalidaTexto& m_salida;
    ResultadoRevision& m_resultado;
};

// The two readings of a box text: by its leading number, and as a whole number (which
// fails with a type mismatch on a text that is not one).
double lectura(const QString& texto)
{
    // Reads only the leading number: "12abc" reads as 12 and never throws.
    return basic::Val(texto);
}
double estricta(const QString& texto)
{
    // Throws a type mismatch on any text that is not wholly a number. Inside a step, ejecutarPaso
    // catches that and reports the step as not verified rather than as compared.
    return basic::CDbl(basic::Variant(texto));
}

struct Paso {
    // Used only when the step throws, in the "No se pudo verificar %1" line.
    QString que; // what a failure line names: "la casilla 123", "los vehículos"
    std::function<void(Revision&)> ejecutar;
};

// Rule A: the box against the sum of its detail rows, both without sign; an empty box
// only against a positive detail.
Paso reglaA(const QString& casilla, const QString& tabla, const QString& columna)
{
    return { QStringLiteral("la casilla %1").arg(casilla), [=](Revision& r) {
                const QString b = r.d.casillaGrabada(casilla);
                const double s = r.d.sumaDetalleCasilla(tabla, columna, casilla);
                // Both sides are compared without sign, so a box of "-150" against a detail of 150
                // passes. An empty box fails only when the detail sums above zero, so a negative
                // or zero sum with an empty box passes.
                const bool mal = b.isEmpty() ? s > 0 : std::fabs(s) != std::fabs(estricta(b));
                if (mal)
                    r.inconsistencia(TextoGenerico.arg(casilla));
            } };
}

// Rule B: additions or deductions detail plus the credits of a companion box.
Paso reglaB(const QString& casilla, const QString& casillaCredito)
{
    return { QStringLiteral("la casilla %1").arg(casilla), [=](Revision& r) {
                const QString b = r.d.casillaGrabada(casilla);
                const double s1 = r.d.sumaDetalleCasilla(
                    QStringLiteral("F925ADICDEDUC"), QStringLiteral("mto_adic_deduc"), casilla);
                bool mal;
                if (b.isEmpty()) {
                    mal = s1 > 0;
                } else {
                    // The credits are only queried when the box is filled. For example, a detail
                    // of 100 and credits of 20 pass only with a box of 120.
                    const double s2 = r.d.sumaDetalleCasilla(
                        QStringLiteral("F929CREDITOS"), QStringLiteral("mto_credito"), casillaCredito);
                    mal = std::fabs(s1) + std::fabs(s2) != std::fabs(estricta(b));
                }
                if (mal)
                    r.inconsistencia(TextoGenerico.arg(casilla));
            } };
}

// Rule C: the donations rounded to cents and then to a whole number before comparing.
Paso reglaC()
{
    const QString casilla = QStringLiteral("227");
    return { QStringLiteral("la casilla %1").arg(casilla), [=](Revision& r) {
                const QString b = r.d.casillaGrabada(casilla);
                const double s = r.d.sumaDetalleCasilla(
                    QStringLiteral("F929DONAC"), QStringLiteral("mto_donacion"), casilla);
                bool mal;
                if (b.isEmpty()) {
                    mal = s > 0;
                } else {
                    // Two formats round the donations in two stages. A sum of 10.456 becomes
                    // "10.46" and then "10", and 10 is compared with the box. The parenthesised
                    // section never applies because the sum is taken without sign.
                    const QString centavos
                        = basic::Format(std::fabs(s), QStringLiteral("###########0.00;(###########0.00)"));
                    const QString entero = basic::Format(
                        basic::Variant(centavos), QStringLiteral("###########0;(###########0)"));
                    mal = basic::CDbl(basic::Variant(entero)) != std::fabs(estricta(b));
                }
                if (mal)
                    r.inconsistencia(TextoGenerico.arg(casilla));
            } };
}

// Rule D: a payment box against the monthly rows of its assistant, the sum with its sign.
Paso reglaD(const QString& casilla, const QString& tipo, const QString& texto)
{
    return { QStringLiteral("la casilla %1").arg(casilla), [=](Revision& r) {
                const QString b = r.d.casillaGrabada(casilla);
                // tipo selects the assistant rows for cuentaActa and sumaActa. The sum keeps its
                // sign while the box is read without sign and by its leading number, so a negative
                // sum never matches a filled box. texto is the whole failure line, not
                // TextoGenerico.
                const bool mal
                    = b.isEmpty() ? r.d.cuentaActa(tipo) > 0 : r.d.sumaActa(tipo) != std::fabs(lectura(b));
                if (mal)
                    r.inconsistencia(texto);
            } };
}

Paso vehiculos()
{
    return { QStringLiteral("la casilla 877"), [](Revision& r) {
                const QString b = r.d.casillaGrabada(QStringLiteral("877"));
                // An empty box 877 is not checked at all.
                if (b.isEmpty())
                    return;
                // The F947VEHIC row count must equal the box value without sign.
                if (r.d.cuentaFilas(QStringLiteral("F947VEHIC")) != std::fabs(lectura(b)))
                    r.inconsistencia(QStringLiteral(
                        ") El valor de la casilla Total de vehículos asignados a actividades de dirección no "
                        "coincide con lo ingresado."));
            } };
}

// Steps 2 to 4: the mining concessions with and without agreement; the missing-box
// checks run only when the count was not compared.
Paso concesionesMineras()
{
    return { QStringLiteral("las casillas 228 y 238"),
        [](Revision& r) {
            const QString c228 = r.d.casillaGrabada(QStringLiteral("228"));
            const QString c238 = r.d.casillaGrabada(QStringLiteral("238"));
            // With both boxes filled, a box 228 above zero means one more concession row than box
            // 238 (228=1 and 238=3 need 4 rows). A box 228 of zero needs exactly box 238 rows.
            if (!c228.isEmpty() && !c238.isEmpty()) {
                const double v228 = std::fabs(lectura(c228));
                const double v238 = std::fabs(lectura(c238));
                const long filas = r.d.cuentaFilas(QStringLiteral("F941MINERIA"));
                if (v228 > 0 && filas != v238 + 1)
                    r.inconsistencia(QStringLiteral(
                        ") Los valores de la casilla 228 y de la casilla 238 no coinciden con la cantidad "
                        "de concesiones de mineria con convenio y sin convenio."));
                else if (v228 == 0 && filas != v238)
                    r.inconsistencia(QStringLiteral(") El valor de la casilla 238 no coincide con la "
                                                    "cantidad de concesiones de mineria con convenio."));
                // Once the counts were compared, the missing-box checks below are skipped.
                return;
            }
            // The missing-box checks apply only when box 822 holds exactly "1".
            if (r.d.casillaGrabada(QStringLiteral("822")) != QLatin1String("1"))
                return;
            // With both boxes empty, two numbered lines are written, the one for box 238 first.
            if (c238.isEmpty())
                r.inconsistencia(QStringLiteral(") No ha ingresado la cantidad de concesiones de mineria "
                                                "con convenio en la casilla 238"));
            if (c228.isEmpty())
                r.inconsistencia(QStringLiteral(") No ha ingresado la cantidad de concesiones de mineria "
                                                "sin convenio en la casilla 228"));
        } };
}

Paso empresasReorganizadas()
{
    return { QStringLiteral("la casilla 278"), [](Revision& r) {
                // Unlike vehiculos, box 278 is compared with the F923REOEMP row count even when it
                // is empty.
                const double v = std::fabs(lectura(r.d.casillaGrabada(QStringLiteral("278"))));
                if (r.d.cuentaFilas(QStringLiteral("F923REOEMP")) != v)
                    r.inconsistencia(QStringLiteral(") El valor de la casilla 278 Cantidad de empresas "
                                                    "participantes  no coincide con el detalle ingresado."));
            } };
}

// Steps 14 and 15: the per-column detail of the mining and hydrocarbon annexes against
// the totals of their concessions and lots.
Paso detalleMinasHidrocarburos(const QString& que, const QString& tablaDetalle, const QString& prefijo,
    int columnas, const QString& columnaTotal, const QString& texto)
{
    return { que, [=](Revision& r) {
                double detalle = 0;
                // Sums the numbered columns prefix1 to prefixN, for example mto_adicion_1 through
                // mto_adicion_44, keeping their signs. Only the final total is taken without sign.
                for (int i = 1; i <= columnas; ++i)
                    detalle += r.d.sumaColumna(tablaDetalle, prefijo + QString::number(i));
                const double totales
                    = std::fabs(r.d.sumaColumna(QStringLiteral("F921HIDROCAR"), columnaTotal))
                    + std::fabs(r.d.sumaColumna(QStringLiteral("F941MINERIA"), columnaTotal));
                // The concession totals of both tables are added without sign before the
                // comparison.
                if (std::fabs(detalle) != totales)
                    r.inconsistencia(texto);
            } };
}

Paso lotesHidrocarburos()
{
    return { QStringLiteral("las casillas 275, 276 y 277"), [](Revision& r) {
                double suma = 0;
                // Each box is taken without sign before it is added to the sum.
                for (const char* c : { "275", "276", "277" })
                    suma += std::fabs(lectura(r.d.casillaGrabada(QLatin1String(c))));
                if (suma != r.d.cuentaFilas(QStringLiteral("F921HIDROCAR")))
                    r.inconsistencia(
                        QStringLiteral(") La suma de los valores de las casillas 275,276 y 277 no "
                                       "coincide con la cantidad de concesiones de hidrocarburos."));
            } };
}

// Step 12: the balance boxes of the chart of accounts chosen in box 870.
struct CasillaBalance {
    const char* casilla;
    const char* tabla;
    const char* columna;
};

// The list is used only when box 870 is "1"; any other value of box 870 selects
// BalancePlanEmpresarial. The order of each list is the order its lines are numbered.
const std::vector<CasillaBalance> BalancePlanRevisado = {
    { "301", "F915CASEF", "saldo" },
    { "303", "F915CASEF", "saldo" },
    { "304", "F915CASEF", "saldo" },
    { "335", "F915CASEF", "saldo" },
    { "337", "F915CASEF", "saldo" },
    { "317", "F915MOV_IME", "SaldoFin" },
    { "328", "F915MOVDA_IME", "SaldoFin" },
};

const std::vector<CasillaBalance> BalancePlanEmpresarial = {
    { "361", "F915CASEF", "saldo" },
    { "362", "F915CASEF", "saldo" },
    { "367", "F915CASEF", "saldo" },
    { "364", "F915CASEF", "saldo" },
    { "365", "F915CASEF", "saldo" },
    { "404", "F915CASEF", "saldo" },
    { "405", "F915CASEF", "saldo" },
    { "407", "F915CASEF", "saldo" },
    { "408", "F915CASEF", "saldo" },
    { "380", "F915MOV_IME", "SaldoFin" },
    { "381", "F915MOV_IME", "SaldoFin" },
    { "382", "F915MOV_IME", "SaldoFin" },
    { "383", "F915MOVDA_IME", "SaldoFin" },
};

// Declared ahead because balance runs its boxes through it, and it is defined after catalogo.
void ejecutarPaso(Revision& r, const Paso& paso);

Paso balance()
{
    return { QStringLiteral("la casilla 870"), [](Revision& r) {
                const bool revisado = r.d.casillaGrabada(QStringLiteral("870")) == QLatin1String("1");
                // Each box is its own nested step, so a failure in one is reported under that box
                // and the rest still run. Only a failure reading box 870 reaches the outer step
                // named "la casilla 870".
                for (const CasillaBalance& c : revisado ? BalancePlanRevisado : BalancePlanEmpresarial)
                    ejecutarPaso(r,
                        reglaA(QLatin1String(c.casilla), QLatin1String(c.tabla), QLatin1String(c.columna)));
            } };
}

// The catalogue of checks in the order of their numbered lines.
std::vector<Paso> catalogo()
{
    // The order of this list fixes the numbering of the lines. The list is rebuilt on each call.
    return {
        vehiculos(),
        concesionesMineras(),
        empresasReorganizadas(),
        reglaA(QStringLiteral("123"), QStringLiteral("F947RTAFTEEXT"), QStringLiteral("mto_impuesto")),
        reglaA(QStringLiteral("136"), QStringLiteral("F929CREDITOS"), QStringLiteral("mto_credito")),
        reglaA(QStringLiteral("125"), QStringLiteral("F929CREDITOS"), QStringLiteral("mto_credito")),
        reglaD(QStringLiteral("130"), QStringLiteral("8"),
            QStringLiteral(
                ") Las Retenciones renta de tercera categoría de la casilla 130 no coinciden con el "
                "detalle")),
        reglaB(QStringLiteral("103"), QStringLiteral("546")),
        reglaB(QStringLiteral("105"), QStringLiteral("554")),
        balance(),
        reglaC(),
        detalleMinasHidrocarburos(QStringLiteral("las adiciones de minería e hidrocarburos"),
            QStringLiteral("F941ADMINH"), QStringLiteral("mto_adicion_"), 44, QStringLiteral("mto_adiciones"),
            QStringLiteral(") El valor de la suma de las adiciones no coincide en la sección "
                           "de minerías o hidrocarburos.")),
        detalleMinasHidrocarburos(QStringLiteral("las deducciones de minería e hidrocarburos"),
            QStringLiteral("F941DEMINH"), QStringLiteral("mto_deduc_"), 10, QStringLiteral("mto_deduccione"),
            QStringLiteral(") El valor de la suma de las deducciones no coincide en la "
                           "sección de minerías o hidrocarburos.")),
        lotesHidrocarburos(),
        reglaA(QStringLiteral("129"), QStringLiteral("F929CREDITOS"), QStringLiteral("mto_credito")),
        reglaD(QStringLiteral("128"), QStringLiteral("4"),
            QStringLiteral(") Los pagos a cuenta mensuales de la casilla 128 no coinciden con el detalle")),
    };
}

void ejecutarPaso(Revision& r, const Paso& paso)
{
    // Lines the step already wrote before it threw stay in the file, and the not-verified line
    // follows them with the next number.
    try {
        paso.ejecutar(r);
    } catch (...) {
        r.noVerificado(paso.que, textoDeError(std::current_exception()));
    }
}

QString lineaFechaHora()
{
    // The time is read once, so the date and time halves of the line come from the same moment.
    // The two are separated by 70 blanks.
    const QDateTime ahora = basic::Now();
    return basic::Format(basic::Variant::fromDate(ahora), QStringLiteral("dd/mm/yyyy")) + QString(70, u' ')
        + basic::Format(basic::Variant::fromDate(ahora), QStringLiteral("hh:mm:ss"));
}

} // namespace

ResultadoRevision RevisarInconsistencias(
    const DatosDeclaracion& datos, const QString& formulario, SalidaTexto& salida, const QString& rutaErr)
{
    ResultadoRevision resultado;
    // A file that cannot be created does not stop the run: the checks still run and count, with
    // their lines dropped by escribir.
    try {
        salida.abrir(rutaErr);
    } catch (...) {
        resultado.completa = false;
        resultado.fallas << QStringLiteral("No se pudo crear el archivo %1: %2")
                                .arg(rutaErr, textoDeError(std::current_exception()));
    }
    Revision r(datos, salida, resultado);
    r.escribir(lineaFechaHora());
    r.escribir(QString());
    r.escribir(QString());
    r.escribir(QString(20, u' ')
        + QStringLiteral("Resumen de Inconsistencias en Información a Enviar - Formulario ") + formulario);

    bool hayDeclaracion = false;
    try {
        // A query that throws is reported as not verified, and hayDeclaracion stays false, so the
        // catalogue is skipped in both failure cases.
        hayDeclaracion = datos.existeCabecera();
        if (!hayDeclaracion) {
            const ClaveDeclaracion& c = datos.clave();
            const QString falta = QStringLiteral("No existe la declaración grabada del formulario %1 para el "
                                                 "documento %2 y el periodo %3.")
                                      .arg(c.formulario, c.numeroDoc, c.periodo);
            // A missing header counts as incomplete as well as inconsistent, and it gets its own
            // numbered line.
            resultado.completa = false;
            resultado.fallas << falta;
            r.inconsistencia(QStringLiteral(") ") + falta);
        }
    } catch (...) {
        r.noVerificado(
            QStringLiteral("la existencia de la declaración"), textoDeError(std::current_exception()));
    }
    if (hayDeclaracion) {
        for (const Paso& paso : catalogo())
            ejecutarPaso(r, paso);
    }

    try {
        // cerrar does nothing when the file never opened, so a failed open is reported only once.
        salida.cerrar();
    } catch (...) {
        resultado.completa = false;
        resultado.fallas << QStringLiteral("No se pudo escribir el archivo %1: %2")
                                .arg(rutaErr, textoDeError(std::current_exception()));
    }
    // Ensures that an incomplete run is never read as consistent, for example when only the close
    // failed and no line was numbered.
    if (!resultado.completa)
        resultado.consistente = false;
    return resultado;
}

void GrabarMarcaError(const QString& formulario, SalidaTexto& salida, const QString& rutaTxt)
{
    // Nothing is caught here: a failure to open, write or close reaches the caller.
    salida.abrir(rutaTxt);
    salida.escribirLinea(formulario + QStringLiteral(" ERROR"));
    salida.cerrar();
}

} // namespace hostprograms
