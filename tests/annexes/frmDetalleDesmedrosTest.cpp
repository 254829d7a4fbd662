// The destruction dialog: its checks in order, the next number of the return for every new
// destruction, the two kinds of row, the modify that changes only dates and amount, and leaving.
#include "AnexoPrueba.h"

#include "annexes/RegistroAnexo.h"
#include "annexes/frmDetalleDesmedros.h"
#include "shared/FilaDeclaracion.h"

namespace
{

using namespace anexos_prueba;
using annexes::frmDetalleDesmedros;
using D = frmDetalleDesmedros;

// Drives the destruction detail dialog through the shared annex fixture. Each test opens it in new
// mode (1) with an empty five-part key, or in modify mode (2) with a stored row's key, and acts on
// its widgets inside a script. It then reads TMPF915DESMEDROS back through kFilas to check what
// was stored. notario, juez and resto fill the two kinds of row and the shared dates and amount,
// while guardada seeds rows before the dialog opens. Message boxes are answered and counted
// through cajas, and clicks and typing go through usuario.
const char* const kNombre = "frmDetalleDesmedros";
// Rows come back ordered by num_corr_desm, each compared as its columns joined by |, with dates as
// yyyy-MM-dd, so after three seeded rows index 3 onward holds the ones the dialog added.
const char* const kFilas = "SELECT num_corr_desm, ind_destruccion, tip_documento, num_documento, des_ape_nom, "
                           "id_juzg_paz, fec_com_zuvan, fec_destruccion, mto_desmedro FROM TMPF915DESMEDROS "
                           "WHERE DOC_ID_D = ? ORDER BY num_corr_desm";

class DesmedrosTest : public AnexoPrueba
{
protected:
    // Mode 1 is a new record; the five empty strings stand for the key whose modify form is kind,
    // document type, document number, court and number, as in ModifyRewritesOnlyDatesAndAmount.
    void nuevo(std::function<void(D&)> script) { abrir<D>(kNombre, 1, QString(), { "", "", "", "", "" }, std::move(script)); }
    // Choosing 1 makes a notary row; the dialog sets the document type by itself, so only the RUC
    // and the names are typed here.
    void notario(D& d, const QString& ruc, const QString& nombres)
    {
        elegir(d.cboDestruccionEfectuada, QStringLiteral("1"), true);
        d.txtNumDoc->setText(ruc);
        d.txtNombres->setText(nombres);
    }
    // Choosing 2 makes a court row, which empties and locks the notary's document fields, so only
    // the court is typed.
    void juez(D& d, const QString& juzgado)
    {
        elegir(d.cboDestruccionEfectuada, QStringLiteral("2"), true);
        d.txtJuzgado->setText(juzgado);
    }
    // Dates go in as dd/MM/yyyy text of the masked fields; the amount may carry leading zeros,
    // which are dropped when stored (000150 becomes 150).
    void resto(D& d, const char* comunicacion, const char* destruccion, const char* importe)
    {
        d.mkeFecComZuvan->setText(QString::fromLatin1(comunicacion));
        d.mkeFecDestrucc->setText(QString::fromLatin1(destruccion));
        d.txtImporteDesmedro->setText(QString::fromLatin1(importe));
    }
    // Seeds a stored row with communication on 1 March 2015, destruction on 20 March 2015 and
    // amount 500, so numbering and modify have rows to read.
    static void guardada(int num, int ind, int tipo, const char* doc, const char* nombre, const char* juzgado)
    {
        fila("TMPF915DESMEDROS",
            "num_corr_desm, ind_destruccion, tip_documento, num_documento, des_ape_nom, id_juzg_paz, fec_com_zuvan, "
            "fec_destruccion, mto_desmedro",
            { num, ind, tipo, doc, nombre, juzgado, basic::Variant::fromDate(QDate(2015, 3, 1)),
                basic::Variant::fromDate(QDate(2015, 3, 20)), "500" });
    }
};

TEST_F(DesmedrosTest, RefusedRecordsGiveTheirMessagesInOrder)
{
    nuevo([&](D& d) {
        // The valid record rechazos starts from: a notary with a RUC other than the declarant's
        // and destruction 8 days after the communication (01/03 to 09/03).
        const auto bueno = [&] {
            notario(d, kOtro, QStringLiteral("PEREZ JUAN"));
            resto(d, "01/03/2015", "09/03/2015", "150");
        };
        const auto fechas = [&](const char* c, const char* x) { resto(d, c, x, "150"); };
        // Each entry spoils one field of the valid record and gives the expected message and the
        // widget blamed, in the order the dialog checks; the day-gap checks blame no widget. Gap
        // examples: 01/03 to 08/03 is 7 days and fails, and 28/02 comes before the communication.
        // The communication date is refused at 30/11/2014 and at 01/01/2016. A ten-digit number
        // fails as a document, while eleven digits that are not a valid RUC fail as a RUC.
        rechazos(d, bueno,
            {
                { [&] { d.cboDestruccionEfectuada->setListIndex(-1); },
                    "Debe seleccionar ante quien fue efectuada la destrucción.", d.cboDestruccionEfectuada },
                { [&] { d.txtNumDoc->setText(QString()); }, "Registre el número de documento.", d.txtNumDoc },
                { [&] { d.txtNombres->setText(QStringLiteral("  ")); }, "Registre los apellidos y nombres.",
                    d.txtNombres },
                { [&] { d.txtNumDoc->setText(QStringLiteral("2060177889")); },
                    "El número de documento es incorrecto.", d.txtNumDoc },
                { [&] { d.txtNumDoc->setText(QStringLiteral("20601778892")); }, "El número de RUC es incorrecto.",
                    d.txtNumDoc },
                { [&] { d.txtNumDoc->setText(kRuc); }, "El número de RUC no debe ser igual al RUC del declarante.",
                    d.txtNumDoc },
                { [&] { juez(d, QString()); }, "Registre la identificación Juzgado de Paz.", d.txtJuzgado },
                { [&] { juez(d, QStringLiteral("---")); }, "La identificación Juzgado de Paz es inválida.",
                    d.txtJuzgado },
                { [&] { fechas("__/__/____", "09/03/2015"); },
                    "Registre correctamente la fecha de comunicación previa a ZUVAN.", d.mkeFecComZuvan },
                { [&] { fechas("30/11/2014", "09/03/2015"); }, "La fecha de comunicación previa a ZUVAN no es Válida.",
                    d.mkeFecComZuvan },
                { [&] { fechas("01/01/2016", "09/03/2015"); }, "La fecha de comunicación previa a ZUVAN no es Válida.",
                    d.mkeFecComZuvan },
                { [&] { fechas("01/03/2015", "09/03/__15"); }, "Registre correctamente la fecha de destrucción.",
                    d.mkeFecDestrucc },
                { [&] { fechas("01/03/2015", "16/06/2015"); }, "La fecha de destrucción no es Válida.",
                    d.mkeFecDestrucc },
                { [&] { fechas("01/03/2015", "08/03/2015"); },
                    "La Fecha de Destrucción deberá ser MAYOR ó IGUAL a 8 días de la Fecha de comunicación previa "
                    "a ZUVAN.",
                    nullptr },
                { [&] { fechas("01/03/2015", "28/02/2015"); },
                    "La Fecha de Destrucción deberá ser MAYOR ó IGUAL a 8 días de la Fecha de comunicación previa "
                    "a ZUVAN.",
                    nullptr },
                { [&] { d.txtImporteDesmedro->setText(QString()); }, "Registre el importe del desmedro.",
                    d.txtImporteDesmedro },
                { [&] { d.txtImporteDesmedro->setText(QStringLiteral("000")); },
                    "El importe del desmedro debe ser mayor a 0.", d.txtImporteDesmedro },
            });
        // Leaving without saving keeps every refused attempt out of the table, which the empty
        // result below confirms.
        salirSinGrabar(d);
    });
    EXPECT_TRUE(filas(kFilas).isEmpty());
}

// The number follows the largest of the return, so identical destructions are both kept; each
// kind stores the placeholders of the other; the bounds of the communication date pass.
TEST_F(DesmedrosTest, EveryNewDestructionTakesTheNextNumber)
{
    // Seeds numbers 1, 2 and 5 with a gap, so the next number comes from the largest (5 + 1 = 6)
    // and not from the count of rows (3 + 1 = 4).
    for (int n : { 1, 2, 5 })
        guardada(n, 2, 0, "000000000000000", "", "JP ANTIGUO");
    nuevo([&](D& d) {
        for (int i = 0; i < 2; ++i) {
            notario(d, kOtro, QStringLiteral("PEREZ JUAN"));
            // 01/12/2014 is the earliest communication date that passes (30/11/2014 is refused),
            // and 09/12/2014 is exactly 8 days after it.
            resto(d, "01/12/2014", "09/12/2014", "000150");
            // A saved new record leaves the dialog open, emptied and counted as unchanged, ready
            // for the next one; the second identical save takes 7.
            usuario.clic(d.CmdGrabar);
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(d.cboDestruccionEfectuada->ListIndex(), -1) << "emptied for the next one";
            EXPECT_FALSE(d.Modificado());
        }
        juez(d, QStringLiteral("JUZGADO 3 LIMA"));
        // 31/12/2015 is the latest communication date that passes (01/01/2016 is refused), and
        // 08/01/2016 is 8 days after it.
        resto(d, "31/12/2015", "08/01/2016", "20");
        // The clock is fixed to the destruction day before saving, so the date checks run against
        // 8 January 2016.
        basic::Clock::setFixed(QDateTime(QDate(2016, 1, 8), QTime(9, 0)));
        usuario.clic(d.CmdGrabar);
        // sNumDesmedro holds the number given to the last save: with 5, 6 and 7 in use, this one
        // is 8.
        EXPECT_EQ(d.sNumDesmedro, QStringLiteral("8"));
        usuario.clic(d.CmdCancelar);
    });
    // Six rows, three seeded and three saved; the judge row stores type 0, fifteen zeros and no
    // name, and the notary rows store type 6 and no court.
    const QStringList r = filas(kFilas);
    ASSERT_EQ(r.size(), 6);
    EXPECT_EQ(r[3], QStringLiteral("6|1|6|20601778891|PEREZ JUAN||2014-12-01|2014-12-09|150"));
    EXPECT_EQ(r[4], QStringLiteral("7|1|6|20601778891|PEREZ JUAN||2014-12-01|2014-12-09|150"));
    EXPECT_EQ(r[5], QStringLiteral("8|2|0|000000000000000||JUZGADO 3 LIMA|2015-12-31|2016-01-08|20"));
}

TEST_F(DesmedrosTest, BeforeWhomOpensAndClosesItsFields)
{
    nuevo([&](D& d) {
        // Choosing a notary fixes the type to 06, locks it, closes the court field and limits the
        // number to 11 characters, the length of a RUC.
        notario(d, kOtro, QStringLiteral("PEREZ"));
        EXPECT_TRUE(d.cboTipoDocumento->Text().startsWith(QStringLiteral("06"))) << "a notary is known by a RUC";
        EXPECT_FALSE(d.cboTipoDocumento->isEnabled());
        EXPECT_FALSE(d.txtJuzgado->isEnabled());
        EXPECT_EQ(d.txtNumDoc->MaxLength(), 11);

        // Switching to a judge empties the number, the names and the type, and locks the number
        // field.
        elegir(d.cboDestruccionEfectuada, QStringLiteral("2"), true);
        EXPECT_EQ(d.txtNumDoc->Text(), QString());
        EXPECT_EQ(d.txtNombres->Text(), QString());
        EXPECT_EQ(d.cboTipoDocumento->ListIndex(), -1);
        EXPECT_FALSE(d.txtNumDoc->isEnabled());
        EXPECT_TRUE(d.txtJuzgado->isEnabled());

        // Switching back clears the typed court and sets the type to 06 again, so nothing of the
        // other kind survives the switch.
        usuario.escribir(d.txtJuzgado, QStringLiteral("jp-1"));
        elegir(d.cboDestruccionEfectuada, QStringLiteral("1"), true);
        EXPECT_EQ(d.txtJuzgado->Text(), QString());
        EXPECT_TRUE(d.cboTipoDocumento->Text().startsWith(QStringLiteral("06")));
        salirSinGrabar(d);
    });
}

// A modify changes only the dates and the amount; loading the dates counts as a change, as
// for every dialog of the frame, so Salir asks at once.
TEST_F(DesmedrosTest, ModifyRewritesOnlyDatesAndAmount)
{
    // Seeds notary row 3; the key below lists its kind, type, document, empty court and number,
    // and mode 2 opens it for modify.
    guardada(3, 1, 6, "20601778891", "PEREZ JUAN", "");
    const QList<basic::Variant> clave { "1", "6", "20601778891", "", "3" };
    abrir<D>(kNombre, 2, QString(), clave, [&](D& d) {
        // The stored row loads into the fields with dates shown as dd/MM/yyyy, and every field
        // other than the dates and the amount is locked.
        EXPECT_EQ(d.txtNumDoc->Text(), kOtro);
        EXPECT_EQ(d.txtNombres->Text(), QStringLiteral("PEREZ JUAN"));
        EXPECT_EQ(d.mkeFecDestrucc->Text(), QStringLiteral("20/03/2015"));
        for (QWidget* w : std::initializer_list<QWidget*> { d.cboDestruccionEfectuada, d.cboTipoDocumento,
                 d.txtNumDoc, d.txtNombres, d.txtJuzgado })
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        // Answering Cancel to Salir's question keeps the dialog open and saves nothing.
        cajas.answer(win::vbCancel);
        usuario.clic(d.CmdCancelar);
        ASSERT_EQ(cajas.count(), 1u);
        EXPECT_EQ(cajas.last().text, u8("¿El formulario ha sido modificado, desea guardar los cambios?"));
        EXPECT_TRUE(d.isVisible());
        usuario.reemplazar(d.txtImporteDesmedro, QStringLiteral("750"));
        // Saving a modify closes the dialog, unlike a new record, and rewrites row 3 in place:
        // only the amount moves from 500 to 750.
        usuario.clic(d.CmdGrabar);
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(filas(kFilas), QStringList { QStringLiteral("3|1|6|20601778891|PEREZ JUAN||2015-03-01|2015-03-20|750") });
}

TEST_F(DesmedrosTest, ARowGoneSinceTheListWasReadIsSaidAndCanBeLeft)
{
    // Number 4 was never stored, so the dialog reports the missing selected row as soon as it
    // opens and locks the kind.
    abrir<D>(kNombre, 2, QString(), { "2", "0", "000000000000000", "JP", "4" }, [&](D& d) {
        EXPECT_EQ(cajas.texts(),
            std::vector<QString> { shared::MensajeFilaAusente(shared::FilaAusente::Seleccionada) });
        EXPECT_FALSE(d.cboDestruccionEfectuada->isEnabled());
        // With the message cleared, Cancel then leaves without any further question.
        cajas.clear();
        usuario.clic(d.CmdCancelar);
        EXPECT_EQ(cajas.count(), 0u);
    });
}

// Every field marks the dialog as changed: a choice in a list asks on Salir as typing does.
TEST_F(DesmedrosTest, SalirAsksAfterAnyChangeAndNotBefore)
{
    // Untouched, a new dialog closes on Cancel without asking.
    nuevo([&](D& d) {
        cajas.clear();
        usuario.clic(d.CmdCancelar);
        EXPECT_EQ(cajas.count(), 0u);
        EXPECT_FALSE(d.isVisible());
    });
    nuevo([&](D& d) {
        // The kind is chosen here by its shown text, and that choice alone marks the dialog
        // changed.
        usuario.elegir(d.cboDestruccionEfectuada, QStringLiteral("Juez de Paz"), true);
        EXPECT_TRUE(d.Modificado());
        usuario.escribir(d.txtJuzgado, QStringLiteral("jp 9"));
        // Court text typed in lower case is upper-cased as it is entered.
        EXPECT_EQ(d.txtJuzgado->Text(), QStringLiteral("JP 9"));
        d.mkeFecComZuvan->setText(QStringLiteral("01/03/2015"));
        d.mkeFecDestrucc->setText(QStringLiteral("10/03/2015"));
        usuario.escribir(d.txtImporteDesmedro, QStringLiteral("80"));
        // Answering Yes saves before leaving; the record gets number 1 because the table starts
        // empty.
        cajas.answer(win::vbYes);
        usuario.clic(d.CmdCancelar);
        EXPECT_FALSE(d.isVisible()) << "Yes saves and leaves";
    });
    EXPECT_EQ(filas(kFilas), QStringList { QStringLiteral("1|2|0|000000000000000||JP 9|2015-03-01|2015-03-10|80") });
}

} // namespace
