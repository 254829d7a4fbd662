// The loss-compensation assistant of box 108, opened through the dispatcher as the return window
// opens it, over a fresh workspace.
#include "assistants/FrmAnexo108.h"
#include "assistants/RegistrarAsistentes.h"
#include "basic/Conversions.h"
#include "jet/Database.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TextBox.h"
#include "returnform/EstadoDeclaracion.h"
#include "shared/AbrirDetalle.h"
#include "support/ConBaseCompartida.h"
#include "support/ScriptedMessages.h"
#include "support/ScriptedModal.h"

#include <QMap>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

using assistants::FrmAnexo108;
using Filas = QMap<QString, QString>;

// The taxpayer's document number: every row the helpers insert carries it and det() and
// cabeceras() filter on it, so the checks see only this taxpayer's rows.
const QString kRuc = QStringLiteral("20100000001");
// The refusal shown when the sum of compensations exceeds box 106, the net income passed in by
// abrir.
const QString kMensajeRenta = QString::fromUtf8(
    "El total de compensación de pérdidas no puede ser mayor que la Renta Neta del ejercicio (Casilla 106)");

class FrmAnexo108Test : public ConBaseCompartida
{
protected:
    void SetUp() override
    {
        // The base setup runs first so the workspace exists before the assistants are registered
        // with the dispatcher that AbrirDetalle uses to find "frmAnexo108".
        ConBaseCompartida::SetUp();
        assistants::RegistrarAsistentes();
        // gsIndAnexo108 is global and an accepted grid with system B sets it to "1", so it is
        // cleared here or a later test's check for "" would see an earlier test's value.
        returnform::estado::gsIndAnexo108.clear();
    }

    // Opens the assistant with boxes 106 and 107 as the return window passes them.
    double abrir(int16_t accion, const char* v106, const char* v107, std::function<void(FrmAnexo108&)> guion,
        bool historico = false)
    {
        // The script is queued before AbrirDetalle opens the window, so it runs against the window
        // while it is shown and abrir reads the result only after the script has closed it.
        modal.expectWindow<FrmAnexo108>(std::move(guion));
        // accion 0 is a new return (an accepted grid also makes the bare header "0") and 1 a
        // stored one; historico opens the sent rows under correlative "001", the same CORREL that
        // fila writes for HDET.
        const basic::Variant r = shared::AbrirDetalle(kRuc, accion, QStringLiteral("frmAnexo108"), QString(),
            QString(), historico, historico ? QStringLiteral("001") : QString(),
            { basic::Variant(QString::fromLatin1(v106)), basic::Variant(QString::fromLatin1(v107)) });
        // The result is the total compensation: 0 after Cancel, 1000 for the accepted system-B
        // grid below.
        EXPECT_TRUE(r.isNumeric());
        return basic::CDbl(r);
    }
    void fila(const char* tabla, const QString& casilla, const QString& valor)
    {
        // A table whose name starts with 'H' gets the CORREL column and '001'; for example
        // fila("HDET", "861", "12") inserts (6, kRuc, '2015', '0947', '001', '861', '12').
        shared::db().ExecuteRaw(
            QStringLiteral("INSERT INTO %1 (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, %2CASILLA, "
                           "I_VALOR) VALUES (6, ?, '2015', '0947', %3?, ?)")
                .arg(QLatin1String(tabla), QLatin1String(tabla[0] == 'H' ? "CORREL, " : ""),
                    QLatin1String(tabla[0] == 'H' ? "'001', " : "")),
            { kRuc, casilla, valor });
    }
    // The return's DET rows: box -> I_VALOR.
    static Filas det()
    {
        // Keyed by box, so whole-map comparisons such as det() == antes ignore row order.
        Filas out;
        for (const auto& r : shared::db().QueryRaw(
                 QStringLiteral("SELECT CASILLA, I_VALOR FROM DET WHERE DOC_ID_D=?"), { kRuc }))
            out.insert(basic::CStr(r[0]), basic::CStr(r[1]));
        return out;
    }
    static QStringList cabeceras()
    {
        // cNumero of each header row; "0" marks the bare header that a new return's accepted
        // assistant adds.
        QStringList out;
        for (const auto& r :
            shared::db().QueryRaw(QStringLiteral("SELECT cNumero FROM CAB WHERE DOC_ID_D=?"), { kRuc }))
            out << basic::CStr(r[0]);
        return out;
    }

    support::ScriptedModal modal;
    support::ScriptedMessages mensajes;
};

// With no system chosen every cell shows "0" and is disabled; accepting still stores all 26 cells
// (indices 0 to 25) but no box 781, returns 0 and leaves the indicator empty.
TEST_F(FrmAnexo108Test, AnEmptyReturnShowsZerosUntilASystemIsChosenAndStoresThem)
{
    const double total = abrir(0, "0", "0", [](FrmAnexo108& f) {
        EXPECT_EQ(f.Caption(), "Asistente de Cálculo de Casilla 108");
        EXPECT_EQ(f.lblSaldo->Caption(), " Saldo de pérdidas  al 31/12/2015");
        for (auto& [i, c] : f.TxtMonto) {
            EXPECT_EQ(c->Text(), "0") << i;
            EXPECT_FALSE(c->Enabled()) << "no system chosen: box " << i;
        }
        EXPECT_FALSE(f.optsisAnt(0).Value() || f.optsisAnt(1).Value());
        QTest::mouseClick(f.CmdGrabar, Qt::LeftButton);
    });
    EXPECT_EQ(total, 0);
    const Filas filas = det();
    EXPECT_EQ(filas.size(), 26);
    EXPECT_FALSE(filas.contains("781")) << "no system, no box 781";
    EXPECT_EQ(filas.value("881"), "0");
    EXPECT_EQ(cabeceras(), QStringList({ "0" }));
    EXPECT_EQ(returnform::estado::gsIndAnexo108, "");
}

// System B with net income 1,000: each compensation at most its balance, the total at most the
// net income; an accepted grid stores its boxes and system 781 "1" and returns the total.
TEST_F(FrmAnexo108Test, SystemBChecksEachYearAndTheNetIncome)
{
    // Box 895 is outside the grid; its value must survive the rewrite of the grid's boxes.
    fila("DET", "895", "7"); // not part of the grid
    const double total = abrir(1, "1000", "0", [this](FrmAnexo108& f) {
        f.optsisAnt(1).setValue(true);
        for (auto& [i, c] : f.TxtMonto)
            EXPECT_TRUE(c->Enabled()) << i;
        f.TxtMonto(5).setText("300"); // 2007 balance
        f.TxtMonto(14).setText("301"); // 2007 compensation, one above
        f.TxtMonto(24).setText("2,000"); // 2014 balance
        f.TxtMonto(25).setText("800");
        // Balances 300 + 2,000 = 2,300; compensations 301 + 800 = 1,101.
        EXPECT_EQ(f.TxtTotal->Text(), "2,300");
        EXPECT_EQ(f.TxtTotalCP->Text(), "1,101");
        QTest::mouseClick(f.CmdGrabar, Qt::LeftButton);
        // Two refusals: 2007's 301 is above its balance of 300, then 1,101 is above the net income
        // of 1,000.
        ASSERT_EQ(mensajes.count(), 2u) << "the first faulty year, then the total check";
        EXPECT_EQ(mensajes.last().text, kMensajeRenta);
        EXPECT_TRUE(f.isVisible());

        mensajes.clear();
        f.TxtMonto(14).setText("300"); // equal to its balance: accepted
        QTest::mouseClick(f.CmdGrabar, Qt::LeftButton);
        ASSERT_EQ(mensajes.count(), 1u);
        EXPECT_EQ(mensajes.last().text, kMensajeRenta) << "1,100 is above the net income";
        mensajes.clear();
        // 300 + 700 = 1,000 equals box 106, so this time nothing is refused and the window closes.
        f.TxtMonto(25).setText("700");
        QTest::mouseClick(f.CmdGrabar, Qt::LeftButton);
        EXPECT_EQ(mensajes.count(), 0u);
    });
    EXPECT_EQ(total, 1000);
    const Filas filas = det();
    // Index 5 was stored as 891, 14 as 892, 24 as 867 and 25 as 868, each without separators.
    EXPECT_EQ(filas.value("891"), "300");
    EXPECT_EQ(filas.value("892"), "300");
    EXPECT_EQ(filas.value("867"), "2000");
    EXPECT_EQ(filas.value("868"), "700");
    // System B was chosen as optsisAnt(1) and is stored in 781 as "1", the same value the global
    // indicator takes.
    EXPECT_EQ(filas.value("781"), "1");
    EXPECT_EQ(filas.value("895"), "7");
    EXPECT_TRUE(cabeceras().isEmpty()) << "a stored return's assistant makes no header";
    EXPECT_EQ(returnform::estado::gsIndAnexo108, "1");
}

TEST_F(FrmAnexo108Test, MessagesOfTheRowChecks)
{
    struct Caso {
        int indice;
        const char* valor;
        const char* mensaje;
    };
    const Caso casos[] = {
        { 24, "",
            "Deberá ingresar información en todas las casillas. En caso no tener información que registrar, "
            "consigne cero (0)" },
        { 17, "5",
            "La Compensación de pérdidas consignadas para el año 2010 no puede ser mayor que el saldo de "
            "pérdidas de dicho año " },
        { 0, "5",
            "El saldo de las pérdidas del ejercicio 2002 no puede ser compensado luego de transcurrido "
            "cuatro "
            "(4) ejercicios posteriores a su generación, consigne 0. " },
    };
    // The messages are cleared per case, so the single expected message belongs to that case's one
    // changed cell on an otherwise zero grid.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.indice);
        mensajes.clear();
        abrir(1, "1000", "0", [&](FrmAnexo108& f) {
            f.optsisAnt(1).setValue(true);
            f.TxtMonto(c.indice).setText(QString::fromLatin1(c.valor));
            QTest::mouseClick(f.CmdGrabar, Qt::LeftButton);
            ASSERT_EQ(mensajes.count(), 1u);
            EXPECT_EQ(mensajes.last().text, QString::fromUtf8(c.mensaje));
            EXPECT_EQ(mensajes.last().icon, win::vbCritical);
            EXPECT_EQ(mensajes.last().title, f.Caption());
            QTest::mouseClick(f.cmdCancelar, Qt::LeftButton);
        });
    }
    // Each case ends with Cancel after its refusal.
    EXPECT_TRUE(det().isEmpty()) << "nothing refused is written";
}

TEST_F(FrmAnexo108Test, SystemAKeepsOnly2011To2014AndWithoutNetIncomeTheBalanceIsCompensated)
{
    fila("DET", "881", "50");
    fila("DET", "885", "50");
    fila("DET", "861", "400");
    // Box 106 is "0", which makes each 2011-2014 compensation copy its balance: 861's 400 appears
    // at index 19, and 25 typed at index 20 appears at 21, so the total is 400 + 25 = 425.
    const double total = abrir(1, "0", "0", [](FrmAnexo108& f) {
        f.optsisAnt(0).setValue(true);
        EXPECT_EQ(f.TxtMonto(0).Text(), "") << "2002 to 2010 emptied";
        EXPECT_FALSE(f.TxtMonto(0).Enabled());
        EXPECT_TRUE(f.TxtMonto(18).Enabled());
        // Box 106 is 0: each compensation takes its row's balance and is locked.
        EXPECT_EQ(f.TxtMonto(19).Text(), "400");
        EXPECT_TRUE(f.TxtMonto(19).Locked());
        f.TxtMonto(20).setText("25");
        EXPECT_EQ(f.TxtMonto(21).Text(), "25");
        QTest::mouseClick(f.CmdGrabar, Qt::LeftButton);
    });
    EXPECT_EQ(total, 425);
    const Filas filas = det();
    // 881 and 885 were stored before; system A clears 2002 to 2010, and their rows are dropped on
    // accept.
    EXPECT_FALSE(filas.contains("881")) << "the emptied years leave no row";
    EXPECT_EQ(filas.value("862"), "400");
    EXPECT_EQ(filas.value("864"), "25");
    EXPECT_EQ(filas.value("781"), "0");
}

TEST_F(FrmAnexo108Test, CancelAndASentReturnWriteNothing)
{
    fila("DET", "861", "9");
    fila("HDET", "861", "12");
    const Filas antes = det();
    // Cancel returns 0 even though a system and an amount were entered.
    EXPECT_EQ(abrir(0, "100", "0",
                  [](FrmAnexo108& f) {
                      f.optsisAnt(1).setValue(true);
                      f.TxtMonto(18).setText("70");
                      QTest::mouseClick(f.cmdCancelar, Qt::LeftButton);
                  }),
        0);
    abrir(
        1, "100", "0",
        [](FrmAnexo108& f) {
            // The sent return reads HDET, so index 18 shows HDET's 12, not DET's 9.
            EXPECT_EQ(f.TxtMonto(18).Text(), "12");
            EXPECT_EQ(f.TxtMonto(0).Text(), "") << "a sent return shows only its rows";
            EXPECT_FALSE(f.CmdGrabar->isVisible());
            QTest::mouseClick(f.cmdCancelar, Qt::LeftButton);
        },
        true);
    EXPECT_EQ(det(), antes);
    EXPECT_TRUE(cabeceras().isEmpty());
}

TEST_F(FrmAnexo108Test, AFailingWriteLeavesEveryRowAsItWas)
{
    fila("DET", "863", "10");
    const Filas antes = det();
    // A temporary trigger that aborts only the insert for box 867 (index 24), so the accept fails
    // partway through its writes.
    shared::db().ExecuteRaw(
        QStringLiteral("CREATE TEMP TRIGGER falla BEFORE INSERT ON DET WHEN NEW.CASILLA='867' "
                       "BEGIN SELECT RAISE(ABORT, 'disco lleno'); END"));
    const double total = abrir(0, "1000", "0", [this](FrmAnexo108& f) {
        f.optsisAnt(1).setValue(true);
        f.TxtMonto(24).setText("5");
        // accion 0 makes the accept add a bare header as well; after the failure the header count
        // stays empty, the indicator stays "" and the DET rows are back to the snapshot.
        QTest::mouseClick(f.CmdGrabar, Qt::LeftButton);
        ASSERT_EQ(mensajes.count(), 1u);
        EXPECT_TRUE(mensajes.last().text.startsWith("Error Número : ")) << mensajes.last().text.toStdString();
        EXPECT_TRUE(f.isVisible());
        QTest::mouseClick(f.cmdCancelar, Qt::LeftButton);
    });
    EXPECT_EQ(total, 0);
    EXPECT_EQ(det(), antes);
    EXPECT_TRUE(cabeceras().isEmpty()) << "the header went back with the rows";
    EXPECT_EQ(returnform::estado::gsIndAnexo108, "");
}

} // namespace
