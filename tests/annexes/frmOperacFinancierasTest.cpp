// The financial-operations dialog: its checks in order, each list numbering its contracts,
// the term options with the end date, a loaded contract shown as stored (also with a type the
// list does not offer) and every field marking the dialog as changed.
#include "AnexoPrueba.h"

#include "annexes/frmOperacFinancieras.h"
#include "platform/basic/Strings.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/TextBox.h"

namespace
{

using annexes::frmOperacFinancieras;
using Dialogo = frmOperacFinancieras;

// Each test opens the dialog with the fixture's abrir and a script that runs while it is shown,
// acts through the simulated user and the queued message-box answers, then reads the document's
// TMPF923OPERFIN rows through operaciones(). New contracts are opened by abrirNuevo, whose first
// key field is the list they join, and llenar sets the fields in the order a user would. A stored
// contract is opened in mode 2 with its full key. Answers to message boxes are queued with
// cajas.answer before the click that raises the box.
const QString kOtro = QStringLiteral("20601778891");

class OperacionesTest : public RegistroPrueba
{
protected:
    // Opens a new contract (mode 1, no key text). The first key field is the list it joins: "1"
    // stores ind_tipo_oper 1 and "2" stores 2, as the numbering test shows.
    void abrirNuevo(const char* tipo, std::function<void(Dialogo&)> s)
    {
        abrir<Dialogo>("frmOperacFinancieras", 1, QString(),
            { QString::fromLatin1(tipo), QString(), QString(), QString() }, std::move(s));
    }
    // The fields as a user fills them: the type first (it empties the number).
    void llenar(Dialogo& d, const char* tipo, const char* numero, const char* nombre, const char* inicio,
        int plazo, const char* fin)
    {
        // An empty type leaves no entry chosen, which is how the first refusal case reaches its
        // "select the type" message.
        if (*tipo)
            usuario.elegir(d.cboTipoDoc, QString::fromLatin1(tipo), true);
        else
            d.cboTipoDoc->setListIndex(-1);
        usuario.reemplazar(d.txtNumDoc, QString::fromLatin1(numero));
        usuario.reemplazar(d.txtDesNomRazon, QString::fromLatin1(nombre));
        d.mkeFecContrato->setText(QString::fromLatin1(inicio));
        // Both term options are cleared first so that plazo -1 really leaves neither chosen.
        // Without this, a choice left by the previous case would carry over.
        for (int i : { 0, 1 })
            d.optPlazoDuracion(i).setValue(false);
        if (plazo >= 0)
            usuario.clic(&d.optPlazoDuracion(plazo));
        // An end date is typed only for the fixed term ("No", index 0). With 1 or -1 the end field
        // is not touched here.
        if (plazo == 0)
            d.mkeFecFinContrato->setText(QString::fromLatin1(fin));
    }
    // Dates are formatted dd/mm/yyyy so the rows compare directly with what the tests type. Rows
    // come in list order, then by correlative.
    static QStringList operaciones()
    {
        return filas(
            "SELECT ind_tipo_oper, correl_cont, tip_documento, num_documento, des_nom_razon, "
            "strftime('%d/%m/%Y', fec_ini_contrato), strftime('%d/%m/%Y', fec_fin_contrato), ind_plazo "
            "FROM TMPF923OPERFIN WHERE DOC_ID_D = ? ORDER BY ind_tipo_oper, correl_cont");
    }
};

TEST_F(OperacionesTest, EachRefusedFieldHasItsMessageAndFocusInOrder)
{
    // One refused save: the values handed to llenar, the message expected, and the control
    // expected to hold focus afterwards.
    struct Caso {
        const char* tipo;
        const char* numero;
        const char* nombre;
        const char* inicio;
        int plazo; // -1 none, 0 "No", 1 "Si"
        const char* fin;
        const char* mensaje;
        const char* foco; // nullptr: not moved
    };
    const char* ruc = "20601778891";
    // Each case leaves valid every field checked before the one it breaks, so the list follows the
    // dialog's order of checks. The start date is refused at 31/12/1949 and at 01/01/2016, while
    // 01/01/1950 and 31/12/2015 pass in the next test. An end date before the start, or after
    // 31/12/2099, gets the same message, and focus goes to the start date.
    const Caso casos[] = {
        { "", "", "ACME", "01/01/2015", 1, "", "Debe seleccionar el tipo de documento.", "cboTipoDoc" },
        { "06", "", "ACME", "01/01/2015", 1, "", "Registre el número de documento.", "txtNumDoc" },
        { "06", "2060177889", "ACME", "01/01/2015", 1, "", "El número de documento es incorrecto.",
            "txtNumDoc" },
        { "06", "20601778892", "ACME", "01/01/2015", 1, "", "El número de RUC es incorrecto.", "txtNumDoc" },
        { "06", "20100047218", "ACME", "01/01/2015", 1, "",
            "El número de RUC no debe ser igual al RUC del declarante.", "txtNumDoc" },
        { "06", ruc, "", "01/01/2015", 1, "", "Registre los nombres o razón social .", "txtDesNomRazon" },
        { "06", ruc, "ACME", "__/__/____", 1, "", "Registre correctamente la fecha .", "mkeFecContrato" },
        { "06", ruc, "ACME", "31/02/2015", 1, "", "La Fecha no es Válida.", "mkeFecContrato" },
        { "06", ruc, "ACME", "31/12/1949", 1, "", "La Fecha no es Válida.", "mkeFecContrato" },
        { "06", ruc, "ACME", "01/01/2016", 1, "", "La Fecha no es Válida.", "mkeFecContrato" },
        { "06", ruc, "ACME", "01/01/2015", -1, "", "Seleccione si el plazo de duración es o no indefinido .",
            nullptr },
        { "06", ruc, "ACME", "01/01/2015", 0, "__/__/____",
            "Registre correctamente la fecha de fin del contrato.", "mkeFecFinContrato" },
        { "06", ruc, "ACME", "02/01/2015", 0, "01/01/2015",
            "La Fecha de fin del contrato no puede ser mayor a la fecha de inicio del contrato.",
            "mkeFecContrato" },
        { "06", ruc, "ACME", "02/01/2015", 0, "01/01/2100",
            "La Fecha de fin del contrato no puede ser mayor a la fecha de inicio del contrato.",
            "mkeFecContrato" },
    };
    abrirNuevo("1", [&](Dialogo& d) {
        for (const Caso& c : casos) {
            llenar(d, c.tipo, c.numero, c.nombre, c.inicio, c.plazo, c.fin);
            // One dialog serves every case, so each llenar overwrites whatever the previous case
            // left.
            refusa(d, d.CmdGrabar, c.mensaje, c.foco);
        }
        // The fields are still filled, so Salir asks whether to save. The queued No leaves without
        // storing, which the empty table then confirms.
        cajas.answer(win::vbNo);
        usuario.clic(d.CmdCancelar);
    });
    EXPECT_TRUE(operaciones().isEmpty());
}

// Each list numbers its own contracts from the largest stored one; an indefinite term stores no
// end date, a fixed one its end date (the edges 31/12 of the period and 31/12/2099 accepted).
TEST_F(OperacionesTest, EachListNumbersItsContractsAndTheTermDecidesTheEndDate)
{
    // A stored contract of list 1 with correlative 3. The next contract of list 1 must therefore
    // take 4, while list 2, which has none stored, starts at 1.
    insertar("TMPF923OPERFIN", "ind_tipo_oper, correl_cont, tip_documento, num_documento, cnumero",
        { 1, 3, 1, QStringLiteral("40123456"), QStringLiteral("000000") });
    abrirNuevo("1", [&](Dialogo& d) {
        llenar(d, "06", "20601778891", "acme sac", "31/12/2015", 0, "31/12/2099");
        usuario.clic(d.CmdGrabar);
        // A saved new contract leaves the dialog open and emptied for the next one: no term is
        // chosen and focus is back on the type.
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.optPlazoDuracion(0).Value() || d.optPlazoDuracion(1).Value(), false);
        EXPECT_EQ(QApplication::focusWidget(), d.cboTipoDoc);
        usuario.clic(d.CmdCancelar);
    });
    abrirNuevo("2", [&](Dialogo& d) {
        // 01/01/1950 is the earliest start accepted. The indefinite term stores ind_plazo 1 and no
        // end date; the second save shows that an end date equal to the start is accepted.
        llenar(d, "01", "40123456", "Juan Perez", "01/01/1950", 1, "");
        usuario.clic(d.CmdGrabar);
        llenar(d, "01", "40123456", "Juan Perez", "01/01/1950", 0, "01/01/1950");
        usuario.clic(d.CmdGrabar);
        usuario.clic(d.CmdCancelar);
    });
    // Type "06" is stored as 6 and "01" as 1. The seeded row keeps its nulls, so saving leaves it
    // untouched.
    EXPECT_EQ(operaciones(),
        (QStringList { QStringLiteral("1|3|1|40123456|<null>|<null>|<null>|<null>"),
            QStringLiteral("1|4|6|20601778891|acme sac|31/12/2015|31/12/2099|0"),
            QStringLiteral("2|1|1|40123456|Juan Perez|01/01/1950|<null>|1"),
            QStringLiteral("2|2|1|40123456|Juan Perez|01/01/1950|01/01/1950|0") }));
}

// Choosing a type, a term or typing anything is a change: Salir asks before it is dropped.
TEST_F(OperacionesTest, EveryFieldMarksTheDialogAsChanged)
{
    // Each change runs in its own freshly opened dialog, so one change cannot be what marks the
    // next.
    const std::function<void(Dialogo&)> cambios[] = {
        [&](Dialogo& d) { usuario.elegir(d.cboTipoDoc, QStringLiteral("01"), true); },
        [&](Dialogo& d) { usuario.clic(&d.optPlazoDuracion(0)); },
        [&](Dialogo& d) { usuario.escribir(d.txtDesNomRazon, QStringLiteral("A")); },
        [&](Dialogo& d) {
            // To type into the masked start date, the test clicks it and goes to its first
            // position before the digit.
            usuario.clic(d.mkeFecContrato);
            usuario.tecla(Qt::Key_Home);
            usuario.teclear(QStringLiteral("1"));
        },
    };
    // caso only labels a failing check with the index of the change.
    int caso = 0;
    for (const auto& cambio : cambios)
        abrirNuevo("1", [&](Dialogo& d) {
            EXPECT_FALSE(d.Modificado());
            cambio(d);
            EXPECT_TRUE(d.Modificado()) << "change " << caso;
            ++caso;
            // Boxes from earlier runs are dropped so the count below sees only the one Salir
            // raises.
            cajas.clear();
            cajas.answer(win::vbNo);
            usuario.clic(d.CmdCancelar);
            ASSERT_EQ(cajas.count(), 1u);
            EXPECT_EQ(cajas.last().text, u8("¿El formulario ha sido modificado, desea guardar los cambios?"));
        });
}

// A stored contract opens as stored: a type the list does not offer (3) is shown as such, so
// the save finds and rewrites that row; the term follows the end date.
TEST_F(OperacionesTest, ModifyShowsTheStoredContractAndRewritesThatRow)
{
    insertar("TMPF923OPERFIN",
        "ind_tipo_oper, correl_cont, tip_documento, num_documento, des_nom_razon, fec_ini_contrato, "
        "ind_plazo, cnumero",
        { 2, 5, 3, QStringLiteral("X123"), QStringLiteral("ANTES"),
            basic::Variant::fromDate(basic::DateSerial(2014, 2, 1)), QStringLiteral("1"),
            QStringLiteral("000000") });
    // The stored row's key as text: list, correlative, type and number.
    const QList<basic::Variant> fila { QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("3"),
        QStringLiteral("X123") };
    // Loading its date counts as a change: Salir asks, and No leaves the row as it was.
    abrir<Dialogo>("frmOperacFinancieras", 2, QString(), fila, [&](Dialogo& d) {
        // No field is touched, so the single question Salir raises comes from loading the contract
        // itself.
        cajas.clear();
        cajas.answer(win::vbNo);
        usuario.clic(d.CmdCancelar);
        EXPECT_EQ(cajas.count(), 1u);
    });
    abrir<Dialogo>("frmOperacFinancieras", 2, QString(), fila, [&](Dialogo& d) {
        // Type 3 still shows as "03". The key fields, type and number, are disabled, so the save
        // can only rewrite the row it loaded.
        EXPECT_EQ(basic::Left(d.cboTipoDoc->Text(), 2), QStringLiteral("03"));
        EXPECT_EQ(d.txtNumDoc->Text(), QStringLiteral("X123"));
        EXPECT_FALSE(d.cboTipoDoc->Enabled());
        EXPECT_FALSE(d.txtNumDoc->Enabled());
        EXPECT_EQ(d.mkeFecContrato->Text(), QStringLiteral("01/02/2014"));
        // ind_plazo "1" selects the indefinite option (index 1) and keeps the end date disabled.
        // Choosing "No" enables it.
        EXPECT_TRUE(d.optPlazoDuracion(1).Value());
        EXPECT_FALSE(d.mkeFecFinContrato->isEnabled());
        usuario.reemplazar(d.txtDesNomRazon, QStringLiteral("DESPUES"));
        usuario.clic(&d.optPlazoDuracion(0));
        EXPECT_TRUE(d.mkeFecFinContrato->isEnabled());
        d.mkeFecFinContrato->setText(QStringLiteral("01/02/2016"));
        // Unlike a new contract, saving a loaded one closes the dialog.
        usuario.clic(d.CmdGrabar);
        EXPECT_FALSE(d.isVisible());
    });
    // The same row, list 2 and correlative 5, now holds the new name, the end date and ind_plazo
    // 0; no second row is added.
    EXPECT_EQ(operaciones(), QStringList { QStringLiteral("2|5|3|X123|DESPUES|01/02/2014|01/02/2016|0") });
}

} // namespace
