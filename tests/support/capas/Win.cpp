// The message boxes: with no test script (support::ScriptedMessages) to answer it, a box fails
// the test at once, named with its title and text, and is answered as Enter would (its default
// button); an InputBox is cancelled. A test that installs its own presenter puts the previous
// one back.
#include "support/Guardias.h"

#include "platform/win/MsgBox.h"

namespace
{

class MensajeInesperado : public win::MessagePresenter
{
public:
    int show(const win::MessageRequest& r) override
    {
        support::FallarPrueba("unexpected message box (MsgBox) \"" + r.title.toStdString()
            + "\": " + r.prompt.toStdString() + "; no test script expects it");
        return r.defaultAnswer();
    }
    QString input(const win::InputRequest& r) override
    {
        support::FallarPrueba("unexpected input box (InputBox) \"" + r.title.toStdString()
            + "\": " + r.prompt.toStdString() + "; no test script expects it");
        return QString();
    }
};

const bool registrada = [] {
    support::RegistrarArranque([] { win::setMessagePresenter(std::make_shared<MensajeInesperado>()); });
    support::RegistrarGuardia([] {
        return [antes = win::messagePresenter()]() -> std::string {
            if (win::messagePresenter() == antes)
                return {};
            win::setMessagePresenter(antes);
            return "another message presenter installed";
        };
    });
    return true;
}();

} // namespace
