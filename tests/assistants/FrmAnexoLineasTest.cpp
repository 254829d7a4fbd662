// The additions (box 103) and deductions (box 105) assistants opened through the dispatcher:
// the lines read from the box rows, the order they are written in, the sent return, and the
// "Otros" line.
#include "assistants/FrmAnexoLineas.h"
#include "assistants/RegistrarAsistentes.h"
#include "basic/Conversions.h"
#include "jet/Database.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"
#include "shared/AbrirDetalle.h"
#include "support/ConBaseCompartida.h"
#include "support/ScriptedMessages.h"
#include "support/ScriptedModal.h"

#include <QTest>
#include <gtest/gtest.h>

namespace
{

using assistants::FrmAnexo103;
using assistants::FrmAnexo105;

// Taxpayer id written into every inserted row and passed to AbrirDetalle; det() also filters on
// it, so rows of any other taxpayer never reach the comparisons.
const QString kRuc = QStringLiteral("20100000001");

class FrmAnexoLineasTest : public ConBaseCompartida
{
protected:
    void SetUp() override
    {
        ConBaseCompartida::SetUp();
        // Runs in every test after the base SetUp and before any AbrirDetalle call looks an
        // assistant up by its name.
        assistants::RegistrarAsistentes();
    }
    template <class F>
    QString abrir(const char* nombre, std::function<void(F&)> guion, bool historico = false)
    {
        // The script is queued before the call because AbrirDetalle shows the form modally and
        // only returns, with the box's value, once the script has closed it.
        modal.expectWindow<F>(std::move(guion));
        // History mode also passes correlative "001", the same CORREL that fila() gives to HDET
        // rows.
        return basic::CStr(shared::AbrirDetalle(kRuc, 1, QString::fromLatin1(nombre), QString(), QString(),
            historico, historico ? QStringLiteral("001") : QString(), {}));
    }
    void fila(const char* tabla, const char* casilla, const char* valor)
    {
        // Only tables whose name starts with 'H' get the CORREL column: fila("HDET", "521", "40")
        // inserts CORREL '001', CASILLA '521', I_VALOR '40'.
        const bool h = tabla[0] == 'H';
        shared::db().ExecuteRaw(
            QStringLiteral("INSERT INTO %1 (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, %2CASILLA, "
                           "I_VALOR) VALUES (6, ?, '2015', '0947', %3?, ?)")
                .arg(QLatin1String(tabla), QLatin1String(h ? "CORREL, " : ""),
                    QLatin1String(h ? "'001', " : "")),
            { kRuc, QString::fromLatin1(casilla), QString::fromLatin1(valor) });
    }
    // DET rows of the return in the order they were added.
    static QStringList det()
    {
        QStringList out;
        // rowid order is insertion order, so a row the form writes again moves to the end; each
        // entry reads "CASILLA=I_VALOR".
        for (const auto& r :
            shared::db().QueryRaw(
                QStringLiteral("SELECT CASILLA, I_VALOR FROM DET WHERE DOC_ID_D=? ORDER BY rowid"), { kRuc }))
            out << basic::CStr(r[0]) + QLatin1Char('=') + basic::CStr(r[1]);
        return out;
    }

    support::ScriptedModal modal;
    support::ScriptedMessages mensajes;
};

TEST_F(FrmAnexoLineasTest, LinesComeFromTheirBoxesAndGoBackInTheirOrder)
{
    fila("DET", "590", "7");
    fila("DET", "744", "1234567");
    fila("DET", "520", "3");
    fila("DET", "547", "100"); // a deduction: not a line of box 103
    const QString total = abrir<FrmAnexo103>("frmAnexo103", [](FrmAnexo103& f) {
        EXPECT_EQ(f.txtmonto(27).Text(), "7");
        EXPECT_EQ(f.txtmonto(47).Text(), "1,234,567");
        // 7 + 1,234,567 + 3 from box 520; the 100 of box 547 is left out.
        EXPECT_EQ(f.TxtTotal->Text(), "1,234,577");
        EXPECT_EQ(f.lbl117(20).Tag,
            QString::fromUtf8(
                "Exceso de gastos de Representación (0.5  %  ingresos  brutos,  límite 40 UIT) "));
        EXPECT_EQ(f.lbl117(26).Caption(), "Otros");
        QTest::mouseClick(f.CmdGrabar, Qt::LeftButton);
    });
    // The form hands the total back as a plain number, without separators.
    EXPECT_EQ(total, "1234577");
    // 547, untouched, now comes first: the three lines were written again after it, in the order
    // 520, 744, 590.
    EXPECT_EQ(det(), QStringList({ "547=100", "520=3", "744=1234567", "590=7" }));

    fila("DET", "743", "5");
    fila("DET", "600", "6");
    // Box 105 adds 547, 600 and 743: 100 + 6 + 5 = 111.
    EXPECT_EQ(abrir<FrmAnexo105>("frmAnexo105",
                  [](FrmAnexo105& f) {
                      EXPECT_EQ(f.Caption(), "Asistente de Cálculo de Casilla 105");
                      EXPECT_EQ(f.txtmonto(8).Text(), "6");
                      EXPECT_EQ(f.txtmonto(9).Text(), "5");
                      QTest::mouseClick(f.CmdGrabar, Qt::LeftButton);
                  }),
        "111");
    // The 103 rows keep their places and the three 105 rows move behind them, written in the order
    // 547, 600, 743.
    EXPECT_EQ(det(), QStringList({ "520=3", "744=1234567", "590=7", "547=100", "600=6", "743=5" }));
}

TEST_F(FrmAnexoLineasTest, ASentReturnIsShownAndNothingIsWritten)
{
    fila("HDET", "521", "40");
    fila("DET", "521", "99");
    // HDET holds 40 and DET 99 for the same box; the history opening shows and returns only the
    // HDET amount.
    EXPECT_EQ(abrir<FrmAnexo103>(
                  "frmAnexo103",
                  [](FrmAnexo103& f) {
                      EXPECT_EQ(f.txtmonto(1).Text(), "40");
                      EXPECT_FALSE(f.CmdGrabar->isVisible());
                      QTest::mouseClick(f.cmdCancelar, Qt::LeftButton);
                  },
                  true),
        "40");
    // Cancelling in history mode leaves DET exactly as inserted.
    EXPECT_EQ(det(), QStringList({ "521=99" }));
}

} // namespace
