#pragma once

#include <memory>

class QWidget;

namespace ui
{

class Form;

// Runs one modal window: loads it, shows it and returns when it has been unloaded.
// The default runner uses the window's own event loop; tests install a scripted runner
// (tests/support/ScriptedModal) that drives the window like a user.
class ModalRunner
{
public:
    virtual ~ModalRunner() = default;
    virtual void run(Form& form) = 0;
};

// Every modal window opens here. Loads the form (a Form_Load that unloads it ends the call),
// shows it modally over `owner` (by default the window that is active now), and when it has
// closed runs Form_Activate of the owner form.
void ShowModal(Form& form, QWidget* owner = nullptr);

// The runner that ShowModal uses; nullptr restores the default one. Returns the previous one.
std::shared_ptr<ModalRunner> setModalRunner(std::shared_ptr<ModalRunner> runner);
std::shared_ptr<ModalRunner> modalRunner();

// The default runner's steps, for runners that only add to them: shows the loaded form as a
// modal window and waits until it has been unloaded.
void ExecModal(Form& form);

// The form being shown modally innermost, or nullptr.
Form* CurrentModalForm();

} // namespace ui
