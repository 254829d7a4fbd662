// Pictures of the additions, deductions and losses assistants and their line dialogs, for a
// look at their captions and boxes:
//   DEC_SCREENSHOT_DIR=/tmp/shots xvfb-run -a -s "-screen 0 1366x768x24" \
//     env QT_QPA_PLATFORM=xcb test_assistants --gtest_filter=AdicionesScreenshot*
#include "assistants/RegistrarAsistentes.h"
#include "platform/ui/Screen.h"
#include "shared/AbrirDetalle.h"
#include "support/ConBaseCompartida.h"
#include "support/ScriptedModal.h"

#include <QDir>
#include <gtest/gtest.h>

namespace
{

// Empty fixture that gives the picture test its own suite name, which the AdicionesScreenshot*
// filter in the run line matches, on top of the shared-base setup of ConBaseCompartida.
class AdicionesScreenshot : public ConBaseCompartida
{
};

TEST_F(AdicionesScreenshot, SavesEachDialog)
{
    const QString dir = qEnvironmentVariable("DEC_SCREENSHOT_DIR");
    // Without the variable the test is skipped, so ordinary runs of the suite write no files.
    if (dir.isEmpty())
        GTEST_SKIP() << "set DEC_SCREENSHOT_DIR to a folder to save the pictures";
    // mkpath also creates missing parent folders and does nothing if the folder exists; its result
    // is not checked, so a folder that cannot be made shows up later as failed saves.
    QDir().mkpath(dir);
    // The assistants must be registered before AbrirDetalle is asked to open any of them by name.
    assistants::RegistrarAsistentes();
    // One dialog to picture: its name, also used as the file name; the box passed as
    // AbrirDetalle's second text; and the extra arguments passed through unchanged.
    struct Dialogo {
        const char* nombre;
        const char* casilla;
        QList<basic::Variant> extras;
    };
    const Dialogo dialogos[] = {
        { "frmAnexo103", "", {} },
        { "frmAnexo105", "", {} },
        { "frmAnexo108", "", { "1000", "0" } },
        { "frmAdicDeduc", "539",
            { "103", "Exceso de remuneraciones al Directorio (6% de la utilidad comercial)" } },
        { "frmAdicDeducOtros", "731", { "103", "Exceso de gastos recreativos", "12345", "3850" } },
        { "frmExesoRem", "731", { "103", "T" } },
    };
    for (const Dialogo& d : dialogos) {
        // A fresh ScriptedModal for each dialog, so an expectation left unused by one dialog
        // cannot be taken by the next.
        support::ScriptedModal modal;
        modal.expect([&](ui::Form& f) {
            // Pending events run first so the form is laid out and painted before grab() copies
            // it.
            ui::DoEvents();
            EXPECT_TRUE(
                f.grab().save(QDir(dir).filePath(QString::fromLatin1(d.nombre) + QStringLiteral(".png"))));
            // Unloading the modal form lets AbrirDetalle return, so the loop moves on to the next
            // dialog.
            f.Unload();
        });
        // Each dialog is opened with accion 1, not in history mode, with an empty first text and
        // empty history code.
        shared::AbrirDetalle(QStringLiteral("20100000001"), 1, QString::fromLatin1(d.nombre), QString(),
            QString::fromLatin1(d.casilla), false, QString(), d.extras);
    }
}

} // namespace
