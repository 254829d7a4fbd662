// A user's road: a new return answered "Si" to the trial-balance question, one account typed
// through the account dialog, then a file with a bad line imported from a folder picked in the
// import dialog.
#include "roads/IdentificacionRoad.h"

#include "jet/Database.h"
#include "platform/basic/Strings.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/FileLists.h"
#include "platform/ui/TabStrip.h"
#include "platform/ui/TextBox.h"
#include "platform/win/MsgBox.h"
#include "trialbalance/RegistrarBalance.h"
#include "trialbalance/frmDetalleBalance.h"
#include "trialbalance/frmTransferencia.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace roads
{
namespace
{

// Fixture for the trial-balance road: it runs the identification road's setup first, then
// registers the trial-balance part, so every test here starts with both in place.
class BalanceRoad : public IdentificacionRoad
{
protected:
    void SetUp() override
    {
        IdentificacionRoad::SetUp();
        // Called after the base setup, so registration runs on the state that setup leaves.
        trialbalance::RegistrarBalance();
    }
    // Clicks the grid's row of `codigo`, scrolled into view as a user would.
    void filaDe(ui::DataGrid& g, const QString& codigo)
    {
        // The column is found by its name, so the helper does not depend on the grid's column
        // order.
        const int c = g.Columns(QStringLiteral("codigo")).ColIndex();
        for (int r = 0; r < g.RowCount(); ++r)
            if (g.Columns(c).CellText(r) == codigo) {
                const QModelIndex i = g.model()->index(r, c);
                // Scrolling first keeps the row's rectangle inside the viewport; a row off screen
                // would get a click at a point the grid does not show.
                g.scrollTo(i);
                u.clicEn(g.viewport(), g.visualRect(i).center());
                return;
            }
        // A non-fatal failure: the road goes on, and the later expectations report what the
        // missing click caused.
        ADD_FAILURE() << "no row " << codigo.toStdString();
    }
    // Reads one column of an account in the working table and returns an empty string when there
    // is no such row or the value is NULL; the column name goes into the SQL text, while the code
    // is bound as a parameter.
    static QString monto(const QString& codigo, const char* columna)
    {
        const auto r = shared::db().QueryRaw(
            QStringLiteral("SELECT %1 FROM TMPF947BALANCE WHERE codigo = ?").arg(QLatin1String(columna)),
            { codigo });
        return r.isEmpty() || r[0][0].isNull() ? QString() : r[0][0].toString();
    }
};

TEST_F(BalanceRoad, UnBalanceAManoYDesdeUnArchivoConUnaLineaMala)
{
    // The folder sits under the home folder because the import dialog is browsed from there down;
    // QTemporaryDir removes it when the test ends.
    QTemporaryDir carpeta(QDir::homePath() + QStringLiteral("/balance-XXXXXX"));
    ASSERT_TRUE(carpeta.isValid());
    {
        // The file name uses the same stem as the error report read at the end, which swaps the
        // folder for gsRutaRpt and the extension for .Err.
        QFile a(carpeta.path() + QStringLiteral("/0947") + kRuc + QStringLiteral("2015.TXT"));
        ASSERT_TRUE(a.open(QIODevice::WriteOnly));
        // Three CR LF lines of nine "|"-closed fields; the third line's account, 999, is the one
        // the import rejects.
        a.write("101|2000||0||||||\r\n6011|||900||||||\r\n999|1||1||||||\r\n");
    }
    // A known clipboard text gives the blocked paste something to insert and lets the test prove
    // the clipboard is left untouched.
    QApplication::clipboard()->setText(QStringLiteral("999"));

    nueva([&](Frm917& f) {
        contribuyente(f);
        responder(f, DatosGenerales, "OptITF", 0);
        // Index 1 of OptActEco is the "Si" that opens the trial-balance tab.
        responder(f, DatosGenerales, "OptActEco", 1);
        responder(f, Exoneracion, "OptDonaciones", 0);
        responder(f, Exoneracion, "OptBeneficiosTrib", 0);
        responder(f, Reorganizacion, "OptReorganizacion", 0);
        responder(f, Reorganizacion, "OptItan", 0);
        u.pestana(*f.SSTab1, f.SSTab1->TabCaption(1));
        u.pestana(*f.SSTab3, QString::fromUtf8("Balance de Comprobación"));
        ui::DataGrid& g = f.grid(QStringLiteral("grdBalanceAPP"));

        // By hand: one balance account through "&Detalle".
        filaDe(g, QStringLiteral("101"));
        // The script is registered before the click that opens the modal dialog, because it only
        // runs once the dialog shows.
        modales.expectWindow<trialbalance::frmDetalleBalance>([&](trialbalance::frmDetalleBalance& d) {
            u.escribir(&d.txtSaldoIni(0), QStringLiteral("100"));
            u.tecla(Qt::Key_Return);
            // Pending events are processed so the focus move caused by Enter has happened before
            // it is checked.
            QApplication::processEvents();
            EXPECT_EQ(QApplication::focusWidget(), &d.txtSaldoIni(1)) << "Enter moves on";
            u.escribir(&d.txtMovEjer(0), QStringLiteral("5a.0"));
            EXPECT_EQ(d.txtMovEjer(0).Text(), QStringLiteral("50")) << "digits only";
            u.clic(&d.txtMovEjer(1));
            u.tecla(Qt::Key_V, Qt::ControlModifier);
            u.tecla(Qt::Key_Insert, Qt::ShiftModifier);
            EXPECT_EQ(d.txtMovEjer(1).Text(), QString()) << "no paste";
            EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("999")) << "the clipboard is kept";
            // The account's derived total adds the opening 100 to the movement 50, giving 150.
            EXPECT_EQ(d.txtCuentasBalance(0).Text(), QStringLiteral("150"));
            u.boton(&d, QStringLiteral("Aceptar"));
            u.boton(&d, QStringLiteral("Salir"));
        });
        u.clic(f.cmdDetalleBalance);
        // Aceptar wrote 150 into the working table, and box 241 shows the same amount.
        EXPECT_EQ(monto(QStringLiteral("101"), "cuenta_bal_a"), QStringLiteral("150"));
        EXPECT_EQ(f.txtValor(241).Text(), QStringLiteral("150"));

        // From a file: the folder picked from the home folder down.
        cajas.answer(win::vbYes); // the balance holds amounts: it asks first
        modales.expectWindow<trialbalance::frmTransferencia>([&](trialbalance::frmTransferencia& d) {
            // The drive list starts at home, and the directory list below it is searched for the
            // temporary folder by the path each item stores; if no item matches, nothing is opened
            // and the file count below fails.
            u.elegir(d.Drive1, QDir::homePath());
            ui::DirList& dirs = *d.DirDirectorio;
            for (int i = 0; i < dirs.count(); ++i)
                if (dirs.item(i)->data(Qt::UserRole).toString() == carpeta.path()) {
                    dirs.scrollToItem(dirs.item(i));
                    u.dobleClicEn(dirs.viewport(), dirs.visualItemRect(dirs.item(i)).center());
                    break;
                }
            EXPECT_EQ(d.flFiles->ListCount(), 1) << "the file is in the folder";
            u.boton(&d, QStringLiteral("Aceptar"));
            // Only the 999 line is rejected; the other two lines go in.
            EXPECT_EQ(d.lblRechazados->Caption(), QStringLiteral("1 Rechazados"));
            u.boton(&d, QStringLiteral("Salir"));
        });
        u.clic(f.CmdImportar);
        // The file's 2000 now stands for account 101, and box 241 follows it rather than the 150
        // typed earlier.
        EXPECT_EQ(monto(QStringLiteral("101"), "saldos_ini_d"), QStringLiteral("2000"));
        EXPECT_EQ(monto(QStringLiteral("6011"), "result_nat_p"), QStringLiteral("900"));
        EXPECT_EQ(f.txtValor(241).Text(), QStringLiteral("2000"));
        EXPECT_EQ(f.txtValor(243).Text(), QStringLiteral("900"));
        // Asserted first, because last() on an empty list cannot be read.
        ASSERT_FALSE(cajas.boxes().empty());
        EXPECT_TRUE(cajas.last().text.contains(QStringLiteral("tiene errores. Verifique los errores en: ")));

        // The next opening starts in the folder the user imported from, where the file is.
        cajas.answer(win::vbYes);
        modales.expectWindow<trialbalance::frmTransferencia>([&](trialbalance::frmTransferencia& d) {
            // Compared with the cleaned path, so two spellings of the same folder still match.
            EXPECT_EQ(d.DirDirectorio->Path(), QDir::cleanPath(carpeta.path()));
            EXPECT_EQ(d.flFiles->ListCount(), 1);
            u.boton(&d, QStringLiteral("Salir"));
        });
        u.clic(f.CmdImportar);

        cajas.answer(win::vbNo); // leave without saving
        u.boton(&f, QStringLiteral("Salir"));
    });
    // The report is read only after the form has closed, from the report folder, with the import
    // file's stem and the .Err extension.
    const QString err = shared::gsRutaRpt + QStringLiteral("/0947") + kRuc + QStringLiteral("2015.Err");
    QFile e(err);
    ASSERT_TRUE(e.open(QIODevice::ReadOnly)) << err.toStdString();
    // The user opens it in a text editor: UTF-8, with CR LF.
    EXPECT_TRUE(e.readAll().contains("999      El codigo de cuenta no es v\xc3\xa1lido\r\n"));
}

} // namespace
} // namespace roads
