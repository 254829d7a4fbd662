// The record dialogs of four annex lists as an accountant walks them, by clicks and keys only:
// in a new return, three partners up to 100 % (a fourth refused), a vehicle, a shrinkage and a
// payment to a non-domiciled payee are added through their lists' Nuevo, each changed through
// Modificar, and the return saved; the stored tables then hold every row as last changed, and
// the return opened again lists them.
#include "ListasAnexosRoad.h"

#include "annexes/frmDetVehiculos.h"
#include "annexes/frmDetalleMermas.h"
#include "annexes/frmDetalleSocios.h"
#include "annexes/frmNoDomic.h"
#include "platform/basic/Conversions.h"
#include "platform/jet/Database.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TextBox.h"
#include "shell/FrmContAbrir.h"

#include <QAbstractItemModel>

namespace roads
{
namespace
{

using annexes::frmDetalleMermas;
using annexes::frmDetalleSocios;
using annexes::frmDetVehiculos;
using annexes::frmNoDomic;

// Adds to the annex-list road a helper that fills and saves one partner in the partner dialog.
class RegistrosAnexosRoad : public ListasAnexosRoad
{
protected:
    // Fills every box of an open partner dialog and saves it. The dialog stays open, so several
    // partners can be added in one visit.
    void socio(frmDetalleSocios& d, const char* dni, const char* nombre, const char* porcentaje)
    {
        elegir(d.cboTipoSocio240, QStringLiteral("Persona Natural Domiciliado"));
        elegir(d.CmbTipDoc245, QStringLiteral("01  -"));
        u.reemplazar(d.txtNumDoc, QString::fromLatin1(dni));
        u.reemplazar(d.txtNombre, QString::fromLatin1(nombre));
        // The date is typed as bare digits into the masked box: day, month, year.
        fecha(d.MaskEdBox1, "01011980");
        u.reemplazar(d.txtPorcentaje, QString::fromLatin1(porcentaje));
        fecha(d.MaskEdBox2, "01012010");
        // Cleared just before saving, so any message box recorded afterwards comes from this save
        // alone. The checks on cajas after each call rely on this.
        cajas.clear();
        u.clic(d.CmdGrabar);
    }
};

TEST_F(RegistrosAnexosRoad, PartnersVehicleShrinkageAndNonDomiciledPayeeAddedChangedAndSaved)
{
    const QString socios = QStringLiteral("grdPricipalesSocios");
    const QString vehiculos = QStringLiteral("grdVehiculos");
    const QString mermas = QStringLiteral("grdMermas");
    const QString gastos = QStringLiteral("grdGastos");
    nueva([&](Frm917& f) {
        identificacion(f);

        // Three partners up to 100 %; a fourth would pass it.
        modales.expectWindow<frmDetalleSocios>([&](frmDetalleSocios& d) {
            // The shares add up to exactly 100: 33.33 + 33.33 + 33.34 = 100.00.
            socio(d, "11111111", "ANA", "33.33");
            socio(d, "22222222", "LUIS", "33.33");
            socio(d, "33333333", "EVA", "33.34");
            // No message after the third save, so a total of exactly 100 is accepted.
            EXPECT_TRUE(cajas.boxes().empty());
            EXPECT_EQ(columna(f, socios, "nro_doc_socio").size(), 3) << "the list behind shows each new partner";
            // Another 0.01 would make the total 100.01, which is refused with the message below.
            // Answering No and cancelling leaves three partners.
            socio(d, "44444444", "JOSE", "0.01");
            ASSERT_EQ(cajas.count(), 1u);
            EXPECT_EQ(cajas.last().text, QString::fromUtf8("La cantidad ingresada supera el máximo permitido."));
            cajas.answer(win::vbNo);
            u.clic(d.CmdCancelar);
        });
        // The expectation is registered before the click that opens the modal dialog, so the
        // handler is waiting when the dialog appears. The same order holds for every dialog below.
        clic(&f.comandos(socios)(0));
        EXPECT_EQ(columna(f, socios, "nro_doc_socio"),
            (QStringList { QStringLiteral("11111111"), QStringLiteral("22222222"), QStringLiteral("33333333") }));
        modales.expectWindow<frmDetalleSocios>([&](frmDetalleSocios& d) {
            EXPECT_EQ(d.txtNumDoc->Text(), QStringLiteral("22222222"));
            u.reemplazar(d.txtNombre, QStringLiteral("LUIS ALBERTO"));
            u.clic(d.CmdGrabar);
        });
        // Selects the second row (index 1, LUIS) before pressing command 1. The dialog then opens
        // on that row, as the check on txtNumDoc confirms.
        elegirFila(f, socios, 1, "nro_doc_socio");
        clic(&f.comandos(socios)(1));

        // A vehicle.
        clic(&f.opcion(QStringLiteral("optAutos"))(1));
        modales.expectWindow<frmDetVehiculos>([&](frmDetVehiculos& d) {
            u.clic(d.optCategVeh[1]);
            u.reemplazar(d.txtPlaca, QStringLiteral("ABC-123"));
            fecha(d.mkeFecIng, "15062015");
            elegir(d.cboCondicion, QStringLiteral("Propio"));
            u.reemplazar(d.txtcosto, QStringLiteral("45000"));
            elegir(d.cboActividad, QStringLiteral("Administraci"));
            // Amounts 100, 200, 300, 400 and 500 go into boxes 1 to 5.
            for (int i = 1; i <= 5; ++i)
                u.reemplazar(d.txtmonto[i], QString::number(i * 100));
            u.clic(d.CmdGrabar);
            // The grid behind already shows the new vehicle while the dialog is still open. Cancel
            // then closes the dialog.
            EXPECT_EQ(columna(f, vehiculos, "des_placa"), QStringList { QStringLiteral("ABC-123") });
            u.clic(d.CmdCancelar);
        });
        clic(&f.comandos(vehiculos)(0));
        modales.expectWindow<frmDetVehiculos>([&](frmDetVehiculos& d) {
            // Only the fifth amount changes, from 500 to 900. The stored mto_gasto of 1900 equals
            // 100 + 200 + 300 + 400 + 900.
            u.reemplazar(d.txtmonto[5], QStringLiteral("900"));
            u.clic(d.CmdGrabar);
        });
        elegirFila(f, vehiculos, 0, "des_placa");
        clic(&f.comandos(vehiculos)(1));

        // A shrinkage.
        clic(&f.opcion(QStringLiteral("OptMermas"))(1));
        modales.expectWindow<frmDetalleMermas>([&](frmDetalleMermas& d) {
            // The base class's helper fills the shrinkage with an amount of 2500, which is changed
            // to 2600 below.
            merma(d, QStringLiteral("2500"));
            u.clic(d.CmdGrabar);
            u.clic(d.CmdCancelar);
        });
        clic(&f.comandos(mermas)(0));
        modales.expectWindow<frmDetalleMermas>([&](frmDetalleMermas& d) {
            u.reemplazar(d.txtMontoMerma, QStringLiteral("2600"));
            u.clic(d.CmdGrabar);
        });
        elegirFila(f, mermas, 0, "num_documento");
        clic(&f.comandos(mermas)(1));

        // A payment to a non-domiciled payee.
        modales.expectWindow<frmNoDomic>([&](frmNoDomic& d) {
            // The base class's helper fills the payee with an amount of 15000. Modificar then
            // raises it to 16000.
            noDomiciliado(d, QStringLiteral("15000"));
            u.clic(d.CmdGrabar);
        });
        clic(&f.comandos(gastos)(0));
        modales.expectWindow<frmNoDomic>([&](frmNoDomic& d) {
            EXPECT_EQ(d.txtNumDocND->Text(), QStringLiteral("P1234567"));
            u.reemplazar(d.txtSinRetencion, QStringLiteral("16000"));
            u.clic(d.CmdGrabar);
        });
        elegirFila(f, gastos, 0, "nro_doc");
        clic(&f.comandos(gastos)(1));
        // The form's total follows the changed row and shows it with a thousands separator.
        EXPECT_EQ(f.txtTotalNoSujeto->Text(), QStringLiteral("16,000"));

        // Every expected dialog must have been consumed before saving. An unused expectation would
        // mean a click failed to open its dialog.
        EXPECT_EQ(modales.remaining(), 0u);
        u.clic(f.CmdGrabar);
        // Streams the actual text so a failure shows which message appeared instead.
        EXPECT_TRUE(cajas.last().text.contains(QStringLiteral("grabada"))) << cajas.last().text.toStdString();
        u.clic(f.CmdCancelar);
    });
    ASSERT_EQ(modales.remaining(), 0u);
    // Each expected row lists the selected columns joined by "|", so the row reflects the values
    // as last changed.
    EXPECT_EQ(guardados("SELECT nro_doc_socio, des_nom_razon, porcentaje FROM F915SOCIOS WHERE DOC_ID_D = ? "
                        "ORDER BY nro_doc_socio"),
        (QStringList { QStringLiteral("11111111|ANA|33.33"), QStringLiteral("22222222|LUIS ALBERTO|33.33"),
            QStringLiteral("33333333|EVA|33.34") }));
    EXPECT_EQ(guardados("SELECT cod_categ, des_placa, mto_adq, mto_com, mto_gasto FROM F947VEHIC WHERE DOC_ID_D = ?"),
        QStringList { QStringLiteral("A3|ABC-123|45000|900|1900") });
    EXPECT_EQ(guardados("SELECT ind_inf_tecnico, num_inf_tecnico, num_documento, mto_merma FROM F915MERMAS "
                        "WHERE DOC_ID_D = ?"),
        QStringList { QStringLiteral("2|IT-7|20601778891|2600") });
    EXPECT_EQ(guardados("SELECT tipo_doc, nro_doc, tip_renta, cod_pais, referencia, mto_no_retencion FROM F947NODOMIC "
                        "WHERE DOC_ID_D = ?"),
        QStringList { QStringLiteral("07|P1234567|04|9013|HANS MULLER|16000") });

    // The reopened return's grids show amounts with a thousands separator (1,900, 2,600), while
    // the tables store plain numbers.
    reabrir([&](Frm917& f) {
        EXPECT_EQ(columna(f, socios, "des_nom_razon"),
            (QStringList { QStringLiteral("ANA"), QStringLiteral("LUIS ALBERTO"), QStringLiteral("EVA") }));
        EXPECT_EQ(columna(f, vehiculos, "mto_gasto"), QStringList { QStringLiteral("1,900") });
        EXPECT_EQ(columna(f, mermas, "mto_merma"), QStringList { QStringLiteral("2,600") });
        EXPECT_EQ(columna(f, gastos, "nro_doc"), QStringList { QStringLiteral("P1234567") });
        u.clic(f.CmdCancelar);
    });
}

} // namespace
} // namespace roads
