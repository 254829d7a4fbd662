// The fixed-asset assistants: movement of cost (317, 380-382) and of depreciation (328, 383).
#include "AsistenteFixture.h"

#include "assistants/FrmAnexoActivos.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/TextBox.h"
#include "shared/DetalleAsistentes.h"
#include "shared/SharedState.h"
#include "shared/RespaldoFilas.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

using assistants::FrmAnexo317A;
using assistants::FrmAnexo328B;
using assistants::FrmAnexoActivos;

class FrmAnexoActivosTest : public AsistenteTest
{
protected:
    // The backups are cleared before the base teardown, so none carries over to the next test.
    void TearDown() override
    {
        shared::OlvidarRespaldos();
        AsistenteTest::TearDown();
    }
    template <class F>
    QString abrirCaja(
        const char* casilla, std::function<void(F&)> script, int16_t accion = 1, bool historico = false)
    {
        // The global box is set before opening, because the same form serves several boxes (317,
        // 380-382 or 328, 383) and writes only the sub-boxes and class rows of the box given here.
        shared::gsCasillaAnexo = QString::fromLatin1(casilla);
        // The cost grid opens as "frmanexo317A" and the depreciation grid as "frmanexo328B"; the
        // box is also passed as both texts.
        const char* nombre = std::is_same_v<F, FrmAnexo317A> ? "frmanexo317A" : "frmanexo328B";
        return basic::CStr(abrir<F>(QString::fromLatin1(nombre), std::move(script), accion,
            QString::fromLatin1(casilla), QString::fromLatin1(casilla), {}, historico));
    }
    // casilla, claseact and the given columns of a movement table, by box and class; a blank
    // amount reads "" whether the column holds it as an empty text or as Null.
    static Filas clases(const char* tabla, const char* columnas)
    {
        QStringList cols;
        // Each column except "*" is wrapped, so "saldoini, RetVentas" selects IFNULL(saldoini,
        // ''), IFNULL(RetVentas, ''); the list must use exactly ", " as its separator.
        for (const QString& c : QString::fromLatin1(columnas).split(QStringLiteral(", ")))
            cols << (c == QLatin1String("*") ? c : QStringLiteral("IFNULL(%1, '')").arg(c));
        // Ordered by box and then class; the classes are single digits 1 to 9, so text order
        // matches numeric order.
        return filas(
            QStringLiteral("SELECT casilla, claseact, %1 FROM %2 WHERE DOC_ID_D=? ORDER BY casilla, claseact")
                .arg(cols.join(QStringLiteral(", ")), QString::fromLatin1(tabla)),
            { kRuc });
    }
    static void fila317(const char* casilla, const char* clase, const char* saldoIni, const char* retVentas,
        const char* saldoFin)
    {
        // An empty retVentas is stored as Null, not as an empty text, to check that the assistant
        // reads both as a blank.
        shared::db().ExecuteRaw(
            QStringLiteral(
                "INSERT INTO F915MOV_IME (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, semana, casilla, "
                "claseact, saldoini, RetVentas, SaldoFin) VALUES (6, ?, '2015', '0947', 0, ?, ?, ?, ?, ?)"),
            { kRuc, casilla, clase, saldoIni,
                *retVentas ? basic::Variant(QString::fromLatin1(retVentas)) : basic::Variant::null(),
                saldoFin });
    }
    static void subcasilla(const char* casilla, const char* valor)
    {
        shared::db().ExecuteRaw(
            QStringLiteral("INSERT INTO DET (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, CASILLA, "
                           "I_VALOR) VALUES (6, ?, '2015', '0947', ?, ?)"),
            { kRuc, casilla, valor });
    }
};

TEST_F(FrmAnexoActivosTest, CostMovementStoresClassRowsAndSubBoxesOfItsBoxOnly)
{
    subcasilla("320", "5"); // not a sub-box of 317
    subcasilla("318", "999"); // replaced
    subcasilla("601", "7"); // box 380's
    fila317("380", "1", "7", "", "7"); // no retirement: Null
    // Class 1: 10,000 + 2,000 - 500 = 11,500; class 3: 100 - 1,500 is shown as 0; class 9 with a
    // single 0 shows 0, while class 2, with no amounts, shows "".
    const QString total = abrirCaja<FrmAnexo317A>("317", [](FrmAnexo317A& f) {
        EXPECT_EQ(f.Caption(), " ");
        EXPECT_EQ(f.Label2->Caption(), "RESUMEN DEL MOVIMIENTO DE INMUEBLES, MAQUINARIA Y EQUIPO");
        EXPECT_EQ(f.Label3->Caption(), "Valor histórico al 31 de diciembre de 2015");
        EXPECT_EQ(f.Label1(0).Caption(), "Total casilla 317");
        EXPECT_EQ(f.TxtTotalCas->Text(), "");
        f.Celdas("txtSaldoIni")(1).setText("10,000");
        f.Celdas("TxtAdiCompMej")(1).setText("2000");
        f.Celdas("TxtRetVentas")(1).setText("(500)");
        EXPECT_EQ(f.Celdas("TxtTotal")(1).Text(), "11,500");
        f.Celdas("txtSaldoIni")(3).setText("100");
        f.Celdas("TxtRetOtros")(3).setText("1500"); // more than the class holds
        EXPECT_EQ(f.Celdas("TxtTotal")(3).Text(), "0");
        f.Celdas("txtSaldoIni")(9).setText("0");
        EXPECT_EQ(f.Celdas("TxtTotal")(9).Text(), "0");
        EXPECT_EQ(f.Celdas("TxtTotal")(2).Text(), "") << "a class without amounts has no balance";
        EXPECT_EQ(f.TxtTotalCas->Text(), "11,500");
        QTest::mouseClick(f.CmdGrabar, Qt::LeftButton);
    });
    EXPECT_EQ(total, "11500");
    // DET 318 is rewritten from 999 to 11500 and 321 and 397 are added with 0, while 320 and box
    // 380's 601 are kept.
    EXPECT_EQ(
        det(), Filas({ { "318", "11500" }, { "320", "5" }, { "321", "0" }, { "397", "0" }, { "601", "7" } }));
    const Filas filas317 = clases("F915MOV_IME", "saldoini, AdiCompMej, RetVentas, RetOtros, SaldoFin");
    ASSERT_EQ(filas317.size(), 10) << "nine classes of 317 and the row of 380";
    // Retirements are stored negative, amounts are stored without separators, and each class row
    // is written even when it is blank.
    EXPECT_EQ(filas317[0], QStringList({ "317", "1", "10000", "2000", "-500", "", "11500" }));
    EXPECT_EQ(filas317[1], QStringList({ "317", "2", "", "", "", "", "" })) << "blank classes get a row too";
    EXPECT_EQ(filas317[2], QStringList({ "317", "3", "100", "", "", "-1500", "0" }));
    EXPECT_EQ(filas317[9], QStringList({ "380", "1", "7", "", "", "", "7" })) << "another box's row stays";
    EXPECT_EQ(cabeceras(), QStringList()) << "a stored return's assistant makes no header";

    // Reopened: the retirements show positive in parentheses, the stored balance as stored.
    abrirCaja<FrmAnexo317A>("317", [](FrmAnexo317A& f) {
        EXPECT_EQ(f.Celdas("TxtRetVentas")(1).Text(), "(500)");
        EXPECT_EQ(f.Celdas("TxtRetOtros")(3).Text(), "(1,500)");
        EXPECT_EQ(f.Celdas("TxtTotal")(1).Text(), "11,500");
        EXPECT_EQ(f.TxtTotalCas->Text(), "11,500");
        // This edit is followed by Cancel, so the DET count below stays at 5.
        f.Celdas("txtSaldoIni")(1).setText("1");
        f.cmdCerrar->click();
    });
    EXPECT_EQ(det().size(), 5) << "Cancel writes nothing";
}

TEST_F(FrmAnexoActivosTest, CancelHandsBackTheTotalOfTheOpeningAndAnEmptyGridEmptiesTheBox)
{
    // The stored balance of 2,500 is shown as stored, although 3,000 - 1,000 would give 2,000.
    fila317("382", "2", "3000", "-1000", "2500"); // the stored balance is shown as stored
    subcasilla("622", "2500");
    EXPECT_EQ(abrirCaja<FrmAnexo317A>("382",
                  [](FrmAnexo317A& f) {
                      EXPECT_EQ(f.Celdas("TxtTotal")(2).Text(), "2,500");
                      EXPECT_EQ(f.Celdas("TxtRetVentas")(2).Text(), "(1,000)");
                      f.Celdas("txtSaldoIni")(2).setText("9000");
                      // 9,000 - 1,000 = 8,000 once a cell is edited; Cancel still returns the
                      // 2,500 shown at opening.
                      EXPECT_EQ(f.TxtTotalCas->Text(), "8,000");
                      f.cmdCerrar->click();
                  }),
        "2500");
    EXPECT_EQ(abrirCaja<FrmAnexo317A>("382",
                  [](FrmAnexo317A& f) {
                      f.Celdas("txtSaldoIni")(2).setText("");
                      f.Celdas("TxtRetVentas")(2).setText("");
                      // Accepting an emptied grid returns "" and removes both the sub-box 622 and
                      // the class row of 382.
                      f.CmdGrabar->click();
                  }),
        "");
    EXPECT_TRUE(det().isEmpty());
    EXPECT_TRUE(clases("F915MOV_IME", "saldoini").isEmpty());
}

TEST_F(FrmAnexoActivosTest, DepreciationRateTotalChargesAndSubBoxes)
{
    const QString total = abrirCaja<FrmAnexo328B>("383", [](FrmAnexo328B& f) {
        EXPECT_EQ(f.Label2->Caption(),
            "RESUMEN DEL MOVIMIENTO DE LA DEPRECIACION DE INVER INMOBILIARIAS, ACTIVOS ADQUIRIDOS");
        EXPECT_EQ(f.Label4->Caption(), "EN ARRENDAMIENTO FINANCIERO E IME ACUMULADOS");
        QApplication::setActiveWindow(&f);
        auto& tasa = f.Celdas("TxtDeprec")(6);
        tasa.setFocus();
        QApplication::processEvents();
        QTest::keyClicks(&tasa, "15");
        EXPECT_EQ(tasa.Text(), "15");
        QTest::keyClicks(&tasa, "0");
        // 150 exceeds 100, so the third digit turns the rate into "100.00", and any further digit
        // is refused.
        EXPECT_EQ(tasa.Text(), "100.00") << "above 100 at the third digit";
        QTest::keyClicks(&tasa, "7");
        EXPECT_EQ(tasa.Text(), "100.00");
        f.Celdas("txtSaldoIni")(6).setText("1000");
        f.Celdas("TxtCarDPSaldoIni")(6).setText("200");
        f.Celdas("TxtCarDPOtras")(6).setText("50");
        // Period charges 200 + 50 = 250.
        EXPECT_EQ(f.Celdas("TxtCarDPTotCarPer")(6).Text(), "250");
        f.Celdas("TxtRetVentas")(6).setText("150");
        EXPECT_EQ(f.Celdas("TxtTotal")(6).Text(), "1,100") << "1000 + 250 - 150; the rate does not count";
        f.Celdas("TxtDeprec")(1).setText("12.5"); // a rate alone makes no balance
        EXPECT_EQ(f.Celdas("TxtTotal")(1).Text(), "");
        QTest::mouseClick(f.CmdGrabar, Qt::LeftButton);
    });
    EXPECT_EQ(total, "1100");
    EXPECT_EQ(det(), Filas({ { "636", "1100" } }));
    const Filas r = clases("F915MOVDA_IME", "Deprec, CarDPTotCarPer, RetVentas, SaldoFin");
    ASSERT_EQ(r.size(), 9);
    // Rates are stored with two decimals; class 1's rate alone leaves its balance empty, and 1,100
    // goes to sub-box 636.
    EXPECT_EQ(r[0], QStringList({ "383", "1", "12.50", "", "", "" }));
    EXPECT_EQ(r[5], QStringList({ "383", "6", "100.00", "250", "-150", "1100" }));
}

TEST_F(FrmAnexoActivosTest, EnterWalksAClassAlongItsWholeRow)
{
    abrirCaja<FrmAnexo317A>("317", [](FrmAnexo317A& f) {
        QApplication::setActiveWindow(&f);
        f.Celdas("txtSaldoIni")(1).setFocus();
        QApplication::processEvents();
        // Four Enters move from the opening balance to the fifth cell of class 1.
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QApplication::processEvents();
        }
        ASSERT_EQ(QApplication::focusWidget(), &f.Celdas("TxtAdiIncMayorVal")(1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), &f.Celdas("TxtAdiIncRevVol")(1));
        // Reaching that column scrolls the grid to 45, while the heading Label1(0) stays visible.
        EXPECT_EQ(f.HScroll1->Value(), 45);
        EXPECT_TRUE(f.Label1(0).isVisible());
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QApplication::processEvents();
        }
        ASSERT_EQ(QApplication::focusWidget(), &f.Celdas("TxtRetOtros")(1));
        // The 'x' is dropped, and a retirement shows as a positive amount in parentheses once the
        // cell is left.
        QTest::keyClicks(&f.Celdas("TxtRetOtros")(1), "15x00");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
        // Enter on the last cell of a row wraps to the first cell of the next class and scrolls
        // the grid back to 0.
        EXPECT_EQ(QApplication::focusWidget(), &f.Celdas("txtSaldoIni")(2));
        EXPECT_EQ(f.HScroll1->Value(), 0);
        EXPECT_EQ(f.Celdas("TxtRetOtros")(1).Text(), "(1,500)");
        f.cmdCerrar->click();
    });
}

// Along the Enter walk every cell in hand stands in the grid's view, and the scroll bar's thumb
// stands where the grid has been scrolled to, in both assistants.
template <class F> void RecorrerConEnter(F& f, const char* primera)
{
    QApplication::setActiveWindow(&f);
    f.Celdas(QString::fromLatin1(primera))(1).setFocus();
    QApplication::processEvents();
    QWidget* rejilla = f.Celdas(QString::fromLatin1(primera))(1).parentWidget();
    QWidget* visor = rejilla->parentWidget();
    // The walk is capped at 20 steps so that a chain that never reaches class 2 fails the test
    // instead of looping.
    for (int paso = 0; paso < 20 && QApplication::focusWidget() != &f.Celdas(QString::fromLatin1(primera))(2);
         ++paso) {
        QWidget* celda = QApplication::focusWidget();
        ASSERT_TRUE(celda);
        // The focused cell, mapped into the grid's parent, must lie wholly inside it.
        const QRect r(celda->mapTo(visor, QPoint(0, 0)), celda->size());
        EXPECT_TRUE(visor->rect().contains(r))
            << "step " << paso << ": " << celda->objectName().toStdString();
        // The grid has only two positions: at x 0 when the bar's value is 0, or moved left by its
        // overflow width when the value is above 0.
        const int recorrido = rejilla->width() - visor->width();
        EXPECT_EQ(-rejilla->x(), f.HScroll1->Value() > 0 ? recorrido : 0) << "step " << paso;
        EXPECT_EQ(f.HScroll1->sliderPosition(), f.HScroll1->Value()) << "step " << paso;
        // The thumb, a small box, stands at the end the grid is scrolled to.
        const QRect pulgar = f.HScroll1->thumbRect();
        EXPECT_EQ(pulgar.center().x() > f.HScroll1->width() / 2, f.HScroll1->Value() > 0) << "step " << paso;
        EXPECT_LE(pulgar.width(), 3 * f.HScroll1->height()) << "step " << paso;
        QTest::keyClick(celda, Qt::Key_Return);
        QApplication::processEvents();
    }
    EXPECT_EQ(QApplication::focusWidget(), &f.Celdas(QString::fromLatin1(primera))(2));
    f.cmdCerrar->click();
}

TEST_F(FrmAnexoActivosTest, TheScrollBarFollowsTheGridAlongTheEnterWalk)
{
    abrirCaja<FrmAnexo317A>("317", [](FrmAnexo317A& f) { RecorrerConEnter(f, "txtSaldoIni"); });
    abrirCaja<FrmAnexo328B>("328", [](FrmAnexo328B& f) { RecorrerConEnter(f, "txtSaldoIni"); });
}

TEST_F(FrmAnexoActivosTest, AFailureInAcceptChangesNoTable)
{
    subcasilla("555", "10");
    shared::db().ExecuteRaw(
        QStringLiteral(
            "INSERT INTO F915MOVDA_IME (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, semana, casilla, "
            "claseact, saldoini, SaldoFin) VALUES (6, ?, '2015', '0947', 0, '328', '1', '10', '10')"),
        { kRuc });
    const Filas antesDet = det();
    const Filas antesClases = clases("F915MOVDA_IME", "*");
    // The failure is set on class 9, the last class, so the earlier class rows are written first
    // and then rolled back.
    fallarAlInsertar("F915MOVDA_IME", "NEW.claseact='9'");
    const QString total = abrirCaja<FrmAnexo328B>(
        "328",
        [this](FrmAnexo328B& f) {
            f.Celdas("txtSaldoIni")(2).setText("40");
            f.CmdGrabar->click();
            ASSERT_EQ(mensajes.count(), 1u);
            EXPECT_EQ(mensajes.last().title, "Error al Ejecutar Sentencia SQL");
            EXPECT_TRUE(f.isVisible());
            f.cmdCerrar->click();
        },
        0);
    // Cancel returns the stored total at opening, class 1's 10.
    EXPECT_EQ(total, "10");
    EXPECT_EQ(det(), antesDet);
    EXPECT_EQ(clases("F915MOVDA_IME", "*"), antesClases);
    EXPECT_TRUE(cabeceras().isEmpty()) << "the bare header went back too";
}

TEST_F(FrmAnexoActivosTest, ASentReturnShowsItsSentRowsReadOnly)
{
    shared::db().ExecuteRaw(
        QStringLiteral(
            "INSERT INTO HF915MOV_IME (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, semana, correl, casilla, "
            "claseact, saldoini, SaldoFin) VALUES (6, ?, '2015', '0947', 0, '001', '317', '4', '80', '80')"),
        { kRuc });
    // The sent table HF915MOV_IME is read through correlative "001", shown read-only, and its 80
    // becomes the box total.
    abrirCaja<FrmAnexo317A>(
        "317",
        [](FrmAnexo317A& f) {
            EXPECT_EQ(f.Celdas("txtSaldoIni")(4).Text(), "80");
            EXPECT_TRUE(f.Celdas("txtSaldoIni")(4).Locked());
            EXPECT_FALSE(f.CmdGrabar->isVisible());
            EXPECT_EQ(f.TxtTotalCas->Text(), "80");
            f.cmdCerrar->click();
        },
        1, true);
}

// An accepted import replaces every cell of the grid, classes missing from the file included;
// nothing is stored until Aceptar.
TEST_F(FrmAnexoActivosTest, AnImportFillsTheWholeGrid)
{
    shared::RegistrarAbridorDetalle(
        QStringLiteral("frmImportarGastoPresent"), [](const shared::ArgumentosDetalle& a) {
            EXPECT_EQ(a.sTexto1, "317");
            EXPECT_EQ(a.extraTexto(1), "6");
            // Every cell of the 9-by-9 import array is cleared, then class 3 gets a balance of
            // 900, an addition of 100 and a retirement of (50): 900 + 100 - 50 = 950.
            for (int k = 1; k <= 9; ++k)
                for (int c = 1; c <= 9; ++c)
                    shared::gaImporta(k, c) = QString();
            shared::gaImporta(3, 1) = QStringLiteral("900");
            shared::gaImporta(3, 2) = QStringLiteral("100");
            shared::gaImporta(3, 8) = QStringLiteral("(50)");
            return basic::Variant(true);
        });
    abrirCaja<FrmAnexo317A>("317", [](FrmAnexo317A& f) {
        f.Celdas("txtSaldoIni")(1).setText("5");
        f.cmdImportar->click();
        // The import replaces the 5 typed into class 1 before it.
        EXPECT_EQ(f.Celdas("txtSaldoIni")(1).Text(), "") << "a class missing from the file is emptied";
        EXPECT_EQ(f.Celdas("TxtRetVentas")(3).Text(), "(50)");
        EXPECT_EQ(f.Celdas("TxtTotal")(3).Text(), "950");
        EXPECT_EQ(f.TxtTotalCas->Text(), "950");
        f.cmdCerrar->click();
    });
    shared::QuitarDetalle(QStringLiteral("frmImportarGastoPresent"));
    // Closing without Aceptar leaves no class row stored.
    EXPECT_TRUE(clases("F915MOV_IME", "saldoini").isEmpty());
}

} // namespace
