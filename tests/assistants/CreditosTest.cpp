// The credits and other additions and deductions list in its modes: credit boxes opened from
// the return window, the other additions line of the additions assistant, a concession's and
// a lot's rows kept apart; the record dialog's two layouts, their checks and amount rule.
#include "RegistroCasillaFixture.h"

#include "assistants/FrmAnexoLineas.h"
#include "assistants/frmDetalleCredReinversIng.h"
#include "assistants/frmLstDetalleCredReinvers.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollBar.h"

#include <gtest/gtest.h>

namespace
{

using assistants::frmDetalleCredReinversIng;
using assistants::frmLstDetalleCredReinvers;

// Fixture for the credit and other-additions lists: after the base setup it runs preparar, and its
// helpers read the two working tables back, open a list in a given mode and type one credit into a
// record dialog.
class CreditosTest : public RegistroCasillaTest
{
protected:
    void SetUp() override
    {
        RegistroCasillaTest::SetUp();
        // preparar runs only once the base fixture's SetUp has finished.
        preparar();
    }
    static QStringList creditos()
    {
        // Ordered by rowid, so the expected lists follow insertion order: a row added later to box
        // 136 comes after one added to box 125, whatever its key.
        return filas("SELECT casilla, tip_norma, num_norma, anho_norma, art_norma, tipo, mto_base_cont, "
                     "mto_base_trib, mto_credito, cnumero FROM TMPF929CREDITOS ORDER BY rowid");
    }
    static QStringList otras()
    {
        // nro_anexo and num_conc_lote are read back so the tests can tell a concession's rows from
        // a lot's that share the same number.
        return filas("SELECT nro_anexo, num_conc_lote, tip_adi_ded, tip_norma, num_norma, mto_credito "
                     "FROM TMPF923OTRAS ORDER BY rowid");
    }
    // The list in mode `casilla` opened as its openers do (with the concession's extras in
    // modes "1" and "2"); returns what it hands back.
    QString lista(const QString& casilla, std::function<void(frmLstDetalleCredReinvers&)> guion,
        QList<basic::Variant> extras = {})
    {
        // The list is modal and opens inside AbrirDetalle, so its script must be queued first;
        // remaining() at zero afterwards proves the list really appeared and used it.
        modal.expectWindow<frmLstDetalleCredReinvers>(std::move(guion));
        const auto r = shared::AbrirDetalle(
            kRuc, 1, QStringLiteral("frmAnexo136"), QString(), casilla, false, QString(), extras);
        EXPECT_EQ(modal.remaining(), 0u);
        // The returned variant is turned into text, which is how callers compare totals such as
        // "100".
        return basic::CStr(r);
    }
    void norma(ui::ComboBox* c, const char* tipo) { u.elegir(c, QString::fromLatin1(tipo), true); }
    // A credit typed and accepted.
    void credito(frmDetalleCredReinversIng& d, const char* tipo, const char* numero, const char* monto)
    {
        norma(d.cboNorma, tipo);
        u.escribir(d.txtNumero, QString::fromLatin1(numero));
        u.escribir(d.TxtMtoRetenido, QString::fromLatin1(monto));
        // cmdAccion(0) accepts; for a new record the dialog stays open and clears, so calls can be
        // chained before cmdAccion(1) closes it.
        u.clic(&d.cmdAccion(0));
    }
};

TEST_F(CreditosTest, CreditBoxFromTheWindowWithArticleNumbersAndParenthesisedTotal)
{
    // Return on box 136 of the return window opens the list in credit mode; the total label stays
    // empty until a row exists.
    enCasilla<frmLstDetalleCredReinvers>(136, Qt::Key_Return, [this](frmLstDetalleCredReinvers& l) {
        EXPECT_EQ(l.Caption(), QString::fromUtf8("Detalle de la casilla 136 - Crédito por Reinversiones"));
        EXPECT_EQ(l.Frame1->Caption(), QString::fromUtf8("Detalle de Créditos por Reinversiones"));
        EXPECT_EQ(l.lblTotal->Text(), "");
        // Index 0 opens the record dialog for a new row; it shows the credit layout and hides the
        // addition/deduction frame.
        registro<frmDetalleCredReinversIng>(l, 0, [this](frmDetalleCredReinversIng& d) {
            EXPECT_EQ(d.Caption(), QString::fromUtf8("Detalle Crédito por Reinversiones"));
            EXPECT_TRUE(d.fraCredito->isVisible());
            EXPECT_FALSE(d.fraAdicDed->isVisible());
            credito(d, "Ley", "30296", "1000");
            // After each accepted credit the focus goes back to the norm box, ready for the next
            // one.
            EXPECT_TRUE(d.cboNorma->hasFocus());
            // The apostrophe is dropped from the number, and "007" counts as 7, as the total below
            // shows.
            credito(d, "Decreto Supremo", "it's-12", "007");
            EXPECT_EQ(d.txtNumero->Text(), "") << "saved and cleared";
            credito(d, "Ley", "500", "250");
            u.clic(&d.cmdAccion(1));
        });
        // 1000 + 7 + 250 = 1257, shown with a thousands separator.
        EXPECT_EQ(l.lblTotal->Text(), "1,257");
        EXPECT_EQ(l.grdDetalleCasilla->Columns(QStringLiteral("tip_norma")).CellText(0), "Ley");
        // The grid shows amounts formatted while the table keeps "1000".
        EXPECT_EQ(l.grdDetalleCasilla->Columns(QStringLiteral("mto_credito")).CellText(0), "1,000");

        // Rows come by key: the decree is the third.
        fila(l.grdDetalleCasilla, 2);
        // Index 1 modifies the current row; norm and number are locked so the row's key cannot
        // change, and only the amount, 7, is replaced by 300.
        registro<frmDetalleCredReinversIng>(l, 1, [this](frmDetalleCredReinversIng& d) {
            EXPECT_EQ(d.txtNumero->Text(), "its-12") << "the apostrophe is refused";
            EXPECT_FALSE(d.cboNorma->isEnabled());
            EXPECT_FALSE(d.txtNumero->isEnabled());
            u.reemplazar(d.TxtMtoRetenido, QStringLiteral("300"));
            u.clic(&d.cmdAccion(0));
            // Accepting a modified row closes the dialog, unlike a new one, which clears.
            EXPECT_FALSE(d.isVisible());
        });
        EXPECT_EQ(l.grdDetalleCasilla->Row(), 2) << "the changed row stays current";
        // Row 1 is the Ley 500 credit of 250; Yes is queued for the delete confirmation, leaving
        // 1000 + 300 = 1300.
        fila(l.grdDetalleCasilla, 1);
        mensajes.answer(win::vbYes);
        u.clic(&l.cmdAccion(2));
        EXPECT_EQ(l.lblTotal->Text(), "1,300");
        u.clic(&l.cmdAccion(3));
    });
    // Credit box 136 gets its total back in parentheses.
    EXPECT_EQ(f->txtValor(136).Text(), "(1,300)");
    // Another box numbers its rows on its own; the next article follows the largest left.
    lista(QStringLiteral("125"), [this](frmLstDetalleCredReinvers& l) {
        EXPECT_EQ(l.Caption(),
            QString::fromUtf8("Detalle de la casilla 125 - Otros créditos sin derecho a devolución"));
        registro<frmDetalleCredReinversIng>(l, 0, [this](frmDetalleCredReinversIng& d) {
            credito(d, "Otros", "1", "10");
            u.clic(&d.cmdAccion(1));
        });
        u.clic(&l.cmdAccion(3));
    });
    // Box 136 still holds articles 1 and 2 after article 3 was deleted, so the new row gets 3.
    lista(QStringLiteral("136"), [this](frmLstDetalleCredReinvers& l) {
        registro<frmDetalleCredReinversIng>(l, 0, [this](frmDetalleCredReinversIng& d) {
            credito(d, "Ley", "9", "1");
            u.clic(&d.cmdAccion(1));
        });
        u.clic(&l.cmdAccion(3));
    });
    // tip_norma codes seen here: Ley 1, Decreto Supremo 3, Otros 9; the year is "0000", cnumero
    // "000000", and the base and kind columns stay null in credit rows.
    EXPECT_EQ(creditos(),
        (QStringList { "136|1|30296|0000|1|<null>|<null>|<null>|1000|000000",
            "136|3|its-12|0000|2|<null>|<null>|<null>|300|000000",
            "125|9|1|0000|1|<null>|<null>|<null>|10|000000",
            "136|1|9|0000|3|<null>|<null>|<null>|1|000000" }))
        << creditos().join(QLatin1Char('\n')).toStdString();
}

// Line 546 of the additions assistant opens the list of other additions; Temporal takes the
// difference of the two bases and the total comes back to the line without parentheses.
TEST_F(CreditosTest, OtherAdditionsFromTheAssistantLine)
{
    // The assistant for box 103 is queued first, and inside its script the list it opens from its
    // line; both are modal, so the expectations nest.
    modal.expectWindow<assistants::FrmAnexo103>([this](assistants::FrmAnexo103& a) {
        modal.expectWindow<frmLstDetalleCredReinvers>([this](frmLstDetalleCredReinvers& l) {
            EXPECT_EQ(l.Caption(), "Asistente de la casilla Otras Adiciones");
            // In this mode column 4 is captioned as an addition amount.
            EXPECT_EQ(l.grdDetalleCasilla->Columns(4).Caption(), QString::fromUtf8("Monto Adición"));
            registro<frmDetalleCredReinversIng>(l, 0, [this](frmDetalleCredReinversIng& d) {
                EXPECT_EQ(d.Caption(), "Ingreso del detalle de Otras Adiciones");
                EXPECT_TRUE(d.fraAdicDed->isVisible());
                EXPECT_EQ(d.lblMonto->Caption(), "MONTO ADICION");
                norma(d.CboNorma1, "Decreto Legislativo");
                u.escribir(d.TxtNumero1, QStringLiteral("774"));
                // ChkElegir(0) is Temporal: the amount is tax base minus book base, 5000 − 3200 =
                // 1800.
                u.clic(&d.ChkElegir(0));
                u.escribir(&d.TxtMonto(0), QStringLiteral("3200"));
                u.escribir(&d.TxtMonto(1), QStringLiteral("5000"));
                EXPECT_EQ(d.TxtMonto(2).Text(), "1,800");
                EXPECT_EQ(d.TxtMonto(0).Text(), "3,200") << "shown with separators once left";
                // Accept, then close the dialog.
                u.clic(&d.cmdAccion(0));
                u.clic(&d.cmdAccion(1));
            });
            EXPECT_EQ(l.lblTotal->Text(), "1,800");
            u.clic(&l.cmdAccion(3));
        });
        // The assistant's scroll bar brings the line's frame into sight.
        for (int v = a.VScroll1->minimum(); v <= a.VScroll1->maximum() && !a.txtmonto(26).isVisible(); ++v)
            a.VScroll1->setValue(v);
        // Return on line txtmonto(26) opens the list, handled by the nested expectation above.
        u.clic(&a.txtmonto(26));
        u.tecla(Qt::Key_Return);
        EXPECT_EQ(modal.remaining(), 0u);
        // Unlike box 136, this line receives the total without parentheses.
        EXPECT_EQ(a.txtmonto(26).Text(), "1,800");
        u.clic(a.cmdCancelar);
    });
    // The box is brought into view before being clicked; Return then opens the assistant.
    mostrar(&f->txtValor(103));
    u.clic(&f->txtValor(103));
    u.tecla(Qt::Key_Return);
    EXPECT_EQ(modal.remaining(), 0u);
}

TEST_F(CreditosTest, TemporalAndPermanenteAmounts)
{
    // Box 554 opens the list as other deductions, with the dialog's amount labelled as a
    // deduction.
    lista(QStringLiteral("554"), [this](frmLstDetalleCredReinvers& l) {
        EXPECT_EQ(l.Caption(), "Asistente de la casilla Otras Deducciones");
        registro<frmDetalleCredReinversIng>(l, 0, [this](frmDetalleCredReinversIng& d) {
            EXPECT_EQ(d.lblMonto->Caption(), "MONTO DEDUCCION");
            norma(d.CboNorma1, "Ley");
            u.escribir(d.TxtNumero1, QStringLiteral("1"));
            u.clic(&d.ChkElegir(0));
            u.escribir(&d.TxtMonto(0), QStringLiteral("5000"));
            u.escribir(&d.TxtMonto(1), QStringLiteral("5000"));
            // Temporal with equal bases gives 5000 − 5000 = 0.
            EXPECT_EQ(d.TxtMonto(2).Text(), "0") << "equal bases";
            // Permanente: the book base is emptied and locked, the amount is the tax base.
            u.clic(&d.ChkElegir(1));
            EXPECT_EQ(d.ChkElegir(0).Value(), ui::vbUnchecked);
            EXPECT_EQ(d.TxtMonto(0).Text(), "");
            EXPECT_FALSE(d.TxtMonto(0).isEnabled());
            EXPECT_EQ(d.TxtMonto(2).Text(), "5,000");
            // Accepted with no message box raised.
            u.clic(&d.cmdAccion(0));
            EXPECT_TRUE(mensajes.boxes().empty()) << mensajes.last();
            // Temporal again unlocks it.
            u.clic(&d.ChkElegir(1));
            u.clic(&d.ChkElegir(0));
            EXPECT_TRUE(d.TxtMonto(0).isEnabled());
            norma(d.CboNorma1, "Ley");
            u.escribir(d.TxtNumero1, QStringLiteral("2"));
            u.escribir(&d.TxtMonto(0), QStringLiteral("700"));
            u.escribir(&d.TxtMonto(1), QStringLiteral("700"));
            u.clic(&d.cmdAccion(0));
            // Equal bases give 0 under Temporal and still pass the checks.
            EXPECT_TRUE(mensajes.boxes().empty()) << "equal bases are accepted: " << mensajes.last();
            u.clic(&d.cmdAccion(1));
        });
        // 5000 from the Permanente row plus 0 from the Temporal row.
        EXPECT_EQ(l.lblTotal->Text(), "5,000");
        // A changed row keeps its norm and kind; its amounts come back.
        registro<frmDetalleCredReinversIng>(l, 1, [this](frmDetalleCredReinversIng& d) {
            EXPECT_EQ(d.ChkElegir(1).Value(), ui::vbChecked);
            EXPECT_EQ(d.TxtMonto(1).Text(), "5000");
            EXPECT_EQ(d.TxtMonto(2).Text(), "5000");
            EXPECT_FALSE(d.CboNorma1->isEnabled());
            u.clic(&d.cmdAccion(1));
        });
        u.clic(&l.cmdAccion(3));
    });
    // The Permanente row stores kind P with an empty book base; the Temporal row stores T with
    // both bases and amount 0.
    EXPECT_EQ(creditos(),
        (QStringList { "554|1|1|0000|1|P||5000|5000|000000", "554|1|2|0000|2|T|700|700|0|000000" }))
        << creditos().join(QLatin1Char('\n')).toStdString();
}

TEST_F(CreditosTest, EachCheckInItsOrder)
{
    // One failing input per case; each case passes every earlier check, so the message seen shows
    // the order in which checks run.
    struct Caso {
        const char* norma;
        const char* numero;
        const char* monto;
        const char* mensaje;
        const char* foco;
    };
    // The number " " holds only a space and is still reported as missing; the amount "0" is
    // refused as not above zero.
    const Caso credito[] = {
        { "", "1", "5", "Seleccione el tipo de norma ", "cboNorma" },
        { "Ley", " ", "5", "Registre el número de la norma.", "txtNumero" },
        { "Ley", "1", "", "Registre el monto del crédito.", "TxtMtoRetenido" },
        { "Ley", "1", "0", "El monto del crédito debe ser mayor a 0.", "TxtMtoRetenido" },
    };
    lista(QStringLiteral("129"), [&](frmLstDetalleCredReinvers& l) {
        registro<frmDetalleCredReinversIng>(l, 0, [&](frmDetalleCredReinversIng& d) {
            for (const Caso& c : credito) {
                SCOPED_TRACE(c.mensaje);
                // -1 clears the norm; otherwise the norm is found by the start of its text.
                d.cboNorma->setListIndex(
                    *c.norma ? d.cboNorma->findText(QString::fromLatin1(c.norma), Qt::MatchStartsWith) : -1);
                d.txtNumero->setText(QString::fromLatin1(c.numero));
                d.TxtMtoRetenido->setText(QString::fromLatin1(c.monto));
                // Cleared before each click so exactly one message is counted per case.
                mensajes.clear();
                u.clic(&d.cmdAccion(0));
                ASSERT_EQ(mensajes.count(), 1u);
                EXPECT_EQ(mensajes.last().text, QString::fromUtf8(c.mensaje));
                EXPECT_EQ(mensajes.last().icon, win::vbCritical);
                EXPECT_EQ(mensajes.last().title, d.Caption());
                // Credit checks move the focus to the field at fault, named by its object name.
                EXPECT_EQ(QApplication::focusWidget()->objectName(), c.foco);
            }
            mensajes.answer(win::vbNo);
            u.clic(&d.cmdAccion(1));
        });
        u.clic(&l.cmdAccion(3));
    });

    // The addition/deduction layout: past the norm, warnings that leave the focus alone.
    struct CasoAD {
        int tick; // -1 none, 0 Temporal, 1 Permanente
        const char* contable;
        const char* tributaria;
        const char* mensaje;
        int icono;
    };
    // In order: nothing typed, no kind chosen, each base missing under Temporal, all zero ("0" and
    // "000" alike), then the tax base missing or zero under Permanente.
    const CasoAD adicion[] = {
        { -1, "", "", "No ha ingresado montos.", win::vbExclamation },
        { -1, "", "5", "Debe elegir entre Temporal o Permanente.", win::vbExclamation },
        { 0, "", "5", "Debe ingresar Base Contable", win::vbExclamation },
        { 0, "5", "", "Debe ingresar Base Tributaria", win::vbExclamation },
        { 0, "0", "000", "Debe ingresar algun montos mayor a 0", win::vbExclamation },
        { 1, "", "", "Debe ingresar Base Tributaria", win::vbExclamation },
        { 1, "", "0", "Monto Tributario debe ser mayor a 0", win::vbExclamation },
    };
    lista(QStringLiteral("546"), [&](frmLstDetalleCredReinvers& l) {
        registro<frmDetalleCredReinversIng>(l, 0, [&](frmDetalleCredReinversIng& d) {
            // With nothing chosen the norm check fires first and, unlike the amount checks, moves
            // the focus to the norm box.
            mensajes.clear();
            u.clic(&d.cmdAccion(0));
            EXPECT_EQ(mensajes.last().text, "Seleccione el tipo de norma ");
            EXPECT_TRUE(d.CboNorma1->hasFocus());
            // A norm and number are set once so every later case gets past them.
            d.CboNorma1->setListIndex(0);
            d.TxtNumero1->setText(QStringLiteral("7"));
            for (const CasoAD& c : adicion) {
                SCOPED_TRACE(c.mensaje);
                // Each case starts from no kind and empty amounts.
                d.ChkElegir(0).setValue(ui::vbUnchecked);
                d.ChkElegir(1).setValue(ui::vbUnchecked);
                for (int i = 0; i < 3; ++i)
                    d.TxtMonto(i).setText(QString());
                if (c.tick >= 0)
                    d.ChkElegir(c.tick).setValue(ui::vbChecked);
                // Under Permanente the book base is locked, so it is left empty.
                if (d.TxtMonto(0).isEnabled())
                    d.TxtMonto(0).setText(QString::fromLatin1(c.contable));
                d.TxtMonto(1).setText(QString::fromLatin1(c.tributaria));
                // With no kind the amount box is emptied again after the bases are set.
                if (c.tick < 0)
                    d.TxtMonto(2).setText(QString());
                mensajes.clear();
                u.clic(&d.cmdAccion(0));
                ASSERT_EQ(mensajes.count(), 1u);
                EXPECT_EQ(mensajes.last().text, QString::fromUtf8(c.mensaje));
                EXPECT_EQ(mensajes.last().icon, c.icono);
                // Amount warnings leave the focus on the accept button.
                EXPECT_TRUE(d.cmdAccion(0).hasFocus()) << "the focus stays";
            }
            mensajes.answer(win::vbNo);
            u.clic(&d.cmdAccion(1));
        });
        u.clic(&l.cmdAccion(3));
    });
    // No rejected record reached the table.
    EXPECT_TRUE(creditos().isEmpty());
}

// A concession and a lot with the same number keep their rows apart, and a lot's deductions do
// not show its additions; a norm registered twice for the same lot is refused.
TEST_F(CreditosTest, ConcessionAndLotKeepTheirRowsApart)
{
    // Extras for modes "1" and "2": the annex number as text, lot "L-7" and "H"; only the annex
    // differs between calls.
    const auto de = [](int anexo) {
        return QList<basic::Variant> { QString::number(anexo), QStringLiteral("L-7"), QStringLiteral("H") };
    };
    // Opens mode "1" (additions) or "2" (deductions), adds one Ley credit and returns the list's
    // total.
    const auto agregar = [&](const char* modo, int anexo, const char* numero, const char* monto) {
        return lista(
            QString::fromLatin1(modo),
            [&](frmLstDetalleCredReinvers& l) {
                registro<frmDetalleCredReinversIng>(l, 0, [&](frmDetalleCredReinversIng& d) {
                    EXPECT_TRUE(d.fraCredito->isVisible());
                    credito(d, "Ley", numero, monto);
                    u.clic(&d.cmdAccion(1));
                });
                u.clic(&l.cmdAccion(3));
            },
            de(anexo));
    };
    EXPECT_EQ(agregar("1", 1, "10", "100"), "100");
    // Annex 2 shows 250, not 350: annex 1's row on lot L-7 is not in its list.
    EXPECT_EQ(agregar("1", 2, "10", "250"), "250") << "the lot does not see the concession's row";
    // Mode "2" for annex 2 shows 40 alone, without the 250 addition.
    EXPECT_EQ(agregar("2", 2, "10", "40"), "40") << "deductions apart from additions";
    // The same norm again for the lot's additions.
    lista(
        QStringLiteral("1"),
        [&](frmLstDetalleCredReinvers& l) {
            EXPECT_EQ(l.Caption(), "Otras Adiciones");
            // Only annex 2's addition row is listed.
            EXPECT_EQ(l.grdDetalleCasilla->RowCount(), 1);
            registro<frmDetalleCredReinversIng>(l, 0, [&](frmDetalleCredReinversIng& d) {
                credito(d, "Ley", "10", "999");
                // Ley 10 is already registered for this annex's additions.
                EXPECT_EQ(mensajes.last().text, QString::fromUtf8("Ya se registró el dato."));
                mensajes.answer(win::vbNo);
                u.clic(&d.cmdAccion(1));
            });
            // Yes confirms deleting the listed row, so annex 2's addition is gone.
            mensajes.answer(win::vbYes);
            u.clic(&l.cmdAccion(2));
            u.clic(&l.cmdAccion(3));
        },
        de(2));
    // Left: annex 1's addition (tip_adi_ded 1) and annex 2's deduction (2), both Ley (tip_norma 1)
    // number 10.
    EXPECT_EQ(otras(), (QStringList { "1|L-7|1|1|10|100", "2|L-7|2|1|10|40" }));
}

// A row deleted while its record dialog was open is not written back.
TEST_F(CreditosTest, AModifiedRowGoneMeanwhileIsNotWritten)
{
    // One credit inserted directly into box 136 with article 1 and amount 50, so the list opens
    // with it.
    db().ExecuteRaw(
        QStringLiteral("INSERT INTO TMPF929CREDITOS (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, casilla, "
                       "tip_norma, num_norma, anho_norma, art_norma, mto_credito, cnumero) VALUES (6, "
                       "'20100047218', '2015', '0947', '136', 1, '5', '0000', '1', '50', '000000')"));
    lista(QStringLiteral("136"), [&](frmLstDetalleCredReinvers& l) {
        // Index 1 opens the record as a modification of the current row.
        registro<frmDetalleCredReinversIng>(l, 1, [&](frmDetalleCredReinversIng& d) {
            EXPECT_EQ(d.TxtMtoRetenido->Text(), "50");
            // The row is deleted while the dialog is still open.
            db().ExecuteRaw(QStringLiteral("DELETE FROM TMPF929CREDITOS"));
            u.reemplazar(d.TxtMtoRetenido, QStringLiteral("60"));
            u.clic(&d.cmdAccion(0));
            EXPECT_EQ(mensajes.last().text,
                QString::fromUtf8("El registro que se modifica ya no existe: no se grabaron los cambios."));
            mensajes.answer(win::vbNo);
            u.clic(&d.cmdAccion(1));
        });
        u.clic(&l.cmdAccion(3));
    });
    // Nothing was written back.
    EXPECT_TRUE(creditos().isEmpty());
}

} // namespace
