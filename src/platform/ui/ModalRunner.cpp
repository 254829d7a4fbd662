/*
 * Keeps the modal runner for the whole process and a stack of the forms being shown modally.
 * ShowModal chooses an owner (the one given, else the innermost modal form, else the active
 * window), loads the form, and ties its native window to the owner's. It then pushes the form,
 * lets the runner run it, and pops it on every exit, exceptions included. Afterwards it
 * reactivates the owner if that owner is still a visible Form.
 */
#include "platform/ui/ModalRunner.h"

#include "platform/ui/Form.h"

#include <QApplication>
#include <QPointer>
#include <QWindow>
#include <vector>

namespace ui
{

namespace
{

class ExecRunner : public ModalRunner
{
public:
    void run(Form& form) override { ExecModal(form); }
};

std::shared_ptr<ModalRunner>& currentRunner()
{
    static std::shared_ptr<ModalRunner> runner = std::make_shared<ExecRunner>();
    return runner;
}

std::vector<QPointer<Form>>& modalStack()
{
    static std::vector<QPointer<Form>> stack;
    return stack;
}

} // namespace

std::shared_ptr<ModalRunner> setModalRunner(std::shared_ptr<ModalRunner> runner)
{
    auto previous = currentRunner();
    // A null runner installs a fresh default runner, so currentRunner never holds null.
    currentRunner() = runner ? std::move(runner) : std::make_shared<ExecRunner>();
    return previous;
}

std::shared_ptr<ModalRunner> modalRunner()
{
    return currentRunner();
}

Form* CurrentModalForm()
{
    auto& stack = modalStack();
    // Entries are QPointers, so a form destroyed while still stacked yields nullptr here.
    return stack.empty() ? nullptr : stack.back().data();
}

void ExecModal(Form& form)
{
    if (!form.Loaded())
        return;
    // Shown first: a form that unloads itself when it is activated must not leave an event
    // loop running for a hidden window.
    form.setWindowModality(Qt::ApplicationModal);
    form.show();
    if (!form.Loaded() || !form.isVisible())
        return;
    form.exec();
}

void ShowModal(Form& form, QWidget* owner)
{
    if (!owner)
        owner = CurrentModalForm();
    if (!owner)
        owner = QApplication::activeWindow();
    QPointer<QWidget> ownerGuard(owner);

    form.Load();
    if (!form.Loaded())
        return;
    if (owner && owner != &form) {
        // winId forces the native window to exist, so windowHandle is non-null for setting the
        // transient parent.
        form.winId();
        if (owner->windowHandle() && form.windowHandle())
            form.windowHandle()->setTransientParent(owner->windowHandle());
    }

    {
        // The Pop guard's destructor removes the entry even when run throws, keeping the stack
        // matched to the calls in progress.
        modalStack().push_back(&form);
        struct Pop {
            ~Pop() { modalStack().pop_back(); }
        } pop;
        auto runner = currentRunner(); // kept alive while it runs, even if replaced meanwhile
        runner->run(form);
    }

    // ownerGuard becomes null if the owner was destroyed while the modal form ran.
    if (ownerGuard && ownerGuard != &form && ownerGuard->isVisible())
        if (auto* ownerForm = dynamic_cast<Form*>(ownerGuard.data()))
            ownerForm->raiseActivate();
}

} // namespace ui
