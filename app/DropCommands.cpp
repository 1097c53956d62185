// Files dropped on the main window: WAV files are added as samples, one MSP
// file is opened; anything else is refused.
#include "app/Form1.h"

#include "app/DroppedFiles.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

namespace {

DroppedFiles Dropped(const QDropEvent *event)
{
    const QMimeData *data = event->mimeData();
    return data && data->hasUrls() ? ClassifyDrop(data->urls()) : DroppedFiles{};
}

}  // namespace

void Form1::WireDrops()
{
    // The text boxes would take a dropped file's name as text: the window takes every drop.
    for (QWidget *child : findChildren<QWidget *>()) child->setAcceptDrops(false);
    setAcceptDrops(true);
}

void Form1::dragEnterEvent(QDragEnterEvent *event)
{
    if (Dropped(event).kind != DroppedFiles::Kind::Refused) event->acceptProposedAction();
}

void Form1::dragMoveEvent(QDragMoveEvent *event)
{
    if (Dropped(event).kind != DroppedFiles::Kind::Refused) event->acceptProposedAction();
}

void Form1::dropEvent(QDropEvent *event)
{
    const DroppedFiles dropped = Dropped(event);
    switch (dropped.kind) {
    case DroppedFiles::Kind::Refused:
        return;
    case DroppedFiles::Kind::WavFiles:
        event->acceptProposedAction();
        AddSamples(dropped.paths);
        return;
    case DroppedFiles::Kind::MspFile:
        event->acceptProposedAction();
        if (ConfirmSaveIfModified()) OpenFile(dropped.paths.first());
        return;
    }
}
