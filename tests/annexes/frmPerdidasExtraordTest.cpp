// The extraordinary-loss dialog: its checks in order, the three questions and the fields they
// open and close, one amount at a time, the next number for every new loss, the modify of a
// stored loss, and Salir after any answer.
#include "AnexoPrueba.h"

#include "annexes/frmPerdidasExtraord.h"
#include "platform/ui/Label.h"
#include "platform/ui/OptionButton.h"

namespace
{

using namespace anexos_prueba;
using annexes::frmPerdidasExtraord;
using D = frmPerdidasExtraord;

// Each test opens the loss dialog under the AnexoPrueba fixture, drives it through responder,
// bueno and the simulated user, and reads the stored TMPF915PEREXTRA rows with kFilas. The three
// questions are: covered by insurance, useless action, and proved in court. Their answers decide
// whether the proof question, the resolution date, the court and the two amounts are open or
// closed. A new loss is opened with an empty key and stays open after each save. A stored loss is
// opened in mode 2 by its number and closes when saved.
const char* const kNombre = "frmPerdidasExtraord";
// Dates come back as stored, year first, unlike the dialog's day-first masks. Empty amounts show
// as nothing and a null date as <null>.
const char* const kFilas = "SELECT num_corr_perd, fec_perd_extra, ind_perd_cub, ind_hech_inut, ind_hech_delic, "
                           "fec_res_judic, ind_ident_juz, mto_caso_fort, mto_del_comet FROM TMPF915PEREXTRA "
                           "WHERE DOC_ID_D = ? ORDER BY num_corr_perd";

class PerdidasTest : public AnexoPrueba
{
protected:
    void nuevo(std::function<void(D&)> script) { abrir<D>(kNombre, 1, QString(), { "" }, std::move(script)); }
    // Answers by the index of the option chosen (1 "Si", 0 "No", -1 none).
    static void responder(D& d, int seguro, int inutil, int probado)
    {
        // The insurance answer is set first, then the useless action, which decides whether the
        // proof group is open, and the proof last.
        const std::pair<D::Opciones*, int> respuestas[] = { { &d.OptPerdidaExtraorIndem, seguro },
            { &d.OptPerdExtraorHInutil, inutil }, { &d.OptPerdidaExtraorHecho, probado } };
        // With -1, every option of the group is cleared, leaving the question unanswered instead
        // of keeping an earlier choice.
        for (const auto& [arr, i] : respuestas)
            if (i >= 0)
                (*arr)(i).setValue(true);
            else
                for (const auto& [k, o] : *arr)
                    o->setValue(false);
    }
    // A covered loss proved in court before court 1, by fortuitous event.
    void bueno(D& d)
    {
        d.mkePerdidaExtraord->setText(QStringLiteral("10/03/2015"));
        responder(d, 1, 0, 1);
        d.mkeFecResolJudic->setText(QStringLiteral("20/03/2015"));
        elegir(d.cboIdentifJuzgado, QStringLiteral("1"), true);
        // The second amount is emptied before the first is set, because a filled second amount
        // closes the first.
        d.TxtValor[1]->setText(QString());
        d.TxtValor[0]->setText(QStringLiteral("500"));
    }
    // Locked or disabled both count as closed: answering "No" to all three locks both amounts but
    // leaves them enabled.
    static bool cerrado(ui::TextBox* t) { return t->Locked() || !t->isEnabled(); }
};

TEST_F(PerdidasTest, RefusedRecordsGiveTheirMessagesInOrder)
{
    nuevo([&](D& d) {
        // bueno gives a record that passes every check, and each entry spoils one field with its
        // expected message and focus; nullptr means focus is not moved. The entries follow the
        // dialog's order of checks. A resolution date before the 10/03/2015 loss (09/03/2015), an
        // empty one, or 16/06/2015 is refused, while 20/03/2015 passes.
        rechazos(d, [&] { bueno(d); },
            {
                { [&] { d.mkePerdidaExtraord->setText(QStringLiteral("__/__/____")); },
                    "Registre correctamente la fecha de pérdida extraordinaria.", d.mkePerdidaExtraord },
                { [&] { d.mkePerdidaExtraord->setText(QStringLiteral("31/12/2014")); },
                    "La Fecha de pérdida extraordinaria registrada no es Válida.", d.mkePerdidaExtraord },
                { [&] { responder(d, -1, 0, 1); },
                    "Debe seleccionar si la Pérdida está cubierta por indemnizaciones o seguros.", nullptr },
                { [&] { responder(d, 1, -1, 1); },
                    "Debe seleccionar si es un hecho delictuoso inútil de ejercitar acción judicial.", nullptr },
                { [&] { responder(d, 1, 0, -1); },
                    "Debe seleccionar si el hecho delictuoso ha sido probado judicialmente.", nullptr },
                { [&] { d.mkeFecResolJudic->setText(QStringLiteral("09/03/2015")); },
                    "La fecha de resolución judicial no es válida.", d.mkeFecResolJudic },
                { [&] { d.mkeFecResolJudic->setText(QStringLiteral("__/__/____")); },
                    "La fecha de resolución judicial no es válida.", d.mkeFecResolJudic },
                { [&] { d.mkeFecResolJudic->setText(QStringLiteral("16/06/2015")); },
                    "La fecha de resolución judicial no es válida.", d.mkeFecResolJudic },
                { [&] { d.cboIdentifJuzgado->setListIndex(0); }, "Debe seleccionar la identificación del juzgado.",
                    d.cboIdentifJuzgado },
                { [&] { d.TxtValor[0]->setText(QString()); }, "Registre uno de los dos importes.", d.TxtValor[0] },
                { [&] { d.TxtValor[0]->setText(QStringLiteral("000")); }, "El importe debe ser mayor a 0 .",
                    d.TxtValor[0] },
                { [&] {
                     // Emptying the first amount opens the second, so the zero typed there is what
                     // gets refused, with focus on it.
                     d.TxtValor[0]->setText(QString());
                     d.TxtValor[1]->setText(QStringLiteral("0"));
                 },
                    "El importe debe ser mayor a 0 .", d.TxtValor[1] },
                { [&] {
                     // With the clock fixed at 01/02/2016, the date 10/01/2016 is refused with a
                     // message of its own, distinct from the one above.
                     basic::Clock::setFixed(QDateTime(QDate(2016, 2, 1), QTime(9, 0)));
                     d.mkeFecResolJudic->setText(QStringLiteral("10/01/2016"));
                 },
                    "La Fecha de resolución judicial registrada no es Válida.", d.mkeFecResolJudic },
            });
        salirSinGrabar(d);
    });
    EXPECT_TRUE(filas(kFilas).isEmpty());
}

TEST_F(PerdidasTest, TheQuestionsOpenAndCloseTheirFields)
{
    nuevo([&](D& d) {
        // Before any answer, both the proof and the resolution date are disabled.
        EXPECT_FALSE(d.OptPerdidaExtraorHecho(1).isEnabled()) << "the proof waits for the useless-action answer";
        EXPECT_FALSE(d.mkeFecResolJudic->isEnabled());

        // Useless action "No", proved, a date and a court; then "Si" and back to "No".
        responder(d, 1, 0, 1);
        EXPECT_TRUE(d.mkeFecResolJudic->isEnabled());
        EXPECT_TRUE(d.lblResolucion->isEnabled());
        d.mkeFecResolJudic->setText(QStringLiteral("20/03/2015"));
        elegir(d.cboIdentifJuzgado, QStringLiteral("2"), true);
        // Switching the useless action to "Si" disables the proof and drops its answer. Back on
        // "No", the proof must be answered again, and the date and court entered earlier are
        // emptied.
        responder(d, 1, 1, -1);
        EXPECT_FALSE(d.OptPerdidaExtraorHecho(1).isEnabled());
        EXPECT_FALSE(d.OptPerdidaExtraorHecho(1).Value());
        responder(d, 1, 0, -1);
        EXPECT_TRUE(D::SinElegir(d.OptPerdidaExtraorHecho)) << "the proof is asked again";
        EXPECT_EQ(d.mkeFecResolJudic->Text(), QStringLiteral("__/__/____"));
        EXPECT_EQ(d.cboIdentifJuzgado->ListIndex(), -1);

        // One amount at a time.
        usuario.escribir(d.TxtValor[0], QStringLiteral("7"));
        // The first amount is emptied before the second is typed. With 30 in the second, the first
        // stays empty and closed.
        usuario.reemplazar(d.TxtValor[0], QString());
        usuario.escribir(d.TxtValor[1], QStringLiteral("30"));
        EXPECT_EQ(d.TxtValor[0]->Text(), QString());
        EXPECT_TRUE(cerrado(d.TxtValor[0])) << "the other amount is closed";
        usuario.reemplazar(d.TxtValor[1], QString());
        EXPECT_FALSE(cerrado(d.TxtValor[0])) << "emptied, it opens the other again";

        // "No" to all three: nothing to enter, stored without an amount.
        d.mkePerdidaExtraord->setText(QStringLiteral("10/03/2015"));
        usuario.escribir(d.TxtValor[0], QStringLiteral("90"));
        // Three "No" answers empty the amount typed and lock both amounts, so the row stores no
        // amount and a null resolution date.
        responder(d, 0, 0, 0);
        EXPECT_EQ(d.TxtValor[0]->Text(), QString());
        EXPECT_TRUE(d.TxtValor[0]->Locked() && d.TxtValor[1]->Locked());
        EXPECT_TRUE(d.TxtValor[0]->isEnabled());
        // The save keeps the dialog open, so the next loss is entered in it and gets number 2.
        usuario.clic(d.CmdGrabar);

        // Useless action "Si": one amount, no proof, no court.
        d.mkePerdidaExtraord->setText(QStringLiteral("01/01/2015"));
        responder(d, 0, 1, -1);
        EXPECT_FALSE(cerrado(d.TxtValor[1]));
        // "0012" is stored as 12 in mto_del_comet. The proof was not asked, so it is stored empty.
        usuario.escribir(d.TxtValor[1], QStringLiteral("0012"));
        usuario.clic(d.CmdGrabar);
        usuario.clic(d.CmdCancelar);
    });
    EXPECT_EQ(filas(kFilas), (QStringList { QStringLiteral("1|2015-03-10|0|0|0|<null>|||"),
                                 QStringLiteral("2|2015-01-01|0|1||<null>|||12") }));
}

// The number after the largest of the return, a second save of one opening the next; the dialog
// comes back to its opening state after each.
TEST_F(PerdidasTest, EveryNewLossTakesTheNextNumber)
{
    // Numbers 1, 2 and 5 are taken, leaving a gap. The next is one past the largest (6), not the
    // first free number (3).
    for (int n : { 1, 2, 5 })
        fila("TMPF915PEREXTRA", "num_corr_perd, fec_perd_extra, ind_perd_cub", { n, basic::Variant::null(), "0" });
    nuevo([&](D& d) {
        for (int i = 0; i < 2; ++i) {
            bueno(d);
            cajas.clear();
            usuario.clic(d.CmdGrabar);
            // If a save raises a box, its text is shown in the failure.
            EXPECT_EQ(cajas.count(), 0u) << (cajas.count() ? cajas.last().text.toStdString() : "");
            // After each save the dialog is back in its opening state, so bueno can fill it again.
            // The second save gets number 7.
            EXPECT_TRUE(D::SinElegir(d.OptPerdidaExtraorIndem) && D::SinElegir(d.OptPerdExtraorHInutil));
            EXPECT_FALSE(d.OptPerdidaExtraorHecho(0).isEnabled());
            EXPECT_FALSE(d.mkeFecResolJudic->isEnabled());
            EXPECT_FALSE(cerrado(d.TxtValor[0]) || cerrado(d.TxtValor[1]));
            EXPECT_FALSE(d.Modificado());
        }
        // After the second save, sNumPerdida holds 7, the number given to that loss.
        EXPECT_EQ(d.sNumPerdida, QStringLiteral("7"));
        usuario.clic(d.CmdCancelar);
    });
    const QStringList r = filas(kFilas);
    ASSERT_EQ(r.size(), 5);
    // The first amount is stored as 500 in mto_caso_fort, with mto_del_comet left empty.
    EXPECT_EQ(r[3], QStringLiteral("6|2015-03-10|1|0|1|2015-03-20|1|500|"));
    EXPECT_EQ(r[4], QStringLiteral("7|2015-03-10|1|0|1|2015-03-20|1|500|"));
}

// A stored loss is shown as stored (a court code the list does not offer included) and saved in
// place; loading it counts as a change.
TEST_F(PerdidasTest, ModifyShowsTheStoredLossAndSavesItInPlace)
{
    // Court "9" is stored, with an empty first amount and 300 in the second.
    fila("TMPF915PEREXTRA",
        "num_corr_perd, fec_perd_extra, ind_perd_cub, ind_hech_inut, ind_hech_delic, fec_res_judic, ind_ident_juz, "
        "mto_caso_fort, mto_del_comet",
        { 4, basic::Variant::fromDate(QDate(2015, 2, 1)), "1", "0", "1", basic::Variant::fromDate(QDate(2015, 2, 10)),
            "9", "", "300" });
    abrir<D>(kNombre, 2, QString(), { "4" }, [&](D& d) {
        EXPECT_TRUE(d.OptPerdidaExtraorIndem(1).Value());
        EXPECT_TRUE(d.OptPerdExtraorHInutil(0).Value());
        EXPECT_TRUE(d.OptPerdidaExtraorHecho(1).Value());
        EXPECT_EQ(d.mkeFecResolJudic->Text(), QStringLiteral("10/02/2015"));
        // The court code is read from the right end of the entry's text, then trimmed.
        EXPECT_EQ(basic::Trim(basic::Right(d.cboIdentifJuzgado->Text(), 10)), QStringLiteral("9"));
        EXPECT_EQ(d.TxtValor[1]->Text(), QStringLiteral("300"));
        // The filled second amount keeps the first closed, as it does during entry.
        EXPECT_TRUE(cerrado(d.TxtValor[0]));
        // Answering Cancel to the Salir question keeps the dialog open, so the script can go on to
        // edit and save.
        cajas.answer(win::vbCancel);
        usuario.clic(d.CmdCancelar);
        EXPECT_EQ(cajas.count(), 1u) << "a loaded loss counts as changed";
        usuario.reemplazar(d.TxtValor[1], QStringLiteral("350"));
        // Saving a loaded loss closes the dialog; the row keeps number 4 and every other field.
        usuario.clic(d.CmdGrabar);
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(filas(kFilas), QStringList { QStringLiteral("4|2015-02-01|1|0|1|2015-02-10|9||350") });
}

// Every answer counts as a change: the insurance answer alone, or the date alone, asks on Salir.
TEST_F(PerdidasTest, SalirAsksAfterAnyAnswerOrDate)
{
    // In case 0 the only change is clicking "No" for insurance; in case 1 it is only typing the
    // loss date.
    for (int caso = 0; caso < 2; ++caso)
        nuevo([&](D& d) {
            if (caso == 0)
                usuario.clic(&d.OptPerdidaExtraorIndem(0));
            else
                d.mkePerdidaExtraord->setText(QStringLiteral("10/03/2015"));
            cajas.clear();
            cajas.answer(win::vbNo);
            usuario.clic(d.CmdCancelar);
            EXPECT_EQ(cajas.count(), 1u) << caso;
        });
    // An untouched dialog leaves without asking anything.
    nuevo([&](D& d) {
        cajas.clear();
        usuario.clic(d.CmdCancelar);
        EXPECT_EQ(cajas.count(), 0u);
    });
    EXPECT_TRUE(filas(kFilas).isEmpty());
}

} // namespace
