// The vehicle dialog opened through the dispatcher as the return window's vehicle list opens
// it and worked with real keys: its checks in order, the booked total, the amounts as stored,
// new vehicles one after another and a change of a stored one.
#include "AnexoPrueba.h"

#include "annexes/frmDetVehiculos.h"
#include "platform/basic/DateTime.h"
#include "platform/basic/Format.h"
#include "platform/ui/OptionButton.h"
#include "shared/CodigoCombo.h"
#include "shared/FilaDeclaracion.h"

namespace
{

using annexes::frmDetVehiculos;
using Dialogo = frmDetVehiculos;
using namespace registro;

// The index given to vehiculo picks a category option, and the saved rows show what each stores:
// option 0 is A2, option 1 is A3 and option 4 is B.14.
class VehiculosTest : public RegistroFixture<Dialogo>
{
protected:
    // Action 1 with both key extras empty opens a new vehicle. The dialog stays open after each
    // save, so one script can type several vehicles in a row.
    void nuevo(std::function<void(Dialogo&)> s) { abrir("frmDetVehiculos", 1, { QString(), QString() }, std::move(s)); }
    // Action 2 opens the stored row whose category and plate are passed as the two extras. A pair
    // with no row still opens the dialog, and every save from it is then refused.
    void modificar(const char* categoria, const char* placa, std::function<void(Dialogo&)> s)
    {
        abrir("frmDetVehiculos", 2, { QString::fromLatin1(categoria), QString::fromLatin1(placa) }, std::move(s));
    }
    // mto_alquiler, mto_dep, mto_man, mto_rep and mto_com are the five expenses typed into
    // txtmonto 1 to 5, and mto_gasto is the total shown in txtmonto 6. The fixture prints a Null
    // column as NULL, so a zero expense stored empty reads NULL.
    static QStringList guardados()
    {
        return filas("SELECT cod_categ, des_placa, fec_ing, mto_adq, cod_condicion, cod_actividad, mto_alquiler, "
                     "mto_dep, mto_man, mto_rep, mto_com, mto_gasto, semana, cnumero FROM TMPF947VEHIC "
                     "WHERE DOC_ID_D = ? ORDER BY cod_categ, des_placa");
    }
    // The boxes are cleared first, so the list holds only the messages of this click. A save that
    // passes every check gives an empty list.
    QStringList aceptar(Dialogo& d)
    {
        cajas.clear();
        u.clic(d.CmdGrabar);
        return mensajes();
    }
    // A whole vehicle typed; `gastos` are the five expenses.
    void vehiculo(Dialogo& d, int categoria, const char* placa, const char* fechaIngreso, const char* costo,
        std::initializer_list<const char*> gastos)
    {
        u.clic(d.optCategVeh[categoria]);
        u.reemplazar(d.txtPlaca, QString::fromLatin1(placa));
        fecha(d.mkeFecIng, QString::fromLatin1(fechaIngreso));
        // elegir takes the first item containing the text. The expected rows show Propio stored as
        // condition 1 and Representación as activity 3.
        elegir(d.cboCondicion, QStringLiteral("Propio"));
        u.reemplazar(d.txtcosto, QString::fromLatin1(costo));
        elegir(d.cboActividad, u8("Representación"));
        int i = 1;
        // i starts at 1 because txtmonto 1 to 5 are the expenses and txtmonto 6 is the total the
        // dialog computes.
        for (const char* g : gastos)
            u.reemplazar(d.txtmonto[i++], QString::fromLatin1(g));
    }
};

// Each step completes one more field; Aceptar then stops at the next check.
TEST_F(VehiculosTest, AcceptStopsAtEachCheckInOrderWithItsMessageAndFocus)
{
    // Tomorrow as eight ddmmyyyy digits, computed from the current date at run time, so the typed
    // date is always one day ahead whenever the test runs.
    const QString manana = basic::Format(
        basic::Variant::fromDate(basic::Date().date().addDays(1)), QStringLiteral("ddmmyyyy"));
    nuevo([&](Dialogo& d) {
        struct Paso {
            std::function<void()> hacer;
            const char* mensaje;
            const char* foco;
        };
        // The steps run in order on one dialog, and each keeps what the earlier ones typed. A
        // step's message therefore proves that every earlier check now passes. The first step
        // types nothing, so the category is the first check, and the focus stays on the CmdGrabar
        // just clicked.
        const Paso pasos[] = {
            { [] {}, "Debe Seleccionar la Categoría del Vehículo.", "CmdGrabar" },
            { [&] { u.clic(d.optCategVeh[3]); }, "Debe Ingresar la placa del Vehículo", "txtPlaca" },
            { [&] { u.reemplazar(d.txtPlaca, QStringLiteral("abc-123")); }, "Registre correctamente la fecha .",
                "mkeFecIng" },
            { [&] {
                 // 31 February is impossible. The field's own message appears as the last digit is
                 // typed, and cajas was cleared just before hacer, so this list holds only that
                 // message. Aceptar then refuses the text still in the field with a second,
                 // different message.
                 fecha(d.mkeFecIng, QStringLiteral("31022015"));
                 EXPECT_EQ(mensajes(), QStringList { u8("La Fecha no es Válida.") }) << "at once when complete";
             },
                "La Fecha registrada no es Válida.", "mkeFecIng" },
            { [&] { fecha(d.mkeFecIng, QStringLiteral("31121949")); }, "La fecha registrada no es Válida.",
                "mkeFecIng" },
            { [&] { fecha(d.mkeFecIng, manana); },
                "La fecha de ingreso al patrimonio no puede ser mayor a la fecha actual", "mkeFecIng" },
            { [&] { fecha(d.mkeFecIng, QStringLiteral("15062015")); }, "Debe seleccionar la condición del bien",
                "cboCondicion" },
            { [&] { elegir(d.cboCondicion, QStringLiteral("Alquilado")); },
                "El costo de adquisición debe ser mayor  a cero 0. ", "txtcosto" },
            { [&] { u.reemplazar(d.txtcosto, QStringLiteral("000")); },
                "El costo de adquisición debe ser mayor  a cero 0. ", "txtcosto" },
            { [&] { u.reemplazar(d.txtcosto, QStringLiteral("1500")); },
                "Debe seleccionar la actividad a la que esta asignado", "cboActividad" },
            { [&] { elegir(d.cboActividad, u8("Dirección")); },
                "Los Gastos de alquiler deben ser mayor o igual a cero 0. ", "txtmonto1" },
            { [&] {
                 // Zero passes the greater-or-equal check but an empty field does not. With
                 // expenses 1 to 4 at 0, Aceptar now stops at the empty fuel expense in txtmonto5.
                 for (int i = 1; i <= 4; ++i)
                     u.reemplazar(d.txtmonto[i], QStringLiteral("0"));
             },
                "Los Gastos de combustible deben ser mayor o igual a cero 0. ", "txtmonto5" },
            { [&] {
                 // Two amounts of fifteen nines plus zeros give a total of 1,999,999,999,999,998.
                 // Each field passes its own check, but the booked total is over the maximum, and
                 // the focus stays on CmdGrabar.
                 u.reemplazar(d.txtmonto[5], QStringLiteral("999999999999999"));
                 u.reemplazar(d.txtmonto[4], QStringLiteral("999999999999999"));
             },
                "El total de gastos contabilizados excede el máximo permitido ", "CmdGrabar" },
        };
        // Each step clears the boxes and acts. It then requires exactly one message, with the
        // dialog's caption, the critical icon and the expected focus.
        for (const Paso& p : pasos) {
            cajas.clear();
            p.hacer();
            EXPECT_EQ(aceptar(d), QStringList { u8(p.mensaje) }) << p.mensaje;
            EXPECT_EQ(cajas.last().title, u8("Detalle de Vehículos"));
            EXPECT_EQ(cajas.last().icon, win::vbCritical);
            EXPECT_EQ(foco(), QString::fromLatin1(p.foco)) << p.mensaje;
        }
        // Sixteen digits, shown with the fifteen significant digits of the amounts' format.
        EXPECT_EQ(d.txtmonto[6]->Text(), QStringLiteral("2,000,000,000,000,000"));
        // Cancelar on the edited dialog asks whether to save. No leaves without writing, which the
        // empty table then confirms.
        cajas.answer(win::vbNo);
        u.clic(d.CmdCancelar);
    });
    EXPECT_TRUE(guardados().isEmpty());
}

TEST_F(VehiculosTest, NewVehiclesOneAfterAnotherTheDuplicateAndAChange)
{
    nuevo([&](Dialogo& d) {
        // Option 0 with 15 June 2015 and expenses 100, 0, 2000, 0, 50 gives a total of 100 + 0 +
        // 2000 + 0 + 50 = 2150.
        vehiculo(d, 0, "abc-123", "15062015", "1500", { "100", "0", "2000", "0", "50" });
        EXPECT_EQ(d.txtcosto->Text(), QStringLiteral("1,500")) << "shown with separators once left";
        EXPECT_EQ(d.lblCondicion->Text(), QStringLiteral("Propio"));
        EXPECT_EQ(d.txtmonto[6]->Text(), QStringLiteral("2,150"));
        // Saving a new vehicle clears every field, the category option included, for the next one.
        EXPECT_EQ(aceptar(d), QStringList());
        EXPECT_TRUE(d.isVisible()) << "a new vehicle leaves the dialog open";
        EXPECT_FALSE(d.optCategVeh[0]->Value());
        EXPECT_EQ(d.txtPlaca->Text(), QString());
        EXPECT_EQ(d.mkeFecIng->Text(), QStringLiteral("__/__/____"));
        EXPECT_EQ(d.txtmonto[6]->Text(), QStringLiteral("0"));
        EXPECT_EQ(d.lblCondicion->Text(), QString());

        // Same category and plate as the first vehicle, which was typed lower-case but stored
        // upper-cased. The key is the same, so the save is refused.
        vehiculo(d, 0, "ABC-123", "01012014", "900", { "1", "1", "1", "1", "1" });
        EXPECT_EQ(aceptar(d), QStringList { u8("Ya se registró el dato.") });
        // The same plate under option 4 is another key and saves as B.14. The values typed for the
        // refused attempt are kept, which is why this row holds 900 and 2014-01-01.
        u.clic(d.optCategVeh[4]);
        EXPECT_EQ(aceptar(d), QStringList()) << "the same plate under another category is another vehicle";

        // A category chosen is not an edit; a typed plate is.
        u.clic(d.optCategVeh[1]);
        cajas.clear();
        u.clic(d.CmdCancelar);
        EXPECT_EQ(cajas.count(), 0u);
    });
    // Rows are ordered by category, then plate, so A2 comes before B.14. The first row's zero
    // expenses read NULL, while every expense of the second is 1.
    EXPECT_EQ(guardados(),
        (QStringList { QStringLiteral("A2|ABC-123|2015-06-15|1500|1|3|100|NULL|2000|NULL|50|2150|0|000000"),
            QStringLiteral("B.14|ABC-123|2014-01-01|900|1|3|1|1|1|1|1|5|0|000000") }));

    // The change opens with its key, category and plate, both disabled, so only the other fields
    // can be edited.
    modificar("A2", "ABC-123", [&](Dialogo& d) {
        EXPECT_TRUE(d.optCategVeh[0]->Value());
        EXPECT_FALSE(d.optCategVeh[0]->isEnabled());
        EXPECT_FALSE(d.txtPlaca->isEnabled());
        EXPECT_EQ(d.mkeFecIng->Text(), QStringLiteral("15/06/2015"));
        // The stored activity 3 selects the item beginning with 3, the Representación chosen when
        // it was typed.
        EXPECT_EQ(d.cboActividad->Text().left(1), QStringLiteral("3"));
        EXPECT_FALSE(d.Modificado()) << "loading is not an edit";
        // Repairs go from 0 to 7, so mto_rep changes from NULL to 7 and the stored total becomes
        // 2150 + 7 = 2157.
        u.reemplazar(d.txtmonto[4], QStringLiteral("7"));
        EXPECT_EQ(aceptar(d), QStringList());
        EXPECT_FALSE(d.isVisible()) << "a change closes after its save";
    });
    EXPECT_EQ(guardados().first(),
        QStringLiteral("A2|ABC-123|2015-06-15|1500|1|3|100|NULL|2000|7|50|2157|0|000000"));
}

// An owned vehicle whose rent and repairs are 0: stored with those expenses empty (Null, as
// the other empty amounts), shown again as 0, and saved again unchanged.
TEST_F(VehiculosTest, ZeroExpensesAreStoredEmptyAndShownAgainAsZero)
{
    nuevo([&](Dialogo& d) {
        // Option 1 stores as A3. Rent and repairs of 0 give a total of 0 + 16000 + 4000 + 0 + 6000
        // = 26000.
        vehiculo(d, 1, "ABC-123", "15062015", "80000", { "0", "16000", "4000", "0", "6000" });
        EXPECT_EQ(d.txtmonto[6]->Text(), QStringLiteral("26,000"));
        EXPECT_EQ(aceptar(d), QStringList());
        u.clic(d.CmdCancelar);
    });
    ASSERT_EQ(guardados(),
        QStringList { QStringLiteral("A3|ABC-123|2015-06-15|80000|1|3|NULL|16000|4000|NULL|6000|26000|0|000000") });
    modificar("A3", "ABC-123", [&](Dialogo& d) {
        // Loaded expenses show without thousands separators, while the computed total in txtmonto
        // 6 shows them.
        const QStringList esperados { "0", "16000", "4000", "0", "6000" };
        for (int i = 1; i <= 5; ++i)
            EXPECT_EQ(d.txtmonto[i]->Text(), esperados.at(i - 1)) << "expense " << i;
        EXPECT_EQ(d.txtmonto[6]->Text(), QStringLiteral("26,000"));
        EXPECT_FALSE(d.Modificado());
        // A loaded record saved without edits still passes every check, its zero expenses
        // included, and the row written is identical.
        EXPECT_EQ(aceptar(d), QStringList());
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(guardados(),
        QStringList { QStringLiteral("A3|ABC-123|2015-06-15|80000|1|3|NULL|16000|4000|NULL|6000|26000|0|000000") });
}

// The row to change is gone, or holds a condition the list does not offer: nothing is written.
TEST_F(VehiculosTest, AVanishedRowOrACodeNotOfferedIsNeverWritten)
{
    // A stored row with condition 9, which the condition list does not offer. ejecutar binds the
    // fixture's RUC to the only placeholder.
    ejecutar("INSERT INTO TMPF947VEHIC (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, semana, cod_categ, des_placa, "
             "fec_ing, mto_adq, cod_condicion, cod_actividad, mto_alquiler, mto_dep, mto_man, mto_rep, mto_com, "
             "mto_gasto, cnumero) VALUES (6, ?, '2015', '0947', 0, 'A3', 'XYZ-1', '2014-02-01', '800', '9', '1', "
             "'1', '1', '1', '1', '1', '5', '000000')");
    modificar("A3", "XYZ-1", [&](Dialogo& d) {
        // The unknown code is shown in the combo marked as not valid, not swapped for an offered
        // item, and Aceptar refuses it by its code.
        EXPECT_TRUE(d.cboCondicion->Text().contains(u8("NO VÁLIDO")));
        EXPECT_EQ(aceptar(d),
            QStringList {
                shared::MensajeCodigoNoOfrecido(shared::AvisoCodigo::NoValido, QStringLiteral("9")) });
        // Cedido is stored as condition 3, and the final check shows the rest of the row
        // unchanged.
        elegir(d.cboCondicion, QStringLiteral("Cedido"));
        EXPECT_EQ(aceptar(d), QStringList());
    });
    // No row has category A4 and plate NADA-1. The dialog still opens, and every save path reports
    // the row as absent.
    modificar("A4", "NADA-1", [&](Dialogo& d) {
        EXPECT_EQ(aceptar(d), QStringList { shared::MensajeFilaAusente(shared::FilaAusente::AlGrabar) });
        u.reemplazar(d.txtcosto, QStringLiteral("5"));
        EXPECT_EQ(aceptar(d), QStringList { shared::MensajeFilaAusente(shared::FilaAusente::AlGrabar) })
            << "Aceptar";
        // Yes to the save question runs the same save. It fails with the absent-row message and
        // keeps the dialog open, so a second Cancelar answered No closes it.
        cajas.clear();
        cajas.answer(win::vbYes);
        u.clic(d.CmdCancelar);
        EXPECT_EQ(mensajes(),
            (QStringList { u8("¿El formulario ha sido modificado, desea guardar los cambios?"),
                shared::MensajeFilaAusente(shared::FilaAusente::AlGrabar) }))
            << "Salir answered Yes";
        cajas.answer(win::vbNo);
        u.clic(d.CmdCancelar);
    });
    // Only the edited XYZ-1 row exists; nothing was written for A4.
    EXPECT_EQ(guardados(), QStringList { QStringLiteral("A3|XYZ-1|2014-02-01|800|3|1|1|1|1|1|1|5|0|000000") });
}

} // namespace
