// The shrinkage dialog opened through the dispatcher as the return window's shrinkage list
// opens it and worked with real keys: its checks in order, its two duplicate tests, the
// registration number that only a professional has, and a change of a stored shrinkage.
#include "AnexoPrueba.h"

#include "annexes/frmDetalleMermas.h"
#include "platform/basic/DateTime.h"
#include "platform/basic/Format.h"

namespace
{

using annexes::frmDetalleMermas;
using Dialogo = frmDetalleMermas;
using namespace registro;

// The two maker kinds are chosen by their list text. Choosing the professional leaves the
// registration number open. Choosing the body clears and locks it, as the second test shows.
const char* const kProfesional = "Profesional Independiente";
const char* const kOrganismo = "Organismo";

class MermasTest : public RegistroFixture<Dialogo>
{
protected:
    // Action 1 with four empty key parts opens the dialog for a new shrinkage. The script runs
    // while the dialog is shown.
    void nuevo(std::function<void(Dialogo&)> s)
    {
        abrir("frmDetalleMermas", 1, { QString(), QString(), QString(), QString() }, std::move(s));
    }
    // Rows come ordered by maker kind, then report number, so the expected lists compare in a
    // fixed order. Each expected row is written with its columns joined by '|'.
    static QStringList guardados()
    {
        return filas("SELECT ind_inf_tecnico, num_inf_tecnico, fec_inf_tecnico, tip_documento, num_documento, "
                     "des_nom_razon, num_colegiatura, mto_merma, cnumero FROM TMPF915MERMAS WHERE DOC_ID_D = ? "
                     "ORDER BY ind_inf_tecnico, num_inf_tecnico");
    }
    // The recorded boxes are emptied before the click, so the list holds only what this save
    // raised. An empty list means every check passed.
    QStringList grabar(Dialogo& d)
    {
        cajas.clear();
        u.clic(d.CmdGrabar);
        return mensajes();
    }
    // Fills each field in the dialog's check order. The date is always 10/03/2015. A document type
    // is picked by its two-digit code followed by "  -", the start of its list item.
    void merma(Dialogo& d, const char* elaborador, const char* informe, const char* tipo, const char* numero,
        const char* monto)
    {
        elegir(d.cboInformeElabPor, QString::fromLatin1(elaborador));
        u.reemplazar(d.txtNumInforme, QString::fromLatin1(informe));
        fecha(d.mkeFecInfTecnico, QStringLiteral("10032015"));
        elegir(d.cboTipoDoc, QString::fromLatin1(tipo) + QStringLiteral("  -"));
        u.reemplazar(d.txtNumDoc, QString::fromLatin1(numero));
        u.reemplazar(d.txtDesNomRazon, QStringLiteral("PERITOS SAC"));
        // The registration number is typed only where the box is open. Under the body kind it
        // stays locked and empty.
        if (d.txtNumColegiatura->Locked() == false)
            u.reemplazar(d.txtNumColegiatura, QStringLiteral("CAP-1"));
        u.reemplazar(d.txtMontoMerma, QString::fromLatin1(monto));
    }
};

TEST_F(MermasTest, SaveStopsAtEachCheckInOrderWithItsMessageAndFocus)
{
    // Tomorrow's date as the eight digits the masked date box takes, for the future-date check.
    const QString manana = basic::Format(
        basic::Variant::fromDate(basic::Date().date().addDays(1)), QStringLiteral("ddmmyyyy"));
    nuevo([&](Dialogo& d) {
        // Each step repairs only the fault the previous step reported, so the steps must keep the
        // dialog's own check order. A step out of place would meet an earlier check's message.
        struct Paso {
            std::function<void()> hacer;
            const char* mensaje;
            const char* foco;
        };
        const char* const fechaMal = "La registrada Fecha no es Válida.";
        const Paso pasos[] = {
            { [] {}, "Debe seleccionar quién elaboró el informe técnico.", "cboInformeElabPor" },
            { [&] { elegir(d.cboInformeElabPor, QString::fromLatin1(kProfesional)); },
                "Registre el número del informe técnico.", "txtNumInforme" },
            { [&] { u.reemplazar(d.txtNumInforme, QStringLiteral("---")); }, "El número del informe técnico es inválido.",
                "txtNumInforme" },
            { [&] { u.reemplazar(d.txtNumInforme, QStringLiteral("-12")); }, "Registre correctamente la fecha .",
                "mkeFecInfTecnico" },
            { [&] {
                 // 31/02/2015 does not exist. Its message shows as soon as the mask is full,
                 // before any save. Saving then gives the other wording, fechaMal.
                 fecha(d.mkeFecInfTecnico, QStringLiteral("31022015"));
                 EXPECT_EQ(mensajes(), QStringList { u8("La Fecha no es Válida.") }) << "at once when complete";
             },
                fechaMal, "mkeFecInfTecnico" },
            { [&] { fecha(d.mkeFecInfTecnico, QStringLiteral("31121949")); }, fechaMal, "mkeFecInfTecnico" },
            { [&] { fecha(d.mkeFecInfTecnico, manana); },
                "La fecha del informe técnico  no puede ser mayor a la fecha actual", "mkeFecInfTecnico" },
            { [&] { fecha(d.mkeFecInfTecnico, QStringLiteral("10032015")); }, "Debe seleccionar el tipo de documento.",
                "cboTipoDoc" },
            { [&] { elegir(d.cboTipoDoc, QStringLiteral("01  -")); }, "Registre el número de documento.",
                "txtNumDoc" },
            { [&] { u.reemplazar(d.txtNumDoc, QStringLiteral("1234567")); }, "El número de documento es incorrecto.",
                "txtNumDoc" },
            { [&] {
                 // Type 06 switches the number check to the RUC rule. This number fails it, while
                 // 20601778891, used two steps later, passes.
                 elegir(d.cboTipoDoc, QStringLiteral("06  -"));
                 u.reemplazar(d.txtNumDoc, QStringLiteral("20601778892"));
             },
                "El número de RUC es incorrecto.", "txtNumDoc" },
            { [&] { u.reemplazar(d.txtNumDoc, kRuc); }, "El número de RUC no debe ser igual al RUC del declarante.",
                "txtNumDoc" },
            { [&] { u.reemplazar(d.txtNumDoc, QStringLiteral("20601778891")); },
                "Registre los nombres o razón social .", "txtDesNomRazon" },
            { [&] { u.reemplazar(d.txtDesNomRazon, QStringLiteral("Peritos SAC")); },
                "Debe registrar el número de colegiatura .", "txtNumColegiatura" },
            { [&] { u.reemplazar(d.txtNumColegiatura, QStringLiteral("cap-9")); }, "Registre el monto de la merma.",
                "txtMontoMerma" },
            { [&] { u.reemplazar(d.txtMontoMerma, QStringLiteral("000")); }, "El monto de la merma debe ser mayor a 0.",
                "txtMontoMerma" },
        };
        for (const Paso& p : pasos) {
            // Cleared before the action, not only inside grabar, so the message the date step
            // raises on its own is seen alone.
            cajas.clear();
            p.hacer();
            // Each failure gives exactly one message, under the dialog's title, and puts focus on
            // the field at fault.
            EXPECT_EQ(grabar(d), QStringList { u8(p.mensaje) }) << p.mensaje;
            EXPECT_EQ(cajas.last().title, QStringLiteral("Registro de Detalle de Mermas"));
            EXPECT_EQ(foco(), QString::fromLatin1(p.foco)) << p.mensaje;
        }
        // Nothing is written while any check fails.
        EXPECT_TRUE(guardados().isEmpty());
        // Leading zeros are accepted. The stored amount is 1500.
        u.reemplazar(d.txtMontoMerma, QStringLiteral("001500"));
        EXPECT_EQ(grabar(d), QStringList());
        // After a new shrinkage is saved, the dialog clears for the next one. The registration box
        // locks again until a maker kind opens it.
        EXPECT_TRUE(d.isVisible()) << "a new shrinkage leaves the dialog open";
        EXPECT_EQ(foco(), QStringLiteral("cboInformeElabPor"));
        EXPECT_EQ(d.txtNumInforme->Text(), QString());
        EXPECT_EQ(d.cboTipoDoc->ListIndex(), -1);
        EXPECT_TRUE(d.txtNumColegiatura->Locked());
        // Nothing has been typed since the reset, so Cancelar closes without asking.
        u.clic(d.CmdCancelar);
    });
    // Maker kind 1 is the professional and document type 6 comes from "06". The registration
    // number typed as cap-9 is stored as CAP-9. The name keeps the case it was typed in.
    EXPECT_EQ(guardados(),
        QStringList { QStringLiteral("1|-12|2015-03-10|6|20601778891|Peritos SAC|CAP-9|1500|000000") });
}

TEST_F(MermasTest, TheTwoDuplicateTestsAndTheRegistrationOfATechnicalBody)
{
    nuevo([&](Dialogo& d) {
        merma(d, kProfesional, "IT-1", "01", "12345678", "100");
        EXPECT_EQ(grabar(d), QStringList());
        // The same maker kind, report number and document is the first duplicate test. The fields
        // stay as typed, so the user can correct them.
        merma(d, kProfesional, "IT-1", "01", "12345678", "200");
        EXPECT_EQ(grabar(d), QStringList { u8("Ya se registró el dato.") });
        EXPECT_EQ(d.txtMontoMerma->Text(), QStringLiteral("200")) << "the fields stay as typed";
        u.reemplazar(d.txtNumColegiatura, QStringLiteral("CAP-2"));
        // The same document under the other maker kind is the second duplicate test. It is caught
        // even though the amount and report differ.
        elegir(d.cboInformeElabPor, QString::fromLatin1(kOrganismo));
        EXPECT_EQ(d.txtNumColegiatura->Text(), QString()) << "a technical body has no registration number";
        EXPECT_TRUE(d.txtNumColegiatura->Locked());
        EXPECT_EQ(grabar(d), QStringList { u8("Ya se registró el mismo tipo y número de documento para otro tipo "
                                              "elaboración del informe técnico.") });
        cajas.clear();
        // Answering Yes to the leave question runs the save checks. Two boxes show: the question
        // and the duplicate message. The dialog stays open.
        cajas.answer(win::vbYes);
        u.clic(d.CmdCancelar);
        EXPECT_EQ(cajas.count(), 2u) << "Salir answered Yes runs the same tests";
        // A new report number under the same maker kind and document passes both duplicate tests.
        merma(d, kProfesional, "IT-2", "01", "12345678", "300");
        EXPECT_EQ(grabar(d), QStringList()) << "another report of the same maker kind";
        merma(d, kOrganismo, "IT-9", "06", "20601778891", "50");
        EXPECT_EQ(grabar(d), QStringList());
        u.clic(d.CmdCancelar);
    });
    // The body's row has kind 2 and an empty registration number.
    EXPECT_EQ(guardados(),
        (QStringList { QStringLiteral("1|IT-1|2015-03-10|1|12345678|PERITOS SAC|CAP-1|100|000000"),
            QStringLiteral("1|IT-2|2015-03-10|1|12345678|PERITOS SAC|CAP-1|300|000000"),
            QStringLiteral("2|IT-9|2015-03-10|6|20601778891|PERITOS SAC||50|000000") }));

    // A change: the key is locked; nothing typed closes without the question.
    abrir("frmDetalleMermas", 2, { QStringLiteral("1"), QStringLiteral("IT-2"), 1, QStringLiteral("12345678") },
        [&](Dialogo& d) {
            // In modify mode the stored row loads, and all four key fields are disabled.
            EXPECT_TRUE(d.cboInformeElabPor->Text().contains(QString::fromLatin1(kProfesional)));
            EXPECT_EQ(d.cboTipoDoc->Text().left(2), QStringLiteral("01"));
            EXPECT_EQ(d.txtNumColegiatura->Text(), QStringLiteral("CAP-1"));
            for (QWidget* w : std::initializer_list<QWidget*> { d.cboInformeElabPor, d.txtNumInforme, d.cboTipoDoc,
                     d.txtNumDoc })
                EXPECT_FALSE(w->isEnabled());
            cajas.clear();
            u.clic(d.CmdCancelar);
            // With nothing typed, Cancelar closes without the question.
            EXPECT_EQ(cajas.count(), 0u);
        });
    abrir("frmDetalleMermas", 2, { QStringLiteral("1"), QStringLiteral("IT-2"), 1, QStringLiteral("12345678") },
        [&](Dialogo& d) {
            u.reemplazar(d.txtMontoMerma, QStringLiteral("350"));
            // A save in modify mode closes the dialog, whereas a new shrinkage left it open.
            EXPECT_EQ(grabar(d), QStringList());
            EXPECT_FALSE(d.isVisible());
        });
    // Index 1 is the IT-2 row in the query's order. It now holds 350.
    EXPECT_EQ(guardados().at(1), QStringLiteral("1|IT-2|2015-03-10|1|12345678|PERITOS SAC|CAP-1|350|000000"));
}

} // namespace
