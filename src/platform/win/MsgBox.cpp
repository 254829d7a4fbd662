/*
 * Routes every message box and input box through one process-wide presenter, held in a
 * function-local shared pointer and guarded by a mutex. MsgBox and InputBox fill a request, give
 * it the program's name as title when none is given, and hand it to the presenter currently
 * installed. The default presenter writes to standard error and answers with the default button.
 * MessageRequest turns the style bits into its buttons' answers, the default one and the one
 * Escape gives.
 */
#include "win/MsgBox.h"

#include <QCoreApplication>
#include <QMutex>
#include <QStringList>

#include <cstdio>

namespace win {

namespace {

QMutex g_mutex;

std::shared_ptr<MessagePresenter>& current()
{
    // A function-local static, built on first use, so the presenter is never read before it
    // exists.
    static std::shared_ptr<MessagePresenter> presenter;
    return presenter;
}

QString titleOrDefault(const QString& title)
{
    return title.isEmpty() ? QCoreApplication::applicationName() : title;
}

void writeError(const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

} // namespace

QList<int> MessageRequest::answers() const
{
    switch (buttonSet()) {
    case vbOKCancel:
        return {vbOK, vbCancel};
    case vbAbortRetryIgnore:
        return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel:
        return {vbYes, vbNo, vbCancel};
    case vbYesNo:
        return {vbYes, vbNo};
    case vbRetryCancel:
        return {vbRetry, vbCancel};
    default:
        return {vbOK};
    }
}

int MessageRequest::defaultAnswer() const
{
    const QList<int> a = answers();
    // Bits 8 and 9 pick the default button: vbYesNo | vbDefaultButton2 is 4 | 256, giving index 1
    // and so vbNo; an index past the buttons, such as vbDefaultButton3 on Yes/No, falls back to
    // the first.
    const int index = (buttons >> 8) & 3;
    return index < a.size() ? a.at(index) : a.first();
}

int MessageRequest::cancelAnswer() const
{
    const QList<int> a = answers();
    if (a.contains(vbCancel))
        return vbCancel;
    // An OK-only box: Escape gives vbOK.
    if (a.size() == 1)
        return a.first();
    return 0; // Yes/No and Abort/Retry/Ignore boxes cannot be dismissed
}

int StderrMessagePresenter::show(const MessageRequest& request)
{
    writeError(request.title + QStringLiteral(": ") + request.prompt + QLatin1Char('\n'));
    return request.defaultAnswer();
}

QString StderrMessagePresenter::input(const InputRequest& request)
{
    writeError(request.title + QStringLiteral(": ") + request.prompt + QLatin1Char('\n'));
    return request.defaultText;
}

int RecordingMessagePresenter::show(const MessageRequest& request)
{
    shown << request;
    // Queued answers go out in order, one per box; once the queue is empty, each box gets its
    // default button.
    return m_answers.isEmpty() ? request.defaultAnswer() : m_answers.takeFirst();
}

QString RecordingMessagePresenter::input(const InputRequest& request)
{
    asked << request;
    return m_inputs.isEmpty() ? request.defaultText : m_inputs.takeFirst();
}

std::shared_ptr<MessagePresenter> setMessagePresenter(std::shared_ptr<MessagePresenter> presenter)
{
    QMutexLocker lock(&g_mutex);
    // Handed back so that ScopedMessagePresenter can put it back.
    auto previous = current();
    current() = std::move(presenter);
    return previous;
}

std::shared_ptr<MessagePresenter> messagePresenter()
{
    QMutexLocker lock(&g_mutex);
    // Installed lazily, so after setMessagePresenter(nullptr) the next call gets a fresh default
    // presenter.
    if (!current())
        current() = std::make_shared<StderrMessagePresenter>();
    return current();
}

int MsgBox(const QString& prompt, int buttons, const QString& title)
{
    MessageRequest request;
    request.prompt = prompt;
    request.buttons = buttons;
    request.title = titleOrDefault(title);
    // Called without the lock, so a presenter may show another box from inside.
    return messagePresenter()->show(request);
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    InputRequest request{prompt, titleOrDefault(title), defaultText};
    return messagePresenter()->input(request);
}

} // namespace win
