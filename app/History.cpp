// Undo and redo of the changes to the record, and the views following the
// document.
#include "app/Form1.h"

#include "ui/ListBox.h"

#include <QMenu>
#include <QUndoStack>

void Form1::WireHistory()
{
    QUndoStack *history = document_->undoStack();
    MnuUndo = history->createUndoAction(this, QStringLiteral("&Undo"));
    MnuUndo->setObjectName(QStringLiteral("MnuUndo"));
    MnuUndo->setShortcut(QKeySequence(QStringLiteral("Ctrl+Z")));
    MnuRedo = history->createRedoAction(this, QStringLiteral("&Redo"));
    MnuRedo->setObjectName(QStringLiteral("MnuRedo"));
    MnuRedo->setShortcuts({QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))});
    // The key map's window undoes with the same keys.
    for (QAction *action : {MnuUndo, MnuRedo}) action->setShortcutContext(Qt::ApplicationShortcut);
    MnuEdit->addAction(MnuUndo);
    MnuEdit->addAction(MnuRedo);
    // An undo step keeps the sample shown, and shows it again.
    document_->setSelectionSource([this] { return List1->ListIndex(); });
    connect(document_, &Document::changed, this, &Form1::ShowChanges);
}

void Form1::ShowChanges(Document::Parts what)
{
    if (what.testFlag(Document::Part::Record)) {
        const int selected = what.testFlag(Document::Part::Selection) ? document_->selection() : List1->ListIndex();
        RefreshView();
        List1->SetListIndex(selected);
    } else {
        ShowDocumentState();
    }
}
