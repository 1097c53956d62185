// New, Open, Save, Save As, Quit and About, and the file operations behind them.
#include "app/MainWindow.h"

#include "msp/MspFile.h"
#include "ui/ChosenFolder.h"
#include "ui/Dialogs.h"
#include "ui/Hourglass.h"
#include "ui/LastFolders.h"
#include "ui/LocalPath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenuBar>

namespace {

const QString MspFilter = QStringLiteral("Ketron MultiSamPle Files (*.MSP)");

FileDialogRequest MspDialog(FileDialogRequest::Mode mode)
{
    FileDialogRequest request;
    request.mode = mode;
    // The folder used last in this run, which starts as the one the program
    // was started in.
    request.folder = QDir::currentPath();
    request.filter = mode == FileDialogRequest::Mode::Open ? MspFilter + QStringLiteral(";;") + QCoreApplication::translate("MainWindow", "All files (*)")
                                                           : MspFilter;
    return request;
}

// The instrument finds kits by their extension: a name typed without one gets ".MSP".
QString WithMspExtension(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    if (name.endsWith(QLatin1Char('.'))) return path + QStringLiteral("MSP");
    return name.contains(QLatin1Char('.')) ? path : path + QStringLiteral(".MSP");
}

// The platform's keys for a command, or the usual ones where it has none
// (Save As and Quit have none outside the big desktops).
QKeySequence StandardKeys(QKeySequence::StandardKey key, const QKeySequence &usual)
{
    const QList<QKeySequence> bindings = QKeySequence::keyBindings(key);
    return bindings.isEmpty() ? usual : bindings.first();
}

}  // namespace

void MainWindow::BuildMenus()
{
    fileMenu_ = menuBar()->addMenu(tr("&File"));
    fileMenu_->setObjectName(QStringLiteral("MnuFichier"));
    newAction_ = fileMenu_->addAction(tr("&New"));
    openAction_ = fileMenu_->addAction(tr("&Open"));
    saveAction_ = fileMenu_->addAction(tr("&Save"));
    saveAsAction_ = fileMenu_->addAction(tr("Save &As..."));
    quitAction_ = fileMenu_->addAction(tr("&Quit"));
    newAction_->setShortcut(QKeySequence::New);
    openAction_->setShortcut(QKeySequence::Open);
    saveAction_->setShortcut(QKeySequence::Save);
    saveAsAction_->setShortcut(StandardKeys(QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)));
    quitAction_->setShortcut(StandardKeys(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)));
    // Editing and kit commands sit between the file menu and help.
    editMenu_ = menuBar()->addMenu(tr("&Edit"));
    editMenu_->setObjectName(QStringLiteral("MnuEdit"));
    kitMenu_ = menuBar()->addMenu(tr("&Kit"));
    kitMenu_->setObjectName(QStringLiteral("MnuKit"));
    helpMenu_ = menuBar()->addMenu(QStringLiteral("&?"));
    helpMenu_->setObjectName(QStringLiteral("MnuHelp"));
    aboutAction_ = helpMenu_->addAction(tr("A&bout"));
    aboutAction_->setShortcut(QKeySequence::HelpContents);
    newAction_->setObjectName(QStringLiteral("MnuNew"));
    openAction_->setObjectName(QStringLiteral("MnuOuvrir"));
    saveAction_->setObjectName(QStringLiteral("MnuSave"));
    saveAsAction_->setObjectName(QStringLiteral("MnuSaveAs"));
    quitAction_->setObjectName(QStringLiteral("MnuEnd"));
    aboutAction_->setObjectName(QStringLiteral("MnuAbout"));
}

void MainWindow::WireDocumentCommands()
{
    connect(newAction_, &QAction::triggered, this, &MainWindow::New);
    connect(openAction_, &QAction::triggered, this, &MainWindow::Open);
    connect(saveAction_, &QAction::triggered, this, &MainWindow::Save);
    connect(saveAsAction_, &QAction::triggered, this, &MainWindow::SaveAs);
    connect(quitAction_, &QAction::triggered, this, &MainWindow::Quit);
    connect(aboutAction_, &QAction::triggered, this, &MainWindow::About);
}

bool MainWindow::ConfirmSaveIfModified()
{
    if (!document_->isModified()) return true;
    const int answer = dialogs_.MsgBox(
        this, QStringLiteral("The file was modified.\r\n\r\nDo you want to save the modifications ?"),
        MsgStyle::YesNoCancelQuestion);
    if (answer == MsgNo) return true;
    if (answer != MsgYes) return false;
    // Only a save that ran to its end lets the command go on: a cancelled
    // Save As dialog keeps the work as surely as Cancel does.
    return Save() && !document_->isModified();
}

void MainWindow::New()
{
    if (!ConfirmSaveIfModified()) return;
    // A Save after New asks for a name instead of writing over the last file.
    document_->clear();
}

void MainWindow::Open()
{
    if (!ConfirmSaveIfModified()) return;
    FileDialogRequest request = MspDialog(FileDialogRequest::Mode::Open);
    request.folder = LastFolder(QStringLiteral("open"), request.folder);
    const QStringList chosen = dialogs_.ChooseFiles(this, request);
    if (chosen.isEmpty() || chosen.first().isEmpty()) return;
    MakeChosenFolderCurrent(chosen);
    RememberFolderOf(QStringLiteral("open"), chosen);
    OpenFile(chosen.first());
}

void MainWindow::OpenFile(const QString &path)
{
    if (LostItsName(path)) {
        ReportFileError(tr("Could not open %1."), path, LostNameReason());
        return;
    }
    QString error;
    {
        Hourglass hourglass;
        error = document_->open(path);
    }
    if (error.isEmpty()) {
        RememberRecent(path);
        return;
    }
    // A file that could not be read, or is no MSP file, does not become the
    // document's path: a later Save would write the document over it.
    if (error == Document::NotMspText)
        WarnNotMsp(path);
    else
        ReportFileError(tr("Could not open %1."), path, error);
}

bool MainWindow::Save()
{
    if (document_->path().isEmpty()) return SaveAs();
    // A kit whose Save As failed still finds its samples where they were added from.
    const QStringList wavFiles = document_->hasSamplesElsewhere() ? KitWavFiles() : QStringList();
    const QString error = document_->save();
    if (!error.isEmpty()) {
        ReportFileError(tr("Could not save %1."), document_->path(), error);
        return false;
    }
    RememberRecent(document_->path());
    OfferToCopyKitWavs(wavFiles);
    return true;
}

bool MainWindow::SaveAs()
{
    const QStringList chosen = dialogs_.ChooseFiles(this, MspDialog(FileDialogRequest::Mode::Save));
    if (chosen.isEmpty() || chosen.first().isEmpty()) return true;
    const QString target = WithMspExtension(chosen.first());
    // Declining to replace a file is a cancel.
    if (QFileInfo::exists(target) && !ConfirmReplace(target)) return true;
    // Found before the kit moves, while its files are still found beside it.
    const QStringList wavFiles = KitWavFiles();
    MakeChosenFolderCurrent(chosen);
    // Another file that is replaced holds the image alone afterwards; the
    // document's own file keeps whatever follows the record, as Save does.
    const QString &path = document_->path();
    const bool ownFile = !path.isEmpty() && msp::IsSameFile(LocalPath(path), LocalPath(target));
    QString error;
    {
        Hourglass hourglass;
        // The chosen name stays even when the save fails, so that a later Save
        // retries it instead of writing over the file the document came from.
        error = document_->saveAs(target, ownFile ? msp::Tail::Keep : msp::Tail::Drop);
    }
    if (error.isEmpty()) {
        RememberRecent(target);
        OfferToCopyKitWavs(wavFiles);
        return true;
    }
    ReportFileError(tr("Could not save %1."), target, error);
    return false;
}

bool MainWindow::ConfirmReplace(const QString &path)
{
    const int answer = dialogs_.MsgBox(
        this, tr("%1 already exists.\r\n\r\nDo you want to replace it ?").arg(QDir::toNativeSeparators(path)),
        MsgStyle::YesNoQuestion);
    return answer == MsgYes;
}

void MainWindow::Quit()
{
    if (!ConfirmSaveIfModified()) return;
    QCoreApplication::exit(0);
}

void MainWindow::About()
{
    dialogs_.MsgBox(this, QStringLiteral("Quorvel for Ketron SD1\r\n\r\nV1.00    Uncompleted Version !!!"),
                    MsgStyle::Ok);
}

void MainWindow::ReportFileError(const QString &what, const QString &path, const QString &reason)
{
    dialogs_.MsgBox(this, what.arg(path) + QStringLiteral("\r\n\r\n") + reason, MsgStyle::OkExclamation);
}

void MainWindow::WarnNotMsp(const QString &path)
{
    const QString file = path.isEmpty() ? tr("The open kit") : tr("The file %1").arg(QDir::toNativeSeparators(path));
    const QString detail = tr("%1 is not an MSP file: %2.").arg(file, QString::fromLatin1(msp::NotMspReason));
    dialogs_.MsgBox(this, Document::NotMspText, MsgStyle::OkExclamation, ProgramTitle, detail);
}
