// Box 127 of a real return window through its assistant, by clicks and keys: every way of
// leaving the assistant hands back the box's amount and shows the notice on box 204.
#include "RegistroCasillaFixture.h"

#include "assistants/frmSaldoFavorEjercAnt.h"

#include <gtest/gtest.h>

namespace
{

using assistants::frmSaldoFavorEjercAnt;

const QString kAvisoAlSalir = QString::fromUtf8(
    "Sr. Contribuyente, si usted ha utilizado el saldo a favor generado en la DJ anual 2014 en los periodos "
    "tributarios enero y febrero del 2016 deberá de consignar dichos montos en la casilla 204");

class SaldoFavorRoad : public RegistroCasillaTest
{
protected:
    // Enter in box 127 of the return window; `guion` works the assistant.
    void asistente(std::function<void(frmSaldoFavorEjercAnt&)> guion)
    {
        enCasilla<frmSaldoFavorEjercAnt>(127, Qt::Key_Return, std::move(guion));
    }
    QStringList det127() const
    {
        return filas("SELECT CASILLA || '=' || I_VALOR FROM DET WHERE DOC_ID_D=? ORDER BY CASILLA", { kRuc });
    }
};

// Aceptar stores the boxes; then Salir, Esc and the close box each leave a changed box 202
// unsaved, hand back the amount box 127 had and show the notice once.
TEST_F(SaldoFavorRoad, EveryWayOutHandsBackTheAmountAndShowsTheNotice)
{
    preparar();
    mensajes.clear();
    asistente([this](frmSaldoFavorEjercAnt& a) {
        u.escribir(&a.txtvalor(202), QStringLiteral("1234"));
        u.escribir(&a.txtvalor(203), QStringLiteral("34"));
        u.clic(&a.cmdAccion(0));
    });
    EXPECT_EQ(caja(127), "(1,200)");
    ASSERT_EQ(mensajes.count(), 1u);
    EXPECT_EQ(mensajes.last().text, kAvisoAlSalir);
    const QStringList guardado = det127();
    EXPECT_EQ(guardado, QStringList({ "202=1234", "203=34" }));

    struct Salida {
        const char* como;
        std::function<void(test::Usuario&, frmSaldoFavorEjercAnt&)> salir;
    };
    const Salida salidas[] = {
        { "Salir", [](test::Usuario& u, frmSaldoFavorEjercAnt& a) { u.clic(&a.cmdAccion(1)); } },
        { "Esc", [](test::Usuario& u, frmSaldoFavorEjercAnt&) { u.tecla(Qt::Key_Escape); } },
        { "close box", [](test::Usuario& u, frmSaldoFavorEjercAnt& a) { u.cerrar(&a); } },
    };
    for (const Salida& s : salidas) {
        SCOPED_TRACE(s.como);
        mensajes.clear();
        asistente([&](frmSaldoFavorEjercAnt& a) {
            EXPECT_EQ(a.txtvalor(127).Text(), "1,200");
            u.reemplazar(&a.txtvalor(202), QStringLiteral("9000"));
            EXPECT_EQ(a.txtvalor(127).Text(), "8,966");
            s.salir(u, a);
            EXPECT_FALSE(a.isVisible());
        });
        EXPECT_EQ(caja(127), "(1,200)") << "the amount the box had";
        ASSERT_EQ(mensajes.count(), 1u);
        EXPECT_EQ(mensajes.last().text, kAvisoAlSalir);
        EXPECT_EQ(
            mensajes.last().title, "Detalle Casilla 127 - Saldo a favor no  aplicado del ejercicio anterior");
        EXPECT_EQ(det127(), guardado) << "nothing written";
    }
}

} // namespace
