/*
 * Tests how the return window handles keys typed into its numbered boxes: Enter moving on, per-box
 * character filters, blocked pasting, and keys that open the assistant dialog registered for a
 * box. TeclasTest registers recording assistants through shared::RegistrarAbridorDetalle. Each one
 * stores the arguments it received and the shared annex box into llamadas, then returns a fixed
 * result that the window writes back into the box. Keys arrive either as Qt key events on a
 * focused box, with ui::DoEvents letting deferred focus moves finish, or straight through the
 * box's KeyPress handler via tecla. Messages for unregistered assistants are read from mensajes.
 */
#include "CalculosFixture.h"

#include "platform/basic/Conversions.h"
#include "platform/basic/Strings.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TabStrip.h"
#include "shared/AbrirDetalle.h"
#include "shared/SharedState.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <cstring>
#include <algorithm>
#include <gtest/gtest.h>

namespace
{

// What an assistant received, and what it hands back.
struct Llamada {
    // Name under which the called assistant was registered.
    QString nombre;
    // Arguments exactly as the window passed them.
    shared::ArgumentosDetalle args;
    // Value of shared::gsCasillaAnexo at call time, showing which box the window set before
    // opening the assistant.
    QString casillaAnexo;
};

// The new return shown and active, with stand-in assistants registered under the names the
// window opens.
class TeclasTest : public VentanaActivaTest
{
protected:

    // Captures name and result by value, so the lambda stays valid after the arguments go. Each
    // call appends one Llamada, in call order, and returns resultado unchanged.
    void asistente(const QString& nombre, basic::Variant resultado)
    {
        shared::RegistrarAbridorDetalle(
            nombre, [this, nombre, resultado](const shared::ArgumentosDetalle& a) {
                llamadas.push_back({ nombre, a, shared::gsCasillaAnexo });
                return resultado;
            });
    }

    // Focuses box n, enabled first: the keys are tried on boxes the load may have closed.
    ui::TextBox& enfocar(int n)
    {
        f->txtValor(n).setEnabled(true);
        return VentanaActivaTest::enfocar(n);
    }
    // The key handler run as the box runs it; the code it keeps.
    int tecla(int n, int k)
    {
        // KeyPress rewrites k in place, so the returned value is the key the box keeps: 0 when
        // dropped, or, for example, 'a' coming back as 'A' in box 211.
        f->txtValor(n).KeyPress(k);
        return k;
    }

    // Calls received, oldest first; tests clear it when they need index 0 to be their own call.
    std::vector<Llamada> llamadas;
};

TEST_F(TeclasTest, EnterPasaALaSiguienteCasillaSinTocarElTexto)
{
    // The box left shows its display format: deduction box 464 in parentheses.
    for (auto [n, mostrado] : { std::pair { 100, "1,500" }, std::pair { 464, "(1,500)" } }) {
        SCOPED_TRACE(n);
        auto& c = enfocar(n);
        // Both boxes start from the same typed text, so only their display formats differ.
        c.setText("1,500");
        // Reset so the check below credits the Enter key.
        f->AlgunCambio = false;
        QTest::keyClick(&c, Qt::Key_Return);
        ui::DoEvents();
        EXPECT_FALSE(c.hasFocus());
        EXPECT_EQ(c.Text(), mostrado);
        EXPECT_TRUE(f->AlgunCambio);
    }
}

// Box 113 keeps the focus on Enter, unlike boxes 100 and 464 above.
TEST_F(TeclasTest, EnterEnLaCasilla113NoSeMueve)
{
    auto& c = enfocar(113);
    QTest::keyClick(&c, Qt::Key_Return);
    ui::DoEvents();
    EXPECT_TRUE(c.hasFocus());
}

TEST_F(TeclasTest, UnDigitoEnLa128AbreSuAsistenteYLaLetraNo)
{
    asistente("frmanexo128", basic::Variant(QStringLiteral("1,234")));
    auto& c = enfocar(128);
    // A letter opens nothing and leaves the focus in place.
    QTest::keyClick(&c, Qt::Key_A);
    EXPECT_TRUE(llamadas.empty());
    EXPECT_TRUE(c.hasFocus());

    // Set just before the digit so the arguments can be shown to carry the window's current RUC.
    f->sRuc = "20100070970";
    QTest::keyClick(&c, Qt::Key_5);
    ASSERT_EQ(llamadas.size(), 1u);
    const auto& a = llamadas[0].args;
    EXPECT_EQ(a.sNombreForm, "frmanexo128");
    EXPECT_EQ(a.sRuc, "20100070970");
    // Box 128 passes action 0, both texts empty and no extras.
    EXPECT_EQ(a.iAccion, 0);
    EXPECT_EQ(a.sTexto1, "");
    EXPECT_EQ(a.sTexto2, "");
    EXPECT_TRUE(a.aExtras.isEmpty());
    EXPECT_TRUE(c.hasFocus()) << "the move waits for the key event to end";
    ui::DoEvents();
    EXPECT_FALSE(c.hasFocus());
    EXPECT_FALSE(c.Text().contains('5')) << "the read-only box ignores the digit";
}

// The result goes into the box; a deduction box shows it in parentheses whatever form it comes in,
// and an amount equal to the one the box shows leaves the box's text as it is.
TEST_F(TeclasTest, ElResultadoDelAsistenteQuedaEnLaCasilla)
{
    // antes is the box text before the key, texto1 and texto2 are the expected arguments, and
    // despues is the box text after the assistant returns.
    struct Caso {
        int casilla;
        Qt::Key tecla;
        const char* nombre;
        basic::Variant resultado;
        QString antes;
        QString texto1, texto2;
        QString despues;
    };
    // Box 486 turns "5000" into "(5,000)" and "-12500" into "(12,500)". In box 477, "7000" equals
    // the shown "7,000" and leaves it, while "8,000" replaces it. Box 127 takes an empty result as
    // an empty text.
    const Caso casos[] = {
        { 123, Qt::Key_Return, "frmAnexo123", basic::Variant(QStringLiteral("2,500")), "900", "900", "",
            "(2,500)" },
        { 127, Qt::Key_Backspace, "frmAnexo127", basic::Variant(QStringLiteral("")), "700", "700", "", "" },
        { 486, Qt::Key_3, "frmpergan", basic::Variant(QStringLiteral("5000")), "", "486", "486", "(5,000)" },
        { 486, Qt::Key_Return, "frmpergan", basic::Variant(QStringLiteral("(12,500)")), "(12,500)", "486",
            "486", "(12,500)" },
        { 486, Qt::Key_Return, "frmpergan", basic::Variant(QStringLiteral("-12500")), "(12,500)", "486",
            "486", "(12,500)" },
        { 477, Qt::Key_Return, "frmpergan", basic::Variant(QStringLiteral("7000")), "7,000", "477", "477",
            "7,000" },
        { 477, Qt::Key_Return, "frmpergan", basic::Variant(QStringLiteral("8,000")), "7,000", "477", "477",
            "8,000" },
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.casilla);
        // Cleared per case so that index 0 holds this case's call; the same name can be registered
        // again for the next case.
        llamadas.clear();
        asistente(k.nombre, k.resultado);
        auto& c = enfocar(k.casilla);
        c.setText(k.antes);
        QTest::keyClick(&c, k.tecla);
        ASSERT_EQ(llamadas.size(), 1u);
        EXPECT_EQ(llamadas[0].args.sNombreForm, k.nombre);
        EXPECT_EQ(llamadas[0].args.sTexto1, k.texto1);
        EXPECT_EQ(llamadas[0].args.sTexto2, k.texto2);
        EXPECT_EQ(c.Text(), k.despues);
        // Lets the deferred focus move finish before the next case focuses another box.
        ui::DoEvents();
    }
}

TEST_F(TeclasTest, ArgumentosDeLosAsistentes)
{
    asistente("frmAnexo108", basic::Variant(0.0));
    asistente("frasiscasillasef", basic::Variant(QString()));
    asistente("frmanexo328B", basic::Variant(QString()));
    asistente("frmpergan2015", basic::Variant(QString()));
    asistente("frmAnexo136", basic::Variant(QString()));

    // Boxes 106 and 107 hold formatted amounts; the first call's extras carry them without comma
    // or parentheses, as "12345" and "678".
    f->txtValor(106).setText("12,345");
    f->txtValor(107).setText("(678)");
    // Five keys are sent through the handlers directly: Enter (13), the digit '1', backspace (8),
    // the digit '0' and Enter again. Each is expected to open exactly one assistant.
    tecla(108, 13);
    tecla(304, '1');
    // The backspace call carries "383" both in sTexto1 and in gsCasillaAnexo.
    tecla(383, 8);
    // The '0' call passes this text as it stands, "4,321", followed by three empty extras.
    f->txtValor(473).setText("4,321");
    tecla(473, '0');
    tecla(129, 13);

    ASSERT_EQ(llamadas.size(), 5u);
    // Converts each Variant extra with basic::CStr so the lists compare as text.
    const auto extras = [&](int i) {
        QStringList l;
        for (const auto& v : llamadas[size_t(i)].args.aExtras)
            l << basic::CStr(v);
        return l;
    };
    EXPECT_EQ(extras(0), (QStringList { "12345", "678" }));
    EXPECT_EQ(extras(1), (QStringList { "304", "Ingrese el Detalle de Cuentas por Cobrar Diversas : " }));
    EXPECT_EQ(llamadas[2].args.sTexto1, "383");
    EXPECT_EQ(llamadas[2].casillaAnexo, "383");
    EXPECT_EQ(extras(3), (QStringList { "4,321", "", "", "" }));
    EXPECT_EQ(llamadas[4].args.sTexto2, "129");
}

TEST_F(TeclasTest, UnAsistenteSinRegistrarNoAbreNadaYDejaLaCasilla)
{
    // Guards the premise that no assistant was registered under this name for this test.
    ASSERT_FALSE(shared::DetalleRegistrado("frmAnexo123"));
    auto& c = enfocar(123);
    c.setText("77");
    // Enter and the digit each try to open the missing assistant: the text stays "77" and the
    // focus stays on the box.
    QTest::keyClick(&c, Qt::Key_Return);
    QTest::keyClick(&c, Qt::Key_4);
    ui::DoEvents();
    EXPECT_EQ(c.Text(), "77");
    EXPECT_TRUE(c.hasFocus());
    // Each key says that the option is not available.
    const auto textos = mensajes.texts();
    // Two keys, so two notices of the same text.
    EXPECT_EQ(std::count(textos.begin(), textos.end(), QString::fromUtf8("Esta opción aún no está disponible en esta versión.")), 2);
    EXPECT_EQ(mensajes.last().icon, win::vbInformation);
}

// A command of an annex list whose record dialog is not registered says so.
TEST_F(TeclasTest, UnComandoDeListaSinDialogoLoDice)
{
    mensajes.clear();
    // The first command button of the grdMineria list.
    f->comandos(QStringLiteral("grdMineria"))(0).Click();
    f->CmdImportar->Click(); // the import dialog is not registered in this test
    const auto textos = mensajes.texts();
    EXPECT_EQ(std::count(textos.begin(), textos.end(), QString::fromUtf8("Esta opción aún no está disponible en esta versión.")), 2);
}

TEST_F(TeclasTest, FiltroDeTeclasPorCasilla)
{
    // Keeps, from item 1 on, the last numeric and the last alphanumeric document type. The kind is
    // taken from basic::Val of the single character at position 71 of the item text, where nonzero
    // means numeric.
    auto& tipo = *f->cboTipDocRepLegal;
    int numerico = -1, alfanumerico = -1;
    for (int i = 1; i < tipo.ListCount(); ++i) {
        const bool n = basic::Val(basic::Mid(tipo.List(i), 71, 1)) != 0;
        (n ? numerico : alfanumerico) = i;
    }
    // Both kinds must exist, or the box-226 cases below would test nothing.
    ASSERT_GE(numerico, 0);
    ASSERT_GE(alfanumerico, 0);

    struct Caso {
        int casilla;
        int tipoDoc; // item of the representative's document type, -1 untouched
        const char* teclas;
        const char* quedan;
    };
    // quedan gives, position by position, the code the box keeps for each key, with \0 meaning
    // dropped. For example, box 100 keeps only the digits, box 137 also keeps backspace, and box
    // 211 upper-cases letters but drops ',' and 0xE9. The split "\0" "1" stops \01 being read as a
    // single octal escape.
    const Caso casos[] = {
        { 100, -1, "12a-. /\x0d\x16", "12\0\0\0\0\0\0" },
        { 137, -1, "1230\x08", "12\0\0\x08" },
        { 211, -1, "ab9-./ ,\xe9", "AB9-./ \0\0" },
        { 212, -1, "z", "Z" },
        { 201, -1, "ab9 -.", "AB9 \0\0" },
        { 216, -1, "q", "Q" },
        { 226, numerico, "a1-\x08",
            "\0"
            "1\0\x08" },
        { 226, alfanumerico, "a1-\x08", "A1\0\x08" },
        { 226, 0, "a1 ", "A1\0" },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.casilla);
        if (c.tipoDoc >= 0)
            tipo.setListIndex(c.tipoDoc);
        // std::strlen stops at the first NUL, so teclas must hold none, while quedan may and is
        // read by index.
        const size_t n = std::strlen(c.teclas);
        for (size_t i = 0; i < n; ++i) {
            SCOPED_TRACE(int(uchar(c.teclas[i])));
            EXPECT_EQ(tecla(c.casilla, uchar(c.teclas[i])), uchar(c.quedan[i]));
        }
    }
}

TEST_F(TeclasTest, TeclearEnLasCajasDeTexto)
{
    auto& c = enfocar(211);
    c.setText("");
    // Letters are upper-cased as they are typed and '?' is dropped.
    QTest::keyClicks(&c, "ab-1?");
    EXPECT_EQ(c.Text(), "AB-1");

    auto& d = enfocar(100);
    // Unlocked so that the key reaches the text.
    d.setLocked(false);
    d.setText("  12");
    f->AlgunCambio = false;
    QTest::keyClick(&d, Qt::Key_X);
    EXPECT_EQ(d.Text(), "12") << "leading blanks go on every key, also a dropped one";
    EXPECT_TRUE(f->AlgunCambio);
}

TEST_F(TeclasTest, PegarNoLlegaALaCasillaYElPortapapelesQueda)
{
    auto& c = enfocar(464);
    c.setText("10");
    QApplication::clipboard()->setText("999");
    // Neither Shift+Insert nor Ctrl+V pastes, and the clipboard keeps "999".
    QTest::keyClick(&c, Qt::Key_Insert, Qt::ShiftModifier);
    QTest::keyClick(&c, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(c.Text(), "10");
    EXPECT_EQ(QApplication::clipboard()->text(), "999");

    // Copying is untouched.
    c.selectAll();
    // Ctrl+Insert still copies the selected "10".
    QTest::keyClick(&c, Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "10");
}

} // namespace
