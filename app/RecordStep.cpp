/*
 * Undo and redo hand whole snapshots to a callback, so no edit needs an inverse; an empty files
 * callback is skipped.
 */
#include "app/RecordStep.h"

RecordStep::RecordStep(const QString &name, DocumentSnapshot before, DocumentSnapshot after, Restore restore,
                       Files files)
    : QUndoCommand(name), before_(std::move(before)), after_(std::move(after)), restore_(std::move(restore)),
      files_(std::move(files))
{
}

void RecordStep::undo()
{
    if (files_) files_(false);
    restore_(before_);
}

void RecordStep::redo()
{
    if (files_) files_(true);
    restore_(after_);
}
