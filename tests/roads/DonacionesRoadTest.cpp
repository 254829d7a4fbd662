// The donations of a new return as an accountant records them, by clicks and keys only:
// answer "Si" to the donations question, Enter in box 227, add two donations through their
// dialog, see their total in the box, change one and delete the other, save, and find the
// donation again when the return is opened with Modificar.
#include "IdentificacionRoad.h"

#include "assistants/frmDetalleDonaciones.h"
#include "assistants/frmListDetDonaciones.h"
#include "platform/basic/Conversions.h"
#include "platform/jet/Database.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/TabStrip.h"
#include "platform/ui/TextBox.h"
#include "shell/FrmContAbrir.h"

#include <QStringList>
#include <vector>

namespace roads
{
namespace
{

using assistants::frmDetalleDonaciones;
using assistants::frmListDetDonaciones;

// Donations are reached only through box 227's register. These helpers queue its scripts, fill its
// dialog, pick its rows and read the tables back.
class DonacionesRoad : public IdentificacionRoad
{
protected:
    // Enter in box 227: `guion` works the donations list.
    void casilla227(Frm917& f, std::function<void(frmListDetDonaciones&)> guion)
    {
        // The script is queued before Enter so it is waiting when the register opens; remaining 0
        // afterwards shows that it did open.
        modales.expectWindow<frmListDetDonaciones>(std::move(guion));
        mostrar(&f.txtValor(227));
        u.clic(&f.txtValor(227));
        u.tecla(Qt::Key_Return);
        EXPECT_EQ(modales.remaining(), 0u) << "Enter in box 227 opens its register";
    }
    // Types a donation into the record dialog and saves it.
    void donacion(frmDetalleDonaciones& d, const QString& tipo, const char* ruc, const char* nombre,
        const char* fecha, const char* monto)
    {
        u.elegir(d.cboDonacion, tipo, true);
        u.escribir(d.txtNumRUC, QString::fromLatin1(ruc));
        u.escribir(d.txtNombres, QString::fromLatin1(nombre));
        u.clic(d.mkeFecDonacion);
        // Home puts the cursor at the start of the date mask, so eight digits such as 10032015
        // fill it from the first place.
        u.tecla(Qt::Key_Home);
        u.teclear(QString::fromLatin1(fecha));
        u.escribir(d.txtMontoDonacion, QString::fromLatin1(monto));
        // Button 0 saves and leaves the dialog open for the next donation, which is why two are
        // typed in one dialog before button 1.
        u.clic(&d.cmdAccion(0));
    }
    void fila(frmListDetDonaciones& l, int n)
    {
        auto* g = l.grdDetalleCasilla;
        // Clicks the centre of column 6 of row n in the grid's viewport, as a mouse would, to
        // select that donation.
        u.clicEn(g->viewport(), g->visualRect(g->model()->index(n, 6)).center());
    }
    static QStringList donaciones(const QString& tabla)
    {
        QStringList out;
        // Rows come in insertion order, with the date as dd/mm/yyyy and the columns joined by |. A
        // stored row reads like 4|20600000005|FUNDACION DOS|20/06/2015|300.
        for (const auto& r : shared::db().QueryRaw(
                 QStringLiteral("SELECT tip_donacion, num_documento, des_nom_razon, strftime('%d/%m/%Y', "
                                "fec_donacion), mto_donacion FROM %1 WHERE DOC_ID_D = ? ORDER BY rowid")
                     .arg(tabla),
                 { kRuc })) {
            QStringList c;
            for (const auto& v : r)
                c << basic::CStr(v);
            out << c.join(QLatin1Char('|'));
        }
        return out;
    }
};

TEST_F(DonacionesRoad, TwoDonationsAddedChangedDeletedSavedAndFoundAgain)
{
    nueva([&](Frm917& f) {
        contribuyente(f);
        // Only the donations question gets option 1; every other listed question gets option 0.
        const std::pair<const char*, int> respuestas[]
            = { { "OptRectifica", 0 }, { "OptITF", 0 }, { "OptActEco", 0 }, { "OptTipoCont", 0 },
                  { "OptInafectacion", 0 }, { "OptConvEstab", 0 }, { "OptBeneficiosTrib", 0 },
                  { "OptDonaciones", 1 }, { "OptReorganizacion", 0 }, { "OptItan", 0 } };
        for (auto [arreglo, i] : respuestas) {
            QWidget* o = &f.opcion(QString::fromLatin1(arreglo))(i);
            mostrar(o);
            u.clic(o);
        }

        // Two donations, 1500 and 250, give the total 1,750. It shows both in the register and,
        // after button 3 closes it, in box 227.
        casilla227(f, [&](frmListDetDonaciones& l) {
            modales.expectWindow<frmDetalleDonaciones>([&](frmDetalleDonaciones& d) {
                donacion(
                    d, QStringLiteral("En Efectivo"), "20500123452", "ASOCIACION UNO", "10032015", "1500");
                donacion(d, QStringLiteral("En Bienes Inmuebles"), "20600000005", "FUNDACION DOS", "20062015",
                    "250");
                u.clic(&d.cmdAccion(1));
            });
            u.clic(&l.cmdAccion(0));
            EXPECT_EQ(l.txtTotalDonaciones->Text(), QStringLiteral("1,750"));
            u.clic(&l.cmdAccion(3));
        });
        EXPECT_EQ(f.txtValor(227).Text(), QStringLiteral("1,750"));

        casilla227(f, [&](frmListDetDonaciones& l) {
            ASSERT_EQ(l.grdDetalleCasilla->RowCount(), 2);
            // The second donation's amount changes; the key fields cannot.
            fila(l, 1);
            modales.expectWindow<frmDetalleDonaciones>([&](frmDetalleDonaciones& d) {
                EXPECT_EQ(d.txtNumRUC->Text(), QStringLiteral("20600000005"));
                EXPECT_FALSE(d.txtNumRUC->isEnabled());
                u.reemplazar(d.txtMontoDonacion, QStringLiteral("300"));
                u.clic(&d.cmdAccion(0));
            });
            // Button 1, with row 1 chosen, saves the change of 250 to 300, so the total is 1500 +
            // 300 = 1,800.
            u.clic(&l.cmdAccion(1));
            EXPECT_EQ(l.txtTotalDonaciones->Text(), QStringLiteral("1,800"));
            // The first one goes.
            fila(l, 0);
            // The queued Sí answers the question the delete asks. Removing the first donation
            // leaves 300.
            cajas.answer(win::vbYes);
            u.clic(&l.cmdAccion(2));
            EXPECT_EQ(l.txtTotalDonaciones->Text(), QStringLiteral("300"));
            u.clic(&l.cmdAccion(3));
        });
        EXPECT_EQ(f.txtValor(227).Text(), QStringLiteral("300"));

        u.clic(f.CmdGrabar);
        u.clic(f.CmdCancelar);
    });
    ASSERT_EQ(modales.remaining(), 0u);
    // Only the changed second donation is stored, with type 4 for its En Bienes Inmuebles choice
    // and its new amount.
    const QStringList guardadas { QStringLiteral("4|20600000005|FUNDACION DOS|20/06/2015|300") };
    EXPECT_EQ(donaciones(QStringLiteral("F929DONAC")), guardadas);

    // Modificar: the stored return brings its donation back into the register.
    shared::db().ExecuteRaw(QStringLiteral("DELETE FROM TMPF929DONAC"));
    // The dialogs of Modificar are queued in the order they open: the start dialog, the list of
    // returns where option 0 then 1 are clicked, and the return's window.
    modales.expectWindow<shell::Dialog_Inicial>([this](shell::Dialog_Inicial& d) { u.clic(d.OKButton); });
    modales.expectWindow<shell::FrmContAbrir>([&](shell::FrmContAbrir& l) {
        u.clic(&l.CmdOpciones(0));
        u.clic(&l.CmdOpciones(1));
    });
    // The box keeps 300, and the register lists the one stored donation.
    modales.expectWindow<Frm917>([&](Frm917& f) {
        EXPECT_EQ(f.txtValor(227).Text(), QStringLiteral("300"));
        casilla227(f, [&](frmListDetDonaciones& l) {
            EXPECT_EQ(l.grdDetalleCasilla->RowCount(), 1);
            EXPECT_EQ(l.txtTotalDonaciones->Text(), QStringLiteral("300"));
            u.clic(&l.cmdAccion(3));
        });
        u.clic(f.CmdCancelar);
    });
    // The menu choice runs all three queued scripts. Afterwards the working table, emptied above,
    // holds exactly the stored row again, so that row came from opening the stored return.
    u.menu(w.get(), QStringLiteral("mnuModificar"));
    EXPECT_EQ(modales.remaining(), 0u);
    EXPECT_EQ(donaciones(QStringLiteral("TMPF929DONAC")), guardadas);
}

} // namespace
} // namespace roads
