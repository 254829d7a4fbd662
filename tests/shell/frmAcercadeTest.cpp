/*
 * Opens the about window from the main window's menu and checks its texts against the global
 * period and form settings, and a date that depends on the PARAM row with Numero '856'. With that
 * row deleted, the date is left blank.
 */
#include "EntornoShell.h"
#include "support/ScriptedModal.h"

#include "shell/MDIFrm.h"
#include "shell/frmAcercade.h"

#include <QAction>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

using namespace shelltest;

class frmAcercadeTest : public EntornoShell
{
protected:
    struct Textos {
        QString titulo, familia, anio, version, actualizacion;
        int ayuda = 0;
    };
    // Reads the window's texts while it is open modally, then returns them once the menu action
    // has returned.
    Textos abrirDesdeElMenu()
    {
        shared::CerrarBaseDatos(); // the main window opens it itself
        auto w = std::make_unique<shell::MDIFrm>();
        w->FinPrograma = [] {};
        w->Show();
        support::ScriptedModal modales;
        Textos t;
        modales.expectWindow<shell::frmAcercade>([&](shell::frmAcercade& a) {
            t = { a.Caption(), a.Text2->Text(), a.Text1->Text(), a.txtVersion->Text(), a.Text3->Text(),
                a.HelpContextID };
            // close() is tried first, so the check after it proves the window ignores it and only
            // the accept button ends it.
            a.close(); // the title bar does not close it
            EXPECT_TRUE(a.isVisible());
            QTest::mouseClick(a.cmdAceptar, Qt::LeftButton);
        });
        // The scripted callback runs inside this trigger, so t is filled by the time it is
        // returned.
        w->accion(QStringLiteral("mnuAcercade"))->trigger();
        return t;
    }
};

TEST_F(frmAcercadeTest, TextosDelPeriodoYFechaDelCatalogo)
{
    const Textos t = abrirDesdeElMenu();
    // The title keeps a trailing blank.
    EXPECT_EQ(t.titulo, QStringLiteral("Acerca de Zelmora "));
    EXPECT_EQ(t.familia, QStringLiteral("Zelmora"));
    EXPECT_EQ(t.anio, QString::fromUtf8("Renta Anual 2015 3ra Categoría e ITF"));
    EXPECT_EQ(t.version, QString::fromUtf8("Versión 1.0"));
    EXPECT_EQ(t.actualizacion, QString::fromUtf8("Actualización al 31/03/2016"));
    EXPECT_EQ(t.ayuda, 1037);
}

TEST_F(frmAcercadeTest, SinFilaDelFormularioLaFechaQuedaVacia)
{
    ws.openDb()->Execute(QStringLiteral("DELETE * FROM PARAM WHERE Numero='856'"));
    // Only the fixed prefix remains when the row is gone.
    EXPECT_EQ(abrirDesdeElMenu().actualizacion, QString::fromUtf8("Actualización al "));
}

} // namespace
