/*
 * Tests FrmConsist, the dialog listing the inconsistencies read from the file named by
 * shared::gsNombreArchivo. It shows the whole file, locked, in TxtPreliminar. Printing through
 * cmdImprimir leaves it open, and the title bar's close is ignored. Only accepting, by CmdGrabar,
 * Enter or Escape, closes it and sets gsAccionConsist to "A". SetUp points the name at a temporary
 * file and clears the action, so each test starts with no verdict.
 */
#include "shared/FrmConsist.h"

#include "platform/ui/CommandButton.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/TextArea.h"
#include "shared/SharedState.h"
#include "support/Pantalla.h"
#include "support/RecordingPrinter.h"
#include "support/ScriptedMessages.h"
#include "support/ScriptedModal.h"
#include "support/TempFolderTest.h"
#include "support/Usuario.h"

#include <QScrollBar>
#include <QTest>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace
{

class FrmConsistTest : public TempFolderTest
{
protected:
    void SetUp() override
    {
        shared::gsNombreArchivo = path("Mens.txt");
        shared::gsAccionConsist.clear();
    }
    support::ScriptedMessages cajas;
    support::ScriptedModal modal;
};

TEST_F(FrmConsistTest, MuestraElArchivoEnteroImprimeYSoloAceptarCierra)
{
    QByteArray bytes;
    // The file is written one byte per accented letter, and the expected text shows the dialog
    // decodes it that way; lines end in CRLF.
    for (int i = 1; i <= 60; ++i)
        bytes += "Informaci\xf3n Complementaria : l\xednea " + QByteArray::number(i) + "\r\n";
    writeFile("Mens.txt", bytes);

    support::RecordingPrinter impresora;
    modal.expectWindow<shared::FrmConsist>([&](shared::FrmConsist& d) {
        EXPECT_EQ(d.Caption(), "Inconsistencias detectadas");
        const QString texto = d.TxtPreliminar->Text();
        EXPECT_TRUE(texto.startsWith(QString::fromUtf8("Información Complementaria : línea 1\r\n")));
        EXPECT_TRUE(texto.contains(QString::fromUtf8("línea 60")));
        EXPECT_TRUE(d.TxtPreliminar->Locked());

        QTest::mouseClick(d.cmdImprimir, Qt::LeftButton);
        EXPECT_TRUE(d.isVisible()) << "printing leaves the list open";
        EXPECT_EQ(impresora.endedDocs(), 1);
        // Sixty one-line messages print on two pages.
        EXPECT_EQ(impresora.pages(), 2) << "60 messages";
        // Closing from the title bar leaves the dialog visible and sets no action.
        d.close(); // the title bar's close does nothing
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(shared::gsAccionConsist.isEmpty());

        QTest::mouseClick(d.CmdGrabar, Qt::LeftButton);
    });
    shared::FrmConsist d;
    ui::ShowModal(d);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(shared::gsAccionConsist, "A");
}

TEST_F(FrmConsistTest, EnterYEscapeTambienAceptan)
{
    writeFile("Mens.txt", "Una inconsistencia\r\n");
    test::Usuario u;
    // Return and Escape pressed in the text each accept and close, setting "A".
    for (Qt::Key tecla : { Qt::Key_Return, Qt::Key_Escape }) {
        shared::gsAccionConsist.clear();
        modal.expectWindow<shared::FrmConsist>([&](shared::FrmConsist& d) {
            u.clic(d.TxtPreliminar);
            u.tecla(tecla);
        });
        shared::FrmConsist d;
        ui::ShowModal(d);
        EXPECT_FALSE(d.isVisible()) << tecla;
        EXPECT_EQ(shared::gsAccionConsist, "A") << tecla;
    }

    // Tab leaves the text for the buttons; Enter on "&Imprimir" prints and the list stays.
    support::RecordingPrinter impresora;
    shared::gsAccionConsist.clear();
    modal.expectWindow<shared::FrmConsist>([&](shared::FrmConsist& d) {
        u.clic(d.TxtPreliminar);
        // Tab moves focus from the text to cmdImprimir, where Return prints instead of accepting.
        u.tecla(Qt::Key_Tab);
        EXPECT_TRUE(d.cmdImprimir->hasFocus());
        u.tecla(Qt::Key_Return);
        EXPECT_EQ(impresora.endedDocs(), 1);
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(shared::gsAccionConsist.isEmpty());
        u.boton(&d, QStringLiteral("&Aceptar"));
    });
    shared::FrmConsist d;
    ui::ShowModal(d);
    EXPECT_EQ(shared::gsAccionConsist, "A");
}

} // namespace

// The longest message reads on one line of the opened window, which fits the screen and can be
// resized and maximised.
TEST_F(FrmConsistTest, AbreAlAnchoDelMensajeMasLargoYSePuedeAgrandar)
{
    const QByteArray largo = "Informaci\xf3n Complementaria : La suma de los importes de las adiciones del "
                             "asistente de la casilla 103 no coincide con el total declarado.";
    writeFile("Mens.txt", "Casilla 100 : dato.\r\n" + largo + "\r\n");
    modal.expectWindow<shared::FrmConsist>([&](shared::FrmConsist& d) {
        ui::TextArea& t = *d.TxtPreliminar;
        // The longest line must fit the viewport less the document margin on both sides, which is
        // why the horizontal scroll bar has no range.
        const int linea = t.fontMetrics().horizontalAdvance(QString::fromLatin1(largo));
        EXPECT_LE(linea, t.viewport()->width() - 2 * int(t.document()->documentMargin()));
        EXPECT_EQ(t.horizontalScrollBar()->maximum(), 0) << "nothing to scroll to";
        // An empty list from FueraDePantalla means no part of the window lies off the screen.
        EXPECT_EQ(test::FueraDePantalla(d), QStringList());
        EXPECT_TRUE(d.windowFlags() & Qt::WindowMaximizeButtonHint);
        // A maximum size above the current size in both directions means the window can still be
        // enlarged.
        EXPECT_GT(d.maximumSize().width(), d.width()) << "can be widened";
        EXPECT_GT(d.maximumSize().height(), d.height()) << "can be made taller";
        test::Usuario u;
        u.clic(d.CmdGrabar);
    });
    shared::FrmConsist d;
    ui::ShowModal(d);
}
