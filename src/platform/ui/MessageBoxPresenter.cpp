/*
 * Implements the win message presenter with Qt dialogs. show turns each answer of a MessageRequest
 * into a push button, remembers which answer each button stands for, runs the box modally and maps
 * the clicked button back to an answer. input runs a QInputDialog subclass and returns its text.
 * The helpers translate answer codes into Spanish captions and Qt button roles, and icon codes
 * into Qt icons. installMessageBoxPresenter registers one shared presenter with win.
 */
#include "platform/ui/MessageBoxPresenter.h"

#include "platform/ui/CajaMensaje.h"
#include "platform/ui/ColocacionDeCajas.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>
#include <map>

namespace ui
{

namespace
{

// Spanish caption for a win answer code, where the ampersand marks the mnemonic letter; an unknown
// code gets an empty caption.
QString captionOf(int answer)
{
    switch (answer) {
    case win::vbOK:
        return QStringLiteral("Aceptar");
    case win::vbCancel:
        return QStringLiteral("Cancelar");
    case win::vbAbort:
        return QStringLiteral("&Anular");
    case win::vbRetry:
        return QStringLiteral("&Reintentar");
    case win::vbIgnore:
        return QStringLiteral("&Omitir");
    case win::vbYes:
        return QStringLiteral("&Sí");
    case win::vbNo:
        return QStringLiteral("&No");
    default:
        return QString();
    }
}

// Qt role of an answer: OK, Yes and Retry accept, Cancel and Abort reject, No is NoRole, and
// Ignore or any unknown code is ActionRole.
QMessageBox::ButtonRole roleOf(int answer)
{
    switch (answer) {
    case win::vbOK:
    case win::vbYes:
    case win::vbRetry:
        return QMessageBox::AcceptRole;
    case win::vbCancel:
    case win::vbAbort:
        return QMessageBox::RejectRole;
    case win::vbNo:
        return QMessageBox::NoRole;
    default:
        return QMessageBox::ActionRole;
    }
}

// Maps the win icon code to Qt's icon, or to NoIcon for any other value.
QMessageBox::Icon iconOf(int icon)
{
    switch (icon) {
    case win::vbCritical:
        return QMessageBox::Critical;
    case win::vbQuestion:
        return QMessageBox::Question;
    case win::vbExclamation:
        return QMessageBox::Warning;
    case win::vbInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// The box of InputBox: a Qt input dialog, placed where it stays as it shows (it has fixed its
// size by then).
class CajaEntrada : public QInputDialog
{
public:
    using QInputDialog::QInputDialog;

protected:
    void showEvent(QShowEvent* e) override
    {
        QInputDialog::showEvent(e);
        // Only shows that the program asks for are placed; a spontaneous show from the window
        // system leaves the box where it is.
        if (!e->spontaneous())
            ColocarSobreSuVentana(*this);
    }
};

} // namespace

int MessageBoxPresenter::show(const win::MessageRequest& request)
{
    CajaMensaje box(VentanaDeLaCaja());
    box.setWindowTitle(request.title);
    box.setText(request.prompt);
    // Plain text, so a prompt that contains markup characters is shown literally.
    box.setTextFormat(Qt::PlainText);
    box.setIcon(iconOf(request.icon()));
    // Button-to-answer map, used after exec to turn the clicked button back into a win answer
    // code.
    std::map<QAbstractButton*, int> answers;
    const int defaultAnswer = request.defaultAnswer();
    const int cancelAnswer = request.cancelAnswer();
    for (int answer : request.answers()) {
        // A set without Cancel (Yes/No, Abort/Retry/Ignore) cannot be dismissed: no button may
        // carry a role that Qt would take for the Escape button.
        QPushButton* b
            = box.addButton(captionOf(answer), cancelAnswer ? roleOf(answer) : QMessageBox::ActionRole);
        answers[b] = answer;
        if (answer == defaultAnswer)
            box.setDefaultButton(b);
        if (answer == cancelAnswer)
            box.setEscapeButton(b);
    }
    box.exec();
    auto it = answers.find(box.clickedButton());
    // When clickedButton is null or not one of the buttons added here, the request's cancel answer
    // is returned, whatever that is for this set.
    return it != answers.end() ? it->second : cancelAnswer;
}

QString MessageBoxPresenter::input(const win::InputRequest& request)
{
    CajaEntrada dialog(VentanaDeLaCaja());
    dialog.setWindowTitle(request.title);
    dialog.setLabelText(request.prompt);
    dialog.setTextValue(request.defaultText);
    dialog.setOkButtonText(QStringLiteral("Aceptar"));
    dialog.setCancelButtonText(QStringLiteral("Cancelar"));
    // Cancel or closing the box returns an empty string instead of the text typed.
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.textValue();
}

void installMessageBoxPresenter()
{
    win::setMessagePresenter(std::make_shared<MessageBoxPresenter>());
}

} // namespace ui
