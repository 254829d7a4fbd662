// The mining and hydrocarbon lists of the return window: what Nuevo and Modificar hand the
// concession or block window, Eliminar with the detail rows of the row only, the closing steps
// (tax total, box 504, box 142, carry-forward frames), and a return with concessions saved,
// renumbered and reopened through the real windows.
#include "GrabarFixture.h"

#include "annexes/RegistrarAnexos.h"
#include "annexes/frmDetalleHidrocarburos.h"
#include "annexes/frmDetalleMineras.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TabStrip.h"
#include "support/ScriptedModal.h"
#include "support/Usuario.h"

#include <gtest/gtest.h>

namespace
{

using returnform::Frm917;

// The windows a test registers (the spies below, the real windows) go with the test.
class MineriaListas : public GrabarTest
{
protected:
    // The windows replaced by one that records what it was handed.
    void registrarEspias()
    {
        for (const char* n : { "frmDetalleMineras", "frmDetalleHidrocarburos" })
            shared::RegistrarAbridorDetalle(QString::fromLatin1(n), [this](const shared::ArgumentosDetalle& a) {
                QStringList e;
                for (int i = 0; i < a.aExtras.size(); ++i)
                    e << basic::CStr(a.aExtras.at(i));
                abiertos << QString::number(a.iAccion) + QLatin1Char(':') + e.join(QLatin1Char('|'));
                return basic::Variant();
            });
    }
    static void fila(const char* tabla, const char* columnas, const QList<basic::Variant>& valores,
        const QString& ruc = kRuc)
    {
        QString marcas;
        for (int i = 0; i < valores.size(); ++i)
            marcas += QStringLiteral(", ?");
        QList<basic::Variant> p { ruc };
        p << valores;
        db().ExecuteRaw(QStringLiteral("INSERT INTO %1 (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, %2) "
                                       "VALUES (6, ?, '2015', '0947'%3)")
                            .arg(QString::fromLatin1(tabla), QString::fromLatin1(columnas), marcas),
            p);
    }
    static void concesion(int anexo, const char* numero, const char* impuesto = "", const char* perdida = "")
    {
        fila("TMPF941MINERIA", "nro_anexo, nro_concesion, mto_imp_renta, mto_tot_perdida",
            { anexo, QString::fromLatin1(numero), QString::fromLatin1(impuesto), QString::fromLatin1(perdida) });
    }
    // One row of each detail table for a concession or block number.
    static void detalles(const char* numero, int anexo)
    {
        const QString n = QString::fromLatin1(numero);
        fila("TMPF941ADMINH", "nro_anexo, num_conc_lote, mto_adicion_1, mto_adicion_tot", { anexo, n, "10", "10" });
        fila("TMPF941DEMINH", "nro_anexo, num_conc_lote, mto_deduc_1, mto_deduc_tot", { anexo, n, "4", "4" });
        fila("TMPF923OTRAS", "nro_anexo, num_conc_lote, tip_adi_ded, tip_norma, num_norma, mto_credito",
            { anexo, n, 1, 1, "N1", "3" });
        fila("TMPF921DISLEG", "nro_anexo, num_conc_lote, mto_tra, mto_tot", { anexo, n, "8", "8" });
        fila("TMPF947OTRGAS", "nro_anexo, num_conc_lote, mto_gas_dir, mto_tot", { anexo, n, "6", "6" });
    }
    static QStringList numeros(const char* tabla)
    {
        QStringList out;
        for (const auto& r : db().QueryRaw(
                 QStringLiteral("SELECT num_conc_lote FROM %1 ORDER BY num_conc_lote").arg(QString::fromLatin1(tabla))))
            out << texto(r[0]);
        return out;
    }
    void refrescar(const char* grd) { f->RefrescarLista(QString::fromLatin1(grd)); }

    QStringList abiertos;
};

TEST_F(MineriaListas, NewAndModifyHandTheWindowItsNumbers)
{
    registrarEspias();
    marcar("OptMineria", 1);
    marcar("OptContMonExt", 0);
    // Box 228 asks for the annex of the concessions without an agreement first.
    teclear(228, QStringLiteral("2"));
    f->cmdMineria_Click(0);
    // With annex 0 and two numbered rows the next is 3; after a delete left a gap (1 and 3)
    // the next is still above the largest, never a number in use.
    concesion(0, "C0");
    concesion(1, "C1");
    concesion(2, "C2");
    refrescar("grdMineria");
    f->cmdMineria_Click(0);
    db().ExecuteRaw(QStringLiteral("DELETE FROM TMPF941MINERIA WHERE nro_anexo IN (0, 2)"));
    concesion(3, "C3");
    teclear(228, QString());
    refrescar("grdMineria");
    f->cmdMineria_Click(0);
    f->grid(QStringLiteral("grdMineria")).setRow(1);
    f->cmdMineria_Click(1);
    EXPECT_EQ(abiertos,
        QStringList({ QStringLiteral("1:0||1|True"), QStringLiteral("1:2||1|False"), QStringLiteral("1:3||1|False"),
            QStringLiteral("2:3|C3|1|False") }));

    abiertos.clear();
    marcar("OptHidrocarburos", 1);
    marcar("OptContMonExt", 1);
    fila("TMPF921HIDROCAR", "nro_anexo, nro_lote", { 4, "L4" });
    teclear(275, QStringLiteral("1"));
    refrescar("grdHidrocarburos");
    f->cmdHidrocarburos_Click(0);
    f->grid(QStringLiteral("grdHidrocarburos")).setRow(0);
    f->cmdHidrocarburos_Click(1);
    EXPECT_EQ(abiertos, QStringList({ QStringLiteral("1:4||0|1"), QStringLiteral("2:4|L4|0|1") }));
}

TEST_F(MineriaListas, DeleteTakesTheRowWithItsOwnDetailRowsOnly)
{
    marcar("OptMineria", 1);
    concesion(1, "C1", "100");
    concesion(2, "C2", "250");
    detalles("C1", 1);
    detalles("C2", 2);
    refrescar("grdMineria");
    f->grid(QStringLiteral("grdMineria")).setRow(0);

    mensajes.answer(win::vbNo);
    f->cmdMineria_Click(2);
    EXPECT_EQ(numeros("TMPF941ADMINH").size(), 2) << "a declined question deletes nothing";

    mensajes.clear();
    mensajes.answer(win::vbYes);
    f->cmdMineria_Click(2);
    ASSERT_EQ(mensajes.count(), 1u);
    EXPECT_EQ(mensajes.last().text, QString::fromUtf8("Desea eliminar los datos de la concesión ?"));
    EXPECT_EQ(mensajes.last().defaultAnswer, win::vbNo);
    for (const char* t : { "TMPF941ADMINH", "TMPF941DEMINH", "TMPF923OTRAS", "TMPF921DISLEG", "TMPF947OTRGAS" })
        EXPECT_EQ(numeros(t), QStringList { QStringLiteral("C2") }) << t;
    EXPECT_EQ(f->FilasLista(QStringLiteral("grdMineria")), 1);
    EXPECT_EQ(f->txtTotalImpuestoRenta->Text(), QStringLiteral("250"));
    EXPECT_EQ(caja(504), QStringLiteral("250")) << "box 504 follows the list";

    // A block: its rows and detail rows go; the concession's stay.
    fila("TMPF921HIDROCAR", "nro_anexo, nro_lote, mto_rei_positi", { 1, "L1", "0" });
    detalles("L1", 1);
    refrescar("grdHidrocarburos");
    f->grid(QStringLiteral("grdHidrocarburos")).setRow(0);
    f->cmdHidrocarburos_Click(1);
    EXPECT_TRUE(f->txtValor(142).isEnabled()) << "a stored REI amount, even 0, keeps box 142 open";
    mensajes.answer(win::vbYes);
    f->cmdHidrocarburos_Click(2);
    for (const char* t : { "TMPF941ADMINH", "TMPF941DEMINH", "TMPF923OTRAS", "TMPF921DISLEG" })
        EXPECT_EQ(numeros(t), QStringList { QStringLiteral("C2") }) << t;
    EXPECT_FALSE(f->txtValor(142).isEnabled());
    EXPECT_EQ(f->txtTotalHidrocar->Text(), QStringLiteral("0"));
}

// A block stored with REI, modified while the return keeps its accounts in foreign currency:
// the window drops the REI amount, and once saved the block's tax no longer counts it and
// box 142 closes (a stored REI amount kept it open and raised the tax).
TEST_F(MineriaListas, ABlockSavedWithoutReiDropsItsReiFromTheTaxAndBox142)
{
    annexes::RegistrarAnexos();
    support::ScriptedModal modal;
    test::Usuario usuario;
    marcar("OptHidrocarburos", 1);
    marcar("OptContMonExt", 1);
    teclear(275, QStringLiteral("1"));
    fila("TMPF921HIDROCAR",
        "nro_anexo, nro_lote, des_activ_rel, mto_tot_activo, mto_tot_pasivo, mto_tot_patrim, mto_vtas_netas, "
        "mto_rei_positi, mto_res_utilid, mto_tot_renta, mto_rta_neta_im, tasa_imp_renta, mto_imp_renta",
        { 1, "L1", "LOTE", "1000", "600", "400", "1000", "500", "1500", "1500", "1500", "30.00", "450" });
    refrescar("grdHidrocarburos");
    f->grid(QStringLiteral("grdHidrocarburos")).setRow(0);
    // Left without saving, the stored block stays as it was.
    modal.expectWindow<annexes::frmDetalleHidrocarburos>([&](annexes::frmDetalleHidrocarburos& d) {
        mensajes.answer(win::vbNo);
        usuario.clic(d.CmdCancelar);
    });
    f->cmdHidrocarburos_Click(1);
    EXPECT_TRUE(f->txtValor(142).isEnabled());
    EXPECT_EQ(f->txtTotalHidrocar->Text(), QStringLiteral("450"));

    modal.expectWindow<annexes::frmDetalleHidrocarburos>([&](annexes::frmDetalleHidrocarburos& d) {
        EXPECT_EQ(d.TxtValor(11).Text(), QString());
        EXPECT_EQ(d.TxtValor(27).Text(), QStringLiteral("300"));
        usuario.clic(d.CmdGrabar);
    });
    f->cmdHidrocarburos_Click(1);
    EXPECT_EQ(modal.remaining(), 0u);
    EXPECT_EQ(f->txtTotalHidrocar->Text(), QStringLiteral("300"));
    EXPECT_FALSE(f->txtValor(142).isEnabled());
}

TEST_F(MineriaListas, TheCarryForwardChoiceFollowsTheRows)
{
    registrarEspias();
    marcar("OptMineria", 1);
    auto& frame = f->frame(QStringLiteral("FraArrastreMineria"));
    mensajes.clear();
    f->cmdMineria_Click(1);
    ASSERT_EQ(mensajes.count(), 1u);
    EXPECT_EQ(mensajes.last().text, QStringLiteral("No existen concesiones para modificar."));
    EXPECT_EQ(f->txtTotalImpuestoRenta->Text(), QStringLiteral("0"));
    EXPECT_EQ(caja(504), QStringLiteral("0"));
    EXPECT_FALSE(frame.isEnabled());

    // Only a loss, no tax and no earlier losses: the choice is offered and kept.
    concesion(1, "C1", "0", "-500");
    refrescar("grdMineria");
    f->grid(QStringLiteral("grdMineria")).setRow(0);
    f->cmdMineria_Click(1);
    EXPECT_TRUE(frame.isEnabled());
    marcar("optArrastreMin", 1);
    f->cmdMineria_Click(1);
    EXPECT_EQ(marcada("optArrastreMin"), 1);
    // A second concession with tax closes it and clears the choice.
    concesion(2, "C2", "1200");
    f->cmdMineria_Click(1);
    EXPECT_FALSE(frame.isEnabled());
    EXPECT_EQ(marcada("optArrastreMin"), -1);
    EXPECT_EQ(caja(504), QStringLiteral("1,200"));
}

// A user's road: with mining answered Yes, two concessions typed in one opening of the
// window, the first deleted from the list, another added, the return saved with its button and
// reopened; box 504 follows the list throughout.
TEST_F(MineriaListas, ConcessionsAreSavedRenumberedWithTheirDetailAndFoundAgain)
{
    annexes::RegistrarAnexos();
    support::ScriptedModal modal;
    test::Usuario usuario;
    preparar();
    f->Show();
    f->activateWindow();
    QApplication::setActiveWindow(f.get());
    ui::DoEvents();
    // The tabs that hold `w` brought to the front (their headers lie beyond this test window's
    // width); every click and keystroke below is the user's.
    const auto mostrar = [&](QWidget* w) {
        ui::TraerAlFrente(*w);
        ui::DoEvents();
    };
    const auto clic = [&](QWidget* w) {
        mostrar(w);
        usuario.clic(w);
    };
    auto& comandos = f->comandos(QStringLiteral("grdMineria"));
    // The answers are the fixture's, as preparar() gives the others.
    marcar("OptMineria", 1);
    teclear(238, QStringLiteral("2"));

    const auto teclearConcesion = [&](annexes::frmDetalleMineras& d, const char* numero, const char* ventas) {
        usuario.reemplazar(&d.txtvalor(0), QString::fromLatin1(numero));
        usuario.reemplazar(&d.txtvalor(1), QStringLiteral("MINA"));
        for (const auto& [n, t] : { std::pair { 5, "0" }, std::pair { 6, "0" }, std::pair { 7, "0" },
                 std::pair { 24, "30" } })
            usuario.reemplazar(&d.txtvalor(n), QString::fromLatin1(t));
        usuario.reemplazar(&d.txtvalor(8), QString::fromLatin1(ventas));
        usuario.clic(d.CmdGrabar);
    };
    modal.expectWindow<annexes::frmDetalleMineras>([&](annexes::frmDetalleMineras& d) {
        teclearConcesion(d, "CA", "1000");
        teclearConcesion(d, "CB", "2000");
        usuario.clic(d.CmdCancelar);
    });
    clic(&comandos(0));
    EXPECT_EQ(caja(504), QStringLiteral("900"));
    EXPECT_EQ(f->txtTotalImpuestoRenta->Text(), QStringLiteral("900"));

    ui::DataGrid& g = f->grid(QStringLiteral("grdMineria"));
    mostrar(&g);
    usuario.clicEn(g.viewport(), g.visualRect(g.model()->index(0, g.Columns(QStringLiteral("nro_concesion")).ColIndex())).center());
    mensajes.answer(win::vbYes);
    clic(&comandos(2));
    EXPECT_EQ(caja(504), QStringLiteral("600"));
    modal.expectWindow<annexes::frmDetalleMineras>([&](annexes::frmDetalleMineras& d) {
        EXPECT_EQ(d.lblTab2->Caption(), QStringLiteral("Anexo 3 Vinculadas  con Inversiones Estabilizadas"));
        teclearConcesion(d, "CC", "3000");
        usuario.clic(d.CmdCancelar);
    });
    clic(&comandos(0));
    EXPECT_EQ(caja(504), QStringLiteral("1,500"));
    EXPECT_EQ(modal.remaining(), 0u);
    detalles("CC", 3);
    mensajes.clear();
    clic(f->CmdGrabar);
    ASSERT_FALSE(mensajes.boxes().empty());
    EXPECT_NE(mensajes.last().icon, win::vbCritical) << mensajes.last().text.toStdString();

    EXPECT_EQ(volcar(QStringLiteral("F941MINERIA")).size(), 2);
    const auto guardadas = db().QueryRaw(QStringLiteral(
        "SELECT nro_anexo, nro_concesion, mto_imp_renta, cnumero FROM F941MINERIA ORDER BY nro_anexo"));
    ASSERT_EQ(guardadas.size(), 2);
    EXPECT_EQ(texto(guardadas[0][0]) + texto(guardadas[0][1]), QStringLiteral("1CB"));
    EXPECT_EQ(texto(guardadas[1][0]) + texto(guardadas[1][1]), QStringLiteral("2CC"));
    EXPECT_NE(texto(guardadas[0][3]), QStringLiteral("000000"));
    for (const char* t : { "F941ADMINH", "F941DEMINH", "F921DISLEG", "F947OTRGAS", "F923OTRAS" }) {
        const auto r = db().QueryRaw(QStringLiteral("SELECT nro_anexo, num_conc_lote FROM %1").arg(QString::fromLatin1(t)));
        ASSERT_EQ(r.size(), 1) << t;
        // Detail rows are numbered on their own; other additions and deductions keep theirs.
        EXPECT_EQ(texto(r[0][0]), QString::fromLatin1(QByteArray(t) == "F923OTRAS" ? "3" : "1")) << t;
        EXPECT_EQ(texto(r[0][1]), QStringLiteral("CC")) << t;
    }
    EXPECT_EQ(valorDET(QStringLiteral("504")), QStringLiteral("1500"));

    // Reopened: the list, its total and box 504 are back.
    f->hide();
    f.reset();
    f = std::make_unique<Frm917>();
    f->iAccion = 1;
    f->sRuc = kRuc;
    f->sRazon = QStringLiteral("x");
    f->Load();
    EXPECT_EQ(f->FilasLista(QStringLiteral("grdMineria")), 2);
    EXPECT_EQ(f->txtTotalImpuestoRenta->Text(), QStringLiteral("1,500"));
    EXPECT_EQ(caja(504), QStringLiteral("1,500"));
    EXPECT_EQ(numeros("TMPF947OTRGAS"), QStringList { QStringLiteral("CC") });
}

TEST_F(MineriaListas, GeneralAdditionsAndDeductionsAreStoredOnlyWithoutConcessionsOrBlocks)
{
    preparar();
    marcar("OptMineria", 0);
    marcar("OptHidrocarburos", 0);
    fila("TMPF925ADICDEDUC", "anexo, casilla, tipo, mto_base_cont, mto_base_trib, mto_adic_deduc, cnumero",
        { "103", "112", "1", "500", "500", "500", "000000" });
    ASSERT_TRUE(f->Grabar());
    EXPECT_EQ(db().QueryRaw(QStringLiteral("SELECT anexo, casilla, mto_adic_deduc FROM F925ADICDEDUC")).size(), 1);

    // Reopened, the line is back for its assistant; saved with mining, it goes.
    f.reset();
    db().ExecuteRaw(QStringLiteral("DELETE FROM TMPF925ADICDEDUC"));
    f = std::make_unique<Frm917>();
    f->iAccion = 1;
    f->sRuc = kRuc;
    f->sRazon = QStringLiteral("x");
    f->Load();
    EXPECT_EQ(db().QueryRaw(QStringLiteral("SELECT mto_adic_deduc FROM TMPF925ADICDEDUC")).size(), 1);
    marcar("OptMineria", 1);
    ASSERT_TRUE(f->Grabar());
    EXPECT_TRUE(db().QueryRaw(QStringLiteral("SELECT * FROM F925ADICDEDUC")).isEmpty());
}

} // namespace
