// The payments-on-account assistant of box 128, opened through the dispatcher over a fresh
// workspace, as the return window opens it.
#include "assistants/FrmAnexo128.h"
#include "assistants/RegistrarAsistentes.h"
#include "basic/Conversions.h"
#include "jet/Database.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"
#include "shared/AbrirDetalle.h"
#include "support/ConBaseCompartida.h"
#include "support/ScriptedMessages.h"
#include "support/ScriptedModal.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

using assistants::FrmAnexo128;
using Filas = QList<QStringList>;

// Every TMPACTA row the helpers insert and every header query uses this taxpayer.
const QString kRuc = QStringLiteral("20100000001");

class FrmAnexo128Test : public ConBaseCompartida
{
protected:
    void SetUp() override
    {
        ConBaseCompartida::SetUp();
        assistants::RegistrarAsistentes();
    }

    // Opens the assistant as the return window does and returns its result.
    QString abrir(int16_t accion, std::function<void(FrmAnexo128&)> script, bool historico = false)
    {
        // The script is queued before AbrirDetalle opens the window, so it runs while the window
        // is shown.
        modal.expectWindow<FrmAnexo128>(std::move(script));
        const basic::Variant r = shared::AbrirDetalle(kRuc, accion, QStringLiteral("frmanexo128"), QString(),
            QString(), historico, historico ? QStringLiteral("001") : QString(), {});
        // The result is text: the grand total in parentheses, such as "(2,757)", or "" after
        // Cancel or when the grid is empty.
        EXPECT_TRUE(r.isString());
        return basic::CStr(r);
    }

    void acta(const QString& perPag, const QString& tipo, const QStringList& montos)
    {
        // Two keys plus six amounts fill the eight placeholders, so montos must hold exactly six
        // entries; factor is always 1.
        QList<basic::Variant> p { perPag, tipo };
        for (const QString& m : montos)
            p << m;
        shared::db().ExecuteRaw(QStringLiteral("INSERT INTO TMPACTA (per_pag, tipo_asist, saluti, compen, "
                                               "pago_iean, pago_iean_r, otrcre, pago_r, factor) "
                                               "VALUES (?,?,?,?,?,?,?,?,1)"),
            p);
    }

    // per_pag, tipo_asist, then the six amounts in the grid's column order, and factor.
    Filas tmpacta() const
    {
        // TMPACTA is read whole and unfiltered; ordered by tipo_asist and then per_pag, so kind-4
        // rows come before another assistant's kind-7 row.
        Filas out;
        for (const auto& fila : shared::db().QueryRaw(
                 QStringLiteral("SELECT per_pag, tipo_asist, saluti, compen, pago_iean, pago_iean_r, otrcre, "
                                "pago_r, factor FROM TMPACTA ORDER BY tipo_asist, per_pag"))) {
            QStringList l;
            for (const auto& v : fila)
                l << (v.isNull() ? QStringLiteral("<null>") : basic::CStr(v));
            out << l;
        }
        return out;
    }

    // cNumero of each header of the test's taxpayer.
    QStringList cabeceras() const
    {
        QStringList out;
        for (const auto& fila : shared::db().QueryRaw(
                 QStringLiteral(
                     "SELECT cNumero FROM CAB WHERE DOC_ID_D=? AND PERIODO='2015' AND FORMULARIO='0947'"),
                 { kRuc }))
            out << basic::CStr(fila.at(0));
        return out;
    }

    support::ScriptedModal modal;
    support::ScriptedMessages mensajes;
};

TEST_F(FrmAnexo128Test, MonthsTypedAreTotalledAndStoredAsKind4RowsWithTheTotalInParentheses)
{
    acta("201503", "7", { "500", " ", " ", " ", " ", " " }); // another assistant's row
    const QString total = abrir(0, [](FrmAnexo128& f) {
        EXPECT_EQ(f.Caption(), "Asistente de Cálculo de Casilla 128");
        // Labels 0 to 15 cover 16 months, January 2015 to April 2016; grid row r is label r-1, so
        // row 1 is 201501 and row 16 is 201604.
        EXPECT_EQ(f.lblA131(0).Caption(), "01 - 2015");
        EXPECT_EQ(f.lblA131(12).Caption(), "01 - 2016");
        EXPECT_EQ(f.lblA131(15).Caption(), "04 - 2016");
        EXPECT_EQ(f.TxtTotalImp->Text(), "") << "an empty grid has no total";

        f.TxtUtilSaldo(1).setText("1000");
        f.TxtPagos(1).setText("234");
        EXPECT_EQ(f.TxtTotal(1).Text(), "1,234");
        f.TxtCompenLey(2).setText("0"); // a month whose only amount is 0
        // A month whose only amount is 0 shows a total of "0", while a month with no amounts (row
        // 3) shows "".
        EXPECT_EQ(f.TxtTotal(2).Text(), "0");
        f.TxtCompen(16).setText("1,500"); // separators do not count
        f.TxtCompenItan(16).setText("20");
        f.TxtOtrosCred(16).setText("3");
        EXPECT_EQ(f.TxtTotal(16).Text(), "1,523");
        EXPECT_EQ(f.TxtTotal(3).Text(), "");
        // 1,234 + 0 + 1,523 = 2,757.
        EXPECT_EQ(f.TxtTotalImp->Text(), "2,757");
        QTest::mouseClick(f.CmdGrabar, Qt::LeftButton);
    });
    EXPECT_EQ(total, "(2,757)");
    // Blank columns are stored as " " and amounts without separators; the kind-7 row of another
    // assistant is kept unchanged.
    EXPECT_EQ(tmpacta(),
        Filas({ { "201501", "4", "1000", " ", " ", " ", " ", "234", "1" },
            { "201502", "4", " ", " ", " ", "0", " ", " ", "1" },
            { "201604", "4", " ", "1500", "20", " ", "3", " ", "1" },
            { "201503", "7", "500", " ", " ", " ", " ", " ", "1" } }));
    EXPECT_EQ(cabeceras(), QStringList({ "0" })) << "a new return gets the bare header";
}

TEST_F(FrmAnexo128Test, StoredMonthsAreShownAndAnEmptiedGridLeavesNoKind4Row)
{
    acta("201504", "4", { "1234", " ", " ", " ", " ", "100" });
    acta("201601", "4", { " ", " ", " ", " ", "-5000", " " });
    // 201504 loads into row 4 and 201601 into row 13 (12 months after January 2015).
    const QString total = abrir(1, [](FrmAnexo128& f) {
        EXPECT_EQ(f.TxtUtilSaldo(4).Text(), "1,234");
        EXPECT_EQ(f.TxtCompen(4).Text(), "") << "a blank column is an empty box";
        EXPECT_EQ(f.TxtPagos(4).Text(), "100");
        EXPECT_EQ(f.TxtTotal(4).Text(), "1,334");
        EXPECT_EQ(f.TxtTotal(13).Text(), "-5,000") << "a row total is not floored";
        // Rows total 1,334 + (-5,000) = -3,666, which is shown as 0 because the grand total does
        // not go below zero.
        EXPECT_EQ(f.TxtTotalImp->Text(), "0") << "the grand total is";
        // These are the only filled columns of rows 4 and 13, so afterwards the grid is empty.
        for (int r : { 4, 13 })
            for (auto* a : { &f.TxtUtilSaldo, &f.TxtOtrosCred, &f.TxtPagos })
                (*a)(r).setText("");
        EXPECT_EQ(f.TxtTotalImp->Text(), "");
        // Accepting an empty grid deletes the stored kind-4 rows and returns "".
        QTest::mouseClick(f.CmdGrabar, Qt::LeftButton);
    });
    EXPECT_EQ(total, "");
    EXPECT_TRUE(tmpacta().isEmpty());
    EXPECT_TRUE(cabeceras().isEmpty()) << "a stored return's assistant makes no header";
}

TEST_F(FrmAnexo128Test, CancelWritesNothingAndReturnsNothing)
{
    acta("201505", "4", { "10", " ", " ", " ", " ", " " });
    const Filas antes = tmpacta();
    const QString total = abrir(0, [](FrmAnexo128& f) {
        // Edits before Cancel are discarded: row 5 keeps its 10 and month 6 is not written.
        f.TxtUtilSaldo(5).setText("");
        f.TxtPagos(6).setText("999");
        QTest::mouseClick(f.cmdCerrar, Qt::LeftButton);
    });
    EXPECT_EQ(total, "");
    EXPECT_EQ(tmpacta(), antes);
    EXPECT_TRUE(cabeceras().isEmpty()) << "Cancelar adds no header";
}

TEST_F(FrmAnexo128Test, TheBareHeaderIsMadeOnlyForAReturnWithoutOne)
{
    // A saved header keeps its code: marked "0" it would be deleted by an exit without saving.
    shared::db().ExecuteRaw(
        QStringLiteral("INSERT INTO CAB (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, fec_pro, "
                       "estado, cNumero) VALUES (6, ?, '2015', '0947', '01/03/2016', 0, "
                       "'123456')"),
        { kRuc });
    // With an existing header, the accept keeps its cNumero "123456" and its fec_pro.
    abrir(0, [](FrmAnexo128& f) {
        f.TxtPagos(1).setText("5");
        QTest::mouseClick(f.CmdGrabar, Qt::LeftButton);
    });
    EXPECT_EQ(cabeceras(), QStringList({ "123456" }));
    EXPECT_EQ(basic::CStr(
                  shared::db().Lookup(QStringLiteral("SELECT fec_pro FROM CAB WHERE DOC_ID_D=?"), { kRuc })),
        "01/03/2016");

    // A bare header stays the one bare header.
    shared::db().ExecuteRaw(QStringLiteral("DELETE FROM CAB"));
    // Two accepts over a return with no header still leave a single bare header "0".
    for (int vez = 0; vez < 2; ++vez)
        abrir(0, [](FrmAnexo128& f) { QTest::mouseClick(f.CmdGrabar, Qt::LeftButton); });
    EXPECT_EQ(cabeceras(), QStringList({ "0" }));
}

TEST_F(FrmAnexo128Test, AFailingWriteLeavesMonthsAndHeaderAsTheyWereAndTheDialogOpen)
{
    acta("201501", "4", { "70", " ", " ", " ", " ", " " });
    const Filas antes = tmpacta();
    // The trigger fails only the 201503 insert, which comes after month 2 is written; the snapshot
    // check below shows that month 2 was not kept.
    shared::db().ExecuteRaw(
        QStringLiteral("CREATE TEMP TRIGGER falla BEFORE INSERT ON TMPACTA WHEN NEW.per_pag='201503' "
                       "BEGIN SELECT RAISE(ABORT, 'disco lleno'); END"));
    const QString total = abrir(0, [this](FrmAnexo128& f) {
        f.TxtPagos(2).setText("1");
        f.TxtPagos(3).setText("2");
        QTest::mouseClick(f.CmdGrabar, Qt::LeftButton);
        ASSERT_EQ(mensajes.count(), 1u);
        EXPECT_TRUE(mensajes.last().text.startsWith("Error Número : ")) << mensajes.last().text.toStdString();
        EXPECT_EQ(mensajes.last().title, "Error al Ejecutar Sentencia SQL");
        EXPECT_TRUE(f.isVisible()) << "the user can still cancel or retry";
        // sTotal stays "" after the failed accept, so cancelling afterwards returns "".
        EXPECT_EQ(f.sTotal, "");
        QTest::mouseClick(f.cmdCerrar, Qt::LeftButton);
    });
    EXPECT_EQ(total, "");
    EXPECT_EQ(tmpacta(), antes);
    EXPECT_TRUE(cabeceras().isEmpty()) << "the header went back with the months";
}

TEST_F(FrmAnexo128Test, ASentReturnIsShownReadOnly)
{
    acta("201502", "4", { "300", " ", " ", " ", " ", " " });
    const QString total = abrir(
        1,
        [](FrmAnexo128& f) {
            EXPECT_EQ(f.TxtUtilSaldo(2).Text(), "300");
            EXPECT_TRUE(f.TxtUtilSaldo(2).Locked());
            EXPECT_TRUE(f.TxtPagos(16).Locked());
            EXPECT_FALSE(f.CmdGrabar->isVisible());
            EXPECT_FALSE(f.CmdImportar->isVisible());
            EXPECT_TRUE(f.cmdCerrar->isVisible());
            f.Unload();
        },
        true);
    EXPECT_EQ(total, "");
}

TEST_F(FrmAnexo128Test, TypedAmountsTakeDigitsOnlyAndShowSeparatorsOutsideTheBox)
{
    const QString total = abrir(0, [](FrmAnexo128& f) {
        QApplication::setActiveWindow(&f);
        auto& caja = f.TxtUtilSaldo(1);
        caja.setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(caja.hasFocus());
        // The keys hold 11 digits; letters, '-' and '.' are dropped and the eleventh digit is
        // refused at the ten-digit cap.
        QTest::keyClicks(&caja, "99a99-999.9999");
        EXPECT_EQ(caja.Text(), "9999999999") << "ten digits at most, nothing else";
        QTest::keyClick(&caja, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_TRUE(f.TxtCompen(1).hasFocus()) << "Enter moves to the next amount";
        // Leaving the box formats it with separators, and the grand total follows it.
        EXPECT_EQ(caja.Text(), "9,999,999,999");
        EXPECT_EQ(f.TxtTotalImp->Text(), "9,999,999,999");
        caja.setFocus();
        QApplication::processEvents();
        EXPECT_EQ(caja.Text(), "9999999999") << "plain digits while editing";
        f.CmdGrabar->setFocus();
        QTest::keyClick(f.CmdGrabar, Qt::Key_Return); // Enter on the focused button clicks it
    });
    EXPECT_EQ(total, "(9,999,999,999)");
}

// Enter in the last box of the last month goes to Importar, then Tab to Aceptar and Cancelar.
TEST_F(FrmAnexo128Test, TheFocusRunsFromTheLastBoxToImportarAceptarAndCancelar)
{
    // accion 1 without historico is a stored return that can still be edited, so Importar and
    // Aceptar are shown and join the focus chain.
    abrir(1, [](FrmAnexo128& f) {
        QApplication::setActiveWindow(&f);
        auto& ultima = f.TxtPagos(16);
        ultima.setFocus();
        QApplication::processEvents();
        QTest::keyClick(&ultima, Qt::Key_Return);
        QApplication::processEvents();
        // Each button must hold the focus in turn; Tab moves it on to the next one.
        for (QWidget* w : { static_cast<QWidget*>(f.CmdImportar), static_cast<QWidget*>(f.CmdGrabar),
                 static_cast<QWidget*>(f.cmdCerrar) }) {
            EXPECT_TRUE(w->hasFocus()) << w->objectName().toStdString();
            QTest::keyClick(w, Qt::Key_Tab);
            QApplication::processEvents();
        }
        f.cmdCerrar->click();
    });
}

TEST_F(FrmAnexo128Test, AnImportThatRanReloadsTheMonthsAndKeepsWhatWasTypedElsewhere)
{
    shared::RegistrarAbridorDetalle(
        QStringLiteral("frmImportarGastoPresent"), [](const shared::ArgumentosDetalle& a) {
            EXPECT_EQ(a.sTexto1, "128");
            EXPECT_EQ(a.extraTexto(1), "8");
            shared::db().ExecuteRaw(QStringLiteral(
                "INSERT INTO TMPACTA (per_pag, tipo_asist, saluti, compen, pago_iean, "
                "pago_iean_r, otrcre, pago_r) VALUES ('201507','4','800',NULL,NULL,NULL,NULL,NULL)"));
            return basic::Variant(true);
        });
    const QString total = abrir(0, [](FrmAnexo128& f) {
        f.TxtPagos(1).setText("5");
        QTest::mouseClick(f.CmdImportar, Qt::LeftButton);
        // The imported month appears in row 7, while the 5 typed in row 1 before the import is
        // kept, so the total is 800 + 5 = 805.
        EXPECT_EQ(f.TxtUtilSaldo(7).Text(), "800");
        EXPECT_EQ(f.TxtPagos(1).Text(), "5");
        QTest::mouseClick(f.CmdGrabar, Qt::LeftButton);
    });
    // The registration is removed so that ImportWithoutItsDialogSaysSo, which asserts the dialog
    // is absent, still holds.
    shared::QuitarDetalle(QStringLiteral("frmImportarGastoPresent"));
    EXPECT_EQ(total, "(805)");
    EXPECT_EQ(tmpacta().size(), 2);
}

// Without the import dialog registered, Importar says so and changes nothing.
TEST_F(FrmAnexo128Test, ImportWithoutItsDialogSaysSo)
{
    // A precondition: an opener left over from another test would hide the message.
    ASSERT_FALSE(shared::DetalleRegistrado(QStringLiteral("frmImportarGastoPresent")));
    abrir(0, [this](FrmAnexo128& f) {
        QTest::mouseClick(f.CmdImportar, Qt::LeftButton);
        ASSERT_EQ(mensajes.count(), 1u);
        EXPECT_EQ(mensajes.last().text, QString::fromUtf8("Esta opción aún no está disponible en esta versión."));
        QTest::mouseClick(f.CmdGrabar, Qt::LeftButton);
    });
}

} // namespace
