// The message boxes: with no test script (support::ScriptedMessages) to answer it, a box fails
// the test at once, named with its title and text, and is answered as Enter would (its default
// button); an InputBox is cancelled. A test that installs its own presenter puts the previous
// one back.
#include "support/Guardias.h"
#include "support/OtroProceso.h"

#include "platform/win/HostWindow.h"
#include "platform/win/MsgBox.h"
#include "platform/win/SingleInstance.h"

#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <unistd.h>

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

// The child side of support::OtroProceso: a test program started with DEC_PRUEBA_RETENER takes
// the lock or announces the window it names (when DEC_PRUEBA_ESPERAR is set, once a line comes on
// its input), says "listo" (or what kept it from holding) on its output, and holds it until it
// is killed or its input closes; it runs no test.
namespace
{

void retener(const QStringList& que)
{
    if (qEnvironmentVariableIsSet(support::kVariableEsperar)) {
        char c = 0;
        while (c != '\n')
            if (::read(STDIN_FILENO, &c, 1) <= 0)
                std::_Exit(0);
    }
    std::unique_ptr<win::SingleInstance> bloqueo;
    std::unique_ptr<win::HostWindowAnnouncer> anuncio;
    QByteArray estado = "listo";
    if (que.value(0) == QStringLiteral("bloqueo")) {
        bloqueo = std::make_unique<win::SingleInstance>(que.value(2), que.value(1));
        if (bloqueo->PrevInstance())
            estado = "ocupado";
        else if (!bloqueo->holdsLock())
            estado = "sin bloqueo: " + bloqueo->errorString().toUtf8();
    } else {
        anuncio = std::make_unique<win::HostWindowAnnouncer>(que.value(2), que.value(1));
        if (!anuncio->isAnnouncing())
            estado = "no anuncia: " + anuncio->errorString().toUtf8();
    }
    std::fputs((estado + '\n').constData(), stdout);
    std::fflush(stdout);
    QSocketNotifier entrada(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&entrada, &QSocketNotifier::activated, [] {
        char c;
        if (::read(STDIN_FILENO, &c, 1) <= 0)
            std::_Exit(0);
    });
    QCoreApplication::exec();
    std::_Exit(0);
}

const bool retenedor = [] {
    support::RegistrarHijo(support::kVariableRetener, [] {
        retener(qEnvironmentVariable(support::kVariableRetener).split(u'\n'));
        return 0;
    });
    return true;
}();

} // namespace
