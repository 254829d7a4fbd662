// The annex lists as an accountant walks them, by clicks and keys only: in a new return answer
// "Si" to the royalties question, add two representation expenses through their dialog, change
// one, delete one, save and leave; the royalties are then prepared as stored data (their dialog
// has tests of its own), and Modificar opens the return: the expense is there, "No" to the
// royalties question confirmed empties that list, the save stores the answer, and the return
// opened once more shows the expense and no royalty.
#include "ListasAnexosRoad.h"

#include "annexes/frmDetalleGastoPresentacion.h"
#include "platform/basic/Conversions.h"
#include "platform/jet/Database.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/TabStrip.h"
#include "platform/ui/TextBox.h"
#include "shell/FrmContAbrir.h"

#include <QAbstractItemModel>

namespace roads
{
namespace
{

using annexes::frmDetalleGastoPresentacion;

const QString kRepresentacion = QStringLiteral("grdgastosPresent");

class AnexosRoad : public ListasAnexosRoad
{
protected:
    // The expense dialog's fields typed, then "&Aceptar".
    void gasto(frmDetalleGastoPresentacion& d, const char* ruc, const char* razon, const char* monto)
    {
        if (ruc)
            u.reemplazar(d.txtNumDoc, QString::fromLatin1(ruc));
        u.reemplazar(d.txtDesNomRazon, QString::fromLatin1(razon));
        u.reemplazar(d.txtgasto, QString::fromLatin1(monto));
        u.clic(d.CmdGrabar);
    }
    void grabarYSalir(Frm917& f)
    {
        u.clic(f.CmdGrabar);
        EXPECT_TRUE(cajas.last().text.contains(QStringLiteral("grabada"))) << cajas.last().text.toStdString();
        u.clic(f.CmdCancelar);
    }
};

TEST_F(AnexosRoad, RepresentationExpensesAndARoyaltiesListEmptiedByItsQuestion)
{
    nueva([&](Frm917& f) {
        identificacion(f);
        ui::ControlArray<ui::CommandButton>& regalias = f.comandos(QStringLiteral("grdRegalias"));
        EXPECT_FALSE(regalias(0).Enabled());
        clic(&f.opcion(QStringLiteral("OptRegalias"))(1));
        EXPECT_TRUE(regalias(0).Enabled()) << "Si opens the list's commands";

        ui::ControlArray<ui::CommandButton>& gastos = f.comandos(kRepresentacion);
        modales.expectWindow<frmDetalleGastoPresentacion>([&](frmDetalleGastoPresentacion& d) {
            gasto(d, "20601778891", "acme sac", "1200");
            EXPECT_EQ(columna(f, kRepresentacion, "nro_doc"), QStringList { QStringLiteral("20601778891") })
                << "the list behind the dialog shows the new expense at once";
            gasto(d, "20130371281", "beta srl", "300");
            u.clic(d.CmdCancelar);
        });
        clic(&gastos(1));
        EXPECT_EQ(columna(f, kRepresentacion, "mto_anual"), (QStringList { QStringLiteral("1200"), QStringLiteral("300") }));

        // Change the second: its RUC is locked, name and amount rewritten.
        modales.expectWindow<frmDetalleGastoPresentacion>([&](frmDetalleGastoPresentacion& d) {
            EXPECT_FALSE(d.txtNumDoc->isEnabled());
            gasto(d, nullptr, "beta sac", "350");
        });
        elegirFila(f, kRepresentacion, 1);
        clic(&gastos(2));
        // Delete the first.
        elegirFila(f, kRepresentacion, 0);
        cajas.answer(win::vbYes);
        clic(&gastos(3));
        EXPECT_EQ(cajas.last().text, QString::fromUtf8("Desea eliminar los datos de los Gastos de Representación ?"));
        EXPECT_EQ(columna(f, kRepresentacion, "des_razon"), QStringList { QStringLiteral("BETA SAC") });
        EXPECT_EQ(columna(f, kRepresentacion, "mto_anual"), QStringList { QStringLiteral("350") });
        EXPECT_EQ(modales.remaining(), 0u);
        grabarYSalir(f);
    });
    ASSERT_EQ(modales.remaining(), 0u);
    EXPECT_EQ(guardados("SELECT nro_doc, des_razon, mto_anual FROM F945GASREP WHERE DOC_ID_D = ?"),
        QStringList { QStringLiteral("20130371281|BETA SAC|350") });

    // Two royalties of the stored return.
    for (const char* doc : { "20601778891", "20500000008" })
        shared::db().Execute(QStringLiteral("INSERT INTO F915REGALIAS (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, "
                                            "tip_documento, num_documento, des_ape_nom, fec_contrato, mto_regalia, "
                                            "cnumero) VALUES (6, ?, '2015', '0947', 6, ?, 'AUTOR', #01/03/2015#, "
                                            "'10', '000000')"),
            { kRuc, QString::fromLatin1(doc) });

    reabrir([&](Frm917& f) {
        EXPECT_EQ(columna(f, kRepresentacion, "des_razon"), QStringList { QStringLiteral("BETA SAC") });
        EXPECT_TRUE(f.opcion(QStringLiteral("OptRegalias"))(1).Value()) << "the stored answer Si";
        EXPECT_EQ(f.FilasLista(QStringLiteral("grdRegalias")), 2);
        cajas.clear();
        cajas.answer(win::vbYes);
        clic(&f.opcion(QStringLiteral("OptRegalias"))(0));
        ASSERT_EQ(cajas.count(), 1u);
        EXPECT_EQ(cajas.last().text, QString::fromUtf8("Usted tiene registrado detalle de Regalías. Si selecciona NO "
                                                       "se eliminarán los registros. ¿Desea continuar?"));
        EXPECT_EQ(f.FilasLista(QStringLiteral("grdRegalias")), 0);
        EXPECT_FALSE(f.comandos(QStringLiteral("grdRegalias"))(0).Enabled());
        grabarYSalir(f);
    });
    EXPECT_TRUE(guardados("SELECT num_documento FROM F915REGALIAS WHERE DOC_ID_D = ?").isEmpty());
    EXPECT_EQ(guardados("SELECT I_VALOR FROM DET WHERE DOC_ID_D = ? AND CASILLA = '875'"),
        QStringList { QStringLiteral("0") });

    reabrir([&](Frm917& f) {
        EXPECT_EQ(columna(f, kRepresentacion, "mto_anual"), QStringList { QStringLiteral("350") });
        EXPECT_TRUE(f.opcion(QStringLiteral("OptRegalias"))(0).Value());
        EXPECT_EQ(f.FilasLista(QStringLiteral("grdRegalias")), 0);
        u.clic(f.CmdCancelar);
    });
}

} // namespace
} // namespace roads
