/*
 * Tests the print dialogs. frmImpxPag checks a page range and opens frmPreview on it, and
 * FrmTipPrnR lists the stored or sent returns and previews or prints them, including from the
 * MDIFrm menus. ScriptedModal runs one queued handler for each modal window, in the order they
 * open. test::Usuario types and clicks inside them, ScriptedMessages records message boxes, and
 * RecordingPrinter counts printed pages. The dialogs and the report code share state through
 * globals such as gbRangoHojas, gsNombreArchivo, giNroHojasRep and gsCorrel, and each job leaves
 * rows in the SPOOL table under its report code.
 */
#include "reports/FrmTipPrnR.h"
#include "reports/frmImpxPag.h"
#include "reports/frmPreview.h"

#include "ReporteDePrueba.h"
#include "ReporteFixture.h"
#include "basic/Conversions.h"
#include "jet/Recordset.h"
#include "reports/EstadoReporte.h"
#include "shared/core/BaseDatos.h"
#include "shell/MDIFrm.h"
#include "support/Pantalla.h"
#include "support/RecordingPrinter.h"
#include "support/ScriptedMessages.h"
#include "support/ScriptedModal.h"
#include "support/Usuario.h"
#include "win/TextFile.h"

#include <QAction>
#include <QScrollBar>
#include <QToolBar>

using namespace reports;

namespace
{

TEST(frmImpxPagTest, RangeChecksInOrderWithTheirMessages)
{
    // ValidarRango returns the first failing message, or an empty string when the range is valid.
    // The checks run in order: start missing or blank, start below 1, start above the total, end
    // missing, start above end. An end beyond the total is accepted, as are "1 0" and "2.5". A
    // 14-digit start is reported as above the total.
    const struct {
        const char *desde, *hasta, *total, *mensaje;
    } casos[] = {
        { "", "3", "10", "Ingrese página de inicio." },
        { "   ", "3", "10", "Ingrese página de inicio." },
        { "0", "3", "10", "Página inicial debe ser a partir de 1." },
        { "11", "12", "10", "Página inicial no debe ser mayor a total de páginas del reporte." },
        { "99999999999999", "", "10", "Página inicial no debe ser mayor a total de páginas del reporte." },
        { "10", "", "10", "Ingrese página de Fin." },
        { "5", "4", "10", "Página de Inicio debe ser mayor a página de Fin." },
        { "10", "10", "10", "" },
        { "3", "999999999999", "10", "" },
        { "1 0", "1 0", "10", "" },
        { "2.5", "3", "10", "" },
    };
    for (const auto& c : casos)
        EXPECT_EQ(frmImpxPag::ValidarRango(QString::fromUtf8(c.desde), QString::fromUtf8(c.hasta),
                      QString::fromUtf8(c.total)),
            QString::fromUtf8(c.mensaje))
            << c.desde << " / " << c.hasta;
}

class DialogosImpresionTest : public ReporteFixture
{
protected:
    // gbRangoHojas is global and the range dialog sets it, so it is reset before and after each
    // test.
    void SetUp() override
    {
        ReporteFixture::SetUp();
        gbRangoHojas = false;
        RegistrarReportes();
    }
    void TearDown() override
    {
        gbRangoHojas = false;
        ReporteFixture::TearDown();
    }
    // Stores a return header for the given RUC, period 2015 and form 0947.
    void guardada(const QString& ruc)
    {
        shared::db().Execute(QStringLiteral("INSERT INTO CAB (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO) "
                                            "VALUES (6, ?, '2015', '0947')"),
            { ruc });
    }
    // Stores a sent return header for kRuc with the given correlative, date and order number,
    // always with control '555'.
    void enviadaCab(const QString& correl, const QString& fecha, const QString& orden)
    {
        shared::db().Execute(QStringLiteral("INSERT INTO HCAB (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, CORREL, "
                                            "FEC_ENV, NORDEN, CONTROL) VALUES (6, ?, '2015', '0947', ?, ?, ?, '555')"),
            { kRuc, correl, fecha, orden });
    }
    int filasSpool(const QString& codigo)
    {
        // Counts the SPOOL rows of one report code.
        return basic::CLng(shared::db().Lookup(QStringLiteral("SELECT count(*) FROM SPOOL WHERE CodRep=?"), { codigo }));
    }
    QWidget* botonBarra(frmPreview& v, int indice)
    {
        // Finds a preview toolbar button through the object name "tlbPrevia<n>" of its action.
        return v.tlbPrevia->widgetForAction(v.tlbPrevia->findChild<QAction*>(QStringLiteral("tlbPrevia%1").arg(indice)));
    }
};

TEST_F(DialogosImpresionTest, PageRangeDialogOpensTheViewerOnTheRangeUntilCancelled)
{
    shared::gsRutaRpt = ws.sysPath() + QStringLiteral("RPT");
    // A 12-page test report in the RPT folder is the file the dialog previews.
    EscribirReporteDePrueba(ws.rptDir() + QStringLiteral("00000020.PRN"), 12);
    support::ScriptedModal modales;
    support::ScriptedMessages mensajes;
    test::Usuario u;
    frmImpxPag d;
    d.setCaption(QStringLiteral("Impresión de 12 páginas"));
    d.txtTotPaginas->setText(QStringLiteral("12"));
    d.sArchivo = QStringLiteral("00000020.PRN");
    QList<int> vistas;
    // Each preview records how many pages it loaded and whether gbRangoHojas was set while it
    // showed, then clicks toolbar button 5.
    const auto verRango = [&](frmPreview& v) {
        vistas << v.iHojasCargadas << (gbRangoHojas ? 1 : 0);
        u.clic(botonBarra(v, 5));
    };
    modales.expectWindow<frmImpxPag>([&](frmImpxPag& f) {
        EXPECT_EQ(f.txtPagDesde->text(), "1");
        // Typing "x1 0" leaves "1 0": the field drops the letter but keeps the space.
        u.reemplazar(f.txtPagDesde, QStringLiteral("x1 0"));
        EXPECT_EQ(f.txtPagDesde->text(), "1 0");
        u.reemplazar(f.txtPagHasta, QStringLiteral("9"));
        // Start "1 0" counts as 10, which is above 9, so the start-above-end message appears,
        // titled with the dialog's caption.
        u.boton(&f, QStringLiteral("&Preliminar"));
        ASSERT_EQ(mensajes.boxes().size(), 1u);
        EXPECT_EQ(mensajes.boxes()[0].text, "Página de Inicio debe ser mayor a página de Fin.");
        EXPECT_EQ(mensajes.boxes()[0].title, "Impresión de 12 páginas");
        // An end of 40 with 12 pages is accepted; this preview loads pages 10 to 12.
        u.reemplazar(f.txtPagHasta, QStringLiteral("40"));
        u.boton(&f, QStringLiteral("&Preliminar"));
        u.reemplazar(f.txtPagDesde, QStringLiteral("2"));
        u.reemplazar(f.txtPagHasta, QStringLiteral("3"));
        u.boton(&f, QStringLiteral("&Preliminar"));
        u.boton(&f, QStringLiteral("&Cancelar"));
    });
    modales.expectWindow<frmPreview>(verRango);
    modales.expectWindow<frmPreview>(verRango);
    ui::ShowModal(d);
    // 3 pages for 10..40 and 2 pages for 2..3, with gbRangoHojas set during both previews and
    // cleared after Cancel.
    EXPECT_EQ(vistas, (QList<int> { 3, 1, 2, 1 }));
    EXPECT_FALSE(gbRangoHojas);
}

TEST_F(DialogosImpresionTest, StoredReturnPreviewedAndPrintedFromTheMenu)
{
    guardada(kRuc);
    casilla(QStringLiteral("870"), QStringLiteral("2"));
    // The main window opens the database itself, so the fixture's connection is closed first.
    shared::CerrarBaseDatos(); // the main window opens it itself
    auto w = std::make_unique<shell::MDIFrm>();
    // The end-of-program hook is made a no-op for the test.
    w->FinPrograma = [] {};
    w->Show();
    support::RecordingPrinter impresora;
    support::ScriptedModal modales;
    support::ScriptedMessages mensajes;
    test::Usuario u;
    QString archivoPreliminar;
    modales.expectWindow<FrmTipPrnR>([&](FrmTipPrnR& d) {
        EXPECT_EQ(d.Caption(), "Imprimir Declaraciones");
        EXPECT_EQ(d.Frame1->Caption(), "Declaraciones Registradas");
        EXPECT_EQ(d.grdContrib->RowCount(), 1);
        u.boton(&d, QStringLiteral("&Preliminar"));
        archivoPreliminar = gsNombreArchivo;
        u.clic(d.ChkAnexo);
        u.boton(&d, QStringLiteral("&Imprimir"));
        u.boton(&d, QStringLiteral("&Salir"));
    });
    modales.expectWindow<frmImpxPag>([&](frmImpxPag& r) {
        // After Preliminar, the range dialog's caption and total come from giNroHojasRep.
        EXPECT_EQ(r.Caption(), QStringLiteral("Impresión de %1 páginas").arg(giNroHojasRep));
        EXPECT_EQ(r.txtTotPaginas->text(), QString::number(giNroHojasRep));
        u.reemplazar(r.txtPagHasta, r.txtTotPaginas->text());
        u.boton(&r, QStringLiteral("&Preliminar"));
        u.boton(&r, QStringLiteral("&Cancelar"));
    });
    modales.expectWindow<frmPreview>([&](frmPreview& v) {
        // The full range is previewed, loading every page and at least one.
        EXPECT_EQ(v.iHojasCargadas, std::max(1, int(giNroHojasRep)));
        u.clic(botonBarra(v, 3));
        u.clic(botonBarra(v, 5));
    });
    u.menu(w.get(), QStringLiteral("mnuImprimir"));
    EXPECT_FALSE(shell::gbImpEnviadas);
    EXPECT_EQ(modales.remaining(), 0u);
    // The preview and the print each leave one row, one under each of the two report codes.
    EXPECT_EQ(filasSpool(QStringLiteral("VQN069")), 1);
    EXPECT_EQ(filasSpool(QStringLiteral("VQN071")), 1);
    EXPECT_NE(archivoPreliminar, gsNombreArchivo);
    // Both files open with the font line and close with the colour line.
    for (const QString& archivo : { archivoPreliminar, gsNombreArchivo }) {
        const QStringList lineas = win::TextFile::readLines(ws.rptDir() + archivo);
        ASSERT_FALSE(lineas.isEmpty()) << archivo.toStdString();
        EXPECT_EQ(lineas.first(), "<!font!>Courier New<!/font!>");
        EXPECT_EQ(lineas.last(), "<!Color!>&H00FFFFC0&<!/Color!>");
    }
    EXPECT_TRUE(mensajes.boxes().empty()) << mensajes.boxes().front();

    // The sent returns' menu opens the same dialog over the sent returns.
    modales.expectWindow<FrmTipPrnR>([&](FrmTipPrnR& d) {
        // The sent-returns menu sets gbImpEnviadas, and the dialog opens in historic mode with the
        // returns grid disabled.
        EXPECT_TRUE(d.bHistorico);
        EXPECT_EQ(d.Caption(), "Imprimir Declaraciones Enviadas");
        EXPECT_FALSE(d.grdContrib->isEnabled());
        u.boton(&d, QStringLiteral("&Salir"));
    });
    u.menu(w.get(), QStringLiteral("mnuImprimir1"));
    EXPECT_TRUE(shell::gbImpEnviadas);
    // Closes the main window the way its exit menu does.
    w->mnuSalir_Click();
}

// Both sent correlatives are listed. Preliminar takes the first row, the latest (002), together
// with its control and order numbers.
TEST_F(DialogosImpresionTest, SentReturnsListEveryCorrelativeLatestFirst)
{
    enviadaCab(QStringLiteral("001"), QStringLiteral("2016-03-01"), QStringLiteral("111"));
    enviadaCab(QStringLiteral("002"), QStringLiteral("2016-04-01"), QStringLiteral("222"));
    shell::gbImpEnviadas = true;
    support::ScriptedModal modales;
    test::Usuario u;
    FrmTipPrnR d;
    d.bHistorico = true;
    modales.expectWindow<FrmTipPrnR>([&](FrmTipPrnR& f) {
        EXPECT_EQ(f.Caption(), "Imprimir Declaraciones Enviadas");
        EXPECT_EQ(f.grdContrib->RowCount(), 2);
        u.boton(&f, QStringLiteral("&Preliminar"));
        u.boton(&f, QStringLiteral("&Salir"));
    });
    modales.expectWindow<frmImpxPag>([&](frmImpxPag& r) { u.boton(&r, QStringLiteral("&Cancelar")); });
    ui::ShowModal(d);
    EXPECT_EQ(gsCorrel, "002");
    EXPECT_EQ(gsControlRep, "555");
    EXPECT_TRUE(gbHistRep);
    EXPECT_EQ(gsOrdenRep, "222");
}

// With F915SOCIOS dropped, building the report fails. Preliminar and Imprimir each show one "Error
// Técnico" message, and no preview window is expected.
TEST_F(DialogosImpresionTest, JobThatFailedIsNeitherPreviewedNorPrinted)
{
    guardada(kRuc);
    shared::db().ExecuteRaw(QStringLiteral("DROP TABLE F915SOCIOS"));
    support::RecordingPrinter impresora;
    support::ScriptedModal modales;
    support::ScriptedMessages mensajes;
    test::Usuario u;
    FrmTipPrnR d;
    modales.expectWindow<FrmTipPrnR>([&](FrmTipPrnR& f) {
        u.boton(&f, QStringLiteral("&Preliminar"));
        u.boton(&f, QStringLiteral("&Imprimir"));
        u.boton(&f, QStringLiteral("&Salir"));
    });
    ui::ShowModal(d);
    ASSERT_EQ(mensajes.boxes().size(), 2u);
    EXPECT_TRUE(mensajes.boxes()[0].text.startsWith(QStringLiteral("Error Técnico : (")));
    // Nothing reaches the printer, yet both attempts leave their VQN069 row.
    EXPECT_EQ(impresora.pages(), 0);
    EXPECT_EQ(filasSpool(QStringLiteral("VQN069")), 2); // the register rows stay
}

// The stored list shows a long company name whole beside its RUC, period and form, and the
// sent list its order number, date and control number, with nothing to scroll.
TEST_F(DialogosImpresionTest, LasListasMuestranSusColumnasEnteras)
{
    // A long company name and a 10-digit order number make the widest column contents.
    guardada(kRuc);
    enviadaCab(QStringLiteral("001"), QStringLiteral("2016-03-01"), QStringLiteral("1234567890"));
    shared::db().Execute(QStringLiteral("UPDATE CONT SET NOMBRE=? WHERE DOC_ID_D=?"),
        { QString::fromUtf8("Distribuidora O'Higgins y Asociados del Perú - Importaciones y Exportaciones S.A.C."),
            kRuc });
    support::ScriptedModal modales;
    // The same checks run for the stored list (false) and the sent list (true): no cut text, no
    // horizontal scroll and nothing off screen. Unload closes the dialog so ShowModal returns.
    for (bool enviadas : { false, true }) {
        FrmTipPrnR d;
        d.bHistorico = enviadas;
        modales.expectWindow<FrmTipPrnR>([&](FrmTipPrnR& f) {
            EXPECT_EQ(test::TextosCortados(f), QStringList()) << enviadas;
            EXPECT_EQ(f.grdContrib->horizontalScrollBar()->maximum(), 0) << enviadas;
            EXPECT_EQ(test::FueraDePantalla(f), QStringList()) << enviadas;
            f.Unload();
        });
        ui::ShowModal(d);
    }
}

} // namespace
