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
    if (!Stick) {
        Stick = new StickWindow(dialogs_, this);
        Stick->SetOpenKit([this] { return document_->path(); });
        connect(Stick, &StickWindow::KitChosen, this, [this](const QString &path) {
            if (ConfirmSaveIfModified()) OpenFile(path);
        });
    }
    Stick->show();
    Stick->raise();
    Stick->ShowFolder(folder);
}
