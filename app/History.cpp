// Undo and redo of the changes to the record, and the views following the
// document.
#include "app/MainWindow.h"

#include "app/KitCheckWindow.h"
#include "ui/ListBox.h"

#include <QAction>
#include <QTimer>
#include <QUndoStack>

void MainWindow::WireHistory()
{
    FollowHistory(undoAction_, &QUndoStack::canUndoChanged, &QUndoStack::undoTextChanged);
    FollowHistory(redoAction_, &QUndoStack::canRedoChanged, &QUndoStack::redoTextChanged);
    // An undo step keeps the sample shown, and shows it again.
    document_->setSelectionSource([this] { return sampleList_->ListIndex(); });
    connect(document_, &Document::changed, this, &MainWindow::ShowChanges);
}

void MainWindow::FollowHistory(QAction *action, void (QUndoStack::*can)(bool), void (QUndoStack::*step)(const QString &))
{
    // Enabled only when there is a step to take, and naming it ("Undo Map Keys").
    const QUndoStack *history = &document_->history();
    action->setEnabled(false);
    connect(history, can, action, &QAction::setEnabled);
    connect(history, step, action, [action, label = action->text()](const QString &name) {
        action->setText(name.isEmpty() ? label : label + QLatin1Char(' ') + name);
    });
}

void MainWindow::ShowChanges(Document::Parts what)
{
    if (what.testFlag(Document::Part::Record)) {
        ShowRecord(what.testFlag(Document::Part::Selection) ? document_->selection() : sampleList_->ListIndex());
        // The view shows such a record empty; saying why is the window's business.
        if (!msp::HasMagic(document_->record())) WarnNotMsp(document_->path());
    } else {
        ShowDocumentState();
    }
    if (what.testAnyFlags(Document::Part::Record | Document::Part::Path)) FollowKitCheck();
}

void MainWindow::ShowRecord(int selection)
{
    RefreshView();
    sampleList_->SetListIndex(selection);
}

void MainWindow::FollowKitCheck()
{
    if (kitCheckFollow_ && kitCheck_->isVisible()) kitCheckFollow_->start();
}
