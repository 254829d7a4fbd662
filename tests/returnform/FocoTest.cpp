/*
 * Tests what the return window's value boxes do on focus and mouse events. It checks the text
 * format and maximum length a box takes on entering and leaving, the two help lines shown when the
 * mouse moves over a box, and double-click opening a box's detail. The fixture builds on
 * VentanaActivaTest, which supplies the window as f, and answers the identification once that
 * setup has run. Its helpers snapshot every box's text by number, read the help lines and their
 * text colour, and move the mouse over a box. Some tests give focus through real Qt events with
 * enfocar and DoEvents; others call TxtValor_GotFocus and TxtValor_LostFocus directly.
 */
#include "CalculosFixture.h"

#include "platform/ui/Screen.h"
#include "platform/ui/TabStrip.h"
#include "shared/AbrirDetalle.h"
#include "shared/SharedState.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <map>

namespace
{

// The new return shown and active, its identification answered so that tabs can change.
class FocoTest : public VentanaActivaTest
{
protected:
    void SetUp() override
    {
        VentanaActivaTest::SetUp();
        completarIdentificacion();
    }

    std::map<int, QString> cajas() const
    {
        // A std::map keyed by box number, so two snapshots compare with == box by box in a fixed
        // order.
        std::map<int, QString> m;
        for (const auto& [n, c] : f->txtValor)
            m[n] = c->Text();
        return m;
    }
    QString linea1() const { return f->TxtAyuda->Text(); }
    QString linea2() const { return f->TxtAyuda1->Text(); }
    // Reads the palette's Text role. The help tests use it to tell the formula colour, (0,0,192),
    // from the black resting text.
    QColor color(const ui::TextBox* t) const { return t->palette().color(QPalette::Text); }
    // A 1x1 move at the box's origin runs the box's MouseMove handler, which is what fills the two
    // help lines.
    void mover(int n) { f->txtValor(n).MouseMove(0, 0, 1, 1); }
};

TEST_F(FocoTest, SalirMuestraSeparadoresYNoCambiaNingunaOtraCasilla)
{
    auto& c = enfocar(302);
    c.setText("500000");
    ui::DoEvents();
    // The snapshot is taken before focus leaves, so every other box can be compared with its state
    // afterwards.
    auto antes = cajas();
    // Focus goes through real Qt events here, so the box's own lost-focus path runs rather than a
    // direct handler call.
    f->SSTab1->setFocus(); // the focus leaves the box
    ui::DoEvents();
    ASSERT_FALSE(c.hasFocus());
    EXPECT_EQ(c.Text(), "500,000");
    auto despues = cajas();
    // Box 302 itself changes from "500000" to "500,000", so it is dropped from both snapshots
    // before the rest are compared.
    antes.erase(302);
    despues.erase(302);
    EXPECT_EQ(antes, despues);

    enfocar(302);
    EXPECT_EQ(c.Text(), "500000") << "the bare number while editing";
    EXPECT_EQ(c.MaxLength(), 12);
}

// Entering and leaving a box, enabled and unlocked, by the handlers the box runs.
TEST_F(FocoTest, FormatoAlEntrarYAlSalir)
{
    // One case per box and starting text: the text and MaxLength expected after GotFocus, then
    // after LostFocus. For example, box 101 empty becomes "0" with length 12 on entry and "(0)"
    // with length 17 on leaving, while box 302 empty stays empty.
    struct Caso {
        int caja;
        const char* texto;
        const char* alEntrar;
        int largoEntrada;
        const char* alSalir;
        int largoSalida;
    };
    const Caso casos[] = {
        { 462, "(1,234)", "1234", 12, "(1,234)", 17 },
        { 462, "", "", 12, "", 17 },
        { 328, "(1,234)", "1234", 19, "(1,234)", 19 },
        { 101, "", "0", 12, "(0)", 17 },
        { 127, "", "0", 12, "(0)", 17 },
        { 127, "(12,345)", "12345", 12, "(12,345)", 17 },
        { 138, "", "0", 12, "(0)", 17 },
        { 227, "", "", 12, "(0)", 17 },
        { 302, "1234567", "1234567", 12, "1,234,567", 17 },
        { 302, "", "", 12, "", 17 },
        { 302, "-1,500", "-1500", 12, "-1,500", 17 },
        { 208, "20100047218", "20100047218", 11, "20100047218", 11 },
        { 207, "12345678", "12345678", 8, "12345678", 8 },
        { 228, "05", "5", 2, "5", 17 },
        { 137, "1", "1", 1, "1", 17 },
        { 317, "1,000", "1,000", 20, "1,000", 17 },
        { 201, " ABC ", " ABC ", 12, "ABC", 12 },
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.caja);
        SCOPED_TRACE(k.texto);
        auto& c = f->txtValor(k.caja);
        // Enabled and unlocked, so the handlers apply their formatting; the locked and disabled
        // paths are tested separately.
        c.setEnabled(true);
        c.setLocked(false);
        // Presetting 99 makes sure the expected length comes from the handler and not from the
        // case before.
        c.setMaxLength(99);
        c.setText(QString::fromUtf8(k.texto));
        f->TxtValor_GotFocus(k.caja);
        EXPECT_EQ(c.Text(), QString::fromUtf8(k.alEntrar));
        EXPECT_EQ(c.MaxLength(), k.largoEntrada);
        // Reset again so the length checked after leaving is the one LostFocus sets.
        c.setMaxLength(99);
        f->TxtValor_LostFocus(k.caja);
        EXPECT_EQ(c.Text(), QString::fromUtf8(k.alSalir));
        // Only box 201's text is checked on leaving: " ABC " trimmed to "ABC".
        if (k.caja != 201)
            EXPECT_EQ(c.MaxLength(), k.largoSalida);
    }
}

TEST_F(FocoTest, CasillaBloqueadaODeshabilitada)
{
    auto& c = f->txtValor(302);
    c.setEnabled(true);
    c.setText("1,234");
    c.setLocked(true);
    // A locked box keeps its text unchanged on entering and on leaving.
    f->TxtValor_GotFocus(302);
    EXPECT_EQ(c.Text(), "1,234");
    f->TxtValor_LostFocus(302);
    EXPECT_EQ(c.Text(), "1,234");

    c.setLocked(false);
    c.setText("-500");
    // A disabled but unlocked box is still formatted on leaving: "-500" becomes "(500)" and the
    // length is 18.
    c.setEnabled(false);
    f->TxtValor_LostFocus(302);
    EXPECT_EQ(c.Text(), "(500)");
    EXPECT_EQ(c.MaxLength(), 18);
}

TEST_F(FocoTest, LargoDelDocumentoDelRepresentante)
{
    auto& combo = *f->cboTipDocRepLegal;
    auto& c = f->txtValor(226);
    c.setEnabled(true);
    c.setLocked(false);
    // A document type carries its length in characters 68 and 69; blank means 8 on entry and
    // no limit on leaving.
    combo.AddItem(QString(67, ' ') + "11");
    combo.AddItem(QString(70, ' '));
    // ListCount() - 2 selects the first of the two items added here, the one whose characters 68
    // and 69 hold "11".
    combo.setListIndex(combo.ListCount() - 2);
    f->TxtValor_GotFocus(226);
    EXPECT_EQ(c.MaxLength(), 11);
    combo.setListIndex(combo.ListCount() - 1);
    f->TxtValor_GotFocus(226);
    EXPECT_EQ(c.MaxLength(), 8);
    f->TxtValor_LostFocus(226);
    EXPECT_EQ(c.MaxLength(), 0);
}

TEST_F(FocoTest, SalirDeLa113RecalculaElCoeficiente)
{
    auto& c = f->txtValor(113);
    c.setEnabled(true);
    c.setLocked(false);
    // 686 is preset, so a recomputed value shows as a change.
    f->txtValor(686).setText("0.5000");
    c.setText("");
    f->TxtValor_LostFocus(113);
    EXPECT_NE(caja(686), "0.5000") << "the coefficient is recomputed";
}

TEST_F(FocoTest, DobleClicComoEnter)
{
    int llamadas = 0;
    // Counts the calls to the detail opener registered for "frmanexo128"; the value it returns
    // stands for the total the detail hands back.
    shared::RegistrarAbridorDetalle("frmanexo128", [&](const shared::ArgumentosDetalle&) {
        ++llamadas;
        return basic::Variant(QStringLiteral("1,234"));
    });
    // The assistant box is read-only: its total comes from the assistant's rows.
    auto& c = enfocar(128);
    // A double-click followed by a release, with events then processed, reaches the opener exactly
    // once for box 128.
    QTest::mouseDClick(&c, Qt::LeftButton);
    QTest::mouseRelease(&c, Qt::LeftButton);
    ui::DoEvents();
    EXPECT_EQ(llamadas, 1);

    // Box 100 has no registered opener: the count stays at 1 and its text is left as it was.
    auto& d = enfocar(100);
    const QString antes = d.Text();
    QTest::mouseDClick(&d, Qt::LeftButton);
    QTest::mouseRelease(&d, Qt::LeftButton);
    ui::DoEvents();
    EXPECT_EQ(llamadas, 1);
    EXPECT_EQ(d.Text(), antes);
}

TEST_F(FocoTest, FormulasDeLaAyuda)
{
    struct Caso {
        int caja;
        const char* l1;
        const char* l2;
    };
    const Caso casos[] = {
        { 100, "c100 = c487", "" },
        { 106, "c106 = c100 - c101 + c103 - c105", "(Si es negativo ‘0’)" },
        { 330, "c330=c300+c301+c302+c304-c303+c305+c306+c307+c308+c310+c311+c313+",
            "c314+c315+c316+c317-c328+c325-c326+c327+c329" },
        { 485, "c485 = c470-c471-c472+c473+c475+c476+c477-c478-c480 + c481 - c483 ", "(Si es positivo ‘0’)" },
        { 111,
            "c111=(c106 ó cas 107)+MIN(Cas 107,Cas 120))-Tot. saldo Pérd. al 31/12/2015 Si cas108 >= cas106",
            "c111 =  - (Total saldo de Pérdidas al 31/12/2015 - c108)                        Si cas108 < cas106" },
    };
    // The period is set to 2015, the year that appears in box 111's expected formula text.
    shared::gsPeriodo = "2015";
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.caja);
        mover(k.caja);
        EXPECT_EQ(linea1(), QString::fromUtf8(k.l1));
        EXPECT_EQ(linea2(), QString::fromUtf8(k.l2));
        // Every formula line is drawn in the colour (0,0,192), on both lines.
        EXPECT_EQ(color(f->TxtAyuda), QColor(0, 0, 192));
        EXPECT_EQ(color(f->TxtAyuda1), QColor(0, 0, 192));
    }

    // Box 138 keeps the second line that box 106 left.
    mover(106);
    mover(138);
    EXPECT_EQ(linea1(), QString::fromUtf8("c138 = c504 - c127 - c128 - c129       (Si es positivo ‘0’)"));
    EXPECT_EQ(linea2(), QString::fromUtf8("(Si es negativo ‘0’)"));

    // Box 610 empties both lines and keeps their colour.
    mover(610);
    EXPECT_EQ(linea1(), "");
    EXPECT_EQ(linea2(), "");
    EXPECT_EQ(color(f->TxtAyuda), QColor(0, 0, 192));

    // A box without formula puts the resting text back, in black.
    mover(302);
    EXPECT_EQ(linea1(), QString::fromUtf8("Anotar los importes en nuevos soles sin considerar céntimos."));
    EXPECT_EQ(linea2(), "");
    EXPECT_EQ(color(f->TxtAyuda), QColor(Qt::black));
    EXPECT_EQ(color(f->TxtAyuda1), QColor(Qt::black));

    // On tab 5, a box without a formula gets a different two-line resting text.
    f->SSTab1->setTab(5);
    mover(302);
    EXPECT_EQ(linea1(), QString::fromUtf8("El registro de esta información es de caracter obligatorio"));
    EXPECT_EQ(linea2(), "en los conceptos que le correspondan.");
}

TEST_F(FocoTest, FormulaDeLa113SegunElRegimen)
{
    // The rate "28" is the number that appears in the expected formula "c113 = c110 * 28 %".
    returnform::estado::gsTasaRenta = "28";
    // With answers 803 and 804 at "0", 807 at "1" and none of the three option groups marked, box
    // 113 shows the rate formula. 807 at "0" or 804 at "1" empties the first line, and marking
    // OptTipoCont option 1 gives "c113 = 0".
    f->sRespuesta[803] = "0";
    f->sRespuesta[804] = "0";
    f->sRespuesta[807] = "1";
    desmarcar("OptTipoCont");
    desmarcar("OptConvEstab");
    desmarcar("OptDomiciliado");
    mover(113);
    EXPECT_EQ(linea1(), "c113 = c110 * 28 %");
    EXPECT_EQ(linea2(), "");

    f->sRespuesta[807] = "0";
    mover(113);
    EXPECT_EQ(linea1(), "");

    f->sRespuesta[804] = "1";
    mover(113);
    EXPECT_EQ(linea1(), "");

    f->sRespuesta[804] = "0";
    f->sRespuesta[807] = "1";
    marcar("OptTipoCont", 1);
    mover(113);
    EXPECT_EQ(linea1(), "c113 = 0");
}

} // namespace

namespace
{

// A box of the always-shown group left while it holds an amount with separators (an assistant
// wrote it) keeps the whole amount, not its leading digits.
TEST_F(FocoTest, SalirConSeparadoresConservaElImporte)
{
    auto& c = f->txtValor(127);
    c.setEnabled(true);
    c.setLocked(false);
    c.setText("12,345");
    f->TxtValor_LostFocus(127);
    // The same result that box 127 reaches in FormatoAlEntrarYAlSalir, where entering first
    // removed the separators.
    EXPECT_EQ(c.Text(), "(12,345)");
}

} // namespace
