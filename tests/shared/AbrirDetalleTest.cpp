/*
 * Tests a registry of record dialogs and the window openers built on it. RegistrarDetalle binds an
 * exact name to a form type, a setter that copies ArgumentosDetalle into a fresh instance and a
 * reader that turns the closed instance into the result. AbrirDetalle then builds the instance,
 * runs the setter before Form_Load, shows it modally through the ScriptedModal scripts in opening
 * order, reads the result after Unload and releases it. The same file checks the return-window and
 * report-viewer openers, and the return window that PrepararVentanaDeclaracion builds ahead while
 * the event loop is idle.
 */
#include "shared/AbrirDetalle.h"
#include "basic/RuntimeError.h"
#include "platform/ui/Form.h"
#include "shared/Abridores.h"
#include "support/ScriptedMessages.h"
#include "support/ScriptedModal.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

using namespace shared;
using basic::Variant;

namespace
{

// A record dialog as the annex issues write them: public members, a result member filled
// before it closes, and a count of instances to show that each call creates a new one.
class frmDetallePrueba : public ui::Form
{
public:
    // Constructor and destructor counts let the tests prove one new instance per call and its
    // release afterwards.
    frmDetallePrueba() { ++creados; }
    ~frmDetallePrueba() override { ++liberados; }

    QString sRuc;
    uint8_t iAccion = 0;
    bool bHistorico = false;
    QString sCorrel;
    QString sTipoDoc = "inicial";
    QString sNumDoc = "inicial";
    int16_t nCas = 0;
    bool bActivaRei = false;
    QString sTotal;
    bool cargadoConMiembros = false;

    // Static counts outlive each instance and each test, so SetUp resets them.
    static inline int creados = 0;
    static inline int liberados = 0;

protected:
    // Set only when sRuc is already filled at load time, which shows the setter ran before
    // Form_Load.
    void Form_Load() override { cargadoConMiembros = !sRuc.isEmpty(); }
};

class AbrirDetalleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frmDetallePrueba::creados = frmDetallePrueba::liberados = 0;
        // The setter fills the four common members through AsignarLosCuatro, extras 0 and 1 as
        // text, sTexto1 as a whole number and extra 2 as a flag; the reader returns sTotal.
        RegistrarDetalle<frmDetallePrueba>(
            "frmDetallePrueba",
            [](frmDetallePrueba& f, const ArgumentosDetalle& a) {
                AsignarLosCuatro(f, a);
                f.sTipoDoc = a.extraTexto(0);
                f.sNumDoc = a.extraTexto(1);
                f.nCas = EnteroDeTexto(a.sTexto1);
                f.bActivaRei = a.extraEsUno(2);
            },
            [](frmDetallePrueba& f) { return Variant(f.sTotal); });
    }
    // Removing the registration keeps a leftover dialog name from failing the next test.
    void TearDown() override { QuitarDetalle("frmDetallePrueba"); }

    support::ScriptedModal modal;
};

// Traced: the fourth argument "477" is sTexto1 and gives nCas 477; extras {6, "20601778891", "1"}
// give sTipoDoc "6", sNumDoc and bActivaRei true; true and "003" give bHistorico and sCorrel.
TEST_F(AbrirDetalleTest, OpensANewInstanceWithItsMembersSetAndReturnsItsResult)
{
    modal.expectWindow<frmDetallePrueba>([](frmDetallePrueba& f) {
        EXPECT_TRUE(f.cargadoConMiembros) << "members are in place when the dialog loads";
        EXPECT_EQ(f.sRuc, "20100047218");
        EXPECT_EQ(f.iAccion, 2);
        EXPECT_TRUE(f.bHistorico);
        EXPECT_EQ(f.sCorrel, "003");
        EXPECT_EQ(f.sTipoDoc, "6");
        EXPECT_EQ(f.sNumDoc, "20601778891");
        EXPECT_EQ(f.nCas, 477);
        EXPECT_TRUE(f.bActivaRei);
        f.sTotal = "1,250";
        f.Unload();
    });
    const Variant r = AbrirDetalle(
        "20100047218", 2, "frmDetallePrueba", "477", "", true, "003", { Variant(6), "20601778891", "1" });
    EXPECT_EQ(r.text(), "1,250");
    EXPECT_EQ(frmDetallePrueba::creados, 1);
    EXPECT_EQ(frmDetallePrueba::liberados, 1) << "the instance is released after the result is read";
}

// Case, a trailing blank and the empty name all miss: each call returns an empty Variant, builds
// no instance and shows one message.
TEST_F(AbrirDetalleTest, NamesMatchExactlyAndAnUnknownNameOpensNothingButSaysSo)
{
    support::ScriptedMessages cajas;
    const char* nombres[] = { "frmdetalleprueba", "FrmDetallePrueba", "frmDetallePrueba ", "frmImportarU41", "" };
    for (const char* nombre : nombres) {
        const Variant r = AbrirDetalle("20100047218", 1, nombre, "", "", false, "", {});
        EXPECT_TRUE(r.isEmpty()) << nombre;
    }
    EXPECT_EQ(frmDetallePrueba::creados, 0);
    EXPECT_TRUE(modal.opened().empty());
    ASSERT_EQ(cajas.count(), std::size(nombres)) << "each unknown name tells the user";
    EXPECT_EQ(cajas.last().text, QString::fromUtf8("Esta opción aún no está disponible en esta versión."));
}

// With no extras and an empty sTexto1, each member gets an empty or zero value rather than raising
// an error.
TEST_F(AbrirDetalleTest, MissingExtrasGiveEmptyValuesInsteadOfFailing)
{
    modal.expectWindow<frmDetallePrueba>([](frmDetallePrueba& f) {
        EXPECT_EQ(f.sTipoDoc, "");
        EXPECT_EQ(f.sNumDoc, "");
        EXPECT_FALSE(f.bActivaRei);
        EXPECT_EQ(f.nCas, 0);
        f.Unload();
    });
    const Variant r = AbrirDetalle("20100047218", 1, "frmDetallePrueba", "", "", false, "", {});
    EXPECT_EQ(r.text(), "") << "a dialog that left no total returns the empty text";
}

TEST_F(AbrirDetalleTest, ExtraConversions)
{
    struct Caso {
        Variant valor;
        bool esUno;
        bool verdad;
    };
    // extraEsUno holds only for text "1" or the number 1, so "01" and true are not one, while
    // extraVerdad accepts "01", true and "True".
    const Caso casos[] = {
        { Variant("1"), true, true },
        { Variant(1), true, true },
        { Variant("0"), false, false },
        { Variant("01"), false, true },
        { Variant(""), false, false },
        { Variant(true), false, true },
        { Variant("True"), false, true },
        { Variant("False"), false, false },
    };
    for (const Caso& c : casos) {
        ArgumentosDetalle a;
        a.aExtras = { c.valor };
        EXPECT_EQ(a.extraEsUno(0), c.esUno) << c.valor.text().toStdString();
        // extraVerdad is not checked for the empty text.
        if (c.valor.text() != "")
            EXPECT_EQ(a.extraVerdad(0), c.verdad) << c.valor.text().toStdString();
    }
    ArgumentosDetalle a;
    // extraNumero ignores the surrounding blanks, the number 12.5 reads as the text "12.5", and
    // Null read as text raises a RuntimeError.
    a.aExtras = { Variant(" 1500 "), Variant(12.5), Variant::null() };
    EXPECT_EQ(a.extraNumero(0), 1500);
    EXPECT_EQ(a.extraTexto(1), "12.5");
    EXPECT_THROW(a.extraTexto(2), basic::RuntimeError) << "Null into a text member is error 94";
    EXPECT_EQ(EnteroDeTexto("477"), 477);
    EXPECT_EQ(EnteroDeTexto("12.5"), 12) << "halves to even";
    EXPECT_EQ(EnteroDeTexto("abc"), 0);
    // An action that does not fit an 8-bit member is an overflow, not a silent wrap.
    EXPECT_THROW(AccionComo<uint8_t>(300), basic::RuntimeError);
}

// The first script belongs to the outer dialog and the second to the inner one it opens, so
// scripts are consumed in opening order; each level keeps its own extras ("X" outside, "A" inside)
// and two instances are created.
TEST_F(AbrirDetalleTest, CallsNestAndEachLevelHoldsItsOwnDialog)
{
    modal.expectWindow<frmDetallePrueba>([](frmDetallePrueba& exterior) {
        const Variant interior
            = AbrirDetalle("20100047218", 1, "frmDetallePrueba", "", "", false, "", { "A", "B" });
        EXPECT_EQ(interior.text(), "interior");
        EXPECT_EQ(exterior.sTipoDoc, "X") << "the outer dialog keeps its own members";
        exterior.sTotal = "exterior";
        exterior.Unload();
    });
    modal.expectWindow<frmDetallePrueba>([](frmDetallePrueba& f) {
        EXPECT_EQ(f.sTipoDoc, "A");
        // InstanciaAbierta finds an open instance while the inner dialog is showing.
        EXPECT_EQ(InstanciaAbierta<frmDetallePrueba>() != nullptr, true);
        f.sTotal = "interior";
        f.Unload();
    });
    EXPECT_EQ(
        AbrirDetalle("20100047218", 1, "frmDetallePrueba", "", "", false, "", { "X" }).text(), "exterior");
    EXPECT_EQ(frmDetallePrueba::creados, 2);
}

// The return window as the openers see it.
class Frm917Prueba : public ui::Form
{
public:
    // The "sin" and -1 defaults let the test tell members the opener never set from those it did.
    int16_t iAccion = -1;
    QString sRuc = "sin", sRazon = "sin", sCorrel = "sin", sNumControl = "sin";
    bool bHistorico = false;
};

class frmPreviewPrueba : public ui::Form
{
public:
    QString sRut;
    static inline QStringList impresos;
    // Records file and mode instead of printing, so the test can see which calls did not open the
    // viewer.
    void pDesencripta(const QString& archivo, const QString& modo) { impresos << archivo + "|" + modo; }
};

// Action 0 with no data sets only iAccion; a stored return reads RUC and name; a historical one
// also reads elements 3 and 4, and a missing element gives "". Once the opener is cleared, opening
// raises a RuntimeError.
TEST(AbridoresTest, ReturnWindowReadsOnlyTheDataItsActionAndHistoryNeed)
{
    support::ScriptedModal modal;
    RegistrarVentanaDeclaracion<Frm917Prueba>();
    modal.expectWindow<Frm917Prueba>([](Frm917Prueba& f) {
        EXPECT_EQ(f.iAccion, 0);
        EXPECT_EQ(f.sRuc, "sin");
        f.Unload();
    });
    AbrirDeclaracion(0, {});
    modal.expectWindow<Frm917Prueba>([](Frm917Prueba& f) {
        EXPECT_EQ(f.sRuc, "20100047218");
        EXPECT_EQ(f.sRazon, "EMPRESA");
        EXPECT_FALSE(f.bHistorico);
        EXPECT_EQ(f.sCorrel, "sin") << "elements 3 and 4 are not read for a stored return";
        f.Unload();
    });
    AbrirDeclaracion(1, { "20100047218", "EMPRESA", false });
    modal.expectWindow<Frm917Prueba>([](Frm917Prueba& f) {
        EXPECT_TRUE(f.bHistorico);
        EXPECT_EQ(f.sCorrel, "002");
        EXPECT_EQ(f.sNumControl, "") << "a missing element gives the empty text";
        f.Unload();
    });
    AbrirDeclaracion(1, { "20100047218", "EMPRESA", true, "002" });
    EstablecerAbridorDeclaracion({});
    EXPECT_THROW(AbrirDeclaracion(0), basic::RuntimeError) << "no return window registered";
}

// Only the exact mode "Vprevia" opens the viewer with sRut set; "vprevia" and "xx" reach
// pDesencripta instead, and the modal runner records a single opening.
TEST(AbridoresTest, ReportViewerPreviewsOnlyForTheExactPreviewMode)
{
    support::ScriptedModal modal;
    RegistrarVistaReporte<frmPreviewPrueba>();
    modal.expectWindow<frmPreviewPrueba>([](frmPreviewPrueba& f) {
        EXPECT_EQ(f.sRut, "00000001.PRN");
        f.Unload();
    });
    AbrirVistaReporte("00000001.PRN", "Vprevia");
    // Cleared after the preview call, so the comparison covers only the two calls that do not
    // preview.
    frmPreviewPrueba::impresos.clear();
    AbrirVistaReporte("00000001.PRN", "vprevia");
    AbrirVistaReporte("00000002.PRN", "xx");
    EXPECT_EQ(frmPreviewPrueba::impresos, QStringList({ "00000001.PRN|vprevia", "00000002.PRN|xx" }));
    EXPECT_EQ(modal.opened().size(), 1u);
}

} // namespace

namespace
{

// A return window that counts its instances and remembers whether it was loaded before the
// opener got it.
class Frm917Reservada : public ui::Form
{
public:
    Frm917Reservada() { ++creadas; }
    ~Frm917Reservada() override { ++liberadas; }
    int16_t iAccion = -1;
    QString sRuc, sRazon, sCorrel, sNumControl;
    bool bHistorico = false;
    // Counts Form_Load calls, to show the window built ahead was not loaded before its opening.
    int cargas = 0;
    static inline int creadas = 0;
    static inline int liberadas = 0;

protected:
    void Form_Load() override { ++cargas; }
};

// Runs the event loop as a program waiting for the user does, for `ms`.
void Esperar(int ms)
{
    // A nested loop stopped by a single-shot timer lets the application go idle, which the busy
    // processEvents loop below never does.
    QEventLoop bucle;
    QTimer::singleShot(ms, &bucle, &QEventLoop::quit);
    bucle.exec();
}

// Traced: 150 ms of busy processing builds nothing; 200 ms idle builds one (creadas 1). The
// opening uses it and releases it; the next opening builds its own (2), and idling builds a third
// (3). Destroying the owner releases that one (liberadas 3) and stops further builds.
TEST(ReservaVentanaTest, TheNextReturnWindowIsBuiltWhileTheProgramWaitsAndServesOneFreshOpening)
{
    support::ScriptedModal modal;
    RegistrarVentanaDeclaracion<Frm917Reservada>();
    Frm917Reservada::creadas = Frm917Reservada::liberadas = 0;
    {
        // Scoped in braces so its destruction at the end of the block can be checked.
        QObject principal;
        PrepararVentanaDeclaracion(&principal);
        // Work going on lets events run without waiting for more (DoEvents): nothing is built
        // in the middle of it, however long it lasts.
        for (QElapsedTimer t; !t.isValid() || t.elapsed() < 150;) {
            if (!t.isValid())
                t.start();
            QApplication::processEvents();
        }
        EXPECT_FALSE(VentanaDeclaracionPreparada());
        Esperar(200);
        ASSERT_TRUE(VentanaDeclaracionPreparada());
        EXPECT_EQ(Frm917Reservada::creadas, 1);

        modal.expectWindow<Frm917Reservada>([](Frm917Reservada& f) {
            EXPECT_EQ(f.cargas, 1) << "the window built ahead was loaded only by its opening";
            EXPECT_EQ(f.sRuc, "20100047218");
            f.Unload();
        });
        AbrirDeclaracion(1, { "20100047218", "EMPRESA", false });
        EXPECT_EQ(Frm917Reservada::creadas, 1) << "the opening took the window built ahead";
        EXPECT_EQ(Frm917Reservada::liberadas, 1) << "and released it when it closed";
        EXPECT_FALSE(VentanaDeclaracionPreparada()) << "the next one waits for the program to idle";

        // An opening right after the last one builds its own window.
        modal.expectWindow<Frm917Reservada>([](Frm917Reservada& f) {
            EXPECT_EQ(f.iAccion, 0);
            EXPECT_EQ(f.sRuc, "") << "nothing of the former return";
            f.Unload();
        });
        AbrirDeclaracion(0, {});
        EXPECT_EQ(Frm917Reservada::creadas, 2);
        Esperar(200);
        EXPECT_TRUE(VentanaDeclaracionPreparada());
        EXPECT_EQ(Frm917Reservada::creadas, 3);
    }
    EXPECT_EQ(Frm917Reservada::liberadas, 3) << "the window built ahead goes with its owner";
    EXPECT_FALSE(VentanaDeclaracionPreparada());
    Esperar(100);
    EXPECT_EQ(Frm917Reservada::creadas, 3) << "and none is built once the owner is gone";
    // Clears the opener so no registration outlives this test.
    EstablecerAbridorDeclaracion({});
}

} // namespace
