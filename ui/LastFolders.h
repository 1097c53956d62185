#pragma once

#include <QString>

// The folder each file dialog of the program was last left in (Open, Add,
// Import, Export ...), kept in the program's settings across runs.

// The folder `dialog` was last left in, when it still exists; else `fallback`.
QString LastFolder(const QString &dialog, const QString &fallback);
// Remembers `folder` for `dialog`.
void RememberFolder(const QString &dialog, const QString &folder);
// Remembers the folder of the first of `chosen` (a dialog's files) for `dialog`.
void RememberFolderOf(const QString &dialog, const QStringList &chosen);
