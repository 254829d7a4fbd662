// Boxes 103, 105 and 108 of a real return window, filled through their assistants by clicks and
// keys: the lines and their dialogs, the save, the reopened return, Cancel, a failing write and
// leaving without saving.
#include "returnform/GrabarFixture.h"

#include "assistants/FrmAnexo108.h"
#include "assistants/FrmAnexoLineas.h"
#include "assistants/RegistrarAsistentes.h"
#include "assistants/frmAdicDeduc.h"
#include "assistants/frmAdicDeducOtros.h"
#include "assistants/frmExesoRem.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/OptionButton.h"
#include "support/ScriptedModal.h"
#include "support/Usuario.h"

#include <gtest/gtest.h>

namespace
{

using assistants::frmAdicDeduc;
using assistants::frmAdicDeducOtros;
using assistants::FrmAnexo103;
using assistants::FrmAnexo105;
using assistants::FrmAnexo108;
using assistants::frmExesoRem;
using returnform::Frm917;

// Each test builds a return in the GrabarTest window, then presses a key in box 103, 105 or 108,
// which opens that box's assistant modally. Every modal dialog is worked by a script queued
// beforehand in the ScriptedModal. A script must be queued before the key or click that opens its
// dialog, and a script for a dialog that opens further dialogs queues their scripts in turn.
// llenar fills both assistants once. foto snapshots every table an assistant may touch, so the
// tests can check that Cancel, the close boxes and a failing write leave those tables as they
// were. reabrir replaces the window with a fresh one over the stored return.
class AdicionesDeduccionesRoad : public GrabarTest
{
protected:
    // The assistants are registered after the fixture's own setup and before the window is shown.
    void SetUp() override
    {
        GrabarTest::SetUp();
        assistants::RegistrarAsistentes();
        mostrarVentana();
    }
    void mostrarVentana()
    {
        // The window is shown and made active, and pending events are processed, so simulated
        // clicks and keys reach its boxes.
        f->Show();
        f->activateWindow();
        QApplication::setActiveWindow(f.get());
        ui::DoEvents();
    }
    // The stored return of kRuc opened again in a fresh window.
    void reabrir()
    {
        // The old window is destroyed before the new one is made, and Load then reads the return
        // that Grabar stored.
        f.reset();
        f = std::make_unique<Frm917>();
        f->iAccion = 1;
        f->sRuc = kRuc;
        f->sRazon = QStringLiteral("x");
        f->Load();
        mostrarVentana();
    }
    // Enter (or another key) in box n of the return window.
    void teclaEnCasilla(int n, Qt::Key tecla = Qt::Key_Return)
    {
        // The box is brought into view before the click. The key then opens the assistant, whose
        // script must already be queued.
        ui::TraerAlFrente(f->txtValor(n));
        u.clic(&f->txtValor(n));
        u.tecla(tecla);
        ui::DoEvents();
    }
    // Enter on a line of an assistant; `guion` works the line's dialog.
    template <class D> void linea(assistants::FrmAnexoLineas& a, int i, std::function<void(D&)> guion)
    {
        // The dialog's script is queued before Enter opens it.
        modales.expectWindow<D>(std::move(guion));
        u.clic(&a.txtmonto(i));
        u.tecla(Qt::Key_Return);
    }
    // The twelve months of a monthly-bases dialog, typed, then Aceptar.
    void doceMeses(const char* monto)
    {
        // This only queues the script; it runs when the next action opens the monthly dialog,
        // which in these tests is a double click on an amount.
        modales.expectWindow<frmExesoRem>([this, monto](frmExesoRem& m) {
            for (int k = 1; k <= 12; ++k)
                u.escribir(&m.TxtMontoBase(k), QString::fromLatin1(monto));
            u.clic(m.CmdGrabar);
        });
    }
    // The three additions and two deductions of the road, accepted.
    void llenar()
    {
        modales.expectWindow<FrmAnexo103>([this](FrmAnexo103& a) {
            EXPECT_EQ(a.Caption(), "Asistente de Cálculo de Casilla 103");
            linea<frmAdicDeduc>(a, 1, [this](frmAdicDeduc& d) {
                EXPECT_EQ(d.lblBienes->Caption(), "Depreciaciones en exceso del activo fijo");
                u.clic(&d.ChkElegir(0));
                u.escribir(&d.TxtMonto(0), QStringLiteral("1500"));
                u.escribir(&d.TxtMonto(1), QStringLiteral("400"));
                u.clic(d.CmdGrabar);
            });
            // Once accepted, the line's amount comes back with thousands separators.
            EXPECT_EQ(a.txtmonto(1).Text(), "1,100");
            linea<frmAdicDeduc>(a, 19, [this](frmAdicDeduc& d) {
                u.clic(&d.ChkElegir(0));
                // The script is queued before the double click that opens the monthly dialog.
                // Twelve months of 1,000 give 12,000, less the 10,000 typed, which leaves 2,000.
                doceMeses("1000");
                u.dobleClic(&d.TxtMonto(0));
                u.escribir(&d.TxtMonto(1), QStringLiteral("10000"));
                EXPECT_EQ(d.TxtMonto(2).Text(), "2,000");
                u.clic(d.CmdGrabar);
            });
            linea<frmAdicDeducOtros>(a, 35, [this](frmAdicDeducOtros& d) {
                u.clic(&d.ChkElegir(1));
                // Twelve months of 100 give 1,200 on the double-clicked second figure. After Tab
                // the fourth shows 1,138, which is that 1,200 less the 62 in the third.
                doceMeses("100");
                u.dobleClic(&d.txtmonto1(2));
                u.reemplazar(&d.txtmonto1(1), QStringLiteral("12345"));
                u.tecla(Qt::Key_Tab);
                EXPECT_EQ(d.txtmonto1(3).Text(), "62");
                EXPECT_EQ(d.txtmonto1(4).Text(), "1,138");
                u.clic(d.CmdGrabar);
            });
            EXPECT_EQ(a.TxtTotal->Text(), "4,238");
            u.clic(a.CmdGrabar);
        });
        // The assistant's script was queued above, so this Enter opens it and runs it.
        teclaEnCasilla(103);
        modales.expectWindow<FrmAnexo105>([this](FrmAnexo105& a) {
            linea<frmAdicDeduc>(a, 0, [this](frmAdicDeduc& d) {
                u.clic(&d.ChkElegir(1));
                u.escribir(&d.TxtMonto(1), QStringLiteral("300"));
                u.clic(d.CmdGrabar);
            });
            linea<frmAdicDeduc>(a, 9, [this](frmAdicDeduc& d) {
                u.clic(&d.ChkElegir(0));
                u.escribir(&d.TxtMonto(0), QStringLiteral("1000"));
                u.escribir(&d.TxtMonto(1), QStringLiteral("600"));
                u.clic(d.CmdGrabar);
            });
            EXPECT_EQ(a.TxtTotal->Text(), "700");
            u.clic(a.CmdGrabar);
        });
        teclaEnCasilla(105);
        // Every queued dialog has been opened and none is left waiting.
        EXPECT_EQ(modales.remaining(), 0u);
    }
    static QStringList filas(const char* tabla)
    {
        // Rows are sorted so snapshots compare regardless of the order in which rows are stored.
        QStringList out;
        for (const QString& r : volcar(QString::fromLatin1(tabla)))
            out << r;
        out.sort();
        return out;
    }
    // Everything an assistant of these boxes may touch.
    static QStringList foto()
    {
        // Later checks index this order: 1 is DET, and 4 onward are the stored annex tables.
        QStringList out;
        for (const char* t :
            { "CAB", "DET", "TMPF925ADICDEDUC", "TMPF945DETBAS", "F925ADICDEDUC", "F945DETBAS" })
            out << QString::fromLatin1(t) + QLatin1Char(':') + filas(t).join(QLatin1Char(';'));
        return out;
    }

    support::ScriptedModal modales;
    test::Usuario u;
};

TEST_F(AdicionesDeduccionesRoad, LinesTypedSavedAndReopened)
{
    preparar();
    llenar();
    EXPECT_EQ(caja(103), "4,238");
    EXPECT_EQ(caja(105), "700");
    EXPECT_EQ(f->gaDetalle2(731, 692), "12,345");
    EXPECT_EQ(filas("TMPF925ADICDEDUC").size(), 5);
    EXPECT_EQ(filas("TMPF945DETBAS").size(), 24) << "twelve months of 539 and of 731";
    // Grabar stores the return so that reabrir can read it back.
    ASSERT_TRUE(f->Grabar());

    reabrir();
    EXPECT_EQ(caja(103), "4,238");
    EXPECT_EQ(caja(105), "700");
    const auto det = filasDET();
    // The stored detail holds plain digits: the box lines, plus the line-35 figures 12345, 1200,
    // 62 and 1138 under 692 to 695.
    for (auto [casilla, valor] :
        { std::pair { "521", "1100" }, { "539", "2000" }, { "731", "1138" }, { "547", "300" },
            { "743", "400" }, { "692", "12345" }, { "693", "1200" }, { "694", "62" }, { "695", "1138" } })
        EXPECT_EQ(det.value(QString::fromLatin1(casilla)).value(0), QString::fromLatin1(valor)) << casilla;

    // The reopened assistant shows the lines; the limits dialog shows its figures.
    modales.expectWindow<FrmAnexo103>([this](FrmAnexo103& a) {
        EXPECT_EQ(a.txtmonto(19).Text(), "2,000");
        linea<frmAdicDeducOtros>(a, 35, [this](frmAdicDeducOtros& d) {
            EXPECT_EQ(d.txtmonto1(1).Text(), "12345");
            EXPECT_EQ(d.txtmonto1(2).Text(), "1200");
            EXPECT_EQ(d.txtmonto1(4).Text(), "1,138");
            u.clic(d.cmdCancelar);
        });
        EXPECT_EQ(a.txtmonto(35).Text(), "1138") << "Cancel hands back the line's amount in plain digits";
        u.clic(a.cmdCancelar);
    });
    teclaEnCasilla(103);
    EXPECT_EQ(caja(103), "4,238");
}

// A digit opens the assistant and is not typed into what it returns; Cancel puts back what the
// lines' dialogs changed and leaves the box as it was.
TEST_F(AdicionesDeduccionesRoad, TheOpeningKeyIsDroppedAndCancelLeavesEverything)
{
    preparar();
    llenar();
    const QStringList antes = foto();
    // The grid cell for 692 under 731 is kept so the test can check that Cancel puts back what the
    // limits dialog wrote there.
    const QString celda = f->gaDetalle2(731, 692);
    modales.expectWindow<FrmAnexo103>([this](FrmAnexo103& a) {
        linea<frmAdicDeduc>(a, 1, [this](frmAdicDeduc& d) {
            u.reemplazar(&d.TxtMonto(1), QStringLiteral("1"));
            u.clic(d.CmdGrabar);
        });
        linea<frmAdicDeducOtros>(a, 35, [this](frmAdicDeducOtros& d) {
            u.reemplazar(&d.txtmonto1(1), QStringLiteral("1"));
            u.tecla(Qt::Key_Tab);
            u.clic(d.CmdGrabar);
        });
        EXPECT_EQ(a.txtmonto(1).Text(), "1,499");
        u.clic(a.cmdCancelar);
    });
    // A digit, not Enter, opens the assistant here; the box stays at 4,238 with no 5 typed into
    // it.
    teclaEnCasilla(103, Qt::Key_5);
    EXPECT_EQ(caja(103), "4,238");
    EXPECT_EQ(foto(), antes);
    EXPECT_EQ(f->gaDetalle2(731, 692), celda);

    // Accepting unchanged lines after opening with a digit leaves 700 as it was.
    modales.expectWindow<FrmAnexo105>([this](FrmAnexo105& a) { u.clic(a.CmdGrabar); });
    teclaEnCasilla(105, Qt::Key_5);
    EXPECT_EQ(caja(105), "700") << "no 5 after the total";
}

// The close box of the assistant and of a line's dialog leaves as Cancelar does: the lines'
// rows are put back, the line keeps its amount, and box 103 is what it was.
TEST_F(AdicionesDeduccionesRoad, TheCloseBoxesLeaveAsCancelarDoes)
{
    preparar();
    llenar();
    const QStringList antes = foto();
    const QString celda = f->gaDetalle2(731, 692);
    modales.expectWindow<FrmAnexo103>([this](FrmAnexo103& a) {
        linea<frmAdicDeduc>(a, 1, [this](frmAdicDeduc& d) {
            u.reemplazar(&d.TxtMonto(1), QStringLiteral("1"));
            u.cerrar(&d);
        });
        EXPECT_EQ(a.txtmonto(1).Text(), "1100") << "the line's close box hands back its amount as Cancelar";
        linea<frmAdicDeducOtros>(a, 35, [this](frmAdicDeducOtros& d) {
            u.reemplazar(&d.txtmonto1(1), QStringLiteral("1"));
            u.tecla(Qt::Key_Tab);
            u.cerrar(&d);
        });
        EXPECT_EQ(a.txtmonto(35).Text(), "1138");
        // A line saved inside the assistant is still put back when the assistant itself is closed
        // by its close box.
        linea<frmAdicDeduc>(a, 1, [this](frmAdicDeduc& d) {
            u.reemplazar(&d.TxtMonto(1), QStringLiteral("1"));
            u.clic(d.CmdGrabar);
        });
        EXPECT_EQ(a.txtmonto(1).Text(), "1,499");
        u.cerrar(&a);
    });
    teclaEnCasilla(103);
    EXPECT_EQ(caja(103), "4,238");
    EXPECT_EQ(foto(), antes);
    EXPECT_EQ(f->gaDetalle2(731, 692), celda);

    // Lines left by their close box, then accepted: the amounts are those of before.
    modales.expectWindow<FrmAnexo103>([this](FrmAnexo103& a) {
        // Lines closed without change, then the assistant accepted, store exactly what the earlier
        // snapshot held.
        linea<frmAdicDeduc>(a, 1, [this](frmAdicDeduc& d) { u.cerrar(&d); });
        linea<frmAdicDeducOtros>(a, 35, [this](frmAdicDeducOtros& d) { u.cerrar(&d); });
        u.clic(a.CmdGrabar);
    });
    teclaEnCasilla(103);
    EXPECT_EQ(caja(103), "4,238");
    EXPECT_EQ(foto(), antes);
}

TEST_F(AdicionesDeduccionesRoad, AFailingWriteChangesNothing)
{
    preparar();
    llenar();
    const QStringList antes = foto();
    db().ExecuteRaw(QStringLiteral("CREATE TEMP TRIGGER falla BEFORE INSERT ON DET WHEN NEW.CASILLA='743' "
                                   "BEGIN SELECT RAISE(ABORT, 'disco lleno'); END"));
    modales.expectWindow<FrmAnexo105>([this](FrmAnexo105& a) {
        linea<frmAdicDeduc>(a, 9, [this](frmAdicDeduc& d) {
            u.reemplazar(&d.TxtMonto(1), QStringLiteral("100"));
            u.clic(d.CmdGrabar);
        });
        mensajes.clear();
        u.clic(a.CmdGrabar);
        // Exactly one message, the SQL error, is shown, and the assistant stays open to be
        // cancelled.
        ASSERT_EQ(mensajes.count(), 1u);
        EXPECT_EQ(mensajes.last().title, "Error al Ejecutar Sentencia SQL");
        EXPECT_TRUE(a.isVisible());
        u.clic(a.cmdCancelar);
    });
    teclaEnCasilla(105);
    // After the failed write and Cancel, no table differs from the snapshot and box 105 keeps 700.
    EXPECT_EQ(foto(), antes);
    EXPECT_EQ(caja(105), "700");
}

// A saved return whose lines and losses are changed and then left without saving is stored as
// it was.
TEST_F(AdicionesDeduccionesRoad, LeavingWithoutSavingKeepsTheStoredReturn)
{
    preparar();
    llenar();
    ASSERT_TRUE(f->Grabar());
    // The snapshot is taken on the reopened return, so it holds what is stored.
    reabrir();
    const QStringList antes = foto();
    modales.expectWindow<FrmAnexo105>([this](FrmAnexo105& a) {
        linea<frmAdicDeduc>(a, 0, [this](frmAdicDeduc& d) {
            // The reopened line may already show its option checked, and clicking a checked box
            // would clear it.
            if (d.ChkElegir(1).Value() != ui::vbChecked)
                u.clic(&d.ChkElegir(1));
            u.reemplazar(&d.TxtMonto(1), QStringLiteral("9"));
            u.clic(d.CmdGrabar);
        });
        u.clic(a.CmdGrabar);
    });
    teclaEnCasilla(105);
    EXPECT_EQ(caja(105), "409");
    modales.expectWindow<FrmAnexo108>([this](FrmAnexo108& a) {
        u.clic(&a.optsisAnt(1));
        u.reemplazar(&a.TxtMonto(24), QStringLiteral("50"));
        u.clic(a.CmdGrabar);
    });
    teclaEnCasilla(108);
    // The changes have reached the tables before the window is left.
    EXPECT_NE(foto(), antes);

    // Queues No for the save question that leaving the window raises.
    mensajes.answer(win::vbNo);
    f->CmdCancelar_Click();
    EXPECT_FALSE(f->Loaded());
    const QStringList despues = foto();
    // (The header may be marked inconsistent: box 113 on screen changed with the lines.)
    EXPECT_EQ(despues.at(1), antes.at(1)) << "DET as stored";
    // The temporary tables at 2 and 3 are not compared, while the stored annex tables from 4 on
    // must match.
    EXPECT_EQ(despues.mid(4), antes.mid(4)) << "the stored annex rows as stored";
}

} // namespace
