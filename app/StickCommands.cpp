/*
 * Adds the menu command that asks for a folder and shows its kits in a separate window. A kit
 * chosen there comes back as a signal carrying its path, and is opened in this window once
 * ConfirmSaveIfModified agrees.
 */
#include "app/MainWindow.h"

#include "app/Document.h"
#include "app/StickWindow.h"

#include "ui/Dialogs.h"
#include "ui/LastFolders.h"

#include <QAction>
#include <QDir>
#include <QMenu>

void MainWindow::WireStick()
{
    openFolderAction_ = new QAction(tr("Open &Folder…"), this);
    openFolderAction_->setObjectName(QStringLiteral("MnuOpenFolder"));
    openFolderAction_->setShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_O);
    // The new action goes in before importAction_, so that action must exist by now.
    fileMenu_->insertAction(importAction_, openFolderAction_);
    connect(openFolderAction_, &QAction::triggered, this, &MainWindow::OpenStickFolder);
}

void MainWindow::OpenStickFolder()
{
    const QString folder =
        dialogs_.ChooseFolder(this, tr("Open Folder of Kits"), LastFolder(QStringLiteral("stick"), QDir::homePath()));
    if (!folder.isEmpty()) ShowStickFolder(folder);
}

void MainWindow::ShowStickFolder(const QString &folder)
{
    RememberFolder(QStringLiteral("stick"), folder);
    // Built once and then reused: a second connection would open a chosen kit twice.
    if (!stick_) {
        stick_ = new StickWindow(dialogs_, this);
        stick_->SetOpenKit([this] { return document_->path(); });
        connect(stick_, &StickWindow::KitChosen, this, [this](const QString &path) {
            if (ConfirmSaveIfModified()) OpenFile(path);
        });
    }
    stick_->show();
    stick_->raise();
    stick_->ShowFolder(folder);
}
