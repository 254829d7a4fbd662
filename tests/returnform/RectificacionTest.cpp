// The rectification scope: the "Renta 3ra. categoría" and "ITF" check boxes open and close the
// tabs, payment boxes and questions of their concept, on a new return and on stored ones.
#include "CalculosFixture.h"

#include <gtest/gtest.h>

using returnform::Frm917;

namespace
{

// The income-tax tabs: main tabs 1, 2, 3, 5 and identification sub-tabs 2 to 5.
void esperaPestanasRenta(Frm917& f, bool activas, const std::string& caso)
{
    // Only tabs 1, 2, 3 and 5 of SSTab1 and sub-tabs 2 to 5 of SSTab2 are checked; tabs 0, 4 and 6
    // and sub-tabs 0 and 1 may be in either state.
    for (int i : { 1, 2, 3, 5 })
        EXPECT_EQ(f.SSTab1->TabEnabled(i), activas) << caso << " SSTab1 " << i;
    for (int i : { 2, 3, 4, 5 })
        EXPECT_EQ(f.SSTab2->TabEnabled(i), activas) << caso << " SSTab2 " << i;
    // Frame4, OptActEco(1) and Label1(25) follow the same flag as the tabs.
    EXPECT_EQ(f.frame(QStringLiteral("Frame4")).Enabled(), activas) << caso;
    EXPECT_EQ(f.OptActEco(1).Enabled(), activas) << caso;
    EXPECT_EQ(f.Label1(25).Enabled(), activas) << caso;
}

// Checks only whether the four controls of the ITF question are enabled; which answer is selected
// is checked by the callers.
void esperaPreguntaITF(Frm917& f, bool activa, const std::string& caso)
{
    EXPECT_EQ(f.frame(QStringLiteral("Frame27")).Enabled(), activa) << caso;
    EXPECT_EQ(f.Label1(27).Enabled(), activa) << caso;
    EXPECT_EQ(f.OptITF(0).Enabled(), activa) << caso;
    EXPECT_EQ(f.OptITF(1).Enabled(), activa) << caso;
}

// Each test starts from the new return of CalculosTest, with no rectification answered.
class Rectificacion : public CalculosTest
{
protected:
    // A rectification of both concepts.
    void rectificaAmbos()
    {
        // "Si" goes first, because the check boxes change nothing while the return is not a
        // rectification.
        marcar("OptRectifica", 1);
        f->ChkRenta->setValue(ui::vbChecked);
        f->ChkITF->setValue(ui::vbChecked);
    }
};

TEST_F(Rectificacion, SinRectificarLasCasillasNoCambianNada)
{
    marcar("OptRectifica", 0);
    teclear(142, QStringLiteral("50"));
    ASSERT_EQ(caja(142), QStringLiteral("50"));
    // Enablement of tabs 0 to 6 is saved so it can be compared after both check boxes are ticked
    // and then unticked.
    std::vector<bool> antes;
    for (int i = 0; i <= 6; ++i)
        antes.push_back(f->SSTab1->TabEnabled(i));
    for (int v : { ui::vbChecked, ui::vbUnchecked }) {
        f->ChkRenta->setValue(v);
        f->ChkITF->setValue(v);
    }
    for (int i = 0; i <= 6; ++i)
        EXPECT_EQ(f->SSTab1->TabEnabled(i), antes[size_t(i)]) << i;
    EXPECT_EQ(caja(142), QStringLiteral("50"));
    EXPECT_TRUE(f->frame(QStringLiteral("Frame4")).Enabled());
}

TEST_F(Rectificacion, DesmarcarRentaVaciaYCierraLuegoReabre)
{
    rectificaAmbos();
    // Ten debt and payment boxes get "7" each, so the emptying on unticking Renta can be seen.
    const std::initializer_list<int> vaciadas { 137, 138, 139, 141, 142, 144, 145, 146, 180, 505 };
    for (int n : vaciadas)
        teclear(n, QStringLiteral("7"));

    f->ChkRenta->setValue(ui::vbUnchecked);
    // Emptying runs each box's change handling, which recomputes some of the others to "0".
    for (int n : vaciadas)
        EXPECT_TRUE(caja(n).isEmpty() || caja(n) == QStringLiteral("0")) << n << " " << caja(n).toStdString();
    // These six boxes must end strictly empty; the other four may come back as "0" from the
    // recomputations.
    for (int n : { 137, 141, 142, 144, 145, 180 })
        EXPECT_EQ(caja(n), QString()) << n;
    esperaPestanasRenta(*f, false, "desmarcada");
    // Box 142 is emptied but its enabled state is not asserted here.
    for (int n : { 137, 138, 139, 141, 144, 145, 180 })
        EXPECT_FALSE(f->txtValor(n).Enabled()) << n;
    // The ITF part is untouched.
    EXPECT_TRUE(f->ChkITF->Value() == ui::vbChecked);

    // Ticking again opens only 141, 144, 145 and 180 with a white background; the emptied values
    // are not restored, and 137 to 139 stay closed.
    f->ChkRenta->setValue(ui::vbChecked);
    esperaPestanasRenta(*f, true, "marcada");
    for (int n : { 141, 144, 145, 180 }) {
        EXPECT_TRUE(f->txtValor(n).Enabled()) << n;
        EXPECT_EQ(Frm917::ColorFondo(f->txtValor(n)), QColor(Qt::white)) << n;
    }
    for (int n : { 141, 144, 145 })
        EXPECT_EQ(caja(n), QString()) << n;
    for (int n : { 137, 138, 139 })
        EXPECT_FALSE(f->txtValor(n).Enabled()) << n;
}

// The order matters: mining is chosen and ITF unticked before Renta is toggled, so tabs 2, 3 and 6
// stay closed while Renta alone is ticked.
TEST_F(Rectificacion, MineriaMantieneCerradasRentaYCreditosHastaMarcarITF)
{
    rectificaAmbos();
    marcar("OptMineria", 1);
    f->ChkITF->setValue(ui::vbUnchecked);
    f->ChkRenta->setValue(ui::vbUnchecked);
    f->ChkRenta->setValue(ui::vbChecked);
    EXPECT_TRUE(f->SSTab1->TabEnabled(1));
    EXPECT_FALSE(f->SSTab1->TabEnabled(2));
    EXPECT_FALSE(f->SSTab1->TabEnabled(3));
    EXPECT_TRUE(f->SSTab1->TabEnabled(5));
    EXPECT_FALSE(f->SSTab1->TabEnabled(6));

    // Ticking ITF is what opens tabs 2 and 3 under mining.
    f->ChkITF->setValue(ui::vbChecked);
    EXPECT_TRUE(f->SSTab1->TabEnabled(2));
    EXPECT_TRUE(f->SSTab1->TabEnabled(3));
}

TEST_F(Rectificacion, MarcarITFSigueLaRespuestaDeRegularizacion)
{
    struct Caso {
        const char* nombre;
        int respuesta;
        bool pestana, pago;
    };
    // Both cases run on the same fixture without a new SetUp, so the second starts from the state
    // the first left.
    for (const Caso& c : { Caso { "no", 0, false, false }, Caso { "si", 1, true, true } }) {
        SCOPED_TRACE(c.nombre);
        rectificaAmbos();
        marcar("OptITF", c.respuesta);
        // Unticking first makes the later tick run its click with the chosen answer already
        // selected.
        f->ChkITF->setValue(ui::vbUnchecked);
        EXPECT_FALSE(f->SSTab1->TabEnabled(6));
        f->ChkITF->setValue(ui::vbChecked);
        // Tab 6 opens only when the regularization answer is "si" (index 1).
        EXPECT_EQ(f->SSTab1->TabEnabled(6), c.pestana);
        esperaPreguntaITF(*f, true, c.nombre);
        EXPECT_TRUE(f->OptITF(c.respuesta).Value());
        // The payment boxes are asserted only for "si"; for "no" their state is not checked.
        if (c.pago)
            for (int n : { 163, 181, 143, 164 })
                EXPECT_TRUE(f->txtValor(n).Enabled()) << n;
        // The income-tax part stays open with Renta ticked.
        esperaPestanasRenta(*f, true, c.nombre);
    }
}

TEST_F(Rectificacion, DesmarcarITFCierraPestanaPreguntaYPagos)
{
    rectificaAmbos();
    marcar("OptITF", 1);
    teclear(565, QStringLiteral("30"));
    // Unticking ITF closes the question but keeps its answer, greys the payment boxes with the
    // button colour and empties box 565.
    f->ChkITF->setValue(ui::vbUnchecked);
    EXPECT_FALSE(f->SSTab1->TabEnabled(6));
    esperaPreguntaITF(*f, false, "desmarcada");
    EXPECT_TRUE(f->OptITF(1).Value());
    for (int n : { 161, 163, 181, 143, 164 }) {
        EXPECT_FALSE(f->txtValor(n).Enabled()) << n;
        EXPECT_EQ(Frm917::ColorFondo(f->txtValor(n)), Frm917::ColorBoton()) << n;
    }
    EXPECT_EQ(caja(565), QString());
    esperaPestanasRenta(*f, true, "renta sigue");
}

// Stored returns: box 871 selects "Si" and ticks the check boxes while the window loads.
class RectificacionGuardada : public ConBaseCompartida
{
protected:
    // Adds one DET row for the test taxpayer, period 2015, form 0947; the box number is stored as
    // text.
    static void det(int casilla, const QString& valor)
    {
        shared::db().Execute(QStringLiteral("INSERT INTO DET (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, CASILLA, "
                                            "I_VALOR) VALUES (6, ?, '2015', '0947', ?, ?)"),
            { kRucPrueba, QString::number(casilla), valor });
    }
    // iAccion is set to 1 before Load, so the window loads as a stored return and reads the DET
    // rows.
    std::unique_ptr<Frm917> abrir()
    {
        auto f = std::make_unique<Frm917>();
        f->iAccion = 1;
        f->sRuc = kRucPrueba;
        f->sRazon = QStringLiteral("Compañía Minera");
        f->Load();
        return f;
    }
    // Holds the messages raised while the window loads.
    support::ScriptedMessages mensajes;
};

TEST_F(RectificacionGuardada, AbreConElAlcanceGuardado)
{
    struct Caso {
        const char* valor;
        bool renta, itf;
    };
    // Box 878 is stored as "1" and box 871 is inserted empty; each case only updates 871 and opens
    // a new window on the same rows.
    det(878, QStringLiteral("1"));
    det(871, QString());
    // The first digit of 871 maps to ChkRenta and the second to ChkITF: "10" ticks Renta only,
    // "01" ITF only, "11" both.
    for (const Caso& c : { Caso { "10", true, false }, Caso { "01", false, true }, Caso { "11", true, true } }) {
        SCOPED_TRACE(c.valor);
        shared::db().Execute(
            QStringLiteral("UPDATE DET SET I_VALOR = ? WHERE CASILLA = '871'"), { QString::fromLatin1(c.valor) });
        auto f = abrir();
        ASSERT_TRUE(f->OptRectifica(1).Value());
        EXPECT_EQ(f->ChkRenta->Value() == ui::vbChecked, c.renta);
        EXPECT_EQ(f->ChkITF->Value() == ui::vbChecked, c.itf);
        esperaPestanasRenta(*f, c.renta, c.valor);
        EXPECT_EQ(f->txtValor(144).Enabled(), c.renta);
        // A stored "10" raises only ChkRenta's click: the ITF question keeps its designed state.
        if (c.itf) {
            EXPECT_TRUE(f->SSTab1->TabEnabled(6));
            esperaPreguntaITF(*f, true, c.valor);
        }
        // Box 163 is enabled exactly when ITF is ticked, in all three cases.
        EXPECT_EQ(f->txtValor(163).Enabled(), c.itf);
    }
}

} // namespace

namespace
{

// Answering "No" after a rectification scope closed the income-tax part reopens it all.
TEST_F(Rectificacion, NoDespuesDeSiReabreLaRenta)
{
    // Ticking then unticking Renta closes the income-tax part, which the assert below confirms
    // through tab 2.
    marcar("OptRectifica", 1);
    f->ChkRenta->setValue(ui::vbChecked);
    f->ChkRenta->setValue(ui::vbUnchecked);
    ASSERT_FALSE(f->SSTab1->TabEnabled(2));
    marcar("OptRectifica", 0);
    for (int t : { 1, 2, 3, 5 })
        EXPECT_TRUE(f->SSTab1->TabEnabled(t)) << "tab " << t;
    // Sub-tab 3 is not asserted after the "No".
    for (int t : { 2, 4, 5 })
        EXPECT_TRUE(f->SSTab2->TabEnabled(t)) << "sub-tab " << t;
    for (int n : { 141, 144, 145, 180 })
        EXPECT_TRUE(f->txtValor(n).Enabled()) << "box " << n;
    EXPECT_TRUE(f->OptActEco(1).Enabled());
    EXPECT_TRUE(f->OptITF(1).Enabled());
    // After "No" the Renta check box itself is disabled.
    EXPECT_FALSE(f->ChkRenta->Enabled());
}

} // namespace

namespace
{

// "Si" reminds the user to fill every box, except while a stored answer is replayed.
TEST_F(Rectificacion, SiRecuerdaLlenarTodasLasCasillas)
{
    marcar("OptRectifica", 1);
    // Marking "Si" raises exactly one exclamation message; only the start of its text is compared.
    ASSERT_EQ(mensajes.count(), 1u);
    EXPECT_TRUE(mensajes.last().text.startsWith(
        QString::fromUtf8("Recuerde que debe consignar información en todas las casillas")));
    EXPECT_EQ(mensajes.last().icon, win::vbExclamation);
}

} // namespace
