// Files dropped on the main window: WAV files are added as samples, one MSP
// file is opened, one folder is shown as a folder of kits; anything else is
// refused.
#include "app/MainWindow.h"

#include "app/DroppedFiles.h"
#include "ui/ChosenFolder.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>

namespace {

DroppedFiles Dropped(const QDropEvent *event)
{
    const QMimeData *data = event->mimeData();
    return data && data->hasUrls() ? ClassifyDrop(data->urls()) : DroppedFiles{};
}

}  // namespace

void MainWindow::WireDrops()
{
    // The text boxes would take a dropped file's name as text: the window takes every drop.
    for (QWidget *child : findChildren<QWidget *>()) child->setAcceptDrops(false);
    setAcceptDrops(true);
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (Dropped(event).kind != DroppedFiles::Kind::Refused) event->acceptProposedAction();
}

void MainWindow::dragMoveEvent(QDragMoveEvent *event)
{
    if (Dropped(event).kind != DroppedFiles::Kind::Refused) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    const DroppedFiles dropped = Dropped(event);
    if (dropped.kind == DroppedFiles::Kind::Refused) return;
    event->acceptProposedAction();
    // The drop is answered before any question or message: the file manager
    // that dropped must not wait for a message box to be closed.
    QTimer::singleShot(0, this, [this, dropped] {
        // As Add's file dialog does: the folder of the files becomes the working folder.
        if (dropped.kind == DroppedFiles::Kind::WavFiles) {
            MakeChosenFolderCurrent(dropped.paths);
            AddSamples(dropped.paths);
        } else if (dropped.kind == DroppedFiles::Kind::Folder) {
            ShowStickFolder(dropped.paths.first());
        } else if (ConfirmSaveIfModified()) {
            OpenFile(dropped.paths.first());
        }
    });
}
