// The prior-year credit balance of box 127 from boxes 202, 203 and 204.
#include "AsistenteFixture.h"

#include "assistants/frmSaldoFavorEjercAnt.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"
#include "shared/RespaldoFilas.h"

#include <QTest>
#include <gtest/gtest.h>

namespace
{

using assistants::frmSaldoFavorEjercAnt;

// The notice expected after every closing of the assistant: after Aceptar, after Salir, and also
// after a refusal followed by Salir.
const QString kAviso = QString::fromUtf8(
    "Sr. Contribuyente, si usted ha utilizado el saldo a favor generado en la DJ anual 2014 en los periodos "
    "tributarios enero y febrero del 2016 deberá de consignar dichos montos en la casilla 204");
// The refusal for 202 less than 203 + 204, leading blank included: 100 against 60 + 50 = 110 is
// refused, 0 against 5 as well.
const QString kRechazo
    = QString::fromUtf8(" La casilla 202 no puede ser menor a la suma de la casilla 203 + 204.");

class SaldoFavorTest : public AsistenteTest
{
protected:
    void TearDown() override
    {
        shared::OlvidarRespaldos();
        AsistenteTest::TearDown();
    }
    // Opens "frmAnexo127" with `caja127` as the box's current text, runs `script` on it, and
    // returns the text the assistant hands back, converted with basic::CStr.
    QString abrir127(const QString& caja127, std::function<void(frmSaldoFavorEjercAnt&)> script,
        int16_t accion = 1, bool historico = false)
    {
        return basic::CStr(abrir<frmSaldoFavorEjercAnt>(
            "frmAnexo127", std::move(script), accion, caja127, "", {}, historico));
    }
};

// Box 127 as typed, and what Aceptar does with it: returned text, or refused.
TEST_F(SaldoFavorTest, Box127FollowsTheThreeBoxesAndAceptarChecksThem)
{
    // One typing of boxes 202, 203 and 204 with what box 127 must show and what Aceptar must
    // return.
    struct Caso {
        const char *c202, *c203, *c204;
        const char* muestra; // box 127 while typing
        const char* resultado; // nullptr: Aceptar refused
    };
    // Box 127 is 202 − 203 − 204, shown with a thousands separator and never below 0: 100 − 30 −
    // 70 shows "0" and returns "(0)", 1234 shows "1,234" and returns "(1,234)", 100 − 60 − 50 =
    // −10 still shows "0" but is refused.
    const Caso casos[] = {
        { "", "", "", "", "" },
        { "100", "30", "70", "0", "(0)" }, // equality passes
        { "1234", "", "", "1,234", "(1,234)" },
        { "100", "60", "50", "0", nullptr },
        { "", "5", "", "0", nullptr },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.c202) + "/" + c.c203 + "/" + c.c204);
        mensajes.clear();
        const QString r = abrir127("", [&](frmSaldoFavorEjercAnt& f) {
            f.txtvalor(202).setText(c.c202);
            f.txtvalor(203).setText(c.c203);
            f.txtvalor(204).setText(c.c204);
            EXPECT_EQ(f.txtvalor(127).Text(), c.muestra);
            f.cmdAccion(0).click();
            // A refused Aceptar leaves the window open with one message; Salir is then the only
            // way out of the script.
            if (!c.resultado) {
                ASSERT_EQ(mensajes.count(), 1u);
                EXPECT_EQ(mensajes.last().text, kRechazo);
                EXPECT_TRUE(f.isVisible());
                f.cmdAccion(1).click();
            }
        });
        // Only accepted cases have a result to compare; a refused case returns whatever Salir
        // hands back.
        if (c.resultado)
            EXPECT_EQ(r, c.resultado);
        // Even after a refusal the last message is the notice, so it comes after the refusal
        // message.
        EXPECT_EQ(mensajes.last().text, kAviso) << "the notice follows every closing";
    }
    // The second case's 202, 203 and 204 rows are gone after the third case's Aceptar, whose empty
    // 203 and 204 left no rows.
    EXPECT_EQ(det(), Filas({ { "202", "1234" } })) << "the refused ones wrote nothing";
}

TEST_F(SaldoFavorTest, StoredBoxesAreShownAndSalirGivesThePresetTotalBack)
{
    for (auto [c, v] : { std::pair { "202", "00123" }, std::pair { "204", "23" } })
        shared::db().ExecuteRaw(
            QStringLiteral("INSERT INTO DET (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, CASILLA, "
                           "I_VALOR) VALUES (6, ?, '2015', '0947', ?, ?)"),
            { kRuc, QString::fromLatin1(c), QString::fromLatin1(v) });
    // The preset "(1,234)" is the box text handed in; the stored rows 202 = 00123 and 204 = 23
    // fill the boxes.
    const QString r = abrir127("(1,234)", [](frmSaldoFavorEjercAnt& f) {
        EXPECT_EQ(f.Caption(), "Detalle Casilla 127 - Saldo a favor no  aplicado del ejercicio anterior");
        EXPECT_EQ(f.lblTab3B(2).Caption(), "Saldo a favor del ejercicio 2014");
        EXPECT_EQ(
            f.lblTab3B(17).Caption(), "( - ) Saldo a favor del ejercicio 2014 aplicado en el ejercicio 2016");
        // The parentheses of "(1,234)" become a minus sign and the separator is dropped.
        EXPECT_EQ(f.sTotal, "-1234");
        EXPECT_EQ(f.txtvalor(202).Text(), "123");
        // 123 − 0 − 23 = 100; the stored "00123" is shown without its leading zeros.
        EXPECT_EQ(f.txtvalor(127).Text(), "100");
        f.txtvalor(203).setText("7");
        f.cmdAccion(1).click();
    });
    // Salir hands back the box text it was given, unchanged by the edit of 203, and writes
    // nothing.
    EXPECT_EQ(r, "(1,234)");
    EXPECT_EQ(det(), Filas({ { "202", "00123" }, { "204", "23" } }));
}

TEST_F(SaldoFavorTest, ANewReturnGetsItsHeaderAndAFailureWritesNothing)
{
    // Inserting the DET row of box 204 fails, so the first Aceptar meets an SQL error.
    fallarAlInsertar("DET", "NEW.casilla='204'");
    abrir127(
        "",
        [this](frmSaldoFavorEjercAnt& f) {
            f.txtvalor(202).setText("50");
            f.txtvalor(204).setText("5");
            f.cmdAccion(0).click();
            // The failed Aceptar shows the SQL error and keeps the window open; with 204 cleared
            // the second Aceptar has no 204 row to insert.
            EXPECT_EQ(mensajes.last().title, "Error al Ejecutar Sentencia SQL");
            EXPECT_TRUE(f.isVisible());
            f.txtvalor(204).setText("");
            f.cmdAccion(0).click();
        },
        0);
    EXPECT_EQ(det(), Filas({ { "202", "50" } }));
    EXPECT_EQ(cabeceras(), QStringList({ "0" }));
}

} // namespace
