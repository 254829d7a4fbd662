// No test waits for a user: a window that would wait for one while no test script expects it
// fails the test at once, named with its class and caption, and goes away. The program's own
// modal windows, its message and input boxes, and Qt's own dialogs.
#include "KitTestForm.h"

#include "platform/ui/ModalRunner.h"
#include "platform/win/MsgBox.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <functional>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace
{

TEST(VentanasInesperadas, AModalWindowNoScriptExpectsFailsTheTestAndIsClosedUnshown)
{
    KitTestForm form;
    EXPECT_NONFATAL_FAILURE(ui::ShowModal(form), "unexpected modal window KitTestForm \" Kit de controles\"");
    EXPECT_FALSE(form.Loaded());
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.activations(), 0) << "never shown";
}

TEST(VentanasInesperadas, AMessageBoxNoScriptAnswersFailsTheTestAndTakesItsDefaultButton)
{
    int respuesta = 0;
    EXPECT_NONFATAL_FAILURE(respuesta = win::MsgBox(QStringLiteral("¿Desea grabar los cambios?"),
                                win::vbYesNo | win::vbDefaultButton2, QStringLiteral("Salir")),
        "unexpected message box (MsgBox) \"Salir\": ¿Desea grabar los cambios?");
    EXPECT_EQ(respuesta, win::vbNo);
    QString texto = QStringLiteral("sin tocar");
    EXPECT_NONFATAL_FAILURE(texto = win::InputBox(QStringLiteral("Número"), QStringLiteral("Correlativo")),
        "unexpected input box (InputBox) \"Correlativo\": Número");
    EXPECT_EQ(texto, QString()) << "cancelled";
}

// Qt's own dialogs, as the program opens them (the PDF file name, the boxes of the windowed
// presenter): each is rejected as it opens.
TEST(VentanasInesperadas, QtsOwnDialogsFailTheTestAndAreRejected)
{
    struct Caso {
        const char* nombre;
        std::function<QString()> abrir;
        const char* falla;
    };
    const Caso casos[] = {
        { "file dialog",
            [] {
                return QFileDialog::getSaveFileName(nullptr, QStringLiteral("Imprimir en archivo PDF"),
                    QString(), QStringLiteral("PDF (*.pdf)"), nullptr, QFileDialog::DontUseNativeDialog);
            },
            "unexpected modal dialog QFileDialog \"Imprimir en archivo PDF\"" },
        { "input dialog",
            [] {
                bool aceptado = true;
                const QString t = QInputDialog::getText(nullptr, QStringLiteral("Correlativo"),
                    QStringLiteral("Número"), QLineEdit::Normal, QStringLiteral("1"), &aceptado);
                return aceptado ? t : QString();
            },
            "unexpected modal dialog QInputDialog \"Correlativo\"" },
        { "message box",
            [] {
                return QMessageBox::question(
                           nullptr, QStringLiteral("Confirmar"), QStringLiteral("¿Continuar?"))
                        == QMessageBox::Yes
                    ? QStringLiteral("Yes")
                    : QString();
            },
            "unexpected modal dialog QMessageBox \"Confirmar\"" },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        QString elegido = QStringLiteral("sin tocar");
        EXPECT_NONFATAL_FAILURE(elegido = c.abrir(), c.falla);
        EXPECT_EQ(elegido, QString()) << "the dialog was left unanswered";
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

} // namespace
