#pragma once

#include <QString>

#include <optional>

class Dialogs;
class QWidget;

// What one kit's export told the user.
struct ExportOutcome {
    QString report;
    bool whole = false;  // every file copied, nothing missing, failed or cancelled
};

// Exports the kit of `mspPath` into `folder` (ending in "/") as Export Kit
// to Folder does: planned beside the kits already there, a question before
// replacing files that no kit there names, the copy off the event thread
// with progress and Cancel. Nothing when the user answered No.
std::optional<ExportOutcome> ExportKitTo(QWidget *parent, Dialogs &dialogs, const QString &mspPath, const QString &folder,
                                         bool convert);
