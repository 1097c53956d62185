/*
 * Stores one folder for each dialog in the program's settings and gives it back only while it
 * still exists, with the caller's fallback otherwise.
 */
#include "ui/LastFolders.h"

#include "ui/ProgramSettings.h"

#include <QFileInfo>
#include <QStringList>

namespace {

// A dialog named "open" is stored under "lastFolder/open".
QString Key(const QString &dialog) { return QStringLiteral("lastFolder/") + dialog; }

}  // namespace

QString LastFolder(const QString &dialog, const QString &fallback)
{
    const QString folder = ProgramSettings().value(Key(dialog)).toString();
    // A stick since unplugged, or a folder since removed.
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : fallback;
}

void RememberFolder(const QString &dialog, const QString &folder)
{
    if (!folder.isEmpty()) ProgramSettings().setValue(Key(dialog), folder);
}

void RememberFolderOf(const QString &dialog, const QStringList &chosen)
{
    // Only the first path counts: /music/a.wav stores /music, and a cancelled dialog's empty list
    // keeps the folder stored before.
    if (!chosen.isEmpty() && !chosen.first().isEmpty()) RememberFolder(dialog, QFileInfo(chosen.first()).absolutePath());
}
