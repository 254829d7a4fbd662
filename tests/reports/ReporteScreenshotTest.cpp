// Pictures of the report windows and of every page of one whole report, for a look at them:
//   DEC_SCREENSHOT_DIR=/tmp/reportes xvfb-run -a -s "-screen 0 1366x768x24" \
//     env QT_QPA_PLATFORM=xcb test_reports --gtest_filter=ReporteScreenshot*
#include "ReporteDePrueba.h"
#include "ReporteFixture.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/Screen.h"
#include "reports/FrmTipPrnR.h"
#include "reports/HojaPrevia.h"
#include "reports/frmImpxPag.h"
#include "reports/frmPreview.h"
#include "support/ScriptedModal.h"
#include "support/Usuario.h"

#include <QDir>

using namespace reports;

namespace
{

class ReporteScreenshot : public ReporteFixture
{
};

TEST_F(ReporteScreenshot, SavesTheDialogsAndEveryPageOfAReport)
{
    // Without the folder the test is skipped, so ordinary runs save no pictures.
    const QString dir = qEnvironmentVariable("DEC_SCREENSHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "set DEC_SCREENSHOT_DIR to a folder to save the pictures";
    QDir().mkpath(dir);
    // Events are processed before grab so the widget has been laid out and painted.
    const auto guardar = [&](QWidget& w, const QString& nombre) {
        ui::DoEvents();
        EXPECT_TRUE(w.grab().save(QDir(dir).filePath(nombre)));
    };
    // A header row and three boxes give the job something to print; their values are not checked.
    shared::db().Execute(QStringLiteral("INSERT INTO CAB (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO) VALUES "
                                        "(6, ?, '2015', '0947')"),
        { kRuc });
    for (const auto& [c, v] : { std::pair { "100", "1500000" }, { "101", "-2500" }, { "870", "2" } })
        casilla(QString::fromLatin1(c), QString::fromLatin1(v));
    RegistrarReportes();
    support::ScriptedModal modales;
    test::Usuario u;
    // One handler for each window the flow opens: the print-type dialog, then the page-range
    // dialog, then the preview. Each handler saves its picture before pressing the buttons that
    // lead on.
    modales.expectWindow<FrmTipPrnR>([&](FrmTipPrnR& d) {
        guardar(d, QStringLiteral("frmtipprnr.png"));
        u.boton(&d, QStringLiteral("&Preliminar"));
        u.boton(&d, QStringLiteral("&Salir"));
    });
    modales.expectWindow<frmImpxPag>([&](frmImpxPag& r) {
        guardar(r, QStringLiteral("frmimpxpag.png"));
        // Setting the last page to the total selects every page, so the preview loads the whole
        // report.
        u.reemplazar(r.txtPagHasta, r.txtTotPaginas->text());
        u.boton(&r, QStringLiteral("&Preliminar"));
        u.boton(&r, QStringLiteral("&Cancelar"));
    });
    modales.expectWindow<frmPreview>([&](frmPreview& v) {
        guardar(v, QStringLiteral("frmpreview.png"));
        // Button 3 turns to the next page, so the pictures come out in page order. A separate
        // HojaPrevia is grabbed for each so the picture shows the sheet by itself rather than the
        // viewer window.
        for (int p = 0; p < v.iHojasCargadas; ++p) {
            if (p > 0)
                v.tlbPrevia_ButtonClick(3);
            HojaPrevia hoja;
            hoja.setPagina(v.hoja()->pagina());
            guardar(hoja, QStringLiteral("pagina%1.png").arg(p + 1, 2, 10, QLatin1Char('0')));
        }
        v.tlbPrevia_ButtonClick(5);
    });
    FrmTipPrnR d;
    ui::ShowModal(d);

    // A listing as the pages write it, to see the drawing of texts and rectangles.
    EscribirReporteDePrueba(ws.rptDir() + QStringLiteral("00000090.PRN"), 2, 1);
    // The viewer is opened directly on a file in the report folder: two pages, the second
    // landscape.
    frmPreview v;
    v.sRut = QStringLiteral("00000090.PRN");
    v.Load();
    v.show();
    guardar(v, QStringLiteral("frmpreview-prueba.png"));
}

} // namespace
