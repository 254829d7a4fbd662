// The donations register of box 227 (list and record dialog) opened through the dispatcher
// over a fresh workspace, as box 227 opens it: the register cycle that later registers reuse.
#include "assistants/RegistrarAsistentes.h"
#include "assistants/frmDetalleDonaciones.h"
#include "assistants/frmListDetDonaciones.h"
#include "basic/Conversions.h"
#include "basic/DateTime.h"
#include "jet/Database.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TextBox.h"
#include "shared/AbrirDetalle.h"
#include "support/ConBaseCompartida.h"
#include "support/GrillaEntera.h"
#include "support/ScriptedMessages.h"
#include "support/ScriptedModal.h"
#include "support/Usuario.h"

#include <QApplication>
#include <QClipboard>
#include <gtest/gtest.h>

namespace
{

using assistants::frmDetalleDonaciones;
using assistants::frmListDetDonaciones;

// Drives the donations register end to end over the shared workspace. Each test queues a script
// with ScriptedModal, opens the list through shared::AbrirDetalle and checks the total it hands
// back. The list's script queues the record dialog's script before clicking, so the scripts nest
// and run while each modal window is up. Clicks and typing go through test::Usuario,
// ScriptedMessages records every message box and answers with queued replies, and insertar and
// filas write and read TMPF929DONAC directly. kRuc is the declarant, whose RUC the dialog refuses
// as a donee.
const QString kRuc = QStringLiteral("20100047218");
// Valid RUCs of donees.
const QString kRucA = QStringLiteral("20500123452");
const QString kRucB = QStringLiteral("20600000005");
// The save-on-exit question that Salir and closing by the frame ask after an edit; tests compare
// against it to tell it apart from the duplicate and validation messages.
const QString kPregunta = QString::fromUtf8("¿El formulario ha sido modificado, desea guardar los cambios?");

// One donation as the user would type it. tipo is matched against the last character of each kind
// entry, and an empty tipo selects no kind. fecha is dd/mm/yyyy, and an empty descripcion is
// stored as NULL by insertar.
struct Donacion {
    const char* tipo;
    const char* ruc;
    const char* nombre;
    const char* fecha;
    const char* monto;
    const char* descripcion = "";
};

// Fixture holding the scripted modal windows, the recorded message boxes and the simulated user
// that every test's scripts share.
class Donaciones : public ConBaseCompartida
{
protected:
    void SetUp() override
    {
        ConBaseCompartida::SetUp();
        // Runs after the base SetUp so the assistant windows are registered on the fresh workspace
        // before any test opens them.
        assistants::RegistrarAsistentes();
    }

    // Opens the list as box 227 does and returns what it hands back.
    QString abrir(std::function<void(frmListDetDonaciones&)> script, bool historico = false)
    {
        // Queued before AbrirDetalle because the list runs modally: the call returns only after
        // the script has closed the window.
        modal.expectWindow<frmListDetDonaciones>(std::move(script));
        // In history mode "001" is passed alongside historico; otherwise both are empty.
        const basic::Variant r = shared::AbrirDetalle(kRuc, 0, QStringLiteral("frmAnexo227"), QString(),
            QString(), historico, historico ? QStringLiteral("001") : QString(), {});
        // A remaining count of 0 proves the list window really opened and consumed the script.
        EXPECT_EQ(modal.remaining(), 0u);
        EXPECT_TRUE(r.isString());
        // The total comes back as text: empty with no rows, otherwise with a thousands separator,
        // for example "1,750".
        return basic::CStr(r);
    }
    // Queues the record dialog's script; `boton` of the list then opens it.
    void registro(frmListDetDonaciones& l, int boton, std::function<void(frmDetalleDonaciones&)> script)
    {
        // Called inside a running list script. boton 0 opens the dialog for Nuevo and 1 for
        // Modificar, and the dialog's script must be queued before the click that opens it.
        modal.expectWindow<frmDetalleDonaciones>(std::move(script));
        u.clic(&l.cmdAccion(boton));
        EXPECT_EQ(modal.remaining(), 0u) << "the record dialog opened";
    }
    // Fills the record dialog's fields as typed.
    static void llenar(frmDetalleDonaciones& d, const Donacion& x)
    {
        auto& c = *d.cboDonacion;
        // Reset to -1 first, so that an empty tipo or one matching no entry leaves no kind
        // selected. For example, tipo "" never equals a one-character right(1).
        c.setListIndex(-1);
        for (int i = 0; i < c.ListCount(); ++i)
            if (c.List(i).right(1) == QLatin1String(x.tipo))
                c.setListIndex(i);
        d.TxtDonacion->setText(QString::fromUtf8(x.descripcion));
        d.txtNumRUC->setText(QString::fromLatin1(x.ruc));
        d.txtNombres->setText(QString::fromUtf8(x.nombre));
        d.mkeFecDonacion->setText(QString::fromLatin1(x.fecha));
        d.txtMontoDonacion->setText(QString::fromLatin1(x.monto));
    }
    static void insertar(const Donacion& x)
    {
        // Bypasses the dialog and its checks. TIP_DOC_D and tip_documento are fixed at 6, PERIODO
        // at '2015', FORMULARIO at '0947' and cnumero at '000000'. The kind is bound as a number
        // through Val, and the date as a date value.
        shared::db().Execute(
            QStringLiteral("INSERT INTO TMPF929DONAC (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, "
                           "tip_donacion, tip_documento, num_documento, des_nom_razon, "
                           "fec_donacion, mto_donacion, des_donacion, cnumero) VALUES (6, ?, "
                           "'2015', '0947', ?, 6, ?, ?, ?, ?, ?, '000000')"),
            { kRuc, basic::Val(QString::fromLatin1(x.tipo)), QString::fromLatin1(x.ruc),
                QString::fromUtf8(x.nombre),
                basic::Variant::fromDate(basic::CDate(QString::fromLatin1(x.fecha))),
                QString::fromLatin1(x.monto),
                *x.descripcion ? basic::Variant(QString::fromUtf8(x.descripcion)) : basic::Variant::null() });
    }
    // The working rows: kind|RUC|name|date|amount|description|cnumero, in storage order.
    static QStringList filas()
    {
        QStringList out;
        // Besides the documented columns, each row ends with DOC_ID_D and tip_documento. strftime
        // gives dates as dd/mm/yyyy so they compare with the typed text, and ORDER BY rowid gives
        // insertion order rather than the grid's order.
        for (const auto& r : shared::db().QueryRaw(QStringLiteral(
                 "SELECT tip_donacion, num_documento, des_nom_razon, strftime('%d/%m/%Y', fec_donacion), "
                 "mto_donacion, "
                 "des_donacion, cnumero, DOC_ID_D, tip_documento FROM TMPF929DONAC ORDER BY rowid"))) {
            QStringList c;
            for (const auto& v : r)
                c << (v.isNull() ? QStringLiteral("<null>") : basic::CStr(v));
            out << c.join(QLatin1Char('|'));
        }
        return out;
    }

    // Collects the queued window scripts and records which windows were opened.
    support::ScriptedModal modal;
    // Records each message box shown and returns the answers queued with answer().
    support::ScriptedMessages mensajes;
    test::Usuario u;
};

TEST_F(Donaciones, AddingTwoStaysOpenAndTheTotalGoesBackToTheBox)
{
    // Nuevo with two donations in one dialog session; the dialog stays open and resets after each
    // Grabar.
    const QString total = abrir([this](frmListDetDonaciones& l) {
        EXPECT_EQ(l.Caption(), "Detalle Casilla 227 - Detalle de Donaciones");
        EXPECT_EQ(l.txtTotalDonaciones->Text(), "") << "no donations: no total, not 0";
        registro(l, 0, [this](frmDetalleDonaciones& d) {
            EXPECT_EQ(d.Caption(), "Detalle de Donaciones -  Casilla 227");
            EXPECT_EQ(d.cboDonacion->ListCount(), 5);
            EXPECT_EQ(d.cboDonacion->List(0).size(), 171)
                << "the description in 170 characters, then the code";
            EXPECT_FALSE(d.TxtDonacion->isVisible());
            // Kind 9 makes the description box appear, so LIBROS is stored; the second donation
            // leaves it hidden and stores NULL.
            llenar(d, { "9", "20500123452", "ASOCIACION UNO", "01/01/2015", "1500", "LIBROS" });
            EXPECT_TRUE(d.TxtDonacion->isVisible()) << "kind 9 asks for a description";
            u.clic(&d.cmdAccion(0));
            EXPECT_TRUE(d.isVisible()) << "adding stays open for the next donation";
            EXPECT_EQ(d.txtNumRUC->Text(), "");
            EXPECT_EQ(d.mkeFecDonacion->Text(), "__/__/____");
            EXPECT_EQ(d.cboDonacion->ListIndex(), -1);
            EXPECT_FALSE(d.TxtDonacion->isVisible());
            EXPECT_TRUE(d.txtNumRUC->hasFocus());
            // After the reset nothing counts as edited, so the final Salir closes without asking.
            EXPECT_FALSE(d.bCambio);
            llenar(d, { "1", "20600000005", "FUNDACION DOS", "31/12/2015", "250" });
            u.clic(&d.cmdAccion(0));
            // Salir on the untouched, freshly reset dialog closes it and returns control to the
            // list script.
            u.clic(&d.cmdAccion(1));
        });
        // 1500 + 250 = 1750, shown with a thousands separator.
        EXPECT_EQ(l.txtTotalDonaciones->Text(), "1,750");
        EXPECT_EQ(l.grdDetalleCasilla->RowCount(), 2);
        EXPECT_EQ(l.grdDetalleCasilla->Row(), 0);
        // The kind shows as the first 19 characters of its description (rows in the key's order).
        EXPECT_EQ(l.grdDetalleCasilla->Columns(QStringLiteral("tip_donacion")).CellText(0), "En Efectivo");
        EXPECT_EQ(
            l.grdDetalleCasilla->Columns(QStringLiteral("tip_donacion")).CellText(1), "Otros (Especificar)");
        EXPECT_FALSE(l.grdDetalleCasilla->Columns(QStringLiteral("tip_documento")).Visible());
        support::ExpectGridShowsWholeTexts(*l.grdDetalleCasilla, "donaciones");
        // Salir on the list ends the script and lets AbrirDetalle return the total.
        u.clic(&l.cmdAccion(3));
    });
    EXPECT_EQ(total, "1,750");
    // Neither save nor exit showed any message box.
    EXPECT_TRUE(mensajes.boxes().empty()) << mensajes.last();
    // Storage keeps insertion order, while the grid lists rows in the key's order.
    EXPECT_EQ(filas(),
        (QStringList { "9|20500123452|ASOCIACION UNO|01/01/2015|1500|LIBROS|000000|20100047218|6",
            "1|20600000005|FUNDACION DOS|31/12/2015|250|<null>|000000|20100047218|6" }));
}

TEST_F(Donaciones, ModificarKeepsTheKeyAndTheRowEliminarAsksFirst)
{
    // Two seeded rows, so the list opens with a total of 100 + 200 = 300.
    insertar({ "1", "20500123452", "UNO", "10/03/2015", "100" });
    insertar({ "2", "20600000005", "DOS", "11/03/2015", "200" });
    abrir([this](frmListDetDonaciones& l) {
        EXPECT_EQ(l.txtTotalDonaciones->Text(), "300");
        // Select the second row so Modificar loads kind 2, RUC B.
        l.grdDetalleCasilla->setRow(1);
        registro(l, 1, [this](frmDetalleDonaciones& d) {
            EXPECT_EQ(d.txtNumRUC->Text(), kRucB);
            EXPECT_EQ(d.mkeFecDonacion->Text(), "11/03/2015");
            EXPECT_EQ(d.CodigoDonacion(), "2");
            EXPECT_EQ(d.txtNombres->Text(), "DOS");
            // In Modificar, the kind, RUC and date that identify the donation cannot be changed.
            for (QWidget* w :
                std::initializer_list<QWidget*> { d.cboDonacion, d.txtNumRUC, d.mkeFecDonacion })
                EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
            EXPECT_FALSE(d.bCambio) << "a freshly loaded donation is clean";
            // Replacing the amount is an edit, so Grabar stores it and closes the dialog.
            u.reemplazar(d.txtMontoDonacion, QStringLiteral("2000"));
            u.clic(&d.cmdAccion(0));
            EXPECT_FALSE(d.isVisible()) << "a changed donation closes the dialog";
        });
        EXPECT_EQ(l.grdDetalleCasilla->Row(), 1) << "the changed row stays current";
        // 100 + 2000 = 2100 once the second row holds 2000.
        EXPECT_EQ(l.txtTotalDonaciones->Text(), "2,100");

        // No: nothing goes, the first row is current again.
        mensajes.answer(win::vbNo);
        // Eliminar asks with the list's caption as the title.
        u.clic(&l.cmdAccion(2));
        EXPECT_EQ(mensajes.last().text, QString::fromUtf8("¿ Esta seguro de eliminar el registro ? "));
        EXPECT_EQ(mensajes.last().title, l.Caption());
        EXPECT_EQ(l.grdDetalleCasilla->RowCount(), 2);
        EXPECT_EQ(l.grdDetalleCasilla->Row(), 0);
        l.grdDetalleCasilla->setRow(1);
        // Yes deletes the selected second row, leaving only the first and a total of 100.
        mensajes.answer(win::vbYes);
        u.clic(&l.cmdAccion(2));
        EXPECT_EQ(l.grdDetalleCasilla->RowCount(), 1);
        EXPECT_EQ(l.txtTotalDonaciones->Text(), "100");
        u.clic(&l.cmdAccion(3));
    });
    // The modified row was the one deleted, so only the untouched first row remains in storage.
    EXPECT_EQ(filas(), (QStringList { "1|20500123452|UNO|10/03/2015|100|<null>|000000|20100047218|6" }));
}

TEST_F(Donaciones, AnEmptyListRefusesModificarAndEliminar)
{
    const QString total = abrir([this](frmListDetDonaciones& l) {
        // Modificar and Eliminar on an empty list each show one message; Salir shows none.
        u.clic(&l.cmdAccion(1));
        u.clic(&l.cmdAccion(2));
        u.clic(&l.cmdAccion(3));
    });
    // No rows: the total handed back is empty, not "0".
    EXPECT_EQ(total, "");
    ASSERT_EQ(mensajes.count(), 2u);
    EXPECT_EQ(mensajes.boxes()[0].text, "No existen datos para modificar.");
    EXPECT_EQ(mensajes.boxes()[1].text, "No existen datos para eliminar.");
    EXPECT_EQ(mensajes.boxes()[1].title, "Error");
}

// From 50 donations on Nuevo opens nothing; at 49 the dialog opens and may take several.
TEST_F(Donaciones, FiftyDonationsAtMost)
{
    // Seeds 49 rows with distinct RUCs so no two collide. The day is i % 28 + 1, zero-padded: i =
    // 27 gives 28/01/2015 and i = 28 gives 01/01/2015. Odd i get kind 1 and even i kind 2.
    for (int i = 1; i <= 49; ++i) {
        const QByteArray fecha
            = QStringLiteral("%1/01/2015").arg(i % 28 + 1, 2, 10, QLatin1Char('0')).toLatin1();
        const QByteArray ruc = QByteArray::number(20000000000LL + i);
        insertar({ i % 2 ? "1" : "2", ruc.constData(), "X", fecha.constData(), "1" });
    }
    abrir([this](frmListDetDonaciones& l) {
        // Opened at 49 rows, the dialog accepts two more and reaches 51: the limit is checked only
        // when Nuevo is pressed.
        registro(l, 0, [this](frmDetalleDonaciones& d) {
            for (const char* ruc : { "20500123452", "20600000005" }) {
                llenar(d, { "3", ruc, "Y", "05/05/2015", "10" });
                u.clic(&d.cmdAccion(0));
            }
            u.clic(&d.cmdAccion(1));
        });
        // 49 seeded rows plus 2 added.
        EXPECT_EQ(l.grdDetalleCasilla->RowCount(), 51);
        // At 51 rows Nuevo refuses with one critical message that quotes the current count, and
        // opens no dialog.
        u.clic(&l.cmdAccion(0));
        ASSERT_EQ(mensajes.count(), 1u);
        EXPECT_EQ(mensajes.last().text,
            " Solo deben registrarse las 50 principales donaciones. Estan registradas 51");
        EXPECT_EQ(mensajes.last().icon, win::vbCritical);
        EXPECT_EQ(mensajes.last().title, l.Caption());
        u.clic(&l.cmdAccion(3));
    });
}

TEST_F(Donaciones, EachCheckInItsOrder)
{
    struct Caso {
        Donacion d;
        const char* mensaje;
    };
    // Each case passes every earlier check and fails only the one named, so the order of the cases
    // is the order of the checks.
    const Caso casos[] = {
        { { "", "20500123452", "A", "01/02/2015", "1" },
            "Debe seleccionar la modalidad de donación efectuada" },
        { { "9", "20500123452", "A", "01/02/2015", "1", "  " }, "Debe especificar la donación" },
        { { "1", " ", "A", "01/02/2015", "1" }, "Debe registrar el número de RUC " },
        { { "1", "20500123453", "A", "01/02/2015", "1" }, "El  número de RUC registrado no es válido" },
        { { "1", "20100047218", "A", "01/02/2015", "1" },
            "El  número de RUC registrado no debe ser igual al RUC del declarante." },
        { { "1", "20500123452", " ", "01/02/2015", "1" },
            "Debe registrar Apellidos y Nombres, o Razón Social" },
        { { "1", "20500123452", "A", "", "1" }, "Debe registrar la Fecha de Donación." },
        { { "1", "20500123452", "A", "12/0_/2015", "1" }, "La Fecha de Donación No es Válida " },
        { { "1", "20500123452", "A", "31/02/2015", "1" }, "La Fecha de donación no es Válida " },
        { { "1", "20500123452", "A", "31/12/2014", "1" }, "La Fecha de Donación Registrada No es Válida" },
        { { "1", "20500123452", "A", "01/01/2016", "1" }, "La Fecha de Donación Registrada No es Válida" },
        { { "1", "20500123452", "A", "01/01/2015", "" }, "Debe registrar el monto de la donación" },
        { { "1", "20500123452", "A", "01/01/2015", "000" }, "El monto de la donación No puede ser 0. " },
    };
    abrir([&](frmListDetDonaciones& l) {
        registro(l, 0, [&](frmDetalleDonaciones& d) {
            for (const Caso& c : casos) {
                SCOPED_TRACE(c.mensaje);
                // Cleared for each case so that last() is this case's message; ASSERT_GE tolerates
                // more than one box.
                mensajes.clear();
                llenar(d, c.d);
                u.clic(&d.cmdAccion(0));
                ASSERT_GE(mensajes.count(), 1u);
                EXPECT_EQ(mensajes.last().text, QString::fromUtf8(c.mensaje));
                EXPECT_EQ(mensajes.last().icon, win::vbCritical);
                EXPECT_EQ(mensajes.last().title, d.Caption());
                // A failed Grabar keeps every field as typed.
                EXPECT_EQ(d.txtNumRUC->Text(), QString::fromLatin1(c.d.ruc)) << "the fields stay as typed";
            }
            // Kind 1 with a description typed and hidden is accepted.
            llenar(d, { "1", "20500123452", "A", "01/01/2015", "5", "OCULTA" });
            mensajes.clear();
            u.clic(&d.cmdAccion(0));
            // The earlier cases stored nothing, so this is the only row saved.
            EXPECT_EQ(mensajes.count(), 0u);
            u.clic(&d.cmdAccion(1));
        });
        u.clic(&l.cmdAccion(3));
    });
    // The hidden description is still stored with the kind 1 row.
    EXPECT_EQ(filas(), (QStringList { "1|20500123452|A|01/01/2015|5|OCULTA|000000|20100047218|6" }));
}

// The same kind, RUC and date twice is refused, by Grabar and by Salir's Yes alike (which
// would otherwise overwrite the stored donation); another kind on the same day is a new row.
TEST_F(Donaciones, ADuplicateIsNeverSavedOverTheStoredOne)
{
    insertar({ "1", "20500123452", "PRIMERA", "05/05/2015", "100" });
    const QString duplicado
        = QString::fromUtf8("Ya existe registrada una donación para ese número de RUC y Fecha");
    abrir([&](frmListDetDonaciones& l) {
        registro(l, 0, [&](frmDetalleDonaciones& d) {
            // Same kind, RUC and date as the seeded row; only the name and amount differ.
            llenar(d, { "1", "20500123452", "OTRA", "05/05/2015", "999" });
            u.clic(&d.cmdAccion(0));
            EXPECT_EQ(mensajes.last().text, duplicado);
            EXPECT_EQ(d.txtNombres->Text(), "OTRA");
            // Yes to the save question on Salir runs the same save, which is refused again as a
            // duplicate.
            mensajes.answer(win::vbYes);
            u.clic(&d.cmdAccion(1));
            // Box 0 is Grabar's duplicate message, box 1 the question and box 2 the second
            // duplicate refusal.
            EXPECT_EQ(mensajes.boxes()[1].text, kPregunta);
            EXPECT_EQ(mensajes.last().text, duplicado);
            EXPECT_TRUE(d.isVisible()) << "Salir's Yes keeps the dialog open on a duplicate";
            // Entry 1 is kind 2, as the stored row shows, so the donation no longer collides.
            d.cboDonacion->setListIndex(1);
            mensajes.answer(win::vbYes);
            u.clic(&d.cmdAccion(1));
            // Yes now saves the donation and closes the dialog.
            EXPECT_FALSE(d.isVisible());
        });
        u.clic(&l.cmdAccion(3));
    });
    EXPECT_EQ(filas(),
        (QStringList { "1|20500123452|PRIMERA|05/05/2015|100|<null>|000000|20100047218|6",
            "2|20500123452|OTRA|05/05/2015|999|<null>|000000|20100047218|6" }));
}

TEST_F(Donaciones, SalirAsksOnlyAfterAnEdit)
{
    abrir([&](frmListDetDonaciones& l) {
        // Untouched: closes without a question.
        registro(l, 0, [&](frmDetalleDonaciones& d) { u.clic(&d.cmdAccion(1)); });
        EXPECT_EQ(mensajes.count(), 0u);
        // The RUC alone counts as an edit; Cancel keeps it, No drops it.
        registro(l, 0, [&](frmDetalleDonaciones& d) {
            // Typing filters the RUC to digits: "2050a0123452" becomes 20500123452.
            u.escribir(d.txtNumRUC, QStringLiteral("2050a0123452"));
            EXPECT_EQ(d.txtNumRUC->Text(), kRucA) << "digits only";
            u.escribir(d.txtNombres, QStringLiteral("ñandú s.a."));
            EXPECT_EQ(d.txtNombres->Text(), QString::fromUtf8("ÑANDÚ S.A.")) << "upper-cased";
            // The dot and the minus are dropped: "1.5-0" becomes 150.
            u.escribir(d.txtMontoDonacion, QStringLiteral("1.5-0"));
            EXPECT_EQ(d.txtMontoDonacion->Text(), "150") << "whole units only";
            // Cancel on the save question keeps the dialog open with its fields.
            mensajes.answer(win::vbCancel);
            u.clic(&d.cmdAccion(1));
            EXPECT_EQ(mensajes.last().text, kPregunta);
            EXPECT_EQ(mensajes.last().buttons, win::vbYesNoCancel);
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(d.txtNumRUC->Text(), kRucA);
            // Closing the window by its frame asks the same question.
            mensajes.clear();
            mensajes.answer(win::vbNo);
            u.cerrar(&d);
            // Lets the close event, and the question it raises, run before the checks.
            ui::DoEvents();
            ASSERT_EQ(mensajes.count(), 1u);
            EXPECT_EQ(mensajes.last().text, kPregunta);
            EXPECT_FALSE(d.isVisible());
        });
        u.clic(&l.cmdAccion(3));
    });
    // No on the frame-close question discarded the donation, so nothing was stored.
    EXPECT_TRUE(filas().isEmpty());
}

TEST_F(Donaciones, TheDateSaysSoWhileTyped)
{
    abrir([&](frmListDetDonaciones& l) {
        registro(l, 0, [&](frmDetalleDonaciones& d) {
            // Clicking and pressing Home puts the cursor at the start of the mask, so the digits
            // fill it from the day onward.
            u.clic(d.mkeFecDonacion);
            u.tecla(Qt::Key_Home);
            u.teclear(QStringLiteral("3102201"));
            EXPECT_EQ(mensajes.count(), 0u) << "not yet complete";
            // The eighth digit completes 31/02/2015, an invalid date, which is reported
            // immediately while focus stays in the field.
            u.teclear(QStringLiteral("5"));
            ASSERT_EQ(mensajes.count(), 1u);
            EXPECT_EQ(mensajes.last().text, QString::fromUtf8("La Fecha no es Válida."));
            EXPECT_TRUE(d.mkeFecDonacion->hasFocus());
            // The typed date counts as an edit, so Salir asks; No closes without saving.
            mensajes.answer(win::vbNo);
            u.clic(&d.cmdAccion(1));
        });
        u.clic(&l.cmdAccion(3));
    });
}

TEST_F(Donaciones, HistoryModeOnlyLeaves)
{
    insertar({ "4", "20500123452", "UNO", "10/03/2015", "1500" });
    const QString total = abrir(
        [&](frmListDetDonaciones& l) {
            // History mode disables Nuevo, Modificar and Eliminar; only Salir works.
            for (int i = 0; i < 3; ++i)
                EXPECT_FALSE(l.cmdAccion(i).isEnabled()) << i;
            // Double click on a cell of the first row, which in normal mode opens the record
            // dialog.
            u.dobleClicEn(l.grdDetalleCasilla->viewport(),
                l.grdDetalleCasilla->visualRect(l.grdDetalleCasilla->model()->index(0, 6)).center());
            u.clic(&l.cmdAccion(3));
        },
        true);
    // The seeded amount of 1500 still comes back as the total in history mode.
    EXPECT_EQ(total, "1,500");
    // Only the list window itself was opened.
    EXPECT_EQ(modal.opened().size(), 1u) << "a double click opens nothing";
}

// A double click on a row changes it, as Modificar does.
TEST_F(Donaciones, DoubleClickModifies)
{
    insertar({ "4", "20500123452", "UNO", "10/03/2015", "1500" });
    abrir([&](frmListDetDonaciones& l) {
        // Queued before the double click, which opens the dialog loaded with the row, as Modificar
        // does.
        modal.expectWindow<frmDetalleDonaciones>([&](frmDetalleDonaciones& d) {
            EXPECT_EQ(d.txtNombres->Text(), "UNO");
            u.clic(&d.cmdAccion(1));
        });
        u.dobleClicEn(l.grdDetalleCasilla->viewport(),
            l.grdDetalleCasilla->visualRect(l.grdDetalleCasilla->model()->index(0, 6)).center());
        // The double click really opened the dialog and ran its script.
        EXPECT_EQ(modal.remaining(), 0u);
        u.clic(&l.cmdAccion(3));
    });
}

} // namespace
