// The research-project dialog: its checks in order for a project through a centre, two
// projects of one opening kept apart, the layout of a direct project, the modify of amounts
// shown with separators, and Salir asking before typed input is dropped.
#include "AnexoPrueba.h"

#include "annexes/frmDetalleDirecto.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Label.h"
#include "platform/ui/OptionButton.h"

#include <QFormLayout>

namespace
{

using namespace anexos_prueba;
using annexes::frmDetalleDirecto;
using D = frmDetalleDirecto;

const char* const kNombre = "frmDetalleDirecto";
// Reads back the stored columns of every project row, ordered by correlative, so that tests can
// compare rows as text. guardado never sets fec_autorizacion, and no test fills it before a save,
// so that column reads Null in every expected row.
const char* const kFilas = "SELECT correl_proyecto, tip_proyecto, ind_parte, num_ruc, des_razon, num_concytec, "
                           "des_centro, ind_vinculo, des_proyecto, fec_calificacion, fec_autorizacion, mto_total, "
                           "mto_deducible, mto_no_deducible FROM TMPF947GASINV WHERE DOC_ID_D = ? "
                           "ORDER BY correl_proyecto";

class DirectoTest : public AnexoPrueba
{
protected:
    // Fills a valid project: vínculo option 1, the description, both date masks left blank, and
    // the three amounts. With 100, 60 and 40, each part stays within the total. The saved rows
    // show that blank dates are accepted and stored as Null.
    void proyecto(D& d, const char* descripcion, const char* total, const char* deducible, const char* noDeducible)
    {
        d.optVinculo(1).setValue(true);
        d.txtDesProyecto->setText(QString::fromLatin1(descripcion));
        d.mkeFecCalificacion->setText(QStringLiteral("__/__/____"));
        d.mkeFecAutorizacion->setText(QStringLiteral("__/__/____"));
        // Index 0 is the total, 1 the deducible amount and 2 the non-deducible amount, matching
        // the order of the mto_ columns.
        for (int i = 0; i < 3; ++i)
            d.txtMonto[i]->setText(QString::fromLatin1(i == 0 ? total : i == 1 ? deducible : noDeducible));
    }
    // Fills a valid centre: entity option 0, kOtro as the RUC, and the company name and CONCYTEC
    // registration in txtDesNomRazon[0] and [1]. The centre's own name, txtDesNomRazon[2], stays
    // empty, so switching to option 1 is enough to draw the request for it.
    void centro(D& d)
    {
        d.optParte(0).setValue(true);
        d.txtNumDoc->setText(kOtro);
        d.txtDesNomRazon[0]->setText(QStringLiteral("CENTRO SAC"));
        d.txtDesNomRazon[1]->setText(QStringLiteral("REG-1"));
    }
    // Stores a centre project directly, with ind_parte 1, ind_vinculo 2 and plain-digit amounts.
    // This gives the modify test a row to load and gives the two-projects test an existing
    // correlative below the ones it saves.
    static void guardado(int correl, int tipo)
    {
        fila("TMPF947GASINV",
            "correl_proyecto, tip_proyecto, ind_parte, num_ruc, des_razon, num_concytec, des_centro, ind_vinculo, "
            "des_proyecto, fec_calificacion, mto_total, mto_deducible, mto_no_deducible",
            { correl, tipo, 1, "A-77", "ENTIDAD", "R-9", "LAB", 2, "ANTES", basic::Variant::fromDate(QDate(2015, 2, 3)),
                "1500", "1200", "300" });
    }
};

TEST_F(DirectoTest, RefusedProjectsThroughACentreGiveTheirMessagesInOrder)
{
    // The first extra becomes tip_proyecto; 2 opens the centre form, as the stored row of the
    // entity test shows.
    abrir<D>(kNombre, 1, QStringLiteral("1"), { "2", "" }, [&](D& d) {
        EXPECT_EQ(d.Caption(), u8("Realizó el proyecto a traves de un centro de investigación"));
        // Writes straight into the mask, so a partly filled date such as day and month without a
        // year reaches the check as typed.
        const auto fecha = [&](ui::MaskedEdit* m, const char* f) { m->setText(QString::fromLatin1(f)); };
        const auto monto = [&](int i, const char* m) { d.txtMonto[i]->setText(QString::fromLatin1(m)); };
        // Each entry pairs one change to the valid fill with the message and focused control it
        // must produce, listed in the order the dialog checks them. Each message is reached only
        // if the base fill passes every earlier check. Changing the deducible amount to 150
        // against a total of 100 is refused with focus on the total field, as is changing the
        // non-deducible amount to 101. "00" still counts as zero.
        rechazos(d,
            [&] {
                centro(d);
                proyecto(d, "PROYECTO X", "100", "60", "40");
            },
            {
                { [&] { D::Opciones& o = d.optParte; o(0).setValue(false); },
                    "Indique si este Centro de I+D+I se encuentra adscrito o forma parte de  Institución, Organismo "
                    "Público u otra Persona Jurídica",
                    nullptr },
                { [&] { d.txtNumDoc->setText(QStringLiteral("123")); }, "El número de RUC no es válido", nullptr },
                { [&] { d.txtDesNomRazon[0]->setText(QString()); }, "Registre la razón social.", d.txtDesNomRazon[0] },
                { [&] { d.txtDesNomRazon[1]->setText(QString()); },
                    "Ingrese el número de registro otorgado por el CONCYTEC", d.txtDesNomRazon[1] },
                { [&] { d.optParte(1).setValue(true); }, "Registre el nombre del centro (I+D+I)", nullptr },
                { [&] { d.optVinculo(1).setValue(false); },
                    "Indique si el proyecto esta vinculado o no al giro del negocio", nullptr },
                { [&] { d.txtDesProyecto->setText(QString()); }, "Registre la descripción del proyecto.",
                    d.txtDesProyecto },
                { [&] { d.txtDesProyecto->setText(QStringLiteral("----")); }, "La descripción del proyecto es inválida.",
                    d.txtDesProyecto },
                { [&] { fecha(d.mkeFecCalificacion, "01/03/____"); }, "Registre correctamente la fecha de calificación .",
                    d.mkeFecCalificacion },
                { [&] { fecha(d.mkeFecCalificacion, "15/06/2016"); }, "La Fecha de calificación no es Válida.",
                    d.mkeFecCalificacion },
                { [&] { fecha(d.mkeFecCalificacion, "16/06/2015"); },
                    "La fecha de calificación  no puede ser mayor a la fecha actual", d.mkeFecCalificacion },
                { [&] { fecha(d.mkeFecAutorizacion, "01/__/____"); }, "Registre correctamente la fecha de autorización .",
                    d.mkeFecAutorizacion },
                { [&] { fecha(d.mkeFecAutorizacion, "31/12/2014"); }, "La Fecha de autorización no es Válida.",
                    d.mkeFecAutorizacion },
                { [&] { monto(0, ""); }, "Registre el importe total.", d.txtMonto[0] },
                { [&] { monto(0, "0"); }, "El importe total debe ser mayor a 0.", d.txtMonto[0] },
                { [&] { monto(1, ""); }, "Registre el monto deducible.", d.txtMonto[1] },
                { [&] { monto(1, "00"); }, "El monto deducible debe ser mayor a 0.", d.txtMonto[1] },
                { [&] { monto(2, ""); }, "Registre el monto no deducible.", d.txtMonto[2] },
                { [&] { monto(2, "0"); }, "El monto no deducible debe ser mayor a 0.", d.txtMonto[2] },
                { [&] { monto(1, "150"); }, "El importe total no puede ser menor al monto deducible", d.txtMonto[0] },
                { [&] { monto(2, "101"); }, "El importe total no puede ser menor al monto no deducible",
                    d.txtMonto[0] },
            });
        // Leaves without saving, so none of the refused inputs may reach the table.
        salirSinGrabar(d);
    });
    EXPECT_TRUE(filas(kFilas).isEmpty());
}

// Two direct projects of one opening are two rows under correlatives of their own; the centre's
// fields are not shown and its columns stay Null; each part may equal the total.
TEST_F(DirectoTest, TwoProjectsOfOneOpeningAreKeptApart)
{
    // Row 2 already exists, so the two new projects must take correlatives of their own and leave
    // it untouched.
    guardado(2, 2);
    // Type 1 opens the direct form; the key "3" shows up as the correlative of the first saved
    // row, and the second save takes 4.
    abrir<D>(kNombre, 1, QStringLiteral("3"), { "1", "" }, [&](D& d) {
        EXPECT_EQ(d.Caption(), QStringLiteral("Realizo el proyecto directamente"));
        // In the direct form the centre's document field and entity options are hidden, while the
        // project fields stay visible.
        EXPECT_FALSE(d.txtNumDoc->isVisible());
        EXPECT_FALSE(d.optParte(1).isVisible());
        EXPECT_TRUE(d.txtDesProyecto->isVisible());
        // Each part equal to the total of 100 is accepted; only a part above the total is refused.
        proyecto(d, "PRIMERO", "100", "100", "100");
        d.mkeFecCalificacion->setText(QStringLiteral("01/03/2015"));
        usuario.clic(d.CmdGrabar);
        // After a new save the dialog stays open: focus returns to the description and no vínculo
        // option is chosen, which shows the project fields were cleared.
        EXPECT_EQ(QApplication::focusWidget(), d.txtDesProyecto);
        EXPECT_TRUE(D::SinElegir(d.optVinculo));
        // The second project chooses vínculo 2 and keeps the blank date from proyecto, so its row
        // stores Null for the calificación date.
        proyecto(d, "SEGUNDO", "50", "20", "30");
        d.optVinculo(2).setValue(true);
        usuario.clic(d.CmdGrabar);
        usuario.clic(d.CmdCancelar);
    });
    // Row 2 is unchanged, and rows 3 and 4 leave ind_parte and every centre column Null because
    // those fields were hidden.
    EXPECT_EQ(filas(kFilas),
        (QStringList { QStringLiteral("2|2|1|A-77|ENTIDAD|R-9|LAB|2|ANTES|2015-02-03|<null>|1500|1200|300"),
            QStringLiteral("3|1|<null>|<null>|<null>|<null>|<null>|1|PRIMERO|2015-03-01|<null>|100|100|100"),
            QStringLiteral("4|1|<null>|<null>|<null>|<null>|<null>|2|SEGUNDO|<null>|<null>|50|20|30") }));
}

// Through a centre that belongs to an entity: its labels, an identification of letters, and the
// centre's name; "No " again closes the name.
TEST_F(DirectoTest, TheCentresEntityQuestionChangesItsFields)
{
    abrir<D>(kNombre, 1, QStringLiteral("1"), { "2", "" }, [&](D& d) {
        // Choosing the second entity option counts as a change even before anything is typed.
        usuario.clic(&d.optParte(1));
        EXPECT_TRUE(d.Modificado());
        // The caption is read from the form layout's label for txtNumDoc; that label is what the
        // entity question rewrites.
        auto* etiqueta = dynamic_cast<ui::Label*>(
            static_cast<QFormLayout*>(d.Marco->layout())->labelForField(d.txtNumDoc));
        ASSERT_TRUE(etiqueta);
        EXPECT_EQ(etiqueta->Caption(), u8("RUC o Número de Identificación de la Entidad a la cual se encuentra adscrita"));
        usuario.escribir(d.txtNumDoc, QStringLiteral("ab-12"));
        // Lower-case letters become upper case and the hyphen is dropped, so this field accepts a
        // letter identification, not only RUC digits.
        EXPECT_EQ(d.txtNumDoc->Text(), QStringLiteral("AB12"));
        usuario.escribir(d.txtDesNomRazon[0], QStringLiteral("entidad"));
        usuario.escribir(d.txtDesNomRazon[1], QStringLiteral("r1"));
        // The centre's own name is the third name field, the one the refusal test's option 1 entry
        // asked for.
        usuario.escribir(d.txtDesNomRazon[2], QStringLiteral("lab"));
        proyecto(d, "P", "10", "5", "5");
        usuario.clic(d.CmdGrabar);

        // Returning to option 0 restores the plain RUC label and disables the centre name field
        // again.
        usuario.clic(&d.optParte(0));
        EXPECT_EQ(etiqueta->Caption(), QStringLiteral("RUC"));
        EXPECT_FALSE(d.txtDesNomRazon[2]->isEnabled());
        salirSinGrabar(d);
    });
    // Only the saved row exists: entity option 1 stored as ind_parte 1, vínculo option 1 from
    // proyecto, and the names upper-cased as typed.
    EXPECT_EQ(filas(kFilas),
        QStringList { QStringLiteral("1|2|1|AB12|ENTIDAD|R1|LAB|1|P|<null>|<null>|10|5|5") });
}

// Amounts loaded with separators are stored without them; nothing touched, Salir asks nothing;
// typed input is never dropped without the question.
TEST_F(DirectoTest, ModifyShowsSeparatorsAndSalirAsksOnlyAfterAChange)
{
    // Row 5 is stored with 1500 as plain digits, so the dialog must add the separator itself when
    // it loads the row.
    guardado(5, 2);
    const QList<basic::Variant> extras { "2", "2" };
    // Action 2 modifies the stored row under key "5", with the same type extras on both openings.
    abrir<D>(kNombre, 2, QStringLiteral("5"), extras, [&](D& d) {
        EXPECT_EQ(d.txtMonto[0]->Text(), QStringLiteral("1,500"));
        EXPECT_TRUE(d.optParte(1).Value());
        EXPECT_TRUE(d.optVinculo(2).Value());
        EXPECT_EQ(d.txtDesNomRazon[2]->Text(), QStringLiteral("LAB"));
        // The stored date is shown day first in the mask.
        EXPECT_EQ(d.mkeFecCalificacion->Text(), QStringLiteral("03/02/2015"));
        // Saving an unchanged modify closes the dialog.
        usuario.clic(d.CmdGrabar);
        EXPECT_FALSE(d.isVisible());
    });
    abrir<D>(kNombre, 2, QStringLiteral("5"), extras, [&](D& d) {
        usuario.reemplazar(d.txtDesProyecto, QStringLiteral("despues"));
        // Answering Cancel to the Salir question keeps the dialog and the typed description;
        // exactly one box is shown.
        cajas.clear();
        cajas.answer(win::vbCancel);
        usuario.clic(d.CmdCancelar);
        EXPECT_EQ(cajas.count(), 1u);
        EXPECT_TRUE(d.isVisible());
        // Yes saves the typed change and closes.
        cajas.answer(win::vbYes);
        usuario.clic(d.CmdCancelar);
        EXPECT_FALSE(d.isVisible());
    });
    // The total goes back as 1500 without its separator, and the description is stored
    // upper-cased.
    EXPECT_EQ(filas(kFilas), QStringList { QStringLiteral("5|2|1|A-77|ENTIDAD|R-9|LAB|2|DESPUES|2015-02-03|<null>|1500|1200|300") });
}

} // namespace
