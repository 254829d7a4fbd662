/*
 * Tests the catalogue viewer FrmConsultas in its modes 1, 2 and 3 ("Bancos", "Paises", "UIT")
 * against the workspace's PARAM table, and checks that the main window's Consultas menu sets
 * giOpcionMenu and opens each mode. The fixture's ver puts the mode in giOpcionMenu, shows the
 * form modally and, through ScriptedModal, reads its caption, grid columns and rows before leaving
 * it. catalogo reads the same table straight by SQL in the same "a|b" shape, so the viewer's rows
 * can be compared with the stored ones. Tests that edit PARAM do so before calling ver, so the
 * viewer loads the edited catalogue.
 */
#include "EntornoShell.h"
#include "support/ScriptedModal.h"
#include "support/Usuario.h"

#include "platform/basic/Conversions.h"
#include "platform/jet/Recordset.h"
#include "shell/EstadoMenu.h"
#include "shell/FrmConsultas.h"
#include "shell/MDIFrm.h"

#include <QAction>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

using namespace shelltest;

class FrmConsultasTest : public EntornoShell
{
protected:
    // Opens the viewer in a mode and returns its title, column captions and rows
    // ("code|description"); leaves with "&Salir".
    struct Vista {
        QString titulo;
        QStringList columnas;
        QStringList filas;
        bool rejillaActiva = false;
    };
    // The viewer takes its mode from the global giOpcionMenu rather than from an argument, so the
    // mode is set before the form is built and shown.
    Vista ver(int16_t modo)
    {
        Vista v;
        shell::giOpcionMenu = modo;
        shell::FrmConsultas f;
        support::ScriptedModal modales;
        // The script runs while ShowModal below is blocked; it writes into v by reference, so v is
        // only complete once ShowModal returns. Clicking "&Salir" at the end closes the viewer so
        // that the call can return.
        modales.expectWindow<shell::FrmConsultas>([&](shell::FrmConsultas& c) {
            v.titulo = c.Caption();
            v.columnas << c.grdBancos->Columns(0).Caption() << c.grdBancos->Columns(1).Caption();
            v.rejillaActiva = c.grdBancos->isEnabled();
            // Each row joins the two columns with a bar: a row with code "02" becomes "02|"
            // followed by its description.
            for (int i = 0; i < c.grdBancos->RowCount(); ++i)
                v.filas << c.grdBancos->Columns(0).CellText(i) + u'|' + c.grdBancos->Columns(1).CellText(i);
            QTest::mouseClick(c.CmdSalir, Qt::LeftButton);
        });
        ui::ShowModal(f);
        return v;
    }
    // The query's first two fields are read in the order it returns them, so a test that compares
    // more than counts must sort or order in its SQL.
    QStringList catalogo(const QString& sql)
    {
        QStringList filas;
        auto rs = db().OpenRecordset(sql);
        for (; !rs->IsEOF(); rs->MoveNext())
            filas << basic::CStr(rs->Fields(0).Value()) + u'|' + basic::CStr(rs->Fields(1).Value());
        return filas;
    }
};

TEST_F(FrmConsultasTest, BancosSinElCodigoCero)
{
    // The workspace's bank catalogue holds a row "00" that the viewer leaves out.
    ASSERT_EQ(catalogo(QStringLiteral("SELECT ARGUMENTO, FUNCION FROM PARAM WHERE NUMERO='004' AND TRIM(ARGUMENTO)='00'"))
                  .size(),
        1);
    const auto v = ver(1);
    EXPECT_EQ(v.titulo, QStringLiteral("Bancos"));
    EXPECT_EQ(v.columnas, (QStringList { QString::fromUtf8("Código"), QString::fromUtf8("Descripción") }));
    EXPECT_TRUE(v.rejillaActiva);
    ASSERT_FALSE(v.filas.isEmpty());
    for (const QString& f : v.filas) {
        EXPECT_FALSE(f.startsWith(QStringLiteral("00|"))) << f.toStdString();
        // A bar at index 2 means every shown code is exactly two characters wide.
        EXPECT_EQ(f.indexOf(u'|'), 2) << f.toStdString();
    }
    // The count must match the rows whose trimmed code is not "00", so no other bank is dropped.
    EXPECT_EQ(v.filas.size(),
        catalogo(QStringLiteral("SELECT ARGUMENTO, FUNCION FROM PARAM WHERE NUMERO='004' AND TRIM(ARGUMENTO)<>'00'"))
            .size());
}

TEST_F(FrmConsultasTest, PaisesPorNombre)
{
    const auto v = ver(2);
    EXPECT_EQ(v.titulo, QStringLiteral("Paises"));
    ASSERT_GT(v.filas.size(), 1);
    QStringList nombres;
    for (const QString& f : v.filas) {
        // In mode 2 the code fills four characters, the name starts at index 5 and is at most 36
        // characters long.
        EXPECT_EQ(f.indexOf(u'|'), 4) << f.toStdString();
        nombres << f.mid(5);
        EXPECT_LE(f.mid(5).size(), 36);
    }
    QStringList ordenados = nombres;
    // std::sort compares QStrings by code unit, so the viewer's order must agree with that plain
    // comparison.
    std::sort(ordenados.begin(), ordenados.end());
    EXPECT_EQ(nombres, ordenados);
}

TEST_F(FrmConsultasTest, UitConFechaYValorDescendente)
{
    // The '404' rows are replaced by three known ones, stored as yyyymmdd text, so the expected
    // order and formatting are exact: "20150101" shows as "01/01/2015" and "3850.50" as "3850.5".
    db().Execute(QStringLiteral("DELETE * FROM PARAM WHERE NUMERO='404'"));
    for (const char* fila : { "'20140101', '3800'", "'20150101', '3850.50'", "'20151231', '4000'" })
        db().Execute(QStringLiteral("INSERT INTO PARAM (NUMERO, ARGUMENTO, FUNCION) VALUES ('404', ")
            + QLatin1String(fila) + u')');
    const auto v = ver(3);
    EXPECT_EQ(v.titulo, QStringLiteral("UIT"));
    EXPECT_EQ(v.columnas, (QStringList { QStringLiteral("Fecha"), QStringLiteral("Valor") }));
    // Sorted by the date text: same day and month, the later year first.
    EXPECT_EQ(v.filas,
        (QStringList { QStringLiteral("31/12/2015|4000"), QStringLiteral("01/01/2015|3850.5"),
            QStringLiteral("01/01/2014|3800") }));
}

TEST_F(FrmConsultasTest, CatalogoVacioDejaLaRejillaInactiva)
{
    // With no rows of NUMERO '976', mode 2 has nothing to show and must disable its grid instead
    // of offering an empty one.
    db().Execute(QStringLiteral("DELETE * FROM PARAM WHERE NUMERO='976'"));
    const auto v = ver(2);
    EXPECT_FALSE(v.rejillaActiva);
    EXPECT_TRUE(v.filas.isEmpty());
}

TEST_F(FrmConsultasTest, MenusDeConsultasAbrenCadaModo)
{
    // The window's load opens the database itself, so the one the fixture opened is closed first.
    shared::CerrarBaseDatos(); // the main window opens it itself
    auto w = std::make_unique<shell::MDIFrm>();
    w->FinPrograma = [] {};
    w->Show();
    support::ScriptedModal modales;
    test::Usuario u;
    QStringList titulos;
    // Each viewer is left as a user leaves it: "&Salir", or Escape from the grid.
    modales.expectWindow<shell::FrmConsultas>([&](shell::FrmConsultas& c) {
        titulos << c.Caption();
        u.clic(c.CmdSalir);
    });
    // ScriptedModal uses its scripts in the order they were added, so the first viewer leaves by
    // "&Salir" and the next two by a click on the grid followed by Escape.
    for (int i = 0; i < 2; ++i)
        modales.expectWindow<shell::FrmConsultas>([&](shell::FrmConsultas& c) {
            titulos << c.Caption();
            u.clic(c.grdBancos->viewport());
            u.tecla(Qt::Key_Escape);
        });
    // Each menu item must leave its own mode in giOpcionMenu: "mnuDocIdent" 1, "mnupais" 2,
    // "mnuUIT" 3.
    u.menu(w.get(), QStringLiteral("mnuDocIdent"));
    EXPECT_EQ(shell::giOpcionMenu, 1);
    u.menu(w.get(), QStringLiteral("mnupais"));
    EXPECT_EQ(shell::giOpcionMenu, 2);
    u.menu(w.get(), QStringLiteral("mnuUIT"));
    EXPECT_EQ(shell::giOpcionMenu, 3);
    EXPECT_EQ(titulos, (QStringList { "Bancos", "Paises", "UIT" }));
    EXPECT_EQ(modales.remaining(), 0u);
}

} // namespace
