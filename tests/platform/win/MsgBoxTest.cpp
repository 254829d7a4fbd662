/*
 * Checks how MsgBox and InputBox split a style word into buttons, icon, default and cancel
 * answers, and how each call reaches whichever presenter is installed. ScopedMessagePresenter
 * installs a presenter for one block and restores the previous one when the block ends. A
 * RecordingMessagePresenter answers from queued replies and records each request it is shown.
 * Installing nullptr gives the programs' default presenter, which writes "title: prompt" to
 * standard error and answers with the default button.
 */
#include "win/MsgBox.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>

using namespace win;

TEST(MsgBox, ButtonSetsAndDefaults)
{
    // Each row gives a style, its buttons' answers in order, the answer picked by
    // vbDefaultButtonN, and the cancel answer, which is 0 when the set has neither Cancel nor a
    // lone OK.
    const struct {
        int style;
        QList<int> answers;
        int defaultAnswer;
        int cancelAnswer;
    } cases[] = {
        {vbOKOnly, {vbOK}, vbOK, vbOK},
        {vbOKOnly | vbCritical, {vbOK}, vbOK, vbOK},
        {vbOKCancel | vbDefaultButton2, {vbOK, vbCancel}, vbCancel, vbCancel},
        {vbAbortRetryIgnore | vbDefaultButton3, {vbAbort, vbRetry, vbIgnore}, vbIgnore, 0},
        {vbYesNoCancel | vbQuestion, {vbYes, vbNo, vbCancel}, vbYes, vbCancel},
        {vbYesNo | vbQuestion | vbDefaultButton2, {vbYes, vbNo}, vbNo, 0},
        {vbYesNo | vbDefaultButton3, {vbYes, vbNo}, vbYes, 0}, // no third button: the first
        {vbRetryCancel | vbExclamation, {vbRetry, vbCancel}, vbRetry, vbCancel},
    };
    for (const auto& c : cases) {
        MessageRequest r{QStringLiteral("p"), c.style, QStringLiteral("t")};
        // Streaming the style into each expectation names the failing row.
        EXPECT_EQ(r.answers(), c.answers) << c.style;
        EXPECT_EQ(r.defaultAnswer(), c.defaultAnswer) << c.style;
        EXPECT_EQ(r.cancelAnswer(), c.cancelAnswer) << c.style;
    }
    // icon() and buttonSet() each return only their own part of the combined style.
    EXPECT_EQ(MessageRequest({QString(), vbYesNo | vbInformation, QString()}).icon(), int(vbInformation));
    EXPECT_EQ(MessageRequest({QString(), vbYesNo | vbInformation, QString()}).buttonSet(), int(vbYesNo));
}

TEST(MsgBox, GoesThroughTheInstalledPresenter)
{
    // Kept so the last check can prove the scope restored it.
    const auto antes = messagePresenter();
    auto recorder = std::make_shared<RecordingMessagePresenter>();
    {
        ScopedMessagePresenter scope(recorder);
        // The queued answer is used by the next MsgBox only, so the second MsgBox finds the queue
        // empty.
        recorder->queueAnswer(vbNo);
        EXPECT_EQ(MsgBox(QStringLiteral("¿Desea salir?"), vbYesNo | vbQuestion, QStringLiteral("Salir")), vbNo);
        EXPECT_EQ(MsgBox(QStringLiteral("sin título")), vbOK); // queue empty: default button
        recorder->queueInput(QStringLiteral("0001"));
        EXPECT_EQ(InputBox(QStringLiteral("Número"), QStringLiteral("T"), QStringLiteral("x")), QStringLiteral("0001"));
        EXPECT_EQ(InputBox(QStringLiteral("Número")), QString());
    }
    // shown holds the two MsgBox requests and asked the two InputBox requests. With no title
    // given, the title is the application name.
    ASSERT_EQ(recorder->shown.size(), 2);
    EXPECT_EQ(recorder->shown[0].prompt, QStringLiteral("¿Desea salir?"));
    EXPECT_EQ(recorder->shown[0].title, QStringLiteral("Salir"));
    EXPECT_EQ(recorder->shown[0].buttons, vbYesNo | vbQuestion);
    EXPECT_EQ(recorder->shown[1].title, QCoreApplication::applicationName());
    EXPECT_EQ(recorder->asked.size(), 2);
    // The scope put the previous presenter back.
    EXPECT_EQ(messagePresenter(), antes);
}

TEST(MsgBox, DefaultPresenterWritesToStandardError)
{
    const ScopedMessagePresenter defecto(nullptr); // the programs' default, in place of the tests' own
    EXPECT_NE(dynamic_cast<StderrMessagePresenter*>(messagePresenter().get()), nullptr);
    QTemporaryDir tmp;
    const QString file = tmp.filePath(QStringLiteral("stderr.txt"));
    // Flushing first keeps earlier buffered output out of the file. dup saves descriptor 2 so it
    // can be put back afterwards.
    std::fflush(stderr);
    const int saved = ::dup(2);
    FILE* out = std::fopen(file.toLocal8Bit().constData(), "w");
    ::dup2(::fileno(out), 2);
    // vbDefaultButton2 on Yes/No makes No the answer returned without asking.
    const int answer = MsgBox(QStringLiteral("No existe el archivo"), vbYesNo | vbDefaultButton2, QStringLiteral("Resumen"));
    // Flushing before restoring descriptor 2 makes sure the message has reached the file.
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    std::fclose(out);

    EXPECT_EQ(answer, vbNo);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLocal8Bit(f.readAll()), QStringLiteral("Resumen: No existe el archivo\n"));
}
