// The windowed layer: the tests run in the windowed program's application object, as decform
// does (its error handler, Qt's Spanish texts). A modal window (ui::ShowModal) that no test
// script expects (support::ScriptedModal) fails the test at once, named with its class and
// caption, and is closed without being shown. A test that installs its own runner puts the
// previous one back, and leaves no modal window open.
#include "support/Guardias.h"

#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/ModalRunner.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace
{

// The window's own class, as C++ names it.
std::string Clase(const ui::Form& form)
{
    const char* nombre = typeid(form).name();
    const std::unique_ptr<char, decltype(&std::free)> legible(
        abi::__cxa_demangle(nombre, nullptr, nullptr, nullptr), &std::free);
    return legible ? legible.get() : nombre;
}

class ModalInesperado : public ui::ModalRunner
{
public:
    void run(ui::Form& form) override
    {
        support::FallarPrueba("unexpected modal window " + Clase(form) + " \"" + form.Caption().toStdString()
            + "\": no test script expects it");
        if (!form.Unload())
            form.hide();
    }
};

const bool registrada = [] {
    support::RegistrarAplicacion(
        [](int& argc, char** argv) { return std::make_unique<ui::Application>(argc, argv); });
    support::RegistrarArranque([] { ui::setModalRunner(std::make_shared<ModalInesperado>()); });
    support::RegistrarGuardia([] {
        return [antes = ui::modalRunner()]() -> std::string {
            std::string dejado;
            if (ui::Form* abierta = ui::CurrentModalForm())
                dejado = "the modal window \"" + abierta->Caption().toStdString() + "\" open";
            if (ui::modalRunner() != antes) {
                ui::setModalRunner(antes);
                dejado += std::string(dejado.empty() ? "" : " and ") + "another modal runner installed";
            }
            return dejado;
        };
    });
    return true;
}();

} // namespace
