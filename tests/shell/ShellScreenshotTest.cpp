// Pictures of the shell's windows, for a look at their layout:
//   DEC_SCREENSHOT_DIR=/tmp/shell xvfb-run -a -s "-screen 0 1366x768x24" \
//     env QT_QPA_PLATFORM=xcb test_shell --gtest_filter=ShellScreenshot*
#include "EntornoShell.h"
#include "support/ScriptedModal.h"

#include "platform/ui/ModalRunner.h"
#include "platform/ui/Screen.h"
#include "shared/Ventanas.h"
#include "shell/FrmContAbrir.h"
#include "shell/MDIFrm.h"

#include <QDir>
#include <gtest/gtest.h>

namespace
{

using namespace shelltest;

class ShellScreenshot : public EntornoShell
{
};

TEST_F(ShellScreenshot, SavesTheMainWindowAndTheStoredList)
{
    // Without the variable the test is skipped, so ordinary runs save no pictures.
    const QString dir = qEnvironmentVariable("DEC_SCREENSHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "set DEC_SCREENSHOT_DIR to a folder to save the pictures";
    // Creates the folder and any missing parents; an existing folder is kept.
    QDir().mkpath(dir);
    // One stored row for the main taxpayer, so the list window has an entry to show.
    db().Execute(QStringLiteral("INSERT INTO CAB (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, estado, cNumero) "
                                "VALUES (6, ?, '2015', '0947', 1, '123456')"),
        { kRucMinera });
    // Closes the shared database first, since the main window opens its own when it loads.
    shared::CerrarBaseDatos();
    shell::MDIFrm w;
    // An empty end-of-program handler keeps the window's end from running anything during the
    // test.
    w.FinPrograma = [] {};
    w.Show();
    // An overlong company name shows how the status bar lays out text that does not fit.
    shared::BarraEstado(kRucMinera,
        QStringLiteral(
            "COMPAÑÍA MINERA DE LOS ANDES DEL SUR Y DEL NORTE SOCIEDAD ANÓNIMA ABIERTA CON NOMBRE LARGO"),
        shared::gsPeriodo, shared::gsFormulario);
    // Lets pending layout and painting run before the window is grabbed.
    ui::DoEvents();
    EXPECT_TRUE(w.grab().save(QDir(dir).filePath(QStringLiteral("mdifrm.png"))));

    support::ScriptedModal modal;
    // Runs while the list window is shown modally: it grabs the window, then sets option button 1
    // as the scripted answer.
    modal.expectWindow<shell::FrmContAbrir>([&](shell::FrmContAbrir& l) {
        ui::DoEvents();
        EXPECT_TRUE(l.grab().save(QDir(dir).filePath(QStringLiteral("frmcontabrir.png"))));
        l.CmdOpciones(1).setValue(true);
    });
    shell::FrmContAbrir lista(&w);
    lista.iOpcion = 1;
    ui::ShowModal(lista, &w);
}

} // namespace
