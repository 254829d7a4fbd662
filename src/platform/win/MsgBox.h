#pragma once

#include <QList>
#include <QStringList>
#include <QString>
#include <memory>

namespace win {

// Message boxes of every program go through here. The box itself is drawn by a
// replaceable presenter: the windowless programs keep the default one (the text on
// standard error, the default button's answer); the windowed program installs a
// dialog presenter; tests install a scripted one.

// Buttons, icons and default button, combined with "|".
enum MsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
    vbDefaultButton4 = 768,
    vbApplicationModal = 0,
    vbSystemModal = 4096,
};

// The answers.
enum MsgBoxResult : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

struct MessageRequest {
    QString prompt;
    int buttons = vbOKOnly; // the whole style value
    QString title;          // already defaulted to the program's name when empty

    int buttonSet() const { return buttons & 7; }     // vbOKOnly .. vbRetryCancel
    int icon() const { return buttons & 0x70; }       // vbCritical .. vbInformation, or 0
    QList<int> answers() const;                        // the buttons' results, left to right
    int defaultAnswer() const;                         // the default button's result
    int cancelAnswer() const;                          // what Escape/closing gives
};

struct InputRequest {
    QString prompt;
    QString title;
    QString defaultText;
};

class MessagePresenter {
public:
    virtual ~MessagePresenter() = default;
    // Shows the box and returns the chosen button's result (vbOK ...).
    virtual int show(const MessageRequest& request) = 0;
    // Asks for a text; "" means cancelled (InputBox).
    virtual QString input(const InputRequest& request) { return request.defaultText; }
};

// Writes "title: text" to standard error and answers with the default button.
class StderrMessagePresenter : public MessagePresenter {
public:
    int show(const MessageRequest& request) override;
    QString input(const InputRequest& request) override;
};

// Records every request and answers from a queue (then with the default button).
// For tests of windowless code.
class RecordingMessagePresenter : public MessagePresenter {
public:
    void queueAnswer(int answer) { m_answers << answer; }
    void queueInput(const QString& text) { m_inputs << text; }
    int show(const MessageRequest& request) override;
    QString input(const InputRequest& request) override;

    QList<MessageRequest> shown;
    QList<InputRequest> asked;

private:
    QList<int> m_answers;
    QStringList m_inputs;
};

// Installs a presenter (nullptr restores the default); returns the previous one.
std::shared_ptr<MessagePresenter> setMessagePresenter(std::shared_ptr<MessagePresenter> presenter);
std::shared_ptr<MessagePresenter> messagePresenter();

// Installs a presenter for a scope and puts the previous one back.
class ScopedMessagePresenter {
public:
    explicit ScopedMessagePresenter(std::shared_ptr<MessagePresenter> presenter)
        : m_previous(setMessagePresenter(std::move(presenter)))
    {
    }
    ~ScopedMessagePresenter() { setMessagePresenter(m_previous); }
    ScopedMessagePresenter(const ScopedMessagePresenter&) = delete;
    ScopedMessagePresenter& operator=(const ScopedMessagePresenter&) = delete;

private:
    std::shared_ptr<MessagePresenter> m_previous;
};

// An empty title becomes the program's name.
int MsgBox(const QString& prompt, int buttons = vbOKOnly, const QString& title = QString());
QString InputBox(const QString& prompt, const QString& title = QString(), const QString& defaultText = QString());

} // namespace win
