// The box registers saved with the return: rows typed through the registers of boxes 278,
// 123, 136 and 361 are stored by Grabar, and a reopened return shows them in its boxes and in
// the same registers.
#include "RegistroCasillaFixture.h"

#include "../returnform/AbrirDeclaracionPrueba.h"
#include "assistants/frmAsisCasillasEF.h"
#include "assistants/frmAsisCasillasEFIng.h"
#include "assistants/frmDetEmpresasReorg.h"
#include "assistants/frmDetalleCredReinversIng.h"
#include "assistants/frmDetalleFuenteExt.h"
#include "assistants/frmListaDetEmpReorg.h"
#include "assistants/frmLstDetFuenteExt.h"
#include "assistants/frmLstDetalleCredReinvers.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/MaskedEdit.h"

#include <gtest/gtest.h>

namespace
{

using namespace assistants;

class RegistrosGrabadosTest : public RegistroCasillaTest
{
protected:
    // Fills four boxes as a user would. Return in a box opens its list, list command 0 opens the
    // record dialog, and record command 0 adds a row while command 1 closes the dialog. After list
    // command 3, the box holds the list's total.
    void llenar()
    {
        enCasilla<frmListaDetEmpReorg>(278, Qt::Key_Return, [this](frmListaDetEmpReorg& l) {
            registro<frmDetEmpresasReorg>(l, 0, [this](frmDetEmpresasReorg& d) {
                // Two companies are added in one pass, so box 278 later shows the count, 2.
                for (const char* ruc : { "20500123452", "20600000005" }) {
                    u.escribir(d.TxtNumDoc, QString::fromLatin1(ruc));
                    u.escribir(d.TxtRazon, QStringLiteral("EMPRESA"));
                    u.clic(&d.cmdAccion(0));
                }
                u.clic(&d.cmdAccion(1));
            });
            u.clic(&l.cmdAccion(3));
        });
        enCasilla<frmLstDetFuenteExt>(123, Qt::Key_Return, [this](frmLstDetFuenteExt& l) {
            registro<frmDetalleFuenteExt>(l, 0, [this](frmDetalleFuenteExt& d) {
                u.elegir(d.CboTipDocND, QStringLiteral("07"), true);
                u.escribir(d.txtNumDocND, QStringLiteral("P1"));
                u.elegir(d.cboPais, QStringLiteral("CHILE"), true);
                // A tax of 900 shows in box 123 in parentheses, "(900)".
                u.escribir(d.TxtMtoImpuesto, QStringLiteral("900"));
                u.escribir(d.txtmtoAlicuota, QStringLiteral("10"));
                u.clic(&d.cmdAccion(0));
                u.clic(&d.cmdAccion(1));
            });
            u.clic(&l.cmdAccion(3));
        });
        enCasilla<frmLstDetalleCredReinvers>(136, Qt::Key_Return, [this](frmLstDetalleCredReinvers& l) {
            registro<frmDetalleCredReinversIng>(l, 0, [this](frmDetalleCredReinversIng& d) {
                u.elegir(d.cboNorma, QStringLiteral("Ley"), true);
                u.escribir(d.txtNumero, QStringLiteral("30296"));
                u.escribir(d.TxtMtoRetenido, QStringLiteral("700"));
                u.clic(&d.cmdAccion(0));
                u.clic(&d.cmdAccion(1));
            });
            u.clic(&l.cmdAccion(3));
        });
        enCasilla<frmAsisCasillasEF>(361, Qt::Key_Return, [this](frmAsisCasillasEF& l) {
            registro<frmAsisCasillasEFIng>(l, 0, [this](frmAsisCasillasEFIng& d) {
                u.elegir(d.cboDocumento, QStringLiteral("06"), true);
                u.escribir(d.TxtNumDoc, QStringLiteral("20500123452"));
                u.escribir(d.TxtRazon, QStringLiteral("CLIENTE"));
                u.escribir(d.txtSaldo, QStringLiteral("20000"));
                u.clic(&d.cmdAccion(0));
                u.clic(&d.cmdAccion(1));
            });
            u.clic(&l.cmdAccion(3));
        });
    }
    // Reads, in order, the rows of the four registers' tables for kRuc, one "box|document|amount"
    // text each. Only the first query is ordered, since it alone holds two rows.
    static QStringList guardado()
    {
        QStringList out;
        for (const char* sql :
            { "SELECT casilla || '|' || nro_ruc FROM F923REOEMP WHERE DOC_ID_D=? ORDER BY 1",
                "SELECT casilla || '|' || doc_id_ext || '|' || mto_impuesto FROM F947RTAFTEEXT WHERE "
                "DOC_ID_D=?",
                "SELECT casilla || '|' || num_norma || '|' || mto_credito FROM F929CREDITOS WHERE DOC_ID_D=?",
                "SELECT casilla || '|' || nro_doc || '|' || saldo FROM F915CASEF WHERE DOC_ID_D=?" })
            for (const auto& r : db().QueryRaw(QString::fromLatin1(sql), { kRuc }))
                out << basic::CStr(r.at(0));
        return out;
    }
};

TEST_F(RegistrosGrabadosTest, SavedWithTheReturnAndFoundWhenReopened)
{
    preparar();
    // Reorganisation answered "Si" with its kind and date (and, by the register, its companies), so
    // that the identification tab may be left.
    marcar("OptReorganizacion", 1);
    // Walks from the last item down to the first and sets each non-blank one, ending on the lowest
    // non-blank index. For items "", "A", "B" it sets 2, then 1.
    auto& tipo = *f->cboTipoReorganizacion;
    for (int i = tipo.ListCount() - 1; i >= 0; --i)
        if (!tipo.List(i).trimmed().isEmpty())
            tipo.setListIndex(i);
    f->mkeFechaReorganiza->setText(QStringLiteral("01/06/2015"));
    llenar();
    // Expected box texts: the company count, the two credits in parentheses, and the balance with
    // thousands separators.
    const std::pair<int, const char*> cajas[]
        = { { 278, "2" }, { 123, "(900)" }, { 136, "(700)" }, { 361, "20,000" } };
    for (auto [n, t] : cajas)
        EXPECT_EQ(f->txtValor(n).Text(), QString::fromLatin1(t)) << "box " << n;
    // Cleared so a failed Grabar reports only its own messages.
    mensajes.clear();
    ASSERT_TRUE(f->Grabar()) << textos().join(QLatin1Char('/')).toStdString();
    EXPECT_EQ(guardado(),
        (QStringList {
            "278|20500123452", "278|20600000005", "123|P1|900", "136|30296|700", "361|20500123452|20000" }))
        << guardado().join(QLatin1Char('/')).toStdString();
    f->CmdCancelar_Click();

    // The return is reopened from the database. Boxes and list totals must match what was saved.
    f = AbrirDeclaracionPrueba(1, kRuc);
    f->Show();
    QApplication::setActiveWindow(f.get());
    ui::DoEvents();
    for (auto [n, t] : cajas)
        EXPECT_EQ(f->txtValor(n).Text(), QString::fromLatin1(t)) << "box " << n << " reopened";
    enCasilla<frmListaDetEmpReorg>(278, Qt::Key_Return, [this](frmListaDetEmpReorg& l) {
        EXPECT_EQ(l.TxtTotalEmpresas->Text(), "2");
        u.clic(&l.cmdAccion(3));
    });
    enCasilla<frmLstDetFuenteExt>(123, Qt::Key_Return, [this](frmLstDetFuenteExt& l) {
        EXPECT_EQ(l.TxtTotalEmpresas->Text(), "900");
        u.clic(&l.cmdAccion(3));
    });
    enCasilla<frmLstDetalleCredReinvers>(136, Qt::Key_Return, [this](frmLstDetalleCredReinvers& l) {
        EXPECT_EQ(l.lblTotal->Text(), "700");
        u.clic(&l.cmdAccion(3));
    });
    enCasilla<frmAsisCasillasEF>(361, Qt::Key_Return, [this](frmAsisCasillasEF& l) {
        EXPECT_EQ(l.TxtTotalImp->Text(), "20,000");
        u.clic(&l.cmdAccion(3));
    });
    // The message box that cancelling may raise is answered No.
    mensajes.answer(win::vbNo);
    f->CmdCancelar_Click();
}

} // namespace
