/*
 * Exercises Mens_OrdenPago, the payment-order notice, and CmdValidar_Click, the command that runs
 * the checks on the fixture's scripted window. The command tests drive the ITF question, the
 * payment form, the stored-return check against the shared database and the inconsistency list.
 * That list is a FrmConsist window, which ScriptedModal answers by clicking its CmdGrabar. Each
 * run is judged by the captured message texts in order, their icons, the tab the window ends on
 * and the mouse pointer.
 */
#include "ValidacionFixture.h"

#include "platform/ui/CommandButton.h"
#include "platform/ui/TextArea.h"
#include "platform/win/MsgBox.h"
#include "shared/FrmConsist.h"
#include "support/ScriptedModal.h"

#include "platform/jet/Database.h"

#include <QTest>
#include <gtest/gtest.h>

namespace
{

// This prefix is shared by the three notices; the runs of spaces in each ending are part of the
// exact texts compared.
const QString kAviso = QString::fromUtf8("La ZUVAN le podrá notificar una Orden de Pago por la diferencia ");
const QString kRentaEItf
    = kAviso + QString::fromUtf8("            de Renta de Tercera Categoría e ITF en su buzón KELO.");
const QString kRenta
    = kAviso + QString::fromUtf8("               de Renta de Tercera Categoría en su buzón KELO.");
const QString kItf = kAviso + QString::fromUtf8("             de ITF en su buzón KELO.");
const QString k15
    = QString::fromUtf8("Debe contestar si ha efectuado el pago de mas del 15% de sus obligaciones sin "
                        "utilizar dinero en efectivo o Medios de Pago.");
const QString kBanco = QString::fromUtf8("Ingrese el banco.");
const QString kSinCheque = QString::fromUtf8("Debe ingresar el número de cheque.");
const QString kChequeMal = QString::fromUtf8("Número de cheque no es válido.");
const QString kExiste
    = QString::fromUtf8("La declaración que desea registrar ya existe, elija la opción modificar "
                        "declaración o elija otro contribuyente.");
const QString kTodoBien = QString::fromUtf8("La información de la declaración no presenta inconsistencias.");

using ValidarTest = ValidacionTest;

TEST_F(ValidarTest, AvisoDeOrdenDePago)
{
    // Describes how the rectification question is answered: not rectifying, unanswered, or
    // rectifying with both, one or neither kind ticked.
    enum Rect { Ninguna, SinElegir, Ambas, SoloRenta, SoloItf, SinMarcas };
    struct Caso {
        const char* que;
        Rect rect;
        const char *c146, *c180, *c165, *c181;
        QString aviso; // empty: none
    };
    // Box 180 is compared with 146 and box 181 with 165, with thousands written using a comma. For
    // example, 999 against 1,000 together with 0 against 10 gives the joint notice; a short ITF
    // pair alone gives the ITF notice; equal or higher values give none. Rectifying both kinds
    // still warns; in these cases, rectifying one kind, ticking neither or leaving the question
    // unanswered gives no notice.
    const Caso casos[] = {
        { "both short", Ninguna, "1,000", "999", "10", "0", kRentaEItf },
        { "ITF short", Ninguna, "1,000", "1,000", "10", "0", kItf },
        { "tax short, ITF empty", Ninguna, "1,000", "0", "", "", kRenta },
        { "all paid", Ninguna, "1,000", "1,200", "10", "10", "" },
        { "all empty", Ninguna, "", "", "", "", "" },
        { "rectifying both", Ambas, "1,000", "999", "10", "0", kRentaEItf },
        { "rectifying the tax only", SoloRenta, "1,000", "0", "", "", "" },
        { "rectifying the ITF only", SoloItf, "", "", "10", "0", "" },
        { "rectifying nothing ticked", SinMarcas, "1,000", "0", "10", "0", "" },
        { "question unanswered", SinElegir, "1,000", "0", "10", "0", "" },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        // Clearing both options leaves the question unanswered. Every other case sets one option
        // and both ticks, so no state carries over from the previous case.
        if (c.rect == SinElegir) {
            f->OptRectifica(0).setValue(false);
            f->OptRectifica(1).setValue(false);
        } else {
            f->OptRectifica(c.rect == Ninguna ? 0 : 1).setValue(true);
            f->ChkRenta->setValue(c.rect == Ambas || c.rect == SoloRenta ? ui::vbChecked : ui::vbUnchecked);
            f->ChkITF->setValue(c.rect == Ambas || c.rect == SoloItf ? ui::vbChecked : ui::vbUnchecked);
        }
        f->txtValor(146).setText(c.c146);
        f->txtValor(180).setText(c.c180);
        f->txtValor(165).setText(c.c165);
        f->txtValor(181).setText(c.c181);
        mensajes.clear();
        f->Mens_OrdenPago();
        if (c.aviso.isEmpty()) {
            EXPECT_EQ(mensajes.count(), 0u);
            continue;
        }
        ASSERT_EQ(mensajes.count(), 1u);
        EXPECT_EQ(mensajes.last().text, c.aviso);
        EXPECT_EQ(mensajes.last().icon, win::vbInformation);
        EXPECT_EQ(mensajes.last().buttons, win::vbOKOnly);
        EXPECT_EQ(mensajes.last().title, f->Caption());
    }
}

// The command's steps: which messages, in order, and on which tab it ends.
TEST_F(ValidarTest, PasosDelComandoValidar)
{
    struct Caso {
        const char* que;
        int accion;
        bool itfContestado;
        const char *forma, *banco, *cheque;
        bool inconsistencias;
        bool avisoOrden;
        std::vector<QString> mensajes;
        int pestana; // -1: not looked at
        bool lista;
        bool itfBloqueado = false; // the question locked, as a rectification outside the ITF leaves it
    };
    // The 15% question is checked before the payment and the list: even with inconsistencies, only
    // k15 appears, on tab 0. A locked question or a stored return (accion 1) skips it. A bad bank
    // or cheque stops on tab 4, and a non-numeric cheque passes. A clean return ends with
    // kTodoBien, while inconsistencies open the list instead of any box.
    const Caso casos[] = {
        { "15% unanswered, new return", 0, false, "E", "", "", true, false, { k15 }, 0, false },
        { "15% unanswered and locked", 0, false, "E", "", "", false, false, { kTodoBien }, -1, false, true },
        { "notice before the 15% message", 0, false, "E", "", "", false, true, { kRenta, k15 }, 0, false },
        { "15% unanswered, stored return", 1, false, "E", "", "", false, false, { kTodoBien }, -1, false },
        { "bank XX", 0, true, "C", "XX", "123", true, false, { kBanco }, 4, false },
        { "no bank", 0, true, "C", "  ", "123", false, false, { kBanco }, 4, false },
        { "cheque 0", 0, true, "C", "01", "0", false, false, { kSinCheque }, 4, false },
        { "no cheque", 0, true, "C", "01", "", false, false, { kSinCheque }, 4, false },
        { "cheque 000", 0, true, "C", "01", "000", false, false, { kChequeMal }, 4, false },
        { "cheque not numeric", 0, true, "C", "01", "12A", false, false, { kTodoBien }, -1, false },
        { "cash", 0, true, "E", "", "", false, false, { kTodoBien }, -1, false },
        { "inconsistencies listed", 0, true, "E", "", "", true, false, {}, -1, true },
    };
    support::completarIdentificacion(*f, QString());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        // A new ScriptedModal for each case keeps an expected list window from leaking into the
        // next case.
        support::ScriptedModal modal;
        f->iAccion = int16_t(c.accion);
        // OptITF(0) is always cleared, so an unanswered case has neither option set.
        f->OptITF(0).setValue(false);
        f->OptITF(1).setValue(c.itfContestado);
        for (int i : { 0, 1 })
            f->OptITF(i).setEnabled(!c.itfBloqueado);
        f->FormaDePagoQAF1->setFormapago(c.forma);
        f->FormaDePagoQAF1->setCodbanco(c.banco);
        f->FormaDePagoQAF1->setNumcheque(c.cheque);
        f->fallos.clear();
        if (c.inconsistencias)
            f->fallos[7] = { QStringLiteral("Balance de Comprobación") };
        // 1,000 in box 146 against an empty box 180 raises the income-tax notice, but only where
        // avisoOrden asks for it.
        f->txtValor(146).setText(c.avisoOrden ? "1,000" : "");
        f->txtValor(180).setText("");
        // The frame is hidden first so the XX bank case can show that the command makes it
        // visible.
        f->frame1(4).setVisible(false);
        f->SSTab1->setTab(2);
        if (c.lista)
            modal.expectWindow<shared::FrmConsist>([](shared::FrmConsist& d) {
                EXPECT_TRUE(d.TxtPreliminar->Text().startsWith(QString::fromUtf8("Balance de Comprobación")));
                QTest::mouseClick(d.CmdGrabar, Qt::LeftButton);
            });
        mensajes.clear();
        f->CmdValidar_Click();
        EXPECT_EQ(mensajes.texts(), c.mensajes);
        if (c.pestana >= 0)
            EXPECT_EQ(f->SSTab1->Tab(), c.pestana);
        // The expected icons are an exclamation for kTodoBien, information for the notices, and
        // critical for every other message.
        for (const auto& b : mensajes.boxes())
            EXPECT_EQ(b.icon,
                b.text == kTodoBien             ? win::vbExclamation
                    : b.text.startsWith(kAviso) ? win::vbInformation
                                                : win::vbCritical);
        if (c.banco == QLatin1String("XX"))
            EXPECT_TRUE(f->frame1(4).Visible());
        // The command restores the default pointer whichever step it stops on.
        EXPECT_EQ(ui::MousePointer(), ui::vbDefault);
    }
}

TEST_F(ValidarTest, UnaDeclaracionQueYaExisteNoSeValida)
{
    ASSERT_GT(f->CmbRuc->ListCount(), 1);
    // The first 11 characters of the second list entry give that taxpayer's RUC, which is inserted
    // into CAB so the command finds the return already stored.
    const QString ruc = basic::Trim(basic::Left(f->CmbRuc->List(1), 11));
    shared::db().Execute(
        QStringLiteral(
            "INSERT INTO CAB (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO) VALUES (6, ?, '2015', '0947')"),
        { ruc });
    f->CmbRuc->setListIndex(1);
    f->OptITF(1).setValue(true);
    f->SSTab1->setTab(2);
    f->CmdCancelar->setFocus();
    ui::DoEvents();
    mensajes.clear();
    f->CmdValidar_Click();
    ui::DoEvents();
    // Only kExiste appears, and the command ends on tab 0 with the focus on the taxpayer list.
    EXPECT_EQ(mensajes.texts(), (std::vector<QString> { kExiste }));
    EXPECT_EQ(mensajes.last().icon, win::vbCritical);
    EXPECT_EQ(f->SSTab1->Tab(), 0);
    EXPECT_TRUE(f->CmbRuc->hasFocus());
}

TEST_F(ValidarTest, SinContribuyenteTerminaConElMensajeDeLaValidacion)
{
    f->CmbRuc->setListIndex(-1);
    // Box 146 would raise the income-tax notice, yet the validation's message is the only one
    // shown.
    f->txtValor(146).setText("1,000");
    f->CmdValidar_Click();
    EXPECT_EQ(
        mensajes.texts(), (std::vector<QString> { QString::fromUtf8("Debe seleccionar un Contribuyente.") }));
}

TEST_F(ValidarTest, LaListaSobreLaPestanaComplementariaVuelveAElla)
{
    support::ScriptedModal modal;
    f->OptITF(0).setValue(true);
    support::completarIdentificacion(*f, QString());
    f->fallos[9] = { QStringLiteral("uno") };
    f->SSTab1->setTab(5);
    // While the list is open, the tab is moved to 0; after CmdGrabar is clicked, the command
    // returns to tab 5, where it started.
    modal.expectWindow<shared::FrmConsist>([this](shared::FrmConsist& d) {
        f->SSTab1->setTab(0);
        QTest::mouseClick(d.CmdGrabar, Qt::LeftButton);
    });
    // The button is clicked with the mouse rather than by calling CmdValidar_Click directly.
    QTest::mouseClick(f->CmdValidar, Qt::LeftButton);
    EXPECT_EQ(f->SSTab1->Tab(), 5);
    EXPECT_EQ(mensajes.count(), 0u);
    // With the ITF question answered, the run shows no box, and section 9's single line is in the
    // file.
    EXPECT_EQ(bytesMens(), QByteArray("uno\r\n"));
}

} // namespace
