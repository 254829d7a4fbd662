#pragma once

// The scripted message boxes for tests: while a ScriptedMessages lives, every win::MsgBox and
// win::InputBox is recorded (text, title, buttons, icon, default) and answered from a queue,
// then with the box's default button (the user pressing Enter). A script can also look at the
// window under the box when it is shown (for example to check where the focus is).

#include "platform/win/MsgBox.h"

#include <QString>
#include <deque>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

namespace support
{

struct ShownBox {
    QString text;
    QString title;
    int buttons = 0; // the button set: win::vbOKOnly .. win::vbRetryCancel
    int icon = 0; // win::vbCritical .. win::vbInformation, or 0
    int defaultAnswer = 0;
    int style = 0; // the whole style value passed
    int answer = 0;
};

inline std::ostream& operator<<(std::ostream& os, const ShownBox& b)
{
    return os << "MsgBox(\"" << b.text.toStdString() << "\", buttons " << b.buttons << ", icon " << b.icon
              << ", \"" << b.title.toStdString() << "\") -> " << b.answer;
}

class ScriptedMessages
{
public:
    ScriptedMessages()
        : m_presenter(std::make_shared<Presenter>())
    {
        m_previous = win::setMessagePresenter(m_presenter);
    }
    ~ScriptedMessages() { win::setMessagePresenter(m_previous); }
    ScriptedMessages(const ScriptedMessages&) = delete;
    ScriptedMessages& operator=(const ScriptedMessages&) = delete;

    // Queues the answer of the next box (win::vbYes ...).
    void answer(int result)
    {
        m_presenter->answers.push_back([result](const ShownBox&) { return result; });
    }
    // Queues a function that sees the box and returns the answer.
    void answerWith(std::function<int(const ShownBox&)> f) { m_presenter->answers.push_back(std::move(f)); }
    // Queues the text typed into the next InputBox ("" = cancelled).
    void input(const QString& text) { m_presenter->inputs.push_back(text); }

    const std::vector<ShownBox>& boxes() const { return m_presenter->shown; }
    std::vector<QString> texts() const
    {
        std::vector<QString> out;
        for (const auto& b : m_presenter->shown)
            out.push_back(b.text);
        return out;
    }
    const ShownBox& last() const { return m_presenter->shown.back(); }
    size_t count() const { return m_presenter->shown.size(); }
    const std::vector<win::InputRequest>& inputs() const { return m_presenter->asked; }
    void clear()
    {
        m_presenter->shown.clear();
        m_presenter->asked.clear();
    }

private:
    struct Presenter : win::MessagePresenter {
        std::deque<std::function<int(const ShownBox&)>> answers;
        std::deque<QString> inputs;
        std::vector<ShownBox> shown;
        std::vector<win::InputRequest> asked;

        int show(const win::MessageRequest& r) override
        {
            ShownBox b { r.prompt, r.title, r.buttonSet(), r.icon(), r.defaultAnswer(), r.buttons, 0 };
            if (answers.empty()) {
                b.answer = b.defaultAnswer;
            } else {
                auto f = std::move(answers.front());
                answers.pop_front();
                b.answer = f(b);
            }
            shown.push_back(b);
            return b.answer;
        }
        QString input(const win::InputRequest& r) override
        {
            asked.push_back(r);
            if (inputs.empty())
                return r.defaultText;
            QString t = inputs.front();
            inputs.pop_front();
            return t;
        }
    };

    std::shared_ptr<Presenter> m_presenter;
    std::shared_ptr<win::MessagePresenter> m_previous;
};

} // namespace support
