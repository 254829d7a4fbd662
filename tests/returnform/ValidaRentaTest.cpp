/*
 * Runs ValidaDeclaracion on the return window built with section 9 only, over a shared database
 * fixture. Each case restores a consistent company return, makes one change, refreshes the grids
 * and runs the check in listing mode "0". It then compares the lines written to Mens.txt with the
 * expected messages, in order. Annex rows go straight into the working tables under the open RUC
 * and reach the window only after refrescar. Mode "2" is the strict run, which stops at the first
 * failure and leaves its text in shared::gsMensaje.
 */
#include "ValidacionFixture.h"

#include "platform/basic/Conversions.h"
#include "platform/basic/Strings.h"
#include "platform/jet/Database.h"
#include "platform/jet/Transaction.h"
#include "platform/ui/DataControl.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TabStrip.h"
#include "returnform/Frm917.h"
#include "shared/SharedState.h"
#include "support/ConBaseCompartida.h"
#include "support/ScriptedMessages.h"

#include <QApplication>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace
{

// The real window with every section before the last one recording nothing: the whole
// validation frame runs, and Mens.txt holds only the income-tax, debt, ITF and complementary
// checks.
using Frm917Seccion9 = Frm917Secciones;

// Builds a QString from a UTF-8 literal, so the accented source text decodes correctly.
QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// Expected Mens.txt lines, compared exactly, including the doubled spaces in k146 and k165 and the
// trailing space in kTecno.
const QString k113 = u("Impuesto a la Renta : Debe ingresar valor en la casilla 113");
const QString kForma = u("Determinación de la Deuda : Indique la forma de pago.");
const QString k180 = u("Determinación de la Deuda : Ingrese el importe a pagar (casilla 180)");
const QString k181 = u("Determinación de la Deuda : Ingrese el importe a pagar (casilla 181)");
const QString k137 = u("Determinación de la Deuda : Tiene saldo a favor, indique la opción en la casilla 137");
const QString k155 = u("ITF: Debe ingresar Monto total de pagos realizados en el ejercicio gravable (Cas 155).");
const QString k156 = u("ITF: Debe Ingresar Monto de pagos realiz. en el ejercicio gravable - utilizando dinero en "
                       "efectivo o Medios de Pago (Cas 156).");
const QString k156Mayor = u("ITF: El monto ingresado en la casilla 156 no puede ser mayor que la casilla 155.");
const QString k146 = u("Determinación de la deuda: El  importe a pagar (casilla 180) , no puede ser mayor al saldo de "
                       "la deuda tributaria (casilla 146).");
const QString k165 = u("Determinación de la deuda: El  importe a pagar (casilla 181) , no puede ser mayor al saldo de "
                       "la deuda tributaria (casilla 165).");
const QString kRepresentante = u("Información Complementaria : Ingrese los datos del Representante Legal");
const QString kZona = u("Información Complementaria : Debe ingresar el código de la zona de colegiatura del contador");
const QString kCpc = u("Información Complementaria : Debe Ingresar el Nro. C.P.C. del contador");
const QString kServicio
    = u("Información Complementaria : Debe indicar si el servicio fue prestado en relación de dependencia.");
const QString k477 = u("Estados Financieros-Estado de Ganancias y Pérdidas : Si ingresa información en las casilla "
                       "478 debe ingresar también la casilla 477.");
const QString kMermas = u("Información complementaria - Mermas : Indicar si ha deducido gastos por mermas en el "
                          "ejercicio gravable 2015.");
const QString kMermasFilas = u("Información complementaria - Mermas : Sí ha deducido gastos por mermas en el "
                               "ejercicio gravable 2015 debe registrarlos.");
const QString kDesuso = u("Información complementaria - desuso u obsolescencia : Indique si ha realizado "
                          "deducciones por desuso u obsolescencia durante el ejercicio gravable 2015.");
const QString kDesusoFilas = u("Información complementaria - desuso u obsolescencia  : Si ha realizado deducciones "
                               "por desuso u obsolescencia durante el ejercicio gravable 2015 debe registrarlas.");
const QString kAlquileres = u("Información complementaria - Alquileres pagados : Indique si ha pagado alquiler por "
                              "algún bien mueble o inmueble durante el ejercicio 2015.");
const QString kOperAdminFin = u("Información complementaria - Operaciones Financieras :  Si durante el 2015 ha "
                                "administrado operaciones financieras que correspondan a terceros debe registrarlas.");
const QString kOperFinAdmin = u("Información complementaria - Operaciones Financieras :  Indique si durante el 2015 "
                                "le han administrado sus operaciones financieras.");
const QString kTecno = u("Información complementaria - Gastos de Investigación: Si indica que ha realizado gastos "
                         "en proyectos de investigación científica, tecnológica e innovación tecnológica debe "
                         "registrarlas ");
const QString kDerivados = u("Información complementaria - Información General : Si ha  marcado que ha obtenido "
                             "Pérdida del ejercicio por instrumentos financieros derivados con fines distintos a "
                             "los de cobertura debe seleccionar el arrastre de pérdidas del ejercicio 2015.");
// The count inside this text matches the 102-row case in DerivadosYSocios.
const QString kSocios102 = u("Información complementaria - Socios :  Solo deben registrarse los 100 principales "
                             "socios. Estan registrados  102");
const QString kAutos = u("Información Complementaria - Identificación de Vehículos : Indique si está deduciendo "
                         "gastos de vehículos a que se refiere el inciso w) del Art. 37° de la Ley.");
const QString k876 = u("Información Complementaria - Identificación de Vehículos : Debe ingresar los Ingresos "
                       "Netos Anuales del ejercicio anterior.");
// Message for income at the first bound, where one vehicle is the limit.
const QString kLimite1 = u("Información Complementaria - Identificación de Vehículos: Debe ingresar como máximo el "
                           "detalle de  1 vehículos A2,A3 y A4 asignados a actividades de dirección, "
                           "representación y administración ");
const QString k877 = u("Información Complementaria - Identificación de Vehículos: Debe ingresar el total de "
                       "vehículos asignados a actividades de dirección, representación y administración.");
const QString kTotalVehiculos = u("Información Complementaria - Identificación de Vehículos : El total de vehículos "
                                  "asignados a actividades de dirección, representación y administración debe ser "
                                  "igual al total de registros ingresados.");
const QString kDetalleVehiculos
    = u("Información Complementaria - Identificación de Vehículos : Debe ingresar detalle de vehículos.");
const QString kSinSocios = u("Información Complementaria - 100 Principales Socios,asociados y otros : Debe consignar "
                             "información de los principales socios, asociados, participacionistas y otros.");
const QString kPorcentaje = u("Información Complementaria - 100 Principales Socios,asociados y otros : El Porcentaje "
                              "de participación sobre el capital debe ser 100% en información de los principales "
                              "socios, asociados, participacionistas y otros.");
const QString kTipo05 = u("Información Complementaria - 100 Principales Socios,asociados y otros : Sr. "
                          "Contribuyente, debe registrar de manera obligatoria a los 100 principales socios o a "
                          "quienes representen el 80% de la participación.");

// A new return of a company (RUC 20…) that passes every check of the section; each case then
// breaks or mends one thing.
class ValidaRentaTest : public ConBaseCompartida
{
protected:
    // Picks a company taxpayer, one whose RUC starts with "20", on a new return, then applies the
    // consistent state.
    void SetUp() override
    {
        ConBaseCompartida::SetUp();
        // Reset because the passing test expects giErrorValida still to be 0 after both runs.
        shared::giErrorValida = 0;
        // Only section 9 is given to the window.
        f = std::make_unique<Frm917Seccion9>(std::set<int> { 9 });
        f->iAccion = 0;
        f->Show();
        f->activateWindow();
        QApplication::setActiveWindow(f.get());
        ui::DoEvents();
        ASSERT_GT(f->CmbRuc->ListCount(), 0);
        int i = 0;
        // Finds the first RUC in the combo that starts with "20"; the assertions stop the test if
        // the shared database has none.
        while (i < f->CmbRuc->ListCount() && !f->CmbRuc->List(i).startsWith(QLatin1String("20")))
            ++i;
        ASSERT_LT(i, f->CmbRuc->ListCount());
        f->CmbRuc->setListIndex(i);
        // RucClave is the key stored with every working-table row that fila writes, so it must
        // keep the company prefix.
        ruc = f->RucClave();
        ASSERT_TRUE(ruc.startsWith(QLatin1String("20")));
        consistente();
    }
    void TearDown() override
    {
        // The window is hidden and destroyed before the base fixture's teardown runs.
        f->hide();
        f.reset();
        ConBaseCompartida::TearDown();
    }

    // Sets only option i of the named array to true.
    void marcar(const char* arreglo, int i) { f->opcion(u(arreglo))(i).setValue(true); }
    // Clears every option in the array, leaving the question unanswered.
    void desmarcar(const char* arreglo)
    {
        for (auto& [i, o] : f->opcion(u(arreglo)))
            o->setValue(false);
    }
    void caja(int n, const char* t) { f->txtValor(n).setText(u(t)); }

    // The state every case starts from.
    void consistente()
    {
        // Index 0 is the "No" answer as these cases use it. Rectification, ITF and unaffectedness
        // get "No", both rectification boxes are unchecked, and the payment method is "E".
        marcar("OptRectifica", 0);
        f->ChkRenta->setValue(ui::vbUnchecked);
        f->ChkITF->setValue(ui::vbUnchecked);
        marcar("OptITF", 0);
        marcar("OptInafectacion", 0);
        f->FormaDePagoQAF1->setFormapago(QStringLiteral("E"));
        // Every box a case touches is blanked first, so no change from an earlier case survives
        // into the next.
        for (int n : { 113, 180, 181, 146, 165, 138, 137, 155, 156, 225, 226, 208, 209, 211, 477, 478, 876, 877 })
            caja(n, "");
        // Undoes the cases that lock 113 or disable 181.
        f->txtValor(113).setLocked(false);
        f->txtValor(181).setEnabled(true);
        // Zeros satisfy the required-value checks. Box 146 stays blank and counts as zero, so 180
        // at "1" fails while "0" passes.
        caja(113, "0");
        caja(180, "0");
        caja(181, "0");
        // Representative data: blanking 226 gives kRepresentante.
        caja(225, "01");
        caja(226, "12345678");
        marcar("optServicio", 2);
        // Every annex question is answered "No", so none of them asks for rows.
        for (const char* a : { "OptMermas", "OptDesmedros", "OptRegalias", "optDesuso", "OptPerdidaExtraord",
                 "OptAlquileres", "OptOperAdminFin", "OptOperFinAdmin", "optIns", "optAutos", "Opttecno" })
            marcar(a, 0);
        // With no system chosen, a "Si" to derivatives fails until option 1 of optSistema is
        // marked.
        desmarcar("optSistema");
        // The complementary page and all 14 annex sub-tabs are enabled, because a disabled page
        // skips its questions.
        f->SSTab1->setTabEnabled(5, true);
        for (int p = 0; p < 14; ++p)
            f->SSTab4->setTabEnabled(p, true);
        // Empties the working tables so rows from earlier cases or tests do not count.
        for (const char* t : { "TMPF915SOCIOS", "TMPF915MERMAS", "TMPF923DESUSO", "TMPF923OPERFIN", "TMPF947GASINV",
                 "TMPF947VEHIC" })
            shared::db().Execute(u("DELETE FROM ") + u(t));
        // A single type "01" partner holding "100" satisfies every partner check.
        socio("01", "100");
        // Grids re-read the tables after the direct SQL changes.
        refrescar();
    }

    void socio(const char* tipo, const char* porcentaje, int veces = 1)
    {
        // All the rows are written inside one transaction, which is committed after the loop.
        jet::Transaction t(shared::db());
        for (int i = 0; i < veces; ++i)
            fila("TMPF915SOCIOS", "tipo_socio, tipo_doc_socio, porcentaje, nro_doc_socio", { u(tipo), 1, u(porcentaje) });
        t.commit();
    }
    // One row of the open return in a working table: the named columns take the values, and the
    // last one a number of its own so that keys never repeat.
    void fila(const char* tabla, const char* columnas, QList<basic::Variant> valores)
    {
        // The RUC fills DOC_ID_D, the only placeholder before the named columns.
        valores.prepend(ruc);
        // The counter is pre-incremented and never reset, so after socio("01", "1", 100) the rows
        // carry 100 distinct document numbers even across cases.
        valores << basic::Variant(QString::number(++unico));
        QString marcas;
        // One ", ?" per value after the RUC. socio passes three values plus the counter, so four
        // marks follow the fixed PERIODO and FORMULARIO literals.
        for (int i = 1; i < valores.size(); ++i)
            marcas += QStringLiteral(", ?");
        shared::db().Execute(u("INSERT INTO ") + u(tabla) + u(" (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, ")
                + u(columnas) + u(") VALUES (6, ?, '2015', '0947'") + marcas + u(")"),
            valores);
    }
    void mermas() { fila("TMPF915MERMAS", "ind_inf_tecnico, tip_documento, num_documento, num_inf_tecnico", { 1, 1, u("1") }); }
    // A type 1 row does not satisfy a "Si" to OptOperAdminFin; the related case in
    // PreguntasDeAnexos still expects kOperAdminFin.
    void operacion(int tipo) { fila("TMPF923OPERFIN", "ind_tipo_oper, correl_cont", { tipo }); }
    // Type 2 is the indirect project that satisfies a "Si" to research in PreguntasDeAnexos.
    void proyecto(int tipo) { fila("TMPF947GASINV", "tip_proyecto, correl_proyecto", { tipo }); }
    void vehiculo() { fila("TMPF947VEHIC", "semana, cod_categ, des_placa", { 1, u("A2") }); }
    void refrescar()
    {
        // Refreshes each grid's data control so rows inserted or deleted through SQL show up in
        // the window.
        for (const char* g : { "grdPricipalesSocios", "grdMermas", "grdDesmedros", "grdRegalias", "grdDesuso",
                 "grdPerdidasExtraord", "grdAlquileres", "grdAdmistOperaciones", "grdOperAdministradas", "grdDirecto",
                 "grdIndirecto", "grdVehiculos" })
            f->lista(u(g)).dta->Refresh();
    }

    QStringList lineasMens() const
    {
        // Reads the Mens.txt that the check writes under gsSysPath.
        QFile a(shared::gsSysPath + QStringLiteral("Mens.txt"));
        if (!a.open(QIODevice::ReadOnly))
            return { QStringLiteral("<missing>") };
        const QString t = QString::fromLatin1(a.readAll()); // Windows-1252: the accents are Latin-1
        // Splits on CRLF and drops empty lines, so a trailing line break adds nothing.
        QStringList l = t.split(QStringLiteral("\r\n"));
        l.removeAll(QString());
        return l;
    }

    struct Caso {
        const char* que;
        std::function<void()> preparar;
        QStringList mensajes; // in listing mode, in order
    };
    // Joining both sides with newlines makes gtest print the whole expected and actual text when
    // they differ.
    void correr(const std::vector<Caso>& casos)
    {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.que);
            consistente();
            c.preparar();
            refrescar();
            f->ValidaDeclaracion(QStringLiteral("0"));
            EXPECT_EQ(lineasMens().join(u("\n")).toStdString(), c.mensajes.join(u("\n")).toStdString());
        }
    }

    support::ScriptedMessages cajas;
    std::unique_ptr<Frm917Seccion9> f;
    QString ruc;
    // Source of fila's unique last-column value, kept for the fixture's lifetime.
    int unico = 0;
};

TEST_F(ValidaRentaTest, UnaDeclaracionConsistentePasaEnAmbosModos)
{
    // Strict mode and listing mode both return true on the consistent return, write no line, and
    // leave giErrorValida at 0.
    EXPECT_TRUE(f->ValidaDeclaracion(QStringLiteral("2")));
    EXPECT_TRUE(f->ValidaDeclaracion(QStringLiteral("0")));
    EXPECT_EQ(lineasMens(), QStringList());
    EXPECT_EQ(shared::giErrorValida, 0);
}

TEST_F(ValidaRentaTest, ImpuestoPagoYDeuda)
{
    // A space in 113 counts as blank. Blank 113 is excused when the box is locked or mining is
    // "Si". Method "X" fails while "C" passes. Box 138 at "(50)" needs 137. 180 at 1 exceeds blank
    // 146 and 70 equals 70. 181 at 11 exceeds 165 at 10.
    correr({
        { "113 blank", [&] { caja(113, " "); }, { k113 } },
        { "113 locked", [&] { caja(113, ""); f->txtValor(113).setLocked(true); }, {} },
        { "113 blank, mining", [&] { caja(113, ""); marcar("OptMineria", 1); }, {} },
        { "no method", [&] { f->FormaDePagoQAF1->setFormapago("X"); }, { kForma } },
        { "cheque", [&] { f->FormaDePagoQAF1->setFormapago("C"); }, {} },
        { "180 blank", [&] { caja(180, ""); }, { k180 } },
        { "unaffected: no method, 180 blank, 181 still asked",
            [&] {
                // A "Si" to unaffectedness excuses the method and box 180 but, per the expected
                // list, not an enabled and blank box 181.
                marcar("OptInafectacion", 1);
                // The unaffected answer settles the ITF question "No", which locks 181; the
                // check itself must still ask for an open 181.
                f->txtValor(181).setEnabled(true);
                f->FormaDePagoQAF1->setFormapago("");
                caja(180, "");
                caja(181, "");
            },
            { k181 } },
        { "181 blank but disabled", [&] { caja(181, ""); f->txtValor(181).setEnabled(false); }, {} },
        { "138 negative without 137", [&] { caja(138, "(50)"); }, { k137 } },
        { "138 with 137", [&] { caja(138, "50"); caja(137, "2"); }, {} },
        { "180 above 146", [&] { caja(180, "1"); }, { k146 } },
        { "180 equal to 146", [&] { caja(146, "70"); caja(180, "70"); }, {} },
        { "181 above 165", [&] { caja(165, "10"); caja(181, "11"); }, { k165 } },
    });
}

TEST_F(ValidaRentaTest, PagosDelITF)
{
    // Builds a case that answers "Si" to ITF and fills 155 and 156; the strings are captured by
    // value so the case outlives this call.
    const auto itf = [&](const char* c155, const char* c156) {
        return [=, this] {
            marcar("OptITF", 1);
            caja(155, c155);
            caja(156, c156);
        };
    };
    // The comparison ignores sign: "(100)" against 101 fails, while 100 against "(100)" passes.
    // Answering "No" excuses both boxes.
    correr({
        { "both blank", itf("", ""), { k155 } },
        { "156 blank", itf("100", " "), { k156 } },
        { "156 above 155 without sign", itf("(100)", "101"), { k156Mayor } },
        { "equal", itf("100", "(100)"), {} },
        { "ITF answered No", [&] { itf("", "")(); marcar("OptITF", 0); }, {} },
    });
}

TEST_F(ValidaRentaTest, RepresentanteContadorYServicio)
{
    // An accountant RUC alone gives the zone message and then the C.P.C. message. Zone 26 alone
    // does not name an accountant, while 15 alone asks for the number. A 477 of spaces counts as
    // given, unlike a space in 113.
    correr({
        { "226 blank", [&] { caja(226, ""); }, { kRepresentante } },
        { "accountant RUC alone", [&] { caja(208, "20100070970"); }, { kZona, kCpc } },
        { "zone 26 alone is no accountant", [&] { caja(209, "26"); }, {} },
        { "zone without C.P.C.", [&] { caja(209, "15"); }, { kCpc } },
        { "no service answer", [&] { desmarcar("optServicio"); }, { kServicio } },
        { "478 without 477", [&] { caja(478, "5"); }, { k477 } },
        { "478 and 477 of blanks", [&] { caja(478, "5"); caja(477, " "); }, {} },
    });
}

TEST_F(ValidaRentaTest, PreguntasDeAnexos)
{
    // A "Si" to shrinkage needs a row, and one is enough. Unanswered disuse reports only the
    // question. Research passes with an indirect project and is not asked when unanswered. A
    // disabled complementary page skips the questions on that page.
    correr({
        { "shrinkage unanswered", [&] { desmarcar("OptMermas"); }, { kMermas } },
        { "shrinkage Si without rows", [&] { marcar("OptMermas", 1); }, { kMermasFilas } },
        { "shrinkage Si with a row", [&] { marcar("OptMermas", 1); mermas(); }, {} },
        { "disuse unanswered, then its rows", [&] { desmarcar("optDesuso"); }, { kDesuso } },
        { "disuse Si", [&] { marcar("optDesuso", 1); }, { kDesusoFilas } },
        { "rentals unanswered", [&] { desmarcar("OptAlquileres"); }, { kAlquileres } },
        { "operations for third parties of the other kind only",
            [&] {
                marcar("OptOperAdminFin", 1);
                operacion(1);
            },
            { kOperAdminFin } },
        { "operations by third parties unanswered", [&] { desmarcar("OptOperFinAdmin"); }, { kOperFinAdmin } },
        { "research Si without projects", [&] { marcar("Opttecno", 1); }, { kTecno } },
        { "research Si with an indirect project",
            [&] {
                marcar("Opttecno", 1);
                proyecto(2);
            },
            {} },
        { "research unanswered", [&] { desmarcar("Opttecno"); }, {} },
        { "unaffected: shrinkage and disuse pages disabled, rentals still asked",
            [&] {
                // With these annex sub-tabs disabled, the rentals question is still reported while
                // shrinkage and disuse are not.
                for (int p : { 1, 2, 3, 4, 7, 8, 9 })
                    f->SSTab4->setTabEnabled(p, false);
                for (const char* a : { "OptMermas", "optDesuso", "OptAlquileres" })
                    desmarcar(a);
            },
            { kAlquileres } },
        { "complementary page disabled", [&] { f->SSTab1->setTabEnabled(5, false); desmarcar("OptMermas"); }, {} },
    });
}

TEST_F(ValidaRentaTest, DerivadosYSocios)
{
    // 100 type-01 rows at 1 plus one type-05 row make 101 and pass, while two type-05 rows make
    // 102 and fail. Shares of 99.5 fail and 99.996 is accepted as 100. A type-05 row of 25 next to
    // 50 rows of 1.5 totals 100 but still gives kTipo05; next to 100 rows of 0.75 it passes.
    correr({
        { "derivatives without system", [&] { marcar("optIns", 1); }, { kDerivados } },
        { "derivatives with system B", [&] { marcar("optIns", 1); marcar("optSistema", 1); }, {} },
        { "101 partners pass the count",
            [&] {
                // The consistent partner is deleted so that only the rows inserted below count.
                shared::db().Execute(u("DELETE FROM TMPF915SOCIOS"));
                socio("01", "1", 100);
                socio("05", "0");
            },
            {} },
        { "102 partners",
            [&] {
                shared::db().Execute(u("DELETE FROM TMPF915SOCIOS"));
                socio("01", "1", 100);
                socio("05", "0", 2);
            },
            { kSocios102 } },
        { "no partners", [&] { shared::db().Execute(u("DELETE FROM TMPF915SOCIOS")); }, { kSinSocios } },
        { "shares 99.5", [&] { shared::db().Execute(u("UPDATE TMPF915SOCIOS SET porcentaje='99.5'")); },
            { kPorcentaje } },
        { "shares round to 100", [&] { shared::db().Execute(u("UPDATE TMPF915SOCIOS SET porcentaje='99.996'")); },
            {} },
        { "one grouping row of 100",
            [&] { shared::db().Execute(u("UPDATE TMPF915SOCIOS SET tipo_socio='05'")); }, { kTipo05 } },
        { "grouping row of 25 with 50 rows",
            [&] {
                shared::db().Execute(u("DELETE FROM TMPF915SOCIOS"));
                socio("01", "1.5", 50);
                socio("05", "25");
            },
            { kTipo05 } },
        { "grouping row of 25 with 101 rows",
            [&] {
                shared::db().Execute(u("DELETE FROM TMPF915SOCIOS"));
                socio("01", "0.75", 100);
                socio("05", "25");
            },
            {} },
    });
}

TEST_F(ValidaRentaTest, Vehiculos)
{
    // The UIT of 2014 from the catalogue, and the income that reaches exactly its first bound.
    f->ObtenerUIT(QStringLiteral("2014"));
    // sUIT is parsed as a number, which must be positive for the bounds to mean anything.
    const double uit = basic::Val(f->sUIT);
    ASSERT_GT(uit, 0);
    // tope is 3200 UITs with no decimals and sobre is one unit more; a UIT of 1000 would give
    // 3200000 and 3200001.
    const QByteArray tope = QByteArray::number(3200 * uit, 'f', 0);
    const QByteArray sobre = QByteArray::number(3200 * uit + 1, 'f', 0);
    // Builds a case that answers "Si" to vehicles, fills 876 and 877 and inserts filas vehicle
    // rows; the byte array is captured by value.
    const auto autos = [&](QByteArray c876, const char* c877, int filas) {
        return [=, this] {
            marcar("optAutos", 1);
            caja(876, c876.constData());
            caja(877, c877);
            for (int i = 0; i < filas; ++i)
                vehiculo();
        };
    };
    // At the bound, two vehicles exceed the limit of one; one unit above it, two pass. Box 877
    // must equal the number of rows, and with no rows the detail message follows the total
    // message.
    correr({
        { "unanswered", [&] { desmarcar("optAutos"); }, { kAutos } },
        { "876 blank", autos("", "0", 0), { k876 } },
        { "two vehicles at the first bound", autos(tope, "2", 2), { kLimite1 } },
        { "two vehicles one unit above", autos(sobre, "2", 2), {} },
        { "877 blank", autos(sobre, " ", 1), { k877 } },
        { "877 of 2 with none", autos(sobre, "2", 0), { kTotalVehiculos, kDetalleVehiculos } },
        { "877 of 1 with two", autos(sobre, "1", 2), { kTotalVehiculos } },
        { "vehicles page disabled", [&] { f->SSTab4->setTabEnabled(4, false); desmarcar("optAutos"); }, {} },
    });
    // The check compares sUIT with its trimmed form, so the value left by the validation must
    // carry no surrounding blanks.
    EXPECT_EQ(f->sUIT, basic::Trim(f->sUIT)) << "the UIT of the year before stays in sUIT";
}

// A rectification of the ITF alone: the income-tax checks and the annexes skipped (the window
// disables the complementary page), the payment method, 181, the ITF chain, derivatives and
// the partner count still asked.
TEST_F(ValidaRentaTest, RectificacionDelITFSolo)
{
    // Expected order: payment method, 181, derivatives, then 155. A blank 113, 180 and 226, a
    // blank 146 and no partner rows are all left unreported.
    correr({
        { "ITF only",
            [&] {
                marcar("OptRectifica", 1);
                f->ChkITF->setValue(ui::vbChecked);
                f->SSTab1->setTabEnabled(5, false);
                // These blanks would each fail a full return.
                for (int n : { 113, 180, 181, 226 })
                    caja(n, "");
                caja(138, "9");
                caja(146, "");
                f->txtValor(181).setEnabled(true);
                f->FormaDePagoQAF1->setFormapago("");
                marcar("OptITF", 1);
                marcar("optIns", 1);
                desmarcar("optAutos");
                shared::db().Execute(u("DELETE FROM TMPF915SOCIOS"));
            },
            { kForma, k181, kDerivados, k155 } },
        { "no rectification answer: only the method",
            [&] {
                // With rectification unanswered, only the method is reported, even though 113 is
                // blank, 180 at 5 exceeds blank 146, and ITF "Si" leaves 155 blank.
                desmarcar("OptRectifica");
                f->FormaDePagoQAF1->setFormapago("");
                caja(113, "");
                caja(180, "5");
                marcar("OptITF", 1);
            },
            { kForma } },
    });
}

TEST_F(ValidaRentaTest, EstrictoSeDetieneEnLaPrimera)
{
    caja(226, "");
    desmarcar("optServicio");
    caja(180, "3");
    // Strict mode stops at the representative, although the service answer is missing and 180 at 3
    // exceeds blank 146.
    EXPECT_FALSE(f->ValidaDeclaracion(QStringLiteral("2")));
    EXPECT_EQ(shared::gsMensaje, kRepresentante);

    // Box 137 stands between the representative and the accountant.
    caja(226, "12345678");
    // A nonzero 138 with 137 empty is enough to fail here, ahead of the accountant RUC that lacks
    // a zone and number.
    caja(138, "7");
    caja(208, "20100070970");
    EXPECT_FALSE(f->ValidaDeclaracion(QStringLiteral("2")));
    EXPECT_EQ(shared::gsMensaje, k137);

    // With 138 at 0 and no accountant, the strict run reaches the service question before the
    // 180-over-146 check that is still pending.
    caja(138, "0");
    caja(208, "");
    EXPECT_FALSE(f->ValidaDeclaracion(QStringLiteral("2")));
    EXPECT_EQ(shared::gsMensaje, kServicio);
}

} // namespace
