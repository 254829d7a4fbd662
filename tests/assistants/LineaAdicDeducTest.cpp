// The dialogs behind one addition or deduction line: bases and kind (frmAdicDeduc), the monthly
// bases of lines 539 and 731 (frmExesoRem) and the limits of lines 540 and 731
// (frmAdicDeducOtros), opened through the dispatcher as the assistants open them.
#include "assistants/PiezasAsistente.h"
#include "assistants/RegistrarAsistentes.h"
#include "assistants/frmAdicDeduc.h"
#include "assistants/frmAdicDeducOtros.h"
#include "assistants/frmExesoRem.h"
#include "basic/Conversions.h"
#include "jet/Database.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"
#include "platform/win/MsgBox.h"
#include "shared/AbrirDetalle.h"
#include "support/ConBaseCompartida.h"
#include "support/Pantalla.h"
#include "support/ScriptedMessages.h"
#include "support/ScriptedModal.h"

#include <QTest>
#include <gtest/gtest.h>

namespace
{

using assistants::frmAdicDeduc;
using assistants::frmAdicDeducOtros;
using assistants::frmExesoRem;

// Taxpayer number used by every AbrirDetalle call and every month row inserted by mes(), so the
// dialogs find the rows the tests seed.
const QString kRuc = QStringLiteral("20100000001");

// The fixture runs on a shared database: modal holds one script for each window the test expects
// to open, and mensajes records message boxes instead of showing them.
class LineaTest : public ConBaseCompartida
{
protected:
    void SetUp() override
    {
        ConBaseCompartida::SetUp();
        // Registration happens before any AbrirDetalle call here opens a dialog by name.
        assistants::RegistrarAsistentes();
        for (int c = 692; c <= 699; ++c)
            assistants::CeldaDetalle2(c <= 695 ? 731 : 540, c).clear();
    }

    // Runs one dialog by name and returns its result as text. An Empty variant comes back as
    // "<empty>", so a test expecting "" means the dialog returned an empty string, not nothing.
    template <class F>
    QString abrir(const char* nombre, const QString& texto1, const QString& casilla,
        QList<basic::Variant> extras, std::function<void(F&)> guion)
    {
        // The script is queued before the call because AbrirDetalle shows the dialog modally and
        // only returns once guion has closed it.
        modal.expectWindow<F>(std::move(guion));
        const basic::Variant r = shared::AbrirDetalle(
            kRuc, 1, QString::fromLatin1(nombre), texto1, casilla, false, QString(), extras);
        return r.isEmpty() ? QStringLiteral("<empty>") : basic::CStr(r);
    }
    // Opens the line dialog with total as the opening text. The extras are the annex (default
    // "103") and the description that appears in lblBienes. The annex becomes the first column of
    // the stored row, as in "105|548|…".
    QString linea(const QString& casilla, const QString& total, std::function<void(frmAdicDeduc&)> guion,
        const char* anexo = "103")
    {
        return abrir<frmAdicDeduc>("frmAdicDeduc", total, casilla,
            { basic::Variant(QString::fromLatin1(anexo)), basic::Variant(QStringLiteral("Descripción")) },
            std::move(guion));
    }
    // Opens the limit dialog with no opening text. The extras are annex "103", the text "Exceso",
    // the income and the UIT value. The 3,850 UIT passed by the tests caps the limit at 40 × 3,850
    // = 154,000.
    QString limite(const QString& casilla, const QString& ingreso, const QString& uit,
        std::function<void(frmAdicDeducOtros&)> guion)
    {
        return abrir<frmAdicDeducOtros>("frmAdicDeducOtros", QString(), casilla,
            { basic::Variant(QStringLiteral("103")), basic::Variant(QStringLiteral("Exceso")),
                basic::Variant(ingreso), basic::Variant(uit) },
            std::move(guion));
    }
    // Rows of TMPF925ADICDEDUC: "anexo|casilla|tipo|contable|tributaria|monto".
    static QStringList lineas()
    {
        QStringList out;
        for (const auto& r : shared::db().QueryRaw(QStringLiteral(
                 "SELECT anexo, casilla, tipo, mto_base_cont, mto_base_trib, mto_adic_deduc FROM "
                 "TMPF925ADICDEDUC ORDER BY anexo, casilla")))
            out << [&] {
                QStringList c;
                for (const auto& v : r)
                    c << (v.isNull() ? QStringLiteral("<null>") : basic::CStr(v));
                return c.join(QLatin1Char('|'));
            }();
        return out;
    }
    // Monthly rows: "cas_det|tipo|mes|monto".
    static QStringList meses()
    {
        // Ordered by box then month, so month 1 is first and month 12 last. The columns are
        // converted without a Null check.
        QStringList out;
        for (const auto& r :
            shared::db().QueryRaw(QStringLiteral("SELECT cas_det, tipo, mes_base, mto_base_mes FROM "
                                                 "TMPF945DETBAS ORDER BY cas_det, mes_base")))
            out << QStringLiteral("%1|%2|%3|%4")
                       .arg(basic::CStr(r[0]), basic::CStr(r[1]), basic::CStr(r[2]), basic::CStr(r[3]));
        return out;
    }
    // Seeds one stored month for kRuc (period 2015, form 0947, annex 103) before a dialog opens.
    // It is used to check how dialogs load, rewrite or drop existing months.
    static void mes(const char* casDet, const char* tipo, int m, const char* monto)
    {
        shared::db().ExecuteRaw(
            QStringLiteral("INSERT INTO TMPF945DETBAS (tip_doc_d, doc_id_d, Periodo, formulario, "
                           "semana, cas_adi, cas_det, tipo, mes_base, mto_base_mes, cnumero) "
                           "VALUES (6, ?, '2015', '0947', 0, '103', ?, ?, ?, ?, '0')"),
            { kRuc, QString::fromLatin1(casDet), QString::fromLatin1(tipo), m, QString::fromLatin1(monto) });
    }

    // A script queued inside another script belongs to the sub-dialog that a double-click opens
    // from the outer dialog.
    support::ScriptedModal modal;
    support::ScriptedMessages mensajes;
};

TEST_F(LineaTest, TheAmountIsTheDifferenceOfTheBasesOrTheOneBaseGiven)
{
    // Temporal (box 0) with accounting base 400 and tax base 1,500 gives 1,500 − 400 = 1,100,
    // shown without sign and stored as T|400|1500|1100.
    EXPECT_EQ(linea("521", "",
                  [](frmAdicDeduc& f) {
                      EXPECT_EQ(f.Caption(), "Adiciones - Asistente Casilla 103");
                      EXPECT_EQ(f.lblBienes->Caption(), "Descripción");
                      f.ChkElegir(0).setValue(ui::vbChecked);
                      f.TxtMonto(0).setText("400");
                      f.TxtMonto(1).setText("1,500");
                      EXPECT_EQ(f.TxtMonto(2).Text(), "1,100") << "without sign";
                      QTest::mouseClick(f.CmdGrabar, Qt::LeftButton);
                  }),
        "1,100");
    // Permanente (box 1) on annex 105 disables the accounting base. The amount is then the tax
    // base alone, 800, and the row keeps an empty accounting base.
    EXPECT_EQ(linea(
                  "548", "",
                  [](frmAdicDeduc& f) {
                      EXPECT_EQ(f.Label1(2).Caption(), "MONTO DEDUCCION");
                      f.ChkElegir(1).setValue(ui::vbChecked);
                      EXPECT_FALSE(f.TxtMonto(0).Enabled()) << "a permanent line has no accounting base";
                      f.TxtMonto(1).setText("800");
                      EXPECT_EQ(f.TxtMonto(2).Text(), "800");
                      QTest::mouseClick(f.CmdGrabar, Qt::LeftButton);
                  },
                  "105"),
        "800");
    // Equal bases: an amount of 0 is stored as an empty text.
    EXPECT_EQ(linea("522", "",
                  [this](frmAdicDeduc& f) {
                      f.ChkElegir(0).setValue(ui::vbChecked);
                      f.TxtMonto(0).setText("500");
                      f.TxtMonto(1).setText("500");
                      QTest::mouseClick(f.CmdGrabar, Qt::LeftButton);
                      // Any message box means the save was refused; its text is reported rather
                      // than a bare count.
                      if (mensajes.count())
                          ADD_FAILURE() << mensajes.last().text.toStdString();
                  }),
        "0");
    // Box 522 stores both bases of 500 but a Null amount, even though the dialog returned "0".
    EXPECT_EQ(lineas(),
        QStringList({ "103|521|T|400|1500|1100", "103|522|T|500|500|<null>", "105|548|P||800|800" }));
    EXPECT_EQ(mensajes.count(), 0u);

    // Reopened, the row is shown; nothing ticked and nothing typed deletes it.
    EXPECT_EQ(linea("521", "1,100",
                  [](frmAdicDeduc& f) {
                      // The stored Temporal row is loaded back: its box is ticked and its amount
                      // reformatted.
                      EXPECT_EQ(f.ChkElegir(0).Value(), ui::vbChecked);
                      EXPECT_EQ(f.TxtMonto(2).Text(), "1,100");
                      f.ChkElegir(0).setValue(ui::vbUnchecked);
                      // With no kind and both bases empty, saving returns "" and deletes the row
                      // instead of refusing it.
                      for (int i = 0; i < 2; ++i)
                          f.TxtMonto(i).setText("");
                      QTest::mouseClick(f.CmdGrabar, Qt::LeftButton);
                  }),
        "");
    // Only the rows of 522 and 548 remain.
    EXPECT_EQ(lineas().size(), 2);
}

TEST_F(LineaTest, RefusedLinesAndCancel)
{
    // tipo is the index of the kind check box to tick: 0 Temporal, 1 Permanente, -1 none.
    struct Caso {
        int tipo; // -1 none
        const char* contable;
        const char* tributaria;
        const char* mensaje;
    };
    // Each case triggers exactly one refusal. The wording is compared exactly, and the zero-amount
    // message differs by kind: "Cero" for Temporal, "0" for Permanente.
    const Caso casos[] = {
        { -1, "5", "", "Si ha ingresado algun monto debe elegir entre Temporal o Permanente" },
        { 0, "", "5", "Debe ingresar Base Contable" },
        { 0, "5", "", "Debe ingresar Base Tributaria" },
        { 0, "0", "0", "Monto Adición debe ser mayor a Cero" },
        { 1, "", "0", "Monto Adición debe ser mayor a 0" },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensaje);
        // Cleared on each pass so the count of 1 below counts only this case's message.
        mensajes.clear();
        // Cancel hands back the opening value in plain digits.
        EXPECT_EQ(linea("527", "12,345",
                      [&](frmAdicDeduc& f) {
                          if (c.tipo >= 0)
                              f.ChkElegir(c.tipo).setValue(ui::vbChecked);
                          f.TxtMonto(0).setText(QString::fromLatin1(c.contable));
                          f.TxtMonto(1).setText(QString::fromLatin1(c.tributaria));
                          QTest::mouseClick(f.CmdGrabar, Qt::LeftButton);
                          ASSERT_EQ(mensajes.count(), 1u);
                          EXPECT_EQ(mensajes.last().text, QString::fromUtf8(c.mensaje));
                          EXPECT_EQ(mensajes.last().icon, win::vbExclamation);
                          QTest::mouseClick(f.cmdCancelar, Qt::LeftButton);
                      }),
            "12345");
    }
    // No refused case wrote a row, cancelled or not.
    EXPECT_TRUE(lineas().isEmpty());
}

// Line 539: the accounting base comes from twelve monthly bases (all or none); choosing a kind
// drops the months of the other kind.
TEST_F(LineaTest, MonthlyBasesOfLine539)
{
    // A Permanente month seeded before opening; ticking Temporal must delete it.
    mes("539", "P", 1, "70");
    const QString r = linea("539", "", [this](frmAdicDeduc& f) {
        EXPECT_TRUE(f.TxtMonto(0).Locked());
        f.ChkElegir(0).setValue(ui::vbChecked);
        EXPECT_EQ(meses(), QStringList()) << "the permanent months go";
        // Eleven months refused, twelve accepted.
        modal.expectWindow<frmExesoRem>([this](frmExesoRem& m) {
            EXPECT_EQ(m.Caption(), "Exceso de remuneraciones al Directorio ");
            // Month 12 is left empty, so this first save is refused.
            for (int k = 1; k <= 11; ++k)
                m.TxtMontoBase(k).setText("1000");
            QTest::mouseClick(m.CmdGrabar, Qt::LeftButton);
            ASSERT_EQ(mensajes.count(), 1u);
            EXPECT_EQ(mensajes.last().text, "Debe ingresar la base contable para todos los meses");
            m.TxtMontoBase(12).setText("1000");
            // The total follows the typed months before any save: 12 × 1,000 = 12,000.
            EXPECT_EQ(m.TxtTotal->Text(), "12,000");
            QTest::mouseClick(m.CmdGrabar, Qt::LeftButton);
        });
        // The double-click opens frmExesoRem modally through the script queued above, and its
        // total lands in the accounting base.
        emit f.TxtMonto(0).DblClick();
        EXPECT_EQ(f.TxtMonto(0).Text(), "12,000");
        f.TxtMonto(1).setText("10,000");
        // Temporal gives 12,000 − 10,000 = 2,000.
        EXPECT_EQ(f.TxtMonto(2).Text(), "2,000");
        QTest::mouseClick(f.CmdGrabar, Qt::LeftButton);
    });
    EXPECT_EQ(r, "2,000");
    const QStringList m = meses();
    ASSERT_EQ(m.size(), 12);
    // The twelve months are stored under the kind chosen in the line dialog, T.
    EXPECT_EQ(m.first(), "539|T|1|1000");
    EXPECT_EQ(lineas(), QStringList({ "103|539|T|12000|10000|2000" }));

    // Cancel and the close box both hand back the stored total, writing nothing.
    for (bool cerrar : { false, true }) {
        modal.expectWindow<frmExesoRem>([cerrar](frmExesoRem& m) {
            // Month 3 is emptied but neither way out saves, so the months read at the end equal
            // those stored before.
            m.TxtMontoBase(3).setText("");
            if (cerrar)
                m.close();
            else
                QTest::mouseClick(m.cmdCerrar, Qt::LeftButton);
        });
        // Opened directly, with annex "103" and kind "T" as extras. It returns the stored total in
        // plain digits.
        EXPECT_EQ(
            basic::CStr(shared::AbrirDetalle(kRuc, 1, QStringLiteral("frmExesoRem"), QString(),
                QStringLiteral("539"), false, QString(), { QStringLiteral("103"), QStringLiteral("T") })),
            "12000");
    }
    EXPECT_EQ(meses(), m);
}

// A stored month is rewritten in place; the missing ones are added beside it.
TEST_F(LineaTest, MonthlyBasesRewriteTheStoredMonth)
{
    mes("539", "T", 1, "70");
    modal.expectWindow<frmExesoRem>([](frmExesoRem& m) {
        // The stored month is loaded into its field.
        EXPECT_EQ(m.TxtMontoBase(1).Text(), "70");
        for (int k = 1; k <= 12; ++k)
            m.TxtMontoBase(k).setText("5");
        QTest::mouseClick(m.CmdGrabar, Qt::LeftButton);
    });
    // 12 × 5 = 60.
    EXPECT_EQ(basic::CStr(shared::AbrirDetalle(kRuc, 1, QStringLiteral("frmExesoRem"), QString(),
                  QStringLiteral("539"), false, QString(), { QStringLiteral("103"), QStringLiteral("T") })),
        "60");
    const QStringList m = meses();
    // Twelve rows, not thirteen: month 1 was rewritten from 70 to 5 rather than added again.
    ASSERT_EQ(m.size(), 12);
    EXPECT_EQ(m.first(), "539|T|1|5");
    EXPECT_EQ(m.last(), "539|T|12|5");
}

// The months of line 731 are stored under the line's kind: before a kind is chosen both dialogs
// ask for it and open no months (once the months were written with no kind and refused by the
// database, losing what was typed); with the kind chosen the twelve months are kept under it.
TEST_F(LineaTest, TheMonthsOfLine731AskForTheKindFirst)
{
    // Checks the single refusal, whose title is the dialog's own caption, then clears mensajes for
    // the next check.
    const auto pideTipo = [this](const QString& titulo) {
        ASSERT_EQ(mensajes.count(), 1u);
        EXPECT_EQ(mensajes.last().text, "Debe elegir entre Temporal o Permanente");
        EXPECT_EQ(mensajes.last().title, titulo);
        EXPECT_EQ(mensajes.last().icon, win::vbExclamation);
        mensajes.clear();
    };
    const QString r = limite("731", "100000", "3850", [&](frmAdicDeducOtros& f) {
        // No frmExesoRem script is queued yet, so this double-click must open no months.
        emit f.txtmonto1(2).DblClick();
        pideTipo(f.Caption());
        EXPECT_EQ(f.txtmonto1(2).Text(), "");
        f.ChkElegir(1).setValue(ui::vbChecked);
        modal.expectWindow<frmExesoRem>([](frmExesoRem& m) {
            for (int k = 1; k <= 12; ++k)
                m.TxtMontoBase(k).setText("1000");
            QTest::mouseClick(m.CmdGrabar, Qt::LeftButton);
        });
        // With Permanente ticked the same double-click opens the months, and their 12,000 becomes
        // the expense.
        emit f.txtmonto1(2).DblClick();
        EXPECT_EQ(f.txtmonto1(2).Text(), "12,000");
        QTest::mouseClick(f.CmdGrabar, Qt::LeftButton);
        EXPECT_EQ(mensajes.count(), 0u);
    });
    // The limit is 0.5 % of 100,000 = 500 and the excess is 12,000 − 500 = 11,500. The row stores
    // P|12000|500|11500.
    EXPECT_EQ(r, "11,500");
    const QStringList m = meses();
    ASSERT_EQ(m.size(), 12);
    EXPECT_EQ(m.first(), "731|P|1|1000");
    EXPECT_EQ(lineas(), QStringList({ "103|731|P|12000|500|11500" }));

    // The line dialog of the same line: its accounting base waits for Permanente too.
    shared::db().ExecuteRaw(QStringLiteral("DELETE FROM TMPF925ADICDEDUC"));
    // The line dialog of 731 with no kind refuses the double-click the same way; no months script
    // is queued, and it is cancelled.
    linea("731", "", [&](frmAdicDeduc& f) {
        emit f.TxtMonto(0).DblClick();
        pideTipo(f.Caption());
        QTest::mouseClick(f.cmdCancelar, Qt::LeftButton);
    });
}

// The limit is 0.5 % of the income, at most 40 UIT; the excess is the addition.
TEST_F(LineaTest, LimitAndExcess)
{
    // The displayed tax base is the expense minus the rounded excess, not the rounded limit. In
    // the second case the limit 2.5 shows as 3, yet 10 − 8 = 2.
    struct Caso {
        const char* casilla;
        const char* ingreso;
        const char* gasto;
        const char* limiteMostrado;
        const char* exceso;
        const char* tributaria;
    };
    // Third case: 0.5 % of 100,000,000 is 500,000, capped at 40 × 3,850 = 154,000, so the excess
    // is 200,000 − 154,000 = 46,000.
    const Caso casos[] = {
        { "540", "12,345", "100", "62", "38", "62" }, // limit 61.725, excess 38.275
        { "540", "500", "10", "3", "8", "2" }, // 2.5 and 7.5: halves away from zero
        { "540", "100,000,000", "200,000", "154,000", "46,000", "154,000" }, // 40 UIT of 3,850
        { "540", "1,000,000", "4,000", "5,000", "0", "4,000" }, // under the limit
        { "540", "", "90", "0", "90", "0" }, // no income: no limit
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.ingreso) + " / " + c.gasto);
        // The income is typed rather than passed, and each case cancels, so nothing is stored
        // between cases.
        limite(QString::fromLatin1(c.casilla), QString(), QStringLiteral("3850"), [&](frmAdicDeducOtros& f) {
            f.txtmonto1(1).setText(QString::fromLatin1(c.ingreso));
            f.txtmonto1(2).setText(QString::fromLatin1(c.gasto));
            EXPECT_EQ(f.txtmonto1(3).Text(), QString::fromLatin1(c.limiteMostrado));
            EXPECT_EQ(f.txtmonto1(4).Text(), QString::fromLatin1(c.exceso));
            EXPECT_EQ(f.txtmonto(1).Text(), QString::fromLatin1(c.tributaria));
            EXPECT_EQ(f.txtmonto(2).Text(), QString::fromLatin1(c.exceso));
            QTest::mouseClick(f.cmdCancelar, Qt::LeftButton);
        });
    }
}

TEST_F(LineaTest, TheLimitLineIsStoredWithItsFigures)
{
    mes("731", "P", 1, "100");
    const QString r = limite("731", "12345", "3850", [this](frmAdicDeducOtros& f) {
        // The label of the first figure shows the detail cell number, 692.
        EXPECT_EQ(f.lblEti(1).Caption(), "692");
        EXPECT_EQ(f.lblcosto(2).Caption(), "Gastos de Recreativos");
        // With no stored row, the income passed by the opener is shown as given.
        EXPECT_EQ(f.txtmonto1(1).Text(), "12345") << "the opener's income";
        EXPECT_TRUE(f.txtmonto1(2).Locked()) << "the expense comes from the monthly bases";
        // Ticking Permanente after Temporal unticks Temporal.
        f.ChkElegir(0).setValue(ui::vbChecked);
        f.ChkElegir(1).setValue(ui::vbChecked);
        EXPECT_EQ(f.ChkElegir(0).Value(), ui::vbUnchecked) << "the kinds exclude each other";
        modal.expectWindow<frmExesoRem>([](frmExesoRem& m) {
            // The month seeded under P loads. The other eleven are set to 0 because all twelve are
            // needed to save.
            EXPECT_EQ(m.TxtMontoBase(1).Text(), "100");
            for (int k = 2; k <= 12; ++k)
                m.TxtMontoBase(k).setText("0");
            QTest::mouseClick(m.CmdGrabar, Qt::LeftButton);
        });
        emit f.txtmonto1(2).DblClick();
        EXPECT_EQ(f.txtmonto1(2).Text(), "100");
        // Amounts are present with no kind ticked, so saving is refused with one message.
        f.ChkElegir(1).setValue(ui::vbUnchecked);
        QTest::mouseClick(f.CmdGrabar, Qt::LeftButton);
        ASSERT_EQ(mensajes.count(), 1u);
        EXPECT_EQ(
            mensajes.last().text, "Si ha ingresado algun monto debe elegir entre Temporal o Permanente");
        f.ChkElegir(1).setValue(ui::vbChecked);
        QTest::mouseClick(f.CmdGrabar, Qt::LeftButton);
    });
    // Income 12,345 gives a limit of 61.725, shown as 62, and an excess of 100 − 62 = 38.
    EXPECT_EQ(r, "38");
    EXPECT_EQ(lineas(), QStringList({ "103|731|P|100|62|38" }));
    EXPECT_TRUE(meses().first().startsWith("731|P|1|")) << "the months take the line's kind";
    EXPECT_EQ(assistants::CeldaDetalle2(731, 692), "12,345");
    EXPECT_EQ(assistants::CeldaDetalle2(731, 694), "62");
    EXPECT_EQ(assistants::CeldaDetalle2(731, 695), "38");

    // Reopened, the stored income wins over the opener's; emptied, the line goes.
    EXPECT_EQ(limite("731", "999", "3850",
                  [](frmAdicDeducOtros& f) {
                      // The stored income, formatted, replaces the 999 passed by the opener.
                      EXPECT_EQ(f.txtmonto1(1).Text(), "12,345");
                      EXPECT_EQ(f.ChkElegir(1).Value(), ui::vbChecked);
                      f.ChkElegir(1).setValue(ui::vbUnchecked);
                      f.txtmonto1(1).setText("");
                      f.txtmonto1(2).setText("");
                      // Emptying the expense empties the excess too.
                      EXPECT_EQ(f.txtmonto(2).Text(), "");
                      QTest::mouseClick(f.CmdGrabar, Qt::LeftButton);
                  }),
        "");
    // Saving with no kind and no figures deletes the row and clears cell 692.
    EXPECT_TRUE(lineas().isEmpty());
    EXPECT_EQ(assistants::CeldaDetalle2(731, 692), "");
}

} // namespace

namespace
{

// The kind's heading reads "ELEGIR" over "Temporal / Permanente", centred over the two check
// boxes, in both line dialogs; no caption of theirs is cut.
template <class F> void TituloDelTipo(F& d)
{
    // The heading's two lines are split on the newline.
    const ui::Label& titulo = d.Label1(3);
    EXPECT_EQ(titulo.text().split(u'\n'), QStringList({ "ELEGIR", "Temporal / Permanente" }));
    // The label's rectangle is mapped into dialog coordinates so it can be compared with the check
    // boxes.
    const QRect marco(titulo.mapTo(&d, QPoint(0, 0)), titulo.size());
    const int desde = d.ChkElegir(0).mapTo(&d, QPoint(0, 0)).x();
    // The span runs from the left edge of box 0 to the right edge of box 1.
    const int hasta = d.ChkElegir(1).mapTo(&d, QPoint(d.ChkElegir(1).width(), 0)).x();
    // The heading's centre must lie within 20 pixels of the span's midpoint.
    EXPECT_NEAR(marco.center().x(), (desde + hasta) / 2, 20);
    EXPECT_EQ(test::TextosCortados(d), QStringList());
}

} // namespace

TEST_F(LineaTest, TheKindHeadingStandsOverItsCheckBoxes)
{
    // Unload closes the dialog without saving or cancelling; only the layout is checked.
    linea(QStringLiteral("473"), QStringLiteral("0"), [](frmAdicDeduc& d) {
        TituloDelTipo(d);
        d.Unload();
    });
    limite(
        QStringLiteral("540"), QStringLiteral("1000000"), QStringLiteral("3850"), [](frmAdicDeducOtros& d) {
            TituloDelTipo(d);
            d.Unload();
        });
}
