/*
 * Drives the frmUbigeo dialog through scripted modal runs and checks how it reads and writes
 * shared globals: zone mode uses gsZonaUbigeo and gsCodUbigeo, while detail mode, chosen by
 * gbUbigeoDetalle, uses gsUbigeoDetCodigo and gsUbigeoDetTexto. Each test queues a script with
 * ScriptedModal that runs against the open dialog inside ShowModal, and then inspects the globals
 * once the dialog has closed. ScriptedMessages collects message boxes so tests can count and read
 * them. As the tests use them, cmdAccion(0) accepts and cmdAccion(1) cancels.
 */
#include "support/ConBaseCompartida.h"

#include "platform/controls/UbigeoQAF.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/win/MsgBox.h"
#include "shared/SharedState.h"
#include "shared/core/BaseDatos.h"
#include "shared/core/Catalogo.h"
#include "shared/frmUbigeo.h"
#include "support/ScriptedMessages.h"
#include "support/ScriptedModal.h"

#include <gtest/gtest.h>

using namespace shared;

namespace
{

class frmUbigeoTest : public ConBaseCompartida
{
protected:
    // The globals outlive each test, so they are cleared after the base fixture is set up;
    // otherwise a code left by one test would be preselected in the next.
    void SetUp() override
    {
        ConBaseCompartida::SetUp();
        gbUbigeoDetalle = false;
        gsZonaUbigeo.clear();
        gsCodUbigeo.clear();
        gsUbigeoDetCodigo.clear();
        gsUbigeoDetTexto.clear();
    }

    // Opens the dialog as the return window's zone button does.
    void abrirZona(const QString& zona, std::function<void(frmUbigeo&)> guion)
    {
        gbUbigeoDetalle = false;
        gsZonaUbigeo = zona;
        frmUbigeo f;
        // Load runs before the caption is set, and both happen before ShowModal, so the script
        // sees the zone's settings and the caption the zone button would give.
        f.Load();
        f.setCaption("Ubigeo Zona " + gsZonaUbigeo);
        // The script has to be queued before ShowModal, which runs it and returns only once the
        // script closes the dialog.
        modal.expectWindow<frmUbigeo>(guion);
        ui::ShowModal(f);
    }

    // Opens it as the detail dialogs' "&Ubigeo" buttons do.
    void abrirDetalle(std::function<void(frmUbigeo&)> guion)
    {
        gbUbigeoDetalle = true;
        frmUbigeo f;
        modal.expectWindow<frmUbigeo>(guion);
        ui::ShowModal(f);
    }

    // Picks department, province and district by code, as a user would in the lists.
    static void elegir(controls::UbigeoQAF& u, const QString& codigo)
    {
        // The first 2 digits pick the department, the first 4 the province and all 6 the district;
        // each list's codes are read only after the choice above it is made.
        u.cboDepartamento().setListIndex(int(u.codigosDepartamento().indexOf(codigo.left(2))));
        u.cboProvincia().setListIndex(int(u.codigosProvincia().indexOf(codigo.left(4))));
        u.cboDistrito().setListIndex(int(u.codigosDistrito().indexOf(codigo)));
    }

    // modal runs the queued scripts; cajas records every box shown during the test.
    support::ScriptedModal modal;
    support::ScriptedMessages cajas;
};

TEST_F(frmUbigeoTest, ZoneSelectsTheControlSettingsAndTheOfferedPlaces)
{
    struct Caso {
        QString zona;
        QString mascara, amazonia, frontera;
        QStringList departamentos;
    };
    // Each zone sets both masks to the same value and fixes the departments offered; an empty zone
    // keeps the control's design settings and offers more departments.
    const Caso casos[] = {
        { "1", "1000000000", "T", "A", { "23", "24" } }, // frontier districts
        { "2", "0100000000", "A", "A", { "16", "17" } }, // second Amazon sub-region
        { "", "", "T", "T", { "08", "10", "15", "16", "17", "21", "23", "24", "25" } }, // design settings
    };
    for (const Caso& c : casos) {
        abrirZona(c.zona, [&](frmUbigeo& f) {
            const controls::UbigeoQAF& u = *f.UbigeoQAF1;
            EXPECT_EQ(f.Caption(), "Ubigeo Zona " + c.zona);
            EXPECT_EQ(u.regionamazonia(), c.mascara);
            EXPECT_EQ(u.zonafrontera(), c.mascara);
            EXPECT_EQ(u.selamazonia(), c.amazonia);
            EXPECT_EQ(u.selfrontera(), c.frontera);
            EXPECT_EQ(u.codigosDepartamento(), c.departamentos) << c.zona.toStdString();
            // Cancelling closes the dialog so the next case can open it again.
            f.cmdAccion(1).click();
        });
    }
}

TEST_F(frmUbigeoTest, ZoneAcceptTakesThePreselectedOrChosenCode)
{
    // A code inside zone 2 appears preselected; choosing another district and accepting writes the
    // new code back with no box.
    gsCodUbigeo = "160701";
    abrirZona("2", [](frmUbigeo& f) {
        EXPECT_EQ(f.UbigeoQAF1->codigoubigeo(), "160701");
        EXPECT_EQ(f.UbigeoQAF1->codigosProvincia(), QStringList({ "1601", "1605", "1607" }));
        elegir(*f.UbigeoQAF1, "160114");
        f.cmdAccion(0).click();
    });
    EXPECT_EQ(gsCodUbigeo, "160114");
    EXPECT_EQ(cajas.count(), 0u);
}

TEST_F(frmUbigeoTest, AcceptWithoutChoiceWarnsStaysOpenAndCancelThenReturnsTheEmptyCode)
{
    gsCodUbigeo = "150122"; // not in zone 1: nothing is preselected
    abrirZona("1", [this](frmUbigeo& f) {
        EXPECT_EQ(f.UbigeoQAF1->codigoubigeo(), "");
        // Accepting with nothing chosen shows error 39 with the stop icon under the dialog's
        // caption and leaves the dialog open.
        f.cmdAccion(0).click();
        EXPECT_TRUE(f.isVisible());
        ASSERT_EQ(cajas.count(), 1u);
        EXPECT_EQ(cajas.last().text, ObtenerError(39));
        EXPECT_EQ(cajas.last().title, "Ubigeo Zona 1");
        EXPECT_EQ(cajas.last().icon, win::vbCritical);
        f.cmdAccion(1).click();
    });
    EXPECT_EQ(gsCodUbigeo, "") << "the code is written before it is tested";
}

TEST_F(frmUbigeoTest, DetailModeReturnsTheCodeWithItsText)
{
    // In detail mode the caption is one blank; accepting writes the chosen code and its
    // TextoUbigeo text, names joined by hyphens.
    gsUbigeoDetCodigo = "150122";
    gsUbigeoDetTexto = "LIMA-LIMA-MIRAFLORES";
    abrirDetalle([](frmUbigeo& f) {
        EXPECT_EQ(f.Caption(), " ");
        EXPECT_EQ(f.UbigeoQAF1->codigoubigeo(), "150122");
        elegir(*f.UbigeoQAF1, "230402");
        // Province names end before the zone flags of their catalogue row.
        EXPECT_EQ(f.UbigeoQAF1->cboProvincia().Text(), "TARATA");
        // The dialog shows the whole geographic control.
        EXPECT_GE(f.width(), f.UbigeoQAF1->width());
        f.cmdAccion(0).click();
    });
    EXPECT_EQ(gsUbigeoDetCodigo, "230402");
    EXPECT_EQ(gsUbigeoDetTexto, TextoUbigeo("230402"));
    EXPECT_EQ(gsUbigeoDetTexto, "TACNA-TARATA-HEROES ALBARRACIN");

    // An empty code opens without a choice; Cancelar gives back what was passed in.
    gsUbigeoDetCodigo = "";
    // With an empty code the lists start unselected, and cancelling leaves both globals as they
    // were.
    gsUbigeoDetTexto = "texto anterior";
    abrirDetalle([](frmUbigeo& f) {
        EXPECT_EQ(f.UbigeoQAF1->codigoubigeo(), "");
        EXPECT_EQ(f.UbigeoQAF1->cboDepartamento().ListIndex(), -1);
        f.cmdAccion(1).click();
    });
    EXPECT_EQ(gsUbigeoDetCodigo, "");
    EXPECT_EQ(gsUbigeoDetTexto, "texto anterior");
}

} // namespace

// Opened from a dialog away from the screen's corner, it stands centred over that dialog.
TEST_F(frmUbigeoTest, OpensCentredOverTheDialogThatOpenedIt)
{
    // The opener is shown at a known place away from the screen's corner, so centring on the
    // screen would fail the check below.
    ui::Form abridor;
    abridor.setCaption(QStringLiteral("Detalle"));
    abridor.setGeometry(700, 250, 600, 420);
    abridor.Show();
    gbUbigeoDetalle = true;
    frmUbigeo f;
    modal.expectWindow<frmUbigeo>([&](frmUbigeo& d) {
        const QPoint centro = abridor.frameGeometry().center();
        // The dialog's frame centre may differ from the opener's by at most 4 pixels of Manhattan
        // distance, allowing for frame rounding.
        EXPECT_LE((d.frameGeometry().center() - centro).manhattanLength(), 4)
            << d.frameGeometry().center().x() << "," << d.frameGeometry().center().y();
        // Setting the cancel button's Value ends the run without a click.
        d.cmdAccion(1).setValue(true);
    });
    // Passing abridor makes it the dialog's owner, the one it must centre on.
    ui::ShowModal(f, &abridor);
}
