#pragma once

#include "ui/Dialogs.h"

#include <QList>
#include <QQueue>

// Answers the program's dialogs from queues that a test fills beforehand and
// records what was asked. A dialog that nobody scripted fails the test.
class ScriptedDialogs : public Dialogs {
public:
    struct Message {
        QString text;
        MsgStyle style;
        QString title;
        QString detail;
    };

    QQueue<int> answers;               // MsgBox results, in order
    QQueue<QStringList> choices;       // file dialog results; an empty list cancels
    QList<Message> messages;           // every message box shown
    QList<FileDialogRequest> requests; // every file dialog shown
    QQueue<QString> folders;           // folder dialog results; an empty text cancels
    QStringList folderTitles;          // the title of every folder dialog shown
    QStringList folderStarts;          // the folder every folder dialog started in
    QList<FolderOption> folderOptions; // the check box of every folder dialog that had one, as shown
    QQueue<bool> optionChoices;        // how the user leaves those check boxes; as shown when empty
    QQueue<QString> texts;             // text dialog results; an empty text cancels
    QStringList textsShown;            // the text each text dialog showed first
    QList<ChoiceRequest> choiceRequests;  // every choice among options shown
    QQueue<int> picks;                    // the options picked; as shown when empty, -1 cancels

    int MsgBox(QWidget *parent, const QString &text, MsgStyle style, const QString &title,
               const QString &detail) override;
    QStringList ChooseFiles(QWidget *parent, const FileDialogRequest &request) override;
    QString ChooseFolder(QWidget *parent, const QString &title, const QString &folder,
                         FolderOption *option = nullptr) override;
    QString AskText(QWidget *parent, const QString &title, const QString &label, const QString &text) override;
    int ChooseOne(QWidget *parent, const ChoiceRequest &request) override;
};
