/*
 * Answers dialogs from queues filled beforehand, opening no window. Each method records what it
 * was asked before it takes the next answer in order, so a request is kept even when no answer is
 * left. Except in ChooseOne, an answer needed from an empty queue fails the running test.
 */
#include "support/ScriptedDialogs.h"

#include <QTest>

int ScriptedDialogs::MsgBox(QWidget *, const QString &text, MsgStyle style, const QString &title,
                            const QString &detail)
{
    messages.append({text, style, title, detail});
    // Plain notices use up no answer, so only questions need one queued.
    if (style == MsgStyle::Ok || style == MsgStyle::OkExclamation) return MsgOk;
    if (answers.isEmpty()) {
        // qFail records the failure without leaving the function, so a value must still be
        // returned.
        QTest::qFail(qPrintable(QStringLiteral("unexpected question: ") + text), __FILE__, __LINE__);
        return MsgNo;
    }
    return answers.dequeue();
}

QStringList ScriptedDialogs::ChooseFiles(QWidget *, const FileDialogRequest &request)
{
    requests.append(request);
    if (choices.isEmpty()) {
        QTest::qFail("unexpected file dialog", __FILE__, __LINE__);
        return {};
    }
    return choices.dequeue();
}

QString ScriptedDialogs::ChooseFolder(QWidget *, const QString &title, const QString &folder, FolderOption *option)
{
    folderTitles.append(title);
    folderStarts.append(folder);
    if (option) {
        // Copied before the change below, so the record keeps the state the caller offered.
        folderOptions.append(*option);
        if (!optionChoices.isEmpty()) option->checked = optionChoices.dequeue();
    }
    if (folders.isEmpty()) {
        QTest::qFail("unexpected folder dialog", __FILE__, __LINE__);
        return {};
    }
    return folders.dequeue();
}

QString ScriptedDialogs::AskText(QWidget *, const QString &, const QString &, const QString &text)
{
    textsShown.append(text);
    if (texts.isEmpty()) {
        QTest::qFail("unexpected text dialog", __FILE__, __LINE__);
        return {};
    }
    return texts.dequeue();
}

int ScriptedDialogs::ChooseOne(QWidget *, const ChoiceRequest &request)
{
    choiceRequests.append(request);
    // With nothing queued, the caller's preselected choice stands and the test goes on.
    return picks.isEmpty() ? request.chosen : picks.dequeue();
}
