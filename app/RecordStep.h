#pragma once

#include "msp/MspRecord.h"

#include <QUndoCommand>
#include <functional>

// The document as an undo step keeps it: the whole record and the selected
// sample (the list's index, -1 for none).
struct DocumentSnapshot {
    msp::MspRecord record;
    int selectedIndex = -1;
};

// One undoable change: the document before and after. Pushing it makes the
// change.
class RecordStep : public QUndoCommand {
public:
    using Restore = std::function<void(const DocumentSnapshot &)>;
    // A step that changes files too (a renamed WAV file): told true before
    // each redo, false before each undo.
    using Files = std::function<void(bool forward)>;
    RecordStep(const QString &name, DocumentSnapshot before, DocumentSnapshot after, Restore restore,
               Files files = {});

    void undo() override;
    void redo() override;

private:
    DocumentSnapshot before_;
    DocumentSnapshot after_;
    Restore restore_;
    Files files_;
};
