// Rentals, financial operations, exports and collaboration contracts as an accountant records
// them in a new return, by clicks and keys only: each list's "Si", a record added through its
// dialog and changed through Modificar, a contract with two participants at 60 % and 40 % (a
// third refused); the return saved, and opened again with every row listed.
#include "ListasAnexosRoad.h"

#include "annexes/frmColabEmpresarial.h"
#include "annexes/frmDetalleAlquileres.h"
#include "annexes/frmDetalleExportaciones.h"
#include "annexes/frmOperacFinancieras.h"
#include "annexes/frmcabEmpresarial.h"
#include "platform/basic/Conversions.h"
#include "platform/jet/Database.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/TextBox.h"
#include "shell/FrmContAbrir.h"

#include <QAbstractItemModel>

namespace roads
{
namespace
{

using annexes::frmcabEmpresarial;
using annexes::frmColabEmpresarial;
using annexes::frmDetalleAlquileres;
using annexes::frmDetalleExportaciones;
using annexes::frmOperacFinancieras;

// Object names of the five lists of Frm917, passed to comandos, columna, elegirFila and FilasLista
// to pick a grid and its buttons.
const QString kAlquileres = QStringLiteral("grdAlquileres");
const QString kExportaciones = QStringLiteral("grdExportaciones");
const QString kOperaciones = QStringLiteral("grdOperAdministradas");
const QString kAdministradas = QStringLiteral("grdAdmistOperaciones");
const QString kContratos = QStringLiteral("grdColabEmpresarial");

// Each step below works one list of an open Frm917 through the scripted user u. The dialog a click
// will open is queued with modales before that click, so its script is waiting when the dialog
// shows.
class ContratosOperacionesRoad : public ListasAnexosRoad
{
protected:
    void alquileres(Frm917& f)
    {
        // Option 1 of the rentals question is the list's Si.
        clic(&f.opcion(QStringLiteral("OptAlquileres"))(1));
        ui::ControlArray<ui::CommandButton>& cmd = f.comandos(kAlquileres);
        modales.expectWindow<frmDetalleAlquileres>([&](frmDetalleAlquileres& d) {
            // The same rental is saved twice without leaving the dialog, so two rows with
            // correl_pred 1 and 2 are stored. The first save asks nothing (count 0). The second
            // asks once, and the queued Sí answers it.
            for (int i = 0; i < 2; ++i) {
                u.elegir(d.CmbTipDoc245, QStringLiteral("06"), true);
                u.teclear(QStringLiteral("20601778891"));
                u.reemplazar(d.txtMontoAnual, QStringLiteral("12000"));
                u.clic(&d.optbien(2));
                u.reemplazar(&d.TxtValor(106), QStringLiteral("150122"));
                u.elegir(&d.cbocasilla(109), QStringLiteral("01"), true);
                u.teclear(QStringLiteral("larco"));
                u.reemplazar(&d.TxtValor(111), QStringLiteral("345"));
                cajas.clear();
                cajas.answer(win::vbYes);
                u.clic(d.CmdGrabar);
                EXPECT_EQ(cajas.count(), size_t(i)) << "the second rental asks about the same address";
            }
            u.clic(d.CmdCancelar);
        });
        // Button 0 of the list opens the dialog queued above. The dialog leaves by Cancelar once
        // both rentals are saved, and the grid shows each amount as 12,000.
        clic(&cmd(0));
        EXPECT_EQ(columna(f, kAlquileres, "mto_alquiler"),
            (QStringList { QStringLiteral("12,000"), QStringLiteral("12,000") }));
        // In the change dialog the document number is disabled. The larco typed after the box 109
        // choice reads back from box 110 as LARCO, which is also what is stored. Only the yearly
        // amount changes, from 12000 to 9000.
        modales.expectWindow<frmDetalleAlquileres>([&](frmDetalleAlquileres& d) {
            EXPECT_FALSE(d.txtNumDoc->isEnabled());
            EXPECT_EQ(d.TxtValor(110).Text(), QStringLiteral("LARCO"));
            u.reemplazar(d.txtMontoAnual, QStringLiteral("9000"));
            u.clic(d.CmdGrabar);
        });
        // Row 1 is chosen before button 1, so the second rental is the one changed, and the column
        // reads 12,000 then 9,000.
        elegirFila(f, kAlquileres, 1, "nro_doc");
        clic(&cmd(1));
        EXPECT_EQ(columna(f, kAlquileres, "mto_alquiler"),
            (QStringList { QStringLiteral("12,000"), QStringLiteral("9,000") }));
    }

    void operaciones(Frm917& f)
    {
        // Both lists go through the same dialog. plazo is the optPlazoDuracion option clicked, and
        // it is what the saved ind_plazo holds: 1 for the first list, 0 for the second.
        const struct {
            const char* opcion;
            const QString& grd;
            int plazo;
        } listas[] = { { "OptOperFinAdmin", kOperaciones, 1 }, { "OptOperAdminFin", kAdministradas, 0 } };
        for (const auto& l : listas) {
            clic(&f.opcion(QString::fromLatin1(l.opcion))(1));
            modales.expectWindow<frmOperacFinancieras>([&](frmOperacFinancieras& d) {
                u.elegir(d.cboTipoDoc, QStringLiteral("01"), true);
                u.reemplazar(d.txtNumDoc, QStringLiteral("40711234"));
                u.reemplazar(d.txtDesNomRazon, QStringLiteral("Jose Perez"));
                fecha(d.mkeFecContrato, "01032015");
                u.clic(&d.optPlazoDuracion(l.plazo));
                // Only option 0 takes an end date, here 31122016, after the start date 01032015.
                if (l.plazo == 0)
                    fecha(d.mkeFecFinContrato, "31122016");
                u.clic(d.CmdGrabar);
                u.clic(d.CmdCancelar);
            });
            // Each list's button 0 opens the dialog, which saves one row and is then cancelled,
            // leaving the one document 40711234 listed.
            clic(&f.comandos(l.grd)(0));
            EXPECT_EQ(columna(f, l.grd, "num_documento"), QStringList { QStringLiteral("40711234") });
        }
        // The change goes to the second list's row. Its dialog opens with option 0 set, as it was
        // saved, and only the name grows to Jose Perez Diaz, while the first list keeps Jose
        // Perez.
        modales.expectWindow<frmOperacFinancieras>([&](frmOperacFinancieras& d) {
            EXPECT_TRUE(d.optPlazoDuracion(0).Value());
            u.reemplazar(d.txtDesNomRazon, QStringLiteral("Jose Perez Diaz"));
            u.clic(d.CmdGrabar);
        });
        elegirFila(f, kAdministradas, 0, "num_documento");
        clic(&f.comandos(kAdministradas)(1));
        EXPECT_EQ(
            columna(f, kAdministradas, "des_nom_razon"), QStringList { QStringLiteral("Jose Perez Diaz") });
    }

    void exportaciones(Frm917& f)
    {
        // No option is clicked for this list; its button 0 is used as it stands.
        ui::ControlArray<ui::CommandButton>& cmd = f.comandos(kExportaciones);
        modales.expectWindow<frmDetalleExportaciones>([&](frmDetalleExportaciones& d) {
            fecha(d.mkeFecInfTecnico, "15062015");
            u.reemplazar(&d.txtNum(0), QStringLiteral("118201540000123456"));
            u.reemplazar(&d.txtMontoMerma(0), QStringLiteral("50000"));
            u.reemplazar(&d.txtNum(1), QStringLiteral("77"));
            u.reemplazar(&d.txtMontoMerma(1), QStringLiteral("50000"));
            u.clic(d.CmdGrabar);
            u.clic(d.CmdCancelar);
        });
        clic(&cmd(0));
        // The change lowers only the invoice's amount to 48000. The grid then shows the invoice
        // number padded to eight digits, 00000077, with 48,000, while the stored mto_dam stays
        // 50000.
        modales.expectWindow<frmDetalleExportaciones>([&](frmDetalleExportaciones& d) {
            u.reemplazar(&d.txtMontoMerma(1), QStringLiteral("48000"));
            u.clic(d.CmdGrabar);
        });
        elegirFila(f, kExportaciones, 0, "num_dam");
        clic(&cmd(1));
        EXPECT_EQ(columna(f, kExportaciones, "num_factura"), QStringList { QStringLiteral("00000077") });
        EXPECT_EQ(columna(f, kExportaciones, "mto_factura"), QStringList { QStringLiteral("48,000") });
    }

    void contrato(Frm917& f)
    {
        clic(&f.opcion(QStringLiteral("OptColab"))(1));
        // The contract header dialog opens a partners dialog of its own from its button 0. Both
        // are queued here, the inner one before the click that opens it.
        modales.expectWindow<frmcabEmpresarial>([&](frmcabEmpresarial& c) {
            u.escribir(c.txtDescripcion, QStringLiteral("Consorcio Vial"));
            modales.expectWindow<frmColabEmpresarial>([&](frmColabEmpresarial& d) {
                // Each partner gets a RUC, a share and the Optipopart option that is saved as
                // tipo. The 60 and 40 are stored; the third's 1 brings the message that the amount
                // passes the maximum. The message is checked with the queue cleared before each
                // save.
                const std::tuple<const char*, const char*, int> socios[]
                    = { { "20601778891", "60", 0 }, { "20500123452", "40", 1 }, { "10407112348", "1", 1 } };
                for (auto [ruc, porcentaje, clase] : socios) {
                    u.elegir(d.cboTipoDoc, QStringLiteral("06"), true);
                    u.reemplazar(d.txtNumDoc, QString::fromLatin1(ruc));
                    u.reemplazar(d.txtDesNomRazon, QStringLiteral("socio"));
                    u.reemplazar(d.txtPorcentaje, QString::fromLatin1(porcentaje));
                    u.clic(&d.Optipopart(clase));
                    cajas.clear();
                    u.clic(d.CmdGrabar);
                }
                EXPECT_EQ(cajas.last().text,
                    QString::fromUtf8("La cantidad ingresada supera el máximo permitido."));
                // The No is queued for a question Cancelar may raise while leaving the partners
                // dialog.
                cajas.answer(win::vbNo);
                u.clic(d.CmdCancelar);
            });
            u.clic(&c.cmdColabEmp(0));
            // The header's grid holds two partners, so the refused third was not added.
            EXPECT_EQ(c.grdColabEmpresarial->RowCount(), 2);
            u.clic(&c.cmdColabEmp(3));
        });
        clic(&f.comandos(kContratos)(0));
        EXPECT_EQ(columna(f, kContratos, "des_contrato"), QStringList { QStringLiteral("Consorcio Vial") });
    }
};

TEST_F(ContratosOperacionesRoad, RecordedThroughTheListsSavedAndFoundAgain)
{
    // nueva runs this script in the new return's Frm917, and the lists are filled in the order of
    // these calls.
    nueva([&](Frm917& f) {
        identificacion(f);
        alquileres(f);
        operaciones(f);
        exportaciones(f);
        contrato(f);
        // Nothing queued is left, so every dialog expected above did open.
        EXPECT_EQ(modales.remaining(), 0u);
        u.clic(f.CmdGrabar);
        // The save is judged by its last message containing grabada.
        EXPECT_TRUE(cajas.last().text.contains(QStringLiteral("grabada"))) << cajas.last().text.toStdString();
        u.clic(f.CmdCancelar);
    });
    ASSERT_EQ(modales.remaining(), 0u);
    // Each query's rows are compared as their columns joined by |. For example, the changed rental
    // reads 2|9000|150122|LARCO.
    EXPECT_EQ(
        guardados(
            "SELECT correl_pred, mto_alquiler, cod_ubigeo, des_via FROM F947ALQUILER WHERE DOC_ID_D = ? "
            "ORDER BY correl_pred"),
        (QStringList { QStringLiteral("1|12000|150122|LARCO"), QStringLiteral("2|9000|150122|LARCO") }));
    EXPECT_EQ(guardados("SELECT ind_tipo_oper, correl_cont, ind_plazo, des_nom_razon FROM F923OPERFIN WHERE "
                        "DOC_ID_D = ? ORDER BY ind_tipo_oper"),
        (QStringList { QStringLiteral("1|1|1|Jose Perez"), QStringLiteral("2|1|0|Jose Perez Diaz") }));
    EXPECT_EQ(
        guardados("SELECT num_dam, num_factura, mto_dam, mto_factura FROM F947EXPORTA WHERE DOC_ID_D = ?"),
        QStringList { QStringLiteral("118201540000123456|00000077|50000|48000") });
    EXPECT_EQ(guardados("SELECT cod_contrato, des_contrato FROM F947COLCAB WHERE DOC_ID_D = ?"),
        QStringList { QStringLiteral("1|Consorcio Vial") });
    // cod_contrato is 1 for the one contract. Its two partners are ordered by document number, so
    // the 40 % one comes first.
    EXPECT_EQ(
        guardados(
            "SELECT nro_doc, tipo, por_participacion FROM F947COLDET WHERE DOC_ID_D = ? ORDER BY nro_doc"),
        (QStringList { QStringLiteral("20500123452|1|40"), QStringLiteral("20601778891|0|60") }));

    // reabrir opens the saved return again, and each list's row count matches what was saved: 2,
    // 1, 1, 1 and 1.
    reabrir([&](Frm917& f) {
        EXPECT_EQ(f.FilasLista(kAlquileres), 2);
        EXPECT_EQ(f.FilasLista(kOperaciones), 1);
        EXPECT_EQ(f.FilasLista(kAdministradas), 1);
        EXPECT_EQ(f.FilasLista(kExportaciones), 1);
        EXPECT_EQ(f.FilasLista(kContratos), 1);
        u.clic(f.CmdCancelar);
    });
}

} // namespace
} // namespace roads
