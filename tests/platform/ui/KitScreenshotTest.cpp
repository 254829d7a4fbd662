/*
 * Saves grabs of a filled-in KitTestForm for a visual check of its layout, and is skipped unless
 * DEC_SCREENSHOT names the output file. It creates a throwaway database with two BALANCE rows and
 * fills each kit control. It then binds a DataGrid to a DataControl on the tab strip's second
 * page. One grab shows the first tab; a second, taken after switching tabs, shows the grid.
 */
#include "KitTestForm.h"

#include "platform/jet/Database.h"
#include "platform/ui/DataControl.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/PictureBox.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ui;

namespace
{

// Saves a picture of the test form filled in, for a look at its layout:
//   DEC_SCREENSHOT=/tmp/kit.png xvfb-run -a env QT_QPA_PLATFORM=xcb test_platform_ui
//   --gtest_filter=KitScreenshot*
TEST(KitScreenshot, SavesThePictureOfTheTestForm)
{
    const QString out = qEnvironmentVariable("DEC_SCREENSHOT");
    if (out.isEmpty())
        GTEST_SKIP() << "set DEC_SCREENSHOT to a file name to save the picture";
    QTemporaryDir dir;
    jet::OpenOptions o;
    o.create = true;
    auto db = jet::Database::open(dir.filePath("dec.db"), o);
    // A two-row balance whose debits and credits both total 15000, matching the footers set below.
    db->Execute("CREATE TABLE BALANCE (cuenta TEXT(6), descripcion TEXT(60), debe DOUBLE, haber DOUBLE)");
    db->Execute("INSERT INTO BALANCE VALUES ('101', 'Caja', 15000, 0)");
    db->Execute("INSERT INTO BALANCE VALUES ('401', 'Tributos por pagar', 0, 15000)");

    KitTestForm form;
    form.txtValor(103).setText("12,500");
    form.txtValor(105).setText("(3,000)");
    form.txtValor(113).setText("9,500");
    form.txtNombre->setText("EMPRESA DEMOSTRACION SAC");
    form.OptRectifica(1).setValue(true);
    form.chkAnexos->setValue(1);
    form.cboBanco->AddItem("BANCO DE CREDITO");
    form.cboBanco->setListIndex(0);
    form.mkeFecha->setText("15/06/2015");
    form.SSTab1->setTabEnabled(4, false);

    // Parented to page 1, the second tab, so the data control and grid appear only after
    // setTab(1).
    auto* data = new DataControl(form.SSTab1->page(1));
    data->setDatabase(db.get());
    data->RecordSource = "SELECT * FROM BALANCE ORDER BY cuenta";
    auto* grid = new DataGrid(form.SSTab1->page(1));
    grid->Move(120, 120, 8000, 1600);
    grid->setDataSource(data);
    grid->addColumn("Cuenta", "cuenta").setWidth(900);
    grid->addColumn("Descripción", "descripcion").setWidth(3000);
    // With this format, 15000 is shown as "15,000", the same text as the footers.
    grid->addColumn("Saldos          Debe", "debe").setNumberFormat("###,###,##0");
    grid->addColumn("Saldos          Haber", "haber").setNumberFormat("###,###,##0");
    grid->setHeadLines(2);
    grid->setColumnFooters(true);
    grid->Columns(2).setFooterText("15,000");
    grid->Columns(3).setFooterText("15,000");
    // Runs RecordSource against the database bound above, filling the grid whose columns are
    // already set.
    data->Refresh();

    form.Show();
    DoEvents();
    EXPECT_TRUE(form.grab().save(out));
    form.SSTab1->setTab(1);
    DoEvents();
    // The copy's suffix is replaced, so "/tmp/kit.png" gives "/tmp/kit-grid.png" and `out` is left
    // unchanged.
    EXPECT_TRUE(form.grab().save(QString(out).replace(".png", "-grid.png")));
    form.Unload();
}

} // namespace
