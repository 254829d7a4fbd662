// The road of a new return as an accountant walks it, through the real windows: Nueva, choose
// a taxpayer, type boxes, Enter in box 128 and fill its months, Grabar, leave; then Modificar
// finds the return in the stored list and opens it with the same boxes and months.
#include "support/ScriptedMessages.h"
#include "support/ScriptedModal.h"
#include "support/Workspace.h"

#include "assistants/FrmAnexo128.h"
#include "assistants/RegistrarAsistentes.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Strings.h"
#include "platform/jet/Database.h"
#include "platform/ui/DataControl.h"
#include "returnform/Frm917.h"
#include "shared/core/BaseDatos.h"
#include "shared/core/Globals.h"
#include "shell/Dialog_Inicial.h"
#include "shell/FrmContAbrir.h"
#include "shell/MDIFrm.h"

#include <QAction>
#include <QTest>
#include <gtest/gtest.h>

using returnform::Frm917;

namespace
{

const QString kRuc = QStringLiteral("20100047218");

class NuevaDeclaracion : public test::WorkspaceTest
{
protected:
    void SetUp() override
    {
        shared::EstablecerFinPrograma([](int) {});
        shared::gsPeriodo = QStringLiteral("2015");
        shared::gsFormulario = QStringLiteral("0947");
        shared::LeerIni();
        returnform::RegistrarFrm917();
        assistants::RegistrarAsistentes();
        w = std::make_unique<shell::MDIFrm>();
        w->FinPrograma = [] { };
        w->Show();
    }
    void TearDown() override
    {
        w.reset();
        shared::CerrarBaseDatos();
        shared::EstablecerFinPrograma(nullptr);
    }

    static void elegir(Frm917& f, const QString& ruc)
    {
        auto& c = *f.CmbRuc;
        for (int i = 0; i < c.ListCount(); ++i)
            if (c.List(i).left(11).trimmed() == ruc) {
                c.setListIndex(i);
                return;
            }
        ADD_FAILURE() << "no taxpayer " << ruc.toStdString();
    }
    static void marcar(Frm917& f, const char* arreglo, int i)
    {
        f.opcion(QString::fromLatin1(arreglo))(i).setValue(true);
    }
    // What the last validation section asks of a company's return: payment method, amount to
    // pay, legal representative, dependent service, every annex question answered "No", and one
    // partner holding the whole capital.
    static void completarDeuda(Frm917& f)
    {
        f.FormaDePagoQAF1->setFormapago(QStringLiteral("E"));
        f.txtValor(180).setText(QStringLiteral("0"));
        f.HabilitaPagoITF(0);
        f.txtValor(181).setText(QString());
        f.txtValor(225).setText(QStringLiteral("01"));
        f.txtValor(226).setText(QStringLiteral("12345678"));
        marcar(f, "optServicio", 2);
        for (const char* a : { "OptMermas", "OptDesmedros", "OptRegalias", "optDesuso", "OptPerdidaExtraord",
                 "OptAlquileres", "OptOperAdminFin", "OptOperFinAdmin", "Opttecno", "optAutos" })
            marcar(f, a, 0);
        shared::db().Execute(QStringLiteral("INSERT INTO TMPF915SOCIOS (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, "
                                            "tipo_socio, tipo_doc_socio, nro_doc_socio, porcentaje) VALUES (6, ?, "
                                            "'2015', '0947', '01', 1, '1', '100')"),
            { f.RucClave() });
        f.lista(QStringLiteral("grdPricipalesSocios")).dta->Refresh();
    }
    static QStringList meses()
    {
        QStringList out;
        for (const auto& r : shared::db().QueryRaw(QStringLiteral(
                 "SELECT per_pag, saluti, pago_r FROM TMPACTA WHERE tipo_asist='4' ORDER BY per_pag")))
            out << basic::CStr(r[0]) + QLatin1Char('|') + basic::Trim(basic::CStr(r[1])) + QLatin1Char('|')
                    + basic::Trim(basic::CStr(r[2]));
        return out;
    }

    std::unique_ptr<shell::MDIFrm> w;
    support::ScriptedMessages cajas;
};

TEST_F(NuevaDeclaracion, SeGrabaYSeVuelveAAbrirConLasMismasCasillasYMeses)
{
    support::ScriptedModal modales;
    QMap<int, QString> tecleadas; // computed boxes as shown when saved

    // Nueva: the return window, then the assistant of box 128 from inside it.
    // Nueva and Modificar show the start hint first.
    modales.expectWindow<shell::Dialog_Inicial>([](shell::Dialog_Inicial& d) { QTest::mouseClick(d.OKButton, Qt::LeftButton); });
    modales.expectWindow<Frm917>([&](Frm917& f) {
        elegir(f, kRuc);
        marcar(f, "OptRectifica", 0);
        marcar(f, "OptITF", 0);
        marcar(f, "OptPlan", 2);
        // The identification questions the whole-return validation asks, answered.
        for (const char* o : { "OptActEco", "OptBeneficiosTrib", "OptTipoCont", "OptInafectacion", "OptDonaciones",
                 "OptConvEstab", "OptContMonExt", "OptReorganizacion", "OptItan" })
            marcar(f, o, 0);
        marcar(f, "OptDecPagMonExt", 1);
        marcar(f, "OptDomiciliado", 1);
        marcar(f, "OptItanAnexo", 1);
        f.chkItanPagos(0).setValue(ui::vbChecked);
        completarDeuda(f);
        f.txtValor(464).setText(QStringLiteral("400000"));
        f.txtValor(461).setText(QStringLiteral("500000"));
        // A balance sheet whose two sides agree.
        f.txtValor(359).setText(QStringLiteral("100000"));
        f.txtValor(401).setText(QStringLiteral("60000"));
        f.txtValor(414).setText(QStringLiteral("40000"));
        f.txtValor(128).setFocus();
        QTest::keyClick(&f.txtValor(128), Qt::Key_Return);
        EXPECT_EQ(f.txtValor(128).Text(), QStringLiteral("(1,234)"));
        for (int n : { 100, 110, 113, 128, 146, 610, 686 })
            tecleadas[n] = f.txtValor(n).Text();
        EXPECT_FALSE(tecleadas[113].isEmpty()) << "the tax follows the income statement";

        cajas.clear();
        QTest::mouseClick(f.CmdGrabar, Qt::LeftButton);
        ASSERT_GE(cajas.count(), 1u);
        EXPECT_EQ(cajas.last().text,
            QString::fromUtf8("Toda la información de la declaración fue grabada satisfactoriamente."));
        QTest::mouseClick(f.CmdCancelar, Qt::LeftButton);
    });
    modales.expectWindow<assistants::FrmAnexo128>([](assistants::FrmAnexo128& a) {
        a.TxtUtilSaldo(1).setText(QStringLiteral("1000"));
        a.TxtPagos(3).setText(QStringLiteral("234"));
        QTest::mouseClick(a.CmdGrabar, Qt::LeftButton);
    });
    w->accion(QStringLiteral("mnuNueva"))->trigger();
    ASSERT_EQ(modales.remaining(), 0u);
    EXPECT_EQ(basic::CStr(shared::db().Lookup(
                  QStringLiteral("SELECT ESTADO FROM CAB WHERE DOC_ID_D=?"), { kRuc })),
        QStringLiteral("0"));

    // Modificar: the stored list holds the return; it opens with the same boxes and months.
    modales.expectWindow<shell::Dialog_Inicial>([](shell::Dialog_Inicial& d) { QTest::mouseClick(d.OKButton, Qt::LeftButton); });
    modales.expectWindow<shell::FrmContAbrir>([&](shell::FrmContAbrir& l) {
        int fila = -1;
        for (int i = 0; i < l.grdContrib->RowCount(); ++i)
            if (l.grdContrib->Columns(0).CellText(i) == kRuc)
                fila = i;
        ASSERT_GE(fila, 0) << "the saved return is in the stored list";
        l.grdContrib->setRow(fila);
        l.CmdOpciones(0).setValue(true);
        l.CmdOpciones(1).setValue(true);
    });
    modales.expectWindow<Frm917>([&](Frm917& f) {
        for (auto it = tecleadas.cbegin(); it != tecleadas.cend(); ++it)
            EXPECT_EQ(f.txtValor(it.key()).Text(), it.value()) << "box " << it.key();
        // Typed amounts come back in the stored display: separators, a cost in parentheses.
        EXPECT_EQ(f.txtValor(461).Text(), QStringLiteral("500,000"));
        EXPECT_EQ(f.txtValor(464).Text(), QStringLiteral("(400,000)"));
        EXPECT_EQ(meses(), (QStringList { QStringLiteral("201501|1000|"), QStringLiteral("201503||234") }));
        QTest::mouseClick(f.CmdCancelar, Qt::LeftButton);
    });
    w->accion(QStringLiteral("mnuModificar"))->trigger();
    EXPECT_EQ(modales.remaining(), 0u);
}

} // namespace
