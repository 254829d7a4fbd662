// A picture of the box-128 assistant with the largest amounts it takes, for a look at its
// headings and totals:
//   DEC_SCREENSHOT_DIR=/tmp/shots xvfb-run -a -s "-screen 0 1366x768x24" \
//     env QT_QPA_PLATFORM=xcb test_assistants --gtest_filter=FrmAnexo128Screenshot*
#include "assistants/FrmAnexo128.h"
#include "assistants/RegistrarAsistentes.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TextBox.h"
#include "shared/AbrirDetalle.h"
#include "support/ConBaseCompartida.h"
#include "support/ScriptedModal.h"

#include <QDir>
#include <gtest/gtest.h>

namespace
{

class FrmAnexo128Screenshot : public ConBaseCompartida
{
};

TEST_F(FrmAnexo128Screenshot, SavesTheAssistantFull)
{
    const QString dir = qEnvironmentVariable("DEC_SCREENSHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "set DEC_SCREENSHOT_DIR to a folder to save the picture";
    QDir().mkpath(dir);
    assistants::RegistrarAsistentes();
    support::ScriptedModal modal;
    modal.expectWindow<assistants::FrmAnexo128>([&](assistants::FrmAnexo128& f) {
        for (int r = 1; r <= assistants::FrmAnexo128::kMeses; ++r)
            for (auto* c : { &f.TxtUtilSaldo, &f.TxtCompen, &f.TxtCompenItan, &f.TxtCompenLey,
                     &f.TxtOtrosCred, &f.TxtPagos })
                (*c)(r).setText(QStringLiteral("9999999999"));
        ui::DoEvents();
        EXPECT_TRUE(f.grab().save(QDir(dir).filePath(QStringLiteral("frmanexo128.png"))));
        f.Unload();
    });
    shared::AbrirDetalle(QStringLiteral("20100000001"), 0, QStringLiteral("frmanexo128"), QString(),
        QString(), false, QString(), {});
}

} // namespace
