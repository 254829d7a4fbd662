/*
 * Runs decform's start-up in order. SIGPIPE is ignored before anything can write to a pipe. The
 * single-instance guard that Arranque fills lives in instancia until the function returns. Every
 * window family is registered before the main window exists.
 */
#include "Decform.h"
#include "SalidaSinLector.h"

#include "annexes/RegistrarAnexos.h"
#include "assistants/RegistrarAsistentes.h"
#include "imports/RegistrarImportaciones.h"
#include "platform/win/SingleInstance.h"
#include "reports/FrmTipPrnR.h"
#include "returnform/Frm917.h"
#include "shell/Arranque.h"
#include "shell/Ayuda.h"
#include "shell/MDIFrm.h"
#include "trialbalance/RegistrarBalance.h"

#include <QApplication>
#include <memory>

namespace apps
{

int EjecutarDecform(QApplication& app)
{
    SeguirSinLectorDeSalida();
    std::unique_ptr<win::SingleInstance> instancia;
    if (!shell::Arranque(instancia))
        return 1; // refused: the message said why

    returnform::RegistrarFrm917();
    assistants::RegistrarAsistentes();
    annexes::RegistrarAnexos();
    reports::RegistrarReportes();
    trialbalance::RegistrarBalance();
    imports::RegistrarImportaciones();
    shell::InstalarAyudaF1(&app);

    shell::MDIFrm principal;
    principal.Show();
    // When the main window did not stay loaded after Show, the event loop is never started and 1
    // is returned.
    if (!principal.Loaded())
        return 1;
    return app.exec();
}

} // namespace apps
