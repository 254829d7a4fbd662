#pragma once

// The scripted modal runner for tests: while a ScriptedModal lives, every window opened with
// ui::ShowModal is handed to the next queued script, which works it like a user (QTest key
// presses and clicks) and closes it. The window runs in its real modal event loop; nested
// modal windows take the next scripts in turn. A window opened with no script left, a script
// that leaves its window open, or a script never used fails the test.

#include "platform/ui/Form.h"
#include "platform/ui/ModalRunner.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWindow>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <typeinfo>

namespace support
{

class ScriptedModal
{
public:
    using Script = std::function<void(ui::Form&)>;

    struct Opened {
        QString caption;
        std::string type;
    };

    ScriptedModal()
        : m_runner(std::make_shared<Runner>())
    {
        m_previous = ui::setModalRunner(m_runner);
    }
    ~ScriptedModal()
    {
        ui::setModalRunner(m_previous);
        if (!m_runner->scripts.empty())
            ADD_FAILURE() << m_runner->scripts.size() << " scripted modal window(s) never opened";
    }
    ScriptedModal(const ScriptedModal&) = delete;
    ScriptedModal& operator=(const ScriptedModal&) = delete;

    // Queues the script of the next modal window.
    void expect(Script script) { m_runner->scripts.push_back(std::move(script)); }

    // Queues a script for a window of type F (the test fails when another kind opens).
    template <class F> void expectWindow(std::function<void(F&)> script)
    {
        expect([script](ui::Form& form) {
            auto* f = dynamic_cast<F*>(&form);
            if (!f) {
                ADD_FAILURE() << "expected a " << typeid(F).name() << ", opened " << typeid(form).name();
                return;
            }
            script(*f);
        });
    }

    // Queues a script that just closes the window (Unload by code).
    void expectAndClose()
    {
        expect([](ui::Form& f) { f.Unload(); });
    }

    const std::vector<Opened>& opened() const { return m_runner->opened; }
    size_t remaining() const { return m_runner->scripts.size(); }

private:
    struct Runner : ui::ModalRunner {
        std::deque<Script> scripts;
        std::vector<Opened> opened;

        void run(ui::Form& form) override
        {
            opened.push_back({ form.Caption(), typeid(form).name() });
            if (scripts.empty()) {
                ADD_FAILURE() << "unexpected modal window \"" << form.Caption().toStdString() << "\" ("
                              << typeid(form).name() << ")";
                close(form);
                return;
            }
            Script script = std::move(scripts.front());
            scripts.pop_front();
            // The script runs inside the window's modal loop, as a user would act, once the
            // window is really on screen: a window whose showing yields to the event loop (an
            // activation handler that lets pending events run) is not yet shown, nor modal,
            // while it does so. A window that closes itself while it opens never runs it.
            QTimer timer;
            QObject::connect(&timer, &QTimer::timeout, &form, [&form, &timer, script] {
                if (!form.windowHandle() || !form.windowHandle()->isVisible())
                    return;
                timer.stop();
                try {
                    script(form);
                } catch (const std::exception& e) {
                    ADD_FAILURE() << "script of \"" << form.Caption().toStdString()
                                  << "\" threw: " << e.what();
                }
                if (form.isVisible()) {
                    ADD_FAILURE() << "script left \"" << form.Caption().toStdString() << "\" open";
                    close(form);
                }
            });
            timer.start(0);
            ui::ExecModal(form);
        }

        static void close(ui::Form& form)
        {
            if (!form.Unload())
                form.hide();
        }
    };

    std::shared_ptr<Runner> m_runner;
    std::shared_ptr<ui::ModalRunner> m_previous;
};

} // namespace support
