// Validation section 9, complementary information: legal representative, accountant,
// dependent service, the annex questions against their lists, derivatives, partners and
// vehicles. The box-137 check of the debt runs between the representative and the accountant.
#include "returnform/Frm917.h"

#include "platform/basic/Conversions.h"
#include "platform/basic/Strings.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/DataControl.h"
#include "platform/ui/TabStrip.h"
#include "returnform/Frm917Calculos.h"
#include "shared/SharedState.h"
#include "shared/core/Globals.h"

namespace returnform
{

namespace
{

// Same rule as the debt section's helper: the trimmed text decides, so "0" counts as filled and a
// box of blanks counts as empty.
bool EnBlanco(const ui::TextBox& caja)
{
    return basic::Trim(caja.Text()).isEmpty();
}

// Rows of a list as it shows them after its last refresh (none before the first one).
int Filas(const Frm917& f, const char* grid)
{
    // The count comes from the named grid's data control and its RecordCount, so it reflects what
    // that control last loaded; a grid with no data control answers 0, which callers read as "no
    // rows registered".
    const ui::DataControl* dta = f.lista(QString::fromLatin1(grid)).dta;
    return dta ? dta->RecordCount() : 0;
}

// Digits of a whole number after the place of its sign: " 5", "-5".
QString ConSigno(int n)
{
    // Str keeps a blank in the sign place of a non-negative number, so a count of 102 appended to
    // "Estan registrados " reads "Estan registrados  102".
    return basic::Str(basic::Variant(n));
}

// The open period goes between the two halves, which is why each annex message is stored in two
// parts around the year.
QString Periodo(const char* antes, const char* despues)
{
    return QString::fromUtf8(antes) + shared::gsPeriodo + QString::fromUtf8(despues);
}

// Sum of the partners' shares of the open return, Null when no row matches. The query stays in
// gsSql; the taxpayer, period and form are bound.
basic::Variant TotalSocios(const QString& ruc, bool soloTipo05)
{
    // Concatenating porcentaje with '' turns each stored share into text before val reads its
    // leading number. Only partners of document type 6 for the given key, period and form are
    // summed.
    shared::gsSql = QStringLiteral("SELECT sum(val(porcentaje & '')) as total  FROM TMPF915SOCIOS ")
        + QStringLiteral(" WHERE TIP_DOC_D=6 and DOC_ID_D=?") + QStringLiteral(" AND PERIODO=?")
        + QStringLiteral(" AND FORMULARIO=?");
    // With soloTipo05 the sum is narrowed to partners of type '05'; the second total feeds the 80%
    // rule in ValidaComplementariaSocios.
    if (soloTipo05)
        shared::gsSql += QStringLiteral(" AND tipo_socio='05'");
    // The parameters bind in the order of the ? marks: taxpayer key, then period, then form.
    auto rs = shared::db().OpenRecordset(
        shared::gsSql, jet::dbOpenSnapshot, { ruc, shared::gsPeriodo, shared::gsFormulario });
    // An aggregate without GROUP BY returns one row even when nothing matches, with a Null total.
    // Null therefore stands for "no matching partner", and callers skip their percentage checks on
    // it.
    basic::Variant total = basic::Variant::null();
    if (!rs->IsEOF())
        total = rs->Fields(QStringLiteral("Total")).Value();
    rs->Close();
    return total;
}

// The total is rounded through text to two decimals before any comparison with 100. For example,
// 60 + 40.004 formats as "100.00" and passes, while 60 + 39.9 stays 99.90 and fails.
double DosDecimales(const basic::Variant& total)
{
    return basic::Val(basic::Format(total, QStringLiteral("####0.00")));
}

} // namespace

// Legal representative, the balance option (box 137), accountant, dependent service and the
// 477/478 pair: all within the income-tax scope.
bool Frm917::ValidaComplementariaGeneral(const QString& modo)
{
    // When AmbitoRenta is false (for instance, a rectification with the Renta box unchecked), none
    // of these checks runs.
    if (!AmbitoRenta())
        return false;
    // The condition goes first. A false one passes. A true one stores the message and lets DatoMal
    // decide: only the strict mode answers true, and a listing run records the message and keeps
    // checking.
    const auto mal = [&modo, this](bool falla, const QString& mensaje) {
        if (!falla)
            return false;
        shared::gsMensaje = mensaje;
        return DatoMal(modo);
    };
    const auto u = [](const char* s) { return QString::fromUtf8(s); };

    // Both representative boxes, 225 and 226, must hold text; either one blank is enough to fail.
    if (mal(EnBlanco(txtValor(225)) || EnBlanco(txtValor(226)),
            u("Información Complementaria : Ingrese los datos del Representante Legal")))
        return true;
    // Box 138 is compared by its absolute value, so a negative balance also demands the option in
    // 137.
    if (mal(calculos::Abs(MontoCasilla(138)) > 0 && EnBlanco(txtValor(137)),
            u("Determinación de la Deuda : Tiene saldo a favor, indique la opción en la casilla 137")))
        return true;
    // The accountant counts as declared when 209 holds anything other than "26", or when 208 or
    // 211 is filled. A lone "26" in 209 with 208 and 211 blank triggers no accountant check.
    const bool contador
        = (!EnBlanco(txtValor(209)) && basic::Trim(txtValor(209).Text()) != QLatin1String("26"))
        || !EnBlanco(txtValor(208)) || !EnBlanco(txtValor(211));
    // With contador true, 209 can only be blank here when 208 or 211 was what made contador true.
    if (mal(contador && EnBlanco(txtValor(209)),
            u("Información Complementaria : Debe ingresar el código de la zona de colegiatura del contador")))
        return true;
    if (mal(contador && EnBlanco(txtValor(211)),
            u("Información Complementaria : Debe Ingresar el Nro. C.P.C. del contador")))
        return true;
    // One of the two service options must be marked; neither marked fails.
    if (mal(!OpcionMarcada("optServicio", 1) && !OpcionMarcada("optServicio", 2),
            u("Información Complementaria : Debe indicar si el servicio fue prestado en relación de "
              "dependencia.")))
        return true;
    // This pair compares the texts as they are: a box of blanks is not empty here.
    if (mal(!txtValor(478).Text().isEmpty() && txtValor(477).Text().isEmpty(),
            u("Estados Financieros-Estado de Ganancias y Pérdidas : Si ingresa información en las casilla 478 "
              "debe ingresar también la casilla 477.")))
        return true;
    return false;
}

// The annex questions: each answer is required, and "Si" requires rows in its list. A question
// counts only while the complementary page and its own sub-page are enabled.
bool Frm917::ValidaComplementariaAnexos(const QString& modo)
{
    // Tab 5 of SSTab1 is the complementary page; while it is disabled, no annex question and no
    // research check runs.
    if (!SSTab1->TabEnabled(5))
        return false;
    // pagina is the SSTab4 sub-page that holds the question. opcion is the option group, where
    // index 1 means yes and 0 means no. grid names the list whose rows back up a yes. The two
    // message pairs are the halves placed around the period.
    struct Anexo {
        int pagina;
        const char* opcion;
        const char* grid;
        const char *indicar1, *indicar2, *registrar1, *registrar2;
    };
    // Array order is checking order, so in a strict run the first failing entry's message is the
    // one reported. The two entries on page 7 and the two on page 8 are skipped together when
    // their page is disabled.
    static const Anexo anexos[] = {
        { 7, "OptMermas", "grdMermas",
            "Información complementaria - Mermas : Indicar si ha deducido gastos por mermas en el ejercicio "
            "gravable ",
            ".",
            "Información complementaria - Mermas : Sí ha deducido gastos por mermas en el ejercicio gravable ",
            " debe registrarlos." },
        { 7, "OptDesmedros", "grdDesmedros",
            "Información complementaria - Desmedros : Indicar si ha deducido gastos por desmedros en el "
            "ejercicio gravable ",
            ".",
            "Información complementaria - Desmedros : Sí ha deducido gastos por desmedros en el ejercicio "
            "gravable ",
            " debe registrarlos." },
        { 9, "OptRegalias", "grdRegalias",
            "Información complementaria - Regalías : Indicar si ha devengado Regalías a Beneficiarios "
            "domiciliados durante el ejercicio ",
            ".",
            "Información complementaria - Regalías : Si ha devengado Regalías a Beneficiarios domiciliados "
            "durante el ejercicio ",
            " debe registrarlas." },
        { 1, "optDesuso", "grdDesuso",
            "Información complementaria - desuso u obsolescencia : Indique si ha realizado deducciones por "
            "desuso u obsolescencia durante el ejercicio gravable ",
            ".",
            "Información complementaria - desuso u obsolescencia  : Si ha realizado deducciones por desuso u "
            "obsolescencia durante el ejercicio gravable ",
            " debe registrarlas." },
        { 2, "OptPerdidaExtraord", "grdPerdidasExtraord",
            "Información complementaria - Pérdidas Extraordinarias : Indique si ha sufrido pérdidas "
            "extraordinarias por caso fortuito, fuerza mayor o delitos cometidos en su perjuicio durante el "
            "ejercicio ",
            ".",
            "Información complementaria - Pérdidas Extraordinarias : Si ha sufrido pérdidas extraordinarias "
            "por caso fortuito, fuerza mayor o delitos cometidos en su perjuicio durante el ejercicio ",
            " debe registrarlas." },
        { 6, "OptAlquileres", "grdAlquileres",
            "Información complementaria - Alquileres pagados : Indique si ha pagado alquiler por algún bien "
            "mueble o inmueble durante el ejercicio ",
            ".",
            "Información complementaria - Alquileres pagados : Si ha pagado alquiler por algún bien mueble o "
            "inmueble durante el ejercicio ",
            " debe registrarlos." },
        { 8, "OptOperAdminFin", "grdAdmistOperaciones",
            "Información complementaria - Operaciones Financieras :  Indique si durante el ",
            " ha administrado operaciones financieras que correspondan a terceros.",
            "Información complementaria - Operaciones Financieras :  Si durante el ",
            " ha administrado operaciones financieras que correspondan a terceros debe registrarlas." },
        { 8, "OptOperFinAdmin", "grdOperAdministradas",
            "Información complementaria - Operaciones Financieras :  Indique si durante el ",
            " le han administrado sus operaciones financieras.",
            "Información complementaria - Operaciones Financieras :  Si durante el ",
            " le han administrado sus operaciones financieras debe registrarlas." },
    };
    for (const Anexo& a : anexos) {
        if (!SSTab4->TabEnabled(a.pagina))
            continue;
        const bool si = OpcionMarcada(a.opcion, 1);
        // Neither option marked means the question is unanswered. A yes with an empty list fails
        // in the next branch, and a no never looks at the list.
        if (!si && !OpcionMarcada(a.opcion, 0)) {
            shared::gsMensaje = Periodo(a.indicar1, a.indicar2);
            if (DatoMal(modo))
                return true;
        } else if (si && Filas(*this, a.grid) == 0) {
            shared::gsMensaje = Periodo(a.registrar1, a.registrar2);
            if (DatoMal(modo))
                return true;
        }
    }
    // Research: the answer is never required; "Si" needs a project in either list.
    if (SSTab4->TabEnabled(13) && OpcionMarcada("Opttecno", 1) && Filas(*this, "grdDirecto") == 0
        && Filas(*this, "grdIndirecto") == 0) {
        shared::gsMensaje = QString::fromUtf8(
            "Información complementaria - Gastos de Investigación: Si indica que ha realizado gastos en "
            "proyectos de investigación científica, tecnológica e innovación tecnológica debe registrarlas ");
        if (DatoMal(modo))
            return true;
    }
    return false;
}

namespace
{

// Most vehicles the return may detail, from the previous year's net income (box 876) in UITs
// of that year; each step includes its upper bound.
int LimiteVehiculos(Frm917& f)
{
    // The UIT is requested for the year before the open period; with a period of 2015, "2014" is
    // asked for. ObtenerUIT leaves its answer in sUIT, which is read next.
    f.ObtenerUIT(QString::number(basic::Val(shared::gsPeriodo) - 1, 'f', 0));
    const double uit = basic::Val(f.sUIT);
    const double ingresos
        = calculos::Monto(basic::Trim(f.txtValor(876).Text()), QStringLiteral("###############"));
    // The bounds are in UITs. Income up to 3200 UIT allows 1 vehicle, up to 16100 allows 2, up to
    // 24200 allows 3, up to 32300 allows 4, and above that 5. For example, with a UIT of 3850 and
    // income of 15,000,000, 3200×3850 = 12,320,000 is exceeded but 16100×3850 = 61,985,000 is not,
    // so the limit is 2.
    const double topes[] = { 3200, 16100, 24200, 32300 };
    int limite = 1;
    for (double t : topes) {
        if (ingresos <= t * uit)
            return limite;
        ++limite;
    }
    return limite;
}

} // namespace

// Derivatives and partner count always; vehicles and partner shares within the income-tax
// scope.
bool Frm917::ValidaComplementariaSocios(const QString& modo)
{
    const auto mal = [&modo, this](bool falla, const QString& mensaje) {
        if (!falla)
            return false;
        shared::gsMensaje = mensaje;
        return DatoMal(modo);
    };
    const auto u = [](const char* s) { return QString::fromUtf8(s); };
    // The partner row count is read once and used both for the size check and for the check that a
    // taxpayer key starting with "20" has partners.
    const int socios = Filas(*this, "grdPricipalesSocios");

    if (mal(OpcionMarcada("optIns", 1) && !OpcionMarcada("optSistema", 0) && !OpcionMarcada("optSistema", 1),
            Periodo("Información complementaria - Información General : Si ha  marcado que ha obtenido Pérdida "
                    "del ejercicio por instrumentos financieros derivados con fines distintos a los de cobertura "
                    "debe seleccionar el arrastre de pérdidas del ejercicio ",
                ".")))
        return true;
    // Fails only from 102 rows upward, and the row count is appended to the message.
    if (mal(socios > 101,
            u("Información complementaria - Socios :  Solo deben registrarse los 100 principales socios. Estan "
              "registrados ")
                + ConSigno(socios)))
        return true;
    if (!AmbitoRenta())
        return false;

    // Sub-page 4 of SSTab4 holds the vehicle questions; while it is disabled, none of them is
    // checked.
    if (SSTab4->TabEnabled(4)) {
        const QString vehiculos = u("Información Complementaria - Identificación de Vehículos");
        if (mal(!OpcionMarcada("optAutos", 1) && !OpcionMarcada("optAutos", 0),
                vehiculos
                    + u(" : Indique si está deduciendo gastos de vehículos a que se refiere el inciso w) del Art. "
                        "37° de la Ley.")))
            return true;
        if (OpcionMarcada("optAutos", 1)) {
            const int filas = Filas(*this, "grdVehiculos");
            // In a listing run a blank 876 is recorded and the run continues, so the next check
            // tests 876 again before it applies the limit.
            if (mal(EnBlanco(txtValor(876)),
                    vehiculos + u(" : Debe ingresar los Ingresos Netos Anuales del ejercicio anterior.")))
                return true;
            const int limite = LimiteVehiculos(*this);
            if (mal(!EnBlanco(txtValor(876)) && filas > limite,
                    vehiculos + u(": Debe ingresar como máximo el detalle de ") + ConSigno(limite)
                        + u(" vehículos A2,A3 y A4 asignados a actividades de dirección, representación y "
                            "administración ")))
                return true;
            // Box 877 is compared exactly with the row count, only when it holds text: "3" or
            // "2.5" against 2 rows both fail.
            const double total = basic::Val(basic::Trim(txtValor(877).Text()));
            if (EnBlanco(txtValor(877))) {
                if (mal(true,
                        vehiculos
                            + u(": Debe ingresar el total de vehículos asignados a actividades de dirección, "
                                "representación y administración.")))
                    return true;
            } else if (mal(total != filas,
                           vehiculos
                               + u(" : El total de vehículos asignados a actividades de dirección, "
                                   "representación y administración debe ser igual al total de registros "
                                   "ingresados."))) {
                return true;
            }
            // In a listing run, a positive total with no rows records this message as well as the
            // mismatch above.
            if (mal(total > 0 && filas == 0, vehiculos + u(" : Debe ingresar detalle de vehículos.")))
                return true;
        }
    }

    const QString socios100 = u("Información Complementaria - 100 Principales Socios,asociados y otros : ");
    // Only a taxpayer key starting with "20" must register partners; any other key may leave the
    // list empty.
    if (mal(RucClave().startsWith(QLatin1String("20")) && socios == 0,
            socios100
                + u("Debe consignar información de los principales socios, asociados, participacionistas y "
                    "otros.")))
        return true;
    // This sum covers every partner type; when it is Null, the 100% check is skipped, so an empty
    // list passes it.
    const basic::Variant total = TotalSocios(RucClave(), false);
    if (mal(!total.isNull() && DosDecimales(total) != 100,
            socios100
                + u("El Porcentaje de participación sobre el capital debe ser 100% en información de los "
                    "principales socios, asociados, participacionistas y otros.")))
        return true;
    const basic::Variant agrupados = TotalSocios(RucClave(), true);
    // Fails when the type-05 shares round to exactly 100, or exceed 20 while fewer than 101 rows
    // are listed. For example, type-05 shares of 25 with 30 rows fail, and 15 with 30 rows pass.
    if (mal(!agrupados.isNull()
                && (DosDecimales(agrupados) == 100 || (basic::CDbl(agrupados) > 20 && socios < 101)),
            socios100
                + u("Sr. Contribuyente, debe registrar de manera obligatoria a los 100 principales socios o a "
                    "quienes representen el 80% de la participación.")))
        return true;
    return false;
}

} // namespace returnform
