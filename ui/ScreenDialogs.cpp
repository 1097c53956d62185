#include "ui/Dialogs.h"

#include "ui/Hourglass.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>

namespace {

// The dialog reads the names shown in its name box back as typed text, in
// which a double quote separates names: a picked quote"d.wav became "quote"
// and "d.wav" and the whole pick was refused. The names are read back only
// while the user types in the box, where they are meant as typed text.
void KeepPickedNamesWhole(QFileDialog &dialog)
{
    auto *nameBox = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    if (!nameBox) return;
    const char *readBack = "_q_autoCompleteFileName(QString)";
    if (!QObject::disconnect(nameBox, SIGNAL(textChanged(QString)), &dialog, QByteArray("1").append(readBack)))
        return;
    QObject::connect(nameBox, &QLineEdit::textChanged, &dialog, [&dialog, nameBox](const QString &text) {
        if (nameBox->hasFocus())
            QMetaObject::invokeMethod(&dialog, "_q_autoCompleteFileName", Q_ARG(QString, text));
    });
}

// The folder dialog refuses a typed name that does not exist yet ("Directory
// not found") and greys out its button for it; a user who types a new
// folder's name means it to be made, so this one takes it as typed, its
// button too, and leaves the making to the command.
class FolderDialog : public QFileDialog {
public:
    FolderDialog(QWidget *parent, const QString &title, const QString &folder) : QFileDialog(parent, title, folder)
    {
        setFileMode(QFileDialog::Directory);
        setOption(QFileDialog::ShowDirsOnly);
    }

    // Qt's own dialog only: a desktop's has no name box to follow.
    void KeepButtonForNewFolders()
    {
        auto *nameBox = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        auto *buttons = findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        if (!nameBox || !buttons) return;
        // Runs after the dialog's own check of the typed name, which is connected first.
        connect(nameBox, &QLineEdit::textChanged, this, [nameBox, buttons] {
            const QString typed = nameBox->text().trimmed();
            if (typed.isEmpty()) return;
            for (QAbstractButton *button : buttons->buttons())
                if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole) button->setEnabled(true);
        });
    }

    QString typedNewFolder;

protected:
    void accept() override
    {
        const QStringList typed = selectedFiles();
        if (typed.size() == 1 && !typed.first().isEmpty() && !QFileInfo::exists(typed.first())) {
            typedNewFolder = typed.first();
            QDialog::accept();
            return;
        }
        QFileDialog::accept();
    }
};

}  // namespace

int ScreenDialogs::MsgBox(QWidget *parent, const QString &text, MsgStyle style, const QString &title,
                          const QString &detail)
{
    QMessageBox box(parent);
    box.setWindowTitle(title);
    box.setText(text);
    // A long detail (a whole report) waits behind the box's Details button.
    if (detail.count(QLatin1Char('\n')) + 1 >= LongDetailLines) box.setDetailedText(detail);
    else box.setInformativeText(detail);
    switch (style) {
    case MsgStyle::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MsgStyle::OkExclamation:
        box.setIcon(QMessageBox::Warning);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MsgStyle::YesNoQuestion:
        box.setIcon(QMessageBox::Question);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case MsgStyle::YesNoCancelQuestion:
    case MsgStyle::YesNoCancelNoFirst:
        box.setIcon(QMessageBox::Question);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
        if (style == MsgStyle::YesNoCancelNoFirst) box.setDefaultButton(QMessageBox::No);
        break;
    }
    // A box shown while a command holds the hourglass gets the ordinary pointer.
    PointerOverride arrow(Qt::ArrowCursor);
    const int answer = box.exec();
    if (answer == QMessageBox::Yes) return MsgYes;
    if (answer == QMessageBox::No) return MsgNo;
    if (answer == QMessageBox::Cancel) return MsgCancel;
    return MsgOk;
}

QStringList ScreenDialogs::ChooseFiles(QWidget *parent, const FileDialogRequest &request)
{
    QFileDialog dialog(parent, request.title, request.folder, request.filter);
    using Mode = FileDialogRequest::Mode;
    dialog.setAcceptMode(request.mode == Mode::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.mode == Mode::OpenMany ? QFileDialog::ExistingFiles
                       : request.mode == Mode::Open   ? QFileDialog::ExistingFile
                                                      : QFileDialog::AnyFile);
    // The commands add the extension and ask before replacing a file themselves.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    KeepPickedNamesWhole(dialog);
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.selectedFiles();
}

QString ScreenDialogs::ChooseFolder(QWidget *parent, const QString &title, const QString &folder, FolderOption *option)
{
    FolderDialog dialog(parent, title, folder);
    QCheckBox *box = nullptr;
    if (option) {
        // A desktop's own dialog takes no widgets of ours: the option needs Qt's.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        box = new QCheckBox(option->text, &dialog);
        box->setChecked(option->checked);
        if (auto *grid = qobject_cast<QGridLayout *>(dialog.layout())) grid->addWidget(box, grid->rowCount(), 0, 1, -1);
    }
    dialog.KeepButtonForNewFolders();
    if (dialog.exec() != QDialog::Accepted) return {};
    if (box) option->checked = box->isChecked();
    if (!dialog.typedNewFolder.isEmpty()) return dialog.typedNewFolder;
    return dialog.selectedFiles().isEmpty() ? QString() : dialog.selectedFiles().first();
}

QString ScreenDialogs::AskText(QWidget *parent, const QString &title, const QString &label, const QString &text)
{
    bool ok = false;
    const QString typed = QInputDialog::getText(parent, title, label, QLineEdit::Normal, text, &ok);
    return ok ? typed.trimmed() : QString();
}

int ScreenDialogs::ChooseOne(QWidget *parent, const ChoiceRequest &request)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(request.title);
    dialog.setLabelText(request.text);
    dialog.setComboBoxItems(request.options);
    dialog.setComboBoxEditable(false);
    if (request.chosen >= 0 && request.chosen < request.options.size())
        dialog.setTextValue(request.options.at(request.chosen));
    PointerOverride arrow(Qt::ArrowCursor);
    if (dialog.exec() != QDialog::Accepted) return -1;
    return static_cast<int>(request.options.indexOf(dialog.textValue()));
}
