// The box assistants as a user meets them in the real return window: a key in the box opens
// the assistant, what is typed there comes back as the box's value, and the rows it keeps are
// saved with the return, come back when it is reopened and are gone when the return is left
// without saving.
#include "../returnform/AbrirDeclaracionPrueba.h"
#include "../returnform/GrabarFixture.h"

#include "assistants/FrmAnexoActivos.h"
#include "assistants/FrmAnexoMensual.h"
#include "assistants/RegistrarAsistentes.h"
#include "assistants/frmPerGan.h"
#include "assistants/frmPerGan2015.h"
#include "assistants/frmSaldoFavorEjercAnt.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/TabStrip.h"
#include "platform/ui/TextBox.h"
#include "platform/win/MsgBox.h"
#include "shared/DetalleAsistentes.h"
#include "shared/RespaldoFilas.h"
#include "support/ScriptedModal.h"
#include "support/Usuario.h"

#include <QApplication>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace
{

using namespace assistants;

// The tests work the inherited return window f and its helpers (preparar, marcar, mensajes, kRuc),
// adding a scripted user and scripted modals for the assistants the boxes open.
class AsistentesDeclaracionTest : public GrabarTest
{
protected:
    void SetUp() override
    {
        GrabarTest::SetUp();
        RegistrarAsistentes();
        // BorrarDetalles runs both here and in TearDown, so every test starts and ends with the
        // same state.
        shared::BorrarDetalles();
        mostrarVentana(*f);
    }
    void TearDown() override
    {
        // Backups are forgotten first, then details cleared, and only then does the base class
        // tear down the window and workspace.
        shared::OlvidarRespaldos();
        shared::BorrarDetalles();
        GrabarTest::TearDown();
    }
    static void mostrarVentana(returnform::Frm917& w)
    {
        // The window has to be shown and made the active window, or the clicks and keys sent by
        // Usuario would not reach its boxes; DoEvents lets the activation take effect.
        w.Show();
        w.activateWindow();
        QApplication::setActiveWindow(&w);
        ui::DoEvents();
    }
    // Brings box n into sight by the tab headers, as a user does.
    void mostrar(returnform::Frm917&, QWidget* c) { u.mostrar(c); }
    // A key typed in box n of `w`; the assistant it opens is worked by `guion`.
    template <class F>
    void enCasilla(returnform::Frm917& w, int n, Qt::Key tecla, std::function<void(F&)> guion)
    {
        // The expectation is registered before the key, because the assistant opens as a modal
        // inside the key's handling and the script runs while it is open.
        modal.expectWindow<F>(std::move(guion));
        mostrar(w, &w.txtValor(n));
        u.clic(&w.txtValor(n));
        u.tecla(tecla);
        ui::DoEvents();
        // Zero remaining means the key really opened an assistant of type F and its script ran.
        EXPECT_EQ(modal.remaining(), 0u) << "box " << n << " opens its assistant";
    }
    // Absolute value of the box's amount, so the checks compare magnitudes whatever sign the box
    // holds.
    static double valor(returnform::Frm917& w, int n) { return std::fabs(w.ValorCasilla(int16_t(n))); }

    // What the assistants keep for the test's taxpayer, table by table.
    static QStringList guardado()
    {
        // Each query joins its columns with '|' and is ordered, so two calls over the same data
        // give equal lists; the DET query looks only at the listed boxes, and the movement tables
        // skip rows whose saldoini is empty.
        QStringList out;
        for (const char* sql :
            { "SELECT per_pag || '|' || tipo_asist || '|' || saluti FROM ACTA WHERE DOC_ID_D=? ORDER BY 1",
                "SELECT casilla || '|' || i_valor FROM DET WHERE DOC_ID_D=? AND casilla IN ('202', '203', "
                "'204', "
                "'432', '433', '434', '435', '436', '437', '438', '601', '602', '631', '650', '651', '652', "
                "'653', "
                "'654', '655', '657', '658', '670', '671') ORDER BY 1",
                "SELECT casilla || '|' || claseact || '|' || saldoini || '|' || SaldoFin FROM F915MOV_IME "
                "WHERE DOC_ID_D=? AND saldoini <> '' ORDER BY 1",
                "SELECT casilla || '|' || claseact || '|' || saldoini || '|' || SaldoFin FROM F915MOVDA_IME "
                "WHERE DOC_ID_D=? AND saldoini <> '' ORDER BY 1" })
            for (const auto& r : shared::db().QueryRaw(QString::fromLatin1(sql), { kRuc }))
                out << basic::CStr(r.at(0));
        return out;
    }

    // Each assistant opened by a key of its box, a few amounts typed and accepted: the box
    // shows their hand-computed total (the key that opened it is not part of it).
    void llenarAsistentes(returnform::Frm917& w)
    {
        // The 5 typed into the box only opens the assistant; the box then shows 1000 + 234 = 1234
        // from the two cells.
        enCasilla<FrmAnexo130>(w, 130, Qt::Key_5, [this](FrmAnexo130& a) {
            u.reemplazar(&a.TxtUtilSaldo(1), QStringLiteral("1000"));
            u.reemplazar(&a.TxtUtilSaldo(13), QStringLiteral("234"));
            u.clic(a.CmdGrabar);
        });
        EXPECT_EQ(valor(w, 130), 1234);
        // Here the two amounts are not added: 500 and 100 give 400 in box 127.
        enCasilla<frmSaldoFavorEjercAnt>(w, 127, Qt::Key_1, [this](frmSaldoFavorEjercAnt& a) {
            u.reemplazar(&a.txtvalor(202), QStringLiteral("500"));
            u.reemplazar(&a.txtvalor(203), QStringLiteral("100"));
            u.clic(&a.cmdAccion(0));
        });
        EXPECT_EQ(valor(w, 127), 400);
        // Two initial balances, 1000 + 500 = 1500, become box 380's value.
        enCasilla<FrmAnexo317A>(w, 380, Qt::Key_Return, [this](FrmAnexo317A& a) {
            u.reemplazar(&a.Celdas(QStringLiteral("txtSaldoIni"))(1), QStringLiteral("1000"));
            u.reemplazar(&a.Celdas(QStringLiteral("txtSaldoIni"))(2), QStringLiteral("500"));
            u.clic(a.CmdGrabar);
        });
        EXPECT_EQ(valor(w, 380), 1500);
        enCasilla<FrmAnexo328B>(w, 383, Qt::Key_Backspace, [this](FrmAnexo328B& a) {
            u.reemplazar(&a.Celdas(QStringLiteral("txtSaldoIni"))(1), QStringLiteral("300"));
            u.clic(a.CmdGrabar);
        });
        EXPECT_EQ(valor(w, 383), 300);
        // Boxes 461 and 473 both open frmPerGan2015: 800 + 200 = 1000 here, 50 + 25 = 75 below.
        enCasilla<frmPerGan2015>(w, 461, Qt::Key_7, [this](frmPerGan2015& a) {
            u.reemplazar(&a.txtmonto(0), QStringLiteral("800"));
            u.reemplazar(&a.txtmonto(1), QStringLiteral("200"));
            u.clic(a.CmdGrabar);
        });
        EXPECT_EQ(valor(w, 461), 1000);
        enCasilla<frmPerGan2015>(w, 473, Qt::Key_Return, [this](frmPerGan2015& a) {
            u.reemplazar(&a.txtmonto(0), QStringLiteral("50"));
            u.reemplazar(&a.txtmonto(3), QStringLiteral("25"));
            u.clic(a.CmdGrabar);
        });
        EXPECT_EQ(valor(w, 473), 75);
        enCasilla<frmPerGan>(w, 486, Qt::Key_2, [this](frmPerGan& a) {
            u.reemplazar(&a.txtmonto(0), QStringLiteral("70"));
            u.clic(a.CmdGrabar);
        });
        EXPECT_EQ(valor(w, 486), 70);
    }

    test::Usuario u;
    support::ScriptedModal modal;
};

TEST_F(AsistentesDeclaracionTest, TypedInTheirAssistantsSavedAndReopened)
{
    preparar();
    llenarAsistentes(*f);
    // The box texts are kept before saving, to compare with the reopened window and again after
    // each assistant is left without accepting.
    QMap<int, QString> cajas;
    for (int n : { 127, 130, 380, 383, 461, 473, 486 })
        cajas[n] = f->txtValor(n).Text();
    ASSERT_TRUE(f->Grabar());
    const QStringList filas = guardado();
    // ACTA rows come first, then the DET boxes, then the rows of the two movement tables; the
    // amounts typed above reappear, e.g. 1000 and 234 of box 130 as two ACTA rows and 1000/500 of
    // box 380 as movement rows.
    EXPECT_EQ(filas,
        QStringList({ "201501|8|1000", "201601|8|234", "202|500", "203|100", "434|70", "601|1000", "602|500",
            "631|300", "650|50", "651|25", "652|50", "655|25", "657|50", "658|25", "670|800", "671|200",
            "380|1|1000|1000", "380|2|500|500", "383|1|300|300" }));
    // Cancel after a successful save closes the window; it is destroyed before the return is
    // reopened from storage.
    f->CmdCancelar_Click();
    f.reset();

    auto w = AbrirDeclaracionPrueba(1, kRuc);
    mostrarVentana(*w);
    for (auto it = cajas.cbegin(); it != cajas.cend(); ++it)
        EXPECT_EQ(w->txtValor(it.key()).Text(), it.value()) << "box " << it.key();
    // On reopening, each assistant shows what was saved; closing with cmdCerrar or CmdCancelar
    // must not change its box.
    enCasilla<FrmAnexo130>(*w, 130, Qt::Key_Return, [this](FrmAnexo130& a) {
        EXPECT_EQ(a.TxtUtilSaldo(13).Text(), "234");
        u.clic(a.cmdCerrar);
    });
    enCasilla<FrmAnexo317A>(*w, 380, Qt::Key_Return, [this](FrmAnexo317A& a) {
        EXPECT_EQ(a.Celdas(QStringLiteral("txtSaldoIni"))(2).Text(), "500");
        u.clic(a.cmdCerrar);
    });
    enCasilla<frmPerGan2015>(*w, 461, Qt::Key_Return, [this](frmPerGan2015& a) {
        EXPECT_EQ(a.txtmonto(0).Text(), "800");
        u.clic(a.CmdCancelar);
    });
    // Monto turns the recorded box text back into a number, so every box is checked against its
    // value from before the assistants were reopened.
    for (auto it = cajas.cbegin(); it != cajas.cend(); ++it)
        EXPECT_EQ(valor(*w, it.key()), std::fabs(returnform::calculos::Monto(it.value())))
            << "Cancel leaves box " << it.key();
    // The leave prompt is answered No; reopening and cancelling must leave the stored rows exactly
    // as saved.
    mensajes.answer(win::vbNo);
    w->CmdCancelar_Click();
    EXPECT_EQ(guardado(), filas);
}

// Leaving a stored return without saving leaves it as it was, whatever its assistants wrote.
TEST_F(AsistentesDeclaracionTest, LeavingWithoutSavingPutsTheStoredReturnBack)
{
    preparar();
    llenarAsistentes(*f);
    ASSERT_TRUE(f->Grabar());
    f->CmdCancelar_Click();
    f.reset();
    const QStringList antes = guardado();

    auto w = AbrirDeclaracionPrueba(1, kRuc);
    mostrarVentana(*w);
    // Row 1's 1000 is cleared and 9 typed in row 5, so box 380 holds 500 + 9 = 509.
    enCasilla<FrmAnexo317A>(*w, 380, Qt::Key_Return, [this](FrmAnexo317A& a) {
        u.reemplazar(&a.Celdas(QStringLiteral("txtSaldoIni"))(1), QStringLiteral(""));
        u.reemplazar(&a.Celdas(QStringLiteral("txtSaldoIni"))(5), QStringLiteral("9"));
        u.clic(a.CmdGrabar);
    });
    EXPECT_EQ(valor(*w, 380), 509);
    enCasilla<frmSaldoFavorEjercAnt>(*w, 127, Qt::Key_Return, [this](frmSaldoFavorEjercAnt& a) {
        // Emptying amount 203 changes what is stored for box 127, so the rows now differ from the
        // saved ones.
        u.reemplazar(&a.txtvalor(203), QStringLiteral(""));
        u.clic(&a.cmdAccion(0));
    });
    EXPECT_NE(guardado(), antes);
    mensajes.answer(win::vbNo); // "¿... desea guardar los cambios?"
    w->CmdCancelar_Click();
    // After answering No the stored rows must equal those read before the return was reopened.
    EXPECT_EQ(guardado(), antes);
}

// A new return left without saving leaves nothing behind, and the next new return of the same
// taxpayer starts empty.
TEST_F(AsistentesDeclaracionTest, AnAbandonedNewReturnLeavesNoRows)
{
    preparar();
    llenarAsistentes(*f);
    // The new return is left without ever being saved.
    mensajes.answer(win::vbNo);
    f->CmdCancelar_Click();
    f.reset();
    EXPECT_EQ(guardado(), QStringList());
    // These two queries have no taxpayer filter: the whole of F915MOV_IME and CAB must be empty.
    EXPECT_TRUE(db().QueryRaw(QStringLiteral("SELECT * FROM F915MOV_IME")).isEmpty());
    EXPECT_TRUE(db().QueryRaw(QStringLiteral("SELECT * FROM CAB")).isEmpty());

    // A new return (accion 0) for the same taxpayer; sRuc is set and preparar run before the
    // window is shown, as in the fixture.
    f = AbrirDeclaracionPrueba(0, kRuc);
    f->sRuc = kRuc;
    preparar();
    mostrarVentana(*f);
    enCasilla<FrmAnexo317A>(*f, 380, Qt::Key_Return, [this](FrmAnexo317A& a) {
        // An empty total shows none of the abandoned return's rows came back.
        EXPECT_EQ(a.TxtTotalCas->Text(), "");
        u.clic(a.cmdCerrar);
    });
}

} // namespace

namespace
{

// The net-assets-tax boxes, open once the ITAN question is answered "Si".
TEST_F(AsistentesDeclaracionTest, ItanPaymentsFromTheirBoxes)
{
    preparar();
    // Answering the ITAN question with option 1 is what makes boxes 131 and 126 open their
    // assistants.
    marcar("OptItan", 1);
    // 600 + 400 = 1000 goes to box 131.
    enCasilla<FrmAnexo131>(*f, 131, Qt::Key_3, [this](FrmAnexo131& a) {
        u.reemplazar(&a.TxtUtilSaldo(4), QStringLiteral("600"));
        u.reemplazar(&a.TxtUtilSaldo(16), QStringLiteral("400"));
        u.clic(a.CmdGrabar);
    });
    EXPECT_EQ(valor(*f, 131), 1000);
    enCasilla<FrmAnexo126>(*f, 126, Qt::Key_Return, [this](FrmAnexo126& a) {
        u.reemplazar(&a.TxtUtilSaldo(1), QStringLiteral("250"));
        u.clic(a.CmdGrabar);
    });
    EXPECT_EQ(valor(*f, 126), 250);
    // The 9 typed here is dropped by cmdCerrar, so box 131 keeps its 1000.
    enCasilla<FrmAnexo131>(*f, 131, Qt::Key_Backspace, [this](FrmAnexo131& a) {
        u.reemplazar(&a.TxtUtilSaldo(5), QStringLiteral("9"));
        u.clic(a.cmdCerrar);
    });
    EXPECT_EQ(valor(*f, 131), 1000) << "Cancel leaves the box";
}

} // namespace
