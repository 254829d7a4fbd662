// The one-amount monthly assistants: withholdings (130), net-assets-tax payments (126, 131).
#include "AsistenteFixture.h"

#include "assistants/FrmAnexoMensual.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

using assistants::FrmAnexo126;
using assistants::FrmAnexo130;
using assistants::FrmAnexo131;
using assistants::FrmAnexoMensual;

class FrmAnexoMensualTest : public AsistenteTest
{
protected:
    // accion defaults to 0, as in the first test, which expects one header row after saving;
    // openings of a stored return pass 1.
    QString abrir130(std::function<void(FrmAnexo130&)> script, int16_t accion = 0)
    {
        return basic::CStr(abrir<FrmAnexo130>("frmAnexo130", std::move(script), accion, "", "130"));
    }
};

TEST_F(FrmAnexoMensualTest, WithholdingsAreStoredAsKind8MonthsAndReturnedInParentheses)
{
    mes("201503", "4", "77"); // another assistant's month
    const QString total = abrir130([](FrmAnexo130& f) {
        EXPECT_EQ(f.Caption(), "Asistente de Cálculo de Casilla 130");
        EXPECT_EQ(f.Label2->Caption(), "Total Casilla 130 :");
        EXPECT_EQ(f.lblA131(12).Caption(), "01 - 2016");
        EXPECT_EQ(f.lblA131(15).Caption(), "04 - 2016");
        EXPECT_FALSE(f.CmdImportar->isVisible());
        EXPECT_EQ(f.TxtTotal->Text(), "");
        // For box 130, boxes 1 to 12 are the months of 2015 and 13 to 16 are January to April
        // 2016, as the stored rows below show: box 1 is 201501, box 13 201601, box 16 201604.
        f.TxtUtilSaldo(1).setText("1,234,567");
        f.TxtUtilSaldo(13).setText("33");
        f.TxtUtilSaldo(16).setText("0");
        // 1,234,567 + 33 + 0; the total is updated as the boxes are typed in.
        EXPECT_EQ(f.TxtTotal->Text(), "1,234,600");
        QTest::mouseClick(f.CmdGrabar, Qt::LeftButton);
    });
    // Saving box 130 returns the total with separators and between parentheses.
    EXPECT_EQ(total, "(1,234,600)");
    // Only the typed months are kept, the typed 0 included; months left untouched get no row.
    EXPECT_EQ(
        acta("8"), Filas({ { "201501", "1234567", "1" }, { "201601", "33", "1" }, { "201604", "0", "1" } }));
    // The kind 4 row of month 201503 survives the rewrite of kind 8.
    EXPECT_EQ(acta("4").size(), 1);
    EXPECT_EQ(cabeceras(), QStringList({ "0" }));
}

// What each way out hands back, against the months stored before the opening.
TEST_F(FrmAnexoMensualTest, WithholdingsResultByClosing)
{
    struct Caso {
        const char* guardado; // month 05 of kind 8, "" none
        std::function<void(FrmAnexo130&)> script;
        const char* resultado;
        int filas;
    };
    // Closing without saving returns the total loaded at opening (0 or 12345) and discards what
    // was typed; saving with month 5 emptied deletes its row and returns "", while a saved 0 is
    // kept and returned as "(0)".
    const Caso casos[] = {
        { "", [](FrmAnexo130& f) { f.cmdCerrar->click(); }, "0", 0 },
        { "12345",
            [](FrmAnexo130& f) {
                f.TxtUtilSaldo(2).setText("9");
                f.cmdCerrar->click();
            },
            "12345", 1 },
        { "12345",
            [](FrmAnexo130& f) {
                f.TxtUtilSaldo(5).setText("");
                f.CmdGrabar->click();
            },
            "", 0 },
        { "",
            [](FrmAnexo130& f) {
                f.TxtUtilSaldo(7).setText("0");
                f.CmdGrabar->click();
            },
            "(0)", 1 },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.resultado);
        // Each case starts from an empty TMPACTA so it sees only its own stored month.
        shared::db().ExecuteRaw(QStringLiteral("DELETE FROM TMPACTA"));
        if (*c.guardado)
            mes("201505", "8", c.guardado);
        EXPECT_EQ(abrir130(c.script, 1), c.resultado);
        EXPECT_EQ(acta("8").size(), c.filas);
    }
    EXPECT_TRUE(cabeceras().isEmpty()) << "a stored return's assistant makes no header";
}

TEST_F(FrmAnexoMensualTest, Box131OwnsMarchOnwardWithMarchHidden)
{
    mes("201501", "9", "100"); // before its months: neither shown nor kept
    mes("201503", "9", "40"); // the hidden March row counts and stays
    mes("201604", "9", "-500");
    const basic::Variant r = abrir<FrmAnexo131>(
        "frmAnexo131",
        [](FrmAnexo131& f) {
            // Box 131 has no box 1 at all; box 3, its March, exists hidden but keeps its amount in
            // the total.
            EXPECT_FALSE(f.TxtUtilSaldo.exists(1));
            EXPECT_FALSE(f.TxtUtilSaldo(3).isVisible());
            EXPECT_EQ(f.TxtUtilSaldo(3).Text(), "40");
            EXPECT_EQ(f.lblA131(8).Caption(), "04 - 2015");
            EXPECT_EQ(f.lblA131(12).Caption(), "04 - 2016");
            EXPECT_EQ(f.lblA131(16).Caption(), "Pago  (No incluye intereses)");
            // 40 - 500 = -460 is shown as 0, and dTotal holds the same 0.
            EXPECT_EQ(f.TxtTotal->Text(), "0") << "a negative total shows 0";
            EXPECT_EQ(f.dTotal, 0);
            EXPECT_TRUE(f.CmdImportar->isVisible());
            f.TxtUtilSaldo(16).setText("1,000");
            f.TxtUtilSaldo(4).setText("2500");
            // 40 hidden + 2,500 + 1,000 = 3,540; the typed 1,000 replaces the stored -500.
            EXPECT_EQ(f.TxtTotal->Text(), "3,540");
            QTest::mouseClick(f.CmdGrabar, Qt::LeftButton);
        },
        1, "", "131");
    EXPECT_EQ(basic::CDbl(r), 3540);
    // 201501 is dropped on save, March stays with 40, and April 2016 now holds 1000.
    EXPECT_EQ(
        acta("9"), Filas({ { "201503", "40", "1" }, { "201504", "2500", "1" }, { "201604", "1000", "1" } }));
}

TEST_F(FrmAnexoMensualTest, Box126ReturnsItsLoadedTotalOnCancelAndHasNoImport)
{
    mes("201502", "7", "300");
    const basic::Variant r = abrir<FrmAnexo126>(
        "frmAnexo126",
        [](FrmAnexo126& f) {
            EXPECT_EQ(f.lblA131(10).Caption(), "02 - 2015");
            EXPECT_EQ(
                f.Label1(5).Caption(), "Pagos a cuenta del Impuesto a la Renta acreditados contra el ITAN :");
            EXPECT_FALSE(f.CmdImportar->isVisible());
            f.TxtUtilSaldo(1).setText("5");
            f.cmdCerrar->click();
        },
        1, "", "126");
    // Closing returns the 300 loaded at opening; the 5 typed into box 1 is not stored.
    EXPECT_EQ(basic::CDbl(r), 300);
    EXPECT_EQ(acta("7"), Filas({ { "201502", "300", "1" } }));
}

TEST_F(FrmAnexoMensualTest, AFailingWriteLeavesTheMonthsAndTheDialogOpen)
{
    mes("201501", "8", "70");
    // Makes inserting month 201503, the month typed into box 3 below, fail.
    fallarAlInsertar("TMPACTA", "NEW.per_pag='201503'");
    const QString total = abrir130([this](FrmAnexo130& f) {
        f.TxtUtilSaldo(3).setText("2");
        f.CmdGrabar->click();
        // One error box is shown and the dialog stays open for the user to close.
        ASSERT_EQ(mensajes.count(), 1u);
        EXPECT_EQ(mensajes.last().title, "Error al Ejecutar Sentencia SQL");
        EXPECT_TRUE(f.isVisible());
        f.cmdCerrar->click();
    });
    // Closing after the failure returns the 70 loaded at opening; the stored month is still there
    // alone and no header was made.
    EXPECT_EQ(total, "70");
    EXPECT_EQ(acta("8"), Filas({ { "201501", "70", "1" } }));
    EXPECT_TRUE(cabeceras().isEmpty());
}

TEST_F(FrmAnexoMensualTest, ASentReturnIsReadOnly)
{
    mes("201502", "8", "300");
    // The last argument true opens a stored return: boxes locked, no Grabar, and closing returns
    // the stored 300.
    const QString total = basic::CStr(abrir<FrmAnexo130>(
        "frmAnexo130",
        [](FrmAnexo130& f) {
            EXPECT_TRUE(f.TxtUtilSaldo(2).Locked());
            EXPECT_FALSE(f.CmdGrabar->isVisible());
            f.cmdCerrar->click();
        },
        1, "", "130", {}, true));
    EXPECT_EQ(total, "300");
}

// Enter in the last month goes to Importar where it is offered (box 131), else to Aceptar;
// Tab then runs to Aceptar and Cancelar.
TEST_F(FrmAnexoMensualTest, TheFocusRunsFromTheLastMonthToImportarAceptarAndCancelar)
{
    const auto recorrer = [](FrmAnexoMensual& f) {
        // The window has to be active, and events processed, for setFocus and the key clicks to
        // move the focus.
        QApplication::setActiveWindow(&f);
        f.TxtUtilSaldo(16).setFocus();
        QApplication::processEvents();
        QTest::keyClick(&f.TxtUtilSaldo(16), Qt::Key_Return);
        QApplication::processEvents();
        // Expected order after Return: Importar when visible, then Grabar, then Cerrar, each
        // reached by Tab from the one before.
        QList<QWidget*> orden { f.CmdGrabar, f.cmdCerrar };
        if (f.CmdImportar->isVisible())
            orden.prepend(f.CmdImportar);
        for (QWidget* w : orden) {
            EXPECT_TRUE(w->hasFocus()) << w->objectName().toStdString() << ", focus on "
                                       << (QApplication::focusWidget()
                                                  ? QApplication::focusWidget()->objectName().toStdString()
                                                  : std::string("nothing"));
            QTest::keyClick(w, Qt::Key_Tab);
            QApplication::processEvents();
        }
        f.cmdCerrar->click();
    };
    // 126 and 130 hide Importar, so Return lands on Grabar; 131 shows it and starts the run there.
    abrir<FrmAnexo126>("frmAnexo126", [&](FrmAnexo126& f) { recorrer(f); }, 1, "", "126");
    abrir130([&](FrmAnexo130& f) { recorrer(f); });
    abrir<FrmAnexo131>("frmAnexo131",
        [&](FrmAnexo131& f) {
            ASSERT_TRUE(f.CmdImportar->isVisible());
            recorrer(f);
        },
        1, "", "131");
}

TEST_F(FrmAnexoMensualTest, TypedAmountsTakeDigitsOnlyAndEnterMovesOn)
{
    abrir130([](FrmAnexo130& f) {
        QApplication::setActiveWindow(&f);
        auto& caja = f.TxtUtilSaldo(1);
        caja.setFocus();
        QApplication::processEvents();
        // Letters, '.' and '-' are refused and the box takes ten digits, so the eleventh digit,
        // the final 1, is lost.
        QTest::keyClicks(&caja, "12a3.4-5678901");
        EXPECT_EQ(caja.Text(), "1234567890");
        QTest::keyClick(&caja, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_TRUE(f.TxtUtilSaldo(2).hasFocus());
        // Return moves to the next month and formats the amount left behind with separators.
        EXPECT_EQ(caja.Text(), "1,234,567,890");
        f.cmdCerrar->click();
    });
}

} // namespace
