// Every window and dialog a user can open, as a 1366x768 desktop shows it: each fits the
// screen with every control inside it, and shows its captions, buttons and read-only boxes
// whole, grids' captions and shown cells included. The return window is opened for a new
// return, its identification answered and each tab looked at; each registered dialog is opened
// from it with no row, as its "Nuevo" does.
//   DEC_SCREENSHOT_DIR=/tmp/ventanas xvfb-run -a -s "-screen 0 1366x768x24" \
//     env QT_QPA_PLATFORM=xcb test_roads --gtest_filter=VentanasEnPantalla*
// saves a picture of each.
#include "ListasAnexosRoad.h"

#include "annexes/frmDetalleAlquileres.h"
#include "assistants/frmAsisCasillasEFIng.h"
#include "assistants/frmDetEmpresasReorg.h"
#include "assistants/frmDetalleDonaciones.h"
#include "assistants/frmDetalleFuenteExt.h"
#include "imports/RegistrarImportaciones.h"
#include "platform/ui/MessageBoxPresenter.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScrollBar.h"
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
#include "support/Guardias.h"
#include "support/Pantalla.h"
#include "trialbalance/RegistrarBalance.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

namespace roads
{
namespace
{

// Lets the window manager frame and place a window just shown (at once on the offscreen
// platform; a desktop's window manager takes a moment, and one that never frames it is judged
// as it stands).
void asentar(QWidget& v)
{
    (void)QTest::qWaitFor(
        [&] { return v.frameGeometry().width() > v.width() && v.frameGeometry().top() >= 0; }, 1000);
    ui::DoEvents();
}

// Looks at every modal window as it opens, then closes it; `dentro` runs first inside the
// window of the given kind (the return window, from which the dialogs open).
class Revisor : public ui::ModalRunner
{
public:
    std::function<void(ui::Form&)> revisar;
    std::function<bool(ui::Form&)> dentro;

    void run(ui::Form& form) override
    {
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, &form, [&] {
            if (!form.windowHandle() || !form.windowHandle()->isVisible())
                return;
            timer.stop();
            asentar(form);
            revisar(form);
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
        revisor->revisar = [this](ui::Form& f) {
            revisar(f);
            caja(f.Caption());
            disposiciones(f);
        };
        anterior = ui::setModalRunner(revisor);
    }
    void TearDown() override
    {
        ui::setModalRunner(anterior);
        ListasAnexosRoad::TearDown();
    }

    // Looks at a window as it is now; `como` names the layout a choice gave it.
    void revisar(QWidget& v, const QString& como = QString())
    {
        const QString nombre = QString::fromLatin1(v.metaObject()->className())
            + (como.isEmpty() ? QString() : QStringLiteral(" [%1]").arg(como));
        vistas << nombre;
        QStringList h;
        h << test::FueraDePantalla(v);
        // The taxpayer combo of a new return shows the chosen RUC alone: the name beside it
        // shows the rest of the item.
        h << test::TextosCortados(
            v, [](const QWidget* w) { return w->objectName() == QLatin1String("CmbRuc"); });
        if (v.windowModality() != Qt::NonModal) // the main window opens maximised on a desktop
            h << test::TituloCortado(v);
        for (const QString& l : h)
            hallazgos << (como.isEmpty() ? l : QStringLiteral("[%1] %2").arg(como, l));
        const QString dir = qEnvironmentVariable("DEC_SCREENSHOT_DIR");
        if (!dir.isEmpty()) {
            QDir().mkpath(dir);
            v.grab().save(QDir(dir).filePath(
                QString(nombre).replace(QLatin1Char('/'), QLatin1Char('-')) + QStringLiteral(".png")));
        }
    }

    // The choices that change a dialog's layout (its size, or the frames and boxes it shows),
    // each made as a user makes it; the dialog is looked at after each.
    void disposiciones(ui::Form& f)
    {
        const auto mirar = [&](const QString& como) {
            ui::DoEvents();
            revisar(f, como);
        };
        // Each item of a list chosen in turn: the closed combo shows the chosen one.
        const auto cadaItem = [&](ui::ComboBox* c) {
            for (int i = 0; i < c->ListCount(); ++i)
                if (u.elegir(c, c->List(i)))
                    mirar(QStringLiteral("%1: %2").arg(c->objectName(), c->ShownText(i)));
        };
        if (auto* d = dynamic_cast<annexes::frmDetalleAlquileres*>(&f)) {
            // Each kind of good, a good of each identification width, the address between.
            const std::pair<int, const char*> bienes[]
                = { { 1, "1" }, { 1, "4" }, { 2, "" }, { 1, "2" }, { 3, "1" }, { 2, "" }, { 3, "2" } };
            for (auto [bien, codigo] : bienes) {
                u.clic(&d->optbien(bien));
                if (*codigo)
                    u.elegir(d->cboMueble, QString::fromLatin1(codigo), true);
                mirar(QStringLiteral("optbien(%1) %2").arg(bien).arg(QString::fromLatin1(codigo)));
            }
        } else if (auto* d = dynamic_cast<assistants::frmDetalleDonaciones*>(&f)) {
            elegir(d->cboDonacion, QStringLiteral("Otros"));
            mirar(QStringLiteral("Otros (Especificar)"));
        } else if (auto* d = dynamic_cast<assistants::frmAsisCasillasEFIng*>(&f)) {
            for (int i : { 1, 0 }) {
                u.clic(&d->optDesc(i));
                mirar(QStringLiteral("optDesc(%1)").arg(i));
            }
        } else if (auto* d = dynamic_cast<assistants::frmDetalleFuenteExt*>(&f)) {
            cadaItem(d->CboTipDocND);
        } else if (auto* d = dynamic_cast<assistants::frmDetEmpresasReorg*>(&f)) {
            u.reemplazar(d->TxtNumDoc, QStringLiteral("10406563611"));
            mirar(QStringLiteral("a person's RUC"));
        }
        desplazar(f);
    }

    // A window's own scroll bars (pages of boxes, a sheet wider than its view) stepped by their
    // arrow to the end, the window looked at on each page.
    void desplazar(ui::Form& f)
    {
        for (QScrollBar* b : f.findChildren<QScrollBar*>()) {
            if (!dynamic_cast<ui::ScrollBar*>(b) || !b->isVisible() || !b->isEnabled())
                continue;
            QStyleOptionSlider opt;
            opt.initFrom(b);
            opt.orientation = b->orientation();
            opt.minimum = b->minimum();
            opt.maximum = b->maximum();
            opt.sliderPosition = b->value();
            opt.sliderValue = b->value();
            opt.singleStep = b->singleStep();
            opt.pageStep = b->pageStep();
            const QPoint flecha
                = b->style()
                      ->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarAddLine, b)
                      .center();
            for (int paso = 1; paso <= 60 && b->value() < b->maximum(); ++paso) {
                u.clicEn(b, flecha);
                ui::DoEvents();
                revisar(f,
                    QStringLiteral("%1 at %2")
                        .arg(b->objectName().isEmpty() ? QStringLiteral("scroll bar") : b->objectName())
                        .arg(b->value()));
            }
        }
    }

    // Every page of a tab strip that a user can bring up, and the pages of the tab strips on it:
    // each brought up by a click on its header and looked at.
    void paginas(ui::Form& f, ui::TabStrip& tabs, const QString& camino)
    {
        for (int i = 0; i < tabs.Tabs(); ++i) {
            if (!tabs.TabVisible(i) || !tabs.TabEnabled(i))
                continue;
            if (tabs.Tab() != i)
                u.pestana(tabs, tabs.TabCaption(i));
            ui::DoEvents();
            if (tabs.Tab() != i)
                continue;
            const QString aqui = camino + (camino.isEmpty() ? QString() : QStringLiteral(" > "))
                + tabs.TabCaption(i).remove(QLatin1Char('&')).simplified();
            revisar(f, aqui);
            for (QWidget* w : tabs.page(i)->findChildren<QWidget*>()) {
                auto* anidada = dynamic_cast<ui::TabStrip*>(w);
                if (anidada && anidada->isVisible() && contenedora(anidada) == &tabs)
                    paginas(f, *anidada, aqui);
            }
        }
    }
    // The tab strip that holds `w` on one of its pages.
    static ui::TabStrip* contenedora(QWidget* w)
    {
        for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
            if (auto* t = dynamic_cast<ui::TabStrip*>(p))
                return t;
        return nullptr;
    }

    // A message box as the program shows it, titled `titulo` as a window titles its messages
    // with its caption, looked at and closed.
    void caja(const QString& titulo)
    {
        win::ScopedMessagePresenter real(std::make_shared<ui::MessageBoxPresenter>());
        const support::DialogosQtEsperados esperada; // looked at and closed below
        QTimer::singleShot(0, [&] {
            QMessageBox* c = nullptr;
            (void)QTest::qWaitFor(
                [&] {
                    return (c = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) != nullptr;
                },
                5000);
            if (!c) {
                ADD_FAILURE() << "no message box titled " << titulo.toStdString();
                if (QWidget* otra = QApplication::activeModalWidget())
                    otra->close(); // nothing waits for a user
                return;
            }
            asentar(*c);
            revisar(*c);
            u.tecla(Qt::Key_Return);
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
        // Each page of the return window, as it shows once the identification is answered.
        identificacion(*declaracion);
        paginas(f, *declaracion->SSTab1, QString());
        // An answer that brings up a page more: the trial balance.
        responder(*declaracion, DatosGenerales, "OptActEco", 1);
        paginas(f, *declaracion->SSTab1, QStringLiteral("OptActEco Si"));
        for (const QString& nombre : dialogos)
            try {
                shared::AbrirDetalle(kRuc, 0, nombre, QString(), QString(), false, QString());
            } catch (const std::exception& e) {
                ADD_FAILURE() << nombre.toStdString() << ": " << e.what();
            }
        // Dialogs whose opener decides what they show.
        struct Apertura {
            const char* nombre;
            const char* casilla;
            QList<basic::Variant> extras;
        };
        const Apertura aperturas[] = {
            { "frmDetalleCredReinversIng", "546", {} }, // an addition or deduction, not a credit
            { "frmpergan2015", "473", {} }, // the taxed financial income
            { "frmDetalleMineras", "",
                { QStringLiteral("0"), QString(), QStringLiteral("1"), true } }, // no agreement
        };
        for (const Apertura& a : aperturas)
            try {
                shared::AbrirDetalle(kRuc, 0, QString::fromLatin1(a.nombre), QString::fromLatin1(a.casilla),
                    QString(), false, QString(), a.extras);
            } catch (const std::exception& e) {
                ADD_FAILURE() << a.nombre << ": " << e.what();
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
