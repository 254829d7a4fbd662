// The representation-expense dialog on the record-dialog frame, opened through the dispatcher
// over a fresh workspace as the return window's list opens it, worked with real keys.
#include "annexes/RegistrarAnexos.h"
#include "annexes/frmDetalleGastoPresentacion.h"
#include "basic/Conversions.h"
#include "jet/Database.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/TextBox.h"
#include "shared/AbrirDetalle.h"
#include "support/ConBaseCompartida.h"
#include "support/ScriptedMessages.h"
#include "support/ScriptedModal.h"
#include "support/Usuario.h"

#include <QApplication>
#include <QClipboard>
#include <gtest/gtest.h>

namespace
{

using annexes::frmDetalleGastoPresentacion;
using Dialogo = frmDetalleGastoPresentacion;

// kRuc is the declarant's RUC, used as DOC_ID_D and refused as an entry; kOtro and kTercero are
// two other RUCs the dialog accepts.
const QString kRuc = QStringLiteral("20100047218");
const QString kOtro = QStringLiteral("20601778891");
const QString kTercero = QStringLiteral("20130371281");

QString u8(const char* s)
{
    return QString::fromUtf8(s);
}

class GastoPresentacionTest : public ConBaseCompartida
{
protected:
    // The shared base is set up first, then the annex dialogs are registered, because abrir
    // reaches this dialog only through shared::AbrirDetalle and its name string.
    void SetUp() override
    {
        ConBaseCompartida::SetUp();
        annexes::RegistrarAnexos();
    }

    // Opens the dialog as the list does: Nuevo (accion 1, no key) or Modificar (2, the row's RUC).
    void abrir(int16_t accion, const QString& nroDoc, std::function<void(Dialogo&)> script)
    {
        // The script is queued before the call because the dialog runs inside AbrirDetalle. A
        // remaining() of 0 afterwards shows the dialog did open and its script ran.
        modal.expectWindow<Dialogo>(std::move(script));
        // On a modify the key travels as the first extra with "6" beside it; a new entry passes
        // both extras empty.
        shared::AbrirDetalle(kRuc, accion, QStringLiteral("frmDetalleGastoPresentacion"), QString(), QString(),
            false, QString(), { nroDoc, nroDoc.isEmpty() ? QString() : QStringLiteral("6") });
        EXPECT_EQ(modal.remaining(), 0u);
    }
    // Each field is replaced as typed, so the RUC, name and amount filters apply to the values.
    void llenar(Dialogo& d, const QString& ruc, const QString& razon, const QString& monto)
    {
        usuario.reemplazar(d.txtNumDoc, ruc);
        usuario.reemplazar(d.txtDesNomRazon, razon);
        usuario.reemplazar(d.txtgasto, monto);
    }
    void insertar(const QString& ruc, const QString& razon, const QString& monto)
    {
        // Writes a row with the same fixed columns the dialog stores (tipo_doc 6, week 0, cNumero
        // "000000"), so direct and dialog rows compare alike.
        shared::db().ExecuteRaw(QStringLiteral("INSERT INTO TMPF945GASREP (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, "
                                               "semana, tipo_doc, nro_doc, des_razon, mto_anual, cNumero) VALUES "
                                               "(6, ?, '2015', '0947', 0, 6, ?, ?, ?, '000000')"),
            { kRuc, ruc, razon, monto });
    }
    // nro_doc|des_razon|mto_anual|tipo_doc|semana|cNumero of the return's rows, by RUC.
    static QStringList filas()
    {
        QStringList out;
        // Each column is converted with basic::CStr and joined with '|'; rows are ordered by
        // nro_doc, so the order of the saves does not matter.
        for (const auto& r : shared::db().QueryRaw(
                 QStringLiteral("SELECT nro_doc, des_razon, mto_anual, tipo_doc, semana, cNumero FROM TMPF945GASREP "
                                "WHERE DOC_ID_D = ? ORDER BY nro_doc"),
                 { kRuc })) {
            QStringList c;
            for (const auto& v : r)
                c << basic::CStr(v);
            out << c.join(QLatin1Char('|'));
        }
        return out;
    }

    // modal runs the script inside the dialog, cajas records each message box and returns the
    // queued answer, and usuario sends the clicks and keys.
    support::ScriptedModal modal;
    support::ScriptedMessages cajas;
    test::Usuario usuario;
};

TEST_F(GastoPresentacionTest, EachRefusedFieldHasItsMessageAndFocusAndNothingIsWritten)
{
    struct Caso {
        const char* ruc;
        const char* razon;
        const char* monto;
        const char* mensaje;
        const char* foco;
    };
    // One field at a time is bad, in the dialog's check order. A 10-digit RUC is refused, and so
    // is kOtro with only its last digit changed. A razón of spaces counts as missing, and "000"
    // counts as zero.
    const Caso casos[] = {
        { "", "ACME", "10", "Registre el número de RUC.", "txtNumDoc" },
        { "2060177889", "ACME", "10", "El número de RUC es incorrecto.", "txtNumDoc" },
        { "20601778892", "ACME", "10", "El número de RUC es incorrecto.", "txtNumDoc" },
        { "20100047218", "ACME", "10", "El número de RUC no debe ser igual al RUC del declarante.", "txtNumDoc" },
        { "20601778891", "   ", "10", "Falta ingresar la Razón Social.", "txtDesNomRazon" },
        { "20601778891", "ACME", "", "Registre el monto .", "txtgasto" },
        { "20601778891", "ACME", "000", "Monto debe ser mayor a cero .", "txtgasto" },
    };
    abrir(1, QString(), [&](Dialogo& d) {
        for (const Caso& c : casos) {
            llenar(d, QString::fromLatin1(c.ruc), QString::fromLatin1(c.razon), QString::fromLatin1(c.monto));
            cajas.clear();
            usuario.clic(d.CmdGrabar);
            // Each refusal is exactly one critical box titled with the dialog's caption, with
            // focus on the named field.
            ASSERT_EQ(cajas.count(), 1u) << c.mensaje;
            EXPECT_EQ(cajas.last().text, u8(c.mensaje));
            EXPECT_EQ(cajas.last().icon, win::vbCritical);
            EXPECT_EQ(cajas.last().title, d.Caption());
            EXPECT_EQ(QApplication::focusWidget()->objectName(), QLatin1String(c.foco)) << c.mensaje;
        }
        cajas.answer(win::vbNo);
        usuario.clic(d.CmdCancelar);
    });
    // No answers Salir, so the typed case is dropped and nothing is written.
    EXPECT_TRUE(filas().isEmpty());
}

// The amount is stored as its digits; one longer than its column (the box takes it when code
// writes it, as a load does) is an entry error before anything is written, never a database
// error or an exponent form.
TEST_F(GastoPresentacionTest, AnAmountLongerThanItsColumnIsAnEntryError)
{
    abrir(1, QString(), [&](Dialogo& d) {
        llenar(d, kOtro, QStringLiteral("ACME"), QStringLiteral("1"));
        // setText bypasses the typing limit, putting 16 digits in the box the way a load could.
        d.txtgasto->setText(QStringLiteral("1234567890123456"));
        cajas.clear();
        usuario.clic(d.CmdGrabar);
        ASSERT_EQ(cajas.count(), 1u);
        EXPECT_EQ(cajas.last().text, u8("El monto no puede tener más de 15 dígitos."));
        EXPECT_EQ(QApplication::focusWidget(), d.txtgasto);
        EXPECT_TRUE(filas().isEmpty());

        // Exactly 15 digits pass and are stored as written.
        d.txtgasto->setText(QStringLiteral("999999999999999"));
        usuario.clic(d.CmdGrabar);
        usuario.clic(d.CmdCancelar);
    });
    EXPECT_EQ(filas(), QStringList { QStringLiteral("20601778891|ACME|999999999999999|6|0|000000") });
}

TEST_F(GastoPresentacionTest, NewExpensesAreAddedOneAfterAnotherAndADuplicateIsRefused)
{
    // kTercero already has a row, so typing it again must be refused.
    insertar(kTercero, QStringLiteral("PREVIA"), QStringLiteral("5"));
    abrir(1, QString(), [&](Dialogo& d) {
        // The name is stored upper-cased and trimmed, and "007" is stored as 7.
        llenar(d, kOtro, QStringLiteral("  acme sac  "), QStringLiteral("007"));
        usuario.clic(d.CmdGrabar);
        EXPECT_TRUE(d.isVisible()) << "a new record leaves the dialog open for the next one";
        EXPECT_EQ(d.txtNumDoc->Text(), QString());
        EXPECT_EQ(d.txtDesNomRazon->Text(), QString());
        EXPECT_EQ(d.txtgasto->Text(), QString());
        // After a new save the cleared fields count as unchanged.
        EXPECT_FALSE(d.Modificado());

        // The same RUC again: refused, the stored row unchanged, the fields kept.
        llenar(d, kTercero, QStringLiteral("OTRA"), QStringLiteral("9"));
        cajas.clear();
        usuario.clic(d.CmdGrabar);
        ASSERT_EQ(cajas.count(), 1u);
        EXPECT_EQ(cajas.last().text, u8("Ya se registró el dato."));
        EXPECT_EQ(d.txtDesNomRazon->Text(), QStringLiteral("OTRA"));

        // Salir -> Yes runs the same duplicate test: the other row is never overwritten.
        cajas.clear();
        cajas.answer(win::vbYes);
        usuario.clic(d.CmdCancelar);
        // Yes to the save question runs the same duplicate check, so a second box follows and the
        // dialog stays open.
        ASSERT_EQ(cajas.count(), 2u);
        EXPECT_EQ(cajas.boxes()[0].text, u8("¿El formulario ha sido modificado, desea guardar los cambios?"));
        EXPECT_EQ(cajas.boxes()[1].text, u8("Ya se registró el dato."));
        EXPECT_TRUE(d.isVisible());

        // Cancel keeps the dialog and what was typed; No leaves without writing.
        cajas.clear();
        // Cancel keeps the dialog and the typed amount "9"; the No after it leaves without
        // writing.
        cajas.answer(win::vbCancel);
        usuario.clic(d.CmdCancelar);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.txtgasto->Text(), QStringLiteral("9"));
        cajas.answer(win::vbNo);
        usuario.clic(d.CmdCancelar);
    });
    // The name upper-cased as typed and trimmed on leaving; 007 stored as 7; type 6, week 0.
    EXPECT_EQ(filas(), (QStringList { QStringLiteral("20130371281|PREVIA|5|6|0|000000"),
                           QStringLiteral("20601778891|ACME SAC|7|6|0|000000") }));
}

TEST_F(GastoPresentacionTest, SalirAfterASaveClosesWithoutAQuestionAndYesSavesANewRecord)
{
    abrir(1, QString(), [&](Dialogo& d) {
        llenar(d, kOtro, QStringLiteral("UNO"), QStringLiteral("100"));
        // Once the typed record is saved, Cancelar finds nothing to ask about.
        usuario.clic(d.CmdGrabar);
        cajas.clear();
        usuario.clic(d.CmdCancelar);
        EXPECT_EQ(cajas.count(), 0u);
    });
    abrir(1, QString(), [&](Dialogo& d) {
        llenar(d, kTercero, QStringLiteral("DOS"), QStringLiteral("200"));
        // On a fresh new entry, Yes to the question saves the typed record before closing.
        cajas.answer(win::vbYes);
        usuario.clic(d.CmdCancelar);
    });
    EXPECT_EQ(filas(), (QStringList { QStringLiteral("20130371281|DOS|200|6|0|000000"),
                           QStringLiteral("20601778891|UNO|100|6|0|000000") }));
}

TEST_F(GastoPresentacionTest, ModifyLocksTheRucAndRewritesThatRowOnly)
{
    insertar(kOtro, QStringLiteral("ANTES"), QStringLiteral("50"));
    insertar(kTercero, QStringLiteral("OTRO"), QStringLiteral("60"));
    // A modify loads the row by RUC and disables the RUC field, so only the name and the amount
    // can change.
    abrir(2, kOtro, [&](Dialogo& d) {
        EXPECT_EQ(d.txtNumDoc->Text(), kOtro);
        EXPECT_FALSE(d.txtNumDoc->Enabled());
        EXPECT_EQ(d.txtDesNomRazon->Text(), QStringLiteral("ANTES"));
        EXPECT_FALSE(d.Modificado()) << "loading is not a change";
        cajas.clear();
        usuario.clic(d.CmdCancelar);
        EXPECT_EQ(cajas.count(), 0u) << "nothing typed, no question";
    });
    abrir(2, kOtro, [&](Dialogo& d) {
        usuario.reemplazar(d.txtDesNomRazon, QStringLiteral("DESPUES"));
        usuario.reemplazar(d.txtgasto, QStringLiteral("75"));
        usuario.clic(d.CmdGrabar);
        EXPECT_FALSE(d.isVisible()) << "a modify closes after its save";
    });
    // Only kOtro's row is rewritten; kTercero's row keeps its values.
    EXPECT_EQ(filas(), (QStringList { QStringLiteral("20130371281|OTRO|60|6|0|000000"),
                           QStringLiteral("20601778891|DESPUES|75|6|0|000000") }));
}

// Every typed key goes through its field's filter; Enter only moves on; every edit asks on Salir;
// nothing pastes, and the user's clipboard keeps its text.
TEST_F(GastoPresentacionTest, KeysEnterEditsAndPaste)
{
    // The clipboard holds digits the amount field would accept, so an unchanged field after the
    // paste keys shows the paste itself was blocked.
    QApplication::clipboard()->setText(QStringLiteral("12345"));
    abrir(1, QString(), [&](Dialogo& d) {
        usuario.escribir(d.txtNumDoc, QStringLiteral("2a0-6"));
        // The RUC filter drops the letter and the hyphen, so "2a0-6" becomes "206".
        EXPECT_EQ(d.txtNumDoc->Text(), QStringLiteral("206"));
        usuario.tecla(Qt::Key_Return);
        QApplication::processEvents(); // the move follows the key event
        EXPECT_EQ(QApplication::focusWidget(), d.txtDesNomRazon) << "Enter moves to the next field";
        usuario.teclear(QStringLiteral("acme|"));
        // The name is upper-cased as typed, and "|" is dropped.
        EXPECT_EQ(d.txtDesNomRazon->Text(), QStringLiteral("ACME"));
        usuario.escribir(d.txtgasto, QStringLiteral("1.5x0"));
        // The amount keeps digits only, so "1.5x0" becomes "150".
        EXPECT_EQ(d.txtgasto->Text(), QStringLiteral("150"));
        // Both Ctrl+V and Shift+Insert are tried, and neither changes the amount nor the
        // clipboard's text.
        for (auto [tecla, mods] : { std::pair { Qt::Key_V, Qt::ControlModifier },
                 std::pair { Qt::Key_Insert, Qt::ShiftModifier } }) {
            usuario.tecla(tecla, mods);
            EXPECT_EQ(d.txtgasto->Text(), QStringLiteral("150"));
        }
        EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("12345"));
        EXPECT_TRUE(filas().isEmpty()) << "Enter never saves";

        // Typing counts as an edit, so Salir asks once with Yes, No and Cancel; No then leaves
        // without a row.
        cajas.answer(win::vbNo);
        usuario.clic(d.CmdCancelar);
        ASSERT_EQ(cajas.count(), 1u);
        EXPECT_EQ(cajas.last().buttons, win::vbYesNoCancel);
    });
}

} // namespace
