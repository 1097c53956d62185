// A saved kit finds its WAV files only in its own folder: WAV files added
// from elsewhere, and the kit's files after a Save As into another folder,
// are offered to be copied there. Nothing is ever copied over another file.
#include "app/MainWindow.h"

#include "kit/CopyIntoFolder.h"
#include "kit/SampleFiles.h"
#include "ui/Dialogs.h"
#include "ui/Hourglass.h"
#include "ui/LocalPath.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The canonical path resolves links and "..", so two spellings of one folder compare as equal.
QString CanonicalFolderOf(const QString &file) { return QFileInfo(file).absoluteDir().canonicalPath(); }

QString Native(const QString &path) { return QDir::toNativeSeparators(path); }

}  // namespace

// True lets the adding go on with `files` as it then stands; false means that nothing is to be
// added.
bool MainWindow::BringIntoKitFolder(QStringList &files)
{
    // A kit without a file has no folder yet to copy into.
    if (document_->path().isEmpty()) return true;
    const QString kitFolder = CanonicalFolderOf(document_->path());
    QStringList outside;
    for (const QString &file : files)
        if (CanonicalFolderOf(file) != kitFolder) outside << file;
    if (outside.isEmpty()) return true;
    const int answer = dialogs_.MsgBox(
        this,
        tr("%1 of these WAV files lie in another folder than the kit's (%2). The kit finds its WAV files only "
           "in its own folder.\r\n\r\nCopy them into the kit's folder?\r\n\r\n"
           "Yes copies them, No adds them where they are, Cancel adds nothing.")
            .arg(outside.size())
            .arg(Native(kitFolder)),
        MsgStyle::YesNoCancelQuestion);
    if (answer == MsgNo) return true;
    // Cancel, or any other answer that is neither Yes nor No.
    if (answer != MsgYes) return false;
    const std::optional<QStringList> placed = CopyWavFiles(outside, kitFolder);
    if (!placed) return false;
    QStringList result;
    for (const QString &file : files) {
        // `placed` runs parallel to `outside`. With a, b and c given, b and c outside and b left
        // out, `placed` holds an empty string and the new path of c, and the result is a and that
        // path.
        const qsizetype at = outside.indexOf(file);
        const QString kept = at < 0 ? file : placed->at(at);
        if (!kept.isEmpty()) result << kept;
    }
    // Assigned only at the end, so a Cancel on the way leaves the caller's list as it was.
    files = result;
    return true;
}

// Returns one entry for each file, in the same order: the path to use, or an empty string for a
// file left out. Callers match the entries by position, so each branch that goes on must append
// exactly one.
std::optional<QStringList> MainWindow::CopyWavFiles(const QStringList &files, const QString &folder)
{
    QStringList placed;
    QStringList failures;
    for (const QString &file : files) {
        kit::CopyInto copy;
        {
            // Ends before the switch, so no hourglass stands over the question below.
            Hourglass hourglass;
            copy = kit::CopyIntoFolder(LocalPath(file), LocalPath(folder));
        }
        const QString name = QFileInfo(file).fileName();
        switch (copy.outcome) {
        case kit::CopyInto::Outcome::Copied:
        case kit::CopyInto::Outcome::AlreadyThere:
            placed << FromLocalPath(copy.path);
            break;
        case kit::CopyInto::Outcome::NameTaken: {
            const QString there = QFileInfo(FromLocalPath(copy.path)).fileName();
            // The comparison minds letter case: "Kick.wav" beside "KICK.WAV" is the second case,
            // and the message then gives both names.
            const QString taken =
                there == name ? tr("%1 already holds another file named %2.").arg(Native(folder), name)
                              : tr("%1 already holds %3, whose name differs from %2 only in letter case: on a FAT "
                                   "stick, as the instrument reads it, both would be one file.")
                                    .arg(Native(folder), name, there);
            const int answer = dialogs_.MsgBox(
                this,
                taken + tr("\r\n\r\nYes takes the file already there, No leaves %1 out, Cancel stops.").arg(name),
                MsgStyle::YesNoCancelQuestion);
            // Yes takes the name as it is spelled on disk, not that of the file to be copied.
            // Cancel gives up the whole list, but files copied before it stay in the folder.
            if (answer == MsgYes)
                placed << QDir(folder).filePath(there);
            else if (answer == MsgNo)
                placed << QString();
            else
                return std::nullopt;
            break;
        }
        case kit::CopyInto::Outcome::Failed:
            failures << name + QStringLiteral(": ") + QString::fromLocal8Bit(copy.error.c_str());
            // The empty entry keeps the positions in step; the failure itself is told once for all
            // files after the loop.
            placed << QString();
            break;
        }
    }
    if (!failures.isEmpty())
        dialogs_.MsgBox(this,
                        tr("These files could not be copied into %1 and are left out:\r\n\r\n%2")
                            .arg(Native(folder), failures.join(QStringLiteral("\r\n"))),
                        MsgStyle::OkExclamation);
    return placed;
}

QStringList MainWindow::KitWavFiles() const
{
    QStringList files;
    const msp::MspRecord &record = document_->record();
    const kit::SampleLocation location = KitLocation();
    const int listed = msp::ListedSlots(record);
    // One lookup serves all slots of this pass.
    msp::WavLookup lookup;
    for (int slot = 1; slot <= listed; ++slot) {
        const QString file = FromLocalPath(kit::SlotWavFile(record, slot, location, lookup));
        // Slots without a file found are passed over, and a WAV file used by several slots is
        // listed once, at its first use.
        if (!file.isEmpty() && !files.contains(file)) files << file;
    }
    return files;
}

void MainWindow::OfferToCopyKitWavs(const QStringList &wavFiles)
{
    const QString kitFolder = CanonicalFolderOf(document_->path());
    QStringList outside;
    for (const QString &file : wavFiles)
        if (CanonicalFolderOf(file) != kitFolder) outside << file;
    // Nothing is asked when the files lie beside the kit already.
    if (outside.isEmpty()) return;
    // A kit never saved before may have taken its samples from several folders.
    QStringList folders;
    // Each folder is named once, however many of the files lie in it.
    for (const QString &file : outside)
        if (!folders.contains(Native(CanonicalFolderOf(file)))) folders << Native(CanonicalFolderOf(file));
    const int answer = dialogs_.MsgBox(
        this,
        tr("The kit's %1 WAV files lie in %2, not beside the kit saved in %3, where the kit finds them."
           "\r\n\r\nCopy them into %3 too?")
            .arg(outside.size())
            .arg(folders.join(QStringLiteral(", ")), Native(kitFolder)),
        MsgStyle::YesNoQuestion);
    // The returned paths are not needed here, unlike when samples are added: it is enough that the
    // files now lie beside the kit.
    if (answer == MsgYes) CopyWavFiles(outside, kitFolder);
    // Runs after either answer.
    RefreshKeepingSelection();
}
