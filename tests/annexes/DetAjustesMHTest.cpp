// The additions and deductions of a concession or block, opened through the dispatcher as the
// block and concession windows open them, over a fresh workspace, worked with real keys.
#include "annexes/DetAdicionesMH.h"
#include "annexes/DetDeduccionesMH.h"
#include "annexes/RegistrarAnexos.h"
#include "basic/Conversions.h"
#include "jet/Database.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/TextBox.h"
#include "shared/AbrirDetalle.h"
#include "support/ConBaseCompartida.h"
#include "support/ScriptedMessages.h"
#include "support/ScriptedModal.h"
#include "support/Usuario.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace
{

using annexes::DetAdicionesMH;
using annexes::DetDeduccionesMH;

// The declarant's RUC, bound as DOC_ID_D in every statement.
const QString kRuc = QStringLiteral("20100047218");

QString u8(const char* s)
{
    return QString::fromUtf8(s);
}

// Every test starts on a fresh workspace; the helpers open the assistants as the block and
// concession windows do, and read the stored rows back by concession number.
class AjustesMHTest : public ConBaseCompartida
{
protected:
    void SetUp() override
    {
        ConBaseCompartida::SetUp();
        // Registers the annex dialogs, so the dispatcher can find them by name.
        annexes::RegistrarAnexos();
    }
    void TearDown() override
    {
        // Drops any opener a test registered for frmAnexo136, so it cannot reach the next test.
        shared::QuitarDetalle(QStringLiteral("frmAnexo136"));
        ConBaseCompartida::TearDown();
    }

    // Opens an assistant as a block or concession window does and returns its result.
    template <class D>
    QString abrir(const char* nombre, const QString& numero, const QString& tipo,
        std::function<void(D&)> script, bool historico = false)
    {
        // The script has to be queued before opening: the assistant runs modally, and AbrirDetalle
        // returns only after it closes.
        modal.expectWindow<D>(std::move(script));
        // accion 0 with the extras "2" (written as nro_anexo), the number and the type. A sent
        // return is opened with the correlative "001", which makes the assistant read-only.
        const basic::Variant r
            = shared::AbrirDetalle(kRuc, 0, QString::fromLatin1(nombre), QString(), QString(), historico,
                historico ? QStringLiteral("001") : QString(), { QStringLiteral("2"), numero, tipo });
        EXPECT_EQ(modal.remaining(), 0u);
        // An Empty result reads "<empty>", so a test expecting "" sees that an empty string was
        // returned.
        return r.isEmpty() ? QStringLiteral("<empty>") : basic::CStr(r);
    }
    QString adiciones(const QString& numero, const QString& tipo, std::function<void(DetAdicionesMH&)> script,
        bool historico = false)
    {
        return abrir<DetAdicionesMH>("DetAdicionesMH", numero, tipo, std::move(script), historico);
    }
    QString deducciones(const QString& numero, const QString& tipo,
        std::function<void(DetDeduccionesMH&)> script, bool historico = false)
    {
        return abrir<DetDeduccionesMH>("DetDeduccionesMH", numero, tipo, std::move(script), historico);
    }

    // A stored deductions row: columns and values after the key.
    void insertarDeducciones(
        const QString& numero, const QString& columnas, const QList<basic::Variant>& valores)
    {
        // One placeholder per value, appended after the two bound key values.
        QString marcas;
        for (int k = 0; k < valores.size(); ++k)
            marcas += QStringLiteral(", ?");
        // The row goes to annex 1 of the 2015 form 0947 return, with the concession number bound
        // right after the RUC.
        shared::db().ExecuteRaw(
            QStringLiteral("INSERT INTO TMPF941DEMINH (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, "
                           "nro_anexo, num_conc_lote, %1) VALUES (6, ?, '2015', '0947', 1, ?%2)")
                .arg(columnas, marcas),
            QList<basic::Variant> { kRuc, numero } << valores);
    }
    // The named columns of the row of `numero` in `tabla`, "|"-joined (Null as "<null>").
    static std::string fila(const QString& tabla, const QString& numero, const QString& columnas)
    {
        // Only the first matching row is read; "<no row>" tells a missing row apart from a row of
        // Nulls.
        const auto r = shared::db().QueryRaw(
            QStringLiteral("SELECT %1 FROM %2 WHERE DOC_ID_D = ? AND num_conc_lote = ?").arg(columnas, tabla),
            { kRuc, numero });
        if (r.isEmpty())
            return "<no row>";
        QStringList v;
        for (const auto& x : r.first())
            v << (x.isNull() ? QStringLiteral("<null>") : basic::CStr(x));
        return v.join(QLatin1Char('|')).toStdString();
    }

    support::ScriptedModal modal;
    support::ScriptedMessages cajas;
    test::Usuario usuario;
};

TEST_F(AjustesMHTest, AceptarKeepsTheTypedAmountsAndReturnsTheirTotal)
{
    const QString total = adiciones(QStringLiteral("C1"), QStringLiteral("M"), [&](DetAdicionesMH& d) {
        EXPECT_EQ(d.Caption(), u8("Mineras - Asistente de Cálculo de Adiciones - Anexo 2"));
        // Box 16 is stored as mto_adicion_17: box index plus one.
        usuario.reemplazar(&d.txtmonto(16), QStringLiteral("1200"));
        usuario.tecla(Qt::Key_Return);
        // Lets the focus move and the formatting queued by Enter take effect before checking.
        QCoreApplication::processEvents();
        EXPECT_EQ(d.txtmonto(16).Text(), QStringLiteral("1,200"));
        // Enter jumped from box 16 to box 28, so these keys land there; the letter is refused.
        usuario.teclear(QStringLiteral("5x0"));
        EXPECT_EQ(d.txtmonto(28).Text(), QStringLiteral("50")) << "Enter moved on; letters are refused";
        // 1200 + 50.
        EXPECT_EQ(d.TxtTotal->Text(), QStringLiteral("1,250"));
        usuario.clic(d.CmdGrabar);
    });
    // The returned total carries no thousands separator.
    EXPECT_EQ(total, QStringLiteral("1250"));
    // Boxes left blank are stored as empty text, not Null; nro_anexo comes from the first extra.
    EXPECT_EQ(fila(QStringLiteral("TMPF941ADMINH"), QStringLiteral("C1"),
                  QStringLiteral(
                      "nro_anexo, mto_adicion_17, mto_adicion_29, mto_adicion_1, mto_adicion_tot, cnumero")),
        "2|1200|50||1250|000000");

    // Opened again: Aceptar without a change writes the same amounts back.
    EXPECT_EQ(adiciones(QStringLiteral("C1"), QStringLiteral("M"),
                  [&](DetAdicionesMH& d) {
                      EXPECT_EQ(d.txtmonto(16).Text(), QStringLiteral("1,200"));
                      EXPECT_EQ(d.TxtTotal->Text(), QStringLiteral("1,250"));
                      usuario.clic(d.CmdGrabar);
                  }),
        QStringLiteral("1250"));
    // Emptying every box deletes the row and returns nothing.
    EXPECT_EQ(adiciones(QStringLiteral("C1"), QStringLiteral("M"),
                  [&](DetAdicionesMH& d) {
                      usuario.reemplazar(&d.txtmonto(16), QString());
                      usuario.reemplazar(&d.txtmonto(28), QString());
                      // With every box empty, the total shows nothing rather than 0.
                      EXPECT_EQ(d.TxtTotal->Text(), QString());
                      usuario.clic(d.CmdGrabar);
                  }),
        QString());
    // Aceptar with no amount deleted the row.
    EXPECT_EQ(
        fila(QStringLiteral("TMPF941ADMINH"), QStringLiteral("C1"), QStringLiteral("nro_anexo")), "<no row>");
}

TEST_F(AjustesMHTest, AStoredNegativeAmountKeepsItsSign)
{
    // -5 + 1000 = 995.
    insertarDeducciones(QStringLiteral("L1"), QStringLiteral("mto_deduc_1, mto_deduc_5, mto_deduc_tot"),
        { QStringLiteral("-5"), QStringLiteral("1000"), QStringLiteral("995") });
    const QString total = deducciones(QStringLiteral("L1"), QStringLiteral("H"), [&](DetDeduccionesMH& d) {
        EXPECT_EQ(d.Caption(), u8("Hidrocarburos - Asistente de Cálculo de Deducciones - Anexo 2"));
        // Box 0 is mto_deduc_1 and box 4 is mto_deduc_5.
        EXPECT_EQ(d.txtmonto(0).Text(), QStringLiteral("-5"));
        EXPECT_EQ(d.txtmonto(4).Text(), QStringLiteral("1,000"));
        EXPECT_EQ(d.TxtTotal->Text(), QStringLiteral("995"));
        usuario.clic(&d.txtmonto(0));
        // Entering and leaving the box does not lose the minus sign.
        usuario.tecla(Qt::Key_Tab);
        EXPECT_EQ(d.txtmonto(0).Text(), QStringLiteral("-5"));
        usuario.clic(d.CmdGrabar);
    });
    EXPECT_EQ(total, QStringLiteral("995"));
    EXPECT_EQ(fila(QStringLiteral("TMPF941DEMINH"), QStringLiteral("L1"),
                  QStringLiteral("mto_deduc_1, mto_deduc_5, mto_deduc_tot")),
        "-5|1000|995");
}

TEST_F(AjustesMHTest, CancelarDropsWhatWasTypedAndStoresOnlyTheOtrosTotal)
{
    // Box 7 ("Otros") is mto_deduc_8, stored here as 7.
    insertarDeducciones(QStringLiteral("L1"), QStringLiteral("mto_deduc_1, mto_deduc_8, mto_deduc_tot"),
        { QStringLiteral("100"), QStringLiteral("7"), QStringLiteral("107") });
    QList<shared::ArgumentosDetalle> llamadas;
    // Records each call to the register and answers "20", which becomes the Otros amount.
    shared::RegistrarAbridorDetalle(QStringLiteral("frmAnexo136"), [&](const shared::ArgumentosDetalle& a) {
        llamadas << a;
        return basic::Variant(QStringLiteral("20"));
    });
    const QString total = deducciones(QStringLiteral("L1"), QStringLiteral("H"), [&](DetDeduccionesMH& d) {
        // This 999 is dropped by Cancel.
        usuario.reemplazar(&d.txtmonto(0), QStringLiteral("999"));
        // A digit in "Otros" opens the register; the digit never reaches the box.
        usuario.clic(&d.txtmonto(7));
        usuario.teclear(QStringLiteral("3"));
        EXPECT_EQ(d.txtmonto(7).Text(), QStringLiteral("20"));
        usuario.clic(d.CmdCancelar);
    });
    ASSERT_EQ(llamadas.size(), 1);
    // The register receives the same "2", number and type that the assistant was opened with.
    EXPECT_EQ(llamadas[0].sTexto2, QStringLiteral("2"));
    EXPECT_EQ(llamadas[0].extraTexto(0), QStringLiteral("2"));
    EXPECT_EQ(llamadas[0].extraTexto(1), QStringLiteral("L1"));
    EXPECT_EQ(llamadas[0].extraTexto(2), QStringLiteral("H"));
    // The stored 100 plus the new Otros 20; the typed 999 is not counted.
    EXPECT_EQ(total, QStringLiteral("120"));
    EXPECT_EQ(fila(QStringLiteral("TMPF941DEMINH"), QStringLiteral("L1"),
                  QStringLiteral("mto_deduc_1, mto_deduc_8, mto_deduc_tot")),
        "100|20|120");

    // Without a row: Cancelar creates one with only "Otros" (empty here) and the total 0.
    shared::QuitarDetalle(QStringLiteral("frmAnexo136"));
    // Now that the opener is gone, Otros comes back empty; Cancel still creates the row, with
    // total 0.
    EXPECT_EQ(adiciones(QStringLiteral("L2"), QStringLiteral("H"),
                  [&](DetAdicionesMH& d) { usuario.clic(d.CmdCancelar); }),
        QStringLiteral("0"));
    // Only Otros (mto_adicion_27, empty) and the total are written; mto_adicion_1 stays Null.
    EXPECT_EQ(fila(QStringLiteral("TMPF941ADMINH"), QStringLiteral("L2"),
                  QStringLiteral("mto_adicion_1, mto_adicion_27, mto_adicion_tot")),
        "<null>||0");
}

TEST_F(AjustesMHTest, ASentReturnIsReadOnlyAndCancelarWritesNothing)
{
    insertarDeducciones(QStringLiteral("L1"), QStringLiteral("mto_deduc_1, mto_deduc_tot"),
        { QStringLiteral("100"), QStringLiteral("100") });
    const QString total = deducciones(
        QStringLiteral("L1"), QStringLiteral("H"),
        [&](DetDeduccionesMH& d) {
            // Every box is locked and Grabar is hidden.
            EXPECT_TRUE(d.txtmonto(0).Locked());
            EXPECT_TRUE(d.CmdGrabar->isHidden());
            usuario.clic(d.CmdCancelar);
        },
        true);
    // The stored total comes back untouched.
    EXPECT_EQ(total, QStringLiteral("100"));
    // Otros stays Null: Cancel wrote nothing.
    EXPECT_EQ(fila(QStringLiteral("TMPF941DEMINH"), QStringLiteral("L1"),
                  QStringLiteral("mto_deduc_8, mto_deduc_tot")),
        "<null>|100");
    // There is no row for L9, and on a sent return Cancel does not create one.
    adiciones(
        QStringLiteral("L9"), QStringLiteral("H"), [&](DetAdicionesMH& d) { usuario.clic(d.CmdCancelar); },
        true);
    EXPECT_EQ(
        fila(QStringLiteral("TMPF941ADMINH"), QStringLiteral("L9"), QStringLiteral("nro_anexo")), "<no row>");
}

TEST_F(AjustesMHTest, ABlockNeverReachesTheRowsOfAConcessionWithItsNumber)
{
    // X1 is a concession in the mining table, and the deductions row below belongs to it.
    shared::db().ExecuteRaw(
        QStringLiteral("INSERT INTO TMPF941MINERIA (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, "
                       "nro_anexo, nro_concesion) VALUES (6, ?, '2015', '0947', 1, 'X1')"),
        { kRuc });
    insertarDeducciones(QStringLiteral("X1"), QStringLiteral("mto_deduc_1, mto_deduc_tot"),
        { QStringLiteral("100"), QStringLiteral("100") });
    // Opened as a block (H) with the same number, the assistant sees an empty form; Grabar with
    // nothing returns "" and does not delete the concession's row.
    EXPECT_EQ(deducciones(QStringLiteral("X1"), QStringLiteral("H"),
                  [&](DetDeduccionesMH& d) {
                      EXPECT_EQ(d.txtmonto(0).Text(), QString());
                      usuario.clic(d.CmdGrabar);
                  }),
        QString());
    EXPECT_EQ(
        fila(QStringLiteral("TMPF941DEMINH"), QStringLiteral("X1"), QStringLiteral("mto_deduc_1")), "100");
    // The concession itself sees its row; a lower-case "m" is not mining for the caption only.
    deducciones(QStringLiteral("X1"), QStringLiteral("M"), [&](DetDeduccionesMH& d) {
        EXPECT_EQ(d.txtmonto(0).Text(), QStringLiteral("100"));
        usuario.clic(d.CmdCancelar);
    });
    adiciones(QStringLiteral("X1"), QStringLiteral("m"), [&](DetAdicionesMH& d) {
        EXPECT_TRUE(d.Caption().startsWith(QStringLiteral("Hidrocarburos")));
        // Closes the assistant directly, without Grabar or Cancel.
        d.Unload();
    });
}

TEST_F(AjustesMHTest, AFailedSaveIsShownAndTheDialogStaysOpen)
{
    const QString total = adiciones(QStringLiteral("L1"), QStringLiteral("H"), [&](DetAdicionesMH& d) {
        usuario.reemplazar(&d.txtmonto(16), QStringLiteral("10"));
        // The temporary trigger aborts every insert into the additions table, so the save fails in
        // SQL.
        shared::db().ExecuteRaw(QStringLiteral("CREATE TEMP TRIGGER no_adic BEFORE INSERT ON TMPF941ADMINH "
                                               "BEGIN SELECT RAISE(ABORT, 'disco lleno'); END"));
        cajas.clear();
        usuario.clic(d.CmdGrabar);
        ASSERT_EQ(cajas.count(), 1u);
        EXPECT_EQ(cajas.last().title, QStringLiteral("Error al Ejecutar Sentencia SQL"));
        EXPECT_TRUE(d.isVisible());
        // Cancel also tries to write a row, fails again with a second message, and the assistant
        // stays open.
        usuario.clic(d.CmdCancelar);
        EXPECT_EQ(cajas.count(), 2u);
        EXPECT_TRUE(d.isVisible());
        // Once the trigger is dropped, Grabar succeeds and returns the 10.
        shared::db().ExecuteRaw(QStringLiteral("DROP TRIGGER no_adic"));
        usuario.clic(d.CmdGrabar);
    });
    EXPECT_EQ(total, QStringLiteral("10"));
}

} // namespace
