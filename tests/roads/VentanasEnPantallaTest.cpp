// Every window and dialog a user can open, as a 1366x768 desktop shows it: each fits the
// screen with every control inside it, and shows its captions, buttons and read-only boxes
// whole, grids' captions and shown cells included. The return window is opened for a new
// return, its identification answered and each tab looked at; each registered dialog is opened
// from it with no row, as its "Nuevo" does.
//   DEC_SCREENSHOT_DIR=/tmp/ventanas xvfb-run -a -s "-screen 0 1366x768x24" \
//     env QT_QPA_PLATFORM=xcb test_roads --gtest_filter=VentanasEnPantalla*
// saves a picture of each.
#include "ListasAnexosRoad.h"

#include "imports/RegistrarImportaciones.h"
#include "platform/ui/MessageBoxPresenter.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TabStrip.h"
#include "reports/FrmTipPrnR.h"
#include "shared/Abridores.h"
#include "shared/AbrirDetalle.h"
#include "shared/FrmConsist.h"
#include "shared/SharedState.h"
#include "shared/frmUbigeo.h"
#include "shell/FrmContAbrir.h"
#include "shell/FrmContAbrirEnv.h"
#include "shell/frmAcercade.h"
#include "support/Pantalla.h"
#include "trialbalance/RegistrarBalance.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>
#include <functional>

namespace roads
{
namespace
{

// Looks at every modal window as it opens, then closes it; `dentro` runs first inside the
// window of the given kind (the return window, from which the dialogs open).
class Revisor : public ui::ModalRunner
{
public:
    std::function<void(ui::Form&)> revisar;
    std::function<void(const QString&)> caja;
    std::function<bool(ui::Form&)> dentro;

    void run(ui::Form& form) override
    {
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, &form, [&] {
            if (!form.windowHandle() || !form.windowHandle()->isVisible())
                return;
            timer.stop();
            ui::DoEvents();
            revisar(form);
            if (caja)
                caja(form.Caption());
            if (dentro && dentro(form))
                return;
            if (form.isVisible() && !form.Unload())
                form.hide();
        });
        timer.start(0);
        ui::ExecModal(form);
    }
};

class VentanasEnPantalla : public ListasAnexosRoad
{
protected:
    void SetUp() override
    {
        ListasAnexosRoad::SetUp();
        trialbalance::RegistrarBalance();
        imports::RegistrarImportaciones();
        reports::RegistrarReportes();
        revisor = std::make_shared<Revisor>();
        revisor->revisar = [this](ui::Form& f) { revisar(f); };
        revisor->caja = [this](const QString& titulo) { caja(titulo); };
        anterior = ui::setModalRunner(revisor);
    }
    void TearDown() override
    {
        ui::setModalRunner(anterior);
        ListasAnexosRoad::TearDown();
    }

    void revisar(QWidget& v)
    {
        vistas << QString::fromLatin1(v.metaObject()->className());
        hallazgos << test::FueraDePantalla(v);
        hallazgos << test::TextosCortados(v);
        if (v.windowModality() != Qt::NonModal) // the main window opens maximised on a desktop
            hallazgos << test::TituloCortado(v);
        const QString dir = qEnvironmentVariable("DEC_SCREENSHOT_DIR");
        if (!dir.isEmpty()) {
            QDir().mkpath(dir);
            v.grab().save(QDir(dir).filePath(QString::fromLatin1(v.metaObject()->className()) + ".png"));
        }
    }

    // A message box as the program shows it, titled `titulo` as a window titles its messages
    // with its caption, looked at and closed.
    void caja(const QString& titulo)
    {
        win::ScopedMessagePresenter real(std::make_shared<ui::MessageBoxPresenter>());
        QTimer::singleShot(0, [&] {
            auto* c = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!c) {
                ADD_FAILURE() << "no message box titled " << titulo.toStdString();
                return;
            }
            ui::DoEvents();
            revisar(*c);
            c->done(0);
        });
        win::MsgBox(QStringLiteral("Ingrese el monto"), win::vbCritical, titulo);
    }

    // A message file with one message a line, one of them longer than the screen is wide.
    QString inconsistencias()
    {
        const QString ruta = ws.tmpDir() + QStringLiteral("Mens.txt");
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(
            "Casilla 100 : El importe no coincide con el anexo.\r\n"
            "Informacion Complementaria : La suma de los importes de las adiciones del asistente de la "
            "casilla 103 no coincide con el total.\r\n"
            "Anexo de Alquileres : El monto anual del alquiler del predio con ubigeo 150122 registrado para "
            "el arrendador con RUC 20601778891 no coincide con el importe consignado en la casilla de "
            "gastos por alquileres de la declaracion.\r\n");
        return ruta;
    }

    // A modal window opened on its own and looked at.
    template <class F> void abrir(std::function<void(F&)> preparar = {})
    {
        F f;
        if (preparar)
            preparar(f);
        try {
            ui::ShowModal(f);
        } catch (const std::exception& e) {
            ADD_FAILURE() << f.metaObject()->className() << ": " << e.what();
        }
    }

    std::shared_ptr<Revisor> revisor;
    std::shared_ptr<ui::ModalRunner> anterior;
    QStringList vistas;
    QStringList hallazgos;
};

TEST_F(VentanasEnPantalla, CadaVentanaYDialogoCabeYMuestraSusTextosEnteros)
{
    ui::DoEvents();
    revisar(*w);
    const QStringList dialogos = shared::DetallesRegistrados();
    ASSERT_GT(dialogos.size(), 40);
    revisor->dentro = [&](ui::Form& f) {
        if (auto* d = dynamic_cast<shell::Dialog_Inicial*>(&f)) {
            u.clic(d->OKButton);
            return true;
        }
        auto* declaracion = dynamic_cast<Frm917*>(&f);
        if (!declaracion)
            return false;
        revisor->dentro = nullptr;
        // Each tab of the return window, as its page shows once the identification is answered.
        identificacion(*declaracion);
        for (int i = 1; i < declaracion->SSTab1->Tabs(); ++i)
            if (declaracion->SSTab1->TabVisible(i) && declaracion->SSTab1->TabEnabled(i)) {
                declaracion->SSTab1->setTab(i);
                ui::DoEvents();
                if (declaracion->SSTab1->Tab() == i)
                    revisar(f);
            }
        for (const QString& nombre : dialogos)
            try {
                shared::AbrirDetalle(kRuc, 0, nombre, QString(), QString(), false, QString());
            } catch (const std::exception& e) {
                ADD_FAILURE() << nombre.toStdString() << ": " << e.what();
            }
        f.Unload();
        return true;
    };
    u.menu(w.get(), QStringLiteral("mnuNueva"));

    abrir<shell::FrmContAbrir>();
    abrir<shell::FrmContAbrirEnv>();
    abrir<reports::FrmTipPrnR>();
    abrir<shell::frmAcercade>();
    abrir<shell::Dialog_Inicial>();
    abrir<shared::FrmConsist>([&](shared::FrmConsist&) { shared::gsNombreArchivo = inconsistencias(); });
    abrir<shared::frmUbigeo>();

    // The titles of the messages shown on the way.
    QStringList titulos;
    for (const support::ShownBox& b : cajas.boxes())
        if (!titulos.contains(b.title))
            titulos << b.title;
    for (const QString& t : titulos)
        caja(t);

    EXPECT_GT(vistas.size(), dialogos.size()) << vistas.join(u' ').toStdString();
    EXPECT_TRUE(hallazgos.isEmpty()) << hallazgos.join(u'\n').toStdString();
}

} // namespace
} // namespace roads
