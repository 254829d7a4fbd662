// Typing into boxes as an accountant does, by keys and clicks only: a box entered by Tab,
// Shift+Tab or Enter's move has its whole value selected, so what is typed replaces it; Ctrl+A
// selects it too; a click places the caret and keeps the value. Walked in the return window's
// boxes, in a monthly assistant's boxes and in a record dialog's amount.
#include "ListasAnexosRoad.h"

#include "annexes/frmDetalleMermas.h"
#include "annexes/frmNoDomic.h"
#include "assistants/FrmAnexo128.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/TextBox.h"

#include <QApplication>

namespace roads
{
namespace
{

class EntradaCajasRoad : public ListasAnexosRoad
{
protected:
    static QWidget* foco() { return QApplication::focusWidget(); }
    // Enter, and the move to the next field it posts once the key has ended.
    void enter()
    {
        u.tecla(Qt::Key_Return);
        QApplication::processEvents();
    }
};

TEST_F(EntradaCajasRoad, TypingAfterEnteringByKeyboardReplacesTheValueAndAClickKeepsIt)
{
    nueva([&](Frm917& f) {
        identificacion(f);
        ui::TextBox& caja = f.txtValor(481);
        mostrar(&caja);

        // A box showing "0", left with Tab and entered again with Shift+Tab: 20000 is 20,000.
        u.reemplazar(&caja, QStringLiteral("0"));
        u.tecla(Qt::Key_Tab);
        EXPECT_EQ(caja.Text(), QStringLiteral("0"));
        QWidget* siguiente = foco();
        u.tecla(Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_EQ(foco(), &caja);
        u.teclear(QStringLiteral("20000"));
        u.tecla(Qt::Key_Tab);
        EXPECT_EQ(caja.Text(), QStringLiteral("20,000"));

        // Enter's move into the next box (a deduction), which shows (7): typing 9 leaves (9).
        auto* otra = dynamic_cast<ui::TextBox*>(siguiente);
        ASSERT_NE(otra, nullptr) << "the box after 481 is a box";
        u.reemplazar(otra, QStringLiteral("7"));
        u.clic(&caja);
        enter();
        ASSERT_EQ(foco(), otra) << "Enter moves on";
        u.teclear(QStringLiteral("9"));
        u.tecla(Qt::Key_Tab);
        EXPECT_EQ(otra->Text(), QStringLiteral("(9)"));

        // Ctrl+A then 5 in a box holding 1234 leaves 5.
        u.reemplazar(&caja, QStringLiteral("1234"));
        u.tecla(Qt::Key_A, Qt::ControlModifier);
        u.teclear(QStringLiteral("5"));
        u.tecla(Qt::Key_Tab);
        EXPECT_EQ(caja.Text(), QStringLiteral("5"));

        // A click places the caret (left of the right-aligned digits): nothing is selected and
        // the digit typed joins the value.
        u.reemplazar(&caja, QStringLiteral("1234"));
        u.tecla(Qt::Key_Tab);
        EXPECT_EQ(caja.Text(), QStringLiteral("1,234"));
        u.clic(&caja);
        EXPECT_FALSE(caja.hasSelectedText());
        u.teclear(QStringLiteral("5"));
        u.tecla(Qt::Key_Tab);
        EXPECT_EQ(caja.Text(), QStringLiteral("51,234"));

        // The monthly assistant of box 128: a month showing 0, entered again, takes 1000.
        modales.expectWindow<assistants::FrmAnexo128>([this](assistants::FrmAnexo128& a) {
            u.reemplazar(&a.TxtUtilSaldo(1), QStringLiteral("0"));
            enter();
            u.tecla(Qt::Key_Backtab, Qt::ShiftModifier);
            ASSERT_EQ(foco(), &a.TxtUtilSaldo(1));
            u.teclear(QStringLiteral("1000"));
            u.clic(a.CmdGrabar);
        });
        mostrar(&f.txtValor(128));
        u.clic(&f.txtValor(128));
        u.tecla(Qt::Key_Return);
        EXPECT_EQ(modales.remaining(), 0u);
        EXPECT_EQ(f.txtValor(128).Text(), QStringLiteral("(1,000)"));

        // A record dialog's amount showing 0, entered again by Tab: 20000 is stored as 20000.
        clic(&f.opcion(QStringLiteral("OptMermas"))(1));
        modales.expectWindow<annexes::frmDetalleMermas>([&](annexes::frmDetalleMermas& d) {
            merma(d, QStringLiteral("0"));
            u.tecla(Qt::Key_Backtab, Qt::ShiftModifier);
            u.tecla(Qt::Key_Tab);
            ASSERT_EQ(foco(), d.txtMontoMerma);
            u.teclear(QStringLiteral("20000"));
            u.clic(d.CmdGrabar);
            u.clic(d.CmdCancelar);
        });
        clic(&f.comandos(QStringLiteral("grdMermas"))(0));
        EXPECT_EQ(modales.remaining(), 0u);
        EXPECT_EQ(
            columna(f, QStringLiteral("grdMermas"), "mto_merma"), QStringList { QStringLiteral("20,000") });

        // A record dialog: the amount refused at 3 UIT, entered again from Aceptar by
        // Shift+Tab, takes the new amount whole.
        modales.expectWindow<annexes::frmNoDomic>([&](annexes::frmNoDomic& d) {
            noDomiciliado(d, QStringLiteral("11550"));
            u.tecla(Qt::Key_Tab);
            EXPECT_EQ(d.txtSinRetencion->Text(), QStringLiteral("11,550"));
            u.tecla(Qt::Key_Backtab, Qt::ShiftModifier);
            ASSERT_EQ(foco(), d.txtSinRetencion);
            u.teclear(QStringLiteral("15000"));
            u.clic(d.CmdGrabar);
        });
        clic(&f.comandos(QStringLiteral("grdGastos"))(0));
        EXPECT_EQ(modales.remaining(), 0u);
        EXPECT_EQ(f.txtTotalNoSujeto->Text(), QStringLiteral("15,000"));
        cajas.answer(win::vbNo);
        u.clic(f.CmdCancelar);
    });
}

} // namespace
} // namespace roads
