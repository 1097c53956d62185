#include "app/RecordStep.h"

RecordStep::RecordStep(const QString &name, DocumentSnapshot before, DocumentSnapshot after, Restore restore)
    : QUndoCommand(name), before_(std::move(before)), after_(std::move(after)), restore_(std::move(restore))
{
}

void RecordStep::undo() { restore_(before_); }

void RecordStep::redo() { restore_(after_); }
