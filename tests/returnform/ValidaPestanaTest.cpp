/*
 * Drives ValidaContForm1, the identification-tab check, on a return form whose identification
 * answers are all filled in, and reads back the single critical message the check shows. Each
 * table case reopens the form, makes one change and compares the text. It also checks that SSTab1
 * is on tab 0 again and, where given, which SSTab2 sub-tab was selected. Separate tests cover the
 * length of the order number, the mining and Amazon questions, the reorganisation date, leaving
 * the tab by clicking its header, and where focus lands after the message.
 */
#include "CalculosFixture.h"

#include "platform/ui/Screen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

#include <functional>

// The identification-tab check: a new return with every identification answer given passes;
// each case breaks one answer and expects the first failing message, with tab 0 (and the
// sub-tab of the question) brought back.
namespace
{

// Fixture over CalculosTest that starts every test from a form that passes the check, with an
// empty message log.
class ValidaPestana : public CalculosTest
{
protected:
    void SetUp() override
    {
        CalculosTest::SetUp();
        completarIdentificacion();
        // Filling in the answers can record messages, so the log is emptied here and the count
        // checks in comprobar only see messages from the check itself.
        mensajes.clear();
    }
    // Runs the full TearDown/SetUp pair, so each table case starts from a freshly completed form
    // rather than one changed by the previous case.
    void reabrir()
    {
        TearDown();
        SetUp();
    }
    // Runs the check and answers the single message it showed ("" when it passed).
    QString comprobar()
    {
        mensajes.clear();
        // A pass must show no message and a failure exactly one; the expectations below check both
        // cases.
        const bool ok = f->ValidaContForm1();
        if (ok) {
            EXPECT_EQ(mensajes.count(), 0u);
            return QString();
        }
        EXPECT_EQ(mensajes.count(), 1u);
        // Keeps last() from running on an empty list after the count expectation has already
        // failed; the sentinel text then makes the caller's comparison fail as well.
        if (mensajes.count() == 0)
            return QStringLiteral("<no message>");
        EXPECT_EQ(mensajes.last().icon, win::vbCritical);
        EXPECT_EQ(mensajes.last().title, f->Caption());
        // Whatever tab a case left selected, a failure must have brought SSTab1 back to tab 0.
        EXPECT_EQ(f->SSTab1->Tab(), 0);
        return mensajes.last().text;
    }

public:
    using CalculosTest::desmarcar;
    using CalculosTest::f;
    using CalculosTest::marcar;
    // Marks option 1 of the named array, the "Si" answer as these tests use it. The using
    // declarations above make the members public, so case lambdas can call them through a
    // ValidaPestana reference.
    void si(const char* arreglo) { marcar(arreglo, 1); }
};

// Year spliced into the expected messages that name the fiscal period.
const QString kPeriodo = QStringLiteral("2015");

TEST_F(ValidaPestana, CadaRespuestaQueFaltaDaSuMensajeYSuSubpestana)
{
    // One table row: a SCOPED_TRACE label, the single change made to the completed form, the
    // expected message, and the SSTab2 sub-tab that must end up selected.
    struct Caso {
        const char* que;
        std::function<void(ValidaPestana&)> romper;
        QString mensaje; // empty: passes
        int subpestana; // -1: not looked at
    };
    using T = ValidaPestana;
    // Cases never combine, because each one runs on a reopened form. The two telephone cases mark
    // the boundary: five characters fail and six pass.
    const std::vector<Caso> casos = {
        { "complete", [](T&) {}, "", -1 },
        { "no taxpayer", [](T& t) { t.f->CmbRuc->setListIndex(-1); }, "Debe seleccionar un Contribuyente.", 0 },
        { "stored return needs no taxpayer",
            [](T& t) {
                t.f->CmbRuc->setListIndex(-1);
                // With iAccion at 1, the empty taxpayer selection is not reported and the case
                // passes.
                t.f->iAccion = 1;
            },
            "", -1 },
        // Asked from another sub-tab, the general data come back with the question.
        { "15% unanswered",
            [](T& t) {
                t.desmarcar("OptITF");
                // Sub-tab 4 is selected before the check so the case can show that the failure
                // selects sub-tab 0 again.
                t.f->SSTab2->setTab(4);
            },
            "Debe contestar si ha efectuado el pago de mas del 15% de sus obligaciones sin utilizar dinero en "
            "efectivo o Medios de Pago.",
            0 },
        { "telephone of 5", [](T& t) { t.f->TxtTelefono->setText("12345"); },
            "Ingrese su número de teléfono o un número de referencia.", -1 },
        { "telephone of 6", [](T& t) { t.f->TxtTelefono->setText("123456"); }, "", -1 },
        { "no chart", [](T& t) { t.desmarcar("OptPlan"); }, "Seleccione el Plan Contable utilizado.", -1 },
        { "rectification unanswered", [](T& t) { t.desmarcar("OptRectifica"); },
            "Indique si la presente declaración rectifica o sustituye a otra.", 0 },
        { "trial balance unanswered", [](T& t) { t.desmarcar("OptActEco"); },
            "Indique si ha obtenido ingresos al 31 de diciembre del " + kPeriodo
                + " iguales o superiores a S/. 1'155,000 (300 UIT) y se encuentra obligado a declarar el "
                  "Balance de Comprobación según la Resolución de Varendia que aprueba el presente formulario.",
            -1 },
        { "ITF-only rectification skips the income-tax answers",
            [](T& t) {
                // A "Si" rectification with ChkRenta unchecked is the ITF-only return. In that
                // return the chart, trial-balance and donation answers cleared below are not
                // asked, so the case passes.
                t.si("OptRectifica");
                t.f->ChkRenta->setValue(ui::vbUnchecked);
                t.desmarcar("OptPlan");
                t.desmarcar("OptActEco");
                t.desmarcar("OptDonaciones");
            },
            "", -1 },
        { "domicile unanswered", [](T& t) { t.desmarcar("OptDomiciliado"); },
            "Indique la condición de domicilio.", -1 },
        { "exoneration without legal basis",
            [](T& t) {
                // A "Si" to OptTipoCont makes the legal-basis combo required, and an empty
                // selection there fails on sub-tab 2.
                t.si("OptTipoCont");
                t.f->cboBaseLegalExonera->setListIndex(-1);
            },
            "Seleccione la base legal.", 2 },
        { "donations unanswered", [](T& t) { t.desmarcar("OptDonaciones"); },
            "Debe seleccionar si está deduciendo gastos por concepto de donaciones según lo dispuesto en el "
            "literal x) del artículo 37° del TUO del Impuesto a la Renta.",
            2 },
        { "stability agreement unanswered", [](T& t) { t.desmarcar("OptConvEstab"); },
            "Indique si tiene o no convenio de estabilidad.", 2 },
        { "benefits unanswered", [](T& t) { t.desmarcar("OptBeneficiosTrib"); },
            "Indique si esta acogido o no a Beneficios Tributarios", 2 },
        { "benefit without sector",
            [](T& t) {
                // A "Si" to the benefits question makes a sector selection required.
                t.si("OptBeneficiosTrib");
                t.f->cboBeneficiosTrib->setListIndex(-1);
            },
            "Selecciones el rubro del beneficio.", 2 },
        { "reorganisation unanswered", [](T& t) { t.desmarcar("OptReorganizacion"); },
            "Indicar si ha participado en un proceso de reorganización de sociedades durante el ejercicio "
                + kPeriodo + ".",
            5 },
        { "unaffected taxpayer is not asked about reorganisation",
            [](T& t) {
                // Clearing the reorganisation answer alone fails, as the case before shows; a "Si"
                // to unaffectedness removes that question.
                t.desmarcar("OptReorganizacion");
                t.si("OptInafectacion");
                auto& c = *t.f->cboBaseLegalInafecta;
                // Steps through the legal-basis combo from the last entry down and stops at the
                // first entry whose text is not blank. With an empty list the loop does not run.
                for (int i = c.ListCount() - 1; i >= 0 && c.Text().trimmed().isEmpty(); --i)
                    c.setListIndex(i);
                // Box 222 is filled too, so the rest of the unaffected answers are complete and
                // the case can pass.
                t.f->txtValor(222).setText("otra");
            },
            "", -1 },
        { "ITAN unanswered", [](T& t) { t.desmarcar("OptItan"); },
            "Indicar si presentado el Formulario Virtual - QAF 909 del Impuesto Temporal a los Activos Netos - "
            "ITAN.",
            5 },
    };
    // Reopen, break, check. The sub-tab is compared only when the row gives one that is zero or
    // above.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        reabrir();
        c.romper(*this);
        EXPECT_EQ(comprobar(), c.mensaje);
        if (c.subpestana >= 0)
            EXPECT_EQ(f->SSTab2->Tab(), c.subpestana);
    }
}

// Box 224 passes with 8, 9 or 10 characters and fails with 7 or 11. Eight spaces also fail, so
// blank text of a valid length is not accepted.
TEST_F(ValidaPestana, NumeroDeOrdenDelConvenioDe8A10Caracteres)
{
    const QString mal = QString::fromUtf8(
        "Registre correctamente el número de orden del formulario con el que comunicó el Convenio de "
        "Estabilidad.");
    // A "Si" to the stability agreement is what makes box 224 asked.
    si("OptConvEstab");
    // The agreement opens the foreign-currency question, asked after the order number.
    marcar("OptContMonExt", 0);
    // Hiding sub-tab 3 keeps the mining question from failing the passing cases; the next test
    // shows that this question depends on that sub-tab being visible.
    f->SSTab2->setTabVisible(3, false);
    const std::pair<const char*, bool> casos[] = { { "1234567", false }, { "12345678", true },
        { "123456789", true }, { "1234567890", true }, { "12345678901", false }, { "        ", false } };
    for (auto [numero, pasa] : casos) {
        SCOPED_TRACE(numero);
        // The box is enabled again on every pass before its text is set.
        f->txtValor(224).setEnabled(true);
        f->txtValor(224).setText(QString::fromLatin1(numero));
        EXPECT_EQ(comprobar(), pasa ? QString() : mal);
    }
}

TEST_F(ValidaPestana, MineriaEHidrocarburosSoloConSuSubpestana)
{
    // With sub-tab 3 visible and neither mining nor hydrocarbons answered, the check fails there.
    // With the sub-tab hidden, the same answers pass.
    f->SSTab2->setTabVisible(3, true);
    desmarcar("OptMineria");
    desmarcar("OptHidrocarburos");
    EXPECT_EQ(comprobar(), QString::fromUtf8("Indique si tiene concesiones mineras o hidrocarburos."));
    EXPECT_EQ(f->SSTab2->Tab(), 3);
    f->SSTab2->setTabVisible(3, false);
    EXPECT_EQ(comprobar(), QString());

    // One answered pair is enough; "Si" asks for its boxes.
    f->SSTab2->setTabVisible(3, true);
    // A "Si" to mining requires box 228: empty text fails, and any text such as "2" passes.
    si("OptMineria");
    f->txtValor(228).setText(QString());
    EXPECT_EQ(comprobar(), QString::fromUtf8("Registre información en la casillas 228."));
    f->txtValor(228).setText("2");
    EXPECT_EQ(comprobar(), QString());
}

TEST_F(ValidaPestana, FechaDeReorganizacionDelEjercicio)
{
    si("OptReorganizacion");
    // The assertion makes sure index 0 exists before it is selected as the reorganisation type.
    ASSERT_GT(f->cboTipoReorganizacion->ListCount(), 0);
    f->cboTipoReorganizacion->setListIndex(0);
    const QString mal = QString::fromUtf8("Registre la fecha de reorganización correctamente.");
    const QString sinEmpresas = QString::fromUtf8("Registre las empresas participantes en la reorganización.");
    // An empty mask, a part-filled year, the day before and the day after the period year, and an
    // impossible February day all give the date message. The first and last days of the period
    // year pass the date test and stop at the next question, the participating companies.
    const std::pair<const char*, QString> casos[] = { { "__/__/____", mal }, { "15/06/20__", mal }, { "31/12/2014", mal },
        { "01/01/2016", mal }, { "31/02/2015", mal }, { "01/01/2015", sinEmpresas },
        { "31/12/2015", sinEmpresas } };
    for (const auto& [fecha, mensaje] : casos) {
        SCOPED_TRACE(fecha);
        f->mkeFechaReorganiza->setText(QString::fromLatin1(fecha));
        EXPECT_EQ(comprobar(), mensaje);
        // Both the date message and the companies message select sub-tab 5.
        EXPECT_EQ(f->SSTab2->Tab(), 5);
    }
}

TEST_F(ValidaPestana, AmazoniaYDomicilioFiscal)
{
    // The Amazon questions are asked only with sub-tab 4 shown and their frames enabled.
    f->SSTab2->setTabVisible(4, true);
    f->frame("Frame19").setEnabled(true);
    f->frame("Frame21").setEnabled(true);
    desmarcar("OptLeyAmazonia");
    EXPECT_EQ(comprobar(), QString::fromUtf8("Señale si tiene acogimiento a la ley de amazonía."));
    EXPECT_EQ(f->SSTab2->Tab(), 4);
    // A disabled frame does not ask; with neither "Si" the run ends there.
    f->frame("Frame19").setEnabled(false);
    EXPECT_EQ(comprobar(), QString());

    f->frame("Frame19").setEnabled(true);
    si("OptLeyAmazonia");
    desmarcar("OptDomFiscal");
    EXPECT_EQ(comprobar(),
        QString::fromUtf8("Indique si su domicilio fiscal se encuentra ubicado en la Amazonia y coincide con el "
                          "lugar donde tiene su administración y contabilidad."));
    // Answering "No" to the fiscal-domicile question ends the Amazon questions with a pass.
    marcar("OptDomFiscal", 0);
    EXPECT_EQ(comprobar(), QString());

    // "Si": the zone, the geographic code, the registry and the fixed assets, in that order.
    si("OptDomFiscal");
    desmarcar("OptZona");
    EXPECT_EQ(comprobar(), QString::fromUtf8("Señale la zona a la que corresponde su domicilio."));
    marcar("OptZona", 0);
    // Each box is blanked in turn while the others hold "1", so the expected messages follow the
    // order in which the check reads the boxes.
    const std::pair<ui::TextBox*, QString> campos[] = {
        { f->TxtUbigeo, QString::fromUtf8("Señale el ubigeo al que corresponde su zona.") },
        { f->TxtOfReg, QStringLiteral("Ingrese la oficina registral.") },
        { f->TxtFicha, QStringLiteral("Ingrese el tomo o ficha.") },
        { f->TxtFolio, QStringLiteral("Ingrese el folio.") },
        { f->TxtAsiento, QStringLiteral("Ingrese el asiento.") },
        { f->TxtActFijAmazonia, "Monto de activos fijos al 31/12/" + kPeriodo + " ubicados en la Amazonia." },
    };
    for (auto& [caja, mensaje] : campos) {
        SCOPED_TRACE(mensaje.toStdString());
        caja->setText(QString());
        EXPECT_EQ(comprobar(), mensaje);
        caja->setText("1");
    }
    // With every box filled, the Amazon block passes.
    EXPECT_EQ(comprobar(), QString());
}

// Leaving the tab by its header runs the check: a failure brings tab 0 back with the message,
// a pass leaves the chosen tab; coming back to tab 0 asks nothing.
TEST_F(ValidaPestana, AlDejarLaPestanaDeIdentificacion)
{
    // With the 15% question unanswered, clicking the header of tab 2 must fail and stay on tab 0.
    desmarcar("OptITF");
    QTest::mouseClick(f->SSTab1->tabButton(2), Qt::LeftButton);
    EXPECT_EQ(f->SSTab1->Tab(), 0);
    ASSERT_EQ(mensajes.count(), 1u);
    EXPECT_TRUE(mensajes.last().text.startsWith(QStringLiteral("Debe contestar si ha efectuado")));

    marcar("OptITF", 0);
    // The log is cleared so the final zero count covers both the passing click and the
    // programmatic return to tab 0.
    mensajes.clear();
    QTest::mouseClick(f->SSTab1->tabButton(2), Qt::LeftButton);
    EXPECT_EQ(f->SSTab1->Tab(), 2);
    f->SSTab1->setTab(0);
    EXPECT_EQ(mensajes.count(), 0u);
}

} // namespace

namespace
{

// Where the focus goes after the message: the control of the answer, the exit command for an
// unanswered question, and nowhere new for the 15% question.
TEST_F(ValidaPestana, ElFocoVaAlControlDeLaRespuesta)
{
    // Focus assertions need a shown, active window with its events processed; without that,
    // hasFocus reports false.
    f->Show();
    f->activateWindow();
    QApplication::setActiveWindow(f.get());
    ui::DoEvents();

    // Three digits break the telephone rule, since six are needed, and focus is expected on the
    // telephone box.
    f->TxtTelefono->setText("123");
    EXPECT_FALSE(f->ValidaContForm1());
    ui::DoEvents();
    EXPECT_TRUE(f->TxtTelefono->hasFocus());

    f->TxtTelefono->setText("");
    desmarcar("OptDonaciones");
    EXPECT_FALSE(f->ValidaContForm1());
    ui::DoEvents();
    // For the unanswered donations question, focus goes to CmdCancelar instead of an answer
    // control.
    EXPECT_TRUE(f->CmdCancelar->hasFocus());

    desmarcar("OptITF");
    // Focus is put on the telephone box first, so the test can show that the 15% failure leaves
    // focus where it was.
    f->TxtTelefono->setFocus();
    ui::DoEvents();
    EXPECT_FALSE(f->ValidaContForm1());
    ui::DoEvents();
    EXPECT_TRUE(f->TxtTelefono->hasFocus());
    // The mouse pointer must be back at the default once the check has finished.
    EXPECT_EQ(ui::MousePointer(), ui::vbDefault);
    f->hide();
}

} // namespace
