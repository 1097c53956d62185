// File > Recent Files: the last MSP files opened or saved, kept in the
// program's settings and read only when the menu opens.
#include "app/RecentFiles.h"

#include "app/MainWindow.h"
#include "ui/ChosenFolder.h"
#include "ui/Dialogs.h"
#include "ui/ProgramSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace recent {

namespace {
const QString Key = QStringLiteral("recentFiles");
}

// With a, b, c listed, adding b gives b, a, c. With eight other files listed, a ninth pushes out
// the last, which is the oldest.
QStringList WithFile(const QStringList &files, const QString &path)
{
    // Entries are compared as text, so "." and ".." are resolved first. An absolute path also
    // keeps its meaning when the current folder changes.
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QStringList result{absolute};
    for (const QString &file : files)
        if (file != absolute && result.size() < MaxFiles) result << file;
    return result;
}

// A missing key gives an empty list, and a longer stored list is cut to MaxFiles.
QStringList Load() { return ProgramSettings().value(Key).toStringList().mid(0, MaxFiles); }

void Store(const QStringList &files) { ProgramSettings().setValue(Key, files); }

}  // namespace recent

void MainWindow::WireRecentFiles()
{
    recentMenu_ = new QMenu(tr("Recent &Files"), this);
    recentMenu_->setObjectName(QStringLiteral("MnuRecent"));
    // Both insertions go before Quit, which leaves the order as this menu, separator, Quit.
    fileMenu_->insertMenu(quitAction_, recentMenu_);
    fileMenu_->insertSeparator(quitAction_);
    connect(recentMenu_, &QMenu::aboutToShow, this, &MainWindow::ShowRecentFiles);
}

void MainWindow::ShowRecentFiles()
{
    recentMenu_->clear();
    const QStringList files = recent::Load();
    for (int i = 0; i < files.size(); ++i) {
        // The number is the access key; a "&" in a name is no access key.
        const QString name = QFileInfo(files[i]).fileName().replace(QLatin1Char('&'), QStringLiteral("&&"));
        // The name is filled in last, so a "%1" within a file name isn't taken for a placeholder.
        QAction *item = recentMenu_->addAction(QStringLiteral("&%1  %2").arg(i + 1).arg(name));
        item->setToolTip(QDir::toNativeSeparators(files[i]));
        item->setStatusTip(QDir::toNativeSeparators(files[i]));
        // The handler runs after this function's list is gone, so it captures a copy of the path.
        const QString file = files[i];
        connect(item, &QAction::triggered, this, [this, file] { OpenRecent(file); });
    }
    recentMenu_->setToolTipsVisible(true);
    if (files.isEmpty()) recentMenu_->addAction(tr("No recent files"))->setEnabled(false);
    recentMenu_->addSeparator();
    QAction *clear = recentMenu_->addAction(tr("&Clear List"));
    clear->setObjectName(QStringLiteral("MnuClearRecent"));
    clear->setEnabled(!files.isEmpty());
    connect(clear, &QAction::triggered, this, [] { recent::Store({}); });
}

void MainWindow::RememberRecent(const QString &path) { recent::Store(recent::WithFile(recent::Load(), path)); }

void MainWindow::OpenRecent(const QString &path)
{
    if (!QFileInfo(path).isFile()) {
        // The list is read afresh, and the entry is removed and stored before the message appears.
        QStringList files = recent::Load();
        files.removeAll(path);
        recent::Store(files);
        dialogs_.MsgBox(this,
                        tr("%1 is no longer there.\r\n\r\nIt has been removed from Recent Files.")
                            .arg(QDir::toNativeSeparators(path)),
                        MsgStyle::OkExclamation);
        return;
    }
    // Asked before the current folder changes, so a refusal leaves both document and folder as
    // they were.
    if (!ConfirmSaveIfModified()) return;
    // As a file chosen in the Open dialog: the next dialog starts in its folder.
    MakeChosenFolderCurrent({path});
    OpenFile(path);
}
