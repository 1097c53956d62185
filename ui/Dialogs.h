#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Every modal message box and file dialog of the program goes through this
// interface, so that a test can answer them.
enum class MsgStyle {
    Ok,             // OK button, no icon
    OkExclamation,  // OK button, warning icon
    YesNoQuestion,  // Yes and No buttons, question icon
    YesNoCancelQuestion,  // Yes, No and Cancel buttons, question icon; Esc cancels
    YesNoCancelNoFirst,   // the same with No the default button: for a Yes that changes much
};

constexpr int MsgOk = 1;
constexpr int MsgCancel = 2;
constexpr int MsgYes = 6;
constexpr int MsgNo = 7;

// A message's detail of this many lines or more is a list to open, not a reason to read.
constexpr int LongDetailLines = 5;

inline const QString ProgramTitle = QStringLiteral("Quorvel");

struct FileDialogRequest {
    enum class Mode { Open, OpenMany, Save };
    Mode mode = Mode::Open;
    QString title;    // empty: the dialog's own
    QString folder;   // where the dialog starts
    QString filter;   // "Description (*.ext)"
};

// One of a few answers, picked from a list.
struct ChoiceRequest {
    QString title;
    QString text;
    QStringList options;
    int chosen = 0;  // the option shown at first
};

// A check box a folder dialog shows under its list, such as an export's option.
struct FolderOption {
    QString text;
    bool checked = false;  // as shown at first; as the user left it once the dialog is accepted
};

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // Returns MsgOk, MsgYes, MsgNo or MsgCancel. `detail`, when given, is
    // shown under the text in smaller type (which file, and why); one of
    // LongDetailLines lines or more, behind a Details button.
    virtual int MsgBox(QWidget *parent, const QString &text, MsgStyle style,
                       const QString &title = ProgramTitle, const QString &detail = {}) = 0;

    // The chosen paths; an empty list when the user cancels.
    virtual QStringList ChooseFiles(QWidget *parent, const FileDialogRequest &request) = 0;

    // A folder, starting in `folder`: an existing one, or one the user typed
    // that does not exist yet; an empty text when the user cancels. With
    // `option`, the dialog shows its check box too.
    virtual QString ChooseFolder(QWidget *parent, const QString &title, const QString &folder,
                                 FolderOption *option = nullptr) = 0;

    // A line of text the user types, shown first as `text`; an empty text
    // when the user cancels.
    virtual QString AskText(QWidget *parent, const QString &title, const QString &label, const QString &text) = 0;

    // The index of the option picked; -1 when the user cancels.
    virtual int ChooseOne(QWidget *parent, const ChoiceRequest &request) = 0;
};

// The real dialogs on the screen.
class ScreenDialogs : public Dialogs {
public:
    int MsgBox(QWidget *parent, const QString &text, MsgStyle style, const QString &title,
               const QString &detail) override;
    QStringList ChooseFiles(QWidget *parent, const FileDialogRequest &request) override;
    QString ChooseFolder(QWidget *parent, const QString &title, const QString &folder,
                         FolderOption *option = nullptr) override;
    QString AskText(QWidget *parent, const QString &title, const QString &label, const QString &text) override;
    int ChooseOne(QWidget *parent, const ChoiceRequest &request) override;
};
