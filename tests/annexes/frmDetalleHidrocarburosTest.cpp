// The hydrocarbon block window opened through the dispatcher as the block list opens it, over a
// fresh workspace, worked with real keys: its computed boxes, the loss-system choice, each
// validation message, the duplicate block numbers and what leaving an unsaved block removes.
#include "annexes/frmDetalleHidrocarburos.h"
#include "annexes/DetAdicionesMH.h"
#include "annexes/DetDeduccionesMH.h"
#include "annexes/RegistrarAnexos.h"
#include "basic/Conversions.h"
#include "jet/Database.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TextBox.h"
#include "shared/AbrirDetalle.h"
#include "support/ConBaseCompartida.h"
#include "support/ScriptedMessages.h"
#include "support/ScriptedModal.h"
#include "support/Usuario.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <map>

namespace
{

using annexes::frmDetalleHidrocarburos;
using Ventana = frmDetalleHidrocarburos;

// Every row the helpers insert, count or read is filtered by this document id. It is also the
// first argument passed to AbrirDetalle, so the window and the checks look at the same taxpayer's
// rows.
const QString kRuc = QStringLiteral("20100047218");

// Expected texts with accented letters are written as UTF-8 literals and converted here. Plain
// ASCII texts elsewhere use fromLatin1, which would garble accents.
QString u8(const char* s)
{
    return QString::fromUtf8(s);
}

// The scripted modal queue, the message-box recorder and the simulated user are public. The case
// lambdas of the failing-record test receive the fixture by reference and type or queue windows
// through them.
class HidrocarburosTest : public ConBaseCompartida
{
protected:
    void SetUp() override
    {
        // The shared base's own setup runs first, so its database exists before the annex windows
        // are registered and before any test opens the window through AbrirDetalle.
        ConBaseCompartida::SetUp();
        annexes::RegistrarAnexos();
    }

    // Opens the window as the block list does: a new block after `listados` blocks, or the
    // stored block `lote`; REI and other contracts usable unless told otherwise.
    void abrir(int16_t accion, const QString& anexo, const QString& lote,
        std::function<void(Ventana&)> script, bool rei = true, bool otros = true)
    {
        // The script is queued before the open call so it is waiting when the modal window
        // appears. The checks after abrir read the database only once the script has run.
        modal.expectWindow<Ventana>(std::move(script));
        // The four extra texts are the annex number, the block number (empty for a new block) and
        // "1"/"0" flags for whether REI and other-contract amounts are usable. With annex "0" on
        // an empty base the window is Anexo 1. With "3" while annexes 1, 2 and 4 are stored it is
        // Anexo 5. Accion 1 opens a new block and 2 a stored one.
        shared::AbrirDetalle(kRuc, accion, QStringLiteral("frmDetalleHidrocarburos"), QString(), QString(),
            false, QString(),
            { anexo, lote, rei ? QStringLiteral("1") : QStringLiteral("0"),
                otros ? QStringLiteral("1") : QStringLiteral("0") });
        // Zero left means every queued window, including assistants queued from inside a script,
        // actually opened; a queued assistant that never appeared fails here.
        EXPECT_EQ(modal.remaining(), 0u);
    }
    void nuevo(std::function<void(Ventana&)> script, bool rei = true, bool otros = true)
    {
        // A new block: annex "0", no block number, and both flags usable by default.
        abrir(1, QStringLiteral("0"), QString(), std::move(script), rei, otros);
    }

public:
    // Types into box i (replacing what it holds) and leaves it with Tab.
    void escribir(Ventana& v, int i, const QString& texto)
    {
        // The whole content is replaced, so earlier text never mixes with the new value; an empty
        // text clears the box.
        usuario.reemplazar(&v.TxtValor(i), texto);
        // Leaving with Tab is when the window reformats the box (for example -500 becomes (500)).
        // Computed boxes are read only after it.
        usuario.tecla(Qt::Key_Tab);
    }
    void fecha(ui::MaskedEdit* m, const QString& digitos)
    {
        // Only digits are typed and the mask adds the slashes, so "01012012" is 01/01/2012. An
        // untouched mask reads "__/__/____".
        usuario.reemplazar(m, digitos);
        usuario.tecla(Qt::Key_Tab);
    }
    // A block that passes every check: profit 1,000 taxed at 30 %.
    void valido(Ventana& v, const QString& lote)
    {
        // Box 5 assets 1,000 equal box 6 liabilities 600 plus box 7 equity 400. Box 8 holds 1,000
        // and box 25 the rate 30, so the saved row shows a result of 1,000 and a tax of 300. Dates
        // and term stay empty, which the edge test shows is accepted.
        escribir(v, 0, lote);
        escribir(v, 1, QStringLiteral("LOTE DE PRUEBA"));
        escribir(v, 5, QStringLiteral("1000"));
        escribir(v, 6, QStringLiteral("600"));
        escribir(v, 7, QStringLiteral("400"));
        escribir(v, 8, QStringLiteral("1000"));
        escribir(v, 25, QStringLiteral("30"));
    }

protected:
    // Writes a stored block row directly. columnas must start with ", " and name one column per
    // value, because one ", ?" is appended for each value. For example, ", des_activ_rel" with one
    // value yields "nro_lote, des_activ_rel) VALUES (6, ?, '2015', '0947', ?, ?, ?)".
    void insertarLote(const QString& lote, int anexo, const QString& columnas = QString(),
        const QList<basic::Variant>& valores = {})
    {
        // Parameter order follows the placeholders: document id, annex, block number, then the
        // extra values in column order.
        QList<basic::Variant> p { kRuc, anexo, lote };
        p << valores;
        QString marcas;
        for (int k = 0; k < valores.size(); ++k)
            marcas += QStringLiteral(", ?");
        shared::db().ExecuteRaw(
            QStringLiteral("INSERT INTO TMPF921HIDROCAR (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, "
                           "nro_anexo, nro_lote%1) VALUES (6, ?, '2015', '0947', ?, ?%2)")
                .arg(columnas, marcas),
            p);
    }
    // Writes one detail row tied to a number through num_conc_lote. TMPF923OTRAS also gets
    // tip_adi_ded, tip_norma and num_norma with fixed values; the other tables get only the key
    // columns.
    void insertarDetalle(const QString& tabla, const QString& numero, int anexo = 1)
    {
        QString extra = tabla == QLatin1String("TMPF923OTRAS")
            ? QStringLiteral(", tip_adi_ded, tip_norma, num_norma")
            : QString();
        QString valores = tabla == QLatin1String("TMPF923OTRAS") ? QStringLiteral(", 1, 1, 'N1'") : QString();
        shared::db().ExecuteRaw(
            QStringLiteral("INSERT INTO %1 (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, nro_anexo, "
                           "num_conc_lote%2) VALUES (6, ?, '2015', '0947', ?, ?%3)")
                .arg(tabla, extra, valores),
            { kRuc, anexo, numero });
    }
    // The block table keeps its number in nro_lote and the detail tables in num_conc_lote. The
    // count spans every annex of the document id, so a leftover row under any annex is seen.
    static int contar(const QString& tabla, const QString& numero)
    {
        const QString col = tabla == QLatin1String("TMPF921HIDROCAR") ? QStringLiteral("nro_lote")
                                                                      : QStringLiteral("num_conc_lote");
        return basic::CInt(
            shared::db()
                .QueryRaw(
                    QStringLiteral("SELECT COUNT(*) FROM %1 WHERE DOC_ID_D = ? AND %2 = ?").arg(tabla, col),
                    { kRuc, numero })
                .first()
                .first());
    }
    // Returns the first matching value as text, with "<no row>" and "<null>" markers. These tell a
    // missing row, a NULL and a value converting to empty text apart: an empty signature date is
    // expected as "<null>", while dropped amounts are expected as plain empty text.
    static QString columna(const QString& lote, const QString& col)
    {
        const auto r = shared::db().QueryRaw(
            QStringLiteral("SELECT %1 FROM TMPF921HIDROCAR WHERE DOC_ID_D = ? AND nro_lote = ?").arg(col),
            { kRuc, lote });
        if (r.isEmpty())
            return QStringLiteral("<no row>");
        return r.first().first().isNull() ? QStringLiteral("<null>") : basic::CStr(r.first().first());
    }

public:
    // modal runs a queued script when a window of the given type opens. cajas records every
    // message box and hands out the answers queued with answer. usuario sends clicks, keys and
    // typed text to widgets.
    support::ScriptedModal modal;
    support::ScriptedMessages cajas;
    test::Usuario usuario;
};

TEST_F(HidrocarburosTest, TypedAmountsGiveTheResultTaxableIncomeNetIncomeAndTax)
{
    // One case per block: the boxes to type, optional assistant totals, and the expected text of
    // boxes 15, 16, 20, 21, 24 and 27. Expected texts are as the window formats them, with a
    // thousands comma and losses in parentheses.
    struct Caso {
        const char* nombre;
        // std::map iterates by key, so boxes are always typed in ascending index order whatever
        // order the initializer lists them in.
        std::map<int, const char*> cajas; // typed, in index order
        // An empty text means that assistant is not opened at all.
        const char* adiciones; // typed into the additions assistant ("" none)
        const char* deducciones;
        const char* c15;
        const char* c16;
        const char* c20;
        const char* c21;
        const char* c24;
        const char* c27;
    };
    // In the first case 4,000 appears in boxes 15 and 20. Box 24 is 4,000 less earlier losses
    // 1,000 (box 22) and Amazon 500 (box 23), that is 2,500, and 30 % of it is 750. In the second,
    // 1,000 − 400 − 700 = −100, shown as (100) in boxes 16 and 21 with zeros elsewhere. In the
    // third, 2,000 − 500 = 1,500, and less 300 of other contracts 1,200, taxed at 10 % to 120.
    const Caso casos[] = {
        { "profit, REI, earlier losses and Amazon",
            { { 8, "5000" }, { 9, "1000" }, { 10, "500" }, { 11, "300" }, { 13, "800" }, { 22, "1000" },
                { 23, "500" }, { 25, "30" } },
            "", "", "4,000", "(0)", "4,000", "(0)", "2,500", "750" },
        { "a loss of its own", { { 8, "1000" }, { 9, "400" }, { 13, "700" }, { 25, "30" } }, "", "", "0",
            "(100)", "0", "(100)", "0", "0" },
        { "negative REI and other contracts", { { 8, "2000" }, { 12, "500" }, { 17, "300" }, { 25, "10" } },
            "", "", "1,500", "(0)", "1,200", "(0)", "1,200", "120" },
        { "deductions beyond the profit and additions", { { 8, "500" }, { 25, "30" } }, "200", "800", "500",
            "(0)", "0", "(100)", "0", "0" },
        { "additions and deductions", { { 8, "1000" }, { 25, "28.5" } }, "200", "100", "1,000", "(0)",
            "1,100", "(0)", "1,100", "314" },
        { "the minimum tax above the tax", { { 8, "1000" }, { 25, "30" }, { 26, "350" } }, "", "", "1,000",
            "(0)", "1,000", "(0)", "1,000", "350" },
        { "the minimum tax below the tax", { { 8, "1000" }, { 25, "30" }, { 26, "250" } }, "", "", "1,000",
            "(0)", "1,000", "(0)", "1,000", "300" },
        { "no rate: the minimum tax", { { 8, "1000" }, { 26, "40" } }, "", "", "1,000", "(0)", "1,000", "(0)",
            "1,000", "40" },
        // The tax's fraction: a half rounds up, less than a half down.
        { "a half unit of tax rounds up", { { 8, "50" }, { 25, "5" } }, "", "", "50", "(0)", "50", "(0)",
            "50", "3" },
        { "less than a half unit rounds down", { { 8, "49" }, { 25, "5" } }, "", "", "49", "(0)", "49", "(0)",
            "49", "2" },
    };
    // In the fourth case, 500 + 200 − 800 = −100 puts (100) in box 21. In the fifth, 1,100 at 28.5
    // % is 313.5, shown as 314. A minimum tax in box 26 of 350 wins over a tax of 300, while 250
    // does not, and with no rate the 40 is used. At 5 %, 50 gives 2.5, shown as 3, and 49 gives
    // 2.45, shown as 2.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Each case opens its own window, so nothing typed in one case carries into the next. L1
        // is typed first because the assistants refuse to open without a block number.
        nuevo([&](Ventana& v) {
            escribir(v, 0, QStringLiteral("L1"));
            for (const auto& [i, t] : c.cajas)
                escribir(v, i, QString::fromLatin1(t));
            // Additions go through box 18 and deductions through box 19. Each assistant is queued,
            // then a click in the box and Return open it, and its saved total lands in the main
            // box before the computed boxes are read.
            for (const auto& [i, monto] :
                { std::pair { 18, c.adiciones }, std::pair { 19, c.deducciones } }) {
                // Tests only the first character, so an empty literal skips that assistant.
                if (!*monto)
                    continue;
                if (i == 18)
                    modal.expectWindow<annexes::DetAdicionesMH>([&](annexes::DetAdicionesMH& d) {
                        // The amount goes into txtmonto(16) of the additions assistant or
                        // txtmonto(4) of the deductions one, then Grabar saves it.
                        usuario.reemplazar(&d.txtmonto(16), QString::fromLatin1(monto));
                        usuario.clic(d.CmdGrabar);
                    });
                else
                    modal.expectWindow<annexes::DetDeduccionesMH>([&](annexes::DetDeduccionesMH& d) {
                        usuario.reemplazar(&d.txtmonto(4), QString::fromLatin1(monto));
                        usuario.clic(d.CmdGrabar);
                    });
                usuario.clic(&v.TxtValor(i));
                usuario.tecla(Qt::Key_Return);
            }
            EXPECT_EQ(v.TxtValor(15).Text(), QString::fromLatin1(c.c15));
            EXPECT_EQ(v.TxtValor(16).Text(), QString::fromLatin1(c.c16));
            EXPECT_EQ(v.TxtValor(20).Text(), QString::fromLatin1(c.c20));
            EXPECT_EQ(v.TxtValor(21).Text(), QString::fromLatin1(c.c21));
            EXPECT_EQ(v.TxtValor(24).Text(), QString::fromLatin1(c.c24));
            EXPECT_EQ(v.TxtValor(27).Text(), QString::fromLatin1(c.c27));
            // The answer is queued before the click because the leave question is modal. No
            // discards the block, so no case ever stores L1 and the next case can reuse the
            // number.
            cajas.answer(win::vbNo);
            usuario.clic(v.CmdCancelar);
        });
    }
    // Leaving each new block unsaved took its detail rows with it.
    EXPECT_EQ(contar(QStringLiteral("TMPF941ADMINH"), QStringLiteral("L1")), 0);
    // Only the two cases that used assistants wrote detail rows, and the counts span all annexes,
    // so any row either left behind would show here.
    EXPECT_EQ(contar(QStringLiteral("TMPF941DEMINH"), QStringLiteral("L1")), 0);
}

TEST_F(HidrocarburosTest, TheLossSystemIsOfferedOnlyAsTheAgreementAndTheLossesAllow)
{
    // vigencia and plazo (box 4) set the agreement, ventas and costo (boxes 8 and 9) give the
    // block's own result, and previas is box 22. ofrecido says whether the frame and option 1 end
    // enabled.
    struct Caso {
        const char* nombre;
        const char* vigencia; // digits typed into the validity date
        const char* plazo;
        const char* ventas; // box 8
        const char* costo; // box 9
        const char* previas; // box 22
        bool ofrecido;
    };
    // Recent-agreement cases are offered the choice only with a loss of their own (sales 100
    // against cost 200) and no earlier losses. For old-agreement cases, the term moves the end:
    // 2000 + 15 is 2015, the period written into every inserted row, named this year here. Terms
    // 16 and 14 name next and last year and withdraw the choice.
    const Caso casos[] = {
        { "recent agreement, a loss of its own", "31122003", "", "100", "200", "", true },
        { "recent agreement, a loss and earlier losses", "31122003", "", "100", "200", "50", false },
        { "recent agreement, no loss", "31122003", "", "300", "200", "", false },
        { "old agreement ending this year, earlier losses", "15062000", "15", "1000", "", "100", true },
        { "old agreement ending next year", "15062000", "16", "1000", "", "100", false },
        { "old agreement ending last year", "15062000", "14", "1000", "", "100", false },
        { "old agreement ending this year, a loss of its own", "15062000", "15", "100", "200", "", true },
        { "old agreement ending this year, neither loss", "15062000", "15", "1000", "", "", false },
        // Earlier losses alone reach the old-agreement rule, before any result was computed.
        { "old agreement, earlier losses and no result yet", "15062000", "15", "", "", "100", true },
    };
    // Each case opens a fresh window, so the frame starts disabled every time.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        nuevo([&](Ventana& v) {
            EXPECT_FALSE(v.fraSistema->isEnabled()) << "a new block starts without the choice";
            escribir(v, 0, QStringLiteral("L1"));
            fecha(v.mkeFecVigencia, QString::fromLatin1(c.vigencia));
            // Empty fields are not typed at all, leaving those boxes as the new window opened
            // them.
            if (*c.plazo)
                escribir(v, 4, QString::fromLatin1(c.plazo));
            if (*c.ventas)
                escribir(v, 8, QString::fromLatin1(c.ventas));
            if (*c.costo)
                escribir(v, 9, QString::fromLatin1(c.costo));
            if (*c.previas)
                escribir(v, 22, QString::fromLatin1(c.previas));
            // The frame and the first option are checked together because both follow the same
            // rule.
            EXPECT_EQ(v.fraSistema->isEnabled(), c.ofrecido);
            EXPECT_EQ(v.optSistema(1).isEnabled(), c.ofrecido);
            cajas.answer(win::vbNo);
            usuario.clic(v.CmdCancelar);
        });
    }
}

TEST_F(HidrocarburosTest, AWithdrawnChoiceUnsetsTheOptionAndAnImpossibleDateIsRefusedAtOnce)
{
    nuevo([&](Ventana& v) {
        escribir(v, 0, QStringLiteral("L1"));
        escribir(v, 4, QStringLiteral("15"));
        fecha(v.mkeFecVigencia, QStringLiteral("15062000"));
        escribir(v, 8, QStringLiteral("1000"));
        escribir(v, 22, QStringLiteral("100"));
        ASSERT_TRUE(v.fraSistema->isEnabled());
        // Option 1 is set while offered, so the withdrawal below has a set value to clear.
        usuario.clic(&v.optSistema(1));
        EXPECT_TRUE(v.optSistema(1).Value());

        // Term 14 moves the end to 2014, so the frame is disabled and option 1's value is cleared
        // as well.
        escribir(v, 4, QStringLiteral("14"));
        EXPECT_FALSE(v.fraSistema->isEnabled());
        EXPECT_FALSE(v.optSistema(1).Value());

        // Back at term 15 the choice is offered again, giving an enabled frame whose state the
        // impossible date must leave alone.
        escribir(v, 4, QStringLiteral("15"));
        ASSERT_TRUE(v.fraSistema->isEnabled());
        // Clearing first means the count below holds only the box raised by the date.
        cajas.clear();
        // No Tab follows: 31/02/2010 is refused while typing, and focus stays in the date box.
        usuario.reemplazar(v.mkeFecVigencia, QStringLiteral("31022010"));
        ASSERT_EQ(cajas.count(), 1u);
        EXPECT_EQ(cajas.last().text, u8("La Fecha no es Válida."));
        EXPECT_EQ(cajas.last().title, QStringLiteral("Hidrocarburos - Anexo"));
        EXPECT_TRUE(v.fraSistema->isEnabled()) << "an impossible date leaves the choice as it was";
        EXPECT_EQ(QApplication::focusWidget(), v.mkeFecVigencia);
        cajas.answer(win::vbNo);
        usuario.clic(v.CmdCancelar);
    });
}

TEST_F(HidrocarburosTest, SignedTotalsRatesAndTheExclusiveReiBoxes)
{
    nuevo([&](Ventana& v) {
        // Equity: 500, then a minus sign put in front; a second one refused.
        usuario.reemplazar(&v.TxtValor(7), QStringLiteral("500-"));
        // A minus typed after the digits is moved to the front.
        EXPECT_EQ(v.TxtValor(7).Text(), QStringLiteral("-500"));
        // A second minus while one is present is dropped.
        usuario.teclear(QStringLiteral("-"));
        EXPECT_EQ(v.TxtValor(7).Text(), QStringLiteral("-500"));
        usuario.tecla(Qt::Key_Tab);
        // On leaving, a negative amount is shown in parentheses.
        EXPECT_EQ(v.TxtValor(7).Text(), QStringLiteral("(500)"));

        // The rate: at most three digits before the point, two after it.
        usuario.reemplazar(&v.TxtValor(25), QStringLiteral("2851"));
        // 2851 keeps 285, and 28.5.1 keeps 28.51: the extra digit and the second point are ignored
        // as they are typed.
        EXPECT_EQ(v.TxtValor(25).Text(), QStringLiteral("285"));
        usuario.reemplazar(&v.TxtValor(25), QStringLiteral("28.5.1"));
        EXPECT_EQ(v.TxtValor(25).Text(), QStringLiteral("28.51"));
        usuario.reemplazar(&v.TxtValor(25), QStringLiteral("28.5"));
        usuario.tecla(Qt::Key_Tab);
        // Leaving pads the rate to two decimals, so 28.5 becomes 28.50.
        EXPECT_EQ(v.TxtValor(25).Text(), QStringLiteral("28.50"));

        // Typing into REI positive while REI negative holds an amount: Yes keeps the typed box.
        escribir(v, 12, QStringLiteral("70"));
        cajas.clear();
        // Yes is queued before typing because the question appears on the keystroke into box 11,
        // not on leaving it.
        cajas.answer(win::vbYes);
        usuario.reemplazar(&v.TxtValor(11), QStringLiteral("5"));
        ASSERT_EQ(cajas.count(), 1u);
        EXPECT_EQ(cajas.last().text,
            u8("Las casillas REI del ejercicio positivo y REI del ejercicio negativo son "
               "excluyentes.\n¿Desea registrar información en la casilla REI del ejercicio "
               "positivo?."));
        EXPECT_EQ(cajas.last().buttons, win::vbYesNo);
        EXPECT_EQ(v.TxtValor(11).Text(), QStringLiteral("5"));
        // Box 12, which held 70, is emptied.
        EXPECT_EQ(v.TxtValor(12).Text(), QString());
        // No empties the typed box and moves to the other one.
        usuario.tecla(Qt::Key_Tab);
        cajas.answer(win::vbNo);
        usuario.reemplazar(&v.TxtValor(12), QStringLiteral("7"));
        EXPECT_EQ(cajas.count(), 2u);
        EXPECT_EQ(v.TxtValor(12).Text(), QString());
        EXPECT_EQ(v.TxtValor(11).Text(), QStringLiteral("5"));
        // After No, focus moves to box 11, the box that keeps its amount.
        EXPECT_EQ(QApplication::focusWidget(), &v.TxtValor(11));
        cajas.answer(win::vbNo);
        usuario.clic(v.CmdCancelar);
    });
}

TEST_F(HidrocarburosTest, EachFailingRecordShowsItsMessageAndNothingIsWritten)
{
    struct Caso {
        // mensaje is the exact expected text, trailing spaces and capitals included, because each
        // check has its own wording. estropear breaks one thing in an otherwise valid block, and
        // foco names the widget expected to hold focus.
        const char* mensaje;
        std::function<void(HidrocarburosTest&, Ventana&)> estropear;
        const char* foco; // objectName, "" when the focus stays
    };
    // Builds a step that types text into box i and tabs out; an empty text clears the box.
    const auto caja = [](int i, const char* t) {
        return [i, t](HidrocarburosTest& f, Ventana& v) { f.escribir(v, i, QString::fromLatin1(t)); };
    };
    // Types the digits into the validity date when vigencia is true, otherwise into the signature
    // date.
    const auto enFecha = [](bool vigencia, const char* t) {
        return [vigencia, t](HidrocarburosTest& f, Ventana& v) {
            f.fecha(vigencia ? v.mkeFecVigencia : v.mkeFecFirma, QString::fromLatin1(t));
        };
    };
    // With both dates at 01/01/2012, a validity of 01/01/2010 comes before the signature. Term 0
    // is outside 1 to 99. Amazon 201 exceeds 20 % of the taxable 1,000, which is 200. A rate of
    // 100.5 exceeds 100. Box 6 at 601 breaks assets 1,000 = liabilities + equity 400.
    const Caso casos[] = {
        { "Debe registrar el N°de Lote en Exploración y/o Explotación o Actividad y la Descripción del Lote "
          "en "
          "Exploración y/o Explotación o Actividad.",
            caja(1, ""), "TxtValor(0)" },
        { "La Fecha de firma del contrato no es Válida", enFecha(false, "31022010"), "" },
        { "La Fecha de firma del contrato no es válida ", enFecha(false, "01012016"), "" },
        { "La Fecha de firma del contrato no es válida ", enFecha(false, "0101"), "" },
        { "La Fecha de vigencia del contrato no es Válida", enFecha(true, "30022013"), "" },
        { "La Fecha de vigencia No es Válida ", enFecha(true, "31121949"), "" },
        { "La Fecha de vigencia del contrato no es válida ", enFecha(true, "15"), "" },
        { "La fecha de vigencia debe ser mayor a la de firma.", enFecha(true, "01012010"), "" },
        { "El Plazo de Duración del Convenio (Años) debe ser entre 1 y 99.", caja(4, "0"), "TxtValor(4)" },
        { "Debe registrar Información en el Estado de Ganancias y Pérdidas.", caja(8, ""), "" },
        { "El valor de Inversión en la Amazonía no debe ser  mayor al 20% del Total de la Renta Imponible.",
            caja(23, "201"), "" },
        { "Debe registrar la tasa del impuesto a la renta aplicada.", caja(25, ""), "TxtValor(25)" },
        { "La tasa del Tasa del Impto a la Renta aplicada no puede ser mayor a 100", caja(25, "100.5"),
            "TxtValor(25)" },
        { "Debe registrar Activo, pasivo y patrimonio.", caja(6, ""), "TxtValor(5)" },
        { "El Activo debe ser igual al pasivo más patrimonio.", caja(6, "601"), "TxtValor(5)" },
        // Profit 100 against a loss of other contracts of 150: total loss 50.
        { "La Pérdida de otros contratos o activid. Relacionada no puede ser mayor S/. 100",
            [](HidrocarburosTest& f, Ventana& v) {
                f.escribir(v, 8, QStringLiteral("100"));
                f.escribir(v, 17, QStringLiteral("150"));
            },
            "TxtValor(17)" },
        // Profit 100, other contracts 50 and deductions 200: a total loss of 150.
        { "Debe considerar las pérdidas de otros contratos o activid. Relacionadas como cero S/. 0.00",
            [](HidrocarburosTest& f, Ventana& v) {
                f.escribir(v, 8, QStringLiteral("100"));
                f.escribir(v, 17, QStringLiteral("50"));
                f.modal.expectWindow<annexes::DetDeduccionesMH>([&f](annexes::DetDeduccionesMH& d) {
                    f.usuario.reemplazar(&d.txtmonto(4), QStringLiteral("200"));
                    f.usuario.clic(d.CmdGrabar);
                });
                f.usuario.dobleClic(&v.TxtValor(19));
            },
            "TxtValor(17)" },
    };
    // One window serves every case, so each round first rebuilds the valid block: both dates
    // 01/01/2012, term 20, and boxes 17 and 23 emptied. Box 19 is never reset, so the case that
    // fills it through the deductions assistant must stay last.
    nuevo([&](Ventana& v) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.mensaje);
            valido(v, QStringLiteral("L1"));
            fecha(v.mkeFecFirma, QStringLiteral("01012012"));
            fecha(v.mkeFecVigencia, QStringLiteral("01012012"));
            escribir(v, 4, QStringLiteral("20"));
            escribir(v, 17, QString());
            escribir(v, 23, QString());
            c.estropear(*this, v);
            // Clearing after the damage drops any box raised while typing it, such as the
            // immediate refusal of an impossible date. The one box counted is then the one raised
            // by Grabar.
            cajas.clear();
            usuario.clic(v.CmdGrabar);
            ASSERT_EQ(cajas.count(), 1u);
            EXPECT_EQ(cajas.last().text, u8(c.mensaje));
            // Every refusal uses the critical icon and the window's title.
            EXPECT_EQ(cajas.last().icon, win::vbCritical);
            EXPECT_EQ(cajas.last().title, QStringLiteral("Hidrocarburos - Anexo"));
            // Focus is checked only for cases that name a widget.
            if (*c.foco)
                EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(c.foco));
        }
        cajas.answer(win::vbNo);
        usuario.clic(v.CmdCancelar);
    });
    // After every refusal and the final No, no L1 row exists.
    EXPECT_EQ(contar(QStringLiteral("TMPF921HIDROCAR"), QStringLiteral("L1")), 0);
}

TEST_F(HidrocarburosTest, EdgesThatPass)
{
    // Both dates empty, an empty term, an investment of exactly 20 %, a rate of 100, a negative
    // equity balancing the assets: saved.
    nuevo([&](Ventana& v) {
        valido(v, QStringLiteral("L1"));
        // Liabilities 1,200 with equity −200 still balance assets of 1,000.
        escribir(v, 6, QStringLiteral("1200"));
        usuario.reemplazar(&v.TxtValor(7), QStringLiteral("200-"));
        // 200 is exactly 20 % of 1,000, the limit that 201 exceeds.
        escribir(v, 23, QStringLiteral("200"));
        // Taxable 1,000 less Amazon 200 leaves 800, and a rate of 100 gives the stored tax of 800.
        escribir(v, 25, QStringLiteral("100"));
        cajas.clear();
        usuario.clic(v.CmdGrabar);
        // If a save is refused, the streamed text shows which message appeared.
        EXPECT_EQ(cajas.count(), 0u) << (cajas.count() ? cajas.last().text.toStdString() : "");
        // No answer is queued: after the save nothing typed is pending, so leaving asks no
        // question.
        usuario.clic(v.CmdCancelar);
    });
    EXPECT_EQ(columna(QStringLiteral("L1"), QStringLiteral("mto_tot_patrim")), QStringLiteral("-200"));
    EXPECT_EQ(columna(QStringLiteral("L1"), QStringLiteral("mto_imp_renta")), QStringLiteral("800"));
    // An empty signature date is stored as NULL, not as empty text.
    EXPECT_EQ(columna(QStringLiteral("L1"), QStringLiteral("fec_firma_conv")), QStringLiteral("<null>"));
}

TEST_F(HidrocarburosTest, ANewBlockIsSavedClearedForTheNextAndNumbersPastEveryAnnexInUse)
{
    // Three blocks listed, annexes 1, 2 and 4 (3 was deleted): the new one takes 5, then 6.
    insertarLote(QStringLiteral("A1"), 1);
    insertarLote(QStringLiteral("A2"), 2);
    insertarLote(QStringLiteral("A4"), 4);
    abrir(1, QStringLiteral("3"), QString(), [&](Ventana& v) {
        EXPECT_EQ(v.lblTab2(0).Caption(), QStringLiteral("Anexo 5"));
        valido(v, QStringLiteral("L5"));
        fecha(v.mkeFecFirma, QStringLiteral("01012012"));
        fecha(v.mkeFecVigencia, QStringLiteral("31122012"));
        escribir(v, 4, QStringLiteral("20"));
        // Saving a new block keeps the window open and resets it for another. The caption moves to
        // the next annex, boxes, dates and the loss choice are cleared, the number box is editable
        // again and holds focus.
        usuario.clic(v.CmdGrabar);
        EXPECT_TRUE(v.isVisible());
        EXPECT_EQ(v.lblTab2(0).Caption(), QStringLiteral("Anexo 6"));
        EXPECT_EQ(v.TxtValor(0).Text(), QString());
        EXPECT_EQ(v.TxtValor(27).Text(), QString());
        EXPECT_EQ(v.mkeFecVigencia->Text(), QStringLiteral("__/__/____"));
        EXPECT_TRUE(v.TxtValor(0).isEnabled());
        EXPECT_FALSE(v.fraSistema->isEnabled());
        EXPECT_FALSE(v.Modificado());
        EXPECT_EQ(QApplication::focusWidget(), &v.TxtValor(0));
        cajas.clear();
        usuario.clic(v.CmdCancelar);
        EXPECT_EQ(cajas.count(), 0u) << "nothing typed since the save: no question";
    });
    // Reads the saved row back in a fixed column order and joins it with |, so one comparison
    // checks every stored value.
    const auto fila = shared::db().QueryRaw(
        QStringLiteral(
            "SELECT nro_anexo, des_activ_rel, fec_firma_conv, fec_vigen_conv, num_plazo_dura, "
            "mto_tot_activo, "
            "mto_tot_pasivo, mto_tot_patrim, mto_vtas_netas, mto_cost_vntas, mto_rei_positi, mto_res_utilid, "
            "mto_res_perdid, mto_tot_renta, mto_tot_perdida, mto_rta_neta_im, tasa_imp_renta, mto_imp_renta, "
            "ind_sistema, cnumero FROM TMPF921HIDROCAR WHERE DOC_ID_D = ? AND nro_lote = 'L5'"),
        { kRuc });
    ASSERT_EQ(fila.size(), 1);
    QStringList valores;
    for (const auto& x : fila.first())
        valores << (x.isNull() ? QStringLiteral("<null>") : basic::CStr(x));
    // Fields in order: annex 5, the dates in ISO form, term 20, assets, liabilities and equity
    // 1000/600/400, sales 1000, cost and REI empty, result 1000 and loss 0, taxable 1000 and no
    // loss, net 1000, rate 30 stored as 30.00, tax 300, ind_sistema empty and cnumero 000000.
    EXPECT_EQ(valores.join(QLatin1Char('|')).toStdString(),
        "5|LOTE DE PRUEBA|2012-01-01|2012-12-31|20|1000|600|400|1000|||1000|0|1000|0|1000|30.00|300||000000");
}

TEST_F(HidrocarburosTest, ABlockNumberInUseByABlockOrAConcessionIsRefusedOnEveryPath)
{
    // A block L100 and a concession C7 in the mining table, with a detail row, so both tables must
    // be searched for a typed number.
    insertarLote(QStringLiteral("L100"), 1);
    shared::db().ExecuteRaw(
        QStringLiteral("INSERT INTO TMPF941MINERIA (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, "
                       "nro_anexo, nro_concesion) VALUES (6, ?, '2015', '0947', 1, 'C7')"),
        { kRuc });
    insertarDetalle(QStringLiteral("TMPF941ADMINH"), QStringLiteral("C7"));
    const QString yaLote = u8("Ya se registró este lote.");
    const QString yaNumero
        = u8("Ya se registró este Número de Lote en Exploración y/o Explotación o Actividad");
    nuevo([&](Ventana& v) {
        // The lowercase c7 is refused against the stored C7, so the check ignores letter case. One
        // window serves both numbers, with valido replacing the number each round.
        for (const QString& numero : { QStringLiteral("L100"), QStringLiteral("c7") }) {
            SCOPED_TRACE(numero.toStdString());
            valido(v, numero);
            cajas.clear();
            usuario.clic(v.CmdGrabar);
            ASSERT_EQ(cajas.count(), 1u);
            EXPECT_EQ(cajas.last().text, yaLote);
            EXPECT_EQ(v.TxtValor(1).Text(), QStringLiteral("LOTE DE PRUEBA")) << "the typed values stay";

            // The assistants do not open for it, and the number stays editable.
            cajas.clear();
            // Three ways into an assistant: Return in box 18, a digit typed in box 19 and a
            // double-click on box 14. Each shows the duplicate-number text instead of opening.
            usuario.clic(&v.TxtValor(18));
            usuario.tecla(Qt::Key_Return);
            usuario.clic(&v.TxtValor(19));
            usuario.teclear(QStringLiteral("5"));
            usuario.dobleClic(&v.TxtValor(14));
            ASSERT_EQ(cajas.count(), 3u);
            for (const auto& b : cajas.boxes())
                EXPECT_EQ(b.text, yaNumero);
            // Unlike after a successful assistant, box 0 stays enabled.
            EXPECT_TRUE(v.TxtValor(0).isEnabled());

            // Salir -> Yes runs the same test and stays.
            cajas.clear();
            cajas.answer(win::vbYes);
            usuario.clic(v.CmdCancelar);
            // Yes runs the save's checks: two boxes, the question and the refusal, and the window
            // stays open.
            ASSERT_EQ(cajas.count(), 2u);
            EXPECT_EQ(cajas.last().text, yaLote);
            EXPECT_TRUE(v.isVisible());
        }
        // No leaves without touching the concession's rows.
        cajas.answer(win::vbNo);
        usuario.clic(v.CmdCancelar);
    });
    // The stored block survives, no block C7 was created, and the concession's detail row is
    // untouched by the No.
    EXPECT_EQ(contar(QStringLiteral("TMPF921HIDROCAR"), QStringLiteral("L100")), 1);
    EXPECT_EQ(contar(QStringLiteral("TMPF921HIDROCAR"), QStringLiteral("C7")), 0);
    EXPECT_EQ(contar(QStringLiteral("TMPF941ADMINH"), QStringLiteral("C7")), 1);
}

TEST_F(HidrocarburosTest, AnAssistantNeedsTheBlockNumberAndThenTiesItToTheBlock)
{
    nuevo([&](Ventana& v) {
        cajas.clear();
        usuario.clic(&v.TxtValor(18));
        usuario.tecla(Qt::Key_Return);
        usuario.clic(&v.TxtValor(19));
        usuario.tecla(Qt::Key_Return);
        usuario.dobleClic(&v.TxtValor(14));
        // The three triggers with an empty number each raise their own message, in this order.
        ASSERT_EQ(cajas.count(), 3u);
        EXPECT_EQ(cajas.boxes()[0].text,
            u8("Para ingresar a registrar las Adiciones debe primero ingresar el Número "
               "de Lote en Exploración y/o Explotación o Actividad"));
        EXPECT_EQ(cajas.boxes()[1].text,
            u8("Para ingresar a registrar las Deducciones debe primero ingresar el "
               "Número de Lote en Exploración y/o Explotación o Actividad"));
        EXPECT_EQ(cajas.boxes()[2].text,
            u8("Para ingresar a registrar la Distribución Legal de la Renta debe "
               "primero ingresar el Número de Lote en Exploración y/o Explotación o "
               "Actividad"));

        // Once a number is typed, the assistants open.
        escribir(v, 0, QStringLiteral("L9"));
        // A digit opens the additions assistant and never reaches the box.
        modal.expectWindow<annexes::DetAdicionesMH>([&](annexes::DetAdicionesMH& d) {
            EXPECT_EQ(d.Caption(), u8("Hidrocarburos - Asistente de Cálculo de Adiciones - Anexo 1"));
            // The assistant receives the number through sNumLote_Con and is captioned for Anexo 1,
            // the annex this new block got.
            EXPECT_EQ(d.sNumLote_Con, QStringLiteral("L9"));
            usuario.reemplazar(&d.txtmonto(16), QStringLiteral("250"));
            usuario.clic(d.CmdGrabar);
        });
        usuario.clic(&v.TxtValor(18));
        // The digit opens the assistant and is swallowed, so box 18 ends with the assistant's 250,
        // not 7.
        usuario.teclear(QStringLiteral("7"));
        EXPECT_EQ(v.TxtValor(18).Text(), QStringLiteral("250"));
        // Box 0 is locked once an assistant has written rows under its number.
        EXPECT_FALSE(v.TxtValor(0).isEnabled());
        // With no sales or costs typed, box 20 shows just the 250 of additions.
        EXPECT_EQ(v.TxtValor(20).Text(), QStringLiteral("250"));
        cajas.answer(win::vbNo);
        usuario.clic(v.CmdCancelar);
    });
}

TEST_F(HidrocarburosTest, LeavingANewBlockUnsavedRemovesOnlyTheRowsWrittenForIt)
{
    // A stored block L100 with one row in each of the four detail tables shows that leaving L9
    // deletes only by its own number.
    insertarLote(QStringLiteral("L100"), 1);
    for (const char* t : { "TMPF941ADMINH", "TMPF941DEMINH", "TMPF923OTRAS", "TMPF921DISLEG" })
        insertarDetalle(QString::fromLatin1(t), QStringLiteral("L100"));
    // The income distribution and the "Otros" register write their own rows.
    shared::RegistrarAbridorDetalle(QStringLiteral("frmpergan"), [](const shared::ArgumentosDetalle& a) {
        // Inserts one TMPF921DISLEG row with extraTexto(1) as nro_anexo and extraTexto(2) as
        // num_conc_lote. It returns 40, which the window shows in box 14.
        shared::db().ExecuteRaw(
            QStringLiteral("INSERT INTO TMPF921DISLEG (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, "
                           "nro_anexo, num_conc_lote, mto_tot) VALUES (6, ?, '2015', '0947', ?, ?, '40')"),
            { a.sRuc, a.extraTexto(1), a.extraTexto(2) });
        return basic::Variant(QStringLiteral("40"));
    });
    shared::RegistrarAbridorDetalle(QStringLiteral("frmAnexo136"), [](const shared::ArgumentosDetalle& a) {
        // Inserts one TMPF923OTRAS row with extraTexto(0) as nro_anexo, extraTexto(1) as
        // num_conc_lote and sTexto2 as tip_adi_ded. It returns 30, which appears in the deductions
        // assistant's box 7.
        shared::db().ExecuteRaw(
            QStringLiteral("INSERT INTO TMPF923OTRAS (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, "
                           "nro_anexo, num_conc_lote, tip_adi_ded, tip_norma, num_norma, "
                           "mto_credito) VALUES (6, ?, '2015', '0947', ?, ?, ?, 1, 'X', '30')"),
            { a.sRuc, a.extraTexto(0), a.extraTexto(1), a.sTexto2 });
        return basic::Variant(QStringLiteral("30"));
    });
    abrir(1, QStringLiteral("1"), QString(), [&](Ventana& v) {
        escribir(v, 0, QStringLiteral("L9"));
        modal.expectWindow<annexes::DetAdicionesMH>([&](annexes::DetAdicionesMH& d) {
            usuario.reemplazar(&d.txtmonto(16), QStringLiteral("250"));
            usuario.clic(d.CmdGrabar);
        });
        // A double-click on box 18 opens the additions assistant, which writes its row for L9.
        usuario.dobleClic(&v.TxtValor(18));
        modal.expectWindow<annexes::DetDeduccionesMH>([&](annexes::DetDeduccionesMH& d) {
            // Double-clicking the assistant's box 7 opens frmAnexo136 through the opener
            // registered above.
            usuario.dobleClic(&d.txtmonto(7));
            EXPECT_EQ(d.txtmonto(7).Text(), QStringLiteral("30"));
            usuario.clic(d.CmdGrabar);
        });
        usuario.dobleClic(&v.TxtValor(19));
        usuario.dobleClic(&v.TxtValor(14));
        // Box 14 may show parentheses, so they are stripped before Val reads 40.
        EXPECT_EQ(
            basic::Val(QString(v.TxtValor(14).Text()).remove(QLatin1Char('(')).remove(QLatin1Char(')'))), 40);
        // While the window is open, each table holds exactly one L9 row.
        for (const char* t : { "TMPF941ADMINH", "TMPF941DEMINH", "TMPF923OTRAS", "TMPF921DISLEG" })
            EXPECT_EQ(contar(QString::fromLatin1(t), QStringLiteral("L9")), 1) << t;
        cajas.answer(win::vbNo);
        usuario.clic(v.CmdCancelar);
    });
    // Removes the two openers registered above.
    shared::QuitarDetalle(QStringLiteral("frmpergan"));
    shared::QuitarDetalle(QStringLiteral("frmAnexo136"));
    // Leaving unsaved deleted every L9 row in all four tables, while each L100 row stayed.
    for (const char* t : { "TMPF941ADMINH", "TMPF941DEMINH", "TMPF923OTRAS", "TMPF921DISLEG" }) {
        EXPECT_EQ(contar(QString::fromLatin1(t), QStringLiteral("L9")), 0) << t;
        EXPECT_EQ(contar(QString::fromLatin1(t), QStringLiteral("L100")), 1) << t;
    }
}

TEST_F(HidrocarburosTest, ANewBlockWithoutAnAssistantLeavesAStoredBlockOfTheSameNumberAlone)
{
    insertarLote(QStringLiteral("L100"), 1);
    insertarDetalle(QStringLiteral("TMPF941ADMINH"), QStringLiteral("L100"));
    nuevo([&](Ventana& v) {
        // L100 is typed into a new block with no assistant opened, then left with No. The stored
        // L100 detail row is still counted afterwards.
        escribir(v, 0, QStringLiteral("L100"));
        cajas.answer(win::vbNo);
        usuario.clic(v.CmdCancelar);
    });
    EXPECT_EQ(contar(QStringLiteral("TMPF941ADMINH"), QStringLiteral("L100")), 1);
}

TEST_F(HidrocarburosTest, AStoredBlockLoadsAsStoredDropsTheAmountsThatDoNotApplyAndAsksOnSalir)
{
    // Nineteen columns and nineteen values in the same order: description, a NULL signature date,
    // validity, term 10, assets 1,000, liabilities 1,200, equity −200, sales 3,000, cost −1,000,
    // REI 500, result 2,500, loss 0, other contracts −300, taxable 2,200, total loss 0, net 2,200,
    // rate 30.00, tax 660 and system B.
    insertarLote(QStringLiteral("L7"), 2,
        QStringLiteral(", des_activ_rel, fec_firma_conv, fec_vigen_conv, num_plazo_dura, mto_tot_activo, "
                       "mto_tot_pasivo, mto_tot_patrim, mto_vtas_netas, mto_cost_vntas, mto_rei_positi, "
                       "mto_res_utilid, mto_res_perdid, mto_per_ot_cnt, mto_tot_renta, mto_tot_perdida, "
                       "mto_rta_neta_im, tasa_imp_renta, mto_imp_renta, ind_sistema"),
        { QStringLiteral("LOTE SIETE"), basic::Variant::null(), QStringLiteral("2003-12-31"),
            QStringLiteral("10"), QStringLiteral("1000"), QStringLiteral("1200"), QStringLiteral("-200"),
            QStringLiteral("3000"), QStringLiteral("-1000"), QStringLiteral("500"), QStringLiteral("2500"),
            QStringLiteral("0"), QStringLiteral("-300"), QStringLiteral("2200"), QStringLiteral("0"),
            QStringLiteral("2200"), QStringLiteral("30.00"), QStringLiteral("660"), QStringLiteral("B") });
    insertarDetalle(QStringLiteral("TMPF941ADMINH"), QStringLiteral("L7"));
    // Opened with accion 2, annex "2" and block L7. Both flags are false, so REI and other
    // contracts are unusable.
    abrir(
        2, QStringLiteral("2"), QStringLiteral("L7"),
        [&](Ventana& v) {
            EXPECT_EQ(v.lblTab2(0).Caption(), QStringLiteral("Anexo 2"));
            EXPECT_EQ(v.TxtValor(0).Text(), QStringLiteral("L7"));
            EXPECT_FALSE(v.TxtValor(0).isEnabled());
            EXPECT_EQ(v.mkeFecFirma->Text(), QStringLiteral("__/__/____"));
            EXPECT_EQ(v.mkeFecVigencia->Text(), QStringLiteral("31/12/2003"));
            // Stored negatives load in parentheses with a thousands comma.
            EXPECT_EQ(v.TxtValor(7).Text(), QStringLiteral("(200)"));
            EXPECT_EQ(v.TxtValor(9).Text(), QStringLiteral("(1,000)"));
            EXPECT_EQ(v.TxtValor(8).Text(), QStringLiteral("3000")) << "plain amounts load as stored";
            // Neither REI nor the other contracts apply to this return: their stored amounts
            // are dropped and no longer count in the result or the tax.
            EXPECT_EQ(v.TxtValor(11).Text(), QString());
            EXPECT_FALSE(v.TxtValor(11).isEnabled());
            EXPECT_FALSE(v.TxtValor(12).isEnabled());
            EXPECT_EQ(v.TxtValor(17).Text(), QString());
            EXPECT_FALSE(v.TxtValor(17).isEnabled());
            // Without REI 500 and other contracts −300, the result is sales 3,000 less cost 1,000
            // = 2,000 in boxes 15 and 20. Thirty percent of it gives 600 instead of the stored
            // 660.
            EXPECT_EQ(v.TxtValor(15).Text(), QStringLiteral("2,000"));
            EXPECT_EQ(v.TxtValor(20).Text(), QStringLiteral("2,000"));
            EXPECT_EQ(v.TxtValor(27).Text(), QStringLiteral("600"));
            // ind_sistema B selects option 1.
            EXPECT_TRUE(v.optSistema(1).Value());
            // Dropping amounts on load marks the window modified before anything is typed.
            EXPECT_TRUE(v.Modificado());

            // Saved with only the signature date added: the other stored amounts come back, the
            // dropped ones are stored empty.
            fecha(v.mkeFecFirma, QStringLiteral("01012003"));
            // A signature of 01/01/2003 precedes the validity date, so the save passes. A stored
            // block's window closes on saving, unlike a new block's.
            usuario.clic(v.CmdGrabar);
            EXPECT_FALSE(v.isVisible());
        },
        false, false);
    // Dropped amounts are stored as empty text, the recomputed tax 600 replaces 660, and stored
    // negatives keep their sign.
    EXPECT_EQ(columna(QStringLiteral("L7"), QStringLiteral("mto_rei_positi")), QString());
    EXPECT_EQ(columna(QStringLiteral("L7"), QStringLiteral("mto_per_ot_cnt")), QString());
    EXPECT_EQ(columna(QStringLiteral("L7"), QStringLiteral("mto_imp_renta")), QStringLiteral("600"));
    EXPECT_EQ(columna(QStringLiteral("L7"), QStringLiteral("mto_cost_vntas")), QStringLiteral("-1000"));
    EXPECT_EQ(columna(QStringLiteral("L7"), QStringLiteral("ind_sistema")), QStringLiteral("B"));
    EXPECT_EQ(columna(QStringLiteral("L7"), QStringLiteral("mto_tot_patrim")), QStringLiteral("-200"));

    // Salir asks even without typing; No with an empty additions box removes the block's additions.
    abrir(2, QStringLiteral("2"), QStringLiteral("L7"), [&](Ventana& v) {
        cajas.clear();
        cajas.answer(win::vbNo);
        usuario.clic(v.CmdCancelar);
        // Exactly one question appears, answered by the queued No.
        EXPECT_EQ(cajas.count(), 1u);
    });
    EXPECT_EQ(contar(QStringLiteral("TMPF941ADMINH"), QStringLiteral("L7")), 0);
    // The block row itself stays; only its additions rows were deleted.
    EXPECT_EQ(contar(QStringLiteral("TMPF921HIDROCAR"), QStringLiteral("L7")), 1);
}

TEST_F(HidrocarburosTest, AFailedSaveIsShownAndTheWindowKeepsItsData)
{
    nuevo([&](Ventana& v) {
        valido(v, QStringLiteral("L1"));
        // A temporary trigger aborts every insert into the block table, so Grabar's write fails
        // inside the database.
        shared::db().ExecuteRaw(
            QStringLiteral("CREATE TEMP TRIGGER no_hidro BEFORE INSERT ON TMPF921HIDROCAR "
                           "BEGIN SELECT RAISE(ABORT, 'disco lleno'); END"));
        cajas.clear();
        usuario.clic(v.CmdGrabar);
        // One box appears, titled for the failed statement, and the window keeps the block as
        // typed.
        ASSERT_EQ(cajas.count(), 1u);
        EXPECT_EQ(cajas.last().title, QStringLiteral("Error al Ejecutar Sentencia SQL"));
        EXPECT_TRUE(v.isVisible());
        EXPECT_EQ(v.TxtValor(0).Text(), QStringLiteral("L1"));
        // Yes to the leave question tries the save again; it fails and the window stays.
        cajas.answer(win::vbYes);
        usuario.clic(v.CmdCancelar);
        EXPECT_TRUE(v.isVisible()) << "Salir's Yes failing to save stays too";
        // With the trigger dropped, the next Yes saves and closes, leaving exactly one L1 row.
        shared::db().ExecuteRaw(QStringLiteral("DROP TRIGGER no_hidro"));
        cajas.answer(win::vbYes);
        usuario.clic(v.CmdCancelar);
        EXPECT_FALSE(v.isVisible());
    });
    EXPECT_EQ(contar(QStringLiteral("TMPF921HIDROCAR"), QStringLiteral("L1")), 1);
}

} // namespace
