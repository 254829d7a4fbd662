/*
 * Tests MsgBox, InputBox and error reporting in two ways. support::ScriptedMessages records each
 * box, answers it from a queue or with its default button, and also serves InputBox texts. The Qt
 * presenter tests install MessageBoxPresenter, then use a zero-delay timer to inspect the active
 * QMessageBox and answer it from the keyboard. ShowUnhandledError is checked to turn an error into
 * a critical box reading "Error <number> : <description>".
 */
#include "KitTestForm.h"
#include "support/Guardias.h"
#include "support/Pantalla.h"
#include "support/ScriptedMessages.h"
#include "support/ScriptedModal.h"

#include "platform/ui/MessageBoxPresenter.h"
#include "platform/ui/ModalRunner.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

using namespace ui;

namespace
{

TEST(MessageBoxTest, BoxesShownFromAWindowAreRecordedAndAnswered)
{
    support::ScriptedModal modal;
    support::ScriptedMessages boxes;
    // Queues vbNo for the single box raised below.
    boxes.answer(win::vbNo);
    KitTestForm form;
    // Escape clicks the cancel button, whose handler asks the question. Any answer but Cancel
    // unloads the form, so vbNo ends ShowModal.
    form.cmdCancelar->Click = [&] {
        const int r = win::MsgBox(QStringLiteral("¿Desea grabar los cambios?"),
            win::vbYesNoCancel | win::vbQuestion | win::vbDefaultButton2, form.Caption());
        if (r != win::vbCancel)
            form.Unload();
    };
    modal.expectWindow<KitTestForm>([](KitTestForm& f) { QTest::keyClick(&f, Qt::Key_Escape); });
    ShowModal(form);

    ASSERT_EQ(boxes.count(), 1u);
    const auto& b = boxes.last();
    EXPECT_EQ(b.text, QStringLiteral("¿Desea grabar los cambios?"));
    // The box's title is the form's caption, leading blank included.
    EXPECT_EQ(b.title, " Kit de controles");
    EXPECT_EQ(b.buttons, win::vbYesNoCancel);
    EXPECT_EQ(b.icon, win::vbQuestion);
    // vbDefaultButton2 picks the second button of Yes/No/Cancel, which is No.
    EXPECT_EQ(b.defaultAnswer, win::vbNo);
    EXPECT_EQ(b.answer, win::vbNo);
    EXPECT_FALSE(form.Loaded());

    // Without a queued answer the default button answers.
    EXPECT_EQ(win::MsgBox("x", win::vbOKCancel | win::vbDefaultButton2), win::vbCancel);
    boxes.input("20150601");
    EXPECT_EQ(win::InputBox("Fecha", "Titulo"), "20150601");
    EXPECT_EQ(boxes.inputs().at(0).prompt, "Fecha");
}

struct QtBoxCase {
    int style;
    QStringList captions;
    QMessageBox::Icon icon;
    QString defaultCaption;
    // When Escape cannot close the box, the timer presses Return instead.
    int escapeAnswer; // 0: Escape does not close it
};

TEST(MessageBoxTest, QtPresenterDrawsTheMsgBoxButtonSets)
{
    const std::vector<QtBoxCase> cases = {
        { win::vbOKOnly | win::vbCritical, { "Aceptar" }, QMessageBox::Critical, "Aceptar", win::vbOK },
        { win::vbOKCancel | win::vbInformation, { "Aceptar", "Cancelar" }, QMessageBox::Information,
            "Aceptar", win::vbCancel },
        { win::vbYesNo | win::vbQuestion | win::vbDefaultButton2, { "&Sí", "&No" }, QMessageBox::Question,
            "&No", 0 },
        { win::vbYesNoCancel | win::vbExclamation, { "&Sí", "&No", "Cancelar" }, QMessageBox::Warning, "&Sí",
            win::vbCancel },
        { win::vbAbortRetryIgnore | win::vbDefaultButton3, { "&Anular", "&Reintentar", "&Omitir" },
            QMessageBox::NoIcon, "&Omitir", 0 },
        { win::vbRetryCancel, { "&Reintentar", "Cancelar" }, QMessageBox::NoIcon, "&Reintentar",
            win::vbCancel },
    };
    // The real QMessageBox presenter replaces the scripted one for the rest of this test.
    win::ScopedMessagePresenter scoped(std::make_shared<MessageBoxPresenter>());
    const support::DialogosQtEsperados dialogos; // the boxes are answered below
    for (const QtBoxCase& c : cases) {
        QStringList captions;
        QString defaultCaption;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        bool stillOpenAfterEscape = false;
        // The zero-delay timer fires once MsgBox's modal box is running events. It records the
        // box's buttons, icon and default button, then tries Escape.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            icon = box->icon();
            for (QAbstractButton* b : box->buttons())
                captions << b->text();
            defaultCaption = box->defaultButton() ? box->defaultButton()->text() : QString();
            QTest::keyClick(box, Qt::Key_Escape);
            stillOpenAfterEscape = box->isVisible();
            if (stillOpenAfterEscape)
                QTest::keyClick(box, Qt::Key_Return);
        });
        const int result = win::MsgBox("Texto", c.style, "Titulo");
        // Both lists are sorted, so only the set of captions is compared, not their order.
        captions.sort();
        QStringList expected = c.captions;
        expected.sort();
        EXPECT_EQ(captions, expected) << c.style;
        EXPECT_EQ(icon, c.icon) << c.style;
        EXPECT_EQ(defaultCaption, c.defaultCaption) << c.style;
        if (c.escapeAnswer) {
            EXPECT_FALSE(stillOpenAfterEscape) << c.style;
            EXPECT_EQ(result, c.escapeAnswer) << c.style;
        } else {
            EXPECT_TRUE(stillOpenAfterEscape) << c.style << ": Escape must not close this set";
            win::MessageRequest request;
            request.buttons = c.style;
            // Return pressed the default button, so the result equals the request's default
            // answer. For example, Yes/No with vbDefaultButton2 gives vbNo.
            EXPECT_EQ(result, request.defaultAnswer()) << c.style;
        }
    }
}

// A short message under a long title: the box widens until the title bar shows the whole title
// in bold beside its buttons, as the dialogs do.
TEST(MessageBoxTest, ABoxIsAsWideAsItsTitleNeeds)
{
    win::ScopedMessagePresenter scoped(std::make_shared<MessageBoxPresenter>());
    const support::DialogosQtEsperados dialogos; // the box is measured and answered below
    const QString titulo = QStringLiteral("Importar detalle de gastos con sujetos no domiciliados");
    // Starts non-empty so that the check fails if the timer never finds a box.
    QStringList cortado { QStringLiteral("no message box") };
    QTimer::singleShot(0, [&] {
        QMessageBox* box = nullptr;
        (void)QTest::qWaitFor(
            [&] { return (box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) != nullptr; },
            5000);
        if (!box) {
            if (QWidget* otra = QApplication::activeModalWidget())
                otra->close(); // nothing waits for a user
            return;
        }
        cortado = test::TituloCortado(*box); // a title bar's bold caption beside its buttons
        QTest::keyClick(box, Qt::Key_Return);
    });
    // Returns once the timer presses Return, after the title has been measured.
    win::MsgBox(QStringLiteral("Ingrese el monto"), win::vbCritical, titulo);
    EXPECT_EQ(cortado, QStringList());
}

} // namespace

#include "platform/basic/RuntimeError.h"
#include "platform/jet/JetError.h"
#include "platform/ui/Application.h"

namespace
{

TEST(MessageBoxTest, AnEscapedErrorIsShownAsACriticalBox)
{
    support::ScriptedMessages boxes;
    // Expected text: "Error 13 : Type mismatch", with the number, a spaced colon, then the
    // description.
    ui::ShowUnhandledError(basic::RuntimeError(13, "Type mismatch"));
    // A database error takes the same format with its own number, 3022.
    ui::ShowUnhandledError(jet::JetError(3022, QStringLiteral("duplicate key"), true));
    ASSERT_EQ(boxes.count(), 2u);
    EXPECT_EQ(boxes.boxes()[0].text, "Error 13 : Type mismatch");
    EXPECT_EQ(boxes.boxes()[0].icon, win::vbCritical);
    EXPECT_EQ(boxes.boxes()[1].text, "Error 3022 : duplicate key");
}

} // namespace
