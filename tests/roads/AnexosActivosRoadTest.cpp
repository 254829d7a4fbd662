// The asset-and-loss annexes and the research projects as an accountant records them, by clicks
// and keys only: in a new return answer "Si" beside each list, add a destruction, a royalty, an
// extraordinary loss, a disuse and two research projects through their dialogs, change one of
// each, save the return and find every row stored.
#include "ListasAnexosRoad.h"

#include "annexes/frmDetalleDesmedros.h"
#include "annexes/frmDetalleDesuso.h"
#include "annexes/frmDetalleDirecto.h"
#include "annexes/frmDetalleRegalias.h"
#include "annexes/frmPerdidasExtraord.h"
#include "platform/basic/Conversions.h"
#include "platform/jet/Database.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TextBox.h"

#include <QAbstractItemModel>

namespace roads
{
namespace
{

using namespace annexes;

// Drives five annex lists of a new return through their detail dialogs, the way a user would, and
// then checks the rows stored in the database. The two helpers share one pattern. Each queues a
// script for the modal dialog, clicks one of the list's command buttons, and checks that the
// script was consumed. modificar first selects the row with a real click, so that Modificar acts
// on it. The test adds one row to each list and changes it, reads the grid column after each step,
// saves the return, and queries each annex table.
class AnexosActivosRoad : public ListasAnexosRoad
{
protected:
    // Answers "Si" beside the list, then Nuevo (or Modificar on row `fila`) runs `guion` in the
    // dialog of type T.
    template <class T> void nuevo(Frm917& f, const char* grd, std::function<void(T&)> guion)
    {
        // The script is queued before the click that opens the dialog, so it is waiting when the
        // dialog appears.
        modales.expectWindow<T>(std::move(guion));
        // Button 0 of the list's command array is Nuevo.
        clic(&f.comandos(QString::fromLatin1(grd))(0));
        // Nothing left in the queue shows that the dialog opened and ran the script; the grid name
        // tags any failure.
        EXPECT_EQ(modales.remaining(), 0u) << grd;
    }
    template <class T> void modificar(Frm917& f, const char* grd, int fila, std::function<void(T&)> guion)
    {
        ui::DataGrid& g = f.grid(QString::fromLatin1(grd));
        mostrar(&g);
        // Clicks the centre of the row's first cell inside the viewport, so the selection moves as
        // with a mouse rather than by setting it directly.
        u.clicEn(g.viewport(), g.visualRect(g.model()->index(fila, 0)).center());
        // Confirms the current row before Modificar (button 1) reads it.
        EXPECT_EQ(g.Row(), fila) << grd;
        modales.expectWindow<T>(std::move(guion));
        clic(&f.comandos(QString::fromLatin1(grd))(1));
        EXPECT_EQ(modales.remaining(), 0u) << grd;
    }
};

// One return holds all five lists, so rows from each dialog are saved together by the single
// Grabar at the end.
TEST_F(AnexosActivosRoad, EachDialogAddsAndChangesItsRowThroughItsList)
{
    nueva([&](Frm917& f) {
        identificacion(f);
        // Index 1 of each option pair is the "Si" answer, which opens that list's commands.
        for (const char* o : { "OptDesmedros", "OptRegalias", "OptPerdidaExtraord", "optDesuso", "Opttecno" })
            clic(&f.opcion(QString::fromLatin1(o))(1));

        nuevo<frmDetalleDesmedros>(f, "grdDesmedros", [&](frmDetalleDesmedros& d) {
            u.elegir(d.cboDestruccionEfectuada, QStringLiteral("Notario Publico"), true);
            u.escribir(d.txtNumDoc, QStringLiteral("20601778891"));
            u.escribir(d.txtNombres, QStringLiteral("PEREZ JUAN"));
            fecha(d.mkeFecComZuvan, "01032015");
            fecha(d.mkeFecDestrucc, "10032015");
            u.escribir(d.txtImporteDesmedro, QStringLiteral("500"));
            // A new-row dialog stays open after Grabar (the project loop below saves twice in one
            // opening), so Cancelar closes it.
            u.clic(d.CmdGrabar);
            u.clic(d.CmdCancelar);
        });
        EXPECT_EQ(columna(f, "grdDesmedros", "mto_desmedro"), QStringList { QStringLiteral("500") });
        modificar<frmDetalleDesmedros>(f, "grdDesmedros", 0, [&](frmDetalleDesmedros& d) {
            // When changing a row, its document number is locked.
            EXPECT_FALSE(d.txtNumDoc->isEnabled());
            u.reemplazar(d.txtImporteDesmedro, QStringLiteral("650"));
            u.clic(d.CmdGrabar);
        });
        EXPECT_EQ(columna(f, "grdDesmedros", "mto_desmedro"), QStringList { QStringLiteral("650") });

        nuevo<frmDetalleRegalias>(f, "grdRegalias", [&](frmDetalleRegalias& d) {
            fecha(d.mkeFecContrato, "01032015");
            u.elegir(d.cboTipoDoc, QStringLiteral("06"), true);
            u.escribir(d.txtNumDoc, QStringLiteral("20601778891"));
            u.escribir(d.txtNomBeneficiario, QStringLiteral("AUTOR"));
            u.escribir(d.txtMontoDevengado, QStringLiteral("120"));
            u.clic(d.CmdGrabar);
            u.clic(d.CmdCancelar);
        });
        modificar<frmDetalleRegalias>(f, "grdRegalias", 0, [&](frmDetalleRegalias& d) {
            u.reemplazar(d.txtMontoDevengado, QStringLiteral("130"));
            u.clic(d.CmdGrabar);
        });
        EXPECT_EQ(columna(f, "grdRegalias", "mto_regalia"), QStringList { QStringLiteral("130") });

        nuevo<frmPerdidasExtraord>(f, "grdPerdidasExtraord", [&](frmPerdidasExtraord& d) {
            fecha(d.mkePerdidaExtraord, "10032015");
            u.clic(&d.OptPerdidaExtraorIndem(1));
            // This choice is stored as ind_hech_inut 1 in F915PEREXTRA.
            u.clic(&d.OptPerdExtraorHInutil(1));
            u.escribir(d.TxtValor[0], QStringLiteral("800"));
            u.clic(d.CmdGrabar);
            u.clic(d.CmdCancelar);
        });
        modificar<frmPerdidasExtraord>(f, "grdPerdidasExtraord", 0, [&](frmPerdidasExtraord& d) {
            u.reemplazar(d.TxtValor[0], QStringLiteral("900"));
            u.clic(d.CmdGrabar);
        });
        EXPECT_EQ(columna(f, "grdPerdidasExtraord", "mto_caso_fort"), QStringList { QStringLiteral("900") });

        nuevo<frmDetalleDesuso>(f, "grdDesuso", [&](frmDetalleDesuso& d) {
            // Chooses the entry that begins with "1. ".
            u.elegir(d.cboInformeElabPor, QStringLiteral("1. "), true);
            u.escribir(d.txtNumInforme, QStringLiteral("inf-1"));
            fecha(d.mkeFecInfTecnico, "01022015");
            u.elegir(d.cboTipoDoc, QStringLiteral("06"), true);
            u.escribir(d.txtNumDoc, QStringLiteral("20601778891"));
            u.escribir(d.txtDesNomRazon, QStringLiteral("ing perez"));
            u.escribir(d.txtNumColegiatura, QStringLiteral("c-1"));
            u.escribir(d.txtBien, QStringLiteral("300"));
            fecha(d.mkeFecDesuso, "01032015");
            u.clic(d.CmdGrabar);
            u.clic(d.CmdCancelar);
        });
        modificar<frmDetalleDesuso>(f, "grdDesuso", 0, [&](frmDetalleDesuso& d) {
            u.reemplazar(d.txtBien, QStringLiteral("350"));
            u.clic(d.CmdGrabar);
        });
        EXPECT_EQ(columna(f, "grdDesuso", "mto_bien"), QStringList { QStringLiteral("350") });

        // Two projects in one opening, then the second changed.
        nuevo<frmDetalleDirecto>(f, "grdDirecto", [&](frmDetalleDirecto& d) {
            // Both projects are saved in one opening of the dialog, each with its own Grabar.
            for (const char* descripcion : { "primero", "segundo" }) {
                u.clic(&d.optVinculo(1));
                u.escribir(d.txtDesProyecto, QString::fromLatin1(descripcion));
                for (int i = 0; i < 3; ++i)
                    u.escribir(d.txtMonto[i], QStringLiteral("100"));
                u.clic(d.CmdGrabar);
            }
            u.clic(d.CmdCancelar);
        });
        // Descriptions typed in lower case are shown in upper case; the stored text is upper case
        // too (INF-1, ING PEREZ below).
        EXPECT_EQ(columna(f, "grdDirecto", "des_proyecto"),
            (QStringList { QStringLiteral("PRIMERO"), QStringLiteral("SEGUNDO") }));
        modificar<frmDetalleDirecto>(f, "grdDirecto", 1, [&](frmDetalleDirecto& d) {
            // The dialog loads the selected row, so row 1 brings back the second project.
            EXPECT_EQ(d.txtDesProyecto->Text(), QStringLiteral("SEGUNDO"));
            u.reemplazar(d.txtMonto[0], QStringLiteral("150"));
            u.clic(d.CmdGrabar);
        });
        // Only the changed row takes the new amount; the first project keeps its 100.
        EXPECT_EQ(columna(f, "grdDirecto", "mto_total"), (QStringList { QStringLiteral("100"), QStringLiteral("150") }));

        u.clic(f.CmdGrabar);
        // The save reports success in a message box whose text contains "grabada".
        EXPECT_TRUE(cajas.last().text.contains(QStringLiteral("grabada"))) << cajas.last().text.toStdString();
        u.clic(f.CmdCancelar);
    });
    // ASSERT stops the test here if a queued script was never used, before the stored rows are
    // read.
    ASSERT_EQ(modales.remaining(), 0u);
    // Each result row joins its selected columns with "|". A single row with correlative 1 shows
    // that the change rewrote the destruction rather than adding a second one.
    EXPECT_EQ(guardados("SELECT num_corr_desm, num_documento, mto_desmedro FROM F915DESMEDROS WHERE DOC_ID_D = ?"),
        QStringList { QStringLiteral("1|20601778891|650") });
    EXPECT_EQ(guardados("SELECT num_documento, des_ape_nom, mto_regalia FROM F915REGALIAS WHERE DOC_ID_D = ?"),
        QStringList { QStringLiteral("20601778891|AUTOR|130") });
    EXPECT_EQ(guardados("SELECT num_corr_perd, ind_hech_inut, mto_caso_fort FROM F915PEREXTRA WHERE DOC_ID_D = ?"),
        QStringList { QStringLiteral("1|1|900") });
    // The report number and name come back upper-cased, like the project descriptions.
    EXPECT_EQ(guardados("SELECT num_inf_tecnico, des_nom_razon, mto_bien FROM F923DESUSO WHERE DOC_ID_D = ?"),
        QStringList { QStringLiteral("INF-1|ING PEREZ|350") });
    // Ordering by correlative keeps the comparison independent of storage order. Correlatives 1
    // and 2 follow the order of the Grabar clicks, and tip_proyecto 1 comes from optVinculo(1).
    EXPECT_EQ(guardados("SELECT correl_proyecto, tip_proyecto, des_proyecto, mto_total FROM F947GASINV "
                        "WHERE DOC_ID_D = ? ORDER BY correl_proyecto"),
        (QStringList { QStringLiteral("1|1|PRIMERO|100"), QStringLiteral("2|1|SEGUNDO|150") }));
}

} // namespace
} // namespace roads
