// Controls the change chains keep in step with the boxes: the ITAN balance of box 279, the
// loss carry-forward frame, the RUC checks of boxes 208 and 226.
#include "CalculosFixture.h"

#include "platform/ui/Frame.h"

using returnform::Frm917;

TEST_F(CalculosTest, SaldoItanDesde131YDesde506)
{
    marcar("OptRectifica", 0);
    teclear(113, QStringLiteral("1,000"));
    EXPECT_EQ(caja(506), "1,000");
    asistente(131, QStringLiteral("(3,000)"));
    EXPECT_EQ(caja(279), "2000");
    teclear(113, QStringLiteral("1,100"));
    EXPECT_EQ(caja(279), "-1900");
    teclear(113, QStringLiteral("4,000"));
    EXPECT_EQ(caja(279), "0");
}

TEST_F(CalculosTest, MarcoDeArrastreEnAnoDePerdida)
{
    ui::Frame& marco = f->frame(QStringLiteral("FrameArrastre2005"));
    auto& arrastre = f->opcion(QStringLiteral("OptArrastre2005"));
    desmarcar("OptArrastre2005");
    teclear(101, QStringLiteral("(5,000)"));
    EXPECT_EQ(caja(107), "(5,000)");
    EXPECT_TRUE(marco.Visible());
    EXPECT_TRUE(arrastre(0).Value());

    // A stored loss row of an earlier system hides it again; "A" stays selected.
    guardada(889, QStringLiteral("700"));
    desmarcar("OptArrastre2005");
    teclear(101, QStringLiteral("(6,000)"));
    EXPECT_FALSE(marco.Visible());
    EXPECT_TRUE(arrastre(0).Value());

    guardada(889, QString());
    teclear(100, QStringLiteral("9,000"));
    EXPECT_FALSE(marco.Visible());
}

TEST_F(CalculosTest, RucDelContadorYDelRepresentante)
{
    completarIdentificacion();
    mensajes.clear();
    teclear(208, QStringLiteral("1234567890"));
    EXPECT_EQ(mensajes.count(), 0u);
    teclear(208, QStringLiteral("12345678901"));
    ASSERT_EQ(mensajes.count(), 1u);
    EXPECT_EQ(mensajes.last().text, QString::fromUtf8("El RUC no es Válido."));
    EXPECT_EQ(mensajes.last().title, f->Caption());
    EXPECT_EQ(f->SSTab1->Tab(), 5);
    EXPECT_EQ(caja(208), "12345678901");

    // Box 226 is a RUC only for the document type "06".
    teclear(226, QStringLiteral("12345678901"));
    EXPECT_EQ(mensajes.count(), 1u);
}

// Leaving box 113 while the user may type the tax recomputes the coefficient; a locked box
// 113 does not.
TEST_F(CalculosTest, SalirDeLaCasilla113TecleadaRecalculaElCoeficiente)
{
    marcar("OptDomiciliado", 0);
    teclear(463, QStringLiteral("100000"));
    teclear(100, QStringLiteral("1000"));
    ASSERT_FALSE(f->txtValor(113).Locked());
    teclear(113, QStringLiteral("2,800"));
    EXPECT_EQ(caja(686), "0");
    f->txtValor(113).LostFocus();
    EXPECT_EQ(caja(686), "0.0280");
    EXPECT_EQ(caja(610), "2.80");

    f->txtValor(113).setLocked(true);
    teclear(113, QStringLiteral("5,000"));
    f->txtValor(113).LostFocus();
    EXPECT_EQ(caja(686), "0.0280");
}
