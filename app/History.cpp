// Undo and redo of the changes to the record, and the unsaved-changes mark
// that follows them.
#include "app/Form1.h"

#include "ui/ListBox.h"
#include "ui/ProgramState.h"

#include <QMenu>
#include <QUndoStack>

void Form1::WireHistory()
{
    History = new QUndoStack(this);
    MnuUndo = History->createUndoAction(this, QStringLiteral("&Undo"));
    MnuUndo->setObjectName(QStringLiteral("MnuUndo"));
    MnuUndo->setShortcut(QKeySequence(QStringLiteral("Ctrl+Z")));
    MnuRedo = History->createRedoAction(this, QStringLiteral("&Redo"));
    MnuRedo->setObjectName(QStringLiteral("MnuRedo"));
    MnuRedo->setShortcuts({QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))});
    // The key map's window undoes with the same keys.
    for (QAction *action : {MnuUndo, MnuRedo}) action->setShortcutContext(Qt::ApplicationShortcut);
    MnuEdit->addAction(MnuUndo);
    MnuEdit->addAction(MnuRedo);
    // Back at the saved state the document is unchanged again.
    connect(History, &QUndoStack::indexChanged, this, [this] {
        IsModified = History->isClean() ? 0 : -1;
        ShowDocumentState();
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
