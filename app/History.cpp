// Undo and redo of the changes to the record, and the unsaved-changes mark
// that follows them.
#include "app/Form1.h"

#include "ui/ListBox.h"
#include "ui/ProgramState.h"

#include <QAction>
#include <QUndoStack>

void Form1::WireHistory()
{
    History = new QUndoStack(this);
    FollowHistory(MnuUndo, &QUndoStack::canUndoChanged, &QUndoStack::undoTextChanged);
    FollowHistory(MnuRedo, &QUndoStack::canRedoChanged, &QUndoStack::redoTextChanged);
    // Back at the saved state the document is unchanged again.
    connect(History, &QUndoStack::indexChanged, this, [this] {
        IsModified = History->isClean() ? 0 : -1;
        ShowDocumentState();
    });
}

void Form1::FollowHistory(QAction *action, void (QUndoStack::*can)(bool), void (QUndoStack::*step)(const QString &))
{
    // Enabled only when there is a step to take, and naming it ("Undo Map Keys").
    action->setEnabled(false);
    connect(History, can, action, &QAction::setEnabled);
    connect(History, step, action, [action, label = action->text()](const QString &name) {
        action->setText(name.isEmpty() ? label : label + QLatin1Char(' ') + name);
    });
}

void Form1::Change(const QString &name, const std::function<void()> &change)
{
    DocumentSnapshot before{Record, List1->ListIndex()};
    change();
    DocumentSnapshot after{Record, List1->ListIndex()};
    if (after.record == before.record) return;
    History->push(new RecordStep(name, std::move(before), std::move(after),
                                 [this](const DocumentSnapshot &snapshot) { Restore(snapshot); }));
}

void Form1::Restore(const DocumentSnapshot &snapshot)
{
    Record = snapshot.record;
    RefreshView();
    List1->SetListIndex(snapshot.selectedIndex);
}
